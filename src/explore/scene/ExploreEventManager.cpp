/*
 * Runs a voyage as a queue of numbered steps. Presets and the replies to move requests append
 * steps, and the frame update takes the next one when the queue carries its ready mark, then hands
 * it to the explore, battle or raid table by its number. Init connects the voyage, builds scenery,
 * party and menu in turn, and queues the first steps. The explore action holds the voyage's
 * progress, and BattleInfoData carries mode, deck and treasure between steps. Adding steps does
 * not start them: ExploreFuncLoadOn must follow, here or in the caller.
 */
#include "explore/scene/ExploreEventManager.h"

#include "explore/raid/RaidPlayback.h"

#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/TextLabel.h"
#include "data/VolatilityKey.h"
#include "data/master/Explore.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserExplore.h"
#include "data/user/UserOtomoDeck.h"
#include "explore/battle/BattleRecords.h"
#include "explore/dialogs/EpModalExporeOption.h"
#include "explore/dialogs/EpModalItem.h"
#include "explore/dialogs/EpModalOtomoInfo.h"
#include "explore/scene/ExploreGetItems.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/scene/UseItemData.h"
#include "explore/view/ExploreBg.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

REGISTER_COMPONENT(ExploreEventManager);

namespace {

using EventType = Master::EventPattern::Type;

// A record without EventData counts as EventType::None, which CreateExplorefuncList queues as a
// normal move. The record itself must not be null.
EventType TypeOf(const Ref<ExploreEventManager::MoveData>& data) {
    return data->EventData ? data->EventData->type : EventType::None;
}

std::string TextOf(const Ref<ExploreEventManager::MoveData>& data) {
    return data->EventData ? data->EventData->text : std::string();
}

}  // namespace

void ExploreEventManager::PreStart() {
    SceneFunc = Make<SceneDataFunc>();
    UseItem = Make<UseItemData>();
    _exploreItemsSystem = Make<ExploreItems>();
    _battleInfo = Make<BattleInfoData>();
    // Raised last because OnFrame and Init both hold back until it is true, and both then use the
    // objects made above. The new BattleInfoData replaces one that BtlInfo() may have made
    // earlier, so values written before this point do not carry over.
    _isStarted = true;
}

void ExploreEventManager::OnFrame() {
    if (!_isStarted) return;
    // While a tap is being kept, a later press overwrites the earlier one, so the kept position,
    // time and press count belong to the latest. The time is unscaled, so it does not depend on
    // the game's speed.
    if (_isKeepingGoTap && Input::DownsThisFrame() > 0)
        _keptGoTap = KeptGoTap{Input::PointerPosition(), Time::UnscaledNow(), Input::DownCount()};
    PlayExploreFunc();
    Items_Update();
}

// ---- The queue

void ExploreEventManager::PlayExploreFunc() {
    if (!_isStarted || !SceneFunc->IsLoad()) return;
    // The ready mark is spent before the remaining checks. A return below therefore leaves the
    // steps in the queue, and they wait there until something marks it ready again.
    SceneFunc->SetLoadFlg(false);
    if (SceneFunc->GetSceneCount() == 0) return;
    if (!_exploreMenu || _exploreMenu->CheckMenuUpdateEnd() || SceneFunc->IsRaidNow()) return;

    ExploreData data = SceneFunc->GetScene();
    // The gauge step takes no turn of its own: it pulses the gauge and the step behind it is taken
    // in the same frame. For SystemEventCount followed by NextMove, one ready mark plays both.
    if (data.eventNo == Explorefunc::SystemEventCount) {
        _exploreMenu->EventGaugePuls();
        // A gauge step always has a step behind it.
        if (SceneFunc->GetSceneCount() == 0) return;
        data = SceneFunc->GetScene();
    }
    _charTouch = false;
    // Emptied before the step is chosen, so a step that is a plain call, or has no routine, leaves
    // no earlier routine recorded as the current one.
    SceneFunc->SetCoroutine(nullptr);

    const int no = ToInt(data.eventNo);
    std::optional<Routine> routine;
    // The step's number picks the table, tested from the highest range down, so the enum's order
    // matters: explore steps lie below BattleStart, battle and item steps from there up to
    // RaidEncount, raid steps from RaidEncount on. A step numbered in the wrong range reaches a
    // table without a case for it and plays nothing.
    if (no >= ToInt(Explorefunc::RaidEncount)) {
        routine = SetFunc_Raid(data);
    } else if (no >= ToInt(Explorefunc::BattleStart)) {
        routine = SetFunc_Battle(data);
    } else {
        routine = SetFunc_Explore(data);
    }
    if (routine) SceneFunc->SetCoroutine(StartRoutine(this, std::move(*routine)));
    // Recorded after the step was started, so a plain call such as ExploreFuncBtnWait_Go runs
    // while CheckNowExploreFunc still answers for the step before it.
    SceneFunc->SetEventNo(data.eventNo);
    // A step sets the mark only after its first wait, so a mark it set before that is dropped here.
    SceneFunc->SetLoadFlg(false);
}

