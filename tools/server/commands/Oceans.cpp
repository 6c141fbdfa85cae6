// The oceans that a player can explore, the islands found on them, and the search for more.

#include "data/enums/ExploreEnums.h"
#include "data/master/Explore.h"
#include "data/master/FarmItem.h"
#include "data/master/ItemFunction.h"
#include "data/response/OceanReplies.h"
#include "server/game/Charts.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/Voyage.h"

namespace Server {

namespace {

// Matches a glass row's targetType in GlassValue, so a row with this target works in every ocean.
constexpr int AnyOcean = 0;
// Serves both as the scale of develop_rate and as the bound of the roll in Search, so both are
// percentages.
constexpr int FullRate = 100;

struct GlassUse {
    int id = 0;
    int quantity = 0;
    FIELDS(id, quantity);
};

// The shape of the "use_glasses" parameter of a search: a list of farm item ids, each with the
// number to spend.
struct GlassRequest : Object {
    std::vector<GlassUse> data;
    FIELDS(data);
};

bool Contains(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

// The first island in an ocean's list counts as found without an entry in discoveredIslands. The
// order of the master data therefore matters, and FoundCount is at least 1 for an ocean that has
// islands.
bool IsDiscovered(const Charts& charts, const Master::Ocean& ocean, const Master::Island& island) {
    return (!ocean.Islands.empty() && ocean.Islands.front()->islandId == island.islandId) ||
           Contains(charts.discoveredIslands, island.islandId);
}

int FoundCount(const Charts& charts, const Master::Ocean& ocean) {
    return static_cast<int>(
        std::ranges::count_if(ocean.Islands, [&](const auto& island) { return IsDiscovered(charts, ocean, *island); }));
}

// An ocean without islands compares 0 with 0 and so is complete. Search relies on this: once it
// has got past its refusal, at least one island is still to be found.
bool IsComplete(const Charts& charts, const Master::Ocean& ocean) {
    return FoundCount(charts, ocean) == CountOf(ocean.Islands);
}

// Joins three sources: the master data for the island and its check points, the charts for what is
// found and cleared, and the voyage log for the treasures.
Ref<UserIsland> IslandRow(const Player& player, const Charts& charts, const Master::Ocean& ocean,
                          const Master::Island& island) {
    const auto row = Make<UserIsland>();
    row->island_id = static_cast<std::int16_t>(island.islandId);
    row->is_discovered = IsDiscovered(charts, ocean, island);
    const auto& voyage = player.Part<VoyageLog>();
    const auto flags = std::ranges::find(voyage.islands, island.islandId, &VoyageLog::IslandFlags::islandId);
    // The end check must stay first, because flags is dereferenced only when the voyage log has an
    // entry for this island. Without an entry the loop does not run and the treasure fields keep
    // their defaults. Flags beyond the third are ignored, as the row has only three fields.
    for (int i = 0; flags != voyage.islands.end() && i < std::min(CountOf(flags->flags), 3); ++i) {
        bool& found = i == 0 ? row->is_treasure_item1 : i == 1 ? row->is_treasure_item2 : row->is_treasure_item3;
        found = flags->flags.at(i);
    }
    row->is_treasure_complete = row->is_treasure_item1 && row->is_treasure_item2 && row->is_treasure_item3;

    // A check point opens once the one before it on the island is cleared.
    int cleared = 0;
    // Starts true so that the first check point can be entered with nothing cleared. With three
    // points and only the first cleared, is_enter comes out as true, true, false.
    bool isPreviousCleared = true;
    for (const auto& point : island.CheckPoints) {
        const auto entry = row->check_points.emplace_back(Make<UserCheckPoint>());
        entry->checkpoint_id = static_cast<std::int16_t>(point->checkpointId);
        entry->is_clear = Contains(charts.clearedCheckPoints, point->checkpointId);
        entry->is_enter = isPreviousCleared;
        entry->clear_num = entry->is_clear ? 1 : 0;
        isPreviousCleared = entry->is_clear;
        cleared += entry->is_clear ? 1 : 0;
    }
    // The guard avoids a division by zero. The division rounds down, so 2 of 3 cleared gives 66,
    // and 100 appears only when all are cleared.
    if (!island.CheckPoints.empty())
        row->develop_rate = static_cast<std::uint8_t>(cleared * FullRate / CountOf(island.CheckPoints));
    return row;
}

Ref<UserOcean> OceanRow(const Player& player, const Charts& charts, const Master::Ocean& ocean) {
    const auto row = Make<UserOcean>();
    row->ocean_id = static_cast<std::int16_t>(ocean.oceanId);
    // This is the plain base rate; the deduction for islands already found is made in Search.
    row->base_discover_rate = ocean.discoverBaseRate;
    row->is_complete = IsComplete(charts, ocean);
    for (const auto& island : ocean.Islands) row->islands.push_back(IslandRow(player, charts, ocean, *island));
    return row;
}

Ref<ResponseGetOcean> GetOceans(Request& request) {
    const Player player(request);
    const Charts& charts = ChartsOf(player);
    const auto reply = Make<ResponseGetOcean>();
    reply->user_profile = Replies::UserProfile(player);
    const auto area = reply->ocean_area = Make<UserOceanArea>();
    area->reduce_ep_rate = static_cast<std::int16_t>(player.profile.exploreEpCutPercent);
    for (const auto& ocean : Masters().Explores->Oceans) area->oceans.push_back(OceanRow(player, charts, *ocean));
    const auto& oceans = Masters().Explores->Oceans;
    // Takes the first ocean of the Normal type in master order. If there is none, start_ocean_id
    // keeps its default.
    const auto first = std::ranges::find(oceans, OceanType::Normal, [](const auto& ocean) { return ocean->type; });
    if (first != oceans.end()) area->start_ocean_id = static_cast<std::int16_t>((*first)->oceanId);
    return reply;
}

// The value that a glass adds to a search of that ocean; nothing for anything else.
std::optional<int> GlassValue(int farmItemId, int oceanId) {
    // The first matching row wins, so the order of the table decides if an item has both a row for
    // any ocean and one for this ocean.
    for (const auto& use : Masters().FarmItemUses->Items) {
        if (use->farmItemId != farmItemId || !use->isExplore || use->type != FarmItemUseType::UpSearchIsland) continue;
        if (use->targetType == AnyOcean || use->targetType == oceanId) return use->value;
    }
    return std::nullopt;
}

// Takes that many of the item from the warehouse, stack by stack, and lists what was taken.
void Consume(const Player& player, int farmItemId, int quantity, std::vector<Ref<LowUserFarmItem>>& consumed) {
    // The total is checked before anything is taken, so a shortage never leaves some stacks
    // already reduced. Refusing quantities below 1 also keeps a negative number of glasses from
    // reaching the rate in Search.
    if (quantity < 1 || player.CountInWarehouse(farmItemId) < quantity)
        Refuse(ResponseCode::NgItemNotFound, "You do not have enough of that.");
    for (const auto& item : player.ItemsAt(UserFarmItemLocate::Warehouse)) {
        if (quantity == 0) break;
        if (item->farmItemId != farmItemId) continue;
        // A stack gives what it has, up to what is still owed. For 5 wanted from stacks of 3 and
        // 4, this takes 3, then 2, and lists two rows.
        const int taken = std::min<int>(quantity, item->quantity);
        const auto row = consumed.emplace_back(Make<LowUserFarmItem>());
        row->uid = item->assetId;
        row->iid = item->farmItemId;
        row->quantity = taken;
        player.TakeItem(item, taken, UserFarmItemDeletedFlg::ExploreSearch);
        quantity -= taken;
    }
}

// A search spends a sea chart of the ocean and the glasses sent. Each glass adds its value, so that the chance is
// the one that the ocean map shows.
Ref<ResponseSearchIsland> Search(Request& request) {
    const Player player(request);
    Charts& charts = ChartsOf(player);
    const auto ocean = Masters().Explores->GetOcean(request.Int("ocean_id"));
    if (!ocean) Refuse(ResponseCode::NgNotFound, "There is no such ocean.");
    // Refused before the chart is spent. It also guarantees that the lookup of the next island
    // below finds one.
    if (IsComplete(charts, *ocean)) Refuse(ResponseCode::NgFail, "Every island of this ocean has been found.");

    const auto search = Make<SearchIsland>();
    // Several items can serve as a chart of one ocean. The first in the list that the player holds
    // is used, and just one of it is spent.
    const auto chart =
        std::ranges::find_if(ocean->findFarmItems, [&](int id) { return player.CountInWarehouse(id) > 0; });
    if (chart == ocean->findFarmItems.end())
        Refuse(ResponseCode::NgItemNotFound, "You have no sea chart of this ocean.");
    Consume(player, *chart, 1, search->consume_items);

    // Each island found lowers the chance, and the first island counts from the start. With a base
    // of 80 and a deduction of 10, the first search begins at 70 and the one after a find at 60.
    int rate = ocean->discoverBaseRate - FoundCount(charts, *ocean) * ocean->discoverSubRate;
    if (request.Has("use_glasses")) {
        const auto glasses = request.Record<GlassRequest>("use_glasses");
        for (const auto& glass : glasses->data) {
            const auto value = GlassValue(glass.id, ocean->oceanId);
            if (!value) Refuse(ResponseCode::NgRequestInvalid, "That is no glass for this ocean.");
            Consume(player, glass.id, glass.quantity, search->consume_items);
            // The value counts per glass, so 3 glasses of value 5 add 15 points to the rate.
            rate += *value * glass.quantity;
        }
    }

    search->new_base_discover_rate = ocean->discoverBaseRate;
    // Set on every search, so the reply carries a reward object even when nothing was completed;
    // it is filled in only below.
    search->complete_item = Make<RewardData>();
    // The roll starts at 0, so a rate of zero or less finds nothing. Glasses can push the rate
    // past 100, and the excess has no effect.
    search->is_discover = Random::Range(0, FullRate) < std::min(rate, FullRate);
    if (search->is_discover) {
        // Islands are found in list order; the roll decides whether one is found, not which.
        const auto next = std::ranges::find_if(
            ocean->Islands, [&](const auto& island) { return !IsDiscovered(charts, *ocean, *island); });
        // Must come before the next two steps: IslandRow reads the charts to mark the island as
        // discovered, and IsComplete has to count it to notice that it was the last.
        charts.discoveredIslands.push_back((*next)->islandId);
        search->new_island = IslandRow(player, charts, *ocean, **next);
        if (IsComplete(charts, *ocean) && !ocean->CompRewardItems.empty()) {
            // Only the first reward of the list is granted and reported. It comes once, since a
            // complete ocean refuses further searches.
            const auto& reward = *ocean->CompRewardItems.front();
            player.Grant(reward);
            search->complete_item->type = static_cast<std::uint8_t>(reward.type);
            search->complete_item->value = reward.value;
            search->complete_item->quantity = reward.quantity;
        }
    }
    player.DeliverCurrencies();
    const auto reply = Make<ResponseSearchIsland>();
    reply->user_profile = Replies::UserProfile(player);
    reply->search_island = search;
    return reply;
}

const Command OceansCommand("sm_get_ocean.php", GetOceans);
const Command SearchCommand("sm_search_island.php", Search);

}  // namespace

}  // namespace Server
