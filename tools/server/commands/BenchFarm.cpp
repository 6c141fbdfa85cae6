// "bench-farm COUNT": the farm that `mirrel-drive --bench` measures. The main farm is opened to its full size, and
// COUNT items of every kind are scattered over its land, a tenth of them animals that wander. When a few tries
// find no free spot, an item is stacked on one that stands already, so a farm of any size can be made; cells
// are kept free for the animals to walk on.

#include "data/FarmGrid.h"
#include "data/master/MapAttribute.h"
#include "server/game/Farms.h"
#include "server/game/Masters.h"
#include "server/game/Setting.h"

namespace Server {

namespace {

using Words = std::vector<std::string>;

constexpr int MapSize = Master::MapAttribute::Size;
constexpr int AreaSize = 8;
constexpr int Tries = 64;
// Free cells kept for each animal.
constexpr int RoomToWalk = 2;
constexpr int AnimalShare = 10;

// The same farm in every run, whatever the stand-in's dice are doing.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed) {}

    int Below(int bound) { return static_cast<int>(_Next() % static_cast<std::uint64_t>(bound)); }

private:
    // splitmix64
    std::uint64_t _Next() {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t _state;
};

struct Kind {
    int weight;
    std::vector<int> ids;
};

const std::vector<int> Animals{2010, 2011, 2020, 2021, 2030, 2031, 2040, 2041, 2070, 2071, 2060, 2061};
const std::vector<Kind> Others{
    {30, {1012, 1014, 1022, 1024, 1032, 1034, 1042, 1044, 1052, 1054, 1062, 1064, 1072, 1074, 1082, 1084}},
    {17, {3010, 3011, 3020, 3021, 3030, 3031, 3100, 3110, 3120}},
    {8, {4003, 4004, 4005, 4006, 4007, 4008, 4009, 4010}},
    {45, {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6010, 6011, 6013}},
};

int Pick(Dice& dice, const std::vector<int>& ids) { return ids.at(dice.Below(CountOf(ids))); }

int PickOther(Dice& dice) {
    int total = 0;
    for (const Kind& kind : Others) total += kind.weight;
    int roll = dice.Below(total);
    for (const Kind& kind : Others) {
        if ((roll -= kind.weight) < 0) return Pick(dice, kind.ids);
    }
    return Pick(dice, Others.back().ids);
}

class Ground {
public:
    enum class Use : std::uint8_t { None, Free, Taken };

    explicit Ground(const std::vector<int>& areas) {
        const auto& ground = *Masters().MapAttribute;
        for (int y = 0; y < MapSize; ++y) {
            for (int x = 0; x < MapSize; ++x) {
                const bool isOwned = std::ranges::count(areas, x / AreaSize + y / AreaSize * (MapSize / AreaSize));
                const bool isLand = ground.Get(x, y) >= MrlApp::FarmGrid::LandLevel;
                _At(x, y) = isOwned && isLand ? Use::Free : Use::None;
                freeCells += isOwned && isLand;
            }
        }
    }

    // Whether the cells all lie on the farm's land and have that use; with none, any use.
    bool All(const Cell& cell, int w, int h, std::optional<Use> use) const {
        if (cell.x < 0 || cell.y < 0 || cell.x + w > MapSize || cell.y + h > MapSize) return false;
        for (int y = cell.y; y < cell.y + h; ++y) {
            for (int x = cell.x; x < cell.x + w; ++x) {
                const Use here = _cells[y * MapSize + x];
                if (here == Use::None || (use && here != *use)) return false;
            }
        }
        return true;
    }

    void Take(const Cell& cell, int w, int h) {
        for (int y = cell.y; y < cell.y + h; ++y) {
            for (int x = cell.x; x < cell.x + w; ++x) _At(x, y) = Use::Taken;
        }
        freeCells -= w * h;
    }

    int freeCells = 0;

private:
    Use& _At(int x, int y) { return _cells[y * MapSize + x]; }

    std::vector<Use> _cells = std::vector<Use>(MapSize * MapSize);
};

void FillFarm(Request& request, const Words& words) {
    const std::optional<int> count = words.empty() ? std::nullopt : Strings::ParseInt(words[0]);
    if (!count || *count < 0) throw DataError("bench-farm wants a count of items");
    const Player player(request);
    for (const auto& item : player.ItemsAt(UserFarmItemLocate::Farm))
        player.TakeItem(item, item->quantity, UserFarmItemDeletedFlg::Manager);
    OpenFarm(player, FarmNo::Main);
    auto& farm = *player.Part<Land>().Find(FarmNo::Main);
    farm.stage = FullStage(FarmNo::Main);
    farm.bought.clear();

    Ground land(AreasOf(farm));
    Dice dice(static_cast<std::uint64_t>(*count));
    const int animals = *count / AnimalShare;
    std::vector<Cell> stood;
    for (int i = 0; i < *count; ++i) {
        const bool isAnimal = i < animals;
        const int id = isAnimal ? Pick(dice, Animals) : PickOther(dice);
        const auto& spot = ItemMaster(id).Spot;
        const int flip = dice.Below(2);
        const int w = flip ? spot.h : spot.w, h = flip ? spot.w : spot.h;
        const int kept = isAnimal ? 0 : animals * RoomToWalk;

        std::optional<Cell> found;
        for (int tries = 0; tries < Tries && !found && land.freeCells - w * h >= kept; ++tries) {
            const Cell cell{dice.Below(MapSize - w + 1), dice.Below(MapSize - h + 1), flip};
            if (land.All(cell, w, h, Ground::Use::Free)) found = cell;
        }
        if (found) land.Take(*found, w, h);
        for (int tries = 0; tries < Tries && !found && !stood.empty(); ++tries) {
            const Cell under = stood.at(dice.Below(CountOf(stood)));
            const Cell cell{under.x, under.y, flip};
            if (land.All(cell, w, h, Ground::Use::Taken)) found = cell;
        }
        while (!found) {
            const Cell cell{dice.Below(MapSize - w + 1), dice.Below(MapSize - h + 1), flip};
            if (land.All(cell, w, h, std::nullopt)) found = cell;
        }
        if (!isAnimal) stood.push_back(*found);
        player.PlaceItem(id, UserFarmItemLocate::Farm, *found);
    }
}

const SetUpAction Action{"bench-farm", FillFarm};

}  // namespace

}  // namespace Server