std::optional<Routine> ExploreEventManager::SetFunc_Explore(const ExploreData& data) {
    switch (data.eventNo) {
        case Explorefunc::Start: return ExploreFuncStart();
        case Explorefunc::StartBattle: return ExploreFuncStartAndBattle();
        case Explorefunc::BtnWait_Go: ExploreFuncBtnWait_Go(); return std::nullopt;
        // The move request runs as a routine of its own and is not recorded as the step's
        // coroutine. The queue goes on when LoadNextEventData marks it ready after the reply.
        case Explorefunc::Auto_Go: StartRoutine(this, LoadNextEventData()); return std::nullopt;
        case Explorefunc::NextMove: return ExploreFuncNextMove(data.eventMsg, data.addEventType);
        case Explorefunc::Event: return ExploreFuncEvent(data.eventMsg);
        case Explorefunc::BtnEvent: ExploreFuncBtnEvent(data.eventMsg); return std::nullopt;
        case Explorefunc::GetTresure: return ExploreFuncGetTresure(data.eventMsg);
        case Explorefunc::AreaStart: return ExploreFuncAreaStart();
        case Explorefunc::AreaClear: return ExploreFuncAreaClear();
        case Explorefunc::AreaReturn: return ExploreFuncAreaReturn();
        case Explorefunc::NextAreaBtn: ExploreFuncNextAreaBtn(); return std::nullopt;
        case Explorefunc::Clear: return ExploreFuncAllClear();
        default: return std::nullopt;
    }
}

std::optional<Routine> ExploreEventManager::SetFunc_Battle(const ExploreData& data) {
    switch (data.eventNo) {
        case Explorefunc::BattleStart: return ExploreFuncBattleStart(data.eventMsg);
        case Explorefunc::BattleCommand: ExploreFuncBattleCommand(); return std::nullopt;
        case Explorefunc::BattleAttack: return ExploreFuncBattleAttack();
        case Explorefunc::BattleCommandEnd: return ExploreFuncBattleCommandEnd();
        case Explorefunc::BattleEnd: return ExploreFuncBattleEnd();
        case Explorefunc::BattleLose: return ExploreFuncBattleLose();
        case Explorefunc::BattleContinue: return ExploreFuncBattleContinue();
        // Both escape-item steps share one routine; the flag says whether the item was used in
        // battle, here false and for ItemUseExploreEscapeFromBattle true.
        case Explorefunc::ItemUseExploretleEscape: return ExploreFuncUseEscapeItem(false);
        case Explorefunc::ItemUseBattleEscape: return ExploreFuncUseBattleEndItem();
        case Explorefunc::ItemUseOtomo: return ExploreFuncItemUseOtomo();
        case Explorefunc::ItemUseExploreEscapeFromBattle: return ExploreFuncUseEscapeItem(true);
        case Explorefunc::ItemUseErr: return ExploreFuncItemUseNG();
        default: return std::nullopt;
    }
}

// Appends without marking the queue ready, so a caller can add several steps before the first of
// them may play.
void ExploreEventManager::SetExploreQueue(Explorefunc no, std::string text, int eventType) {
    SceneFunc->AddScene({no, std::move(text), eventType});
}

// ---- Presets

