/*
 * Shows the raid lobby in three tabs: own and called bosses, ended battles, and history. OnStart
 * loads the first list, then the panel templates, and only then wires and draws the window.
 * Reloading and changing tabs follow one path: RaidConnectFunc_ReloadData fetches and stores a
 * list, and CreateRaidInfoPage redraws from it. A failed load closes the window and sets
 * _isClosed, which waiting routines check before they touch it again. Cards carry an integer key
 * that GetTouchBossInfo turns back into a boss; a tap hides the lobby until the child dialog calls
 * back.
 */
#include "explore/raid/RaidModalBattlelist00.h"

#include "common/Localize.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/Event.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserRaidboss.h"
#include "explore/ocean/IslandUI.h"
#include "explore/raid/dialogs/RaidModalBattleLog.h"
#include "explore/raid/dialogs/RaidModalRaidInfoListEntry.h"
#include "explore/raid/dialogs/RaidModalRecive.h"
#include "explore/raid/dialogs/RaidModalVictory.h"
#include "explore/raid/dialogs/RaidModalfailure.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "quests/events/ModalEventSituation.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(RaidModalBattlelist00);

namespace {

// The two windows and what they hold.
constexpr auto WindowMyList = "mylist_window", WindowEndList = "endlist_window";
// Both windows have their own copy of these two groups, so a tab must be looked up below its
// window.
constexpr auto TabGroup = "tab", TabOnGroup = "tab_on";
constexpr auto MyListTop = "mylist", CallListTop = "calllist", ListContent = "Content", CallScroll = "SV_calllist";
constexpr auto MyListHeader = "mylist_header", CallListHeader = "calllist_header", TextHeader = "TX_header",
               TextCounter = "TX_counter";
constexpr auto BossSearchGroup = "boss_search", BtnBossSearch = "BTN_boss_search";
constexpr auto TextEndEmpty = "TX_end_empty", TextHistoryEmpty = "TX_history_empty";
// Used to show the word and also to withdraw it, so both places have to pass the same text.
constexpr auto ReloadedWord = "リストを更新しました。";
constexpr auto BtnReload = "BTN_reload", BtnClose = "BTN_Close", BtnRecive = "BTN_recive", TextRecive = "TX_recive",
               BtnEventDetail = "BTN_event_detail";
// What a boss panel holds; a template may lack any of them.
constexpr auto PanelName = "TX_raidboss_name", PanelLv = "TX_level", PanelDiscoverer = "TX_discoverer",
               PanelHp = "boss_hp_gauge", PanelDate = "TX_date", PanelImage = "RIMG_raidboss",
               PanelTypes = "icon_raidboss_type", PanelJoin = "TX_num", PanelTime = "TX_time", PanelCombo = "combo",
               PanelComboNum = "TX_comboNum", PanelComboTime = "TX_comboTime", PanelAttacked = "IMG_attacked",
               PanelWin = "IMG_win", PanelEscape = "IMG_escape", PanelNameBg = "IMG_nameBg", PanelInfoBg = "IMG_infoBg",
               PanelDiscoverGroup = "discoverer";

}  // namespace

// ---- Planning the two upper lists

std::vector<RaidModalBattlelist00::PanelPlan> RaidModalBattlelist00::PlanMyList(
    const Parts::RaidSub::ActionRaidSubEntryList::ResultEntry& entry) {
    std::vector<PanelPlan> plan;
    // An empty plan, unlike a plan of empty slots, tells MakeMyAndCallList to offer the boss
    // search instead of cards.
    if (entry.discoveryNum <= 0) return plan;
    // The server's counts are checked against what it sent, and the own slots stay below the call list's keys.
    const int slots = std::clamp<int>(entry.discoveryMax, 0, RAID_MYLIST_MAX);
    // A card needs a boss that is counted, was really sent and has a slot. With 3 slots, a count
    // of 2 and only 1 boss in the list, found is 1: the plan holds that boss and two empty slots.
    const int found = std::min<int>({entry.discoveryNum, CountOf(entry.myList), slots});
    for (int k = 0; k < slots; ++k) plan.push_back(k < found ? PanelPlan{RaidPanel::Find, k} : PanelPlan{});
    return plan;
}

