#include "farm/Farm.h"

#include "core/GameManager.h"
#include "farm/operations/FarmFunction.h"
#include "farm/operations/SelectItem.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectAvatar.h"

namespace MrlApp::Scenes::Farm {

void FarmFadeOut(const Callback<>& endAction) { FarmManager::FarmFadeOut(endAction); }
void FarmFadeIn(const Callback<>& endAction) { FarmManager::FarmFadeIn(endAction); }
bool IsFarmFadeOutEnd() { return FarmManager::IsFarmFadeOutEnd(); }

bool IsMyFarmShown() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->IsMyFarm();
}

void SetFarmShown(bool isShown) {
    if (const auto farm = GameManager::FarmMgr()) farm->SetActive(isShown);
}

bool IsMySubFarmShown() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->IsMyFarm() && farm->IsSubFarm();
}

bool IsMyMainFarmLoaded() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->FarmFunction && farm->IsMyMainFarm();
}

Handle<Parts::HObjectAvatar> GetMyAvatar() {
    const auto farm = GameManager::FarmMgr();
    const auto mine = farm ? farm->FarmItems->GetMyAvatar() : nullptr;
    return mine ? mine->GetHObject().As<Parts::HObjectAvatar>() : nullptr;
}

void UpdateFarmExtendAreaObjs(bool isUpdate) {
    if (const auto farm = GameManager::FarmMgr(); farm && farm->FarmItems)
        farm->FarmItems->UpdateFarmExtendAreaObjs(isUpdate);
}

Handle<SceneObject> FindFarmMenuUI(const std::string& objName) {
    const auto farm = GameManager::FarmMgr();
    return farm ? farm->FarmFunction->FindFramFrameMenuUI(objName) : nullptr;
}

Callback<> StartFarmScene(FarmScreen screen) {
    const auto farm = GameManager::FarmMgr();
    if (!farm) return nullptr;
    using SelectType = FarmFunction::SelectType;
    const auto select = [screen] {
        switch (screen) {
            case FarmScreen::Quest: return SelectType::Quest;
            case FarmScreen::Alchemy: return SelectType::Alchemy;
            case FarmScreen::Explore: return SelectType::Explore;
        }
        return SelectType::None;
    }();
    farm->FarmFunction->StartScene(false, select);
    return [farm] {
        if (farm) farm->FarmFunction->EndScene();
    };
}

bool IsFarmUp() { return static_cast<bool>(GameManager::FarmMgr()); }

bool IsSubFarmShown() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->IsSubFarm();
}

UserFarmItemLocate ShownFarmLocate() {
    const auto farm = GameManager::FarmMgr();
    return farm ? farm->Locate() : UserFarmItemLocate::Unknown;
}

bool IsFarmInterruptible() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->FarmFunction->IsInterruptible();
}

Ref<ThumbnailManager> FarmThumbnails() {
    const auto farm = GameManager::FarmMgr();
    return farm ? farm->ThumbMgr() : nullptr;
}

void RemoveFarmItem(int assetId) {
    const auto farm = GameManager::FarmMgr();
    if (farm && farm->FarmItems) farm->FarmItems->RemoveItem(assetId);
}

void UpdateFarmItemId(int assetId, int farmItemId) {
    const auto farm = GameManager::FarmMgr();
    if (farm && farm->FarmItems) farm->FarmItems->UpdateFarmItemId(assetId, farmItemId);
}

void UpdateFarmItems(const std::vector<Ref<UpdateFarmItem>>& rows, bool isSubFarm) {
    if (const auto farm = GameManager::FarmMgr()) farm->FarmItems->UpdateData(rows, isSubFarm);
}

void RefreshPlacedItem(const Ref<IItemDataData>& entry) {
    const auto selected = entry.As<SelectItem>();
    if (selected && selected->Item && selected->Item->IsClicked()) selected->Item->AlwaysCheckedFunc();
}

void StartOtomoPutMode(const Ref<UserFarmItem>& item, const ModeReturnAction& actionReturn) {
    if (const auto farm = GameManager::FarmMgr()) farm->FarmFunction->StartOtomoPutMode(item, actionReturn);
}

void StartOtomoReceiveMode(const ModeReturnAction& actionReturn) {
    if (const auto farm = GameManager::FarmMgr()) farm->FarmFunction->StartOtomoReceiveMode(actionReturn);
}

void StartOtomoViewMode(const Ref<UserFarmItem>& item) {
    if (const auto farm = GameManager::FarmMgr()) farm->FarmFunction->StartOtomoViewMode(item);
}

void StartExteriorPutMode(const Ref<IReturnListData>& returnListData, const ReturnListAction& actionReturnPiyo) {
    if (const auto farm = GameManager::FarmMgr())
        farm->FarmFunction->StartExteriorPutMode(returnListData, actionReturnPiyo);
}

void StartExteriorReceiveMode(const ModeReturnAction& actionReturn) {
    if (const auto farm = GameManager::FarmMgr()) farm->FarmFunction->StartExteriorReceiveMode(actionReturn);
}

void StartAccessoryPutMode(Parts::MyHome::AccessorySlotType slotType, const Ref<UserFarmItem>& item,
                           const ModeReturnAction& actionReturn, AccessoryPutFromType fromType) {
    if (const auto farm = GameManager::FarmMgr())
        farm->FarmFunction->StartAccessoryPutMode(slotType, item, actionReturn, fromType);
}

Routine StartOpenShop() {
    const auto farm = GameManager::FarmMgr();
    if (!farm) co_return;
    const Ref<FarmFunction> function = farm->FarmFunction;
    co_await function->StartOpenShop();
}

}  // namespace MrlApp::Scenes::Farm