void ExploreEventManager::SetExploreQueue_Start(bool isRaid) {
    // Presets that begin a new stretch of the voyage clear the queue first, so steps left from
    // before cannot play after it.
    SceneFunc->SceneListClear();
    SetExploreQueue(Explorefunc::Start);
    // A raid asks for its first move by itself, while a normal voyage waits for the Go button.
    SetExploreQueue(isRaid ? Explorefunc::Auto_Go : Explorefunc::BtnWait_Go);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_StartBattle() {
    SceneFunc->SceneListClear();
    SetExploreQueue(Explorefunc::StartBattle);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_StartClear() {
    SceneFunc->SceneListClear();
    SetExploreQueue(Explorefunc::Start);
    SetExploreQueue(Explorefunc::Clear);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_Normal(const Ref<MoveData>& data) { SetExploreQueue_Normal(TextOf(data)); }

// Does not mark the queue ready: LoadNextEventData does so once all records of a reply are queued.
// The last argument is the move's kind, 0 for a plain move, 1 for one that leads to a battle and 2
// for one that leads to a treasure.
void ExploreEventManager::SetExploreQueue_Normal(std::string text) {
    SetExploreQueue(Explorefunc::SystemEventCount);
    SetExploreQueue(Explorefunc::NextMove, std::move(text), 0);
}

void ExploreEventManager::SetExploreQueue_Treasure(const Ref<MoveData>& data) {
    // The box goes to a list of its own because a step carries just a number, a text and a kind. A
    // record without a box adds nothing here but still queues its GetTresure step, with an empty
    // name in the text.
    if (data->TreasureBox) _tresureList.push_back(data->TreasureBox);
    SetExploreQueue(Explorefunc::SystemEventCount);
    SetExploreQueue(Explorefunc::NextMove, TextOf(data), 2);
    SetExploreQueue(Explorefunc::GetTresure, GetTresureText(data));
}

void ExploreEventManager::SetExploreQueue_Event(const Ref<MoveData>& data) {
    const EventType type = TypeOf(data);
    // A boss, with or without a treasure, stops the premium mode as soon as its record is queued,
    // before the move towards it plays.
    if (type == EventType::BattleBoss || type == EventType::BattleTreasureBoss)
        BtlInfo()->Omakase->PremiumForceStop(OmakaseMode::PremiumStopType::Boss);
    SetExploreQueue(Explorefunc::SystemEventCount);
    SetExploreQueue(Explorefunc::NextMove, TextOf(data), 1);
    SetExploreQueue(Explorefunc::BtnEvent, TextOf(data));
    // The treasure of the coming battle is noted when the record is queued, since the steps above
    // carry only its text.
    CheckExploreData_Tresure(data);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_BattleAvoid(std::string text) {
    SetExploreQueue(Explorefunc::NextMove, std::move(text), 0);
}

void ExploreEventManager::SetExploreQueue_AreaClear() {
    SetExploreQueue(Explorefunc::SystemEventCount);
    SetExploreQueue(Explorefunc::AreaClear);
    SetExploreQueue(Explorefunc::NextAreaBtn);
    // The raid's kept clear flags are dropped once clear steps are queued, so the same clear is
    // not queued a second time from them. The caller marks the queue ready.
    ClearIsClearFlg();
}

void ExploreEventManager::SetExploreQueue_AllClear() {
    SetExploreQueue(Explorefunc::SystemEventCount);
    SetExploreQueue(Explorefunc::Clear);
    ClearIsClearFlg();
}

void ExploreEventManager::SetExploreQueue_AreaStart() {
    SetExploreQueue(Explorefunc::AreaStart);
    SetExploreQueue(Explorefunc::BtnWait_Go);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_AreaReturn() {
    SetExploreQueue(Explorefunc::AreaReturn);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_BattleAfter() {
    SceneFunc->SceneListClear();
    SetExploreQueue(Explorefunc::BtnWait_Go);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_RaidUnkown(const Ref<MoveData>&) {
    SetExploreQueue(Explorefunc::SystemEventCount);
    // Two moves follow one gauge step: a silent one, then one with the message that the raid boss
    // seems to have left. The record's own text is not used.
    SetExploreQueue(Explorefunc::NextMove, {}, 0);
    SetExploreQueue(Explorefunc::NextMove, Localize("レイドボスは去った後のようだ…"), 0);
}

// ---- Move records to steps

std::string ExploreEventManager::TreasureName(const Ref<DataTypeValue>& box) {
    // The name comes with the quantity already in it when IsAddNum is set; otherwise the count is
    // appended, so a "Herb" with quantity 3 reads "Herb x3". No box, or no item data for it, gives
    // an empty name.
    const auto item = box ? Utility::GetUtilityItemData(box->type, box->value, box->quantity, true) : nullptr;
    if (!item) return "";
    return item->IsAddNum ? item->Name : item->Name + ReplaceTextNum(" x#num#", box->quantity);
}

std::string ExploreEventManager::GetTresureText(const Ref<MoveData>& data) {
    return ReplaceTextName(GetGameText(TextLabel::EPTEXT_TREASUREBOX_OPEN_MESSAGE), TreasureName(data->TreasureBox));
}

void ExploreEventManager::CheckExploreData_Tresure(const Ref<MoveData>& data) {
    const EventType type = TypeOf(data);
    const auto& info = BtlInfo();
    if (type == EventType::BattleTreasure || type == EventType::BattleTreasureBoss || type == EventType::RaidTreasure) {
        info->IsBattleTresure = true;
        info->TresureMessage = GetTresureText(data);
        info->TreasureBox = data->TreasureBox;
        return;
    }
    // A battle without a treasure must clear all three values, or it would show and hand on the
    // chest noted for an earlier battle.
    info->IsBattleTresure = false;
    info->TresureMessage.clear();
    info->TreasureBox = nullptr;
}

void ExploreEventManager::ClearIsClearFlg() {
    RaidInfo()->IsAreaClear = false;
    RaidInfo()->IsCheckPointClear = false;
}

// Turns one move record into steps by its event type; types without a case, None among them,
// become a normal move. Clear steps come after the record's own, so the find or the battle is
// queued ahead of the clear.
void ExploreEventManager::CreateExplorefuncList(const Ref<MoveData>& data) {
    switch (TypeOf(data)) {
        case EventType::Treasure: SetExploreQueue_Treasure(data); break;
        case EventType::Battle:
        case EventType::BattleTreasure:
        case EventType::BattleBoss:
        case EventType::BattleTreasureBoss: SetExploreQueue_Event(data); break;
        case EventType::Raid:
        case EventType::RaidTreasure: SetExploreQueue_Raid(data); break;
        case EventType::RaidUnkown: SetExploreQueue_RaidUnkown(data); break;
        default: SetExploreQueue_Normal(data); break;
    }
    // A raid keeps its clear steps for its end: queued here, they would wipe its own record of them.
    const EventType type = TypeOf(data);
    if (type == EventType::Raid || type == EventType::RaidTreasure) return;
    // A cleared check point takes precedence over a cleared area: with both flags set, only the
    // final Clear step is queued and no button for a next area.
    if (data->isCheckPointClear)
        SetExploreQueue_AllClear();
    else if (data->isAreaClear)
        SetExploreQueue_AreaClear();
}

Routine ExploreEventManager::LoadNextEventData() {
    _isLoadNow = true;
    // Lowers the flag however the routine ends, so a failed request does not leave _isLoadNow
    // standing.
    ScopeExit done([this] { _isLoadNow = false; });
    const auto action = GetActionExplore();
    action->Go();
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (action->Result->IsOk()) {
        if (auto data = action->MoveCur()) {
            // One reply may hold several records. They are all queued without a wait in between,
            // so no step plays before the last record is in.
            for (; data; data = action->MoveNext()) CreateExplorefuncList(data);
        } else if (action->GetAreaNo() >= action->GetAreaNum() &&
                   GetUserExplore()->startSkipType == ExploreStartSkipType::Clear) {
            SetExploreQueue_AllClear();
        } else {
            // An area may end without a last record, before the last area as well: clear it rather than wait
            // for a tap that no panel offers.
            SetExploreQueue_AreaClear();
        }
        ExploreFuncLoadOn();
    } else {
        CheckActionExploreErr(operation);
        // After an error, steps still in the queue go on; with an empty queue nothing is marked
        // ready.
        if (SceneFunc->GetSceneCount() > 0) ExploreFuncLoadOn();
    }
}

// The check point is tested first, as in CreateExplorefuncList. This queues the steps but does not
// mark the queue ready, so a caller that gets true still has to. A null result counts as nothing
// cleared.
bool ExploreEventManager::CheckClearArea(const Ref<Parts::Battle::Result>& result) {
    if (!result) return false;
    if (result->isCheckPointClear) {
        SetExploreQueue_AllClear();
        return true;
    }
    if (result->isAreaClear) {
        SetExploreQueue_AreaClear();
        return true;
    }
    return false;
}

// ---- Start-up

Routine ExploreEventManager::Init() {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE, fst);
    co_await GetTextUnitData(TextLabel::FILE_COMMON, Scd);
    co_await GetTextUnitData(TextLabel::FILE_ISLAND, Trd);
    // PreStart makes the objects used from here on, and its own BattleInfoData would replace
    // whatever was written earlier.
    co_await Until([this] { return _isStarted; });

    const auto& info = BtlInfo();
    info->IsRaidMode = GameManager::GetVolatilityData<bool>(VolatilityKey::ExpRaidMode, false);
    // Removed once read, so a later start of the scene finds raid mode off unless it is set anew,
    // as is done below for a raid deck.
    GameManager::RemoveVolatilityData(VolatilityKey::ExpRaidMode);
    info->CheckPointId = GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore, 0);
    info->DeckNo = GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpDeckNo, 0);

    // Raid mode with no check point to continue means the boss was chosen from the raid list. Raid
    // mode with, say, check point 12 stays part of a voyage, and so connects below.
    if (info->IsRaidMode && info->CheckPointId == 0) {
        info->IsFromRaidList = true;
        info->DeckNo = GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidDeckNo, 0);
    }

    if (!info->IsFromRaidList) {
        const auto action = GetActionExplore();
        action->Initialize();
        // Check point 0 resumes the voyage that the server holds.
        action->StartExplore(0, 0, 0);
        const auto operation = action->ASyncExecute();
        co_await operation;
        // Leaves before the menu exists, and without a menu PlayExploreFunc plays no step.
        if (CheckActionExploreErr(operation)) co_return;
        _startEventNo = action->GetEventOrder();
    }

    // A raid from the list is fought where its boss is found, so the scenery needs the boss first.
    if (info->IsFromRaidList)
        RaidInfo()->RaidBoss =
            GameManager::GetVolatilityData<Ref<UserRaidboss>>(VolatilityKey::ExpRaidBossData, nullptr);
    co_await LoadBattlePrtsPrefab();
    co_await ExploreBgMgr()->SetExploreBg(GetExpEvMgr());
    co_await Items_Init();
    co_await ExploreMenu::CreateMenu(GetExpEvMgr());
    co_await Until([] { return CheckMenuReady(); });
    // Asks again until the menu can be found. The handle is kept because PlayExploreFunc and the
    // set-up below work through it.
    co_await Until([this] {
        _exploreMenu = ExploreMenu::GetExploreMenu();
        return static_cast<bool>(_exploreMenu);
    });
    InitExploreStart();
    // What the voyage began with was told before; a raid from the list brings no treasures of an island.
    _isTreasureSetTold = info->IsFromRaidList || GetUserExplore()->isTreasureComp;
    _wasTreasureSetComplete = _isTreasureSetTold;
    // The three flags start equal and part later: SetTreasureSetPostedTold raises
    // _wasTreasureSetComplete but leaves this one, which keeps telling whether the set was
    // complete before the voyage.
    _wasSetCompleteAtStart = _isTreasureSetTold;

    // A raid from the list never ran StartExplore, so it queues its own start and leaves before
    // the voyage's progress is read.
    if (info->IsFromRaidList) {
        info->Omakase->Init(true);
        const auto& raid = RaidInfo();
        raid->UseBp = GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpRaidUseBp, 0);
        SetExploreQueue_RaidStart_fromList();
        co_return;
    }

    const auto progress = GetUserExplore();
    // The progress now replaces the values handed over by the previous scene, which may have been
    // 0, and is written back for other readers of the volatility data.
    info->OceanId = progress->oceanId;
    info->IslandId = progress->islandId;
    info->CheckPointId = progress->checkPointId;
    info->DeckNo = static_cast<std::int16_t>(progress->deckNo);
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpOceanId, info->OceanId);
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpIslandId, info->IslandId);
    GameManager::SetVolatilityData<int>(VolatilityKey::ExpPointId, info->CheckPointId);
    // A deck that is not a normal one makes this a raid even when the raid flag was not handed
    // over. Party and menu were already built for a normal voyage by then, so the party is resized
    // and the character icons are switched off.
    if (!info->IsRaidMode && !UserOtomoDeck::IsNormalDeck(info->DeckNo)) {
        info->IsRaidMode = true;
        GameManager::SetVolatilityData<bool>(VolatilityKey::ExpRaidMode, true);
        ResizeParty();
        _exploreMenu->CharIconOff();
    }
    // Stands after the deck check, which may still have turned raid mode on.
    info->Omakase->Init(info->IsRaidMode);
    switch (progress->startSkipType) {
        case ExploreStartSkipType::Battle:
            // A voyage resumed in a battle has no move record to run CheckExploreData_Tresure on,
            // so the treasure flag comes from the progress.
            if (!progress->battleTreasures.empty()) info->IsBattleTresure = true;
            SetExploreQueue_StartBattle();
            break;
        case ExploreStartSkipType::Clear: SetExploreQueue_StartClear(); break;
        default: SetExploreQueue_Start(info->IsRaidMode); break;
    }
    _exploreMenu->SetOtakaraCount(GetItemManager()->UpdateGetItemList(false));
}

