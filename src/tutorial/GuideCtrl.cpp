#include "tutorial/GuideCtrl.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/UISortOrder.h"
#include "platform/anim/Tween.h"
#include "platform/base/Screen.h"
#include "platform/base/Time.h"
#include "platform/base/Timers.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HeldPress.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "tutorial/TutorialFarm.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp::Parts::Tutorial {

REGISTER_COMPONENT(NormalGuideCtrl);
REGISTER_COMPONENT(WipeGuideCtrl);

namespace {

// The opening's radius over the distance from the target's centre to its corners.
constexpr float RadiusMargin = 1.2f;
constexpr float WipeSeconds = 0.5f;
// How much further off an arrow may stand from its target to keep off her figure.
constexpr float FurtherReach = 1.5f;
// A long bar, which is pointed at by its left end.
constexpr auto HintBarName = "IMG_HintBg";
// Within so long of the tap that ended a step, a tap is the second of a quick pair, as a double click's.
constexpr double QuickPairSeconds = 0.5;
// So far a press may move and still be a tap, in screen pixels, as the touch code counts a drag.
constexpr float TapSlop = 10;
// Said to a tap while the farm still does what the last step asked, as she waters or harvests.
constexpr auto WaitWord = "作業が終わるとツアーが進みます。少しお待ちください。";
// How far inside the words' bottom right corner the hand's tip presses, in layout units.
constexpr Vec2 HandInset{48, 24};
// How far the highlight's frame is drawn outside the rectangle it is given, and a little more.
constexpr float FrameOutset = 10;

// The places that the words may take, on the reference screen, lie on a grid of this pitch.
constexpr float PlacePitch = 8;
// So far from her figure the words keep, so that they do not touch her hat or her feet.
constexpr float FigureGap = 8;
// So far inside the screen's edges the words keep, in screen pixels.
constexpr float ScreenMargin = 8;
// What the step shows may still be sliding into place when it begins, as the menu does: the words keep clear of it
// once it has stood still so many frames.
constexpr int SettleFrames = 10;
// Where the words find no clear place at their width, they try these narrower boxes, in more lines.
constexpr std::array WidthShares{1.f, 0.8f, 0.65f, 0.5f};

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

}  // namespace

void GuideCtrl::OnCreate() {
    PointerEvents::Of(_bgObj)->onClick.Add(
        Bind(this, [this](const PointerEvent& tap) { _OnBackgroundTap(tap.position); }));
    // A press that lets go where it came down is a tap; one dragged onto the target is not.
    PointerEvents::Of(_bgObj)->onUp.Add(Bind(this, [this](const PointerEvent& up) {
        _AnswerRelease(up.position, glm::distance(up.position, up.pressPosition) < TapSlop);
    }));
    // Under the guide Escape finds no button to press, and said nothing: it answers as a tap beside the target does.
    Platform::EscapeKey::onUnanswered.Add(Bind(this, [this] {
        if (_bgObj->IsActive()) _OnBackgroundTap(std::nullopt);
    }));
}

void GuideCtrl::_AnswerRelease(Vec2 at, bool isTapOffTarget) {
    if (!_isTapOk || !_isObjTouch || _isTargetScene) return;
    _isReleaseAnswered = false;
    StopAndClear(_releaseCheck);
    _releaseCheck = AfterFrames(this, 1, Bind(this, [this, at, isTapOffTarget] {
                                    if (!_isReleaseAnswered) _OnBackgroundTap(at, isTapOffTarget);
                                }));
}

bool GuideCtrl::IsWaitWordUp() { return UI::UICommonMessage::IsSaying(Localize(WaitWord)); }

