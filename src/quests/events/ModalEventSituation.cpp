/*
 * Shows where a player stands in one event, with points, ranks, next rewards and the ways into
 * play, and lets the final ranking reward be received. CreateCoroutine asks for the event first
 * and adds the dialog's scene only for a joined quest or raid event; otherwise the plain
 * information dialog opens. OnStart then fetches the event state, loads the texts and fills the
 * canvas from both. The blocks read the shared _eventStateData, so a change in points means
 * fetching it again and refilling them. Most dialogs opened from here hold their click routine
 * through _isModalWait, and _SceneDelete is the common way out.
 */
#include "quests/events/ModalEventSituation.h"

#include "common/GameExtention.h"
#include "common/Localize.h"
#include "common/loader/LoadUnit.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "quests/ModalGetItem.h"
#include "quests/ModalReward.h"
#include "quests/SceneQuest.h"
#include "quests/UIQuestList.h"
#include "quests/events/ModalEventInfo.h"
#include "quests/events/ModalEventRanking.h"
#include "quests/events/ModalEventReward.h"
#include "texts/Common.h"
#include "texts/Event.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalEventSituation);

namespace {

using EventType = Master::Event::EventType;
using JoinType = Master::Event::JoinType;
using RewardType = Master::Event::RewardType;

// No int lies above this, so no point total or rank can exceed the limit handed to GetNumString.
constexpr int LargestShown = std::numeric_limits<int>::max();
constexpr int GetItemOrder = UISortOrder::ItemGetModal;

std::string Grouped(int number) { return Utility::GetNumString(number, LargestShown, true); }

// A missing parent or label is passed over in silence, so callers can name parts that a given
// layout lacks.
void SetText(const Handle<SceneObject>& parent, std::string_view name, const std::string& text) {
    if (!parent) return;
    if (const auto label = parent->Find<Text>(name)) label->SetText(text);
}

void Show(const Handle<SceneObject>& parent, std::string_view name, bool isActive) {
    if (!parent) return;
    if (const auto object = parent->Find(name)) object->SetActive(isActive);
}

// Null in gives null out, which lets lookups be chained without a check at each level.
Handle<SceneObject> Child(const Handle<SceneObject>& parent, std::string_view name) {
    return parent ? parent->Find(name) : nullptr;
}

}  // namespace

Routine ModalEventSituation::CreateCoroutine(int eventId, Callback<> actionCloseQuestList, Callback<> actionScene,
                                             int sortOrder, SceneArgument::Handler actionEnd,
                                             Callback<> actionRemoveRaidList) {
    // As a local of the coroutine it lives across the wait below and goes when the routine ends,
    // whichever dialog was chosen.
    const TouchBlock block;
    const Ref<Master::Event> master = Utility::GetEventData(eventId);
    // An event that the tables lack has no dialog of its own: the information says what little there is.
    const auto action = Make<ActionEvent>(GameManager::UserData->Profile, master ? master->eventId : eventId);
    co_await action->ASyncExecute();
    EData = action->GetEvent();

    // The null test on master has to come first, since the tables may not know the id; the
    // comparisons after it read through the pointer.
    const bool hasSituation =
        master && (master->eventType == EventType::Quest || master->eventType == EventType::ExploreRaid);
    if (hasSituation && EData->isExist && EData->isJoin) {
        // Only a raid event closes the quest list, and it does so before the new scene is added.
        if (master->eventType == EventType::ExploreRaid) actionCloseQuestList.CallIfSet();
        _Create(master, EData, actionScene, actionRemoveRaidList, sortOrder, actionEnd);
    } else {
        ModalEventInfo::Create(master, false, sortOrder, actionEnd, nullptr);
    }
    // The dialog keeps its own reference in its argument, so dropping this one does not take the
    // data away from it.
    EData = nullptr;
}

// Packs everything into one argument, because the scene is built later and OnStart can only reach
// these values through it.
void ModalEventSituation::_Create(const Ref<Master::Event>& mData, const Ref<EventData>& eData,
                                  const Callback<>& actionScene, const Callback<>& actionRemoveRaidList, int sortOrder,
                                  const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalEventSituationArgument>();
    argument->MData = mData;
    argument->EData = eData;
    argument->SortOrder = sortOrder;
    argument->ActionScene = actionScene;
    argument->ActionRemoveRaidList = actionRemoveRaidList;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, argument, false, true);
}

