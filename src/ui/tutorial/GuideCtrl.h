#pragma once

#include "common/Prelude.h"
#include "data/enums/TutorialEnums.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Parts::Tutorial {

class IconCtrl;
class InfoTextCtrl;

// The overlay of a tutorial step: a text, an icon by the target, and a background that takes every touch except those
// on a target that must be touched.
class GuideCtrl : public HitFilter {
public:
    enum class ObjectType { Unkown, UI, FarmObject };

    bool TakesTouch(Vec2 screenPoint) const override;

    // It becomes the current guide, and stops being that.
    virtual void GuideStart() {}
    virtual void GuideEnd();
    // Once for each step. Without isOffToEnd, what covers the screen stays for the next step.
    virtual void OnGuideActive(bool isActive, bool isOffToEnd) = 0;
    void GuideOff(bool isOffToEnd);

    // `touchAction` runs when the step is done.
    void SetNoTarget(Callback<> touchAction);
    // With isTargetScene no tap ends the step: the manager does, once the next screen is there.
    void SetObjectTarget(const Handle<SceneObject>& target, bool isFarmFrameUI, bool isObjTouch, Callback<> touchAction,
                         bool isTargetScene);
    // Follows the target, which may move.
    virtual void OnTargetObjectUpdate() { _ObjectTargetUpdate.CallIfSet(); }
    bool IsTargetScene() const { return _isTargetScene; }

    void SetText(const std::string& text, Vec2 pos);
    void SetIcon(IconType iconType, float rotate, float radius);

    // Ends the step.
    void _OnClick();

    // In screen pixels: the icon's anchor and the centre of the opening, and the opening's size.
    Vec2 LookAt{0, 0};
    float Radius = 0;
    ObjectType TargetObject = ObjectType::Unkown;
    Handle<SceneObject> Target;

    FIELDS(_bgObj, _infoTextCtrl, _iconCtrl, _manualHitObj);

protected:
    void OnCreate() override;

    bool _isTapOk = false;

private:
    void ResetTarget();
    void _ResetDisplay();
    void _OnBackgroundClick();
    void _SetTargetRect(const Rect& rect);
    void _AimAtUI(bool isObjTouch);
    void _AimAtFarm(bool isObjTouch);
    void _UpdateUI();
    void _UpdateFarmItem();
    void _UpdateFarmArea();

    Handle<SceneObject> _bgObj;
    Handle<InfoTextCtrl> _infoTextCtrl;
    Handle<IconCtrl> _iconCtrl;
    Handle<SceneObject> _manualHitObj;

    Rect _targetRect;
    bool _isObjTouch = false;
    bool _isTargetScene = false;
    bool _isFarmObjectUI = false;
    Callback<> _clickAction;
    Ref<Job> _clickDisposable;
    Callback<> _ObjectTargetUpdate;
};

}  // namespace MrlApp::Parts::Tutorial
