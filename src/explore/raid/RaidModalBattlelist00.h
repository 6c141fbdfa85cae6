#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "explore/raid/ActionRaid.h"
#include "explore/raid/dialogs/ConfigRaid.h"
#include "explore/raid/dialogs/RaidModalCom.h"
#include "explore/raid/dialogs/RaidModalListBase.h"

namespace MrlApp::Scenes::Explore {

// The raid lobby: the bosses one found or was called to, the raids that ended and wait to be claimed, and the
// history. A boss opens its entry, an ended raid its outcome, a past one its log.
class RaidModalBattlelist00 : public RaidModalListBase {
public:
    static constexpr auto AssetBundleName = "downloads/battle/scenes/modal_raid_ui_battlelist00.ab";
    static constexpr auto SceneName = "modal_raid_ui_battlelist00";
    static constexpr auto CanvasName = "CV_modal_raid_ui_battlelist00";
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal;
    static constexpr auto AssetBundle_Panel = "downloads/battle/prefabs.ab";
    static constexpr std::array<std::string_view, 5> Template_Panel{"raid_detail_s00.prefab", "raid_detail_s01.prefab",
                                                                    "raid_detail_s02.prefab", "raid_detail_s03.prefab",
                                                                    "raid_detail_s04.prefab"};
    static constexpr std::array<std::string_view, 3> PartsTabList{"tab01", "tab02", "tab03"};
    static constexpr std::array<std::string_view, 5> PartsRBTypeList{
        "icon_raidboss_rare", "icon_raidboss_fire", "icon_raidboss_water", "icon_raidboss_wood", "icon_raidboss_light"};
    static constexpr int RAID_MYLIST_MAX = ConfigRaid::RAID_MYLIST_MAX, RAID_ENDLIST_MAX = ConfigRaid::RAID_ENDLIST_MAX;
    static constexpr float TIME_RELOAD_WAIT = ConfigRaid::TIME_RELOAD_WAIT;

    NAMED_MEMBER_ENUM(RaidPanel, int, Kara, Find, End, Gild, Kara_Gild);

    // One panel of the my list or the call list: its template and its touch key (-1 for an empty slot).
    struct PanelPlan {
        RaidPanel panel = RaidPanel::Kara;
        int key = -1;
    };
    static std::vector<PanelPlan> PlanMyList(const Parts::RaidSub::ActionRaidSubEntryList::ResultEntry& entry);
    static std::vector<PanelPlan> PlanCallList(const Parts::RaidSub::ActionRaidSubEntryList::ResultEntry& entry);

    static Ref<RaidListArgument> Create(const SceneArgument::Handler& actionEnd);

    Routine RaidConnectFunc_UpdateListPage();
    Routine RaidConnectFunc_PushReloadBtn();
    std::vector<int> GetEndListBossIdList() const;
    int GetEndListCount() const;
    int GetNowEventId() const;
    Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass> GetFreePassInfo(int tapNo) const;
    void DesplayInfoData(const Handle<SceneObject>& panel, bool show) const;
    void FlicFunc(bool /*plus*/) {}
    // A failed list request has closed it; a dialog waiting on it then skips its callbacks.
    bool IsClosed() const { return _isClosed; }

    // The outcome last collected for an ended raid.
    Ref<Parts::RaidSub::ActionRaidSubBattleResult::Result> raidResult;

protected:
    void SetBossPanelInfo(const Handle<SceneObject>& panel, int index) override;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    // The boss panels' times to escape count down while the lobby is open, as the boss window's does.
    void OnFrame() override;
    const Ref<Parts::ActionRaid>& MrlRaidAction();
    void InitRaidInfoData(int tab);
    void CreateRaidInfoPage(int tab);
    void MakeMyAndCallList();
    void CreatePage_MyAndCallList();
    void CreatePage_EndList();
    void CreatePage_HistoryList();
    void ChangeListTab(int newTab);
    Routine RaidConnectFunc_ReloadData(int tab);
    void PageObjectClear();
    void SetBossInfo(const Handle<SceneObject>& panel, const Ref<Types::UserRaidboss>& boss, bool entryList);
    // The time to escape and the combo of a panel of the my list or the call list.
    void SetPanelTimes(const Handle<SceneObject>& panel, const Types::UserRaidboss& boss);
    Ref<Types::UserRaidboss> GetTouchBossInfo(int tapNo) const;
    void TouchBossFunc(int tapNo);
    // What an empty slot waits for.
    enum class EmptySlot { Own, Call, Guild };
    void TouchEmptySlot(int slot);
    Routine RaidConnectFunc_CallGetRaidResult(Ref<Types::UserRaidboss> boss);
    void HideLobby();
    void ShowLobby();
    void BtnFuncReload();
    void BtnFuncRecive();
    void BtnFuncBossSearch();
    Routine _BossSearch();
    void BtnFuncClose();
    void BtnFuncClose_NoGuard();
    void BtnFuncTab(int newTab);
    Routine _ChangeTab(int newTab);
    void _ListLoadError(const std::string& message);
    void _ResultError(const std::string& message);
    void _OnEntryEnd(bool reload);

    Ref<Parts::ActionRaid> _raidAction;
    std::vector<Handle<SceneObject>> _listTab;
    std::vector<Handle<SceneObject>> _mylistObj, _calllistObj, _endlistObj;
    // The panels of the my list and the call list that show a boss, with it.
    std::vector<std::pair<Handle<SceneObject>, Ref<Types::UserRaidboss>>> _timedPanels;
    std::int64_t _timesShownAt = 0;
    Handle<Button> _reloatBtn;
    int _HistoryPageNow = 0;
    // Set when the lobby closes: a routine that waits on it stops there.
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Explore

namespace MrlApp::Parts::UI {
// The event dialog names the lobby among the shared dialogs.
using Scenes::Explore::RaidModalBattlelist00;
}  // namespace MrlApp::Parts::UI
