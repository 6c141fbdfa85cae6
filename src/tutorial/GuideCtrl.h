#pragma once

#include "common/Prelude.h"
#include "data/enums/TutorialEnums.h"
#include "platform/ui/Canvas.h"
#include "tutorial/GuideParts.h"

namespace MrlApp::Parts::Tutorial {

// The overlay of a tutorial step: a text, an icon by the target, and a background that takes every touch except those
// on a target that must be touched.
class GuideCtrl : public HitFilter {
public:
    bool TakesTouch(Vec2 screenPoint) const override;

    // Once for each step. Without isOffToEnd, what darkens the screen stays for the next step.
    void GuideOn();
    void GuideOff(bool isOffToEnd);
    // Once off, its background goes on taking every touch, and ends no step, until it is switched on or off again.
    void HoldTouches();

    // `touchAction` runs when the step is done.
    void SetNoTarget(Callback<> touchAction);
    // It goes on looking where it did, and any tap ends the step.
    void KeepTarget(Callback<> touchAction) { _clickAction = std::move(touchAction); }
    // With isTargetScene no tap ends the step: the manager does, once the next screen is there.
    void SetObjectTarget(const Handle<SceneObject>& target, bool isObjTouch, Callback<> touchAction,
                         bool isTargetScene);
    // Follows the target, which may move.
    virtual void OnTargetObjectUpdate();
    bool IsTargetScene() const { return _isTargetScene; }
    // False while a target on a canvas shows nowhere, as the market's button once the menu that held it has folded.
    bool IsTargetShown() const;

    void SetText(const std::string& text, Vec2 pos);
    // Where the words would cover a figure (screen pixels; an empty one counts for nothing), or `keepClear` once it
    // has stood still a while, they move to the nearest place clear of the figures, of the target and of `keepClear`;
    // elsewhere they stay put, the step's own place first of all. Called each frame.
    void KeepTextClearOf(const std::vector<Rect>& figures, const std::vector<Rect>& keepClear);
    void SetIcon(IconType iconType, float rotate, float radius) {
        _iconCtrl->SetIcon(iconType, LookAt, rotate, radius, _targetRect);
    }
    // As SetIcon, but an icon that would lie on the figure (screen pixels) comes from another side where one is clear.
    void SetIconClearOf(IconType iconType, float rotate, float radius, const Rect& figure);
    // A step with no target looks at its words: the icon, the tour's tapping hand, presses their corner and goes
    // where they go, which says that a tap goes on; the words keep it clear of her figure too. Called each frame.
    void SetIconByWords(IconType iconType);
    // The words, the icon and what frames the target where they show, in screen pixels; none while the guide shows
    // no words.
    std::vector<Rect> ShownOnScreen() const;
    // The word that a tap gets while the farm still does what the last step asked is up, or waits its turn.
    static bool IsWaitWordUp();
    // A drag on the farm target that the step waits for: said as a tap beside it is, where the farm let it go
    // unanswered.
    void AnswerDrag();

    // Ends the step.
    void _OnClick();

    // In screen pixels: the icon's anchor and the centre of the opening, and the opening's size.
    Vec2 LookAt{0, 0};
    float Radius = 0;
    Handle<SceneObject> Target;

    FIELDS(_bgObj, _infoTextCtrl, _iconCtrl);

protected:
    virtual void OnGuideActive(bool isActive, bool isOffToEnd) = 0;
    // The target, with whatever the guide draws round it, in screen pixels.
    virtual Rect _FramedOnScreen() const { return _targetRect; }

    Rect _targetRect;
    bool _isTapOk = false;

private:
    void OnCreate() override;
    void _StopFollowing();
    void _AimAtUI(bool isObjTouch);
    // A tap off the target, at a screen point, or Escape, which a player presses as such a tap. A tap whose press
    // came down off the target and let go on it (isTapOffTarget) lands on the target.
    void _OnBackgroundTap(std::optional<Vec2> at, bool isTapOffTarget = true);
    // A press that lets go with no tap of the target or beside it (dragged off Menu, or onto it) answers as a tap
    // beside it, on the next frame, once the tap that may follow the release has had its turn.
    void _AnswerRelease(Vec2 at, bool isTapOffTarget);
    // A tap while no step takes one, for the next step.
    void _KeepForNextStep(Vec2 at);
    // The kept tap lands on this step's target, if it was made there, lately, and no finger has come down since.
    void _CarryOutKeptTap();
    bool _IsOnUITarget(Vec2 screenPoint) const;
    bool _IsOnTargetWords(Vec2 screenPoint) const;
    bool _IsInside(Vec2 screenPoint) const;
    Vec2 _HandTipAt(const Rect& words) const;
    // Where the icon by the words would stand with the words there.
    Rect _IconByWords(const Rect& words) const;

    Handle<SceneObject> _bgObj;
    Handle<InfoTextCtrl> _infoTextCtrl;
    Handle<IconCtrl> _iconCtrl;

    // Where the step puts the words, on the reference screen.
    Vec2 _textPos{0, 0};
    Vec2 _textShownAt{0, 0};
    // What the words last kept clear of, for how many frames it has stood so, and whether they have been placed
    // clear of it since.
    std::vector<Rect> _keptClear;
    int _keptClearFrames = 0;
    bool _isPlacedClear = false;
    bool _isObjTouch = false;
    bool _isTargetScene = false;
    bool _isIconByWords = false;
    Callback<> _clickAction;
    Ref<Job> _clickDisposable;
    Ref<Job> _releaseDisposable;
    Ref<Job> _releaseCheck;
    bool _isReleaseAnswered = false;
    // When the last step ended, on the game's unscaled clock: the second tap of a quick pair is not refused.
    static inline double _stepEndedAt = -1;
    // The tap kept for the next step: where, when, and the count of presses then. Each guide's own steps pass it on.
    static inline std::optional<Vec2> _keptTap;
    static inline double _keptTapAt = -1;
    static inline std::int64_t _keptTapDowns = 0;
    // Gives the target's present rectangle on the screen.
    Callback<Rect()> _ObjectTargetUpdate;
    // A tap of this step made before its farm target's box was measured, where the frame comes to stand.
    std::optional<Vec2> _tapBeforeMeasure;
    Ref<Job> _measuredTap;
};

// Frames the target.
class NormalGuideCtrl : public GuideCtrl {
public:
    void OnTargetObjectUpdate() override;

    FIELDS_AFTER(GuideCtrl, _effectObj);

private:
    void OnGuideActive(bool isActive, bool isOffToEnd) override;
    Rect _FramedOnScreen() const override;

    Handle<SceneObject> _effectObj;
};

// Darkens the screen but for a circle that opens around the target. It takes taps once that is open.
class WipeGuideCtrl : public GuideCtrl {
public:
    void OnTargetObjectUpdate() override;

    FIELDS_AFTER(GuideCtrl, _wipe);

private:
    void OnGuideActive(bool isActive, bool isOffToEnd) override;
    void _SetOpening(float share);

    Handle<WipeImage> _wipe;
    float _opening = 0;
    Ref<Job> _growth;
};

}  // namespace MrlApp::Parts::Tutorial