// Looks the dialog up by scene each time instead of keeping a pointer, so the answer is null once
// the scene is gone. A root with the right name but without the component does not end the search.
Handle<ModalEventSituation> ModalEventSituation::_Find() {
    const auto scene = GameManager::GetScene(SceneName);
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots()) {
        if (root->name != SceneName) continue;
        if (const auto dialog = root->GetComponent<ModalEventSituation>()) return dialog;
    }
    return nullptr;
}

// Does nothing when no dialog is open. Passing false means the raid list removal callback runs
// too, as with the close button.
void ModalEventSituation::CloseModal() {
    if (const auto dialog = _Find()) dialog->_SceneDelete(false);
}

// Switches the canvas alone; the component, its fetched state and its kept reward dialog stay as
// they are.
void ModalEventSituation::SetActive(bool isActive) {
    if (const auto dialog = _Find())
        if (const auto canvas = dialog->Owner()->Find(CanvasName)) canvas->SetActive(isActive);
}

// Can be repeated without harm: adding looks for an existing entry first, so the dialog is listed
// once at most, and removing an absent entry changes nothing.
void ModalEventSituation::SetModals(bool isAdd) {
    const auto dialog = _Find();
    if (!dialog) return;
    auto& modals = Modals();
    const Handle<SceneModal> entry = dialog;
    const auto listed = std::ranges::find(modals, entry);
    if (isAdd && listed == modals.end()) modals.push_back(entry);
    if (!isAdd && listed != modals.end()) modals.erase(listed);
}

// The order matters: the setup steps read the thumbnail manager, the click events, the event state
// and the texts, so all of these must be in place before the canvas is touched. An argument of
// another type ends the start at once, with nothing set up.
Routine ModalEventSituation::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalEventSituationArgument>();
    if (!_sceneArg) co_return;
    _thumbMgr = Make<ThumbnailManager>();
    _clickEvent = Make<ClickEvents>();
    const Master::Event& event = *_sceneArg->MData;
    _isRaidType = event.eventType == EventType::ExploreRaid;
    _isMineRank = event.joinType == JoinType::Mine;
    _isGuildRank = event.joinType == JoinType::Guild;

    co_await _ConnectActionEventState();
    // Without a load unit there is nothing to wait for, and the text list is looked up either way.
    if (const auto unit = GameManager::GameText->Load(TextLabel::FILE_EVENT)) co_await unit->Wait();
    if (const auto texts = GameManager::GameText->GetTextList(TextLabel::FILE_EVENT)) _textList = texts;
    _formatRank = Utility::GetText(_textList, TextLabel::EVENT_REWARD_RANK);
    _formatDash = Utility::GetCommonText(TextLabel::COMMON_DASH);

    _go = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    _SetupHeader();
    const EventStatus status = _eventStateData->status;
    // The two conditions are independent, not opposites. A status after Started but before End
    // passes both, so the running contents and the result are then shown together.
    _SetupContents(status < EventStatus::End);
    _SetupResult(status > EventStatus::Started);
    // Comes last, after every block has been filled or hidden.
    _go->SetActive(true);
}

// Replaces the pointer to the state. Anything handed the earlier pointer, such as the kept reward
// dialog, does not follow along and has to be given the new one through UpdateData.
Routine ModalEventSituation::_ConnectActionEventState() {
    const auto action = Make<ActionEventState>(GameManager::UserData->Profile, _sceneArg->MData->eventId);
    co_await action->ASyncExecute();
    _eventStateData = action->GetEventState();
}

void ModalEventSituation::_AddButton(const Handle<SceneObject>& parent, std::string_view name,
                                     Routine (ModalEventSituation::*action)()) {
    const auto object = Child(parent, name);
    const auto button = object ? object->GetComponent<Button>() : nullptr;
    if (!button) return;
    // The ranking blocks are set up again after a raid refresh. Removing the earlier click first
    // keeps one tap from running the action twice.
    _clickEvent->RemoveClick(0, button);
    _clickEvent->AddClick(0, button, Bind(this, action), {}, {}, ToInt(MrlSE::se0000));
}

