/*
 * Passes each request from the other folders on to the farm that GameManager holds, mostly to its
 * FarmFunction, FarmItems, FarmFrame and FarmEvent. No state is kept here: the farm is fetched
 * anew on a call, so one that was taken down or loaded again in between is noticed. Most functions
 * answer with false, null or something empty, or do nothing, while there is no farm; the camera
 * moves need one that is up. StartFarmScene and FarmHomeAction give back callbacks that outlive
 * the call and stay tied to the farm they were made from.
 */
#include "farm/Farm.h"

#include "core/GameManager.h"
#include "data/enums/TutorialEnums.h"
#include "farm/operations/FarmFunction.h"
#include "farm/operations/SelectItem.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmEvent.h"
#include "farm/world/FarmManager.h"
#include "farm/world/effects/EffectHavestItem.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsFarmObj.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectAvatar.h"
#include "objects/HObjectItem.h"
#include "objects/HObjectSprite.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Scenes::Farm {

void FarmFadeOut(const Callback<>& endAction) { FarmManager::FarmFadeOut(endAction); }
void FarmFadeIn(const Callback<>& endAction) { FarmManager::FarmFadeIn(endAction); }
bool IsFarmFadeOutEnd() { return FarmManager::IsFarmFadeOutEnd(); }

namespace {

// Null until the farm's parts are made.
Handle<FarmManager> LoadedFarm() {
    // A farm can be there before its parts are, so a farm from GameManager does not yet mean that
    // FarmFunction can be called. In that gap the callers of this do nothing.
    const auto farm = GameManager::FarmMgr();
    return farm && farm->FarmFunction ? farm : nullptr;
}

// Gives the camera, which now looks at that point, moved on where it can to show the player's avatar too: a tour
// that centred on the ripe carrots after a new day left her under the top bar or beyond the edge.
Handle<Camera> LookAt(Vec2 point, Vec2 half) {
    // Precondition: a farm is up with its camera and items made, as nothing here tests for it.
    const auto farm = GameManager::FarmMgr();
    // This order matters: the camera must stand on the point before it is moved on for her sake,
    // as SetPosition afterwards would undo that move. The camera is handed back after both steps,
    // so what a caller works out with it fits the final view.
    farm->FarmCamera->SetPosition(point);
    farm->FarmItems->KeepMyAvatarInSightBeside(Rect::Between(point - half, point + half));
    return farm->FarmCamera->TargetCamera();
}

// Only the size of the bounds is used, with the item's position as its middle. An item at (200,
// 50) with bounds of 80 by 60 has a half of (40, 30), so its box runs from (160, 20) to (240, 80)
// in the world before it goes through the camera.
Rect CentreOnItem(const PartsItem& item) {
    const Vec2 position(item.Owner()->Position());
    const Vec2 half = item.GetHObject()->GetBounds().Size() / 2.f;
    return LookAt(position, half)->WorldToScreen().Bounds(Rect::Between(position - half, position + half));
}

// The camera goes to the area's sign board, not to the area itself. An area without a board leaves
// the camera where it is and gives an empty rectangle.
Rect CentreOnArea(const PartsFarmObj& area) {
    const auto signBoard = area.GetSignBoard();
    if (!signBoard) return {};
    // The board's position counts from its area, so the two add up to a point of the world.
    const Vec2 position = Vec2(area.Owner()->Position()) + signBoard->GetPosition();
    const Vec2 half = signBoard->GetBounds().Size() / 2.f;
    const Vec2 centre = LookAt(position, half)->WorldToScreenPoint(position);
    return Rect::Between(centre - half, centre + half);
}

}  // namespace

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
    // FarmFunction stands for the farm's parts, as in LoadedFarm: a main farm that is still being
    // made answers false.
    return farm && farm->FarmFunction && farm->IsMyMainFarm();
}

Handle<Parts::HObjectAvatar> GetMyAvatar() {
    const auto farm = GameManager::FarmMgr();
    const auto mine = farm ? farm->FarmItems->GetMyAvatar() : nullptr;
    return mine ? mine->GetHObject().As<Parts::HObjectAvatar>() : nullptr;
}

