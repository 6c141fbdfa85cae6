/*
 * Builds a sliding menu under its owner and fills it with labels, buttons and toggles cloned from
 * built-in templates. The start routine sets up the flick gesture, loads the panel, connects the
 * slide to Opened and then calls OnStart, where a derived menu can add its entries. Flicks and
 * callers both go through SetIsOpen, and its Opened event runs the hook and the slide.
 */
#include "debug/DebugUIMenu.h"

#include "platform/anim/Tween.h"
#include "platform/assets/Resources.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Common::Debug {

REGISTER_COMPONENT(DebugUIMenu);

void DebugUIMenu::SetIsOpen(bool isOpen) {
    // A repeated flick in the same direction stops here, so it neither restarts the slide nor
    // calls the hooks again.
    if (_isOpen == isOpen) return;
    _isOpen = isOpen;
    Opened(isOpen);
}

Handle<SceneObject> DebugUIMenu::ContentsArea() {
    // Only a found panel is kept. A call made before the panel exists returns null, and the next
    // call searches again.
    if (!_contentsArea) _contentsArea = Owner()->Find<SceneObject>("Panel");
    return _contentsArea;
}

void DebugUIMenu::OnEnable() {
    // Before _Start has added the gesture there is nothing to listen to. Later enables find it set
    // and listen again after OnDisable has stopped the listener.
    if (!_gesture) return;
    _flickListener = _gesture->onFlicked.Add(Bind(this, &DebugUIMenu::_HandleFlick));
}

void DebugUIMenu::OnDisable() { StopAndClear(_flickListener); }

void DebugUIMenu::OnBegin() { StartRoutine(this, _Start()); }

Routine DebugUIMenu::_Start() {
    Owner()->layer = DebugLayer;
    if (!GetComponent<FlickGesture>()) {
        _gesture = Owner()->AddComponent<FlickGesture>([](FlickGesture& gesture) {
            gesture.direction = FlickGesture::Direction::Horizontal;
            gesture.flickTime = 0.2f;
            gesture.minDistance = 1;
        });
        // Any enable before this point found no gesture, so the listener is added by hand here.
        OnEnable();
    }
    const auto request = Resources::BuiltIn()->LoadAsync<Template>("Debug/DebugUIMenuBase");
    co_await request;
    if (const auto base = request->Result().As<Template>()) _uiBaseObject = base->Instantiate(Owner());

    Opened.Add(Owner(), Bind(this, [this](bool isOpen) {
                   if (isOpen) {
                       OnOpenStart();
                   } else {
                       OnCloseStart();
                   }
                   // The value is the hidden share of the panel: opening runs from 1 to 0, closing
                   // from 0 to 1. The hook above has already run when the slide begins.
                   Tweens::Value(Owner(), isOpen ? 1.f : 0.f, isOpen ? 0.f : 1.f,
                                 {.seconds = SlideSeconds, .ease = Ease::EaseOutBounce},
                                 Bind(this, &DebugUIMenu::_OnOpenUpdate));
               }));
    // Comes last so that the panel load has finished and a SetIsOpen made from OnStart already
    // slides the panel.
    OnStart();
}

// At 0 the panel is opaque and in place, at 1 it is transparent and 256 to the left. A value of
// 0.25 gives alpha 0.75 and an x of -64.
void DebugUIMenu::_OnOpenUpdate(float value) {
    if (!_uiBaseObject) return;
    if (const auto group = _uiBaseObject->GetComponent<CanvasGroup>()) group->alpha = 1 - value;
    if (const auto panel = _uiBaseObject->Find<SceneObject>("Panel"))
        panel->SetAnchoredPosition({value * -SlideWidth, 0});
}

// A horizontal part of zero or less closes the menu.
void DebugUIMenu::_HandleFlick() { SetIsOpen(_gesture->ScreenFlickVector().x > 0); }

Handle<SceneObject> DebugUIMenu::_Instantiate(const std::string& templateName) {
    const auto area = ContentsArea();
    if (!area) return nullptr;
    const auto prefab = Resources::BuiltIn()->Load<Template>(templateName);
    return prefab ? prefab->Instantiate(area) : nullptr;
}

Handle<Text> DebugUIMenu::CreateLabel(const std::string& name) {
    const auto clone = _Instantiate("Debug/DebugUILabel");
    if (!clone) return nullptr;
    const auto label = clone->GetComponentInChildren<Text>();
    if (label) label->SetText(name);
    return label;
}

Handle<Button> DebugUIMenu::CreateButton(const std::string& name, Callback<> action, bool isEnable) {
    const auto clone = _Instantiate("Debug/DebugUIButton");
    if (!clone) return nullptr;
    clone->Require<Text>("Text")->SetText(name);
    const auto button = clone->GetComponentInChildren<Button>();
    button->onClick.Add(Owner(), Bind(this, [this, action] {
                            // Checked at the press, not at creation. The flag changes before the
                            // slide starts, so presses already count while the menu slides in and
                            // are ignored while it slides out.
                            if (_isOpen) action();
                        }));
    button->SetInteractable(isEnable);
    return button;
}

Handle<Toggle> DebugUIMenu::CreateToggleButton(const std::string& name, bool isOn, Callback<void(bool)> action) {
    const auto clone = _Instantiate("Debug/DebugUIToggle");
    if (!clone) return nullptr;
    clone->Require<Text>("Label")->SetText(name);
    const auto toggle = clone->GetComponentInChildren<Toggle>();
    toggle->SetIsOn(isOn);
    toggle->Observe(Owner(), Bind(this, [this, action](bool value) {
                        if (_isOpen) action(value);
                    }));
    return toggle;
}

Handle<Toggle> DebugUIMenu::CreateRadioButton(const std::string& name, bool isOn, const Handle<Toggle>& sameGroupToggle,
                                              Callback<void(bool)> action) {
    const auto toggle = CreateToggleButton(name, isOn, std::move(action));
    if (!toggle) return nullptr;
    // The first button of a set passes null and gets a new group; passing its returned toggle for
    // the others puts them in that group. A passed toggle without a group is not itself added to
    // the new one.
    if (!sameGroupToggle || !sameGroupToggle->group) {
        toggle->group = toggle->Owner()->AddComponent<ToggleGroup>();
    } else {
        toggle->group = sameGroupToggle->group;
    }
    return toggle;
}

}  // namespace Common::Debug