void GuideCtrl::_OnBackgroundTap(std::optional<Vec2> at, bool isTapOffTarget) {
    _isReleaseAnswered = true;
    // Between two steps, or while a step runs by itself (the wait for a receipt to be read): the tap is kept for the
    // step to come, which carries it out where it lands on what that step points at.
    if (at && (!_isTapOk || !_clickAction)) return _KeepForNextStep(*at);
    if (_isTapOk && !_isObjTouch && !_isTargetScene) return _OnClick();
    // What lies under the guide (Water all, a plot) keeps still until the step's own target is tapped: say so,
    // where the tap seemed lost.
    if (_isTapOk && _isObjTouch) {
        // A farm target's box is measured on the step after its words came, once its picture is laid out: a tap
        // meanwhile on the seeds that the frame comes round was refused, or in a quick pair lost without a word.
        if (at && _targetRect.IsEmpty() && Target && TutorialFarm::IsTarget(*Target)) {
            _tapBeforeMeasure = *at;
            return;
        }
        // A tap whose press came down as the step began, before the target opened to touches, and let go on it:
        // the player tapped the framed target, where the tap went unrun without a word.
        if (at && isTapOffTarget && _IsOnUITarget(*at)) return Platform::PressCover::Keep(*at);
        // The target's own words, which its frame takes in, as Warehouse's below its picture: a tap on them inside
        // the frame was refused as a tap off what the tour points at.
        if (at && _IsOnTargetWords(*at)) return Platform::PressCover::Keep(_targetRect.Center());
        // The second tap of a quick pair lands on what the first opened, the Buy window, the question before a sale,
        // the menu: the player asked for nothing more, and a refusal lay over the window that had just come.
        if (at && Time::UnscaledNow() - _stepEndedAt < QuickPairSeconds) return;
        // Over the open menu, which any other word folds: the tour would point at where its button was.
        UI::UICommonMessage::CreateOverMenu(Localize("ツアーは指している所をタップすると進みます。"),
                                            UISortOrder::MessageOnModal);
    }
}

void GuideCtrl::AnswerDrag() {
    if (_isTapOk && _isObjTouch && Target && TutorialFarm::IsTarget(*Target)) _OnBackgroundTap(std::nullopt);
}

void GuideCtrl::_KeepForNextStep(Vec2 at) {
    _keptTap = at;
    _keptTapAt = Time::UnscaledNow();
    _keptTapDowns = Platform::Input::DownCount();
    // While the farm still does what the last step asked the screen takes no tap, and the next step's words come
    // once it is done: say so, where the calendar or the warehouse tapped meanwhile did nothing. The second tap of a
    // quick pair still says nothing.
    if (TutorialFarm::IsWorking() && Time::UnscaledNow() - _stepEndedAt >= QuickPairSeconds)
        UI::UICommonMessage::CreateOverMenu(Localize(WaitWord), UISortOrder::MessageOnModal);
}

void GuideCtrl::_CarryOutKeptTap() {
    if (!_keptTap || !_isTapOk || !_isObjTouch) return;
    const Vec2 at = *std::exchange(_keptTap, std::nullopt);
    const bool isFresh = Time::UnscaledNow() - _keptTapAt <= Platform::HeldPress::MostSeconds &&
                         Platform::Input::DownCount() == _keptTapDowns;
    if (isFresh && _IsOnUITarget(at)) Platform::PressCover::Keep(at);
}

bool GuideCtrl::_IsOnUITarget(Vec2 screenPoint) const {
    return Target && Target->GetComponentInParent<Canvas>() && !_isTargetScene && _IsInside(screenPoint);
}

bool GuideCtrl::_IsOnTargetWords(Vec2 screenPoint) const {
    if (!Target || !Target->GetComponentInParent<Canvas>() || _isTargetScene || !_isObjTouch) return false;
    return std::ranges::any_of(Target->GetComponentsInChildren<Text>(), [&](const Handle<Text>& text) {
        return UiQuery::IsVisible(*text->Owner()) && UiQuery::ScreenRect(*text->Owner()).Contains(screenPoint);
    });
}

