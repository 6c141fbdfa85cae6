#include "farm/Farm.h"

#include "core/GameManager.h"
#include "farm/operations/FarmFunction.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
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

}  // namespace MrlApp::Scenes::Farm
