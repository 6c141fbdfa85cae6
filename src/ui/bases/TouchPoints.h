#pragma once

#include "platform/input/Input.h"
#include "ui/bases/ToExploreUI.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

// Turns raw presses into taps and long presses on numbered points, flicks, and presses on nothing or on a
// cancel area. A point is an object whose name is registered and that has been given a number.
class TouchPoints {
public:
    using PointAction = Callback<void(int)>;
    // Gets true for a flick to the left.
    using FlickAction = Callback<void(bool)>;

    // As a point's number, a cancel area; as the press under way, none.
    static constexpr int NoPoint = 255;

    struct TapInfoData {
        bool checkTap = false;
        int tapNo = 0;
        // The hit object's place in the world.
        float posX = 0, posY = 0;
    };

    void SetTouchAction_Push(PointAction actionPush) { _Register(_ActionPush, std::move(actionPush)); }
    void SetTouchAction_Flic(FlickAction actionFlic) { _Register(_ActionFlic, std::move(actionFlic)); }
    void SetTouchAction_NoTouch(Callback<> action) { _Register(_ActionNoTouch, std::move(action)); }
    void SetTouchAction_CanselTouch(Callback<> action) { _Register(_ActionCanselTouch, std::move(action)); }
    void SetTouchAction_PushAndLong(PointAction actionPush, PointAction actionLongPush);
    void SetTouchAction_PushAndFlic(PointAction actionPush, FlickAction actionFlic);
    void SetTouchAction_All(PointAction actionPush, PointAction actionLongPush, FlickAction actionFlic);
    // Asked before every press and release.
    void SetTouchAction_TouchChecK(Callback<bool()> funcCheck) { _ActionCheckTouchEnable = std::move(funcCheck); }

    void SetTouchImg(std::string img) { _imgList.push_back(std::move(img)); }
    void SetTouchImg(const std::vector<std::string>& addList) {
        _imgList.insert(_imgList.end(), addList.begin(), addList.end());
    }
    void ClearTouchImg() { _imgList.clear(); }

    void SetTouchActive(bool flg);
    bool GetTouchActive() const { return _touchActive; }
    void SetTouchNo(int no) { _touchNo = no; }
    int GetTouchNo() const { return _touchNo; }
    void SetTouchStart(Vec2 pos);
    void SetTouchEnd(Vec2 pos);
    Vec2 GetTouchStart() const { return _touchStartPos; }
    Vec2 GetTouchEnd() const { return _touchEndPos; }
    const TapInfoData& GetTapInfo() const { return _tapInfo; }

    // The last touch took no longer than this.
    bool CheckTouchTime(float checkTime) const;
    bool CheckTouchEnable() const { return !_ActionCheckTouchEnable || _ActionCheckTouchEnable(); }
    // Nothing unless the touch went a quarter of the screen sideways; true when to the left.
    std::optional<bool> CheckFlic() const;

protected:
    explicit TouchPoints(Component& screen) : _host(screen) {}
    ~TouchPoints() = default;

    static bool NumberPoint(const Handle<SceneObject>& object, int no);
    void StartListening();
    void StopListening();
    void ForgetPoints();
    void DropActions();
    bool HasActions() const { return _addTouchFunc; }
    // A point's tap meets the screen's push guard as a button's press does: `PressPoint` runs it as the press at
    // work, and `HoldPointTap` keeps one that the guard turned away for when the screen is free again.
    virtual void PressPoint(const Handle<Component>& point, const Callback<>& tap) = 0;
    virtual void HoldPointTap(const Handle<Component>& point, Callback<> tap) = 0;

    bool _touchActive = false;

private:
    template <class Action>
    void _Register(Action& slot, Action action) {
        slot = std::move(action);
        _addTouchFunc = true;
    }

    void TouchHitCheck(Vec2 position);
    void OnPointersPressed(Pointer pointer);
    void OnPointersReleased(Pointer pointer);
    void LongTapFunc();
    void _EndPress();
    void _Tap(const Handle<Component>& point, int no);
    // The point under the screen point that shows through whatever covers it, and that nothing else hides.
    Handle<Component> _ShownPointAt(Vec2 position) const;
    void _ReleaseWhileBusy(Vec2 position);

    Component& _host;
    int _touchNo = NoPoint;
    bool _addTouchFunc = false;
    Callback<bool()> _ActionCheckTouchEnable;
    PointAction _ActionLongPush;
    PointAction _ActionPush;
    FlickAction _ActionFlic;
    Callback<> _ActionNoTouch;
    Callback<> _ActionCanselTouch;
    Ref<Job> _pushTimerId;
    Ref<Job> _presses;
    Ref<Job> _releases;
    std::vector<std::string> _imgList;
    TapInfoData _tapInfo;
    Handle<Component> _tapPoint;
    // The last press on a point, for a release that comes while the push guard keeps touches off.
    struct BusyPress {
        Handle<Component> point;
        int no = NoPoint;
        Vec2 position{0, 0};
    };
    BusyPress _busyPress;
    Vec2 _touchStartPos{0, 0};
    Vec2 _touchEndPos{0, 0};
    double _touchStartTime = 0;
    double _touchEndTime = 0;
};

// A screen or dialog base with touch points. Once it has an action, its push guard also switches its touches.
template <class Base>
class WithTouch : public Base, public TouchPoints {
public:
    WithTouch() : TouchPoints(static_cast<Component&>(*this)) {}

    bool SetTouchDataNo(std::string_view itemName, int no, const Below& parent = {}) {
        return NumberPoint(this->GetGameObject(itemName, parent), no);
    }
    // Works while touches are on, whatever the push guard says.
    void SetPushButonTouchActive(std::string_view btnName, const Callback<>& actionPush) {
        this->SetPushButon(btnName, Bind(this, [this, actionPush] {
                               if (_touchActive) actionPush();
                           }));
    }

protected:
    void OnCreate() override {
        WhenDestroyed(this, Bind(this, [this] { DropActions(); }));
    }
    void TouchFuncEnd() override { ForgetPoints(); }
    void OnEnable_TouchInit() override { StartListening(); }
    void OnDisable_TouchEnd() override { StopListening(); }
    void PressPoint(const Handle<Component>& point, const Callback<>& tap) override { this->PressControl(point, tap); }
    void HoldPointTap(const Handle<Component>& point, Callback<> tap) override {
        this->HoldPress(point, std::move(tap));
    }
    void SetTouchEnable(bool flg) override {
        if (HasActions()) _touchActive = flg;
    }
    bool CheckTouch() override { return !HasActions() || _touchActive; }
};

class ToExploreUIwithTouch : public WithTouch<ToExploreUI> {};
class ToExploreUIwithTouchModal : public WithTouch<ToExploreUIModal> {};

}  // namespace MrlApp::Scenes::Explore