void ExploreEventManager::ExploreReStart_BforeRestart() {
    // The voyage set out again finds the set complete already: its reward is not this voyage's.
    if (const auto progress = GetUserExplore(); progress && progress->isTreasureComp) _wasSetCompleteAtStart = true;
    GetActionExplore()->ClearExploreData();
    ReCreateActionExplore();
}

void ExploreEventManager::ExploreReStartOk() { StartRoutine(this, RestartItems_CreateParty()); }

Routine ExploreEventManager::RestartItems_CreateParty() {
    _startEventNo = GetActionExplore()->GetEventOrder();
    // The rest waits for the new party: the calls below place it, build its icons and check its
    // state.
    co_await CreateParty(GameManager::UserData->GetUserFarmInfo(FarmNo::Main, false), true);
    _exploreItemsSystem->IsSort = true;
    _exploreItemsSystem->IsReady = true;
    InitAreaStart();
    ExploreBgMgr()->ExpBgFunc_EvObjectOFf();
    RestartParty();
    SetOmakaseBtnActive(true);
    _exploreMenu->MenuRestart();
    BtlInfo()->Omakase->Init(IsRaid());
    // The icons went with the party that the restart dropped.
    CreateOtomoIcon();
    CheckPartyState();
    if (IsRaid()) _exploreMenu->InitPartyInfo();
    // Marks the queue ready, so it must stay behind the wait above; otherwise Start could play
    // before the party is made.
    SetExploreQueue_Start(IsRaid());
}

