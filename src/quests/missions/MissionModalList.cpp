/*
 * Shows the player's missions in tabs by type and lets a cleared one be collected. OnStart loads
 * the texts, the panel templates, the missions and the sort choices, and only then lays out the
 * page. The rest works from _missionList in its sorted order: UpdateDisplay derives the tabs from
 * it, UpdatePageInfo the panels, and a panel's touch carries a position in it. Collecting runs the
 * server call, the reward dialog, a fresh fetch and the rebuild in that order, with taps and
 * notices held until the end or a failure.
 */
#include "quests/missions/MissionModalList.h"

#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "common/collections/ListExtension.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "quests/ModalGetItem.h"
#include "quests/missions/MissionModalReward.h"
#include "texts/Mission.h"
#include "ui/LoadTemplate.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Mission {

REGISTER_COMPONENT(MissionModalList);

namespace {

constexpr int LargestShown = 99'999'999;

// In the order of MissionTypeCheckList: UpdateDisplay finds a type's position there and reads the
// caption at the same position here, so the two arrays must change together.
constexpr std::array TabCaptions{TextLabel::MISSION_TAB_SPECIAL, TextLabel::MISSION_TAB_DAILY,
                                 TextLabel::MISSION_TAB_MANTHLY, TextLabel::MISSION_TAB_NORMAL};

// A hold needs its release: ConnectFunc_MissionClear sets it and lifts it itself on failure, while
// after a success ConnectFunc_MissionClearAfter does. Without a checker this does nothing.
void HoldNotices(bool isWait) {
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(isWait);
}

}  // namespace

void MissionModalList::Create(const SceneArgument::Handler& actionEnd, int sortOrder) {
    const auto argument = Make<ModalMissionArgment>();
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

// Places each status in its own band, to which SortMissions adds the quest id. Id 42 becomes 42
// when cleared, 100,042 in progress and 200,042 once collected. The bands stay apart as long as
// ids are below 100,000.
int MissionModalList::GetSortNo(QuestStatus status) {
    switch (status) {
        case QuestStatus::Cleared: return 0;
        case QuestStatus::ClearedReward: return 200'000;
        default: return 100'000;
    }
}

void MissionModalList::SortMissions(std::vector<Ref<QuestData>>& missions) {
    const auto key = [](const Ref<QuestData>& mission) { return mission->questId + GetSortNo(mission->status); };
    // A key below 1 ties with everything, which the stable sort allows.
    Common::ListExtension::insertionSort(missions, [key](const Ref<QuestData>& a, const Ref<QuestData>& b) {
        const int ka = key(a);
        const int kb = key(b);
        if (ka < 1 || kb < 1) return 0;
        return ka < kb ? -1 : ka > kb ? 1 : 0;
    });
}

bool MissionModalList::IsShown(QuestStatus status, int sortType) {
    if (status != QuestStatus::Received && status != QuestStatus::Cleared && status != QuestStatus::ClearedReward)
        return false;
    // The sort type is a position among the choices, with 0 for all. The others lie 3 below the
    // status number they ask for, so 1 matches status 4 and 2 matches status 5.
    return sortType == ToInt(MissonSort::All) || ToInt(status) == sortType + 3;
}

// Counts missions of every status, whatever the sort in use, so a tab can exist while its list
// shows no panel. isCleard gets one entry per returned type, at the same position: a daily mission
// in progress and a cleared normal one give Daily and Normal with false and true. Entries are
// appended, so the caller passes in an empty vector.
std::vector<MissionType> MissionModalList::TabTypes(const std::vector<Ref<QuestData>>& missions,
                                                    std::vector<bool>* isCleard) {
    std::vector<MissionType> types;
    for (const MissionType type : MissionTypeCheckList) {
        int count = 0;
        bool hasCleared = false;
        for (const auto& mission : missions) {
            if (mission->missionType != type) continue;
            ++count;
            hasCleared |= mission->status == QuestStatus::Cleared;
        }
        if (count == 0) continue;
        types.push_back(type);
        if (isCleard) isCleard->push_back(hasCleared);
    }
    return types;
}

Routine MissionModalList::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    _sceneArg = args.As<ModalMissionArgment>();
    co_await GetTextUnitData(TextLabel::FILE_MISSION);

    // Each load is awaited before the next starts, which keeps the templates in the order of
    // PanelTemplates; SetMissionPanel picks one by position.
    for (const char* name : PanelTemplates) {
        co_await Parts::LoadTemplate(AssetBundleName_mission, name,
                                     [this](Ref<Template> loaded) { _pageInfo.templates.push_back(loaded); });
    }
    co_await ConnectFunc_GetMissionList();
    co_await GameMasterData::LoadListboxData("mission", [this](Ref<ListboxData> choices) { _listbox = choices; });

    SetPushEnable(false);
    SetPushButon("BTN_Close", Bind(this, &MissionModalList::BtnFuncHome), CanvasName);
    InitPageInfo();
}

