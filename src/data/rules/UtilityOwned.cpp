
/*
 * Reads and changes what the player owns: items, companions, food, experience and worn costumes.
 * Queries take the player's own records or those of the visited owner, depending on an isOther
 * flag. Changes go straight into DataStore::UserData and are followed by SetModify on the part
 * touched, except in AddExp, which leaves that to its caller. A server update runs through
 * ServerResponseUpdateItemMultipleCase, which sends each row either to ConsumeItem or to
 * UpdateKeptItem and then hands the costumes to AvatarUpdateServerResponse.
 */
#include "data/DataKeys.h"
#include "data/DataStore.h"
#include "data/master/Costume.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "data/master/ItemFunction.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

bool IsOffered(GetWarehouseItemListType list, FarmItemUseType type) {
    using enum FarmItemUseType;
    using List = GetWarehouseItemListType;
    // This relies on the order of FarmItemUseType: a value inserted between the two ends becomes a
    // care item here. RecoveryHpFixedAll is named separately because the range does not take it
    // in.
    const bool isCare = (type >= RecoveryHpFixed && type <= RecoveryHpFixedAndPanacea2) || type == RecoveryHpFixedAll;
    switch (list) {
        case List::Explore: return isCare || type == BattleAndExploreEscape || type == ExploreEscape;
        case List::Battle:
            return isCare || type == BattleAndExploreEscape || type == BattleAttack || type == BattleEscape ||
                   type == ExploreEscapeFromBattle;
        case List::Capture: return type == Trapping;
        // PreExplore and Raid end here, which makes their warehouse lists empty.
        default: return false;
    }
}

// The sum over the placed items of one kind that take part in feeding now.
int SumFoodCost(bool (UserFarmItem::*isOfKind)() const) {
    int sum = 0;
    for (const auto& item : DataStore::UserData->Farm->GetFarmItems()) {
        // The kind is a member function pointer, so makers and eaters of food share this loop.
        if ((*item.*isOfKind)() && item->IsUseFood()) sum += item->FoodCost();
    }
    return sum;
}

void UpdateKeptItem(UserFarmItem& item, const Response::UpdateExploreItem::UpdateItem& row, bool isForceUpdatePos) {
    // Counters are taken only from a string of the full length; an empty or shorter one leaves the
    // present counters alone.
    if (row.quad_cts.size() == UserFarmItem::CounterDefaultString.size())
        item.quadCts = UserFarmItem::Counter2NumTable(row.quad_cts);
    const auto locate = static_cast<UserFarmItemLocate>(row.locate);
    // A locate of 0 means "no change". A real move goes through the farm's ChangeLocate instead of
    // being written to the item here.
    if (row.locate != 0 && locate != item.locate) DataStore::UserData->Farm->ChangeLocate(item.assetId, locate);
    // A position of 0 also reads as "not sent", so moving an item to coordinate 0 needs
    // isForceUpdatePos. The two axes are judged separately.
    if (isForceUpdatePos || row.pos_x != 0) item.posX = row.pos_x;
    if (isForceUpdatePos || row.pos_y != 0) item.posY = row.pos_y;
    item.dir = row.dir;
    item.equip = row.equip;
    item.expireTime = row.expire_time;
    item.updateTime = row.update_time;
    item.registTime = row.regist_time;
}

}  // namespace

Season Utility::GetItemSeason(const Ref<UserFarmItem>& item) {
    // A season chosen for the farm on show wins over both profiles.
    if (const auto season = Registry::Get(Keys::ShownFarmSeason)()) return *season;
    return item && item->isOther ? DataStore::UserData->OwnerProf->season() : DataStore::UserData->Profile->season();
}

Ref<UserFarmItem> Utility::GetUserFarmItem(int assetId, bool isMyFarm) {
    // GetUserFarm asks whether the farm is the other player's, hence the negation.
    return DataStore::UserData->GetUserFarm(!isMyFarm)->GetItem(assetId);
}

Ref<UserOtomo> Utility::GetUserOtomo(const Ref<UserFarmItem>& item) {
    if (!item) return nullptr;
    const auto& user = DataStore::UserData;
    return (item->isOther ? user->OwnerOtomo : user->Otomo)->GetOtomo(item->objectId);
}

Ref<UserFarmItem> Utility::GetUserFarmItemFromOtomo(int objectId, bool isOther) {
    const auto farm = DataStore::UserData->GetUserFarm(isOther);
    // The farm's items are keyed by asset id, so finding one by its companion's object id takes a
    // scan.
    for (const auto& [assetId, item] : farm->Items) {
        if (item->objectId == objectId) return item;
    }
    return nullptr;
}

Ref<UserFarmItem> Utility::GetUserFarmItemFromOtomo(const Ref<UserOtomo>& otomo) {
    return otomo ? GetUserFarmItemFromOtomo(otomo->objectId) : nullptr;
}