// Counterpart of _AddButton for the tabs, which are plain images without a Button component.
void ModalEventSituation::_AddImageButton(const Handle<SceneObject>& parent, std::string_view name,
                                          Routine (ModalEventSituation::*action)()) {
    const auto object = Child(parent, name);
    const auto image = object ? object->GetComponent<Image>() : nullptr;
    if (!image) return;
    _clickEvent->RemoveClick(0, image);
    _clickEvent->AddClick(0, image, Bind(this, action), {}, {}, ToInt(MrlSE::se0000));
}

// The caller must raise _isModalWait before it opens the other dialog. Raised afterwards, the flag
// could overwrite an end callback that had already run, and this wait would not finish; not raised
// at all, the wait passes at once.
Routine ModalEventSituation::_WaitModal() {
    co_await Until([this] { return !_isModalWait; });
}

void ModalEventSituation::_SetupHeader() {
    _AddButton(_go, "BTN_Close", &ModalEventSituation::_ActionClose);
    _AddButton(_go, "BTN_event_info", &ModalEventSituation::_ActionEventInfo);
    _AddButton(_go, "BTN_reward", &ModalEventSituation::_ActionReward);
    // The standing names its event: a player may take part in several at once.
    if (!_sceneArg->MData->title.empty())
        Explore::ScreenOperations::SetTextMesh(Child(_go, "TX_title"), _sceneArg->MData->title);
}

void ModalEventSituation::_SetupContents(bool isOn) {
    const auto contents = Child(_go, "contents");
    if (!isOn) {
        // Returning here leaves _goPersonal and _goGuild unset. A later refresh then finds no
        // blocks and changes nothing.
        if (contents) contents->SetActive(false);
        return;
    }
    _SetupTab();
    _goPersonal = Child(_go, "content_personal");
    _UpdatePersonal();
    _SetupButtons(_goPersonal);
    _goGuild = Child(_go, "content_guild");
    _UpdateGuild();
    if (_isGuildRank) _SetupButtons(_goGuild);
    // Runs for events without guild ranks as well, as this is the call that hides the guild
    // content for them.
    _UpdateTab(true);
}

// Both tab groups use the names tab01 and tab02: those under tab_on mark the current page, those
// under tab_off take the taps. Without guild ranks the whole bar is hidden and the marks stay
// unset, which _UpdateTab allows for.
void ModalEventSituation::_SetupTab() {
    const auto tab = Child(_go, "tab");
    if (tab) tab->SetActive(_isGuildRank);
    if (!_isGuildRank) return;
    const auto on = Child(tab, "tab_on");
    _goTab1 = Child(on, "tab01");
    _goTab2 = Child(on, "tab02");
    const auto off = Child(tab, "tab_off");
    _AddImageButton(off, "tab01", &ModalEventSituation::_ActionTabPersonal);
    _AddImageButton(off, "tab02", &ModalEventSituation::_ActionTabGuild);
}

Routine ModalEventSituation::_ActionTabPersonal() {
    co_await NextFrame();
    _UpdateTab(true);
}

Routine ModalEventSituation::_ActionTabGuild() {
    co_await NextFrame();
    _UpdateTab(false);
}

// Page and mark of one side are switched on as those of the other go off, so exactly one side
// shows. Without a personal page nothing is switched.
void ModalEventSituation::_UpdateTab(bool isOnPersonal) {
    if (!_goPersonal) return;
    _goPersonal->SetActive(isOnPersonal);
    if (_goTab1) _goTab1->SetActive(isOnPersonal);
    if (_goGuild) _goGuild->SetActive(!isOnPersonal);
    if (_goTab2) _goTab2->SetActive(!isOnPersonal);
}