bool ExploreEventManager::CheckMenuReady() { return ExploreMenu::IsReady(); }

// ---- Gates

void ExploreEventManager::CloseModal() {
    GameManager::RemoveBackTransBg();
    _modalOn = false;
}

void ExploreEventManager::CloseExploreOption() {
    GameManager::RemoveBackTransBg();
    _modalOn = false;
}

void ExploreEventManager::OpenExploreOption() {
    EpModalExporeOption::Create(GetExpEvMgr());
    // While this is set, CheckCharTouch answers false, so taps on the characters are held off
    // until a close function lowers it.
    _modalOn = true;
}

void ExploreEventManager::OpenOtomoStatusDlg(int no, bool isOtomo) {
    EpModalOtomoInfo::Create(GetExpEvMgr(), no, isOtomo);
    _modalOn = true;
}

// A raid overrides the caller's choice: it lists the Raid items whatever itemListType says, and a
// closeMenuNo of 3 becomes 0, the calling set. The callback may be left unset.
void ExploreEventManager::OpenExploreItemUseModal(Callback<void(int)> callback, int itemListType, int callMenuNo,
                                                  int closeMenuNo) {
    const bool isRaid = IsRaid();
    EpModalItem::Create(
        GetExpEvMgr(), [callback](int endNo) { callback.CallIfSet(endNo); },
        isRaid ? GetWarehouseItemListType::Raid : static_cast<GetWarehouseItemListType>(itemListType), callMenuNo,
        isRaid ? 0 : closeMenuNo);
    _modalOn = true;
}