namespace {

// Joins the boxes of the renderers under the figure into one on the screen. Each failed test ends
// in the same empty rectangle, so a caller cannot tell a hidden figure from a farm that is not
// live.
Rect DrawnOnScreen(const SceneObject& figure) {
    const auto farm = GameManager::FarmMgr();
    if (!farm || !farm->IsReady() || !farm->IsLive() || !figure.IsActive()) return {};
    const auto camera = farm->FarmCamera ? farm->FarmCamera->TargetCamera() : nullptr;
    if (!camera) return {};
    const Affine toScreen = camera->WorldToScreen();
    Rect drawn;
    for (const auto& renderer : figure.GetComponentsInChildren<Renderer>()) {
        const Rect rect = toScreen.Bounds(renderer->WorldBounds());
        // An empty slot of a figure, as an accessory not worn, draws nothing.
        if (rect.IsEmpty()) continue;
        // The first box is taken as it is, so that the empty starting rectangle has no part in the
        // result. Boxes from x 10 to 50 and from x 40 to 90 end as one from 10 to 90.
        drawn = drawn.IsEmpty() ? rect : drawn.Union(rect);
    }
    return drawn;
}

}  // namespace

Rect MyAvatarScreenRect() {
    const auto avatar = GetMyAvatar();
    return avatar ? DrawnOnScreen(*avatar->Owner()) : Rect{};
}

Rect FarmTargetScreenRect(const SceneObject& target) { return DrawnOnScreen(target); }

std::vector<Rect> FarmPopUpsScreenRects() {
    const auto farm = GameManager::FarmMgr();
    // The effects are looked up by the name of their holder; renaming that object would leave this
    // list empty without any error.
    const auto effects = farm ? farm->Find("CV_UIEffect") : nullptr;
    if (!effects) return {};
    std::vector<Rect> popped;
    for (const auto& effect : effects->GetComponentsInChildren<Effect::EffectHavestItem>()) {
        // An effect with nothing popped up at the moment gives an empty rectangle and is left out,
        // so the list can be shorter than the number of effects.
        if (const Rect shown = effect->PoppedOnScreen(); !shown.IsEmpty()) popped.push_back(shown);
    }
    return popped;
}

void UpdateFarmExtendAreaObjs(bool isUpdate) {
    if (const auto farm = GameManager::FarmMgr(); farm && farm->FarmItems)
        farm->FarmItems->UpdateFarmExtendAreaObjs(isUpdate);
}

Handle<SceneObject> FindFarmMenuUI(const std::string& objName) {
    const auto farm = GameManager::FarmMgr();
    return farm ? farm->FarmFunction->FindFramFrameMenuUI(objName) : nullptr;
}

std::vector<Rect> FarmFrameScreenRects(bool isMenuShelfCounted) {
    const auto farm = GameManager::FarmMgr();
    if (!farm || !farm->FarmFrame) return {};
    std::vector<Rect> rects;
    // Passes over an object that was not found as well as one that is hidden, so the lookups below
    // need no test of their own.
    const auto add = [&rects](const Handle<SceneObject>& object) {
        if (object && UiQuery::IsVisible(*object)) rects.push_back(UiQuery::ScreenRect(*object));
    };
    for (const char* group : {"Top", "Left", "Right", "Bottom"}) add(farm->FarmFrame->FindFrameUI(group));
    for (const char* part : {"BTN_Menu", "BTN_help", "mode_buttons"}) add(farm->FarmFrame->FindMenuUI(part));
    // The shelf, not its holder, which stays in place while the menu is folded: words kept clear of it there were
    // squeezed into a narrow column above an empty stretch of the farm.
    if (isMenuShelfCounted) add(farm->FarmFrame->FindMenuUI("MenuSet/Shelf"));
    // A mode's bar shows only the buttons of that mode, its Cancel of a walk among them.
    if (const auto bar = farm->FarmFrame->FindModeMnuUI("CV_ModeMenu_ui_00"))
        for (const auto& button : bar->GetComponentsInChildren<Button>()) add(button->Owner());
    return rects;
}

// The callback given back is the other half of this call: StartScene here is answered by EndScene
// there, so whoever opens a screen this way has to run it when the screen closes.
Callback<> StartFarmScene(FarmScreen screen) {
    const auto farm = GameManager::FarmMgr();
    if (!farm) return nullptr;
    using SelectType = FarmFunction::SelectType;
    // The switch has no default, so a compiler can warn when a value is added to FarmScreen and
    // not handled here. None is left for a value outside the named ones.
    const auto select = [screen] {
        switch (screen) {
            case FarmScreen::Quest: return SelectType::Quest;
            case FarmScreen::Alchemy: return SelectType::Alchemy;
            case FarmScreen::Explore: return SelectType::Explore;
        }
        return SelectType::None;
    }();
    farm->FarmFunction->StartScene(false, select);
    // The handle is tested again when the callback runs, since the farm may be gone by then. It
    // still means the farm of the start, not one loaded since.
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

bool IsFarmWorking() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->FarmFunction->IsProcessing();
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
    // An entry of another type casts to null, and a SelectItem may hold no item. Both are left
    // alone, as is an item that is not marked as clicked.
    if (selected && selected->Item && selected->Item->IsClicked()) selected->Item->AlwaysCheckedFunc();
}