std::vector<RaidModalBattlelist00::PanelPlan> RaidModalBattlelist00::PlanCallList(
    const Parts::RaidSub::ActionRaidSubEntryList::ResultEntry& entry) {
    using State = UserRaidboss::DiscoveryState;
    std::vector<PanelPlan> plan;
    // Caps the whole list, whatever the separate counts add up to. With calledMax 4,
    // guildCalledMax 2, calledNum 2 and one boss of each kind, the plan is the guild's boss, the
    // other boss, one empty guild slot, and one plain empty slot where the last loop would have
    // added two.
    const int room = std::max<int>(entry.calledMax, 0);
    int guildShown = 0;
    for (int i = 0; i < CountOf(entry.helpList) && CountOf(plan) < room; ++i) {
        if (entry.helpList[i]->discoveryState != State::GuildCalled) continue;
        // The key is the place in helpList plus RAID_MYLIST_MAX, so it never meets an own slot's
        // key and survives the sorting into guild and other bosses. Guild bosses beyond
        // guildCalledMax are still listed, but on the ordinary panel.
        plan.push_back({guildShown < entry.guildCalledMax ? RaidPanel::Gild : RaidPanel::Find, RAID_MYLIST_MAX + i});
        ++guildShown;
    }
    for (int i = 0; i < CountOf(entry.helpList) && CountOf(plan) < room; ++i) {
        if (entry.helpList[i]->discoveryState == State::Called) plan.push_back({RaidPanel::Find, RAID_MYLIST_MAX + i});
    }
    // When more guild bosses were shown than guildCalledMax, the difference is negative and the
    // loop adds nothing.
    for (int n = 0; n < entry.guildCalledMax - guildShown && CountOf(plan) < room; ++n) {
        plan.push_back({RaidPanel::Kara_Gild, -1});
    }
    for (int n = 0; n < entry.calledMax - entry.calledNum && CountOf(plan) < room; ++n) plan.push_back({});
    return plan;
}

// ---- Opening

Ref<RaidListArgument> RaidModalBattlelist00::Create(const SceneArgument::Handler& actionEnd) {
    // The argument is returned at once, while the scene is still loading; the window later reports
    // a won battle through it.
    auto argument = Make<RaidListArgument>(actionEnd, UISortOrder::MainMenuOnModal);
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument);
    return argument;
}

const Ref<Parts::ActionRaid>& RaidModalBattlelist00::MrlRaidAction() {
    // One action object serves the lobby's requests, so a request is set on it first and then sent
    // with ASyncExecute.
    if (!_raidAction) _raidAction = Make<Parts::ActionRaid>(GameManager::UserData->Profile);
    return _raidAction;
}

Routine RaidModalBattlelist00::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<RaidListArgument>();
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE);
    _tabPageNo = MyList;
    co_await RaidConnectFunc_ReloadData(MyList);
    // A failed first load has already shown its message and removed the scene, so the set-up must
    // not go on.
    if (_isClosed) co_return;

    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    const auto bundle = GameManager::Loader()->LoadResource(AssetBundle_Panel);
    co_await bundle;
    // Loaded one after another so that the list keeps the order of Template_Panel:
    // MakeMyAndCallList picks a template by the number of its RaidPanel value.
    for (const std::string_view name : Template_Panel) {
        const auto request = bundle->LoadASync<Template>(std::string(name));
        co_await request;
        PanelTemplateList().push_back(bundle->GetAsset<Template>(request));
    }
    SetPushButon(BtnReload, Bind(this, &RaidModalBattlelist00::BtnFuncReload));
    SetPushButon(BtnClose, Bind(this, &RaidModalBattlelist00::BtnFuncClose));
    SetPushButon(BtnRecive, Bind(this, &RaidModalBattlelist00::BtnFuncRecive));
    SetPushButon(BtnBossSearch, Bind(this, &RaidModalBattlelist00::BtnFuncBossSearch));
    SetActiveObject(BtnEventDetail, false);
    _reloatBtn = GetPart<Button>(BtnReload);
    // The grey Reload says why, where a tap in the seconds after a reload went unanswered.
    if (_reloatBtn)
        _reloatBtn->onRefusedClick.Add(this, [this] {
            // The answer to this tap comes now, not after the reload's own word, by when the button lights again.
            Parts::UI::UICommonMessage::Withdraw(Localize(ReloadedWord));
            Parts::UI::UICommonMessage::SayWhileGrey(_reloatBtn,
                                                     Localize("リストを更新したところです。少し待ってからどうぞ。"),
                                                     UISortOrder::MessageOnModal);
        });
    co_await _SetupScrollView(Bind(this, &RaidModalBattlelist00::_ScrollPageUpdate), GetGameObject(WindowEndList));
    InitRaidInfoData(MyList);
    // Comes last, so the guarded buttons answer only once the window is complete.
    SetPushEnable(true);
}