// Called at setup and again after every state refresh, so it sets visibility both ways and relies
// on helpers that can be repeated. A block appears only if the event gives that type of reward.
void ModalEventSituation::_UpdatePersonal() {
    const Master::Event& event = *_sceneArg->MData;
    const EventStateData& state = *_eventStateData;
    if (const auto point = Child(_goPersonal, "point_info_personal")) {
        const bool hasPoints = event.IsRewardType(RewardType::MyPoint);
        point->SetActive(hasPoints);
        if (hasPoints) {
            _SetupPoint(point, state.evp, state.nextEvp);
            _SetPointReward(StatusRewardType::Mine, Child(point, "LayoutGroup"), state.nextEvpReward);
        }
    }
    if (const auto ranking = Child(_goPersonal, "ranking_personal")) {
        const bool hasRanks = event.IsRewardType(RewardType::MyRank);
        ranking->SetActive(hasRanks);
        if (hasRanks) _SetupRanking(ranking, state.rank, state.evp, event.minimumPoint, false, true);
    }
}

// Differs from the personal side in its ranking block, which does not depend on a reward type.
// What varies there is whether the guild has entered: if not, _SetupRanking puts a message in
// place of the numbers.
void ModalEventSituation::_UpdateGuild() {
    if (!_isGuildRank) return;
    const Master::Event& event = *_sceneArg->MData;
    const EventStateData& state = *_eventStateData;
    if (const auto point = Child(_goGuild, "point_info_guild")) {
        const bool hasPoints = event.IsRewardType(RewardType::GuildPoint);
        point->SetActive(hasPoints);
        if (hasPoints) {
            _SetupPoint(point, state.evpGuild, state.nextEvpGuild);
            _SetPointReward(StatusRewardType::Guild, Child(point, "LayoutGroup"), state.nextEvpRewardGuild);
        }
    }
    if (const auto ranking = Child(_goGuild, "ranking_guild"))
        _SetupRanking(ranking, state.rankGuild, state.evpGuild, event.minimumPointGuild, true,
                      state.guildStatus == EventGuildStatus::Entry);
}

void ModalEventSituation::_SetupPoint(const Handle<SceneObject>& parent, int evp, int nextEvp) {
    SetText(parent, "TX_next_num", Grouped(evp));
    SetText(parent, "TX_next_num_rest", std::to_string(PointsToNext(evp, nextEvp)));
}

// Builds the icon cells for the next point reward, one set per status type. An empty reward list
// ends with every icon hidden and an empty set stored.
void ModalEventSituation::_SetPointReward(StatusRewardType type, const Handle<SceneObject>& parent,
                                          const std::vector<Ref<DataTypeValue>>& rewards) {
    // On a refresh the old cells must be disposed before new ones take over the same icon objects.
    // This also happens when the parent is missing, so no outdated cell can be looked up later.
    if (const auto old = _dicStatusItems.find(type); old != _dicStatusItems.end()) {
        for (const auto& cell : old->second) cell->Dispose();
        _dicStatusItems.erase(old);
    }
    if (!parent) return;
    std::vector<Ref<RewardItem>> cells;
    for (int i = 0; i < CountOf(rewards) && i < RewardIconMax; ++i) {
        const auto cell = parent->Find(fmt::format("{}{}", RewardIconName, i));
        // Stopping at the first missing icon, not skipping it, keeps a cell's place in the list
        // equal to its reward index, which _ActionInfoReward counts on.
        if (!cell) break;
        cell->SetActive(true);
        cells.push_back(Make<RewardItem>(ToInt(type), i, cell, *rewards.at(i), _thumbMgr,
                                         Bind(this, &ModalEventSituation::_ActionInfoReward)));
    }
    // Starts where the filled cells end. With three rewards and an icon for each, 0 to 2 stay
    // visible and those from 3 on are hidden, including any left over from a longer earlier list.
    for (int i = CountOf(cells); i < RewardIconMax; ++i) Show(parent, fmt::format("{}{}", RewardIconName, i), false);
    _dicStatusItems[type] = std::move(cells);
}

// Hands over the whole set with the tapped index, so the detail dialog gets the neighbouring
// rewards too. A type without stored cells is ignored.
void ModalEventSituation::_ActionInfoReward(int type, int index) {
    const auto cells = _dicStatusItems.find(static_cast<StatusRewardType>(type));
    if (cells == _dicStatusItems.end()) return;
    const Parts::UI::ModalItemDetail::Entries entries(cells->second.begin(), cells->second.end());
    Parts::UI::ModalItemDetail::CreateCommon(index, entries, _thumbMgr, {}, false, _sceneArg->SortOrder + 2);
    GameManager::PlaySE_OK();
}

