// The states that a step goes through: Idle, then Guide or FunctionStart, then GuideNext.
#include "actions/UserDataActions.h"
#include "common/Localize.h"
#include "common/StateContext.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "data/UISortOrder.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "tutorial/TutorialFarm.h"
#include "tutorial/TutorialManager.h"

namespace MrlApp::Parts::Tutorial {

namespace {

using Common::Utility::StatePattern::Context;
using Common::Utility::StatePattern::State;

constexpr int DialogOrder = UISortOrder::ItemDetailOnModal;
// Longer than a menu takes to unfold, whose buttons show faintly as it starts.
constexpr int TargetGoneFrames = 30;
// Longer than a double click takes; short enough that a next step that waits for the player's own way there (a
// screen that he opens) lets him go.
constexpr int StepChangeHoldFrames = 20;

Ref<TutoRequestParam> MakeRequest(const TutorialManager::Step& step) {
    const auto request = Make<TutoRequestParam>();
    const TargetType type = step.targetType;
    if (type == TargetType::None || type == TargetType::Manual || type == TargetType::FarmPut) return request;
    request->targetType = type;
    if (type == TargetType::UIObject) {
        request->findTargetName = step.targetName;
    } else {
        request->findTargetValue = step.targetValue;
    }
    return request;
}

}  // namespace

void TutorialManager::_CreateStates() {
    using Self = TutorialManager;
    using Action = void (Self::*)();
    _stateContext = Make<Context>();
    const auto add = [this](StateNo no, Action start, Action execute = nullptr, Action end = nullptr) {
        const auto state = Make<State>(ToInt(no), _stateContext);
        state->startEvent = Bind(this, start);
        if (execute) state->execEvent = Bind(this, execute);
        if (end) state->endEvent = Bind(this, end);
    };
    add(StateNo::Neutral, &Self::_NeutralStart);
    add(StateNo::Idle, &Self::_IdleStart, &Self::_IdleExecute);
    add(StateNo::Guide, &Self::_GuideStart, &Self::_GuideExecute, &Self::_GuideEnd);
    add(StateNo::GuideNext, &Self::_GuideNextStart, &Self::_GuideNextExecute);
    add(StateNo::FunctionStart, &Self::_FunctionStart, &Self::_FunctionExecuteFrame, &Self::_FunctionEnd);
}

void TutorialManager::_SetState(StateNo state) { _stateContext->SetState(ToInt(state)); }

void TutorialManager::OnFrame() {
    _HoldFarmTillStory();
    if (const Ref<Context> context = _stateContext) context->Excecute();
}

// The tour opens with the valley's story, which comes once the farm has started, its notices have let it act and the
// story's pictures have loaded: the farm showed and took taps meanwhile, so that she walked off to harvest before the
// story covered it.
void TutorialManager::_HoldFarmTillStory() {
    // The account's data is read only once a farm shows her: a stand-in in the same process swaps it meanwhile.
    const bool isHeld =
        _curSceneNo != SceneNo::Modal_Comic && !TutorialFarm::AvatarOnScreen().IsEmpty() && _IsStoryAhead();
    if (isHeld && !IsLockDisplay()) {
        _isHoldingTillStory = true;
        SetIsLockDisplay(true);
    } else if (!isHeld && std::exchange(_isHoldingTillStory, false)) {
        SetIsLockDisplay(false);
    }
}

Handle<GuideCtrl> TutorialManager::_Guide() const {
    if (_curGuideType == GuideType::Normal) return _NormalGuideCtrl;
    return _curGuideType == GuideType::Wipe ? _WipeGuideCtrl : nullptr;
}

void TutorialManager::_ChangeGuide(GuideType type) {
    if (type != _curGuideType && _Guide()) _Guide()->GuideOff(true);
    _curGuideType = type;
}

void TutorialManager::_NeutralStart() {
    _HoldTouchesTillNextStep(false);
    _ChangeGuide(GuideType::Unkown);
    _SetTutorialMode(false);
    _activeTutorial = nullptr;
    _curMPack = nullptr;
    _curUPack = nullptr;
    _curRequest = nullptr;
}

// ---- Idle: until the step's screen is there, and has found the target

void TutorialManager::_IdleStart() {
    UserTutorial& progress = *GameManager::UserData->Tutorial;
    while (_activeTutorial) {
        progress.AddPack(_activeTutorial->packId, 0, false);
        _curUPack = progress.GetPack(_activeTutorial->packId);
        if (!_curUPack->isClear) break;
        _activeTutorial = _FindTutorial(WakeupType::Scene, ToInt(_curSceneNo));
    }
    if (!_activeTutorial) return _SetState(StateNo::Neutral);
    _curMPack =
        FirstWhere(_activeTutorial->packs, [this](const Step& step) { return step.advanceId > _curUPack->advanceId; });
    _curRequest = nullptr;
    _SetTutorialMode(true);
}

void TutorialManager::_IdleExecute() {
    const bool isWorkAhead = _IsFarmWorkAhead();
    if (_stepChangeFramesLeft == 1) {
        // The farm took the taps that came while she still worked: the calendar tapped as she watered moved the day
        // on behind the words that praised the watering, and the tour then asked for the calendar once more.
        if (!isWorkAhead) _HoldTouchesTillNextStep(false);
    } else if (_stepChangeFramesLeft > 1) {
        --_stepChangeFramesLeft;
    }
    if (!_curMPack) return _SetState(StateNo::Neutral);
    if (_curSceneNo != _curMPack->sceneNo) return;
    if (_isBonusAhead && _curSceneNo == SceneNo::Farm_Home) {
        const auto notices = GameManager::NoticeChecker();
        if (_isBonusChecking || (notices && notices->IsBusy())) return;
        _isBonusAhead = false;
    }
    if (!_curRequest) _curRequest = MakeRequest(*_curMPack);
    if (isWorkAhead) return;
    if (_curRequest->targetType == TargetType::FunctionStart) {
        _SetState(StateNo::FunctionStart);
    } else if (_curRequest->targetType == TargetType::None || !_requestCallback || _requestCallback(_curRequest)) {
        _SetState(StateNo::Guide);
    }
}

// Words after a tap on the farm ("The harvest went to your warehouse") wait until she has done it, and until the word
// that a tap meanwhile brought has gone, which they would cover.
bool TutorialManager::_IsFarmWorkAhead() const {
    if (!_curMPack || _curSceneNo != _curMPack->sceneNo || _curSceneNo != SceneNo::Farm_Home) return false;
    if (MakeRequest(*_curMPack)->targetType != TargetType::None) return false;
    return TutorialFarm::IsWorking() || GuideCtrl::IsWaitWordUp();
}

// ---- Guide: until the player has done it

void TutorialManager::_GuideStart() {
    SetIsLockDisplay(false);
    _HoldTouchesTillNextStep(false);
    _targetGoneFrames = 0;
    _ChangeGuide(_curMPack->guideType);
    const auto guide = _Guide();
    if (!guide) {
        _RestrictFarmPut();
        return _OnStepDone();
    }
    _AimGuide(*guide);
    if (_curMPack->targetType == TargetType::FarmObject) TutorialFarm::SetWorkedField(_curRequest->targetObject);
    guide->SetText(_curMPack->text, {_curMPack->textPos.x, _curMPack->textPos.y});
    guide->GuideOn();
    // The icon first: the words keep clear of it.
    _SetGuideIcon(*guide);
    _KeepTextClearOfAvatar(*guide);
    _SetIconByWords(*guide);
}

// An arrow at something on the farm keeps off her figure, as the words do.
void TutorialManager::_SetGuideIcon(GuideCtrl& guide) const {
    if (_curMPack->targetType == TargetType::None) return _SetIconByWords(guide);
    if (_curMPack->targetType != TargetType::FarmObject || _curMPack->iconType != IconType::Cursor)
        return guide.SetIcon(_curMPack->iconType, _curMPack->iconRotate, _curMPack->iconRadius);
    guide.SetIconClearOf(_curMPack->iconType, _curMPack->iconRotate, _curMPack->iconRadius,
                         TutorialFarm::AvatarOnScreen());
}

// Words that any tap ends show the tour's tapping hand on their corner, as the steps that want a tap on a button show
// it there, where they stood with no sign that they waited for a tap; once more after the words have moved.
void TutorialManager::_SetIconByWords(GuideCtrl& guide) const {
    if (_curMPack->targetType == TargetType::None) guide.SetIconByWords(_curMPack->iconType);
}

std::vector<Rect> TutorialManager::WordsOnScreen() const {
    const auto guide = _Guide();
    return guide ? guide->ShownOnScreen() : std::vector<Rect>{};
}

std::vector<int> TutorialManager::FarmTargetsAhead() const {
    std::vector<int> ids;
    if (!_isTutorialMode || !_activeTutorial || !_curMPack) return ids;
    for (const auto& step : _activeTutorial->packs) {
        if (step->advanceId >= _curMPack->advanceId && step->targetType == TargetType::FarmObject)
            ids.push_back(step->targetValue);
    }
    return ids;
}

void TutorialManager::AnswerDragOnFarm() const {
    if (const auto guide = _Guide()) guide->AnswerDrag();
}

// A farm step's words have a fixed place, but the avatar stands wherever her start and her walks put her, and the
// view follows her. Nor do they hide the field that the tour sows and waters, its signs and marks, which the steps
// after it speak of, nor the harvest's count that pops up over it as they come.
void TutorialManager::_KeepTextClearOfAvatar(GuideCtrl& guide) const {
    if (_curMPack->sceneNo != SceneNo::Farm_Home && _curMPack->sceneNo != SceneNo::Farm_Put) return;
    std::vector<Rect> figures{TutorialFarm::AvatarOnScreen(), TutorialFarm::WorkedFieldOnScreen()};
    std::ranges::copy(TutorialFarm::PopUpsOnScreen(), std::back_inserter(figures));
    guide.KeepTextClearOf(figures, TutorialFarm::FrameOnScreen());
}

void TutorialManager::_AimGuide(GuideCtrl& guide) {
    const Callback<> goOn = Bind(this, &TutorialManager::_OnStepDone);
    switch (_curMPack->targetType) {
        case TargetType::None:
        case TargetType::FarmPut: return guide.SetNoTarget(goOn);
        case TargetType::Manual: return guide.KeepTarget(goOn);
        default:
            return guide.SetObjectTarget(_curRequest->targetObject, _curMPack->isTargetTouch, goOn,
                                         _curMPack->targetSceneNo >= 0);
    }
}

void TutorialManager::_RestrictFarmPut() {
    if (_curMPack->targetType != TargetType::FarmPut) return TutorialFarm::AllowAllModeButtons();
    if (GameManager::FarmMgr()) IsFarmPutMode = true;
    TutorialFarm::AllowOnlyModeButton(_curMPack->targetName, _curMPack->text);
}

void TutorialManager::_GuideExecute() {
    const auto guide = _Guide();
    if (_GoBackWhereTargetGone(*guide)) return;
    guide->OnTargetObjectUpdate();
    _SetGuideIcon(*guide);
    _KeepTextClearOfAvatar(*guide);
    _SetIconByWords(*guide);
    if (guide->IsTargetScene() && _curMPack->targetSceneNo == ToInt(_curSceneNo)) guide->_OnClick();
}

// A step never points at what the screen no longer shows: where its target has gone (the menu folded by a word that
// opened over it, say), the step that began its errand points the way there again, as a restart would.
bool TutorialManager::_GoBackWhereTargetGone(const GuideCtrl& guide) {
    _targetGoneFrames = guide.IsTargetShown() ? 0 : _targetGoneFrames + 1;
    if (_targetGoneFrames < TargetGoneFrames || _curMPack->skipAdvanceId < 1) return false;
    _targetGoneFrames = 0;
    _curUPack->advanceId = HighestStepBelow(*_activeTutorial, _curMPack->skipAdvanceId);
    _SetState(StateNo::Idle);
    return true;
}

void TutorialManager::_GuideEnd() {
    if (const auto guide = _Guide()) guide->GuideOff(false);
    _HoldTouchesTillNextStep(true);
}

// Between two steps no guide takes touches, so the second tap of a quick pair reached what the first had opened or
// chosen: it unchose the carrots just chosen for the sale, and the tour pointed at a grey Sell.
void TutorialManager::_HoldTouchesTillNextStep(bool isHeld) {
    const bool wasHeld = std::exchange(_stepChangeFramesLeft, isHeld ? StepChangeHoldFrames : 0) > 0;
    const auto guide = _Guide();
    if (!guide) return;
    if (isHeld) {
        guide->HoldTouches();
    } else if (wasHeld) {
        guide->GuideOff(false);
    }
}

void TutorialManager::_OnStepDone() { _SetState(StateNo::GuideNext); }

// ---- GuideNext: the progress

void TutorialManager::_GuideNextStart() {
    _curUPack->advanceId = _curMPack->advanceId;
    if (_curUPack->advanceId == _activeTutorial->advanceLastId) {
        _curUPack->isClear = true;
        if (UnlockCheck(*_activeTutorial)) TutorialFarm::RefreshMenuLocks();
    } else if (_curMPack->pcTutoId < 1) {
        return;
    }
    UserTutorial& progress = *GameManager::UserData->Tutorial;
    progress.SetModify();
    GameManager::SaveUserData();
    progress.SendAddPack(_curUPack, _curMPack->pcTutoId);
}

void TutorialManager::_GuideNextExecute() {
    if (_curMPack->isNextFarmHome) {
        TutorialFarm::ReportHome();
        TutorialFarm::RefreshMenuLocks();
    }
    _SetState(StateNo::Idle);
}

// ---- FunctionStart: a step that runs by itself

void TutorialManager::_FunctionStart() {
    _HoldTouchesTillNextStep(false);
    _FunctionExecute = nullptr;
    _ChangeGuide(_curMPack->guideType);
    if (const auto guide = _Guide()) {
        guide->SetNoTarget(nullptr);
        guide->GuideOn();
    }

    const std::string& function = _curMPack->targetName;
    if (function == "Wait") {
        // The time is the least: a word that the step before brought (the receipt of a buy or a sale) holds it until
        // it has gone, since in a window the reply comes later and the next step's words or window lay across it.
        _FunctionExecute = [left = static_cast<float>(_curMPack->targetValue) / 1000]() mutable {
            return (left -= Time::Delta()) < 0 && !GameManager::GetSceneNode(UI::UICommonMessage::SceneName);
        };
    } else if (function == "CallMessage") {
        UI::ModalCommon::Create(_curMPack->text, {}, false, DialogOrder, _WaitForDialog());
    } else if (function == "CallComic") {
        Registry::Get(Keys::OpenComic)(_curMPack->targetValue, _curMPack->text, _WaitForDialog(), DialogOrder);
    } else if (function == "CallLoginBonus") {
        _StartLoginBonus();
    } else {
        throw std::runtime_error(fmt::format(fmt::runtime(Localize("Tuto 未実装機能開始です:{}")), function));
    }
}

void TutorialManager::_FunctionExecuteFrame() {
    if (_FunctionExecute && _FunctionExecute()) _OnStepDone();
}

void TutorialManager::_FunctionEnd() {
    _FunctionExecute = nullptr;
    _GuideEnd();
}

SceneArgument::Handler TutorialManager::_WaitForDialog() {
    SetIsLockDisplay(false);
    if (const auto guide = _Guide()) guide->GuideOff(true);
    const auto wait = UI::UIUtility::CreateWaitProcedure();
    _FunctionExecute = [wait] { return wait->IsDone(); };
    return wait->EndModal();
}

// The server gives no login bonus before it has heard that the tutorial is over.
// The notice queue is not there while its scene is not loaded.
void TutorialManager::_StartLoginBonus() {
    SetIsLockDisplay(false);
    const auto held = GameManager::NoticeChecker();
    if (held) held->SetWait(true);
    _saving = StartRoutine(this, ActionTutorial::UpTutorial());
    _FunctionExecute = Bind(this, [this, saving = _saving, held] {
        if (!saving->IsDone()) return false;
        // Only the queue that was held is released, so that no other's pauses are lifted.
        if (held) held->SetWait(false);
        if (const auto notices = GameManager::NoticeChecker()) {
            _isBonusAhead = _isBonusChecking = true;
            notices->RestCheckLoginBonus();
            notices->CheckLoginBonus(Bind(this, [this] { _isBonusChecking = false; }));
        }
        return true;
    });
}

}  // namespace MrlApp::Parts::Tutorial