std::vector<Ref<UserFarmItem>> Utility::GetWarehouseItemList(GetWarehouseItemListType listType,
                                                             const std::vector<Ref<UserFarmItem>>& exclusionList) {
    std::unordered_set<int> offeredIds;
    for (const auto& use : DataStore::MasterData->FarmItemUses->Items) {
        // The isExplore mark is required for every list type, battle and capture included.
        if (use->isExplore && IsOffered(listType, use->type)) offeredIds.insert(use->farmItemId);
    }
    std::vector<Ref<UserFarmItem>> items;
    for (const auto& item : DataStore::UserData->Farm->GetWarehouseItems()) {
        // Copies are needed because the exclusions below lower quantities, which must not reach
        // the real stock.
        if (offeredIds.contains(item->farmItemId)) items.push_back(Make<UserFarmItem>(*item));
    }
    for (const auto& used : exclusionList) {
        const auto copy = std::ranges::find(items, used->assetId, &UserFarmItem::assetId);
        if (copy == items.end()) continue;
        // With 5 in stock and 3 excluded, 2 stay on offer; with 5 excluded the entry goes, so no
        // item is listed with a quantity of 0. Several exclusions of one asset add up.
        if (used->quantity < (*copy)->quantity) {
            (*copy)->quantity -= used->quantity;
        } else {
            items.erase(copy);
        }
    }
    return items;
}

// Items that make food carry a negative cost, so costs of -30 and -20 come out as 50 made.
int Utility::GetFoodCostAdd() { return -SumFoodCost(&UserFarmItem::IsAddFoodCost); }

int Utility::GetFoodCost() {
    return DataStore::UserData->Profile->GetCutSubFood(SumFoodCost(&UserFarmItem::IsSubFoodCost));
}

bool Utility::IsShortFoodNextMoveday() {
    // With 100 in store, 50 made and 160 eaten the result is -10, which is short. Ending at
    // exactly 0 is not.
    return DataStore::UserData->Profile->food + GetFoodCostAdd() - GetFoodCost() < 0;
}

int Utility::GetAddExp(const Ref<UserProfile>& profile, int exp) {
    if (!profile->isTutorialEnd) return exp;
    // The factor is a percentage and fractions round up: 15 at 110 percent is 16.5 and gives 17.
    // Working in double keeps the fraction and avoids overflow in the product. Until the tutorial
    // ends the factor is not applied.
    return CeilToInt(static_cast<double>(exp) * profile->farmExpAddTimesAll / 100);
}

bool Utility::AddExp(const Ref<UserProfile>& profile, int exp) {
    profile->exp += GetAddExp(profile, exp);
    return IsLevelUp(profile);
}

bool Utility::IsLevelUp() { return IsLevelUp(DataStore::UserData->Profile); }

bool Utility::IsLevelUp(const Ref<UserProfile>& profile) { return IsLevelUp(profile, profile->exp); }

// Here exp is the total to test against the profile's level, not a gain to add to it.
bool Utility::IsLevelUp(const Ref<UserProfile>& profile, int exp) {
    return DataStore::MasterData->FarmLevels->IsLevelUp(profile->level, exp);
}

bool Utility::ConsumeItem(int assetId, int quantity) {
    const auto& user = DataStore::UserData;
    const auto item = user->Farm->GetItem(assetId);
    if (quantity <= 0 || !item) return false;

    // Taking 2 from 5 leaves 3. Taking all or more removes the item and still returns true, and an
    // item without quantities is removed whole whatever number is given.
    if (item->MItem->Attribute.isQuantity && quantity < item->quantity) {
        item->quantity = static_cast<std::int16_t>(item->quantity - quantity);
        user->Farm->IsWarehouseNumUpdate = true;
    } else {
        user->Farm->Remove(assetId);
        if (item->IsOtomo()) {
            // A companion is stored as a farm item and as a companion record, so both must go
            // together. The local item keeps the object id readable after the farm has dropped its
            // entry.
            user->Otomo->Remove(item->objectId);
            user->Otomo->SetModify();
        }
    }
    user->Farm->SetModify();
    return true;
}

void Utility::ServerResponseUpdateItemMultipleCase(const Ref<Response::UpdateExploreItem>& updateData,
                                                   bool isForceUpdatePos) {
    if (!updateData) return;
    for (const auto& row : updateData->items) {
        const auto item = row ? GetUserFarmItem(row->asset_id) : nullptr;
        // Rows for assets that the player does not hold are skipped; this path never creates
        // items.
        if (!item) continue;
        DataStore::UserData->Farm->SetModify();
        if (row->deleted_flg != 0) {
            // A deleted row with quantity 0 still means one piece, since ConsumeItem refuses 0.
            ConsumeItem(row->asset_id, row->quantity == 0 ? 1 : row->quantity);
        } else {
            UpdateKeptItem(*item, *row, isForceUpdatePos);
        }
    }
    AvatarUpdateServerResponse(updateData->avatars);
}

void Utility::AvatarUpdateServerResponse(const std::vector<Ref<Response::ResponseUserCostume>>& costumes) {
    // An empty list means that nothing about the costumes was sent. It must return before Reset,
    // or the player would lose what is worn.
    if (costumes.empty()) return;
    const auto worn = DataStore::UserData->Costume;
    // The rows replace the whole set, so the list has to hold every worn piece and not just the
    // changed ones.
    worn->Reset();
    for (const auto& row : costumes) {
        if (!row) continue;
        const auto costume = Make<UserCostume>();
        costume->closetId = row->closet_id;
        costume->closetType = row->closet_type;
        costume->costumeItemId = row->costume_item_id;
        costume->equipOrder = row->equip_order;
        costume->equipColor = row->equip_color;
        costume->MItem = DataStore::MasterData->Avatars->GetItem(row->costume_item_id);
        worn->Add(costume->closetId, costume);
    }
    worn->SetModify();
}

}  // namespace MrlApp::Parts