void RaidModalBattlelist00::OnDestroy() {
    // Set before the base class cleans up, so a routine that wakes later stops at its _isClosed
    // check.
    _isClosed = true;
    RaidModalListBase::OnDestroy();
}

void RaidModalBattlelist00::InitRaidInfoData(int tab) {
    const Handle<SceneObject> myWindow = GetGameObject(WindowMyList), endWindow = GetGameObject(WindowEndList);
    // The lit form of each tab, indexed by tab number. The first is taken from the own list's
    // window and the other two from the window they share.
    _listTab = {GetGameObject(PartsTabList[0], GetGameObject(TabOnGroup, myWindow)),
                GetGameObject(PartsTabList[1], GetGameObject(TabOnGroup, endWindow)),
                GetGameObject(PartsTabList[2], GetGameObject(TabOnGroup, endWindow))};
    SetActiveObject(_listTab[0], true);
    SetActiveObject(_listTab[1], false);
    SetActiveObject(_listTab[2], false);
    // The shared window also has a lit form of the first tab, which _listTab does not hold; this
    // loop puts it out too.
    for (const std::string_view name : PartsTabList) {
        SetActiveObject(GetGameObject(name, GetGameObject(TabOnGroup, endWindow)), false);
    }
    SetTextMesh(TextRecive, GetGameText(TextLabel::EPTEXT_BOSS_LIST_BTN), BtnRecive);
    // The tabs of both windows get the same keys, so BtnFuncTab need not know which window was
    // tapped.
    for (const auto& window : {myWindow, endWindow}) {
        const Handle<SceneObject> tabs = GetGameObject(TabGroup, window);
        for (int key = 0; key < CountOf(PartsTabList); ++key) {
            if (const auto tabImage = GetGameObject(PartsTabList[key], tabs)) {
                AddImgTouch(tabImage, key, Bind(this, &RaidModalBattlelist00::BtnFuncTab));
            }
        }
    }
    CreateRaidInfoPage(tab);
    // The canvas appears after the first page is filled, so the unfilled layout is not seen.
    _modalcanvas->Owner()->SetActive(true);
}

void RaidModalBattlelist00::CreateRaidInfoPage(int tab) {
    MakeMyAndCallList();
    if (tab == History) CreatePage_HistoryList();
    if (tab == EndList) CreatePage_EndList();
    if (tab == MyList) CreatePage_MyAndCallList();
    ChangeListTab(tab);
    UpdateScrollView();
}

void RaidModalBattlelist00::MakeMyAndCallList() {
    for (auto* list : {&_mylistObj, &_calllistObj}) {
        for (const auto& panel : *list) {
            if (panel) panel->Destroy();
        }
        list->clear();
    }
    // These entries refer to the cards just destroyed and must go with them, or OnFrame would go
    // on working through them.
    _timedPanels.clear();
    if (!_raidEntry) return;
    const auto& entry = *_raidEntry;
    const auto& templates = PanelTemplateList();
    const auto build = [&](const PanelPlan& plan, const Handle<SceneObject>& parent,
                           std::vector<Handle<SceneObject>>& into) {
        const Handle<SceneObject> panel = templates.at(ToInt(plan.panel))->Instantiate(parent);
        panel->SetActive(true);
        into.push_back(panel);
        // A negative key marks an empty slot. The guild's slot is known by its panel kind; the
        // other two kinds look alike and are told apart by the list being filled.
        if (plan.key < 0) {
            // An empty slot looks like a card: a tap on it says what comes to fill it.
            const EmptySlot slot = plan.panel == RaidPanel::Kara_Gild ? EmptySlot::Guild
                                   : &into == &_mylistObj             ? EmptySlot::Own
                                                                      : EmptySlot::Call;
            AddImgTouch(panel, ToInt(slot), Bind(this, &RaidModalBattlelist00::TouchEmptySlot));
            return;
        }
        const Ref<UserRaidboss> boss = GetTouchBossInfo(plan.key);
        SetBossInfo(panel, boss, true);
        if (boss) _timedPanels.emplace_back(panel, boss);
        AddImgTouch(panel, plan.key, Bind(this, &RaidModalBattlelist00::TouchBossFunc));
    };

    const Handle<SceneObject> myWindow = GetGameObject(WindowMyList);
    const auto myPlan = PlanMyList(entry);
    // With no boss of one's own, the search button takes the place of the cards.
    SetActiveObject(BossSearchGroup, myPlan.empty(), myWindow);
    const Handle<SceneObject> myContent = GetGameObject(MyListTop, myWindow);
    for (const auto& plan : myPlan) build(plan, myContent, _mylistObj);

    const Handle<SceneObject> callContent = GetGameObject(ListContent, GetGameObject(CallListTop, myWindow));
    for (const auto& plan : PlanCallList(entry)) build(plan, callContent, _calllistObj);
    // Three panels fit: the list is then held still.
    if (const auto view = GetPart<ScrollView>(CallScroll, myWindow)) {
        const bool scrolls = entry.calledMax > 3;
        view->vertical = scrolls;
        if (view->verticalScrollbar) view->verticalScrollbar->Owner()->SetActive(scrolls);
    }
}