bool GuideCtrl::_IsInside(Vec2 screenPoint) const {
    const Vec2 min = _targetRect.Min(), max = _targetRect.Max();
    return min.x < screenPoint.x && screenPoint.x < max.x && min.y < screenPoint.y && screenPoint.y < max.y;
}

bool GuideCtrl::TakesTouch(Vec2 screenPoint) const { return !(_isTapOk && _isObjTouch && _IsInside(screenPoint)); }

void GuideCtrl::GuideOn() {
    _bgObj->SetActive(true);
    OnGuideActive(true, false);
    OnTargetObjectUpdate();
    // A tap on the very thing this step points at, made while the last one still finished, counts.
    _CarryOutKeptTap();
}

void GuideCtrl::GuideOff(bool isOffToEnd) {
    _StopFollowing();
    _bgObj->SetActive(false);
    OnGuideActive(false, isOffToEnd);
    _infoTextCtrl->ResetText();
    _iconCtrl->SetIcon(IconType::None, {0, 0}, 0);
}

void GuideCtrl::HoldTouches() {
    _isTapOk = false;
    _bgObj->SetActive(true);
}

void GuideCtrl::SetText(const std::string& text, Vec2 pos) {
    _textPos = _textShownAt = pos;
    _keptClear.clear();
    _keptClearFrames = 0;
    _isPlacedClear = false;
    text.empty() ? _infoTextCtrl->ResetText() : _infoTextCtrl->SetText(text, pos);
}

// The step's place stays the first choice, and a place once shown stays until she walks under it, so that the words
// do not wander while she stands still. Else the nearest clear place: the farm's frame and the target leave little
// room, and her figure grows while she works (her AP gauge above her). What else they keep clear of is looked at
// only once it has settled, and once for each way it settles, so that the words neither chase a sliding menu nor
// search again each frame where no place is clear.
void GuideCtrl::KeepTextClearOf(const std::vector<Rect>& figures, const std::vector<Rect>& keepClear) {
    std::vector<Rect> around;
    for (const Rect& figure : figures)
        if (!figure.IsEmpty())
            around.push_back({figure.x - FigureGap, figure.y - FigureGap, figure.width + 2 * FigureGap,
                              figure.height + 2 * FigureGap});
    if (around.empty() || !_infoTextCtrl->Owner()->IsActive()) return;
    if (keepClear != _keptClear) {
        _keptClear = keepClear;
        _keptClearFrames = 0;
        _isPlacedClear = false;
    } else if (_keptClearFrames < SettleFrames) {
        ++_keptClearFrames;
    }
    const Rect shown = _infoTextCtrl->ScreenBounds();
    const auto isOnFigure = [&around](const Rect& words) {
        return std::ranges::any_of(around, [&words](const Rect& figure) { return words.Overlaps(figure); });
    };
    const Rect hand = _isIconByWords ? _IconByWords(shown) : Rect{};
    const bool isOnPart = _keptClearFrames == SettleFrames && !_isPlacedClear &&
                          std::ranges::any_of(keepClear, [&shown](const Rect& part) { return shown.Overlaps(part); });
    const Rect screen = Rect::Between(Vec2{ScreenMargin}, Screen::Size() - ScreenMargin);
    // Once looked at: where no place is clear, the words would search again each frame.
    const bool isOffScreen =
        !_isPlacedClear && (!IsWithin(shown, screen) || (!hand.IsEmpty() && !IsWithin(hand, screen)));
    if (!isOnFigure(shown) && (hand.IsEmpty() || !isOnFigure(hand)) && !isOnPart && !isOffScreen) return;
    _isPlacedClear = true;
    // The arrow or hand stands by the target, where the step put it; a hand on the words goes with them.
    const Rect icon = _isIconByWords ? Rect{} : _iconCtrl->ScreenBounds();
    const auto isClear = [&](const Rect& words) {
        if (isOnFigure(words) || !IsWithin(words, screen)) return false;
        // The hand hangs below the words' corner, which at the screen's foot it would hang beyond.
        if (const Rect handThere = _IconByWords(words);
            _isIconByWords && !handThere.IsEmpty() && (isOnFigure(handThere) || !IsWithin(handThere, screen)))
            return false;
        if (!_targetRect.IsEmpty() && words.Overlaps(_targetRect)) return false;
        if (!icon.IsEmpty() && words.Overlaps(icon)) return false;
        return std::ranges::none_of(keepClear, [&words](const Rect& part) { return words.Overlaps(part); });
    };
    // Screen pixels are canvas units scaled as the canvas scales them, and run up: by the width on a screen narrower
    // than the reference, as 1280 x 800, where the height's scale moved the words further than they went.
    const auto canvas = _infoTextCtrl->Owner()->GetComponentInParent<Canvas>();
    const float unit = canvas ? canvas->ScaleFactor() : Screen::Size().y / Screen::DefaultHeight;
    const float shownShare = _infoTextCtrl->WidthShare();
    std::optional<Vec2> best;
    for (const float share : WidthShares) {
        _infoTextCtrl->SetWidthShare(share);
        _infoTextCtrl->MoveTo(_textPos);
        const Rect words = _infoTextCtrl->ScreenBounds();
        for (float x = 0; x <= Screen::DefaultWidth; x += PlacePitch) {
            for (float y = 0; y <= Screen::DefaultHeight; y += PlacePitch) {
                const Vec2 place{x, y};
                if (best && glm::distance(place, _textPos) >= glm::distance(*best, _textPos)) continue;
                const Vec2 shift = (place - _textPos) * unit;
                if (isClear({words.x + shift.x, words.y - shift.y, words.width, words.height})) best = place;
            }
        }
        if (best) break;
    }
    // Nowhere is clear: better where it was, as it was, than a jump.
    if (!best) _infoTextCtrl->SetWidthShare(shownShare);
    _textShownAt = best.value_or(_textShownAt);
    _infoTextCtrl->MoveTo(_textShownAt);
}

