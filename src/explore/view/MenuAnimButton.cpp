/*
 * Drives the voyage menu's buttons and the form-change mark through object visibility and animator
 * triggers. Every animated button shares one rule: the first show merely activates the object and
 * sets the initialized flag, and later shows fire the trigger. The function buttons add an on/off
 * flag that drops repeated requests and a raid flag that turns them inert. The premium switches
 * keep no state of their own, since each click writes to the shared OmakaseMode and the image is
 * redrawn from it. The form-change mark works by polling: Setup binds it to a unit, then Update
 * compares that unit with what was last drawn.
 */
#include "explore/view/MenuAnimButton.h"

#include "core/ClickEvents.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserBattleOtomo.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/OmakaseMode.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Explore {

// ---- AnimButton

void AnimButton::SetItem(const Handle<SceneObject>& topObj, const Handle<Animator>& animator) {
    _topObj = topObj;
    _animator = animator;
}

void AnimButton::SetActive(bool on) {
    if (_topObj) _topObj->SetActive(on);
}

// Hiding leaves the initialized flag set, so the next show takes the trigger path. After InitBtn
// has cleared the flag, a show goes through SetActive instead and fires no trigger.
void AnimButton::SetTrigger(bool on) {
    if (!on) {
        SetTrigger(std::string_view(TriggerHide));
        return;
    }
    if (IsInitialize()) {
        // A hidden set comes back with its object, then slides in.
        if (_topObj && !_topObj->IsActiveSelf()) _topObj->SetActive(true);
        SetTrigger(std::string_view(TriggerShow));
        return;
    }
    SetActive(true);
    SetIsInitialize(true);
}

void AnimButton::SetTrigger(std::string_view name) {
    if (_animator) _animator->SetTrigger(name);
}

// ---- MenuAnimButton

void MenuAnimButton::InitBtn() {
    // Clearing the flag together with hiding the object makes the next SetTrigger(true) count as a
    // first show again. The speed goes back to 1 so that an animator left slowed or halted runs
    // normally when it returns.
    _isInit = false;
    if (_animator) _animator->speed = 1;
    SetActive(false);
}

void MenuAnimButton::InitYellText(const Handle<Button>& button, const Handle<Text>& text) {
    _btnYell = button;
    _txtYell = text;
    // The label is looked up among the direct children of the button's object. Without a button it
    // stays null, and the methods below skip it.
    _lblYell = button ? button->Owner()->FindDirectChild("Label") : nullptr;
}

// Swaps the button's word for the wait text and blocks presses; SetYellBtnOn is the exact reverse.
// A set that was given no text returns at once, so its button is left as it was.
void MenuAnimButton::SetYellBtnOff(const std::string& text) {
    if (!_txtYell) return;
    _txtYell->SetText(text);
    _txtYell->Owner()->SetActive(true);
    if (_lblYell) _lblYell->SetActive(false);
    if (_btnYell) _btnYell->SetInteractable(false);
}

void MenuAnimButton::SetYellBtnOn() {
    if (!_txtYell) return;
    _txtYell->Owner()->SetActive(false);
    _txtYell->SetText("");
    if (_lblYell) _lblYell->SetActive(true);
    if (_btnYell) _btnYell->SetInteractable(true);
}

// Puts the word back as SetYellBtnOn does, but leaves the button's interactable state alone, so a
// blocked button stays blocked.
void MenuAnimButton::ClearYellText() {
    if (!_txtYell) return;
    _txtYell->SetText("");
    _txtYell->Owner()->SetActive(false);
    if (_lblYell) _lblYell->SetActive(true);
}

// ---- FunctionAnimButton

void FunctionAnimButton::Setup(const Handle<SceneObject>& topObj, bool isRaid) {
    SetItem(topObj, topObj ? topObj->GetComponent<Animator>() : nullptr);
    _isRaid = isRaid;
}

// In a raid both showing and hiding are swallowed here, so the object keeps the state it already
// had. The base class's first show comes through this override too.
void FunctionAnimButton::SetActive(bool on) {
    if (!_isRaid) AnimButton::SetActive(on);
}

void FunctionAnimButton::SetTrigger(bool on) {
    if (_isRaid) {
        // The override of SetIsInitialize clears the on flag as well, so neither flag can stay set
        // during a raid.
        SetIsInitialize(false);
        return;
    }
    // Repeats are dropped so that a caller may ask on every refresh without restarting the slide.
    // A hide before the first show is dropped too, because the flag starts false.
    if (on == _isOn) return;
    AnimButton::SetTrigger(on);
    _isOn = on;
}

// The first call shows the object and sets both flags through SetIsInitialize. Later calls go
// through SetTrigger, which does nothing while the button is already on.
void FunctionAnimButton::SetFunctionOn() {
    if (_isRaid || !_animator) return;
    if (IsInitialize()) {
        SetTrigger(true);
    } else {
        SetActive(true);
        SetIsInitialize(true);
    }
}

