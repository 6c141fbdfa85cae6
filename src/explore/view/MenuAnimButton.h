#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace Platform {
class Animator;
class Button;
class Text;
}  // namespace Platform

namespace MrlApp::Scenes::Explore {

class OmakaseMode;
class PartsBattlePartner;

// A button of the voyage's menu that comes and goes with the "show" and "hide" triggers of its animator.
class AnimButton : public Object {
public:
    static constexpr auto TriggerShow = "show";
    static constexpr auto TriggerHide = "hide";

    virtual bool IsInitialize() const { return _isInit; }
    virtual void SetIsInitialize(bool isInit) { _isInit = isInit; }
    virtual void SetItem(const Handle<SceneObject>& topObj, const Handle<Animator>& animator);
    virtual void SetActive(bool on);
    // The first show only shows the object; later ones fire "show".
    virtual void SetTrigger(bool on);
    virtual void SetTrigger(std::string_view name);
    const Handle<SceneObject>& TopObj() const { return _topObj; }

protected:
    Handle<SceneObject> _topObj;
    Handle<Animator> _animator;
    bool _isInit = false;
};

// A command set of the menu; the one with the yell carries its wait text.
class MenuAnimButton : public AnimButton {
public:
    void InitBtn();
    void InitYellText(const Handle<Button>& button, const Handle<Text>& text);
    void SetYellBtnOff(const std::string& text);
    void SetYellBtnOn();
    void ClearYellText();

private:
    Handle<Button> _btnYell;
    Handle<Text> _txtYell;
    Handle<SceneObject> _lblYell;  // the button's own word, which the wait text takes the place of
};

// Auto-battle or auto-play: hidden and inert in raids, and offering the object that switches to the other state.
class FunctionAnimButton : public AnimButton {
public:
    void Setup(const Handle<SceneObject>& topObj, bool isRaid);
    void SetOnObj(const Handle<SceneObject>& obj) { _btnObjOn = obj; }
    void SetOffObj(const Handle<SceneObject>& obj) { _btnObjOff = obj; }
    bool IsInitialize() const override { return _isInit; }
    void SetIsInitialize(bool isInit) override {
        _isInit = isInit;
        _isOn = isInit;
    }
    void SetActive(bool on) override;
    void SetTrigger(bool on) override;
    using AnimButton::SetTrigger;
    virtual void SetFunctionOn();
    virtual void SetFunctionOff();
    virtual void IsBtnOn(bool on);

protected:
    Handle<SceneObject> _btnObjOn;
    Handle<SceneObject> _btnObjOff;
    bool _isOn = false;
    bool _isRaid = false;
};

// The auto-play button with its three premium switches: high speed, stop before a boss, stop in a pinch.
class FunctionOmakaseAnimButton : public FunctionAnimButton {
public:
    NAMED_MEMBER_ENUM(BtnNo, int, HighSpeed = 0, BossStop = 1, HpStop = 2, MaxNum = 3);
    static constexpr auto NameBtnOnOff = "IMG_on";
    static constexpr std::array<const char*, 3> BtnNames{"button_01/BTN_speed", "button_02/BTN_boss_safe",
                                                         "button_03/BTN_hp_safe"};

    struct PremiumBtn : Object {
        BtnNo btnNo = BtnNo::HighSpeed;
        Handle<SceneObject> topObj;
        Handle<SceneObject> imgObj;
        void Setup(BtnNo no, const Handle<SceneObject>& parent, std::string_view path);
        void Mode(bool on) const;
    };

    void SetPremiumButtons(const Handle<SceneObject>& premiumTop, Ref<OmakaseMode> omakaseMode);
    void PremiumOnOff(bool on);
    void UpdatePremiumButtons();
    void IsBtnOn(bool on) override;
    const std::vector<Ref<PremiumBtn>>& Buttons() const { return _buttons; }

private:
    Routine _OnPremiumButton(Ref<PremiumBtn> button);

    Handle<SceneObject> _topPremiumObj;
    std::vector<Ref<PremiumBtn>> _buttons;
    Handle<Animator> _premiumAnimator;
    bool _isPremium = false;
    bool _isPremiumOn = false;
    Ref<OmakaseMode> _omakaseMode;
};

// The form-change mark on a companion's battle icon.
class UIFormChange : public Object {
public:
    NAMED_MEMBER_ENUM(State, int, Off = 0, On = 1, Ok = 2);
    static constexpr auto GNameFormChangeMark = "form_change_mark";
    static constexpr auto GNameFormChangeSubOffText = "form_change_mark_off/TXM_num";
    static constexpr auto GNameFormChangeSubOnText = "form_change_mark_on/TXM_num";
    static constexpr auto GNameFormChangeSubOn2Text = "form_change_mark_on2/TXM_num";
    static constexpr auto GNameFormChangeSubOk = "form_change_mark_ok";
    static constexpr auto GNameFormChangeSubOn2 = "form_change_mark_on2";
    static constexpr int UndefinedCountNum = -99;

    void Setup(const Handle<SceneObject>& icon, int slot);
    // True while the caller must try again later.
    bool Update();

private:
    State _state = State::Off;
    Handle<SceneObject> _baseObj;
    // The battle copy of the companion at that slot.
    Ref<UserBattleOtomo> _battleUnit;
    Handle<Animator> _animator;
    Handle<Text> _offText;
    Handle<Text> _onText;
    int _targetCnt = UndefinedCountNum;
    int _targetTurn = UndefinedCountNum;
    bool _isEnable = false;
    bool _isResettableForm = false;
};

}  // namespace MrlApp::Scenes::Explore