void GuideCtrl::SetNoTarget(Callback<> touchAction) {
    _StopFollowing();
    _isIconByWords = false;
    Target = nullptr;
    LookAt = {0, 0};
    Radius = 0;
    _targetRect = {};
    _clickAction = std::move(touchAction);
}

void GuideCtrl::SetObjectTarget(const Handle<SceneObject>& target, bool isObjTouch, Callback<> touchAction,
                                bool isTargetScene) {
    SetNoTarget(std::move(touchAction));
    Target = target;
    _isTargetScene = isTargetScene;
    if (!target) return;
    if (TutorialFarm::IsTarget(*target)) {
        _ObjectTargetUpdate = [target] { return TutorialFarm::CentreOn(*target); };
        _isObjTouch = isObjTouch;
        if (isObjTouch) TutorialFarm::WaitForTap(*target, Bind(this, &GuideCtrl::_OnClick));
    } else if (target->GetComponentInParent<Canvas>()) {
        _AimAtUI(isObjTouch);
    }
}

// Where she stands by the target, the step's side can bring the arrow onto her. The step's side stays the first
// choice, then its mirror across, then below, then opposite, and then the same a little further off; where she stands
// on the target itself none may be clear, and the side that covers least of her is kept.
void GuideCtrl::SetIconClearOf(IconType iconType, float rotate, float radius, const Rect& figure) {
    const float sides[] = {rotate, std::fmod(540 - rotate, 360.f), std::fmod(360 - rotate, 360.f),
                           std::fmod(rotate + 180, 360.f)};
    const float reaches[] = {radius, radius * FurtherReach};
    float bestSide = rotate, bestReach = radius, bestCover = std::numeric_limits<float>::max();
    for (const float reach : reaches) {
        for (const float side : sides) {
            SetIcon(iconType, side, reach);
            const Rect cover = figure.IsEmpty() ? Rect{} : _iconCtrl->ScreenBounds().Intersection(figure);
            const float area = cover.width * cover.height;
            if (area <= 0) return;
            if (area < bestCover) std::tie(bestSide, bestReach, bestCover) = std::tuple(side, reach, area);
        }
    }
    SetIcon(iconType, bestSide, bestReach);
}