Routine MissionModalList::ConnectFunc_GetMissionList() {
    const auto action = Make<ActionMissionList>();
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    // On failure the list already held stays, at first the empty one the member starts with, so
    // callers go on to build the page either way.
    if (!action->Result->IsOk()) co_return;
    _missionList = action->GetMissionList();
    SortMissions(_missionList->quests);
}

void MissionModalList::InitPageInfo() {
    SetTextMesh("TXM_title", GetGameText(TextLabel::MISSION_TITLE));
    // Has to run before the loop below, which hides the tabs beyond _msTypeList.
    UpdateDisplay();
    const auto contents = GetGameObject("contents");
    for (int i = 0; i < CountOf(PartsTabList); ++i) {
        const char* tab = PartsTabList.at(i);
        const auto on = GetGameObject(tab, "tab_on", contents);
        const auto off = GetGameObject(tab, "tab_off", contents);
        _pageInfo.obj_tabOn.push_back(on);
        _pageInfo.obj_tabOff.push_back(off);
        _pageInfo.obj_tabOn_Mark.push_back(GetGameObject("IMG_newMark", on));
        _pageInfo.obj_tabOff_Mark.push_back(GetGameObject("IMG_newMark", off));
        SetActiveObject(_pageInfo.obj_tabOn_Mark.back(), false);
        SetActiveObject(_pageInfo.obj_tabOff_Mark.back(), false);
        SetPushButon(tab, Bind(this, &MissionModalList::BtnFuncTab), i, GetGameObject("tab_btn", contents));
        if (i >= CountOf(_msTypeList)) {
            SetActiveObject(on, false);
            SetActiveObject(off, false);
            SetActiveObject(tab, false, GetGameObject("tab_btn", contents));
        }
    }
    _pageInfo.obj_mission = GetGameObject("details");
    SetDropDownFunc();
    // Without the list's choices nothing else builds the panels.
    if (!_listbox) UpdatePageInfo();
    UICanvas->Owner()->SetActive(true);
    SetPushEnable(true);
}

// Brings the tabs in line with the current missions. With the third of three tabs open and its
// last mission gone, _tabNo goes from 2 to 1; with no tab left it is 0, and _CurrentType yields
// none.
void MissionModalList::UpdateDisplay() {
    // TabTypes only appends, so old flags would shift the new ones away from their tabs.
    _pageInfo.isCleard.clear();
    _msTypeList = TabTypes(_missionList->quests, &_pageInfo.isCleard);
    std::vector<std::string> captions;
    for (const MissionType type : _msTypeList) {
        const auto position = std::ranges::find(MissionTypeCheckList, type) - MissionTypeCheckList.begin();
        captions.push_back(GetGameText(TabCaptions.at(position)));
    }
    // A collect can take the last mission of a tab away.
    _tabNo = std::clamp(_tabNo, 0, std::max(CountOf(_msTypeList) - 1, 0));
    const auto contents = GetGameObject("contents");
    for (const char* side : {"tab_on", "tab_off"}) {
        for (int i = 0; i < CountOf(PartsTabList); ++i) {
            const auto tab = GetGameObject(PartsTabList.at(i), side, contents);
            SetTextMesh("TXM_text", i < CountOf(captions) ? captions.at(i) : "", tab);
        }
    }
}

void MissionModalList::SetDropDownFunc() {
    if (!_listbox) return;
    const auto dropdown = GetDropDownComponent("DD_Sort");
    if (!dropdown) return;
    const std::vector<std::string> names = _listbox->Names();
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetValue(_listbox->defaultIndex);
    // The position chosen is used directly as the MissonSort number, so the choices have to come
    // in that enum's order. dropdown and names are captured by value because the watch outlives
    // this call.
    Watch(
        this, [dropdown] { return dropdown->Value(); }, Bind(this, [this, dropdown, names](int chosen) {
            _sortType = chosen;
            UpdatePageInfo();
            if (chosen >= 0 && chosen < CountOf(names)) SetTextMesh("Label", names.at(chosen), dropdown->Owner());
        }));
}