void FunctionAnimButton::SetFunctionOff() {
    if (!_isRaid && _animator) SetTrigger(false);
}

void FunctionAnimButton::IsBtnOn(bool on) {
    if (_isRaid || !_btnObjOn) return;
    // The object offered is the one that switches to the other state.
    _btnObjOn->SetActive(!on);
    if (_btnObjOff) _btnObjOff->SetActive(on);
}

// ---- FunctionOmakaseAnimButton

void FunctionOmakaseAnimButton::PremiumBtn::Setup(BtnNo no, const Handle<SceneObject>& parent, std::string_view path) {
    // The number ties the switch to its setting in OmakaseMode. A path that isn't found leaves
    // both handles null, and Mode then does nothing.
    btnNo = no;
    topObj = parent ? parent->Find(path) : nullptr;
    imgObj = topObj ? topObj->Find(NameBtnOnOff) : nullptr;
}

void FunctionOmakaseAnimButton::PremiumBtn::Mode(bool on) const {
    if (imgObj) imgObj->SetActive(on);
}

void FunctionOmakaseAnimButton::SetPremiumButtons(const Handle<SceneObject>& premiumTop, Ref<OmakaseMode> omakaseMode) {
    _omakaseMode = std::move(omakaseMode);
    _isPremium = OmakaseMode::IsOmakasePremium();
    _topPremiumObj = premiumTop;
    _premiumAnimator = premiumTop ? premiumTop->GetComponent<Animator>() : nullptr;
    _buttons.clear();
    // Without premium the list stays empty and PremiumOnOff returns early. The list was cleared
    // first, so a second setup doesn't pile up switches.
    if (!_isPremium) return;
    const auto manager = ExploreManager::Instance;
    for (int no = 0; no < ToInt(BtnNo::MaxNum); ++no) {
        const auto button = Make<PremiumBtn>();
        // The enum value doubles as the index into BtnNames, so the two must keep the same order
        // and length: BossStop is 1 and takes "button_02/BTN_boss_safe". MaxNum bounds the loop
        // and must stay last.
        button->Setup(static_cast<BtnNo>(no), premiumTop, BtnNames.at(no));
        if (manager && button->topObj)
            manager->ClickEvents()->AddClick(0, button->topObj->GetComponent<Button>(),
                                             [self = Ref<FunctionOmakaseAnimButton>(this), button](std::any) {
                                                 return self->_OnPremiumButton(button);
                                             });
        _buttons.push_back(button);
    }
}

// Flips the setting, then reads it back for the image, so the picture shows what the mode holds
// rather than what was asked for. The final co_await also makes this function a coroutine, as its
// Routine return type needs.
Routine FunctionOmakaseAnimButton::_OnPremiumButton(Ref<PremiumBtn> button) {
    switch (button->btnNo) {
        case BtnNo::HighSpeed:
            _omakaseMode->SetIsPremiumHighSpeed(!_omakaseMode->IsPremiumHighSpeed());
            button->Mode(_omakaseMode->IsPremiumHighSpeed());
            break;
        case BtnNo::BossStop:
            _omakaseMode->SetIsPremiumBossStop(!_omakaseMode->IsPremiumBossStop());
            button->Mode(_omakaseMode->IsPremiumBossStop());
            break;
        case BtnNo::HpStop:
            _omakaseMode->SetIsPremiumPinchStop(!_omakaseMode->IsPremiumPinchStop());
            button->Mode(_omakaseMode->IsPremiumPinchStop());
            break;
        default: break;
    }
    co_await NextFrame();
}

void FunctionOmakaseAnimButton::UpdatePremiumButtons() {
    if (!_omakaseMode) return;
    for (const auto& button : _buttons) {
        switch (button->btnNo) {
            case BtnNo::HighSpeed: button->Mode(_omakaseMode->IsPremiumHighSpeed()); break;
            case BtnNo::BossStop: button->Mode(_omakaseMode->IsPremiumBossStop()); break;
            case BtnNo::HpStop: button->Mode(_omakaseMode->IsPremiumPinchStop()); break;
            default: break;
        }
    }
}

// An active row gets a trigger just when the wanted state differs from the current one; it is not
// deactivated on hide, so the animation can play out. An inactive row is shown by activating it,
// without a trigger, and a request to hide it is ignored.
void FunctionOmakaseAnimButton::PremiumOnOff(bool on) {
    if (!_isPremium || !_topPremiumObj) return;
    if (_topPremiumObj->IsActiveSelf()) {
        if (on) {
            if (!_isPremiumOn && _premiumAnimator) _premiumAnimator->SetTrigger(TriggerShow);
            _isPremiumOn = true;
            UpdatePremiumButtons();
        } else {
            if (_isPremiumOn && _premiumAnimator) _premiumAnimator->SetTrigger(TriggerHide);
            _isPremiumOn = false;
        }
    } else if (on) {
        // The images are set before the row becomes active, so it doesn't appear with stale switch
        // states.
        UpdatePremiumButtons();
        _topPremiumObj->SetActive(true);
        _isPremiumOn = true;
    }
}