void GuideCtrl::SetIconByWords(IconType iconType) {
    _isIconByWords = iconType != IconType::None;
    LookAt = _HandTipAt(_infoTextCtrl->ScreenBounds());
    SetIcon(iconType, 0, 0);
}

Vec2 GuideCtrl::_HandTipAt(const Rect& words) const {
    const auto canvas = _infoTextCtrl->Owner()->GetComponentInParent<Canvas>();
    const float unit = canvas ? canvas->ScaleFactor() : Screen::Size().y / Screen::DefaultHeight;
    return {words.Max().x - HandInset.x * unit, words.y + HandInset.y * unit};
}

Rect GuideCtrl::_IconByWords(const Rect& words) const {
    const Rect hand = _iconCtrl->ScreenBounds();
    if (hand.IsEmpty()) return {};
    const Vec2 shift = _HandTipAt(words) - LookAt;
    return {hand.x + shift.x, hand.y + shift.y, hand.width, hand.height};
}

std::vector<Rect> GuideCtrl::ShownOnScreen() const {
    const SceneObject& words = *_infoTextCtrl->Owner();
    if (!words.IsActive() || !UiQuery::IsVisible(words)) return {};
    std::vector<Rect> shown{_infoTextCtrl->ScreenBounds()};
    if (const Rect icon = _iconCtrl->ScreenBounds(); !icon.IsEmpty()) shown.push_back(icon);
    // A word said during a step leaves what the step points at in sight.
    if (const Rect framed = _FramedOnScreen(); Target && !framed.IsEmpty()) shown.push_back(framed);
    return shown;
}

void GuideCtrl::_AimAtUI(bool isObjTouch) {
    _ObjectTargetUpdate = [target = Target] { return UiQuery::ScreenRect(*target); };
    // A target too small to hit would leave the player stuck.
    const Rect rect = _ObjectTargetUpdate();
    _isObjTouch = isObjTouch && rect.width > 1 && rect.height > 1;
    if (_isObjTouch && !_isTargetScene) {
        _clickDisposable =
            PointerEvents::Of(Target)->onClick.Add(Bind(this, [this](const PointerEvent&) { _OnClick(); }));
        _releaseDisposable = PointerEvents::Of(Target)->onUp.Add(
            Bind(this, [this](const PointerEvent& up) { _AnswerRelease(up.position, false); }));
    }
}

bool GuideCtrl::IsTargetShown() const {
    if (!Target || !_ObjectTargetUpdate || !Target->GetComponentInParent<Canvas>()) return true;
    return UiQuery::IsVisible(*Target);
}

void GuideCtrl::OnTargetObjectUpdate() {
    if (!Target || !_ObjectTargetUpdate) return;
    _targetRect = _ObjectTargetUpdate();
    Radius = RadiusMargin * glm::length(_targetRect.Size() / 2.f);
    LookAt = _targetRect.Center();
    if (Target->name == HintBarName) LookAt.x = _targetRect.x;
    // Answered on a frame of its own, as a tap is, and not amid the step's own work on this frame.
    if (_tapBeforeMeasure && !_targetRect.IsEmpty() && !_measuredTap) {
        _measuredTap = AfterFrames(this, 1, Bind(this, [this] {
                                       _measuredTap = nullptr;
                                       if (!_tapBeforeMeasure) return;
                                       const Vec2 at = *std::exchange(_tapBeforeMeasure, std::nullopt);
                                       _IsInside(at) ? TutorialFarm::TapTarget() : _OnBackgroundTap(at);
                                   }));
    }
}