void RaidModalBattlelist00::CreatePage_MyAndCallList() {
    const Handle<SceneObject> myWindow = GetGameObject(WindowMyList);
    SetActiveObject(BtnRecive, false);
    if (!_raidEntry) {
        // Without a loaded list there is nothing to count, so existing cards are hidden and the
        // headers keep their text.
        for (const auto& panel : _mylistObj) SetActiveObject(panel, false);
        for (const auto& panel : _calllistObj) SetActiveObject(panel, false);
        return;
    }
    const auto& entry = *_raidEntry;
    const std::string counter = GetGameText(TextLabel::EPTEXT_BOSS_INFO_NUM_MAX);
    const Handle<SceneObject> myHeader = GetGameObject(MyListHeader, myWindow);
    SetTextMesh(TextHeader, GetGameText(TextLabel::EPTEXT_BOSS_LIST_MYLIST), myHeader);
    // The headers show the server's own figures, while the plan limits them to what was sent and
    // what fits, so header and cards can differ.
    SetTextMesh(TextCounter, ReplaceTextNumMax(counter, entry.discoveryNum, entry.discoveryMax), myHeader);
    const Handle<SceneObject> callHeader = GetGameObject(CallListHeader, myWindow);
    SetTextMesh(TextHeader, GetGameText(TextLabel::EPTEXT_BOSS_LIST_CALLLIST), callHeader);
    SetTextMesh(TextCounter, ReplaceTextNumMax(counter, entry.calledNum, entry.calledMax), callHeader);
}

void RaidModalBattlelist00::CreatePage_EndList() {
    if (!_raidEnd) return;
    const auto& list = _raidEnd->list;
    for (int j = 0; j < RAID_ENDLIST_MAX; ++j) {
        // Turns a place on the page into a place in the whole list: with N panels to a page, the
        // first panel of page 2 has index 2N. DicItems is keyed by that same index, and a panel it
        // does not hold is skipped.
        const int index = _HistoryPageNow * RAID_ENDLIST_MAX + j;
        const auto panel = DicItems().Get(index);
        if (!panel) continue;
        if (index < CountOf(list)) {
            SetBossInfo(panel->PanelObj, list[index], false);
        } else {
            // A panel past the end of the list stays active as an empty slot and is not filled.
            SetActiveObject(panel->PanelObj, true);
        }
    }
    // Receiving is offered only when at least one ended battle is listed.
    SetActiveObject(BtnRecive, !list.empty());
    // Its empty slots draw nothing, so an empty list says so.
    SetActiveObject(TextEndEmpty, list.empty());
    SetActiveObject(TextHistoryEmpty, false);
}

void RaidModalBattlelist00::CreatePage_HistoryList() {
    if (!_raidHistory) return;
    const auto& list = _raidHistory->list;
    for (int j = 0; j < RAID_ENDLIST_MAX; ++j) {
        const int index = _HistoryPageNow * RAID_ENDLIST_MAX + j;
        const auto panel = DicItems().Get(index);
        if (panel && index < CountOf(list)) SetBossInfo(panel->PanelObj, list[index], false);
    }
    // History has nothing to receive, so the button is off even when the list is full.
    SetActiveObject(BtnRecive, false);
    SetActiveObject(TextHistoryEmpty, list.empty());
    SetActiveObject(TextEndEmpty, false);
}

void RaidModalBattlelist00::ChangeListTab(int newTab) {
    // Takes the old tab and stores the new one in a single step; the old number is still needed
    // below to put out its lit form.
    const int previous = std::exchange(_tabPageNo, newTab);
    const bool mine = newTab == MyList;
    SetActiveObject(WindowEndList, !mine);
    SetActiveObject(WindowMyList, mine);
    // Until InitRaidInfoData has collected the three lit tabs, only the windows can be switched.
    if (CountOf(_listTab) < CountOf(PartsTabList)) return;
    if (mine) {
        SetActiveObject(_listTab[0], true);
        SetActiveObject(_listTab[1], false);
        SetActiveObject(_listTab[2], false);
        return;
    }
    SetActiveObject(_listTab[0], false);
    SetActiveObject(_listTab.at(newTab), true);
    // Tab 0 was put out just above, and redrawing the same tab must not darken the one just lit,
    // hence both conditions.
    if (previous != newTab && previous > 0 && previous < CountOf(_listTab)) SetActiveObject(_listTab[previous], false);
}