// Serves the personal and guild blocks, both in the running contents and in the result. A player
// who has not joined sees only a message; the detail button is bound only for one who has.
void ModalEventSituation::_SetupRanking(const Handle<SceneObject>& parent, int rank, int evp, int minEvp, bool isGuild,
                                        bool joined) {
    if (joined) {
        // The rank counts only from the minimum points on. With a minimum of 100, 99 points show
        // the dash in place of the rank, while exactly 100 show the rank itself.
        const std::string shown = evp < minEvp ? _formatDash : Grouped(rank);
        SetText(parent, "TX_next_num", Strings::Replace(_formatRank, "#num#", shown));
        SetText(parent, "TX_EVP_num", Grouped(evp));
        _AddButton(parent, "BTN_Detail",
                   isGuild ? &ModalEventSituation::_ActionRankingGuild : &ModalEventSituation::_ActionRanking);
    }
    // Each part is set in both cases, not just the one to be hidden, so a refresh can move the
    // block from message to numbers or back.
    for (const char* name : {"TX_next_num", "TX_EVP_num", "IMG_partition", "BTN_Detail"}) Show(parent, name, joined);
    Show(parent, "TX_message1", !joined);
    if (!joined) {
        // A join time above zero selects the message for a player with a guild; zero selects the
        // one for a player without.
        const bool wasInGuild = GameManager::UserData->Profile->guildJoinTime > 0;
        SetText(parent, "TX_message1",
                _textList->Get(wasInGuild ? TextLabel::EVENT_STATUS_NOT_GRANK_JOIN
                                          : TextLabel::EVENT_STATUS_NOT_GRANK_NOT_JOIN));
    }
}

// The raid and farm groups exclude each other. One list of names serves both, since _AddButton
// passes over a button that the group in use does not have.
void ModalEventSituation::_SetupButtons(const Handle<SceneObject>& content) {
    const auto raid = Child(content, "buttons_raid_event");
    const auto farm = Child(content, "buttons_farm_event");
    const auto used = _isRaidType ? raid : farm;
    if (raid) raid->SetActive(_isRaidType);
    if (farm) farm->SetActive(!_isRaidType);
    if (!used) return;
    _AddButton(used, "BTN_quest", &ModalEventSituation::_ActionQuest);
    _AddButton(used, "BTN_renkin", &ModalEventSituation::_ActionRenkin);
    _AddButton(used, "BTN_raidboss_list", &ModalEventSituation::_ActionRaidList);
    _AddButton(used, "BTN_search", &ModalEventSituation::_ActionRaidSearch);
    _AddButton(used, "BTN_user_visit", &ModalEventSituation::_ActionUserSearch);
    _AddButton(used, "BTN_prepare", &ModalEventSituation::_ActionRaidPrepare);
    _SetRenkinNecessaryItem(used);
}

// Shows what alchemy costs in this event, in one of three ways. A farm item comes first, even in a
// raid event; failing that, a raid event shows its RP; any other event has no cost to show and its
// alchemy button is greyed.
void ModalEventSituation::_SetRenkinNecessaryItem(const Handle<SceneObject>& group) {
    const EventStateData& state = *_eventStateData;
    const auto possession = Child(group, "possession_RP");
    if (state.farmItemId >= 1) {
        if (const auto image = group->Find<RawImage>("RIMG_item"))
            _thumbMgr->LoadImage(image, Utility::GetUtilityItemData(DataType::Farm, state.farmItemId, 1)->Thumbnail);
        SetText(possession, "TX_num", Grouped(GameManager::UserData->Farm->GetWarehouseItemHaveNum(state.farmItemId)));
        Show(group, "IMG_icon_RP", false);
    } else if (_isRaidType) {
        if (possession) Parts::UI::UIUtility::SetBeforeAfterOneParams(possession, DataType::Rp, state.rp);
        Show(group, "RIMG_item", false);
    } else {
        if (possession) possession->SetActive(false);
        if (const auto renkin = group->Find<Button>("BTN_renkin")) {
            renkin->SetInteractable(false);
            // The grey Alchemy says why, where a tap went unanswered.
            renkin->onRefusedClick.Add(this, [this] {
                Parts::UI::UICommonMessage::Create(
                    Localize("このイベントには専用の錬金がありません。メニューの錬金をどうぞ。"), {},
                    _sceneArg->SortOrder + 2);
            });
        }
    }
}