void GuideCtrl::_StopFollowing() {
    _ObjectTargetUpdate = nullptr;
    _tapBeforeMeasure.reset();
    StopAndClear(_measuredTap);
    _isObjTouch = _isTapOk = _isTargetScene = false;
    StopAndClear(_clickDisposable);
    StopAndClear(_releaseDisposable);
    StopAndClear(_releaseCheck);
    if (Target) TutorialFarm::StopWaitingForTap(*Target);
    GameManager::TutorialMgr()->SetTutoTapObjectCheckFunction(nullptr);
}

void GuideCtrl::_OnClick() {
    _stepEndedAt = Time::UnscaledNow();
    _StopFollowing();
    _clickAction.CallIfSet();
}

// ---- Normal

void NormalGuideCtrl::OnGuideActive(bool isActive, bool) {
    _isTapOk = isActive;
    _effectObj->SetActive(isActive && Target);
}

void NormalGuideCtrl::OnTargetObjectUpdate() {
    GuideCtrl::OnTargetObjectUpdate();
    // The frame takes in the target's own words too: those of the hub's Warehouse and Menu hang below their
    // pictures, and a frame round the picture alone crossed their foot.
    Rect framed = _targetRect;
    if (Target && Target->GetComponentInParent<Canvas>()) {
        for (const auto& text : Target->GetComponentsInChildren<Text>()) {
            if (UiQuery::IsVisible(*text->Owner())) framed = framed.Union(UiQuery::ScreenRect(*text->Owner()));
        }
    }
    const Vec2 corner = UiQuery::ScreenToLocal(*Owner(), framed.Min());
    Rect frame = Rect::Between(corner, UiQuery::ScreenToLocal(*Owner(), framed.Max()));
    // The frame is drawn round the rectangle: round Menu in the screen's corner it ran past the edges and was cut.
    const Vec2 low = UiQuery::ScreenToLocal(*Owner(), {0, 0}), high = UiQuery::ScreenToLocal(*Owner(), Screen::Size());
    const Rect screen = Rect::Between(glm::min(low, high) + FrameOutset, glm::max(low, high) - FrameOutset);
    if (frame.Overlaps(screen)) frame = frame.Intersection(screen);
    _effectObj->SetLocalPosition(frame.Center());
    _effectObj->SetSize(frame.Size());
}

Rect NormalGuideCtrl::_FramedOnScreen() const {
    Rect framed = _targetRect;
    if (!_effectObj->IsActive() || !UiQuery::IsVisible(*_effectObj)) return framed;
    const auto takeIn = [&framed](const SceneObject& part) {
        const Rect shown = UiQuery::ScreenRect(part);
        if (!shown.IsEmpty()) framed = framed.IsEmpty() ? shown : framed.Union(shown);
    };
    takeIn(*_effectObj);
    for (int i = 0; i < _effectObj->ChildCount(); ++i)
        if (_effectObj->Child(i)->IsActive()) takeIn(*_effectObj->Child(i));
    return framed;
}

// ---- Wipe

void WipeGuideCtrl::OnGuideActive(bool isActive, bool isOffToEnd) {
    StopAndClear(_growth);
    _SetOpening(0);
    if (isActive) {
        _wipe->Owner()->SetActive(true);
        _growth = Tweens::Value(Owner(), 0, 1, {.seconds = WipeSeconds, .ease = Ease::Linear},
                                Bind(this, &WipeGuideCtrl::_SetOpening), Bind(this, [this] { _isTapOk = true; }));
    } else if (isOffToEnd) {
        _wipe->Owner()->SetActive(false);
    }
}

void WipeGuideCtrl::OnTargetObjectUpdate() {
    GuideCtrl::OnTargetObjectUpdate();
    _SetOpening(_opening);
}

void WipeGuideCtrl::_SetOpening(float share) {
    _opening = share;
    _wipe->center = LookAt;
    _wipe->radius = Radius * share;
}

}  // namespace MrlApp::Parts::Tutorial
