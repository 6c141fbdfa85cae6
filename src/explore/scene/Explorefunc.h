#pragma once

#include <deque>

#include "common/Prelude.h"

namespace MrlApp::Scenes::Explore {

// The numbered steps of a voyage. The numbers are what every part of the scene queues and tests.
NAMED_ENUM(Explorefunc, std::int16_t, Non = 0, Init = 1, Start = 2, StartBattle = 3, BtnWait_Go = 4, Auto_Go = 5,
           NextMove = 6, Event = 7, BtnEvent = 8, GetTresure = 9, AreaStart = 10, AreaClear = 11, AreaReturn = 12,
           NextAreaBtn = 13, Clear = 14, Check_BattleData = 15, BattleStart = 16, BattleCommand = 17, BattleAttack = 18,
           BattleCommandEnd = 19, BattleEnd = 20, BattleLose = 21, BattleContinue = 22, ItemUseExploretleEscape = 23,
           ItemUseBattleEscape = 24, ItemUseOtomo = 25, ItemUseExploreEscapeFromBattle = 26, ItemUseErr = 27,
           Check_RaidData = 28, RaidEncount = 29, RaidBtnWait = 30, RaidBattleStart = 31, RaidBattleAction = 32,
           RaidBattleSkip = 33, RaidBattleResult = 34, RaidBattleAfter = 35, RaidBattleEnd = 36, RaidBattleRetry = 37,
           RaidBattleInitFromList = 38, RaidTresure = 39, SystemEventCount = 40, End = 41);

// One queued step.
struct ExploreData {
    Explorefunc eventNo = Explorefunc::Non;
    // Handed to the step's routine; empty when it has none.
    std::string eventMsg;
    // Read by NextMove only: 0 a plain move, 1 into a battle, 2 to a chest.
    int addEventType = 0;
};

// The step queue with its ready mark: the dispatcher takes a step only while the mark is set.
class SceneDataFunc : public Object {
public:
    void AddScene(ExploreData data) { funcList.push_back(std::move(data)); }
    // The head, which is removed.
    ExploreData GetScene() {
        ExploreData head = funcList.at(0);
        funcList.pop_front();
        return head;
    }
    int GetSceneCount() const { return static_cast<int>(funcList.size()); }
    void SceneListClear() { funcList.clear(); }
    void SetLoadFlg(bool flag) { isLoad = flag; }
    bool IsLoad() const { return isLoad; }
    void SetEventNo(Explorefunc no) { eventNo = no; }
    Explorefunc GetEventNo() const { return eventNo; }
    void SetCoroutine(Ref<Job> job) { sceneCoroutine = std::move(job); }
    const Ref<Job>& GetCoroutine() const { return sceneCoroutine; }
    void SetRaidNow(bool flag) { isRaidNow = flag; }
    bool IsRaidNow() const { return isRaidNow; }

private:
    std::deque<ExploreData> funcList;
    bool isLoad = false;
    Explorefunc eventNo = Explorefunc::Non;
    // The step routine started last; none for the steps that are plain calls.
    Ref<Job> sceneCoroutine;
    bool isRaidNow = false;
};

}  // namespace MrlApp::Scenes::Explore