// ---- Loading

Routine RaidModalBattlelist00::RaidConnectFunc_ReloadData(int tab) {
    using Type = Parts::ActionRaid::EntryListType;
    // Panels of the shared window are dropped before the request, so old cards are not shown as
    // part of the list to come.
    if (tab == History || tab == EndList) PageObjectClear();
    const Type type = tab == History ? Type::History : tab == EndList ? Type::End : Type::Entry;
    MrlRaidAction()->EntryList(type);
    const auto operation = MrlRaidAction()->ASyncExecute();
    co_await operation;
    const auto& outcome = operation->Result;
    // Holds the reply for the error checks below. The stored list is replaced only when the
    // request itself succeeded, so after a failed request the earlier list stays in place.
    Ref<Parts::RaidSub::ActionRaidSubEntryList::Result> result;
    if (type == Type::History) {
        const auto history = Parts::ActionRaid::GetHistoryListResult(operation);
        if (outcome && outcome->IsOk()) _raidHistory = history;
        result = history;
    } else if (type == Type::End) {
        const auto end = Parts::ActionRaid::GetEndListResult(operation);
        if (outcome && outcome->IsOk()) _raidEnd = end;
        result = end;
    } else {
        const auto entry = Parts::ActionRaid::GetEntryListResult(operation);
        if (outcome && outcome->IsOk()) _raidEntry = entry;
        result = entry;
    }
    // A request can fail on its way or come back with a refusal in its result. Both end in
    // _ListLoadError, and without an outcome the message is taken from the result.
    if (!outcome || !outcome->IsOk()) {
        _ListLoadError(outcome ? outcome->Message : result->Message);
    } else if (!result->IsOk()) {
        _ListLoadError(result->Message);
    }
}

void RaidModalBattlelist00::PageObjectClear() {
    // Every panel goes, the empty slots after the list too: counted by the tab being left, they stayed behind
    // round the hole of a destroyed boss panel, over a list that had none.
    for (const auto& [key, panel] : DicItems()) {
        if (panel && panel->PanelObj) {
            // Hidden first, so the panel is out of sight whenever its destruction takes effect.
            panel->PanelObj->SetActive(false);
            panel->PanelObj->Destroy();
        }
    }
    DicItems().clear();
}

void RaidModalBattlelist00::_ListLoadError(const std::string& message) {
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::ModalCommon::Create(message, {}, false, UISortOrder::MessageOnModal);
    // A child dialog's reload may fail while the event's dialog is hidden: it must not stay so.
    Quest::ModalEventSituation::SetActive(true);
    // Set before the scene is deleted, because the routine that awaited the load resumes after
    // this and must find the window closed.
    _isClosed = true;
    GameManager::SceneDelete(SceneName);
}

// Fetches the tab in view again and redraws it; the selected tab does not change.
Routine RaidModalBattlelist00::RaidConnectFunc_UpdateListPage() {
    co_await RaidConnectFunc_ReloadData(_tabPageNo);
    if (_isClosed) co_return;
    CreateRaidInfoPage(_tabPageNo);
}

Routine RaidModalBattlelist00::RaidConnectFunc_PushReloadBtn() {
    // Greyed for the whole request, and afterwards until the timer below runs out.
    if (_reloatBtn) _reloatBtn->SetInteractable(false);
    co_await RaidConnectFunc_UpdateListPage();
    if (_isClosed) co_return;
    // A list that came back as it was looked as if the tap did nothing but grey the button.
    Parts::UI::UICommonMessage::Create(Localize(ReloadedWord), {}, UISortOrder::MessageOnModal);
    // The timer's callback holds a handle of its own and checks it, since the button may be gone
    // by the time it runs.
    const Handle<Button> reload = _reloatBtn;
    SetTimeAction(Bind(this,
                       [reload] {
                           if (reload) reload->SetInteractable(true);
                       }),
                  TIME_RELOAD_WAIT * 1000);
    // Cards and tabs answer again as soon as the list is in, while Reload itself waits for the
    // timer.
    SetPushEnable(true);
}

void RaidModalBattlelist00::BtnFuncReload() {
    // RaidConnectFunc_PushReloadBtn ends with SetPushEnable(true) unless the window was closed, so
    // taps are not left shut after a reload.
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, RaidConnectFunc_PushReloadBtn());
}

