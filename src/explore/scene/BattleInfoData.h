#pragma once

#include <deque>

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "explore/scene/OmakaseMode.h"

namespace MrlApp::Parts::Battle {
class ResultUnitAction;
}

namespace MrlApp::Scenes::Explore {

// The scene's record of the running voyage and its battle.
class BattleInfoData : public Object {
public:
    // The automatic command switch of a battle.
    class BattleAutoMode : public Object {
    public:
        void ClearMode() { isAutoUseOk = isRun = btnActive = false; }
        bool IsUseOk() const { return isAutoUseOk; }
        void StartMode() { isAutoUseOk = btnActive = true; }
        void SetBtnActive(bool flag) {
            if (isAutoUseOk) btnActive = flag;
        }
        bool IsBtnActive() const { return btnActive; }
        void PushBtn(bool flag) {
            if (!isAutoUseOk) return;
            btnActive = false;
            isRun = flag;
        }
        void SetIsRun(bool flag) {
            if (isAutoUseOk) isRun = flag;
        }
        bool IsRun() const { return isRun; }
        void ChangeIsRun() {
            if (isAutoUseOk) isRun = !isRun;
        }

    private:
        bool isAutoUseOk = false;
        bool isRun = false;
        bool btnActive = false;
    };

    int OceanId = 0;
    int IslandId = 0;
    int CheckPointId = 0;
    std::int16_t DeckNo = 0;
    bool IsRaidMode = false;
    bool IsFromRaidList = false;
    // The companion standing guard; 0 none.
    int Defence_CharId = 0;
    // The enemy the player marked; 0 lets the engine choose.
    int Target_CharId = 0;
    bool IsBattleTresure = false;
    Ref<DataTypeValue> TreasureBox;
    std::string TresureMessage;
    bool IsBossBattle = false;
    bool IsFirstAttack = false;
    bool IsSupriseAttack = false;
    bool IsEscape = false;
    // How the voyage closes on the server: 2 check point cleared, 1 home after an area, else a retire.
    int ClearState = 0;
    bool IsAttackEnd = false;
    // Records waiting for an attack's hit.
    std::deque<Ref<Parts::Battle::ResultUnitAction>> DamageAction;
    const Ref<OmakaseMode> Omakase = Make<OmakaseMode>();
    const Ref<BattleAutoMode> AutoBattle = Make<BattleAutoMode>();

    bool IsOmakaseModeOn() const { return Omakase->IsRunning(); }
    bool IsBattleAuto() const { return AutoBattle->IsRun(); }
};

}  // namespace MrlApp::Scenes::Explore