// The parts are filled before the block is switched on. When it is to be hidden they are not
// touched at all.
void ModalEventSituation::_SetupResult(bool isOn) {
    const auto result = Child(_go, "contents_result");
    if (!result) return;
    if (isOn) {
        _SetRewardGet(Child(result, "result"));
        _SetupRewardRanking(result);
    }
    result->SetActive(isOn);
}

// Three outcomes: no reward, a reward waiting, or a reward already received. Only the last two
// keep the receive button and show the time limit.
void ModalEventSituation::_SetRewardGet(const Handle<SceneObject>& result) {
    if (!result) return;
    if (!_eventStateData->isReward) {
        for (const char* name : {"IMG_midashi_EVP", "IMG_base_date", "BTN_recieve"}) Show(result, name, false);
        return;
    }
    _goRecieve = Child(result, "BTN_recieve");
    _goRecieveText = Child(result, "IMG_midashi_EVP");
    // True is the case where the reward can still be received, despite how the name may read: this
    // branch binds the button, while the other greys it and labels it as received.
    if (_eventStateData->isRewardGet) {
        _AddButton(result, "BTN_recieve", &ModalEventSituation::_ActionRewardGet);
    } else {
        if (const auto button = _goRecieve ? _goRecieve->GetComponent<Button>() : nullptr)
            button->SetInteractable(false);
        SetText(_goRecieve, "TXM_recieve", _textList->Get(TextLabel::EVENT_STATUS_RECEIVED));
        if (_goRecieveText) _goRecieveText->SetActive(false);
    }
    SetText(result, "TX_date",
            Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_UNTIL), "#time#",
                             Utility::UnixTimeToDateAndTime(_sceneArg->MData->resultETime)));
    Show(result, "TX_message", false);
}

// Only events joined singly or by guild fill the rankings here. The same values and rules as in
// the running contents are used, but on the separate blocks inside the result.
void ModalEventSituation::_SetupRewardRanking(const Handle<SceneObject>& result) {
    if (!_isMineRank && !_isGuildRank) return;
    const Master::Event& event = *_sceneArg->MData;
    const EventStateData& state = *_eventStateData;
    if (const auto ranking = Child(result, "ranking_personal")) {
        const bool hasRanks = event.IsRewardType(RewardType::MyRank);
        ranking->SetActive(hasRanks);
        if (hasRanks) _SetupRanking(ranking, state.rank, state.evp, event.minimumPoint, false, true);
    }
    if (const auto ranking = Child(result, "ranking_guild")) {
        ranking->SetActive(_isGuildRank);
        if (_isGuildRank)
            _SetupRanking(ranking, state.rankGuild, state.evpGuild, event.minimumPointGuild, true,
                          state.guildStatus == EventGuildStatus::Entry);
    }
}

Routine ModalEventSituation::_ActionClose() {
    co_await NextFrame();
    _SceneDelete(false);
}

Routine ModalEventSituation::_ActionEventInfo() {
    _isModalWait = true;
    ModalEventInfo::Create(_sceneArg->MData, true, _sceneArg->SortOrder + 2,
                           Bind(this, &ModalEventSituation::_ActionModalEnd), _textList);
    co_await _WaitModal();
}

// The reward dialog is created on the first tap and kept. Later taps only show it again, after
// handing it the new state if a raid has changed the points since.
Routine ModalEventSituation::_ActionReward() {
    _isModalWait = true;
    if (_modalReward) {
        // Reads and clears the mark in one step, so each refresh is passed on once.
        if (std::exchange(_isUpdateReward, false)) _modalReward->UpdateData(_eventStateData);
        _modalReward->SetActive(true);
        co_await _WaitModal();
        co_return;
    }
    const auto end = Bind(this, &ModalEventSituation::_ActionModalEnd);
    // The same callback serves as begin and as end. The first wait therefore ends when the dialog
    // reports that it is ready, the second when it is closed.
    ModalEventReward::Create(*_sceneArg, _eventStateData, _thumbMgr, _textList, _sceneArg->SortOrder + 2, end, end);
    co_await _WaitModal();
    // Must be raised again before the second wait, as the begin callback has just released it;
    // otherwise the routine would finish while the dialog is still open.
    _isModalWait = true;
    _modalReward = ModalEventReward::GetConponent();
    co_await _WaitModal();
}

