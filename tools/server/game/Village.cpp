/*
 * Creates accounts and lays out their farms, both for new players and for the setting's
 * neighbours. Settle builds a new player in one pass, while the neighbours are listed in a record
 * kept with the world and are brought up to date by the first call of a day that needs them.
 * Guide, Farmers, IsNeighbour and Host all go through that record, so whichever comes first does
 * the refresh. The refresh covers profile, outfit and open farms; patches, items and party wait
 * until Host is asked for that neighbour's farm.
 */
#include "server/game/Village.h"

#include "data/GameType.h"
#include "server/game/Farms.h"
#include "server/game/Masters.h"
#include "server/game/PostBoxState.h"
#include "server/game/Setting.h"
#include "server/game/Social.h"

namespace Server::Village {

namespace {

// Added to the account's id, so account 7 gets the search key 10000007.
constexpr int FirstSearchKey = 10'000'000;
// Between the times at which the neighbours were last seen.
constexpr int AccessStagger = 47 * 60;
constexpr int PartySize = 5;

// Accounts are tied to neighbours by position alone: residents[2] is the third neighbour of the
// setting. Reordering the setting gives an existing account another neighbour's profile at the
// next refresh.
struct Neighbourhood : Object {
    static constexpr auto PartName = "neighbourhood";

    struct Resident {
        int account = 0;
        int laidOutDay = 0;
        FIELDS(account, laidOutDay);
    };

