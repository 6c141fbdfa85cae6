#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"
#include "data/ListboxData.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace Platform {
class Template;
}  // namespace Platform

namespace MrlApp::Scenes::Mission {

struct ModalMissionArgment : SceneArgument {
    int SortOrder = 0;
    int Result = 0;

    void SetResult(int result) { Result = result; }
};

// The missions in progress, cleared and collected, in a tab per mission type. A cleared one is collected with a tap.
class MissionModalList : public Explore::ToExploreUIModal {
public:
    enum class MissonSort { All, Recived, Cleard };

    static constexpr auto AssetBundleName = "downloads/mission/scenes/modal_mission_ui_list.ab";
    static constexpr auto SceneName = "modal_mission_ui_list";
    static constexpr auto CanvasName = "CV_modal_mission_ui_list";
    static constexpr auto AssetBundleName_mission = "downloads/mission/prefabs.ab";
    // By status, from Received.
    static constexpr std::array PanelTemplates{"mission_list", "mission_list_clear", "mission_list_finish"};
    static constexpr std::array PartsTabList{"tab01", "tab02", "tab03", "tab04"};
    static constexpr int ThisModalOrder = UISortOrder::MainMenuOnModal;
    static constexpr int MessageModalOrder = UISortOrder::ItemDetailOnModal;
    static constexpr std::array MissionTypeCheckList{MissionType::Special, MissionType::Daily, MissionType::Monthly,
                                                     MissionType::Normal};

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

    // Cleared ones waiting to be collected first, then those in progress, then the collected; each by id.
    static void SortMissions(std::vector<Ref<QuestData>>& missions);
    static int GetSortNo(QuestStatus status);
    // Whether the sort shows a mission of that status at all.
    static bool IsShown(QuestStatus status, int sortType);
    // The types that have missions, in tab order, and whether each has one to collect.
    static std::vector<MissionType> TabTypes(const std::vector<Ref<QuestData>>& missions,
                                             std::vector<bool>* isCleard = nullptr);

private:
    struct PageInfoObj {
        Handle<SceneObject> obj_mission;
        std::vector<Ref<Template>> templates;
        std::vector<Handle<SceneObject>> obj_panel;
        std::vector<Handle<SceneObject>> obj_tabOn, obj_tabOff;
        std::vector<Handle<SceneObject>> obj_tabOn_Mark, obj_tabOff_Mark;
        std::vector<bool> isCleard;
    };

    Routine OnStart(Ref<SceneArgument> args) override;
    Routine ConnectFunc_GetMissionList();
    void InitPageInfo();
    void UpdateDisplay();
    void SetDropDownFunc();
    void UpdatePageInfo();
    void SetMissionPanel(int index, const QuestData& mission);
    void SetMissionPanelInfo(const Handle<SceneObject>& panel, const QuestData& mission);
    void ChangeListTab(int tabNo);
    void BtnFuncTab(int tabNo);
    void ActionPanelTouch_Clear(int key);
    Routine ConnectFunc_MissionClear(int key);
    void ClearModal_Close(const Ref<SceneArgument>& arg);
    Routine ConnectFunc_MissionClearAfter();
    void ActionPanelTouch_Reward(int key);
    void _SayCollected(int key);
    void _SayUnfinished(int key);
    void OnModal_Close();
    void BtnFuncHome();
    // None while no tab is shown.
    std::optional<MissionType> _CurrentType() const;

    Ref<ModalMissionArgment> _sceneArg;
    PageInfoObj _pageInfo;
    int _tabNo = 0;
    std::vector<MissionType> _msTypeList;
    Ref<QuestList> _missionList = Make<QuestList>();
    Ref<ListboxData> _listbox;
    int _sortType = 0;
};

}  // namespace MrlApp::Scenes::Mission