// ---- The lists' readers

std::vector<int> RaidModalBattlelist00::GetEndListBossIdList() const {
    // Lists the ids in the order of the loaded list; before the ended battles are loaded the
    // result is empty.
    std::vector<int> ids;
    if (_raidEnd) {
        for (const auto& boss : _raidEnd->list) ids.push_back(boss->memberRaidBossId);
    }
    return ids;
}

int RaidModalBattlelist00::GetEndListCount() const { return _raidEnd ? CountOf(_raidEnd->list) : 0; }

int RaidModalBattlelist00::GetNowEventId() const {
    // The first open raid event in master order wins; -1 means that none is open.
    for (const auto& event : MasterDataUtility::GetEvents()) {
        if (event->eventType == Master::Event::EventType::ExploreRaid &&
            MasterDataUtility::IsEventOpening(event->eventId)) {
            return event->eventId;
        }
    }
    return -1;
}

Ref<Parts::RaidSub::ActionRaidSubEntryList::Result::FreePass> RaidModalBattlelist00::GetFreePassInfo(int tapNo) const {
    // A free pass goes only with a called boss, so the key must lie in the call list's range and
    // the first tab must be in view; otherwise the result is null.
    return tapNo >= RAID_MYLIST_MAX && _tabPageNo == MyList && _raidEntry ? _raidEntry->freePass : nullptr;
}

void RaidModalBattlelist00::DesplayInfoData(const Handle<SceneObject>& panel, bool show) const {
    for (const auto name : {PanelNameBg, PanelInfoBg, PanelName, PanelLv, PanelImage, PanelWin, PanelEscape,
                            PanelDiscoverGroup, PanelDate, PanelHp}) {
        RaidModalCom::SetPartsOn(show, name, panel);
    }
}

// ---- Panels

void RaidModalBattlelist00::SetBossPanelInfo(const Handle<SceneObject>& panel, int index) {
    // The first tab builds its own cards in MakeMyAndCallList, with a different key scheme, so
    // scroll panels are left alone there.
    if (_tabPageNo == MyList) return;
    const auto boss = GetRaidData(index);
    if (!boss) return;
    SetBossInfo(panel, boss, false);
    // Here the key is the plain list index without an offset, as GetTouchBossInfo expects on the
    // ended and history tabs.
    AddImgTouch(panel, index, Bind(this, &RaidModalBattlelist00::TouchBossFunc));
}

// Fills one card from a boss. With entryList set, it shows what matters for joining: members, time
// left, combo and whether the player has attacked. Without it, the card shows how the battle
// ended. The boss must have its master record, which is read without a check.
void RaidModalBattlelist00::SetBossInfo(const Handle<SceneObject>& panel, const Ref<UserRaidboss>& boss,
                                        bool entryList) {
    if (!panel || !boss) return;
    const RaidBoss& master = *boss->MstRaidboss;
    SetTextMesh(PanelName, boss->Name(), panel);
    SetTextMesh(PanelLv, ReplaceTextNum("Lv.#num#", boss->raidBossLv), panel);
    SetTextMesh(PanelDiscoverer, Platform::TextLayout::Literal(boss->discoverMemberName), panel);
    SetGauge(PanelHp, boss->VitCur(), boss->VitMax(), panel);
    SetTextMesh(PanelDate, GetTimeString(boss->discoverTime, "yyyy MM/dd HH:mm"), panel);
    SetThumnailImage(Utility::GetUtilityItemData(DataType::Farm, master.farmItemId, 1, false)->Thumbnail, PanelImage,
                     panel);
    if (const auto types = GetGameObject(PanelTypes, panel)) RaidModalCom::SetTypeIcons(types, master.displayIcons);
    if (entryList) {
        SetTextMesh(PanelJoin, ReplaceTextNumMax("#num#/#max#", boss->EntryNum(), boss->EntryMaxNum()), panel);
        SetPanelTimes(panel, *boss);
        SetActiveObject(PanelAttacked, boss->isAttack, panel);
    } else {
        SetActiveObject(PanelWin, boss->resultState == UserRaidboss::ResultState::Win, panel);
        SetActiveObject(PanelEscape, boss->resultState == UserRaidboss::ResultState::Escape, panel);
    }
}

