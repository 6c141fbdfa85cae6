/*
 * Collects the update rows of one farm action, judges them and applies them to the user's data.
 * The Add methods and ChangeItem append rows to updateFarmItems; Check then looks at the whole
 * list for unset result types and warehouse room. Update derives the album rows from that list and
 * applies both, and CheckQuest does the same for what cleared tasks bring, in lists of their own.
 * With isResultOnly set, CheckFarmResult, Update and CheckQuest do nothing.
 */
#include "actions/farm/ActionFarmResult.h"

#include "actions/farm/FarmCounter.h"
#include "actions/farm/FarmDataManager.h"
#include "api/QuestManager.h"
#include "api/UpdateManager.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/response/MirrelException.h"
#include "data/rules/Utility.h"
#include "data/user/RecordLists.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts {

namespace {

using Code = MirrelActionResultCode;
using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

constexpr int EndlessPeriodId = 1;

// A new item has no id yet, so the row carries asset id 0. Quantity and addQuantity start out
// equal; _AddToStack lets them part when a stack is already owned.
Ref<UpdateFarmItem> NewItemRow(LogActionPlace log, int farmItemId, Locate locate, int count) {
    const auto row = Make<UpdateFarmItem>(0, log, locate, ResultType::Insert);
    row->farmItemId = farmItemId;
    row->addQuantity = row->quantity = static_cast<std::int16_t>(count);
    return row;
}

Ref<UpdateFarmItem> NewSingleRow(LogActionPlace log, const FarmItem& master, Locate locate,
                                 const FarmCounter* counter) {
    const auto row = NewItemRow(log, master.farmItemId, locate, 1);
    if (counter) row->SetUpdateCounters(counter->counters, counter->flags);
    // An absent time compares as less than 0, so items without a clock and endless ones both leave
    // the field unset.
    if (const auto expireTime = ExpireTimeOfNew(master); expireTime > 0) row->expireTime = expireTime;
    if (master.IsOtomo()) row->exploreItemId = master.Info.exploreItemId;
    return row;
}

// An unknown master counts as not excluded, so its row does take up room.
bool IsExclusion(const Ref<FarmItem>& master) { return master && master->Attribute.isExclusion; }

bool IsWarehouseAddition(const UpdateFarmItem& row) {
    return row.locate == Locate::Warehouse && row.addQuantity && row.IsInsertOrUpdate();
}

// A row is free of the limit if either the form it brings or the item already owned under its
// asset id is excluded. True also guarantees that addQuantity is set, which Check relies on.
bool TakesWarehouseRoom(const UpdateFarmItem& row) {
    if (!IsWarehouseAddition(row)) return false;
    if (row.farmItemId && IsExclusion(FarmItemManager::GetFarmItem(*row.farmItemId))) return false;
    const auto item = UserFarmItemManager::GetUserFarmItem(row.assetId);
    return !item || !IsExclusion(item->MItem);
}

}  // namespace

// Three answers: 0 for an endless item, nothing for one without a clock, otherwise the moment it
// runs out. An expirationMinute of 30 gives now plus 1800 seconds.
std::optional<int> ExpireTimeOfNew(const FarmItem& master) {
    if (master.Info.managePeriodId == EndlessPeriodId) return 0;
    if (master.Info.expirationMinute <= 0) return std::nullopt;
    return Utility::NowUT() + master.Info.expirationMinute * 60;
}

Ref<UpdateFarmItem> ActionFarmResult::_AddProfileRow(LogActionPlace log) {
    return updateFarmItems.emplace_back(Make<UpdateFarmItem>(log));
}

// The profile's exp rises at once, while the row records the gain that Utility::GetAddExp allowed,
// which need not be the amount asked for. The level is not touched here.
void ActionFarmResult::AddExp(LogActionPlace log, const Ref<UserProfile>& profile, int amount) {
    const auto row = _AddProfileRow(log);
    row->addExp = Utility::GetAddExp(profile, amount);
    row->isUpdate = true;
    profile->exp += *row->addExp;
}

// Takes the new total and the signed change side by side; the caller has to make them agree.
void ActionFarmResult::UserUpdateFood(int food, int addFood) {
    const auto row = _AddProfileRow(LogActionPlace::Moveday);
    row->food = food;
    row->addFood = addFood;
}

