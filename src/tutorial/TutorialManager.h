#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/master/MasterTutorials.h"
#include "data/user/UserTutorial.h"
#include "tutorial/GuideCtrl.h"
#include "ui/TutoRequestParam.h"

namespace Common::Utility::StatePattern {
class Context;
}  // namespace Common::Utility::StatePattern

namespace MrlApp::Parts::Tutorial {

// Runs the tutorials of the master table. Each step waits for its screen, points a guide at something on it, and
// goes on when the player has done it. A screen reports itself when it opens:
//
//     GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Post, Tutorial::LocateBelow(Owner()));
class TutorialManager : public Component {
public:
    using Script = Master::MasterTutorials::Tutorial;
    using Step = Master::MasterTutorials::Pack;
    // Gets the tapped farm item or area.
    using TapCheck = Callback<bool(Handle<Object>)>;

    enum class StateNo { Neutral, Idle, Guide, GuideNext, FunctionStart };

    // A new record starts with no progress and no feature locked.
    static void SetStartTutorial(const Ref<UserTutorial>& tutorial);
    // Lifts the locks of a cleared tutorial. True when there was one to lift.
    static bool UnlockCheck(const Script& tutorial);
    // The resume point's progress: the highest step id below the limit, 0 when there is none.
    static std::int16_t HighestStepBelow(const Script& tutorial, int limit);

    // For the start-up load: it ends once the player's progress has arrived.
    Routine Initialize();
    // The same with these tutorials in place of the table's.
    Routine InitializeWith(Ref<Master::MasterTutorials> master);
    void Restart();

    // Starts the tutorial that the screen wakes, or lets the running one go on there. With isLockDisplay a running
    // one blocks touches until its next guide shows.
    void StartTutorial(SceneNo sceneNo, TutoLocator requestCallback, bool isLockDisplay = false);
    void CheckQuestReceive(int questId);

    // Whether the farm may act on a tap.
    bool CheckTutoTapObject(const Handle<Object>& tapped) const {
        return !_checkTargetLockAction || _checkTargetLockAction(tapped);
    }
    void SetTutoTapObjectCheckFunction(TapCheck check) { _checkTargetLockAction = std::move(check); }

    // A tutorial is running, even if it only waits for a screen.
    bool TutorialMode() const { return _isTutorialMode; }
    // The running tutorial's present or next step belongs to that screen.
    bool IsStepOn(SceneNo sceneNo) const { return _isTutorialMode && _curMPack && _curMPack->sceneNo == sceneNo; }
    // The master ids of the farm items that the running tutorial frames from its present step on.
    std::vector<int> FarmTargetsAhead() const;
    // The farm's own tour has yet to reach its last step, as on a new farm.
    bool IsFarmTourAhead() const;
    // The present step's words and its icon, in screen pixels, where they show.
    std::vector<Rect> WordsOnScreen() const;
    // A drag on the farm where the present step waits for a tap on it.
    void AnswerDragOnFarm() const;
    bool IsLockDisplay() const { return static_cast<bool>(_lockDisplayObj); }
    void SetIsLockDisplay(bool isLock);

    // The farm reports Farm_Put after the next placement.
    bool IsFarmPutMode = false;
    bool IsRestrictLongTapGesture = false;

    FIELDS(_canvas, _NormalGuideCtrl, _WipeGuideCtrl);

private:
    void OnFrame() override;

    void _HoldFarmTillStory();
    bool _IsStoryAhead() const;
    void _CreateStates();
    void _SetState(StateNo state);
    void _SetTutorialMode(bool isOn);
    Routine _CheckUserData();
    void _ClearRequiredTutorials();
    void _Resume();
    Ref<Script> _FindTutorial(WakeupType type, int value) const;
    Handle<GuideCtrl> _Guide() const;
    void _ChangeGuide(GuideType type);

    void _NeutralStart();
    void _IdleStart();
    void _IdleExecute();
    bool _IsFarmWorkAhead() const;
    void _GuideStart();
    void _GuideExecute();
    void _GuideEnd();
    bool _GoBackWhereTargetGone(const GuideCtrl& guide);
    void _HoldTouchesTillNextStep(bool isHeld);
    void _AimGuide(GuideCtrl& guide);
    void _KeepTextClearOfAvatar(GuideCtrl& guide) const;
    void _SetGuideIcon(GuideCtrl& guide) const;
    void _SetIconByWords(GuideCtrl& guide) const;
    void _RestrictFarmPut();
    void _OnStepDone();
    void _GuideNextStart();
    void _GuideNextExecute();

    void _FunctionStart();
    void _FunctionExecuteFrame();
    void _FunctionEnd();
    void _StartLoginBonus();
    // Hands the screen to a dialog. The step ends when the returned callback is called.
    SceneArgument::Handler _WaitForDialog();

    Handle<SceneObject> _canvas;
    Handle<GuideCtrl> _NormalGuideCtrl;
    Handle<GuideCtrl> _WipeGuideCtrl;
    GuideType _curGuideType = GuideType::Unkown;
    Handle<SceneObject> _lockDisplayObj;
    TapCheck _checkTargetLockAction;

    Ref<Common::Utility::StatePattern::Context> _stateContext;
    Ref<Master::MasterTutorials> _mstTuto;
    bool _isTutorialMode = false;

    SceneNo _curSceneNo = SceneNo::Unkown;
    TutoLocator _requestCallback;
    Ref<Script> _activeTutorial;
    Ref<Step> _curMPack;
    Ref<UserTutorial::Pack> _curUPack;
    Ref<TutoRequestParam> _curRequest;
    // How long the step's target has shown nowhere.
    int _targetGoneFrames = 0;
    // The guide goes on taking touches from a step's end until the next step's guide or function starts, for so many
    // frames at most.
    int _stepChangeFramesLeft = 0;
    // The touch blocker is up until the tour's opening story stands.
    bool _isHoldingTillStory = false;

    // Asked once a frame: true when the function step has ended.
    Callback<bool()> _FunctionExecute;
    // The save at the end of the tutorial.
    Ref<Job> _saving;
    // The login bonus that the tour asked for: its check, and then its notices, have not all gone yet. A farm step
    // after it waits for them, so that its words never stand over the bonus or the day's news.
    bool _isBonusAhead = false;
    bool _isBonusChecking = false;
};

}  // namespace MrlApp::Parts::Tutorial
