/*
 * Builds a tiny world of tables and one player in the game's globals, and lets tests push item
 * changes through it. `Install` comes first, since the other functions read the master data or
 * user data it sets up. The usual path is `Obtain` to make a change, `Apply` to carry it out and
 * `TakeRows` to read the log it left.
 */
#include "support/SmallFarm.h"

#include "api/UpdateManager.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"

namespace Testing::SmallFarm {

namespace {

// `indexes` leads from an id to a place in `Items`, with -1 for none: farm item 3 has index 2, the
// third entry. The empty first entry of the level table puts level 1 at place 1.
constexpr auto Tables = R"({
    "FarmItemTable.asset": {"indexes": [-1, 0, 1, 2, 3, 4], "Items": [
        {"farmItemId": 1}, {"farmItemId": 2, "Info": {"itemKind": 7}},
        {"farmItemId": 3, "Attribute": {"isQuantity": true}},
        {"farmItemId": 4, "Info": {"exploreItemId": 1}}, {"farmItemId": 5, "Info": {"farmItemFunctionId": 0}}]},
    "FarmItemFunctionTable.asset": {"indexes": [0], "Items": [{"isSetFarm": 1}]},
    "FarmLevelTable.asset": {"Items": [{}, {"lv": 1, "maxAp": 20}, {"lv": 2, "requireExp": 50, "maxAp": 25},
        {"lv": 3, "requireExp": 100, "maxAp": 30}]},
    "OtomoTable.asset": {"indexes": [-1, 0], "Items": [{"exploreItemId": 1, "initLv": 1, "maxLv": 2, "initVit": 30,
        "growthPatternNo": 1, "growthVit": 1, "growthSpd": 1, "growthAtk": 1, "growthDef": 1}]},
    "OtomoLevelUpTable.asset": {"indexes": [-1, 0], "Items": [{"minLevel": 1, "maxLevel": 2, "Levels": [{}, {}]}]},
    "OtomoGrowthLevelTable.asset": {"indexes": [-1, 0], "Items": [{"minLevel": 1, "maxLevel": 2, "ratios": [0, 100]}]},
    "PrizePackageTable.asset": {"distributions": [100], "Items": [
        {"packageNo": 9, "Prizes": [{"PrizeItem": {"type": 3, "value": 1}}, {"PrizeItem": {"type": 1, "value": 3}}]}]},
    "PictureBookTable.asset": {"Items": [{"type": 1, "id": 1}, {"type": 1, "id": 3}], "Records": [{"recordCount": 2}]},
    "CollectionTable.asset": {"Items": [{"collectionId": 1, "collectionPartIds": [1, 2]}, {}], "Parts": [
        {"collectionId": 1, "type": 1, "id": 2}, {"collectionId": 1, "type": 1, "id": 3}, {}]}
})";

}  // namespace

void Install() {
    // Set before the profile is filled, because `NowUT` is read below.
    Utility::SetServerTime(static_cast<int>(Clock::UnixSeconds()));
    const Json tables = Json::Parse(Tables);
    GameManager::MasterData = Make<GameMasterData>();
    for (const auto& table : GameMasterData::Tables()) {
        const Json* json = tables.Find(table.assetName);
        // A table that the JSON does not name is read from an empty object, so every table is
        // still read.
        table.read(*GameManager::MasterData, json ? json->Dump() : "{}");
    }

    // `GameManager::UserData` must already be set, as it is dereferenced on the next line.
    GameUserData::Load(GameManager::UserData);
    UserProfile& profile = *GameManager::UserData->Profile;
    profile.level = 1;
    profile.ap = 10;
    profile.apMaxBase = 20;
    profile.apGainSpan = 60;
    profile.apRecoveryTime = Utility::NowUT();
    profile.deny = 100;
}

// The caller chooses the asset id; no free one is looked for.
Ref<UserFarmItem> Own(int assetId, int farmItemId, UserFarmItemLocate locate, int quantity) {
    const auto item = Make<UserFarmItem>(assetId);
    item->farmItemId = farmItemId;
    item->locate = locate;
    item->quantity = static_cast<std::int16_t>(quantity);
    item->deletedFlg = UserFarmItemDeletedFlg::None;
    item->SetMaster(GameManager::MasterData->FarmItems->GetItem(farmItemId));
    GameManager::UserData->Farm->Add(item);
    return item;
}

Ref<UpdateFarmItem> Obtain(int farmItemId, int quantity) {
    const auto update = Make<UpdateFarmItem>(0, LogActionPlace::Harvest, UserFarmItemLocate::Warehouse,
                                             ActionFarmItemResultType::Insert);
    update->farmItemId = farmItemId;
    // Both fields get the same number, as the whole stack is new. It must fit 16 bits.
    update->addQuantity = update->quantity = static_cast<std::int16_t>(quantity);
    const auto master = GameManager::MasterData->FarmItems->GetItem(farmItemId);
    // A companion's body also carries its companion's id: for the fox, farm item 4, that is 1.
    if (master->IsOtomo()) update->exploreItemId = master->Info.exploreItemId;
    return update;
}

// The order matters: the album changes are derived from the checked item changes before those
// reach the user data, and are themselves applied last.
void Apply(const UpdateFarmItemList& updates) {
    UpdateManager::UpdateFarmItemsCheck(updates);
    UpdateAlbumList albums;
    UpdateManager::MakeUpdateAlbumsFromUpdateFarmItems(albums, updates);
    UpdateManager::UpdateFarmItemsApplyUserData(updates);
    UpdateManager::UpdateAlbumsApplyUserData(albums);
}

std::vector<std::string> TakeRows() {
    std::vector<std::string> rows;
    // The log is swapped for an empty one first, so a second call returns only newer rows.
    for (const auto& row : std::exchange(GameManager::UserData->Send->SendData, {})) {
        // Table 2, type 1, log 4, uid 10, uid2 0, no data and a column quantity of 3 give "2 1 4
        // 10 0 : quantity=3".
        rows.push_back(fmt::format("{} {} {} {} {} {}:", ToInt(row->table), ToInt(row->type), row->log, row->uid,
                                   row->uid2, row->data));
        for (const auto& column : row->columns) rows.back() += fmt::format(" {}={}", column->column, column->value);
    }
    return rows;
}

}  // namespace Testing::SmallFarm