void ExploreEventManager::CloseExploreItemUseModal(int menuType) {
    // Brings back the button set that the item list was opened over, or the one its close button
    // reported.
    if (_exploreMenu) _exploreMenu->OpenBtnMenu(menuType, true);
    _modalOn = false;
}

// ---- The explore action

Ref<Parts::ActionExplore> ExploreEventManager::GetActionExplore() {
    // Made on first use, so the getters built on this never meet a null action, though the data
    // they return may still be empty before a reply.
    if (!_actionExplore) _actionExplore = Make<Parts::ActionExplore>(GameManager::UserData->Profile);
    return _actionExplore;
}

void ExploreEventManager::ReCreateActionExplore() {
    // Replaces the action for later calls; code that kept a Ref to the earlier one goes on seeing
    // that one, so fetch it anew after a restart.
    _actionExplore = Make<Parts::ActionExplore>(GameManager::UserData->Profile);
}

std::vector<Ref<UserBattleOtomo>> ExploreEventManager::GetOtomoList() {
    // A raid from the list has no voyage behind it, so its party comes from the raid side instead
    // of the explore action.
    return IsFromRaidList() ? GetOtomoList_fromList() : GetActionExplore()->GetOtomoUnits();
}
std::vector<Ref<UserBattleOtomo>> ExploreEventManager::GetEnemyList() { return GetActionExplore()->GetEnemyUnits(); }
Ref<ExploreEventManager::MoveData> ExploreEventManager::GetEventCurrentPos() { return GetActionExplore()->MoveCur(); }
Ref<ExploreProgress> ExploreEventManager::GetUserExplore() { return GetActionExplore()->GetUsrExploreProgress(); }
Ref<BattleProgress> ExploreEventManager::GetUserBattle() { return GetActionExplore()->GetUserBattleProgress(); }
Ref<Master::Area> ExploreEventManager::GetMasterArea() { return GetActionExplore()->GetMstArea(); }
// Answers 0 before there is an action, and does not create one just to be asked.
int ExploreEventManager::GetNowArea() { return _actionExplore ? _actionExplore->GetAreaNo() : 0; }

