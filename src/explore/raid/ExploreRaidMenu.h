/*
 * Holds the object names, the button order and the state that the raid command menu works from.
 * The arrays are parallel: one index from 0 to 2 means the same power in the button, cover, mark,
 * label and cost tables, and 3 is the item where a table has it. The static fields carry the
 * opening arguments from CreateRaidMenu to the instance that the loaded scene brings, while the
 * objects it finds are kept in RaidMenuInfo.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/ConfigRaid.h"
#include "ui/bases/ToExploreUI.h"

namespace Platform {
class Animator;
}  // namespace Platform

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The command menu of a raid battle, a screen beside the explore scene: the BP gauge, the three powers (1, 3 or
// 6 BP), the BP item, "later", the boss information, the party and boss HP gauges with the weak points, and the
// note that a touch skips the turns. It talks to no server: its buttons call the director.
class ExploreRaidMenu : public ToExploreUI {
public:
    // The values double as indexes into SelectBtn and pushEffList, so reordering them would light
    // the wrong mark.
    NAMED_MEMBER_ENUM(RaidCommandBtnNo, int, PowL = 0, PowM = 1, PowH = 2, Item = 3);

    // Keeps the command group's objects together with the flag that admits presses. Its display
    // methods accept missing objects, so they may be called before the screen is wired.
    struct RaidMenuInfo : Object {
        Handle<SceneObject> obj_btn;
        Handle<Animator> anim_btn;
        // True while the commands accept a press. It is a gate, not a record that something was
        // pressed.
        bool btnPush = false;
        // The grey covers, one for each power in the order of battleUseBp; a cover is shown while
        // its power cannot be paid.
        std::vector<Handle<SceneObject>> obj_btn_off;
        // The command group has been neither shown nor hidden by its animator yet.
        bool isFirst = true;
        Handle<SceneObject> pushEffTop;
        // The lit marks in the order of SelectBtn, all below pushEffTop, which must be active for
        // any of them to be seen.
        std::vector<Handle<SceneObject>> pushEffList;
        Handle<SceneObject> obj_skipMsg;
        Handle<Animator> anim_skip;

        void SetBtnObject(Handle<SceneObject> obj, Handle<Animator> anim);
        void SetSkipObject(Handle<SceneObject> obj, Handle<Animator> anim);
        void DisplayRaidMenu(bool show);
        void BtnEnable(bool flag) { btnPush = flag; }
        bool CheckBtnEnable() const { return btnPush; }
        void SetSkipOn();
        void SetSkipTap();
        void SetSkipOff();
    };

    static constexpr auto AssetBundleName = "downloads/battle/scenes/raid_ui_00.ab";
    static constexpr auto SceneName = "raid_ui_00";
    static constexpr auto MenuName = "raid_ui_00";
    static constexpr auto CanvasName = "CV_Raid_ui_00";
    static constexpr auto PartsNameBtnRaid = "BTN_raid";
    static constexpr auto PartsAreaTop = "area_name", PartsPGageTop = "p_gauge", PartsOtakaraTop = "otakaraa",
                          PartsGetItemTop = "Get_item", PartsOptionTop = "BTN_option";
    static constexpr auto btnBaseNameTop = "raid_command", btnBaseNameAfter = "atode_btn";
    static constexpr auto btnBaseNameAtk1 = "button_01", btnBaseNameAtk2 = "button_02", btnBaseNameAtk3 = "button_03",
                          btnBaseNameItem = "button_04";
    static constexpr std::array<const char*, 4> btnNameList{btnBaseNameAtk1, btnBaseNameAtk2, btnBaseNameAtk3,
                                                            btnBaseNameItem};
    // The numbers in these names are only part of the scene's object names; what a power costs is
    // read from battleUseBp.
    static constexpr auto btnNameAtk1 = "BTN_powerx1", btnNameAtk2 = "BTN_powerx4", btnNameAtk3 = "BTN_powerx9",
                          btnNameItem = "BTN_item", btnNameAfter = "BTN_atode";
    static constexpr auto btnNameAtk1_Off = "BTN_powerx1_off", btnNameAtk2_Off = "BTN_powerx4_off",
                          btnNameAtk3_Off = "BTN_powerx9_off";
    static constexpr std::array<const char*, 3> btnOffList{btnNameAtk1_Off, btnNameAtk2_Off, btnNameAtk3_Off};
    static constexpr auto PartsSelectBtnTop = "command_select";
    static constexpr std::array<const char*, 4> SelectBtn{"powerx1", "powerx4", "powerx9", "item"};
    static constexpr auto TexttBtn = "TX_bp_num";
    // The labels of the three powers, and of a pass's attack.
    static const std::array<int, 4> btnBPTextNum;
    static constexpr std::array<int, 3> battleUseBp{ConfigRaid::RAID_USEBP_L, ConfigRaid::RAID_USEBP_M,
                                                    ConfigRaid::RAID_USEBP_H};
    static constexpr auto PartsNameBpGauge = "BP_Gauge", TextBpNum = "TXM_Time", TextBpTime = "";
    static constexpr auto PartsNameGaugeBase = "vs_gauge", PartsNameMyGauge = "gauge_left",
                          PartsNameBossGauge = "gauge_right";
    static constexpr auto PartsNameWeak1 = "weakpoint_variable01", PartsNameWeak2 = "weakpoint_variable02";
    static constexpr std::array<const char*, 3> weakPointList{PartsNameWeak1, PartsNameWeak2, ""};
    // Indexed by a weak point's state, which is why mark_02 stands before mark_01. The first entry
    // belongs to state 0 and is skipped when marks are switched.
    static constexpr std::array<const char*, 4> weakMarkList{"", "mark_00", "mark_02", "mark_01"};
    static constexpr auto MarkNameItem_Ng = "mark_00", MarkNameItem_Ok = "mark_01", MarkNameItem_Get = "mark_02",
                          MarkNameItem_Line = "line";
    static constexpr auto TextRaidSkip = "massage_skip";
    // Seconds for which the pressed button gives way to its mark.
    static constexpr float PushEffectSeconds = 1;

    // Loads the screen beside the explore scene.
    static Routine CreateRaidMenu(Handle<ExploreEventManager> manager, bool fromList, bool isOn);
    static Handle<ExploreRaidMenu> GetRaidMenu();
    // True once OnStart has finished its set-up. A new CreateRaidMenu or a Dispose turns it false
    // again.
    static bool IsReady() { return isReady; }
    void Dispose();
    void RaidMenuStop() {}

    // ---- Display states
    void RaidMenuOff();
    void RaidMenuReStart();
    void HoldPowers();
    void RaidMenuOn(bool isOn);
    void SetRaidBtnAnim(bool display);
    void SetRaidMenu_BattleStart();
    void SetRetryMenu();

    // ---- Gauges and weak points
    void SetStartHPGauge();
    void UpdateHpGauge(bool isLast);
    void SetRaidMenuWeakMark();
    void ClearRaidMenuWeakMark();
    void UpDateWeakMark(const Ref<UserRaidboss>& battleBossInfo, int idx);
    void WeakMarkOff();

    // ---- Buttons
    bool CheckBtnActive() const;
    bool CheckUseBp(int index) const;
    void SetAttackBtnOff();
    void BtnFuncRaidInfo();
    // Takes a power's index, not an amount of BP; the director receives the same index.
    void BtnFuncAtk(int useBpIdx);
    void SayBpShort(int useBpIdx);
    bool HasParty() const;
    void BtnFuncItem();
    void BtnFuncItem_BpGauge(int type);
    void BtnFuncAfter();
    Routine ClearInvisibleBtn(Handle<SceneObject> obj, int pushNo);
    // Frees the powers only if its number is still the latest one that HoldPowers gave out.
    Routine ReleasePowers(int hold);

    // ---- The skip note
    void SetSkip(bool isOn);
    void InitSkip();

    const Ref<RaidMenuInfo>& RaidMenu() const;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void InitRaidMenu();
    // Passes no to the handler and uses pushNo to choose the lit mark.
    void SetPushCommandBtn(const char* btnName, Callback<void(int)> actionPush, int no, int pushNo,
                           const Handle<SceneObject>& parent);
    void SetPushCommandBtn(const char* btnName, Callback<> actionPush, int pushNo, const Handle<SceneObject>& parent);
    void EndFuncItemModalClose(const Ref<SceneArgument>& arg);
    void EndFuncItemModalClose_BpGauge(const Ref<SceneArgument>& arg);
    void EndFuncItemModalClose_Com();
    Handle<SceneObject> Canvas() const;

    // Static because it is set before the instance exists; it is shared by whichever menu the
    // scene brings, until Dispose clears it.
    static inline Handle<ExploreEventManager> _expEvMgr;
    static inline bool isReady = false;
    // Set when the battle was opened from the boss list: the commands then start hidden and the
    // powers are not held at set-up.
    static inline bool isFromList = false;
    // Whether the canvas is visible when OnStart ends.
    static inline bool isDisplay = true;

    // Mutable so that the const RaidMenu can create it on first use.
    mutable Ref<RaidMenuInfo> _raidMenu;
    // Party HP at the start of the battle, the full length of its gauge for the later updates.
    int _otomoHpMax = 0;
    // Number of the latest hold; a release routine carrying an older number does nothing.
    int _powersHold = 0;
    // The power buttons found at set-up. A missing one is left out, so an index here need not be
    // the power's index.
    std::vector<Handle<Button>> _powers;
    int _bossHpMax = 0;
};

}  // namespace MrlApp::Scenes::Explore
