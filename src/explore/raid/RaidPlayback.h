#pragma once

#include "common/Prelude.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/ConfigRaid.h"
#include "explore/scene/ExploreEventManager.h"

namespace Platform {
class Slider;
}  // namespace Platform

namespace MrlApp::Scenes::Explore {

// One of the two damage numbers of a raid turn, the boss's or the party's.
struct ExploreEventManager::RaidDmgObject : Object {
    Handle<SceneObject> BaseObj;
    Handle<SceneObject> TextObj;
    Handle<Text> MText;
    Handle<SceneObject> RectTfm;
    Vec2 StartPos;
    // How far from StartPos the number is drawn, in the canvas's units: the boss's leans off its figure.
    Vec2 Lean;

    void SetActive(bool isActive);
    void InitPos();
    void SetStartPos();
    void SetDamageText(int num);
    void InitDisPlay();
    void StartDisPlay(int num);
};

// A raid HP bar, eased towards its target over 20 updates.
struct ExploreEventManager::RaidHpBarObject : Object {
    static constexpr int Steps = 20;

    Handle<Slider> slider_hp;
    float nowHp = 1;
    float maxHp = 1;
    float nextHp = 1;
    float plusVal = 0;
    float plusCnt = 0;

    void InitHp(float now, float max);
    void SetNextHp(float next, float max);
    void UpdateVal();
};

// What a raid battle keeps while its turns play: the boss, the server's three replies, the turn, and each turn's
// damage on both sides.
struct ExploreEventManager::RaidInfoData : Object {
    static constexpr int RESULT_DRAW = ConfigRaid::RESULT_DRAW, RESULT_WIN = ConfigRaid::RESULT_WIN,
                         RESULT_LOSE = ConfigRaid::RESULT_LOSE;

    Ref<UserRaidboss> RaidBoss;
    Ref<Parts::RaidSub::BattleEnterResultEnter> DataEnter;
    Ref<Parts::RaidSub::BattleResultResult> DataResult;
    Ref<Parts::RaidSub::BattleCallHelpResult> DataCallHelp;
    bool IsHpBarInit = false;
    int Turn = 0;
    int BattleResult = RESULT_DRAW;
    // The index of the chosen power, 0 to 2.
    int UseBp = 0;
    std::vector<int> OtomoDamage;
    std::vector<int> BossDamage;
    Ref<RaidDmgObject> Dmg_Boss = Make<RaidDmgObject>();
    Ref<RaidDmgObject> Dmg_Otomo = Make<RaidDmgObject>();
    bool RaidSkip = false;
    Ref<Job> DamegeAction;
    bool IsAreaClear = false;
    bool IsCheckPointClear = false;

    // `screen` in whole pixels: the numbers stand 240 either side of its centre.
    explicit RaidInfoData(Vec2 screen);

    // Keeps the boss and the clear flags.
    void ClearData();
    void ClearDamage() {
        OtomoDamage.clear();
        BossDamage.clear();
    }
    int GetNowTurn(bool /*isLast*/) const { return Turn; }
    int GetTurnData_OtomoDamage() const { return Turn >= 0 && Turn < CountOf(OtomoDamage) ? OtomoDamage[Turn] : 0; }
    int GetTurnData_BossDamage() const { return Turn >= 0 && Turn < CountOf(BossDamage) ? BossDamage[Turn] : 0; }
    int GetToatalDamage() const;
    int GetBossId() const;
};

}  // namespace MrlApp::Scenes::Explore
