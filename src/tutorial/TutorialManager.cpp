// The manager's start, and which tutorial runs when. Its steps are in TutorialManagerSteps.cpp.
#include "tutorial/TutorialManager.h"

#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"

namespace MrlApp::Parts::Tutorial {

REGISTER_COMPONENT(TutorialManager);

namespace {

UserTutorial& Progress() { return *GameManager::UserData->Tutorial; }

}  // namespace

// With steps 10, 20 and 30, a limit of 30 gives 20 and a limit of 10 gives 0. Idle picks the first
// step above the stored progress, so the step at the limit is the one that runs next.
std::int16_t TutorialManager::HighestStepBelow(const Script& tutorial, int limit) {
    std::int16_t highest = 0;
    for (const auto& step : tutorial.packs) {
        if (step->advanceId < limit) highest = std::max(highest, step->advanceId);
    }
    return highest;
}

void TutorialManager::SetStartTutorial(const Ref<UserTutorial>& tutorial) {
    tutorial->Locks.clear();
    tutorial->Packs.clear();
}

bool TutorialManager::UnlockCheck(const Script& tutorial) {
    const auto record = Progress().GetPack(tutorial.packId);
    if (!record || !record->isClear) return false;
    bool isLifted = false;
    // The |= calls UnLock for every lock, even after one has been lifted; a short-circuiting ||
    // would leave the rest locked.
    for (const LockNo lock : tutorial.unlocks) isLifted |= Progress().UnLock(lock);
    return isLifted;
}

// ---- Start

Routine TutorialManager::Initialize() {
    Ref<MasterTutorials> master;
    co_await GameMasterData::LoadTutorial([&master](Ref<MasterTutorials> loaded) { master = loaded; });
    co_await InitializeWith(master);
}

Routine TutorialManager::InitializeWith(Ref<MasterTutorials> master) {
    // The states have to exist before one can be set. Without a master the manager stays in
    // Neutral, and _CheckUserData, which reads _mstTuto unchecked, is not run.
    _CreateStates();
    _SetState(StateNo::Neutral);
    _mstTuto = master;
    if (master) co_await _CheckUserData();
}

Routine TutorialManager::_CheckUserData() {
    co_await Until([] { return Progress().IsTutorialManagerOk; });
    GameManager::UserData->Profile->IsTutorialEnd() ? _ClearRequiredTutorials() : _Resume();

    bool isLifted = false;
    // Locks are checked for all tutorials, not just those cleared above, and the results are
    // gathered so that one save covers them all.
    for (const auto& tutorial : _mstTuto->tutorials) isLifted |= UnlockCheck(*tutorial);
    if (!isLifted) co_return;
    Progress().SetModify();
    GameManager::SaveUserData();
}

void TutorialManager::_ClearRequiredTutorials() {
    for (const auto& tutorial : _mstTuto->tutorials) {
        if (!tutorial->isRequire) continue;
        // Only a pack that AddPack reports as changed is sent, so tutorials already recorded cause
        // no request.
        if (const auto changed = Progress().AddPack(tutorial->packId, tutorial->advanceLastId, true))
            Progress().SendAddPack(changed, 0);
    }
}

// The game starts on the farm, so a tutorial that was left on another screen goes on from its resume point.
void TutorialManager::_Resume() {
    const auto tutorial = _FindTutorial(WakeupType::Scene, ToInt(SceneNo::Farm_Home));
    const auto record = tutorial ? Progress().GetPack(tutorial->packId) : nullptr;
    if (!record) return;
    const auto step = FirstWhere(tutorial->packs, [&](const Step& one) { return one.advanceId == record->advanceId; });
    // The record holds the last step done, and that step names where to resume. If step 30 was
    // done and its skipAdvanceId is 20, progress falls back to 10 and the tour goes on with step
    // 20.
    if (step && step->skipAdvanceId >= 1) record->advanceId = HighestStepBelow(*tutorial, step->skipAdvanceId);
}

bool TutorialManager::IsFarmTourAhead() const {
    const auto tour = _mstTuto ? _FindTutorial(WakeupType::Scene, ToInt(SceneNo::Farm_Home)) : nullptr;
    if (!tour) return false;
    const auto record = Progress().GetPack(tour->packId);
    return !record || record->advanceId < tour->advanceLastId;
}

// Only for the progress that the server gave this account: a deleted account's farm still shows under its last word.
bool TutorialManager::_IsStoryAhead() const {
    // Asked from OnFrame, possibly before the data or the master has arrived, hence the checks
    // before each is used.
    const auto profile = GameManager::UserData->Profile;
    if (!Progress().IsTutorialManagerOk || !profile || profile->IsTutorialEnd()) return false;
    const auto tour = _mstTuto ? _FindTutorial(WakeupType::Scene, ToInt(SceneNo::Farm_Home)) : nullptr;
    if (!tour || tour->packs.empty()) return false;
    const Step& first = *tour->packs.front();
    // Only a tour whose very first step calls a comic counts as having an opening story.
    if (first.targetType != TargetType::FunctionStart || first.targetName != "CallComic") return false;
    const auto record = Progress().GetPack(tour->packId);
    return !record || record->advanceId < first.advanceId;
}

void TutorialManager::Restart() {
    // Called directly rather than through _SetState, so the guide, the touch lock and the active
    // tutorial are cleaned up even when no context exists yet. Once the context is null, OnFrame
    // runs no state.
    _NeutralStart();
    StopAndClear(_saving);
    _stateContext = nullptr;
    // Without a master, StartTutorial and CheckQuestReceive return early until InitializeWith
    // supplies one again.
    _mstTuto = nullptr;
    _curSceneNo = SceneNo::Unkown;
    _requestCallback = nullptr;
    _FunctionExecute = nullptr;
    IsFarmPutMode = false;
    _isBonusAhead = _isBonusChecking = false;
    Progress().ClearSendParameter();
}

// ---- What wakes a tutorial

void TutorialManager::StartTutorial(SceneNo sceneNo, TutoLocator requestCallback, bool isLockDisplay) {
    // Reset before the master check, so the report of a placement ends the mode even when no
    // tutorials are loaded.
    if (sceneNo == SceneNo::Farm_Put) IsFarmPutMode = false;
    if (!_mstTuto) return;
    // Updated even for a running tutorial: Idle compares this screen with the step's own and asks
    // the new locator for the target, which is how a tutorial goes on from one screen to the next.
    _curSceneNo = sceneNo;
    _requestCallback = std::move(requestCallback);
    if (_activeTutorial) {
        if (isLockDisplay) SetIsLockDisplay(true);
        return;
    }
    _activeTutorial = _FindTutorial(WakeupType::Scene, ToInt(sceneNo));
    _SetState(_activeTutorial ? StateNo::Idle : StateNo::Neutral);
}

void TutorialManager::CheckQuestReceive(int questId) {
    const auto tutorial = _mstTuto ? _FindTutorial(WakeupType::QuestReceive, questId) : nullptr;
    if (!tutorial) return;
    // This replaces a tutorial already running. The screen and locator are forgotten, so Idle
    // waits for the step's screen to report itself through StartTutorial.
    _activeTutorial = tutorial;
    _curSceneNo = SceneNo::Unkown;
    _requestCallback = nullptr;
    _SetState(StateNo::Idle);
}

// One that has done all its steps without being cleared is cleared on the way. It is still given, and Idle skips it.
Ref<TutorialManager::Script> TutorialManager::_FindTutorial(WakeupType type, int value) const {
    for (const auto& tutorial : _mstTuto->tutorials) {
        if (tutorial->wakeupType != type || tutorial->wakeupValue != value) continue;
        const auto record = Progress().GetPack(tutorial->packId);
        if (record && record->isClear) continue;
        // No step id reaches the int limit, so this compares with the highest id of all: with
        // steps up to 30, progress of 30 clears the record and 20 does not.
        if (record) record->isClear = record->advanceId >= HighestStepBelow(*tutorial, std::numeric_limits<int>::max());
        return tutorial;
    }
    return nullptr;
}

// ---- Tutorial mode

void TutorialManager::_SetTutorialMode(bool isOn) {
    _isTutorialMode = IsRestrictLongTapGesture = isOn;
    _canvas->SetActive(isOn);
    // Leaving the mode also lifts the touch lock, which would otherwise stay over the game;
    // entering it leaves the lock as it is.
    if (!isOn) SetIsLockDisplay(false);
}

void TutorialManager::SetIsLockDisplay(bool isLock) {
    // Keeps to a single blocker: a repeated lock adds no second one, and an unlock without a lock
    // never reaches Destroy on an empty handle.
    if (isLock == IsLockDisplay()) return;
    if (isLock) {
        _lockDisplayObj = GameManager::AddSystemTouchDisable("TutoLockDisp");
    } else {
        std::exchange(_lockDisplayObj, nullptr)->Destroy();
    }
}

}  // namespace MrlApp::Parts::Tutorial