// Writes only the parts that change with the clock, so OnFrame can repeat it without rebuilding
// the card.
void RaidModalBattlelist00::SetPanelTimes(const Handle<SceneObject>& panel, const UserRaidboss& boss) {
    SetTextMesh(PanelTime, GetCountDownTimeString(boss.escapeTime, false, 3, true), panel);
    // The combo needs at least one full unit of time left: with an end time of 100 it shows at 99
    // and is gone at 100.
    const bool combo = boss.comboNum >= 1 && boss.comboEndTime - GetUnixNowTime() >= 1;
    SetActiveObject(PanelCombo, combo, panel);
    if (combo) {
        const Handle<SceneObject> group = GetGameObject(PanelCombo, panel);
        SetTextMesh(PanelComboNum, int{boss.comboNum}, group);
        SetTextMesh(PanelComboTime, GetCountDownTimeString(boss.comboEndTime, false, 0, true), group);
    }
}

void RaidModalBattlelist00::OnFrame() {
    const std::int64_t now = Utility::NowUT();
    // The exchange stores the new time while comparing it with the old, so the cards are rewritten
    // once for each change of the clock and not on each frame. Frames at 100, 100 and 101 redraw
    // on the first and the third.
    if (_timedPanels.empty() || now == std::exchange(_timesShownAt, now)) return;
    for (const auto& [panel, boss] : _timedPanels) {
        if (panel) SetPanelTimes(panel, *boss);
    }
}

// ---- Taps

Ref<UserRaidboss> RaidModalBattlelist00::GetTouchBossInfo(int tapNo) const {
    // An index outside the list gives null, so a stale key is ignored instead of reading past the
    // end.
    const auto at = [](const std::vector<Ref<UserRaidboss>>& list, int index) {
        return index >= 0 && index < CountOf(list) ? list[index] : nullptr;
    };
    switch (_tabPageNo) {
        case History: return _raidHistory ? at(_raidHistory->list, tapNo) : nullptr;
        case EndList: return _raidEnd ? at(_raidEnd->list, tapNo) : nullptr;
        case MyList:
            if (!_raidEntry) return nullptr;
            // Undoes the key made in PlanCallList: RAID_MYLIST_MAX + 2 leads to helpList[2], and a
            // key below RAID_MYLIST_MAX is a place in the own list.
            return tapNo < RAID_MYLIST_MAX ? at(_raidEntry->myList, tapNo)
                                           : at(_raidEntry->helpList, tapNo - RAID_MYLIST_MAX);
        default: return nullptr;
    }
}

