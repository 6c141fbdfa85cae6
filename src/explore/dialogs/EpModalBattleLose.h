#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// A lost battle: revive for gems, or give up.
class EpModalBattleLose : public ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_battle_ui_lose.ab";
    static constexpr auto SceneName = "modal_battle_ui_lose";
    static constexpr auto CanvasName = "CV_modal_battle_ui_lose";
    static constexpr auto TextTitle = "TXM_lose", TextMsg1 = "TXM_message", TextHave = "TX_haveNum",
                          TextAfter = "TX_afterNum", TextGiveUp = "TXM_giveup", TextRevival = "TXM_revival";
    static constexpr auto BtnGiveUp = "BTN_giveup", BtnRevival = "BTN_revival";
    static constexpr int ThisModalOrder = UISortOrder::MainMenuOnModal;
    // The remaining amount when the gems do not reach.
    static constexpr Color ShortColor{1, 0.16f, 0.09f, 1};

    static void Create(Handle<ExploreEventManager> manager);

    // What is held, and what a revival leaves: 0 when it cannot be paid.
    static int GetAfterJewel(int held, int price) { return held < price ? 0 : held - price; }

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void BtnFuncGiveUp();
    void BtnFuncRevival();
    Routine ConnectFunc_Rebirth();
    void UpdateDlgDesplay();
    void EndFunc_CloseRebirhtMenu();
    void _OnAnswer(int answer) { _answer = answer; }

    static inline Handle<ExploreEventManager> _expEvMgr;
    Handle<SceneObject> _btnObj_Revival;
    // 1 yes, 0 no; -1 while the confirmation is open.
    int _answer = -1;
};

}  // namespace MrlApp::Scenes::Explore
