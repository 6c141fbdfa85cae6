/*
 * Works out which areas of the map a farm owns or can buy next, tests items against that land, and
 * places prepared patches of items. Owned land has two sources, the stages of the plan in Setting
 * and the areas bought singly, and AreasOf joins them for IsOnOwnLand.
 */
#include "server/game/Farms.h"

#include "data/master/MapAttribute.h"
#include "server/game/Masters.h"
#include "server/game/Setting.h"

namespace Server {

namespace {

constexpr int MapSize = Master::MapAttribute::Size;
constexpr int AreaSize = 8;
// An empty cell, and one that a larger item covers.
constexpr std::string_view Blanks = ".+";

// Areas are numbered row by row from 0: cell (9, 17) lies in column 1 of row 2, which is area 1 +
// 2 * (MapSize / 8).
int AreaAt(int x, int y) { return x / AreaSize + y / AreaSize * (MapSize / AreaSize); }

void LayOutPatch(const Player& player, UserFarmItemLocate locate, const Setting::Patch& patch) {
    for (int y = 0; y < CountOf(patch.rows); ++y) {
        for (int x = 0; x < CountOf(patch.rows[y]); ++x) {
            const std::string sign(1, patch.rows[y][x]);
            if (Strings::Contains(Blanks, sign)) continue;
            // The patch's own legend goes before the shared one. A sign can stand for several ids,
            // all placed on the same cell, and a negative id places its item turned.
            const std::vector<int> ids = patch.legend.Get(sign, Setting::Get().legend.Get(sign));
            if (ids.empty()) throw DataError("no legend has the sign " + sign);
            for (const int id : ids) player.PlaceItem(std::abs(id), locate, {patch.at[0] + x, patch.at[1] + y, id < 0});
        }
    }
}

}  // namespace

UserFarmItemLocate LocationOf(FarmNo no) {
    return no == FarmNo::Main ? UserFarmItemLocate::Farm : UserFarmItemLocate::Farm2;
}

std::vector<int> AreasOf(const Land::Farm& farm) {
    std::vector<int> areas = Setting::Get().PlanOf(farm.no).AreasAt(farm.stage);
    std::ranges::copy(farm.bought, std::back_inserter(areas));
    return areas;
}

std::vector<int> AreasForSale(const Land::Farm& farm) {
    const auto& stages = Setting::Get().PlanOf(farm.no).stages;
    if (farm.stage >= CountOf(stages)) return {};
    // The stage counts the open stages, so as an index it names the next one: with 2 open,
    // stages[2] is for sale, less what was bought already.
    std::vector<int> areas = stages.at(farm.stage).areas;
    for (const int area : farm.bought) std::erase(areas, area);
    return areas;
}

int FullStage(FarmNo no) {
    const auto& stages = Setting::Get().PlanOf(no).stages;
    int stage = 0, areas = 0;
    // Stops before the first stage that would pass MostAreas: stages of 40, 40 and 30 areas give
    // 2, as 110 is over 100.
    while (stage < CountOf(stages) && areas + CountOf(stages.at(stage).areas) <= MostAreas)
        areas += CountOf(stages.at(stage++).areas);
    return stage;
}

bool IsOnOwnLand(const Player& player, UserFarmItemLocate locate, int farmItemId, Cell cell) {
    const auto& farms = player.Part<Land>().farms;
    const auto farm = std::ranges::find(farms, locate, [](const Land::Farm& each) { return LocationOf(each.no); });
    const auto& spot = ItemMaster(farmItemId).Spot;
    // A turned item swaps its sides: 2 by 3 becomes 3 by 2.
    const int width = cell.d == 0 ? spot.w : spot.h;
    const int height = cell.d == 0 ? spot.h : spot.w;
    if (farm == farms.end() || cell.x < 0 || cell.y < 0 || cell.x > MapSize - width || cell.y > MapSize - height)
        return false;

    const std::vector<int> areas = AreasOf(*farm);
    const auto isOwned = [&](int x, int y) { return std::ranges::count(areas, AreaAt(x, y)) > 0; };
    return isOwned(cell.x, cell.y) && isOwned(cell.x + width - 1, cell.y + height - 1);
}

void LayOut(const Player& player, FarmNo no, const std::vector<std::string>& patchNames) {
    for (const std::string& name : patchNames) {
        const Setting::Patch* patch = Setting::Get().patches.Find(name);
        if (!patch) throw DataError("there is no patch " + name);
        LayOutPatch(player, LocationOf(no), *patch);
    }
}

void OpenFarm(const Player& player, FarmNo no, int stage) {
    auto& land = player.Part<Land>();
    if (!land.Find(no)) land.farms.push_back({.no = no, .stage = stage});
}

}  // namespace Server
