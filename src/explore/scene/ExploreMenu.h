#pragma once

#include <optional>

#include "common/Prelude.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/DataTypeValue.h"
#include "data/user/UserFwd.h"
#include "ui/bases/ToExploreUI.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;
class FunctionAnimButton;
class FunctionOmakaseAnimButton;
class MenuAnimButton;

// The head-up display of a voyage: the command sets, auto-play and auto-battle, the message line, the event gauge
// with its chick, the area and island, the treasures, the turn counter and the yell waits. It holds no game
// state: it shows what the director and the explore hold, and turns taps into calls on the director.
class ExploreMenu : public ToExploreUI {
public:
    NAMED_MEMBER_ENUM(CommandBtnNo, int, B00_go = 0, B00_item = 1, B01_avoid = 2, B01_approach = 3, B01_item = 4,
                      B02_support = 5, B02_attack = 6, B02_item = 7, B03_support = 8, B03_attack = 9, B03_capture = 10,
                      B03_item = 11);

    struct ExploreMenuSystem : Object {
        bool IsUpdateEnd = false;
        bool IsClearMode = false;
        bool IsMenuBtnEnable = false;
        int NowMenuBtnNo = 0;
    };
    struct ExploreAreaData : Object {
        Ref<Master::CheckPoint> CheckPointData;
        int AreaMax = 0;
        int AreaNow = 0;
        int EventMax = 0;
        int EventNow = 0;
        void EventCntPlus() { EventNow = std::min(EventNow + 1, EventMax); }
    };
    struct ExploreMessageWindow : Object {
        Ref<Job> DisposeId;
        Ref<Job> EventGaugeId;
        Ref<Job> EventMsgId;
        bool WaitFlg = false;
        bool IsSkip = false;
    };
    struct ExpMenuObject;

    static constexpr auto AssetBundleName = "downloads/battle/scenes/battle_ui_00.ab";
    static constexpr auto SceneName = "battle_ui_00";
    static constexpr auto MenuName = "battle_ui_00";
    static constexpr auto CanvasName = "CV_battle_ui_00";

    static Routine CreateMenu(Handle<ExploreEventManager> manager);
    static Handle<ExploreMenu> GetExploreMenu();
    static bool IsReady() { return _isReady; }

    void MenuUpdateEnd();
    void MenuRestart();
    bool CheckMenuUpdateEnd() const { return !_expMenuSystem || _expMenuSystem->IsUpdateEnd; }
    void ExploreMenuStop();
    void Dispose();
    Handle<SceneObject> GetExpMenuObject() { return Owner(); }

    // ---- Command sets
    void OpenBtnMenu(int menuNo, bool display, bool noWait = false);
    void CloseNowBtnMenu();
    void SetBtnAnim(int menuNo, bool display, bool noWait = false);
    bool CheckNowBtnMenu(int menuNo) const { return MenuSystem()->NowMenuBtnNo == menuNo; }
    bool CheckBattleCommandInputNow() const;
    void SetBtnActive(bool flg) { MenuSystem()->IsMenuBtnEnable = flg; }
    bool CheckBtnActive() const;
    // Go! itself, whether or not its commands show.
    Handle<SceneObject> GoButton() const;
    void SetActiveMenuCommand(bool) {}

    void InitBtnMenu();
    void InitOmakaseBtn();

    // ---- Handlers of the buttons
    void BtnFuncGO();
    void BtnFuncItem(int menuNo);
    void BtnFuncItemCansel();
    void BtnFuncAproach();
    void BtnFuncDodge();
    void BtnFuncAttack();
    void BtnFuncYell();
    void BtnFuncCapture();
    void EnfFunc_HokakuItemListClose(int rtnFlg);
    void BtnFuncOption();
    void BtnFuncGetItem(int dummy);
    void BtnFuncOmakaseGO();
    void BtnFuncOmakaseOff();
    void BtnFuncAutoGO();
    void BtnFuncAutoOff();

