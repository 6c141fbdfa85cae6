#include "tutorial/TutorialFarm.h"

#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/PartsFarmObj.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectItem.h"
#include "objects/HObjectSprite.h"
#include "platform/render/Camera.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp::Parts::Tutorial::TutorialFarm {

namespace {

using Scenes::Farm::PartsFarmObj;
using Scenes::Farm::PartsItem;

Handle<Object> waitedFor;

// Gives the camera, which now looks at that point.
Handle<Camera> LookAt(Vec2 point) {
    const auto camera = GameManager::FarmMgr()->FarmCamera;
    camera->SetPosition(point);
    return camera->TargetCamera();
}

Rect CentreOnItem(const PartsItem& item) {
    const Vec2 position(item.Owner()->Position());
    const Vec2 half = item.GetHObject()->GetBounds().Size() / 2.f;
    return LookAt(position)->WorldToScreen().Bounds(Rect::Between(position - half, position + half));
}

Rect CentreOnArea(const PartsFarmObj& area) {
    const auto signBoard = area.GetSignBoard();
    if (!signBoard) return {};
    const Vec2 position = Vec2(area.Owner()->Position()) + signBoard->GetPosition();
    const Vec2 centre = LookAt(position)->WorldToScreenPoint(position);
    const Vec2 half = signBoard->GetBounds().Size() / 2.f;
    return Rect::Between(centre - half, centre + half);
}

// Gives the item or area, or null for another object.
Handle<Object> SetTutoTap(const SceneObject& target, const Callback<>& action) {
    if (const auto item = target.GetComponent<PartsItem>()) {
        item->SetTutoTap(action);
        return item;
    }
    const auto area = target.GetComponent<PartsFarmObj>();
    if (area) area->SetTutoTap(action);
    return area;
}

void SetModeRestriction(const Callback<bool(Handle<SceneObject>)>& refuses) {
    const auto farm = GameManager::FarmMgr();
    if (const auto bar = farm ? farm->FarmFrame->UIModeMenu() : nullptr) bar->SetTutorialModeAction(refuses);
}

}  // namespace

bool IsTarget(const SceneObject& object) {
    return object.GetComponent<PartsItem>() || object.GetComponent<PartsFarmObj>();
}

Rect CentreOn(const SceneObject& target) {
    const auto item = target.GetComponent<PartsItem>();
    return item ? CentreOnItem(*item) : CentreOnArea(*target.GetComponent<PartsFarmObj>());
}

void WaitForTap(const SceneObject& target, const Callback<>& action) {
    waitedFor = SetTutoTap(target, action);
    GameManager::TutorialMgr()->SetTutoTapObjectCheckFunction(
        [wanted = waitedFor](Handle<Object> tapped) { return !tapped || !wanted || tapped == wanted; });
}

void StopWaitingForTap(const SceneObject& target) {
    const auto item = SetTutoTap(target, nullptr);
    if (item == waitedFor) waitedFor = nullptr;
}

Handle<Object> FramedTarget() { return waitedFor; }

void AllowOnlyModeButton(const std::string& buttonName, const std::string& refusal) {
    SetModeRestriction([buttonName, refusal](Handle<SceneObject> button) {
        // The placement bar's buttons come without an object.
        if (!button || button->name == buttonName) return false;
        if (!refusal.empty()) UI::UICommonMessage::Create(refusal, {}, UISortOrder::MainMenuOnModal);
        return true;
    });
}

void AllowAllModeButtons() { SetModeRestriction(nullptr); }

void RefreshMenuLocks() {
    if (const auto farm = GameManager::FarmMgr()) farm->IsMenuLockUpdate = true;
}

void ReportHome() {
    if (const auto farm = GameManager::FarmMgr()) farm->FarmFunction->StartFarmTutorial(SceneNo::Farm_Home, false);
}

}  // namespace MrlApp::Parts::Tutorial::TutorialFarm