    // When their profiles were last taken from the setting.
    int day = 0;
    // In the order of the setting.
    std::vector<Resident> residents;
    FIELDS(day, residents);
};

// Outfit and farms are emptied first because the daily refresh runs this again on the same
// neighbour accounts. The join time is renewed by each run too.
void MoveIn(const Player& player, const Setting::Homestead& home) {
    player.profile.pictureNo = home.picture;
    player.profile.guild = home.guild;
    player.profile.guildJoinTime = home.guild.empty() ? 0 : player.request.now;
    player.Part<Closet>().outfit.clear();
    for (const auto& [costumeId, color] : home.outfit) player.Wear(player.AddCostume(costumeId), color);
    player.Part<Land>().farms.clear();
    OpenFarm(player, FarmNo::Main, home.stage);
    if (!home.subPatches.empty()) OpenFarm(player, FarmNo::Sub);
}

void FormParty(const Player& player) {
    auto& companions = player.Part<Companions>();
    const auto deck = Make<OtomoDeck>();
    deck->deck_no = 1;
    for (const auto& companion : Slice(companions.all, 0, PartySize)) {
        const auto unit = deck->decks.emplace_back(Make<OtomoDeckUnit>());
        // Taken after the unit was appended, so numbers run from 1.
        unit->no = static_cast<std::uint8_t>(deck->decks.size());
        unit->object_id = companion->object_id;
    }
    companions.decks->normals = {deck};
}

// Clears before laying out, so that a neighbour's farm can be furnished again on another day
// without piling up. The party comes last, as it is picked from the companions that the patches
// brought.
void Furnish(const Player& player, const Setting::Homestead& home) {
    player.Part<Inventory>().items.clear();
    player.Part<Companions>().all.clear();
    LayOut(player, FarmNo::Main, home.patches);
    LayOut(player, FarmNo::Sub, home.subPatches);
    FormParty(player);
}

// After the party is formed, which keeps to the companions of the patches.
void Lodge(const Player& player, const std::vector<Setting::Lodger>& lodgers) {
    for (const auto& lodger : lodgers) {
        // Without exactly two coordinates the companion goes to the deposit, and the cell stays at
        // zero.
        const bool isOnFarm = lodger.at.size() == 2;
        const Cell cell{isOnFarm ? lodger.at[0] : 0, isOnFarm ? lodger.at[1] : 0, 0};
        const auto body =
            player.PlaceItem(lodger.item, isOnFarm ? UserFarmItemLocate::Farm : UserFarmItemLocate::Deposit, cell);
        const auto companion = player.FindCompanion(body->objectId);
        if (!companion) throw DataError(fmt::format("new player's item {} is no companion", lodger.item));
        player.RaiseCompanion(companion, lodger.level, lodger.rank);
    }
}

void Introduce(const Player& player, const Setting::Neighbour& neighbour, int position) {
    Profile& profile = player.profile;
    profile.nickname = neighbour.name;
    profile.searchKey = neighbour.key;
    profile.comment = neighbour.comment;
    profile.permit = position == 0 ? MemberPermit::Npc : MemberPermit::Normal;
    profile.level = neighbour.level;
    profile.exp = LevelMaster(neighbour.level).requireExp;
    profile.weeklyExp = {WeekOf(player.request.now), neighbour.weeklyExp};
    profile.day = neighbour.day;
    // The neighbour at position 2 was last seen 2 * 2820 = 5640 before now, and the guide at
    // position 0 just now.
    profile.accessTime = player.request.now - position * AccessStagger;
    MoveIn(player, neighbour);
}

Player ResidentOf(Request& request, const Neighbourhood& neighbourhood, int position) {
    return {request, request.store.FindAccount(neighbourhood.residents.at(position).account).value()};
}

Neighbourhood& TodaysNeighbourhood(Request& request) {
    auto& neighbourhood = request.store.World().Part<Neighbourhood>();
    const auto& neighbours = Setting::Get().neighbours;
    // The exchange stores today's day while comparing the old one, so later calls on the same day
    // return here.
    if (std::exchange(neighbourhood.day, DayOf(request.now)) == DayOf(request.now)) return neighbourhood;
    // Accounts are made only for neighbours that have none yet; the earlier ones keep theirs.
    while (neighbourhood.residents.size() < neighbours.size())
        neighbourhood.residents.push_back({request.store.CreateAccount().Id()});
    for (int i = 0; i < CountOf(neighbours); ++i) Introduce(ResidentOf(request, neighbourhood, i), neighbours[i], i);
    return neighbourhood;
}

}  // namespace

Player Settle(Request& request) {
    const Setting::NewPlayer& start = Setting::Get().newPlayer;
    const Player player(request, request.store.CreateAccount());
    player.profile.searchKey = std::to_string(FirstSearchKey + player.account.Id());
    player.profile.food = start.food;
    player.profile.stone = start.guildTickets;
    for (const int costumeId : start.costumes) player.AddCostume(costumeId);
    MoveIn(player, start);
    // Full to a cap that holds the guild's bonus.
    for (const GaugeKind kind : EnumValues<GaugeKind>()) player.SetGauge(kind, player.GaugeMax(kind));
    // Furnish empties the inventory and the companions, so the lodgers and the gifts have to come
    // after it.
    Furnish(player, start);
    Lodge(player, start.companions);
    for (const auto& gift : start.gifts) player.Grant(gift.Value(), {JewelUsePlace::Manage, "Welcome gift"});
    for (const int questId : start.quests) player.StartQuest(questId);
    player.Part<Board>().Write(Guide(request), Setting::Get().welcome);
    player.Part<PostBox>().welcomeTime = request.now;
    return player;
}

Player Guide(Request& request) { return ResidentOf(request, TodaysNeighbourhood(request), 0); }

std::vector<Player> Farmers(Request& request) {
    // Fetched before the walk, so that neighbours whose accounts are made by today's refresh are
    // already there with their nicknames.
    const Player guide = Guide(request);
    std::vector<Player> farmers;
    for (const Account& account : request.store.Accounts()) {
        const Player player(request, account);
        if (!player.Is(guide) && !player.profile.nickname.empty()) farmers.push_back(player);
    }
    return farmers;
}

bool IsNeighbour(const Player& player) {
    const auto& residents = TodaysNeighbourhood(player.request).residents;
    return std::ranges::count(residents, player.account.Id(), &Neighbourhood::Resident::account) > 0;
}

Player Owner(Request& request) { return Player::Find(request, request.Text("owner_member_id")); }

Player Host(Request& request) {
    auto& residents = TodaysNeighbourhood(request).residents;
    const Player owner = Owner(request);
    const auto resident = std::ranges::find(residents, owner.account.Id(), &Neighbourhood::Resident::account);
    // The day is stamped only for a neighbour, and only the first visit of the day finds an older
    // one. Later visits see the farm as earlier visitors left it.
    if (resident != residents.end() && std::exchange(resident->laidOutDay, DayOf(request.now)) != DayOf(request.now)) {
        Furnish(owner, Setting::Get().neighbours.at(resident - residents.begin()));
    }
    return owner;
}

}  // namespace Server::Village
