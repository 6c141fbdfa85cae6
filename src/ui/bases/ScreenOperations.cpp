// Binding, lookup and controls.

#include "ui/bases/ScreenOperations.h"

#include "common/effects/ChildColorChangeButton.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "data/UISortOrder.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "ui/thumbnails/ImgTouchCom.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Explore {

namespace {

template <class T>
Handle<T> ComponentOf(const Handle<SceneObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// The member is emptied before Dispose runs, so code reached from there finds no manager, and a
// second disable does not dispose it twice.
void ScreenOperations::OnScreenDisable() {
    TouchFuncEnd();
    DeleteGaugeManager();
    OnDisable_TouchEnd();
    if (_thumbMgr) std::exchange(_thumbMgr, nullptr)->Dispose();
}

void ScreenOperations::SetSceneName(std::string sceneName, std::string canvasName) {
    _baseSceneName = std::move(sceneName);
    _mainCanvasName = std::move(canvasName);
}

// The canvas is looked up through _mainCanvasName, because canvasName has been moved from by then.
void ScreenOperations::SetModalSceneData(std::string sceneName, std::string canvasName, int sortOrder) {
    SetSceneName(std::move(sceneName), std::move(canvasName));
    SetSortOrderModalDlg(_mainCanvasName, sortOrder);
}

// The canvas is kept so that GetModalSortOrder can read the order back from it; a later call
// replaces it.
void ScreenOperations::SetSortOrderModalDlg(Name canvasName, int sortOrder) {
    _modalcanvas = _screen.Require<Canvas>(canvasName);
    _modalcanvas->sortingOrder = sortOrder;
}

int ScreenOperations::GetModalSortOrder() const {
    return _modalcanvas ? _modalcanvas->sortingOrder : UISortOrder::ModalDefault;
}

// A parent given as an object wins even when it is null. A failed parent lookup therefore finds
// nothing, rather than falling back to a search of the whole screen.
Handle<SceneObject> ScreenOperations::_Resolve(const Below& parent) const {
    if (parent.object) return *parent.object;
    // Mostly the screen sits on its root, which spares a search through every scene.
    const Handle<SceneObject>& own = _screen.Owner();
    const Handle<SceneObject> root = own && own->name == _baseSceneName ? own : Scene::FindActive(_baseSceneName);
    // An empty parent name means the root itself.
    return root && !parent.name.empty() ? root->Find(parent.name) : root;
}

Handle<SceneObject> ScreenOperations::GetGameObject(Name itemName, const Below& parent) const {
    const Handle<SceneObject> start = _Resolve(parent);
    return start ? start->Find(itemName) : nullptr;
}

// Two steps: the parent is found below `top`, then the item below that parent. When the parent is
// missing, its null handle goes on as the start and the result is null, so an item of the same
// name elsewhere is not taken by mistake.
Handle<SceneObject> ScreenOperations::GetGameObject(Name itemName, Name parentName, const Below& top) const {
    return GetGameObject(itemName, parentName.empty() ? top : Below(GetGameObject(parentName, top)));
}

Handle<SceneObject> ScreenOperations::_FindControl(Name name, const Below& parent) const {
    // No parent at all, or a handle that was never set, means the screen's own object. An expired
    // handle does not: its object is gone, so the lookup finds nothing instead of binding a
    // control of the same name elsewhere on the screen.
    const bool isDefault = parent.object ? !*parent.object && !parent.object->IsExpired() : parent.name.empty();
    return GetGameObject(name, isDefault ? Below(_screen.Owner()) : parent);
}

bool ScreenOperations::GetGameObjectActive(Name itemName, const Below& parent) const {
    const Handle<SceneObject> object = GetGameObject(itemName, parent);
    return object && object->IsActive();
}

// The result tells whether the object was found, not whether its state changed.
bool ScreenOperations::SetActiveObject(Name itemName, bool flg, const Below& parent) const {
    const Handle<SceneObject> object = GetGameObject(itemName, parent);
    SetActiveObject(object, flg);
    return static_cast<bool>(object);
}

void ScreenOperations::SetActiveObject(const Handle<SceneObject>& go, bool flg) {
    if (go) go->SetActive(flg);
}

Handle<SceneObject> ScreenOperations::GetGameObjectAndActive(Name itemName, const Below& parent) const {
    const Handle<SceneObject> object = GetGameObject(itemName, parent);
    SetActiveObject(object, true);
    return object;
}

Handle<Animator> ScreenOperations::GetAnimetorComponent(Name btnName, const Below& parent) const {
    return GetPart<Animator>(btnName, parent);
}

Handle<Animator> ScreenOperations::GetAnimetorComponent(const Handle<SceneObject>& object, bool keepsState) {
    const auto animator = ComponentOf<Animator>(object);
    // Only ever switched on here; false leaves the animator's setting as it is.
    if (animator && keepsState) animator->keepStateWhileInactive = true;
    return animator;
}

Handle<Renderer> ScreenOperations::SetSortingOrder_Renderer(Name itemName, int order, const Below& parent) const {
    const Handle<Renderer> renderer = GetRenderer(itemName, parent);
    if (renderer) renderer->sortingOrder = order;
    return renderer;
}

bool ScreenOperations::SetButtonInteractable(Name btnName, bool isInteractable, const Below& parent) const {
    const auto button = GetPart<Button>(btnName, parent);
    if (button) button->SetInteractable(isInteractable);
    return static_cast<bool>(button);
}

void ScreenOperations::SetButtonIntractable_InAnimator(Name btnName, const Below& parent) const {
    if (const auto button = GetPart<Common::UI::ChildColorChangeButton>(btnName, parent))
        button->SetInteractable(false);
}

bool ScreenOperations::SetScrollbarPos(Name itemName, const Below& parent, int value) const {
    const auto scrollbar = GetPart<Scrollbar>(itemName, parent);
    if (scrollbar) scrollbar->SetValue(static_cast<float>(value));
    return static_cast<bool>(scrollbar);
}

void ScreenOperations::SetScrollPos(std::string name, float pos, const Below& parent) {
    // The view is looked up after the frame has passed, so one that is missing now may still be
    // found then. The name and parent are copied into the lambda, as the caller's own may be gone
    // by that time.
    AfterFrames(&_screen, 1, Bind(&_screen, [=, this] {
        if (const auto view = GetPart<ScrollView>(name, parent)) view->SetVerticalNormalizedPosition(pos);
    }));
}

// The click goes through _Press, which is how CheckPushEnable knows what to hold. Null means that
// no such button was found and nothing was bound.
Ref<Job> ScreenOperations::SetPushButon(Name btnName, const Callback<>& actionPush, const Below& parent) {
    const auto button = ComponentOf<Button>(_FindControl(btnName, parent));
    if (!button) return nullptr;
    return button->onClick.Add(
        &_screen, [this, control = Handle<Component>(button), actionPush] { _Press(control, actionPush); });
}

// Notes the control and its action for the length of the call, so that a CheckPushEnable inside
// the action can hold them. The earlier pair is put back on leaving, by an exception too: if A's
// action presses B, A is the noted one again once B returns.
void ScreenOperations::_Press(const Handle<Component>& button, const Callback<>& action) {
    const auto pressing = std::exchange(_pressing, button);
    const auto pressingAction = std::exchange(_pressingAction, action);
    const ScopeExit restore([&] {
        _pressing = pressing;
        _pressingAction = pressingAction;
    });
    action.CallIfSet();
}

Ref<Job> ScreenOperations::SetPushButon(Name btnName, const Callback<void(int)>& actionPush, int no,
                                        const Below& parent) {
    // The number is fixed at binding time, so several buttons can share one action and differ only
    // in `no`.
    return SetPushButon(btnName, [actionPush, no] { actionPush(no); }, parent);
}

Ref<Job> ScreenOperations::SetPushButon(Name btnName, const Callback<void(HelpId, Callback<>)>& actionPush,
                                        HelpId startId, const Callback<>& actionEnd) {
    return SetPushButon(btnName, [=] { actionPush(startId, actionEnd); });
}

// A missing button is passed over by the binding and shows only as the null result.
Handle<Button> ScreenOperations::SetAndGetPushButon(Name btnName, const Callback<>& action, const Below& parent) {
    SetPushButon(btnName, action, parent);
    return ComponentOf<Button>(_FindControl(btnName, parent));
}

void ScreenOperations::SetToggleButon(Name btnName, const Callback<void(int)>& actionPush, int no,
                                      const Below& parent) {
    const auto toggle = ComponentOf<Toggle>(_FindControl(btnName, parent));
    if (!toggle) return;
    // Pressed as a button is, so that the push guard holds a tap that it turns away: the toggle already shows on.
    const Callback<> press = [toggle, actionPush, no] {
        // Asked again because a held press runs later, and the toggle may have been turned off in
        // between; then the action is dropped.
        if (toggle && toggle->IsOn()) actionPush.CallIfSet(no);
    };
    toggle->Observe(&_screen, [this, control = Handle<Component>(toggle), press](bool isOn) {
        // Turning off is no press, so switching from one toggle to another runs only the action of
        // the one turned on.
        if (isOn) _Press(control, press);
    });
}

void ScreenOperations::SetDropDownButon(Name btnName, const Callback<>& actionPush) {
    SetDropDownButon(_screen.Find<Dropdown>(btnName), actionPush);
}

void ScreenOperations::SetDropDownButon(const Handle<Dropdown>& dropdown, const Callback<>& actionPush) {
    // Bound to the dropdown's own life and without _Press, so this binding notes nothing for the
    // push guard to hold. The chosen index is not passed on; the action has to read it from the
    // dropdown.
    if (dropdown) dropdown->onValueChanged.Add(dropdown, [actionPush](int) { actionPush(); });
}

void ScreenOperations::SetPushEnable(bool flg) {
    _btnPushEnable = flg;
    SetTouchEnable(flg);
    // Comes after both switches are on: a held press that runs now asks CheckPushEnable again and
    // would be turned away if either were still off.
    if (flg) _held.Release();
}

// An action calls this first and returns on false. A true answer also shuts the guard, so one
// press gets through until SetPushEnable(true). If A passes and B is pressed meanwhile, B gets
// false and is held for the reopening.
bool ScreenOperations::CheckPushEnable() {
    if (!CheckTouch() || !_btnPushEnable) {
        // A call from outside a press has no control to hold and just gets false.
        if (_pressing) {
            // The held press goes through _Press again, so its control is noted when it runs and
            // it can be held once more if the guard is shut.
            _held.Hold(_pressing, [this, button = _pressing, action = _pressingAction] { _Press(button, action); });
        }
        return false;
    }
    _held.Took(_pressing);
    SetPushEnable(false);
    return true;
}

Ref<Job> ScreenOperations::SetTimeAction(const Callback<>& action, float time) {
    // The time comes in milliseconds: 500 waits half a second.
    return After(&_screen, time / 1000, action);
}

void ScreenOperations::BtnFuncHelp(HelpId startId, const Callback<>& action) {
    // The guard is shut from here on and nothing below opens it, so that is left to `action` or
    // the caller.
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    Registry::Get(Keys::OpenHelp)(startId, action, UISortOrder::ExploreHelpOrder);
}

void ScreenOperations::SetSceneDeleteCallback(const std::string& sceneName) {
    // The name is captured by copy, since the callback runs long after the argument may be gone.
    Registry::Get(Keys::SetHubSelectCallback)([sceneName] { GameManager::SceneDelete(sceneName); });
}

void ScreenOperations::SetTweenMove(const Handle<SceneObject>& go, Name posName, float pos, float time, bool addMove) {
    if (!go) return;
    // Any name other than "y" means x.
    const int axis = posName == "y" ? 1 : 0;
    Vec2 target(go->LocalPosition());
    // At x = 100, a pos of -30 moves to 70 with addMove and to -30 without. The other axis keeps
    // its present value. The target is worked out now, so a call made during a move adds to the
    // position reached so far.
    target[axis] = addMove ? target[axis] + pos : pos;
    Tweens::MoveLocal(go, target, {.seconds = time, .ease = Ease::EaseOutSine});
}

Handle<Canvas> ScreenOperations::AddCanvas(const Handle<SceneObject>& obj, CanvasMode mode) {
    return obj->AddComponent<Canvas>([mode](Canvas& canvas) {
        // The cast relies on both enums having the same values up to World; a mode beyond it
        // leaves the canvas its default.
        if (mode <= CanvasMode::World) canvas.renderMode = static_cast<Canvas::RenderMode>(mode);
    });
}

void ScreenOperations::AddImgTouch(const Handle<SceneObject>& obj, int key, Callback<void(int)> actionTap,
                                   Callback<void(int)> actionPress) {
    // A cell that is filled again keeps its one touch component and gets the new key and actions.
    const auto touch = obj->GetOrAddComponent<ImgTouchCom>();
    // The cell may since show another item: then the tap is not its.
    const Callback<bool(int)> isStill = [touch = Handle<Component>(touch)](int key) {
        return touch && touch.As<ImgTouchCom>()->ItemKey == key;
    };
    touch->InitTouchData(obj, key, AsPress(touch, std::move(actionTap), isStill),
                         AsPress(touch, std::move(actionPress), isStill));
}

Callback<void(int)> ScreenOperations::AsPress(const Handle<Component>& touch, Callback<void(int)> action,
                                              Callback<bool(int)> isStill) {
    // An empty action stays empty instead of turning into a wrapper that looks set.
    if (!action) return nullptr;
    return [touch, action, isStill](int key) {
        // Looked up at the tap, not at binding, so a cell that was moved since then reports to the
        // screen it is under now.
        ScreenOperations* holder = touch ? _HolderOf(touch->Owner()) : nullptr;
        // With no such screen above it the action runs directly, outside the push guard and
        // without the isStill test.
        if (!holder) return action(key);
        holder->_Press(touch, [action, isStill, key] {
            // Tested inside the press, so that it also counts for a held one: if a cell is tapped
            // with key 5 and shows key 8 when the guard reopens, the action is dropped.
            if (isStill(key)) action(key);
        });
    };
}

// Starts at the object itself and climbs, so with nested screens the innermost one takes the
// press.
ScreenOperations* ScreenOperations::_HolderOf(const Handle<SceneObject>& object) {
    for (Handle<SceneObject> at = object; at; at = at->Parent()) {
        for (const Handle<Component>& component : at->GetComponents<Component>()) {
            if (auto* holder = dynamic_cast<ScreenOperations*>(&*component)) return holder;
        }
    }
    return nullptr;
}

void ScreenOperations::DeleteTouch(const Handle<SceneObject>& obj) {
    if (const auto touch = ComponentOf<ImgTouchCom>(obj)) touch->DestoryTouch();
}

bool ScreenOperations::CheckDisplayTouch() { return Input::PressedCount() > 0; }

// A click whose press and release land in one frame, as a real window's mouse gives, touches too once the wait has
// begun, where "Tap to skip" let the wait run on; the press that led here is not taken for one.
Routine ScreenOperations::WaitForSecond_TouchSkip(float timeOut) {
    const std::int64_t downsBefore = Input::DownCount();
    const auto isTouched = [downsBefore] { return CheckDisplayTouch() || Input::DownCount() != downsBefore; };
    // The test comes before each wait, so a timeOut of zero ends without spending a frame. Time is
    // added after the wait, which can overrun by part of a frame: with a timeOut of 1 and frames
    // of 0.4 seconds it ends after three, at 1.2.
    for (float elapsed = 0; elapsed < timeOut && !isTouched(); elapsed += Time::Delta()) co_await NextFrame();
}

}  // namespace MrlApp::Scenes::Explore