std::optional<MissionType> MissionModalList::_CurrentType() const {
    if (_tabNo < 0 || _tabNo >= CountOf(_msTypeList)) return std::nullopt;
    return _msTypeList.at(_tabNo);
}

void MissionModalList::UpdatePageInfo() {
    // The member is emptied before the old panels are destroyed, leaving SetMissionPanel to fill
    // it with the new ones alone.
    for (const auto& panel : std::exchange(_pageInfo.obj_panel, {}))
        if (panel) panel->Destroy();
    if (const auto type = _CurrentType()) {
        const auto& missions = _missionList->quests;
        // The index runs over the whole list, not the tab: daily missions at positions 2 and 5 get
        // the keys 2 and 5, which the touch handlers pass to quests.at.
        for (int i = 0; i < CountOf(missions); ++i) {
            if (missions.at(i)->missionType == *type) SetMissionPanel(i, *missions.at(i));
        }
    }
    // Entry i belongs to tab i, as both come out of TabTypes. The flags ignore the sort, so a mark
    // can show while the cleared missions are filtered away.
    for (int i = 0; i < CountOf(_pageInfo.isCleard); ++i) {
        const bool isCleard = _pageInfo.isCleard.at(i);
        if (i < CountOf(_pageInfo.obj_tabOn_Mark)) SetActiveObject(_pageInfo.obj_tabOn_Mark.at(i), isCleard);
        if (i < CountOf(_pageInfo.obj_tabOff_Mark)) SetActiveObject(_pageInfo.obj_tabOff_Mark.at(i), isCleard);
    }
}

void MissionModalList::SetMissionPanel(int index, const QuestData& mission) {
    // Must precede the template lookup, as only these three statuses have a template. The
    // subtraction below puts Received at position 0 of PanelTemplates.
    if (!IsShown(mission.status, _sortType)) return;
    const auto& panelTemplate = _pageInfo.templates.at(ToInt(mission.status) - ToInt(QuestStatus::Received));
    if (!panelTemplate || !_pageInfo.obj_mission) return;
    const auto panel = panelTemplate->Instantiate(_pageInfo.obj_mission);
    panel->SetActive(true);
    panel->SetLocalScale({1, 1, 1});
    _pageInfo.obj_panel.push_back(panel);
    SetMissionPanelInfo(panel, mission);

    if (mission.status == QuestStatus::Received) {
        if (const auto icon = GetGameObject("RIMG_item", panel))
            AddImgTouch(icon, index, Bind(this, &MissionModalList::ActionPanelTouch_Reward));
        // Beside its reward's picture, a tap on one still under way says why it collects nothing yet. On the area
        // beneath the picture, not the panel, whose touch would vie with the picture's for a tap on it.
        if (const auto area = GetGameObject("TapArea", panel))
            AddImgTouch(area, index, Bind(this, &MissionModalList::_SayUnfinished));
    } else if (mission.status == QuestStatus::Cleared) {
        AddImgTouch(panel, index, Bind(this, &MissionModalList::ActionPanelTouch_Clear));
    } else {
        // The list sorts a collected mission down after its reward, so the next tap often lands on it: it says so
        // rather than nothing.
        AddImgTouch(panel, index, Bind(this, &MissionModalList::_SayCollected));
    }
}

void MissionModalList::_SayCollected(int /*key*/) {
    // Only a word: the guard stays as it is, on for the next tap.
    if (!CheckTouch() || !GetPushEnable()) return;
    Parts::UI::UICommonMessage::Create(Localize("このミッションの報酬はもう受け取りました。"), {}, MessageModalOrder);
}

void MissionModalList::_SayUnfinished(int /*key*/) {
    if (!CheckTouch() || !GetPushEnable()) return;
    Parts::UI::UICommonMessage::Create(Localize("このミッションはまだ達成していません。"), {}, MessageModalOrder);
}