// Without a farm no mode starts and nothing here runs actionReturn, so a caller that waits for it
// needs a farm that is up. The same goes for the other modes below that take a return action.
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
    // Held in the coroutine's own frame across the await, so the running routine does not lean on
    // the farm's member.
    const Ref<FarmFunction> function = farm->FarmFunction;
    co_await function->StartOpenShop();
}

Callback<void(bool)> FarmHomeAction() {
    const auto farm = GameManager::FarmMgr();
    if (!farm) return nullptr;
    // Bound to the frame of the farm that is up now; after the farm has been loaded again, the
    // action has to be asked for anew.
    return Bind(farm->FarmFrame, &FarmFrame::HomeCallback);
}

bool IsFarmEvent(int eventId) {
    const auto farm = GameManager::FarmMgr();
    return farm && eventId == farm->FarmEvent->FarmEventId;
}

void ResetFarmEventCheck() {
    if (const auto farm = GameManager::FarmMgr()) farm->FarmEvent->ResetCheckCount();
}

void HoldFarmForQuestNotice() {
    // This StartFunction is answered by the EndFunction in ReleaseFarmAfterQuestNotice, so the two
    // calls belong in pairs.
    if (const auto farm = LoadedFarm()) farm->FarmFunction->StartFunction(false);
}

void ReleaseFarmAfterQuestNotice(bool isQuestWaiting) {
    if (const auto farm = LoadedFarm()) {
        farm->FarmFunction->EndFunction();
        farm->FarmEvent->ResetCheckCount();
        // The flag is written either way: false also lifts a lock that SetFarmQuestLock put on
        // before.
        farm->FarmFunction->SetModifyLockQuest(isQuestWaiting);
    }
}

void SetFarmQuestLock(bool isLock) {
    if (const auto farm = LoadedFarm()) farm->FarmFunction->SetModifyLockQuest(isLock);
}

void SetFarmModeRestriction(const Callback<bool(Handle<SceneObject>)>& refuses) {
    const auto farm = GameManager::FarmMgr();
    // Nothing is remembered here: while there is no farm or no mode bar the restriction is
    // dropped, so it has to be set once the bar exists.
    if (const auto bar = farm ? farm->FarmFrame->UIModeMenu() : nullptr) bar->SetTutorialModeAction(refuses);
}

void RefreshFarmMenuLocks() {
    // Only raises a flag, so several calls before the menus look again cost them a single reading.
    if (const auto farm = GameManager::FarmMgr()) farm->IsMenuLockUpdate = true;
}

void ReportFarmHome() {
    if (const auto farm = GameManager::FarmMgr())
        farm->FarmFunction->StartFarmTutorial(Parts::Tutorial::SceneNo::Farm_Home, false);
}

bool IsFarmTarget(const SceneObject& object) {
    return object.GetComponent<PartsItem>() || object.GetComponent<PartsFarmObj>();
}

Rect CentreFarmCameraOn(const SceneObject& target) {
    const auto item = target.GetComponent<PartsItem>();
    // A target without a PartsItem must carry a PartsFarmObj, which is dereferenced untested.
    // IsFarmTarget answers that before the call.
    return item ? CentreOnItem(*item) : CentreOnArea(*target.GetComponent<PartsFarmObj>());
}

void TapFramedFarmTarget() {
    if (const auto farm = LoadedFarm()) farm->FarmItems->TapFramedTarget();
}

Handle<Object> SetFarmTargetTap(const SceneObject& target, const Callback<>& action) {
    // The item is asked first, so an object with both components would get the action on its
    // PartsItem alone. Unlike CentreFarmCameraOn this takes an object with neither, and null then
    // tells that no action was set.
    if (const auto item = target.GetComponent<PartsItem>()) {
        item->SetTutoTap(action);
        return item;
    }
    const auto area = target.GetComponent<PartsFarmObj>();
    if (area) area->SetTutoTap(action);
    return area;
}

}  // namespace MrlApp::Scenes::Farm