void ActionFarmResult::AddFood(int assetId, int addFood) {
    const auto row = _AddProfileRow(LogActionPlace::Moveday);
    row->assetId = assetId;
    row->addFood = addFood;
}

// The row must have its farmItemId by now, as it is read without a check. Whether the item is new
// is asked of the album as it stands, before Update applies the album rows.
void ActionFarmResult::_AddAcquisition(const Ref<UpdateFarmItem>& row) {
    row->isNew = !GameManager::UserData->Album->IsExistFarm(*row->farmItemId);
    SetIsFullUpdate(row->isNew);
    SetIsUpdate(row->isNew);
    updateFarmItems.push_back(row);
}

// Rows are appended before the room is checked, so they are still in the list when the full
// warehouse throws.
void ActionFarmResult::AddItem(const Ref<UserProfile>& profile, LogActionPlace log, int farmItemId, int count,
                               Locate locate, const FarmCounter* counter) {
    // Nothing to add is no error, even with an unknown id or another place.
    if (count == 0) return;
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    if (!master)
        throw ActionException(
            Code::NgCodeError,
            fmt::format(fmt::runtime(Localize("追加する牧場アイテムがマスターデータに存在しません:{}")), farmItemId));
    if (locate != Locate::Warehouse)
        throw ActionException(Code::NgCodeError,
                              Format::Fill(Localize("倉庫への追加専用処理です:{0}:{1}"), farmItemId, locate));
    // Stacks take another way: one row for the whole count, no counters, and no check of room at
    // this point.
    if (master->Attribute.isQuantity) return _AddToStack(log, farmItemId, count);

    for (int i = 0; i < count; ++i) _AddAcquisition(NewSingleRow(log, *master, locate, counter));
    // Looks at this call alone: with 98 of 100 places taken, 2 items pass and 3 throw. Rows queued
    // by earlier calls are not in warehouseNum; Check adds them all up.
    const int needed = profile->warehouseNum + count;
    if (IsExclusion(master) || needed <= profile->warehouseMax) return;
    throw ActionException(
        Code::NgWarehouseFull,
        fmt::format(fmt::runtime(Localize("倉庫の容量を超えるのでアイテムを追加できません:+{}個->{}/{}個(id:{})")),
                    count, needed, profile->warehouseMax, farmItemId));
}

void ActionFarmResult::_AddToStack(LogActionPlace log, int farmItemId, int count) {
    // An addition already queued is enlarged instead of adding a second row, as both rows would
    // start from the same owned quantity and the later one would lose the first gain.
    const auto queued = FirstWhere(updateFarmItems, [&](const UpdateFarmItem& row) {
        return row.farmItemId == farmItemId && IsWarehouseAddition(row);
    });
    if (queued) {
        *queued->addQuantity += count;
        *queued->quantity += count;
        return;
    }

    const auto row = NewItemRow(log, farmItemId, Locate::Warehouse, count);
    row->isUpdateQuantity = true;
    // For an owned stack the row becomes an update that holds the new total. Owning 7 and adding 3
    // gives quantity 10 and addQuantity 3; 2 more in the same action make it 12 and 5.
    if (const auto stack = GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(farmItemId)) {
        row->assetId = stack->assetId;
        row->resultType = ResultType::Update;
        *row->quantity += stack->quantity;
    }
    _AddAcquisition(row);
}

// The cell is taken as given, so the caller has to have found and held it.
void ActionFarmResult::AddFarmItem(LogActionPlace log, int farmItemId, int x, int y, int dir,
                                   const FarmCounter* counter, Locate farm) {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    if (!master) return;
    const auto row = NewSingleRow(log, *master, farm, counter);
    row->posX = static_cast<std::int16_t>(x);
    row->posY = static_cast<std::int16_t>(y);
    row->dir = static_cast<std::uint8_t>(dir);
    _AddAcquisition(row);
}

