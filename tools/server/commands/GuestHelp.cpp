// A guest's help on the player's own farm. It is worked out when it is asked for, so it never goes stale.

#include "data/response/FarmReplies.h"
#include "data/rules/MasterDataUtility.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/Social.h"
#include "server/game/Village.h"

namespace Server {

namespace {

// Works out which chores a guest would do on the owner's farm, shows them, and carries them out
// once the owner approves. PlanHelp builds the list of Chores from the farm as it stands; Preview
// only turns them into reply rows, while Answer applies them through Do. No plan is stored between
// the two requests, so the list may differ if the farm changed in between. An answer, yes or no,
// removes the guest from the owner's visitors, and PlanHelp refuses a guest who is not among them.
struct Chore {
    Ref<OwnedItem> item;
    Ref<Master::FarmItemOperation::Operation> rule;

    // The item as it is afterwards.
    Ref<ResponseUserFarmItemHelp> Outcome() const {
        // The row is filled from the item and changed here; the item itself stays as it is, so
        // Preview can call this freely.
        const auto row = Replies::ItemRow<ResponseUserFarmItemHelp>(*item);
        row->op_type = ToInt(rule->opType);
        // Deletion wins over replacement. With neither, the row keeps the flag and id that ItemRow
        // gave it.
        if (rule->ItemChange.Expr.isDelete)
            row->f = UserFarmItemDeletedFlg::Harvest;
        else if (rule->ItemChange.farmItemId > 0)
            row->fid = rule->ItemChange.farmItemId;
        return row;
    }
};

// Guests water and harvest the first crops they come to, by rules that have no condition.
std::vector<Chore> PlanHelp(const Player& owner) {
    const auto& visitors = owner.Part<Land>().visitors;
    if (std::ranges::count(visitors, Village::Owner(owner.request).account.Id()) == 0)
        Refuse(ResponseCode::NgHelp, "That guest has gone home.");

    const ClientRules rules;
    std::vector<Chore> chores;
    for (const auto& item : owner.ItemsAt(UserFarmItemLocate::Farm)) {
        const auto& master = ItemMaster(item->farmItemId);
        if (master.Info.itemCategory != Master::FarmItemType::ItemCategoryPlant || master.Attribute.isNoHelp) continue;
        // Watering is tried before harvest, and the break below leaves only this inner loop, so an
        // item gives at most one chore. Only the first rule of each type is looked at: if it has a
        // condition, the next type is tried.
        for (const OperationType type : {OperationType::Watering, OperationType::Harvest}) {
            const auto found = MasterDataUtility::GetFarmOperations(item->farmItemId, type);
            if (found.empty() || !found.front()->Con.Expr.isEmpty) continue;
            chores.push_back({item, found.front()});
            break;
        }
        if (CountOf(chores) == Relations::HelpsPerOwner) break;
    }
    return chores;
}

Ref<ResponseFarmHelpCheck> Check(Request& request) {
    const auto reply = Make<ResponseFarmHelpCheck>();
    const auto visitors = Replies::Visitors(Player(request));
    reply->is_helped = !visitors.empty();
    // The list is sent only on request; is_helped is set either way.
    if (request.Int("is_visitor") != 0) reply->visitors = visitors;
    return reply;
}

Ref<ResponseFarmHelpPreview> Preview(Request& request) {
    const Player owner(request);
    const auto reply = Make<ResponseFarmHelpPreview>();
    for (const Chore& chore : PlanHelp(owner)) reply->farm_items.push_back(chore.Outcome());
    reply->visitors = Replies::Visitors(owner);
    return reply;
}

void Do(const Player& owner, const Chore& chore, ResponseFarmHelpReply& reply) {
    // The row is built before the item changes, and the item is then brought in line with it, so
    // what the client reads and what the farm keeps agree.
    const auto outcome = reply.farm_items.emplace_back(chore.Outcome());
    chore.item->farmItemId = outcome->fid;
    chore.item->clickTime = outcome->ct = owner.request.now;
    if (outcome->f != UserFarmItemDeletedFlg::None) owner.TakeItem(chore.item, chore.item->quantity, outcome->f);
    // A product id of 0 means the rule yields nothing. A yield of 0 or less still counts as one.
    if (const auto& product = chore.rule->ItemGetWarehouse; product.farmItemId > 0)
        Replies::AddItems(reply.warehouse_items, owner.AddItem(product.farmItemId, std::max(product.Num.num, 1)));
    owner.Grant({DataType::Exp, 1, chore.rule->AddExp.num});
}

Ref<ResponseFarmHelpReply> Answer(Request& request) {
    const Player owner(request);
    // Planned even when the owner declines, so an answer about a guest who has left is refused
    // before anything changes.
    const auto chores = PlanHelp(owner);
    const auto reply = Make<ResponseFarmHelpReply>();
    if (request.Int("is_approve") != 0) {
        for (const Chore& chore : chores) Do(owner, chore, *reply);
    }
    // Done after the plan, which needs the guest in the list, and before the reply's visitors are
    // read, so the reply shows who remains.
    std::erase(owner.Part<Land>().visitors, Village::Owner(request).account.Id());
    reply->user = Replies::ShortProfile(owner);
    reply->albums = owner.Part<Album>().entries;
    reply->visitors = Replies::Visitors(owner);
    return reply;
}

const Command CheckCommand("sm_farm_help_check.php", Check);
const Command PreviewCommand("sm_farm_help_preview.php", Preview);
const Command AnswerCommand("sm_farm_help_reply.php", Answer);

}  // namespace

}  // namespace Server
