// The player's own state, whole or in part.

#include "data/response/FarmReplies.h"
#include "data/response/OtomoReplies.h"
#include "data/response/QuestReplies.h"
#include "server/game/Bonuses.h"
#include "server/game/Farms.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"

namespace Server {

namespace {

using Locate = UserFarmItemLocate;

void DropExpiredItems(const Player& player) {
    for (const auto& item : OwnedItems(player.Part<Inventory>().items)) {
        // An expiry time of 0 means that the item keeps for good. One that expires at this very
        // second is still kept, and goes with the first farm request after it. The whole stack is
        // taken at once.
        if (item->expireTime > 0 && item->expireTime < player.request.now)
            player.TakeItem(item, item->quantity, UserFarmItemDeletedFlg::Expire);
    }
}

// All that the client keeps in its farm record.
Ref<ResponseFarm> GetItems(Request& request) {
    // Only reads, and delivers nothing. GetFarm calls it once its own changes are made, and the
    // sub farm's command uses it directly, so a change to the player made here would affect both.
    const Player player(request);
    const auto reply = Make<ResponseFarm>();
    reply->farm_infos = Replies::FarmInfos(player);
    Replies::AddItems(reply->farm_items, player.ItemsAt(Locate::Farm));
    Replies::AddItems(reply->farm_sub_items, player.ItemsAt(Locate::Farm2));
    Replies::AddItems(reply->warehouse_items, player.ItemsAt(Locate::Warehouse));
    Replies::AddItems(reply->equip_items, player.ItemsAt(Locate::Equip));
    Replies::AddItems(reply->deposit_items, player.ItemsAt(Locate::Deposit));
    return reply;
}

// The order matters. Expired items go first, then the login greeting runs, then whatever is
// waiting is delivered. Only after that are the items and the profile read, so the reply already
// shows the results of all three.
Ref<ResponseFarm> GetFarm(Request& request) {
    const Player player(request);
    player.profile.accessTime = request.now;
    DropExpiredItems(player);
    LoginBonus::Greet(player);
    player.DeliverAll();
    // The farm that this reply builds has a new frame, whose buttons know no counts yet.
    player.ForgetToldCounts();

    const auto reply = GetItems(request);
    reply->user_profile = Replies::UserProfile(player);
    reply->owner_profile = Replies::OwnerProfile(player, player);
    // The player is visiting their own farm, so visitor and owner wear the same outfit.
    reply->user_avatar = reply->owner_avatar = player.Part<Closet>().outfit;
    reply->otomos = player.Part<Companions>().all;
    reply->otomo_decks = player.Decks();
    reply->visitors = Replies::Visitors(player);
    Replies::AddProgress(*reply, player);
    return reply;
}

// Runs the whole of GetFarm, with its login greeting and deliveries, and then carries the result
// over through JSON by key. A key that this reply shares with the farm's is filled without further
// code, so renaming a field in only one of them would leave it unset.
Ref<ResponseFarmServer> GetMainFarm(Request& request) {
    const auto reply = Make<ResponseFarmServer>();
    // Its keys are some of those of the whole farm.
    ReadJson(ToJsonValue(*GetFarm(request)), *reply);
    return reply;
}

Ref<ResponseUserOtomo> GetCompanions(Request& request) {
    const auto reply = Make<ResponseUserOtomo>();
    const Player player(request);
    reply->otomos = player.Part<Companions>().all;
    reply->otomo_decks = player.Decks();
    return reply;
}

Ref<ResponseUserQuests> GetQuests(Request& request) {
    const auto reply = Make<ResponseUserQuests>();
    reply->quests = request.Part<QuestLog>().quests;
    reply->tasks = request.Part<QuestLog>().Told();
    return reply;
}

// All refusals stand before the payment, so a request that is turned down costs nothing.
Ref<ResponseFarmSeasonChange> ChangeSeason(Request& request) {
    const Player player(request);
    const int season = request.Int("season");
    Land::Farm* farm = player.Part<Land>().Find(FarmNo::Sub);
    // The farm has to exist and the request has to name it: asking for the main farm is refused
    // even when there is a sub farm.
    if (!farm || request.Int("farm_no") != ToInt(FarmNo::Sub))
        Refuse(ResponseCode::NgCannnot, "Only a sub farm's season can be changed.");
    // Relies on the seasons being numbered without gaps from spring to winter, and keeps the cast
    // below within the enum.
    if (season < ToInt(Season::Spring) || season > ToInt(Season::Winter))
        Refuse(ResponseCode::Input_data_fault, "there is no such season");
    if (season == ToInt(farm->season)) Refuse(ResponseCode::NgNeedNot, "It is that season already.");
    player.Pay({DataType::Deny, 1, Setting::Get().subFarm.seasonDeny});
    farm->season = static_cast<Season>(season);

    const auto reply = Make<ResponseFarmSeasonChange>();
    reply->user_profile = Replies::UserProfile(player);
    reply->farm_info = Replies::FarmInfos(player);
    return reply;
}

// The client's number of jewels picks the way to pay, not the price. Zero means the stage's other
// currency and its items, the stage's exact jewel price means jewels, and any other number is
// refused. A price that changed since the client last read it is therefore not charged unseen.
void PayForArea(const Player& player, const Setting::Stage& stage, int jewels) {
    if (jewels == 0) {
        if (stage.deny > 0) player.Pay({DataType::Deny, 1, stage.deny});
        for (const auto& item : stage.items) player.Pay(item.Value());
    } else if (jewels == stage.jewel) {
        player.Pay({DataType::Jewel, 1, jewels}, {JewelUsePlace::OutgoFarmAreaExtend});
    } else {
        Refuse(ResponseCode::Input_data_fault, "that is not the price");
    }
}

// Sells one area of the farm's current stage. The checks run from the farm, over the area and the
// size limit, to the player's level, and payment comes after them, just before the area is
// recorded.
Ref<ResponseFarmExtend> Extend(Request& request) {
    const Player player(request);
    Land::Farm* farm = player.Part<Land>().Find(static_cast<FarmNo>(request.Int("farm_no")));
    if (!farm) Refuse(ResponseCode::Input_data_fault, "there is no such farm");
    const int area = request.Int("area_no");
    if (std::ranges::count(AreasForSale(*farm), area) == 0)
        Refuse(ResponseCode::NgCannnot, "That land is not for sale.");
    if (CountOf(AreasOf(*farm)) >= MostAreas) Refuse(ResponseCode::NgOver, "Your farm is as large as it grows.");
    // The farm's stage is the index of the one now being bought, so it must stay within the plan.
    // A plan without such an entry makes at() throw.
    const Setting::Stage& next = Setting::Get().PlanOf(farm->no).stages.at(farm->stage);
    if (player.profile.level < next.level) Refuse(ResponseCode::NgCannnot, "Your farm's level is too low.");
    PayForArea(player, next, request.Int("pay_jewel"));
    farm->bought.push_back(area);
    // Asked again with the new area recorded. In a stage of three areas, the third purchase leaves
    // nothing for sale, so the stage goes up by one and the list of bought areas starts empty for
    // the next. Both must change together, since the list belongs to the current stage only.
    if (AreasForSale(*farm).empty()) {
        ++farm->stage;
        farm->bought.clear();
    }

    const auto reply = Make<ResponseFarmExtend>();
    reply->user_profile = Replies::UserProfile(player);
    reply->farm_info = Replies::FarmInfos(player);
    // Paying with items changes their quantities, and this list tells the client about them.
    Replies::AddItems(reply->farm_items, player.ChangedItems());
    return reply;
}

void AttachNotices(Request& request, ResponseBase& reply) {
    // Takes the notices and empties the outbox in one step, so that each is told once. They are
    // added after any that the reply already has.
    std::ranges::copy(std::exchange(request.Part<Outbox>().notices, {}), std::back_inserter(reply.notices));
}

const Command FarmCommand("sm_user_farm.php", GetFarm);
const Command MainFarmCommand("sm_farm_server.php", GetMainFarm);
// The sub farm needs only the item lists, so this goes past the login greeting and the deliveries
// of the main farm.
const Command SubFarmCommand("sm_user_farm_sub.php", GetItems);
const Command CompanionsCommand("sm_user_otomo.php", GetCompanions);
const Command QuestsCommand("sm_user_quest.php", GetQuests);
const Command SeasonCommand("sm_user_sub_farm_change_season.php", ChangeSeason);
const Command ExtendCommand("sm_user_farm_extend.php", Extend);
const ReplyHook NoticeHook(AttachNotices);

}  // namespace

}  // namespace Server
