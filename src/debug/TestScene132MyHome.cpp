/*
 * Hooks five buttons to requests of one ActionMyHome. Each handler sets up a request on the
 * action, lets _Run execute it and reads the result from the operation. The two setting handlers
 * first fetch what the user has and then send a random choice made from it. Action and operation
 * are shared, and each run replaces the operation, so a result must be fetched before the next
 * run.
 */
#include "debug/TestScene132MyHome.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/master/Costume.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132MyHome);

using Common::GameExtention::RandomElement;
using Common::GameExtention::Shuffle;

namespace {

constexpr int AttachPercent = 50;
constexpr int CompanionSlotPercent = 20;
constexpr int GoodsMax = 2;
constexpr int FarmCell = 100;

// One costume as set, in a random colour of its own.
MyHome::SettingCostume Setting(const Ref<MyHome::Costume>& costume) {
    // Without master data an empty list is used. The two branches yield a temporary, which the
    // reference keeps alive to the end of the function.
    const auto& colors = costume->MstCostume ? costume->MstCostume->Colors : decltype(costume->MstCostume->Colors){};
    const auto color = RandomElement(colors);
    // Colour 0 is sent when there was none to choose from.
    return {.uid = costume->UID, .color = color ? color->colorNo : 0};
}

// An accessory without master data counts as not being a storehouse item.
bool IsStoreHouse(const Ref<UserAccessory>& accessory) {
    return accessory->mstFarmItem && accessory->mstFarmItem->Attribute.isStoreHouse;
}

}  // namespace

void TestScene132MyHome::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132MyHome::_Start() {
    co_await GameManager::Ready();
    _SetIsBusy(true);
    // Made after the wait above, as it needs the user's profile. The scene stays marked busy until
    // the buttons are bound.
    _action = Make<ActionMyHome>(GameManager::UserData->Profile);
    using T = TestScene132MyHome;
    _BindButtons(Owner()->Require<SceneObject>("CV_User")->Require<SceneObject>("MyHomeGroup"),
                 {{"GetCostume", Bind(this, &T::_GetCostume)},
                  {"SetCostume", Bind(this, &T::_SetCostume)},
                  {"GetAccessory", Bind(this, &T::_GetAccessory)},
                  {"SetAccessory", Bind(this, &T::_SetAccessory)},
                  {"GetLimitItems", Bind(this, &T::_GetLimitItems)}});
    _SetIsBusy(false);
}

// Executes the request last set on the action, so a call that sets one must come first. The
// operation is kept in the member for the result getters.
Routine TestScene132MyHome::_Run() {
    _operation = _action->ASyncExecute();
    co_await _operation;
}

Routine TestScene132MyHome::_GetCostume() {
    _action->GetCostume();
    co_await _Run();
    const auto result = ActionMyHome::GetGetCostumeResult(_operation);
    if (!result->IsOk()) co_return;
    for (const auto& [type, costumes] : result->Costumes) std::ignore = costumes;
}

Routine TestScene132MyHome::_SetCostume() {
    _action->GetCostume();
    co_await _Run();
    const auto closet = ActionMyHome::GetGetCostumeResult(_operation);
    if (!closet->IsOk()) co_return;
    std::vector<MyHome::SettingCostume> outfit;
    for (const auto type :
         {AvatarPartsType::Body, AvatarPartsType::Eye, AvatarPartsType::Hair, AvatarPartsType::Clothes}) {
        // A random pick for each of the four single parts; a part with nothing to pick ends the
        // routine before anything is sent.
        const auto costume = RandomElement(closet->GetPartsCostumes(type));
        // Each single part must be worn.
        if (!costume) co_return;
        outfit.push_back(Setting(costume));
    }
    // Shuffled and then taken from the front, so no entry is picked twice: three goods give two,
    // one gives one, none gives none.
    const auto goods = Shuffle(closet->GetPartsCostumes(AvatarPartsType::Goods));
    for (int i = 0; i < std::min(GoodsMax, CountOf(goods)); ++i) outfit.push_back(Setting(goods[i]));
    _action->SetCostume(outfit);
    co_await _Run();
}

Routine TestScene132MyHome::_GetAccessory() {
    _action->GetAccessory();
    co_await _Run();
    const auto result = ActionMyHome::GetGetAccessoryResult(_operation);
    if (!result->IsOk()) co_return;
    for (const auto* list :
         {&result->accessoryEquips, &result->accessoryStocks, &result->otomoEquips, &result->otomoStocks}) {
        for (const auto& accessory : *list) std::ignore = accessory;
    }
}

// Changes one random slot: attaches an item from stock, or takes the worn one off to the warehouse
// or to the farm, depending on what the slot holds.
Routine TestScene132MyHome::_SetAccessory() {
    _action->GetAccessory();
    co_await _Run();
    const auto read = ActionMyHome::GetGetAccessoryResult(_operation);
    if (!read->IsOk()) co_return;

    const bool isCompanion = Utility::Rate(CompanionSlotPercent);
    const auto slotType = isCompanion ? MyHome::AccessorySlotType::Otomo : MyHome::AccessorySlotType::Normal;
    const int equipMax = GameManager::UserData->Profile->equipMax;
    // The companion slot is number 0. For the others the upper bound is held at 1 or more, so an
    // equipMax of 0 does not leave an empty range.
    const int slotNo = isCompanion ? 0 : Random::Range(0, std::max(equipMax, 1));
    const auto& equipped = isCompanion ? read->otomoEquips : read->accessoryEquips;
    const auto& stock = isCompanion ? read->otomoStocks : read->accessoryStocks;
    const auto worn = std::ranges::find_if(equipped, [slotNo](const auto& each) { return each->no == slotNo; });
    const Ref<UserAccessory> item = worn == equipped.end() ? nullptr : *worn;

    // An empty slot is always filled. A storehouse item is replaced about half the time and
    // otherwise goes to the warehouse in the next branch; any other item goes to the farm. The
    // chance is rolled only for a storehouse item.
    if (!item || (IsStoreHouse(item) && Utility::Rate(AttachPercent))) {
        const auto chosen = RandomElement(stock);
        // With nothing usable in stock the routine ends without a second request.
        if (!chosen || !chosen->userFarmItem) co_return;
        _action->SetAttachAccessory(FarmNo::Main, slotType, slotNo, *chosen->userFarmItem);
    } else if (IsStoreHouse(item)) {
        _action->SetDetachToWarehouseAccessory(FarmNo::Main, slotType, item->userFarmItem->assetId);
    } else {
        _action->SetDetachToFarmAccessory(FarmNo::Main, slotType, item->userFarmItem->assetId, FarmCell, FarmCell, 0);
    }
    co_await _Run();
    std::ignore = ActionMyHome::GetSetAccessoryResult(_operation)->IsOk();
}

Routine TestScene132MyHome::_GetLimitItems() {
    _action->GetLimitItems();
    co_await _Run();
    const auto result = ActionMyHome::GetGetLimitItemsResult(_operation);
    if (result->IsOk()) {
        // Steps through the entries without showing them; a failed result is not walked.
        for (const auto& item : result->UserLimitItemFunctions) std::ignore = item;
    }
}

}  // namespace MrlApp::Tests