Routine ModalEventSituation::_ActionRanking() {
    _isModalWait = true;
    ModalEventRanking::Create(true, _sceneArg->MData->eventId, _sceneArg->SortOrder + 2,
                              Bind(this, &ModalEventSituation::_ActionModalEnd));
    co_await _WaitModal();
}

Routine ModalEventSituation::_ActionRankingGuild() {
    _isModalWait = true;
    ModalEventRanking::Create(false, _sceneArg->MData->eventId, _sceneArg->SortOrder + 2,
                              Bind(this, &ModalEventSituation::_ActionModalEnd));
    co_await _WaitModal();
}

// With a quest list already present, closing this dialog is enough to return to it. Otherwise the
// farm's quest screen has to start first, and if it refuses, the dialog stays open.
Routine ModalEventSituation::_ActionQuest() {
    if (!GameManager::GetScene(UIQuestList::SceneName)) {
        if (!Farm::StartFarmScene(Farm::FarmScreen::Quest)) co_return;
        SceneQuest::CreateQuestList(_sceneArg->MData->eventId, Farm::FarmHomeAction(), {});
    }
    _SceneDelete(false);
}

Routine ModalEventSituation::_ActionRenkin() {
    co_await NextFrame();
    if (!Farm::StartFarmScene(Farm::FarmScreen::Alchemy)) co_return;
    // The callback captures the home action by value and nothing of this dialog, so it stays
    // usable after the scene is deleted below. The shop id is read now for the same reason.
    Registry::Get(Keys::OpenEventDraw)([home = Farm::FarmHomeAction()] { home.CallIfSet(true); }, 100,
                                       _eventStateData->gachaShopId);
    _sceneArg->ActionScene.CallIfSet();
    _SceneDelete(false);
}

Routine ModalEventSituation::_ActionRaidList() {
    if (!_isRaidType) co_return;
    _isModalWait = true;
    // What comes back is a question to ask later, not an answer: it is called only after the wait,
    // when the list has closed. It may also be empty, hence the double test.
    const auto evpUpdated = Registry::Get(Keys::OpenEventRaidList)(Bind(this, &ModalEventSituation::_ActionModalEnd));
    co_await _WaitModal();
    // A victory in the lobby changed the points: the standing, and the rewards when next shown, take them.
    if (evpUpdated && evpUpdated()) {
        _isUpdateReward = true;
        co_await _UpdateContentsCorouteine();
    }
}

// The fetch must finish before the blocks are refilled, or they would repeat the old points. The
// selected tab is left alone.
Routine ModalEventSituation::_UpdateContentsCorouteine() {
    co_await _ConnectActionEventState();
    _UpdatePersonal();
    _UpdateGuild();
}

Routine ModalEventSituation::_ActionRaidSearch() {
    if (!_isRaidType) co_return;
    co_await Registry::Get(Keys::OpenRaidIslands)();
    // If the islands are not opening after all, the dialog stays and no event id is left behind
    // for the next screen.
    if (!Registry::Get(Keys::AreRaidIslandsOpening)()) co_return;
    // Stored before the scene action and the deletion, while the argument is still at hand.
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpFromEvModal, _sceneArg->EData->eventId);
    _sceneArg->ActionScene.CallIfSet();
    _SceneDelete(false);
}

Routine ModalEventSituation::_ActionUserSearch() {
    if (_isRaidType || !Farm::IsFarmUp()) co_return;
    // Nothing waits for this search, so the follow-up sits in the callback. The hub handles the
    // result first; the dialog closes only if the search leads on to a guild.
    Registry::Get(Keys::OpenUserSearch)(Bind(this,
                                             [this](const Ref<SceneArgument>& arg) {
                                                 Registry::Get(Keys::HubUserSearchEnd)(arg);
                                                 if (Registry::Get(Keys::UserSearchToGuild)(arg)) _SceneDelete(false);
                                             }),
                                        _sceneArg->SortOrder + 2);
}