// True means the item has or will have the form, and no row is added if it has it already. The
// owned item is not altered; the caller or Update does that.
bool ActionFarmResult::ChangeItem(int assetId, int farmItemId, LogActionPlace log) {
    const auto master = FarmItemManager::GetFarmItem(farmItemId);
    const auto item = UserFarmItemManager::GetItem(assetId);
    if (!master || !item) return false;
    if (item->farmItemId == farmItemId) return true;

    const auto row = Make<UpdateFarmItem>(assetId, log, Locate::Farm);
    row->farmItemId = farmItemId;
    // The new form's clock starts from now; a form without one leaves the field empty.
    row->expireTime = ExpireTimeOfNew(*master);
    // A plain item that becomes a companion gets the explore item of its new master. A companion
    // may only change into one with the same explore item; otherwise the change is refused before
    // a row is added.
    if (master->IsOtomo()) {
        if (!item->IsOtomo())
            row->exploreItemId = master->Info.exploreItemId;
        else if (item->ExploreItemId() != master->Info.exploreItemId)
            return false;
    }
    _AddAcquisition(row);
    return true;
}

bool ActionFarmResult::Check(const Ref<UserProfile>& profile) {
    int added = 0;
    for (const auto& row : updateFarmItems) {
        // One row without a result type fails the whole action, before anything is applied.
        if (row->resultType == ResultType::Unknown) {
            Set(Code::NgResultCodeUnknown,
                fmt::format(fmt::runtime(Localize("結果タイプが未設定の更新があります assetId:{}")), row->assetId));
            return false;
        }
        if (TakesWarehouseRoom(*row)) added += *row->addQuantity;
    }
    // An action that adds nothing passes even if the warehouse is over its limit already.
    if (added <= 0 || profile->warehouseNum + added <= profile->warehouseMax) return true;
    Set(Code::NgWarehouseFull, Localize("倉庫の容量を超えるのでアイテムを追加できません。"));
    return false;
}

void ActionFarmResult::CheckFarmResult() const {
    if (!isResultOnly) UpdateManager::UpdateFarmItemsCheck(updateFarmItems);
}

void ActionFarmResult::Update() {
    if (isResultOnly) return;
    // Album rows are made before _Apply, while the user's data still shows the state before the
    // action.
    UpdateManager::MakeUpdateAlbumsFromUpdateFarmItems(updateAlbums, updateFarmItems);
    // The |= runs its right side even if the flag is already true, so both calls do their work.
    isUpdateAlbumCounts |= UpdateManager::MakeUpdateAlbumCountsFromUpdateFarmItems(updateFarmItems);
    isUpdateAlbumCounts |= UpdateManager::MakeUpdateCollectionFromUpdateFarmItems(updateFarmItems);
    isApplied = true;
    _Apply(updateFarmItems, updateAlbums);
}

// Shared by Update and CheckQuest, so both sets of rows are applied in the same order: function
// items, farm items, albums.
void ActionFarmResult::_Apply(const UpdateFarmItemList& rows, const UpdateAlbumList& albums) {
    SetIsUpdate(UpdateManager::UpdateFarmItemsApplyFunctionItem(rows));
    UpdateManager::UpdateFarmItemsApplyUserData(rows);
    UpdateManager::UpdateAlbumsApplyUserData(albums);
}

// Not a plain query: it fills updateTasks and applies it even when nothing was cleared.
bool ActionFarmResult::CheckQuest() {
    if (isResultOnly) return false;
    const bool isCleared = QuestManager::CheckQuest(updateFarmItems, updateTasks, updateFarmItemsAfterCheckTask);
    UpdateManager::UpdateTasksApplyUserData(updateTasks);
    // The rows that follow from tasks are kept in separate lists, so those that Update has applied
    // are not applied twice.
    if (!updateFarmItemsAfterCheckTask.empty()) {
        UpdateManager::MakeUpdateAlbumsFromUpdateFarmItems(updateAlbumsAfterCheckTask, updateFarmItemsAfterCheckTask);
        _Apply(updateFarmItemsAfterCheckTask, updateAlbumsAfterCheckTask);
    }
    return isCleared;
}

bool ActionFarmResult::IsConnect() {
    // CheckQuest stands first on purpose: behind another condition that is true it would be
    // skipped, and the tasks would not be updated.
    return CheckQuest() || IsFullUpdate() || IsUpdate() || isUpdateAlbumCounts || Utility::IsLevelUp();
}

}  // namespace MrlApp::Parts