void FunctionOmakaseAnimButton::IsBtnOn(bool on) {
    FunctionAnimButton::IsBtnOn(on);
    if (_isPremium) PremiumOnOff(on);
}

// ---- UIFormChange

void UIFormChange::Setup(const Handle<SceneObject>& icon, int slot) {
    _state = State::Off;
    _baseObj = icon ? icon->Find(GNameFormChangeMark) : nullptr;
    _isResettableForm = false;
    // The sentinel differs from the -1 style of "no number", so the first Update writes both
    // texts: a count of -1 is not -99 and is drawn as a dash.
    _targetCnt = _targetTurn = UndefinedCountNum;
    const auto manager = ExploreManager::Instance;
    const auto director = manager ? manager->EventManager() : nullptr;
    const auto units = director ? director->GetOtomoList() : std::vector<Ref<UserBattleOtomo>>{};
    // A slot outside the list gives no unit, which disables the mark: with three units, slots 0 to
    // 2 are valid and 3 yields null.
    _battleUnit = slot >= 0 && slot < CountOf(units) ? units[slot] : nullptr;
    _isEnable = _battleUnit && OtomoUtility::IsFormChange(_battleUnit->UsrOtomo);
    if (_isEnable && _baseObj) {
        const auto clicks = manager->ClickEvents();
        // The click callbacks keep a Handle and test it when pressed, so a click after the manager
        // is gone returns an empty Routine.
        const Handle<ExploreEventManager> target = director;
        if (const auto ok = _baseObj->Find(GNameFormChangeSubOk))
            clicks->AddClick(0, ok->GetComponent<Image>(),
                             [target, slot](std::any) { return target ? target->OnFormChange(slot) : Routine(); });
        _isResettableForm = OtomoUtility::IsResettableForm(_battleUnit->UsrOtomo);
        _animator = _baseObj->GetComponent<Animator>();
        _offText = _baseObj->Find<Text>(GNameFormChangeSubOffText);
        // A resettable form uses its own "on" mark, which can be pressed to change back; other
        // forms use the plain mark, which takes no click here.
        if (_isResettableForm) {
            _onText = _baseObj->Find<Text>(GNameFormChangeSubOn2Text);
            if (const auto back = _baseObj->Find(GNameFormChangeSubOn2))
                clicks->AddClick(0, back->GetComponent<Image>(), [target, slot](std::any) {
                    return target ? target->OnFormChangeReturn(slot) : Routine();
                });
        } else {
            _onText = _baseObj->Find<Text>(GNameFormChangeSubOnText);
        }
    }
    if (_baseObj) _baseObj->SetActive(_isEnable);
    Update();
}

bool UIFormChange::Update() {
    // Nothing is drawn while the mark is inactive in the scene. For an enabled mark the result is
    // then true, which asks the caller to come back; a disabled one gives false.
    if (!_baseObj || !_baseObj->IsActive() || !_animator || !_battleUnit) return _isEnable;
    // Each animation is played on a change of state, not on every poll, which would restart it.
    // Setup begins at Off, so a unit that can't change yet plays nothing at first.
    switch (_battleUnit->fcState) {
        case UserBattleOtomo::FormChangeState::ChangeNow:
            if (_state != State::On) {
                _state = State::On;
                // The flag is set before Play so that the animator already knows which of the two
                // "on" marks to use when the state starts.
                _animator->SetBool("normal_on", !_isResettableForm);
                _animator->Play("form_change_icon_change");
            }
            break;
        case UserBattleOtomo::FormChangeState::ChangeOk:
            if (_state != State::Ok) {
                _state = State::Ok;
                _animator->Play("form_change_icon_in");
            }
            break;
        case UserBattleOtomo::FormChangeState::ChangeNo:
            if (_state != State::Off) {
                _state = State::Off;
                _animator->Play("form_change_icon_off");
            }
            break;
        default: break;
    }
    if (_battleUnit->fcCount != _targetCnt) {
        _targetCnt = _battleUnit->fcCount;
        if (_offText) _offText->SetText(_targetCnt < 0 ? "<size=28>-</size>" : std::to_string(_targetCnt));
    }
    // A negative turn number is drawn as the infinity sign, so -1 shows "∞" and 3 shows "3".
    if (_battleUnit->fcTurnNum != _targetTurn) {
        _targetTurn = _battleUnit->fcTurnNum;
        if (_onText) _onText->SetText(_targetTurn < 0 ? "<size=28>∞</size>" : std::to_string(_targetTurn));
    }
    return false;
}

}  // namespace MrlApp::Scenes::Explore