    // ---- Auto-play and auto-battle
    bool CheckAutoModeNG(bool isOmakase) const;
    void SetOmakaseBtn(bool isActive);
    void StartOmakaseBtn(bool isDisp, bool isRaid);
    void EndOmakaseBtn();
    bool CheckAutoOmakaseOn();
    void SetExporeStartOmakase();
    void SetExporeStartOmakase_Battle();
    void BtnFuncOmakaseEnd();
    void SetDisplayOmakaseBtn(bool isOn);
    void StartAutoBtn(int menuNo, bool isDisp);
    void AutoBtnOff();
    void EndAutoBtn();
    void SetAutoBtn();

    // ---- Messages
    void SetEventMessage(const std::string& msg, bool waitflg, float time);
    Routine WaitEndEventMessage();
    void InitEventMessage();
    // Takes the line away at once, wherever it stands.
    void EndEventMessage();
    void SetCaptureMessage();
    void SetEventSkip() { MenuMessage()->IsSkip = true; }
    void ClearEventSkip() { MenuMessage()->IsSkip = false; }
    bool CheckEventSkip() const { return MenuMessage()->IsSkip; }
    // A line on a timer still coming in, standing or leaving; a line that waits to be ended does not count.
    bool IsEventMessageRunning() const { return MenuMessage()->EventMsgId && !MenuMessage()->WaitFlg; }

    // ---- Event gauge, area, island, treasures
    void InitEventGauge(int StartEvNo);
    void SetEventGauge();
    void EventGaugePuls();
    void ClearEventGauge();
    void InitCheckPointInfo();
    void SetTextAreaInfo();
    Routine ChangeIslandIcon();
    void SetOtakaraIcon();
    void UpdateOtakaraIcon();
    void SetOtakaraCount(int count);

    // ---- Party and battle
    void InitPartyInfo();
    void UpdatePartyInfo();
    void OtomoIconOff();
    void EnemyInconOff();
    void CharIconOff();
    void SetBattleTurn(int turn);
    void SetOenTurnText();
    void OenTurnDsp(bool isOn);
    void DisPlayOenTurn(bool isOn);
    bool CheckBattleNow() const;

    // ---- Item use
    void UpdateUseItemThumnail(const Ref<UserFarmItem>& itemData, int useCnt);
    void UseItemThumnailOFF();
    bool ItemUseOn();
    bool ItemUseOff();

    // ---- Clear mode
    void ClearModeOn();
    void ClearModeOff() { MenuSystem()->IsClearMode = false; }
    bool ChecklearMode() const { return MenuSystem()->IsClearMode; }

    const Ref<ExploreMenuSystem>& MenuSystem() const;
    const Ref<ExploreAreaData>& MenuAreaData() const;
    const Ref<ExploreMessageWindow>& MenuMessage() const;
    ExpMenuObject& ExpMenuInfo() const;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void InitExploreObject();
    Handle<SceneObject> _SetBtnObject(int menuNo) const;
    void SetPushCommandBtn(int menuNo, std::string_view btnName, int pushNo, Callback<void(int)> handler);
    Routine ClearInvisibleBtn(Handle<SceneObject> obj, int pushNo);
    // The set shown for a battle command: with a capture possible, the one that offers it.
    int CheckCommand_Hokaku(int menuNo, bool display);
    void CheckCommand_Yell(int set, bool display);
    void _SetYellButtons();
    void SetBtnBaseAll(int menuNo, bool display);
    void SetBtnBase_non(int set, bool isDisp);
    bool _IsCommandRefused() const;
    void _SayYellWait();
    bool _IsShowing() const;
    Routine ConnectFunc_ItemUseCansel();
    void _StartOmakase();
    Routine ActionEventMessage(float time);
    Routine ActionEventGauge();
    // What a word said over the voyage leaves in sight: the figures of her party and of the foes, and the panels.
    std::optional<Parts::UI::WordSight> _WordSight() const;
    static inline Handle<ExploreEventManager> _expEvMgr;
    static inline bool _isReady = false;

    mutable Ref<ExploreMenuSystem> _expMenuSystem;
    mutable Ref<ExploreAreaData> _expMenuAreaData;
    mutable Ref<ExploreMessageWindow> _expMenuMessage;
    mutable Ref<Object> _expMenuObj;
    bool isItemUse = false;
};

}  // namespace MrlApp::Scenes::Explore