// Ends through its own callback, _ActionModalEnd_RaidPrepare, unlike the other dialogs opened
// here. Deck 0 is passed as the default for the stored deck number.
Routine ModalEventSituation::_ActionRaidPrepare() {
    const int deckNo = GameManager::GetVolatilityData<short>(VolatilityKey::ExpRaidDeckNo, 0);
    _isModalWait = true;
    Registry::Get(Keys::OpenRaidPrepare)(Bind(this, &ModalEventSituation::_ActionModalEnd_RaidPrepare), _go, deckNo,
                                         this);
    co_await _WaitModal();
}

// Shows the reward as received before the answer arrives, and greys the button at once so that a
// second tap does not send another request.
Routine ModalEventSituation::_ActionRewardGet() {
    if (_goRecieve) {
        if (const auto button = _goRecieve->GetComponent<Button>()) button->SetInteractable(false);
        // Keeps the present label, which a refused request needs in order to put the button back.
        if (const auto label = _goRecieve->Find<Text>("TXM_recieve")) _recieveLabel = label->GetText();
        SetText(_goRecieve, "TXM_recieve", _textList->Get(TextLabel::EVENT_STATUS_RECEIVED));
        if (_goRecieveText) _goRecieveText->SetActive(false);
    }
    _isModalWait = true;
    // The flag is cleared when the request routine finishes, on success and refusal alike, so the
    // wait below does not depend on the result.
    StartRoutine(this, _ConnectActionEventRewardRank(), Bind(this, [this] { _isModalWait = false; }));
    co_await _WaitModal();
}

Routine ModalEventSituation::_ConnectActionEventRewardRank() {
    const auto action = Make<ActionEventRewardRank>(GameManager::UserData->Profile, _sceneArg->MData->eventId);
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        ModalGetItem::Create(action->eventResult->reward, ModalGetItem::InfoType::Rank, {}, {}, GetItemOrder);
        // On success the button keeps the received look it was given before the request.
        co_return;
    }
    // A refused receive can be tried again: the button comes back as it was.
    if (_goRecieve) {
        if (const auto button = _goRecieve->GetComponent<Button>()) button->SetInteractable(true);
        SetText(_goRecieve, "TXM_recieve", _recieveLabel);
        if (_goRecieveText) _goRecieveText->SetActive(true);
    }
    Parts::UI::ModalCommon::Create(action->Result->Message, {}, true, _sceneArg->SortOrder + 2);
}

// Ends the dialog and what it owns. The argument tells whether the way leads to the raid list;
// only if it does not is the removal callback run.
void ModalEventSituation::_SceneDelete(bool isToRaidList) {
    // Several actions and CloseModal can end up here. The first call sets the mark and later ones
    // return, so callbacks and disposal run once.
    if (std::exchange(_isDeleted, true)) return;
    if (!isToRaidList && _sceneArg) _sceneArg->ActionRemoveRaidList.CallIfSet();
    // The reward dialog was given this dialog's thumbnail manager, so its scene is deleted before
    // the manager is disposed.
    if (_modalReward) {
        ModalEventReward::SceneDelete();
        _modalReward = nullptr;
    }
    for (auto& [type, cells] : _dicStatusItems)
        for (const auto& cell : cells) cell->Dispose();
    // OnDestroy walks the same map; emptied here, it leaves no cell to be disposed a second time.
    _dicStatusItems.clear();
    if (_thumbMgr) _thumbMgr->Dispose();
    GameManager::GameText->Remove(TextLabel::FILE_EVENT);
    GameManager::SceneDelete(SceneName);
}

// Also covers a scene that is torn down without passing through _SceneDelete: the cells are
// released before the manager they were built with, then the remaining references are dropped.
void ModalEventSituation::OnDestroy() {
    for (auto& [type, cells] : _dicStatusItems)
        for (const auto& cell : cells) cell->Dispose();
    _dicStatusItems.clear();
    if (_thumbMgr) _thumbMgr->Dispose();
    _thumbMgr = nullptr;
    _clickEvent = nullptr;
    _modalReward = nullptr;
}

}  // namespace MrlApp::Scenes::Quest
