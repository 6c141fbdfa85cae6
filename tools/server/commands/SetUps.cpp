// Short cuts for journeys: see docs/journeys.md.

#include "server/game/Farms.h"
#include "server/game/GuildHall.h"
#include "server/game/Masters.h"
#include "server/game/Village.h"

namespace Server {

namespace {

using Words = std::vector<std::string>;

// Registers set-up actions that put a player into a chosen state: balances, gauges, level, items,
// quests, farm or guild. Each action takes the request and its words, and the table at the end
// ties its name to a function or lambda. Numbers are read through one helper, which counts
// arguments from 1 in its error and uses a fallback only for a word that is absent; a word that is
// no number throws even where a fallback exists. Some actions go through Player's own operations,
// while others write the stored parts directly.
int NumberAt(const Words& words, std::size_t position, std::optional<int> fallback = {}) {
    const std::optional<int> number = position < words.size() ? Strings::ParseInt(words[position]) : fallback;
    if (!number) throw DataError(fmt::format("argument {} must be a number", position + 1));
    return *number;
}

// Both template arguments must name the same balance: the difference is read from the profile
// field but moved through the currency.
template <DataType currency, int Profile::* balance>
void SetBalance(Request& request, const Words& words) {
    const Player player(request);
    // The argument is the balance to end with, not an amount to add: with 800 held, 500 gives -300
    // and so a payment of 300, and 800 moves nothing.
    const int change = NumberAt(words, 0) - player.profile.*balance;
    if (change > 0) player.Grant({currency, 1, change}, {JewelUsePlace::Manage, "Gift"});
    if (change < 0) player.Pay({currency, 1, -change}, {JewelUsePlace::OutgoManage, "Correction"});
}

// One jewel at a time, for a long history.
void SpendGems(Request& request, const Words& words) {
    const Player player(request);
    for (int i = 1; i <= NumberAt(words, 0); ++i)
        player.Pay({DataType::Jewel, 1, 1}, {JewelUsePlace::OutgoBuy, fmt::format("Small purchase {}", i)});
}

template <GaugeKind kind>
void SetGauge(Request& request, const Words& words) {
    Player(request).SetGauge(kind, NumberAt(words, 0));
}

// The quantity may be left out and is then 1.
void Give(Request& request, const Words& words) { Player(request).AddItem(NumberAt(words, 0), NumberAt(words, 1, 1)); }

// The item and the first two numbers of its place are required; the third falls back to 0, so
// "place 12 3 4" passes {3, 4, 0}.
void Place(Request& request, const Words& words) {
    Player(request).PlaceItem(NumberAt(words, 0), UserFarmItemLocate::Farm,
                              {NumberAt(words, 1), NumberAt(words, 2), NumberAt(words, 3, 0)});
}

void ClearFarm(Request& request, const Words&) {
    const Player player(request);
    for (const auto& item : player.ItemsAt(UserFarmItemLocate::Farm))
        player.TakeItem(item, item->quantity, UserFarmItemDeletedFlg::Manager);
}

void FillWarehouse(Request& request, const Words& words) {
    const Player player(request);
    // Adds just the room that is left: with 42 of 50 places taken, 8 of the item.
    player.AddItem(NumberAt(words, 0), player.WarehouseMax() - player.WarehouseCount());
}

void SetLevel(Request& request, const Words& words) {
    auto& profile = request.Part<Profile>();
    // Zero and negative levels count as 1. Level and experience are then both taken from the one
    // master row, so that they agree, and are written straight to the profile without a grant.
    const auto& level = LevelMaster(std::max(NumberAt(words, 0), 1));
    profile.level = level.lv;
    profile.exp = level.requireExp;
}

// As the game gives it: a level it reaches goes out with the next reply, whatever that answers.
void GainExp(Request& request, const Words& words) { Player(request).Grant({DataType::Exp, 1, NumberAt(words, 0)}); }

void AddVisitor(Request& request, const Words& words) {
    for (const Player& farmer : Village::Farmers(request)) {
        // The first farmer with exactly this nickname is taken and the search ends there, so the
        // throw below is reached only when nobody matched.
        if (farmer.profile.nickname == words.at(0)) return request.Part<Land>().visitors.push_back(farmer.account.Id());
    }
    throw DataError("nobody is called " + words.at(0));
}

// The quest drops out of the log, as if never taken: its list offers it again, with what taking it hands over.
void ForgetQuest(Request& request, const Words& words) {
    const int questId = NumberAt(words, 0);
    auto& log = request.Part<QuestLog>();
    const auto isOfQuest = [questId](const auto& row) { return row->quest_id == questId; };
    // Quest and task rows are separate lists joined by quest_id. Both must go, or tasks would stay
    // behind without their quest. A quest that is not in the log changes nothing.
    std::erase_if(log.quests, isOfQuest);
    std::erase_if(log.tasks, isOfQuest);
}

// The main farm as large as it grows: the plan's signs beyond it then tell so.
void FullFarm(Request& request, const Words&) {
    Land::Farm& farm = *Player(request).Part<Land>().Find(FarmNo::Main);
    farm.stage = FullStage(FarmNo::Main);
    farm.bought.clear();
}

void LeaveGuild(Request& request, const Words&) {
    const Player player(request);
    GuildHall& hall = GuildHall::Of(player);
    // A player in no guild is left as they are.
    if (GuildHall::Guild* guild = hall.GuildOf(player.account.Id())) hall.Leave(*guild, player);
}

// Nothing here reads the array: constructing its entries is its whole use. The text on the left is
// the name a journey writes.
const SetUpAction Actions[] = {
    {"money", SetBalance<DataType::Deny, &Profile::deny>},
    {"gems", SetBalance<DataType::Jewel, &Profile::jewel>},
    {"spend-gems", SpendGems},
    {"ap", SetGauge<GaugeKind::Ap>},
    {"ep", SetGauge<GaugeKind::Ep>},
    {"bp", SetGauge<GaugeKind::Bp>},
    {"level", SetLevel},
    {"exp", GainExp},
    {"give", Give},
    {"fill-warehouse", FillWarehouse},
    {"place", Place},
    {"clear-farm", ClearFarm},
    {"visitor", AddVisitor},
    {"leave-guild", LeaveGuild},
    {"sub-farm", [](Request& request, const Words&) { OpenFarm(Player(request), FarmNo::Sub); }},
    {"quest", [](Request& request, const Words& words) { Player(request).StartQuest(NumberAt(words, 0)); }},
    {"forget-quest", ForgetQuest},
    {"farm-full", FullFarm},
};

}  // namespace

}  // namespace Server