// The server moves on with the first move of the next area, and until then reports the end of the last one, so that
// going home from there stays possible. The area start already names the area it enters.
int ExploreEventManager::GetEnteringAreaOrder() {
    if (!_actionExplore) return 0;
    const auto& action = _actionExplore;
    const int order = action->GetAreaNo();
    // Between two areas means the voyage is not over, all events of this area are done and another
    // area follows. Area 2 of 3 with event 5 of 5 gives 3; event 4 of 5 still gives 2, and area 3
    // of 3 stays 3. The test for more than 0 events keeps an area without event data from counting
    // as finished.
    const bool isBetween = BtlInfo()->ClearState == 0 && action->GetEventNum() > 0 &&
                           action->GetEventOrder() >= action->GetEventNum() && order < action->GetAreaNum();
    return isBetween ? order + 1 : order;
}

Ref<Master::Area> ExploreEventManager::GetEnteringArea() {
    if (!_actionExplore) return nullptr;
    const int order = GetEnteringAreaOrder();
    if (order == _actionExplore->GetAreaNo()) return GetMasterArea();
    const auto checkPoint = _actionExplore->GetMstCheckPoint();
    // Area orders start at 1 and the list at 0, so order 3 reads Areas[2]. An order outside the
    // list, or a missing check point, gives null.
    return checkPoint && order >= 1 && order <= CountOf(checkPoint->Areas) ? checkPoint->Areas[order - 1] : nullptr;
}

// ---- Components

Handle<ExploreManager> ExploreEventManager::ExploreMgr() {
    // Looked up on first use and kept; if the component was not found, the next call looks again.
    if (!_exploreMgr) _exploreMgr = GetComponent<ExploreManager>();
    return _exploreMgr;
}

Handle<ExploreBg> ExploreEventManager::ExploreBgMgr() {
    if (!_exploreBg) _exploreBg = GetComponent<ExploreBg>();
    return _exploreBg;
}

const Ref<BattleInfoData>& ExploreEventManager::BtlInfo() const {
    // A const getter can create the object because the member is mutable, so the const queries in
    // the header, such as IsRaid, work even before PreStart.
    if (!_battleInfo) _battleInfo = Make<BattleInfoData>();
    return _battleInfo;
}

const Ref<ExploreGetItems>& ExploreEventManager::GetItemManager() {
    if (!_getItemManager) {
        _getItemManager = Make<ExploreGetItems>();
        // Set up once, together with its creation, so later calls return the same list of finds.
        _getItemManager->InitGetExploreItems(GetExpEvMgr());
    }
    return _getItemManager;
}

}  // namespace MrlApp::Scenes::Explore