void RaidModalBattlelist00::TouchBossFunc(int tapNo) {
    const Ref<UserRaidboss> boss = GetTouchBossInfo(tapNo);
    // The boss is looked up first, so a card without one neither plays a sound nor hides the
    // lobby.
    if (!boss || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    HideLobby();
    switch (_tabPageNo) {
        case History:
            RaidModalBattleLog::Create(boss, Bind(this, &RaidModalBattlelist00::ShowLobby), GetNextSortOrder());
            break;
        // An ended battle needs its result from the server before a dialog can open, so the lobby
        // stays hidden through that request.
        case EndList: StartRoutine(this, RaidConnectFunc_CallGetRaidResult(boss)); break;
        default:
            RaidModalRaidInfoListEntry::Create(boss, GetFreePassInfo(tapNo),
                                               Bind(this, &RaidModalBattlelist00::_OnEntryEnd),
                                               Handle<SceneModal>(this));
            break;
    }
}

// Only shows a message, so it neither checks nor changes whether the window accepts taps.
void RaidModalBattlelist00::TouchEmptySlot(int slot) {
    const char* word = slot == ToInt(EmptySlot::Guild) ? "ギルドの仲間が救援を呼んだボスがここに入ります。"
                       : slot == ToInt(EmptySlot::Own) ? "レイドの海で見つけたボスがここに入ります。"
                                                       : "ほかのプレイヤーが救援を呼んだボスがここに入ります。";
    GameManager::PlaySE_OK();
    Parts::UI::UICommonMessage::Create(Localize(word), {}, UISortOrder::MessageOnModal);
}

void RaidModalBattlelist00::_OnEntryEnd(bool reload) {
    ShowLobby();
    if (!reload) return;
    // ShowLobby has just opened the window to taps; they are shut again until the reload ends, and
    // its routine reopens them.
    SetPushEnable(false);
    StartRoutine(this, RaidConnectFunc_PushReloadBtn());
}

Routine RaidModalBattlelist00::RaidConnectFunc_CallGetRaidResult(Ref<UserRaidboss> boss) {
    // Cleared first, so the result of an earlier battle cannot be taken for this one if a request
    // fails.
    raidResult = nullptr;
    MrlRaidAction()->EntryList(Parts::ActionRaid::EntryListType::End);
    auto operation = MrlRaidAction()->ASyncExecute();
    co_await operation;
    // The ended list is requested again ahead of the result, but only its success counts here; the
    // stored list is not replaced.
    if (const auto end = Parts::ActionRaid::GetEndListResult(operation); !end->IsOk()) {
        _ResultError(end->Message);
        co_return;
    }
    MrlRaidAction()->BattleResult(boss->memberRaidBossId);
    operation = MrlRaidAction()->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionRaid::GetBattleResultResult(operation);
    if (!result->IsOk()) {
        _ResultError(result->Message);
        co_return;
    }
    // Stored before either dialog is created, because the dialogs are given this window's handle
    // and not the result itself.
    raidResult = result;
    const Handle<RaidModalBattlelist00> self(this);
    if (boss->resultState == UserRaidboss::ResultState::Win) {
        RaidModalVictory::Create(self, Bind(this, &RaidModalBattlelist00::ShowLobby), GetNextSortOrder());
        // Only a win is reported to whoever opened the lobby.
        _sceneArg->OnEvpUpdate();
    } else {
        RaidModalfailure::Create(self, Bind(this, &RaidModalBattlelist00::ShowLobby), GetNextSortOrder());
    }
}

// Unlike a failed list load, this keeps the window: closing the message brings the lobby back and
// reloads the tab in view.
void RaidModalBattlelist00::_ResultError(const std::string& message) {
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::ModalCommon::Create(message,
                                   Bind(this,
                                        [this] {
                                            ShowLobby();
                                            SetPushEnable(false);
                                            StartRoutine(this, RaidConnectFunc_PushReloadBtn());
                                        }),
                                   false, UISortOrder::MessageOnModal);
}

// The event's dialog lies beneath the lobby: it goes out of sight with it, so a child dialog stands alone.
void RaidModalBattlelist00::HideLobby() {
    SetPushEnable(false);
    _modalcanvas->Owner()->SetActive(false);
    Quest::ModalEventSituation::SetActive(false);
}

void RaidModalBattlelist00::ShowLobby() {
    // A dialog may call back after the window has been closed, and then nothing must be shown
    // again.
    if (_isClosed) return;
    SetPushEnable(true);
    _modalcanvas->Owner()->SetActive(true);
    Quest::ModalEventSituation::SetActive(true);
}

void RaidModalBattlelist00::BtnFuncRecive() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    RaidModalRecive::Create(Handle<RaidModalBattlelist00>(this), GetNextSortOrder());
    // The lobby was not hidden for this dialog, so taps are opened again at once instead of
    // through a close handler.
    SetPushEnable(true);
}

void RaidModalBattlelist00::BtnFuncBossSearch() {
    if (!CheckPushEnable()) return;
    StartRoutine(this, _BossSearch());
}

Routine RaidModalBattlelist00::_BossSearch() {
    // The search leads to the ocean map, which the event's dialog must not wait beneath.
    const auto search = StartRoutine(this, Parts::UI::CallIsland::CallIsLandUI_Raid());
    Quest::ModalEventSituation::CloseModal();
    co_await search;
    // If the search led to the ocean map, the lobby closes; if not, it stays and accepts taps
    // again.
    if (Parts::UI::CallIsland::IsCallCreateIsland) {
        BtnFuncClose_NoGuard();
    } else {
        SetPushEnable(true);
    }
}

void RaidModalBattlelist00::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    BtnFuncClose_NoGuard();
}

// For callers that have already passed CheckPushEnable, such as the boss search. The flag is set
// before the scene is deleted, so routines still waiting stop at their check.
void RaidModalBattlelist00::BtnFuncClose_NoGuard() {
    _isClosed = true;
    _SceneDelete(false, 0);
}

void RaidModalBattlelist00::BtnFuncTab(int newTab) {
    // A tap on the tab already in view is dropped before the guard and sends no request.
    if (newTab == _tabPageNo || !CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, _ChangeTab(newTab));
}

Routine RaidModalBattlelist00::_ChangeTab(int newTab) {
    // Reload is greyed while the new tab loads, so a second request does not start over the first.
    // It lights again as soon as the page is drawn, without the wait that follows a reload.
    if (_reloatBtn) _reloatBtn->SetInteractable(false);
    co_await RaidConnectFunc_ReloadData(newTab);
    if (_isClosed) co_return;
    // The tab changes only after its list has arrived; a failed load closes the window instead of
    // showing an empty page.
    CreateRaidInfoPage(newTab);
    SetPushEnable(true);
    if (_reloatBtn) _reloatBtn->SetInteractable(true);
}

}  // namespace MrlApp::Scenes::Explore