void MissionModalList::SetMissionPanelInfo(const Handle<SceneObject>& panel, const QuestData& mission) {
    SetTextMesh("TX_text", mission.title, panel);
    SetTextMesh("TX_num_5digit",
                GetDennyText(mission.progress, LargestShown) + "/" + GetDennyText(mission.target, LargestShown), panel);
    // eTime wins when it is above 0, otherwise lTime counts: 0 and 500 give 500. When neither is
    // above 0 the limit is hidden.
    const int limit = mission.eTime > 0 ? mission.eTime : mission.lTime;
    SetActiveObject("Limit", limit > 0, panel);
    if (limit > 0) SetTextMesh("TX_Limit", Utility::UnixTimeToDateAndTime(limit), panel);

    const auto icon = GetGameObject("cv_item_icon", panel);
    SetActiveObject(icon, !mission.rewardItems.empty());
    // front() below needs at least one reward. The panel pictures the first alone; for a mission
    // in progress, a tap on that picture opens the reward dialog.
    if (mission.rewardItems.empty()) return;
    const DataTypeValue& reward = *mission.rewardItems.front();
    if (const auto image = GetRawImageComponent("RIMG_item", icon))
        ThumbMgr()->LoadImage(image, Utility::GetUtilityItemData(reward.type, reward.value, 1, false)->Thumbnail);
    const std::string count = MissionModalReward::CountText(GetGameText(TextLabel::MISSION_REWARD_NUM), reward);
    SetActiveObject("TXM_num2", !count.empty(), icon);
    SetTextMesh("TXM_num2", count, icon);
}

// Also rebuilds the panels, even when tabNo is already open, which the refresh after a collect
// relies on. With three tabs and tabNo 1, tab 1 shows its lit half, tabs 0 and 2 the unlit one,
// and tab 3 neither.
void MissionModalList::ChangeListTab(int tabNo) {
    const int shown = CountOf(_msTypeList);
    for (int p = 0; p < CountOf(_pageInfo.obj_tabOn); ++p) {
        SetActiveObject(_pageInfo.obj_tabOn.at(p), p < shown && p == tabNo);
        SetActiveObject(_pageInfo.obj_tabOff.at(p), p < shown && p != tabNo);
    }
    _tabNo = tabNo;
    UpdatePageInfo();
}

void MissionModalList::BtnFuncTab(int tabNo) {
    // The tab tests come first so that a tap with no effect ends before CheckPushEnable; past it,
    // taps have to be turned on again as below.
    if (tabNo >= CountOf(_msTypeList) || tabNo == _tabNo || !CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    ChangeListTab(tabNo);
    SetPushEnable(true);
}

void MissionModalList::ActionPanelTouch_Clear(int key) {
    if (!CheckPushEnable()) return;
    StartRoutine(this, ConnectFunc_MissionClear(key));
}

// On success taps and notices stay held through the reward dialog, and ClearModal_Close starts the
// routine that frees them. On failure both are freed here.
Routine MissionModalList::ConnectFunc_MissionClear(int key) {
    SetPushEnable(false);
    HoldNotices(true);
    const Ref<QuestData> mission = _missionList->quests.at(key);
    const auto action = Make<ActionMissionClear>(mission->questId);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    if (action->Result->IsOk()) {
        Quest::ModalGetItem::Create(mission->rewardItems, Quest::ModalGetItem::InfoType::Reward,
                                    Bind(this, &MissionModalList::ClearModal_Close),
                                    mission->title + GetGameText(TextLabel::MISSION_REWARD_MESSAGE), MessageModalOrder);
        co_return;
    }
    Parts::UI::UICommonMessage::Create(Localize("ミッション報酬受け取りに失敗"), {}, MessageModalOrder);
    SetPushEnable(true);
    HoldNotices(false);
}

void MissionModalList::ClearModal_Close(const Ref<SceneArgument>&) {
    StartRoutine(this, ConnectFunc_MissionClearAfter());
}

Routine MissionModalList::ConnectFunc_MissionClearAfter() {
    co_await ConnectFunc_GetMissionList();
    // The order matters: UpdateDisplay works out the new tabs and may move _tabNo, which
    // ChangeListTab then opens. If the fetch failed, the old list is drawn again and taps still
    // come back.
    UpdateDisplay();
    ChangeListTab(_tabNo);
    HoldNotices(false);
    SetPushEnable(true);
    UICanvas->Owner()->SetActive(true);
}

void MissionModalList::ActionPanelTouch_Reward(int key) {
    // Past this check, taps come back in OnModal_Close, which the reward dialog calls as it
    // closes.
    if (!CheckPushEnable()) return;
    MissionModalReward::Create(_missionList->quests.at(key)->rewardItems, Bind(this, &MissionModalList::OnModal_Close));
}

void MissionModalList::OnModal_Close() {
    // The rewards can close after the list has gone.
    if (IsDestroyed()) return;
    SetPushEnable(true);
    UICanvas->Owner()->SetActive(true);
}

void MissionModalList::BtnFuncHome() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    RemoveGameText(TextLabel::FILE_MISSION);
    GameManager::SceneDelete(SceneName);
}

}  // namespace MrlApp::Scenes::Mission
