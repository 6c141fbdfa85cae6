// Work on a guild mate's farm. It takes effect at once.

#include "data/master/Otomo.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/rules/MasterDataUtility.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/Social.h"
#include "server/game/Village.h"

namespace Server {

namespace {

// The client's numbers for the kinds of farm action.
enum Work { Operate = 4, RecoverHp = 10, RecoverCondition };

// The record Help reads from the field "action_history". Its chores are done in list order, and
// each adds one row to the reply.
struct Chores : Object {
    struct Chore {
        // The owner's farm item that the chore is done on; the reply's row carries the same number
        // back as its id.
        int uid = 0;
        // One of the Work numbers; DoChore refuses any other.
        int at = 0;
        // Matters only when at is Operate, where it selects the rule; CareFor never gets it.
        OperationType ot{};
        FIELDS(uid, at, ot);
    };

    std::vector<Chore> edititems;
    FIELDS(edititems);
};

// What one chore earns the helper. OperateOn and CareFor only work it out; DoChore grants it and
// repeats it in the reply.
struct Wage {
    int exp = 0;
    int friendship = 0;
};

// Checks that the helper may help this owner, then counts one help. All three refusals stand
// before the first Add, so a refused help leaves both tallies as they were.
void CountHelp(const Player& helper, const Player& owner) {
    const Standing standing(helper, owner);
    if (!standing.isGuildMate) Refuse(ResponseCode::NgHelp, "You can help only your guild mates.");
    // The limit over all farmers is tested before the one for this farmer, so a helper who has
    // used up both is told of the total.
    if (standing.helpsGivenInAll >= Relations::HelpsInAll)
        Refuse(ResponseCode::NgHelpApTotalShortage, "You have helped enough for today.");
    if (standing.helpsLeft < 1) Refuse(ResponseCode::NgHelpApShortage, "You have helped this farmer enough for today.");
    const int today = DayOf(helper.request.now);
    // One help goes into two tallies under the same day: the helper's own over everyone, and the
    // one the helper keeps for this owner.
    helper.Part<Relations>().helps.Add(today);
    helper.Part<Relations>().EditWith(owner).helps.Add(today);
}

// By the item's first rule of that kind. Its conditions are the client's to check, and formulas count as nothing.
Wage OperateOn(const Player& owner, const Ref<OwnedItem>& item, OperationType type) {
    const ClientRules rules;
    const auto operations = MasterDataUtility::GetFarmOperations(item->farmItemId, type);
    // The test for an empty list has to come before front() below, which is undefined on an empty
    // vector.
    if (operations.empty() || ItemMaster(item->farmItemId).Attribute.isNoHelp)
        Refuse(ResponseCode::NgHelp, "There is nothing to help with there.");

    const auto& operation = *operations.front();
    // The product goes to the owner, not to the helper. A Num of 0 still yields one piece, as
    // max(0, 1) is 1, while 3 yields 3.
    if (const auto& product = operation.ItemGetWarehouse; product.farmItemId > 0)
        owner.Send({DataType::Farm, std::max(product.Num.num, 1), product.farmItemId});
    // An id of 0 means that the item stays the kind it is.
    if (operation.ItemChange.farmItemId > 0) item->farmItemId = operation.ItemChange.farmItemId;
    item->clickTime = owner.request.now;
    owner.MarkChanged(item);
    // Comes after the change of kind, so an item with both is taken away as its new kind, and with
    // its whole quantity.
    if (operation.ItemChange.Expr.isDelete) owner.TakeItem(item, item->quantity, UserFarmItemDeletedFlg::Harvest);
    return {operation.AddExp.num, operation.AddFriendPiyoMetal.num};
}

// Finds the companion through the body standing on the farm, and the wage through the companion's
// master row. Any work other than RecoverCondition is treated as healing, so the caller must have
// checked the number, as DoChore does.
Wage CareFor(const Player& owner, const Ref<OwnedItem>& body, int work) {
    const auto companion = owner.FindCompanion(body->objectId);
    if (!companion) Refuse(ResponseCode::NgHelp, "There is nobody to care for there.");
    const auto master = Masters().Otomos->GetItem(companion->explore_item_id);
    // Puts the body among the owner's changed items, which Help sends back as farm_items.
    owner.MarkChanged(body);
    if (work == RecoverCondition) {
        companion->condition_state = 0;
        companion->condition_rcount = 0;
        return {master->recoverConAddFarmExp, master->recoverConAddPiyoMetal};
    }
    // The gain follows the owner's level, not the helper's, and stops at the maximum: with 80 of
    // 100 and a recovery of 30, min(110, 100) leaves 100.
    companion->vit_cur =
        std::min(companion->vit_cur + LevelMaster(owner.profile.level).recoveryOtomoHpCare, companion->vit_max);
    return {master->recoverHpAddFarmExp, master->recoverHpAddPiyoMetal};
}

// Does one chore: finds the item on the owner's farm, checks the kind of work, counts the help,
// does the work and pays the helper. The kind is checked before CountHelp, so an unknown one uses
// up no help.
Ref<ResponseUserFarmItemUser> DoChore(const Player& helper, const Player& owner, const Chores::Chore& chore) {
    const auto item = owner.Item(chore.uid, UserFarmItemLocate::Farm);
    if (chore.at != Operate && chore.at != RecoverHp && chore.at != RecoverCondition)
        Refuse(ResponseCode::Input_data_fault, "that is no kind of help");
    CountHelp(helper, owner);
    const Wage wage = chore.at == Operate ? OperateOn(owner, item, chore.ot) : CareFor(owner, item, chore.at);
    helper.Grant({DataType::Exp, 1, wage.exp});
    helper.Grant({DataType::FriendShip, 1, wage.friendship});

    const auto gained = Make<ResponseUserFarmItemUser>();
    gained->id = chore.uid;
    gained->exp = wage.exp;
    gained->piyo = wage.friendship;
    return gained;
}

// The profiles, companions and changed items are read after the loop, so that the reply shows them
// as all the chores left them.
Ref<ResponseOwnerFarmEdit> Help(Request& request) {
    const Player helper(request);
    const Player owner = Village::Owner(request);
    const auto chores = request.Record<Chores>("action_history");
    const auto reply = Make<ResponseOwnerFarmEdit>();
    for (const auto& chore : chores->edititems) reply->farm_items_user.push_back(DoChore(helper, owner, chore));
    reply->user_profile = Replies::UserProfile(helper);
    reply->owner_profile = Replies::OwnerProfile(owner, helper);
    reply->owner_otomos = owner.Part<Companions>().all;
    Replies::AddItems(reply->farm_items, owner.ChangedItems());
    for (const auto& row : reply->farm_items) row->ih = 1;
    return reply;
}

const Command HelpCommand("sm_other_farm_edit.php", Help);

}  // namespace

}  // namespace Server
