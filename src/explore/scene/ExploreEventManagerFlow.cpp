// The steps of a voyage between battles: the start, the go button and the moves, chests, the area clear and the
// change of area, the end with its way home, retiring, and the failures of the server's steps.
#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "core/sound/MrlSoundManager.h"
#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/Explore.h"
#include "data/rules/Utility.h"
#include "explore/dialogs/EpModalAreaClear.h"
#include "explore/dialogs/EpModalExploreEnd.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreGetItems.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/view/ExploreBg.h"
#include "explore/view/ExploreSceneEffectManager.h"
#include "explore/view/MoveAreaAnimation.h"
#include "explore/view/PartsBattlePartner.h"
#include "platform/ui/PressCover.h"
#include "platform/ui/UiQuery.h"
#include "texts/Explore.h"
#include "texts/Island.h"

namespace MrlApp::Scenes::Explore {

namespace {

// Shared by two dialogs: the one for a failed request in CheckActionExploreErr and the summary
// that ExploreRetire shows after a lost battle.
constexpr int ErrorDialogOrder = UISortOrder::MessageOnModal;
// The values under ExpReturnNow.
constexpr std::int16_t ReturnAfterExplore = 1;
constexpr std::int16_t ReturnToRaidList = 2;
// The scene effect of the check point's all clear.
constexpr int AllClearEffect = 4;
// A click kept for Go! while the area's name stands (1.6 s at most) is pressed once Go! has risen, and no later.
constexpr double KeptGoTapSeconds = 2.5;
// An upper limit, not a fixed delay: the wait ends as soon as the button stands still and is
// visible. If the frames run out first, the remaining checks still decide whether the click
// counts.
constexpr int KeptGoTapRiseFrames = 40;

}  // namespace

// ---- Scaled waits and messages

void ExploreEventManager::SetMenuEventMessage(const std::string& text, float time) {
    // The time is scaled here, so callers pass the plain length. Passing a value that has already
    // gone through TimeScaleToSec would scale it twice.
    if (_exploreMenu) _exploreMenu->SetEventMessage(text, false, ExploreMgr()->TimeScaleToSec(time));
}

void ExploreEventManager::SetMenuEventMessageWaitMode(const std::string& text) {
    if (_exploreMenu) _exploreMenu->SetEventMessage(text, true, 1.6f);
}

// Waits for the given time, or for half of it when the skip is already on at the start or a touch
// comes during the wait. With isClear the message's skip flag is dropped on entry and again at the
// end, so a touch does not carry over into later waits. Without it the flag stays set for the
// caller to clear, as ExploreFuncAreaStart does.
Routine ExploreEventManager::WaitForSecond_TouchHighSpeed(float time, bool isClear) {
    const auto& message = _exploreMenu->MenuMessage();
    if (isClear) message->IsSkip = false;
    float limit = _exploreMenu->CheckEventSkip() ? time / 2 : time;
    for (float elapsed = 0;; elapsed += Time::Step) {
        if (elapsed >= limit) {
            if (isClear) message->IsSkip = false;
            co_return;
        }
        if (!_exploreMenu->CheckEventSkip() && CheckDisplayTouch()) {
            // The limit is halved, not the time that is left. With a time of 1.6, a touch at 0.3
            // ends the wait at 0.8, while a touch at 1.0 is already past the new limit and ends it
            // on the next frame.
            limit = time / 2;
            message->IsSkip = true;
        }
        co_await NextFrame();
    }
}

// ---- Start

void ExploreEventManager::InitExploreFuncStart() {
    InitAreaStart();
    _exploreMenu->InitEventGauge(_startEventNo);
    // The number has just been used to fill the gauge. Zeroing it afterwards makes it serve one
    // start, and doing so any earlier would lose it.
    _startEventNo = 0;
    WaitParty();
    ActionJumpIn();
    if (const auto area = GetEnteringArea()) SetMenuEventMessage(area->name, 2.2f);
    _exploreMenu->ClearModeOff();
    StartExploreBGM(true);
}

Routine ExploreEventManager::ExploreFuncStart() {
    InitExploreFuncStart();
    co_await UnscaledSeconds(1.6);
    ExploreFuncLoadOn();
}

// Makes the same start as ExploreFuncStart but goes straight into the battle approach, where the
// other hands on through ExploreFuncLoadOn.
Routine ExploreEventManager::ExploreFuncStartAndBattle() {
    InitExploreFuncStart();
    co_await UnscaledSeconds(1.6);
    CallBattleAproch();
}

void ExploreEventManager::ExploreFuncBtnWait_Go() {
    _isKeepingGoTap = false;
    // The kept click is taken out before the branches, so that when the voyage sails by itself the
    // click is dropped and cannot press a later Go! by surprise.
    const auto kept = std::exchange(_keptGoTap, std::nullopt);
    const auto& omakase = BtlInfo()->Omakase;
    // There are three ways on. A running automatic voyage loads the next event at once and leaves,
    // an automatic mode that is switched on but not yet running is started, and otherwise the mode
    // is turned off and the player gets the button menu. The first way returns before
    // PremiumForceStopClear, while the other two reach it.
    if (omakase->IsContinueOmakaseGo()) {
        StartRoutine(this, LoadNextEventData());
        return;
    }
    if (_exploreMenu->CheckAutoOmakaseOn()) {
        _exploreMenu->SetExporeStartOmakase();
    } else {
        omakase->Off();
        ExploreFuncLoadOff();
        WaitParty();
        // Menu 1 is the one that holds Go!, and _CarryOutKeptGoTap checks for the same number
        // before it presses. ExploreFuncBtnEvent opens menu 2 and the item-use mode opens menu 5.
        _exploreMenu->OpenBtnMenu(1, true, false);
        SetCharTouch(true);
        if (kept) StartRoutine(this, _CarryOutKeptGoTap(*kept));
    }
    omakase->PremiumForceStopClear();
}

// Go! rises only as the area's name goes, so a click at its place while the name stood fell on the sand without a
// word: it is pressed once Go! stands there, unless the player has pressed again since.
Routine ExploreEventManager::_CarryOutKeptGoTap(KeptGoTap tap) {
    const auto go = _exploreMenu->GoButton();
    if (!go) co_return;
    Rect before = UiQuery::ScreenRect(*go);
    for (int frame = 0; frame < KeptGoTapRiseFrames; ++frame) {
        co_await NextFrame();
        // The button or the menu may have gone during the frame that was waited for, so both are
        // checked again after each wait before they are touched.
        if (!go || !_exploreMenu) co_return;
        const Rect now = UiQuery::ScreenRect(*go);
        // The button counts as risen when its rectangle is the same on two frames in a row.
        // Testing the click against a button still on the move would compare it with a place where
        // the button does not stay.
        const bool isStill = now.Min() == before.Min() && now.Max() == before.Max();
        before = now;
        if (isStill && UiQuery::IsVisible(*go)) break;
    }
    // An unchanged press count means that the player has not pressed since. The age is measured in
    // unscaled time from the click itself: one made 1.4 s before the name goes has 1.1 s left of
    // the 2.5 for the button to come to rest.
    const bool isFresh = Input::DownCount() == tap.downs && Time::UnscaledNow() - tap.time <= KeptGoTapSeconds;
    if (!isFresh || !_exploreMenu->CheckNowBtnMenu(1) || !_exploreMenu->CheckBtnActive()) co_return;
    // The click must lie inside the button where it has come to rest. It is handed on as a press
    // at that place, and the step does not call the button's action itself.
    if (UiQuery::ScreenRect(*go).Contains(tap.at)) Platform::PressCover::Keep(tap.at);
}

// ---- Moves

Routine ExploreEventManager::ExploreFuncNextMove(std::string text, int eventType) {
    // Moves of type 2 and 3 use up one waiting treasure each, from the front, so the thumbnails
    // appear in the order of the list. With an empty list the move still runs and no new thumbnail
    // is set.
    if ((eventType == 2 || eventType == 3) && !_tresureList.empty()) {
        ExploreBgMgr()->SetOtakaraThumnail(_tresureList.front());
        _tresureList.pop_front();
    }
    UpdatePartyHp();
    const float scroll = BtlInfo()->Omakase->BgScrollSpeed();
    // The scroll runs on the background's own routine and is not awaited, so this step keeps its
    // own time. Retire therefore has to stop the scroll separately.
    StartRoutine(ExploreBgMgr(), ExploreBgMgr()->BgScroll(scroll, static_cast<ExploreBg::BgEventType>(eventType)));
    RunParty(1, -9999);
    const auto manager = ExploreMgr();
    co_await manager->WaitTimeScaleToSec(0.2f);
    if (!text.empty()) SetMenuEventMessage(text, 1.6f);
    // Together with the 0.2 before the message, a move of type 1 takes 1.0 and the others 2.0,
    // before the time scale is applied.
    co_await manager->WaitTimeScaleToSec(eventType == 1 ? 0.8f : 1.8f);
    ExploreFuncLoadOn();
}

Routine ExploreEventManager::ExploreFuncEvent(std::string text) {
    WaitParty();
    SetMenuEventMessage(text, 1.6f);
    ClearBattleData(false);
    co_await ExploreMgr()->WaitTimeScaleToSec(1);
    ExploreFuncLoadOn();
}

void ExploreEventManager::ExploreFuncBtnEvent(const std::string& text) {
    const auto& omakase = BtlInfo()->Omakase;
    // In a continuing automatic voyage nobody is there to choose, so the battle approach starts at
    // once and the menu of choices is never opened.
    if (omakase->IsContinueOmakaseStartBattle()) {
        CallBattleAproch();
        return;
    }
    omakase->Off();
    ExploreFuncLoadOff();
    WaitParty();
    _exploreMenu->OpenBtnMenu(2, true, false);
    // What was met stays said while Fight, Avoid and Items wait on it, where its word had passed before they came.
    if (!text.empty()) SetMenuEventMessageWaitMode(text);
    SetCharTouch(true);
    omakase->PremiumForceStopClear();
}

void ExploreEventManager::CallBattleAproch() {
    // The approach is set on the shared action before the routine that follows it up is started.
    GetActionExplore()->BattleApproach();
    StartRoutine(this, CheckBattleStart(false));
}

Routine ExploreEventManager::ExploreFuncGetTresure(std::string text) {
    AppealParty(true);
    if (!text.empty()) SetMenuEventMessage(text, 1.6f);
    GetItemManager()->UpdateGetItemList(false);
    co_await ExploreMgr()->WaitTimeScaleToSec(2);
    // Awaited before ExploreFuncLoadOn, so that the next step does not begin and put its own
    // message over the banners for the completed set.
    co_await ShowTreasureSetComplete();
    ExploreFuncLoadOn();
}

Routine ExploreEventManager::ShowTreasureSetComplete() {
    const auto progress = GetUserExplore();
    if (_isTreasureSetTold || !progress || !progress->isTreasureComp) co_return;
    // Set before the first wait and before the island is looked up, so the set is told once at
    // most. If the island is missing, the banners are not tried again at a later find.
    _isTreasureSetTold = true;
    const auto island = GetActionExplore()->GetMstIsland();
    if (!island) co_return;
    // On the banner that told the find: a dialog would stop a voyage that sails by itself. The moment and its reward
    // each have a banner of their own, so that both read at the banner's size; the second comes once the first has
    // slid away.
    SetMenuEventMessage(GetGameText(TextLabel::ISTEXT_TREASURE_COMPLETE_TITLE, Trd), 1.6f);
    // The first banner is given 1.6 and the wait lasts 2.4, both on the same scale, which leaves
    // 0.8 for it to slide away before the second.
    co_await ExploreMgr()->WaitTimeScaleToSec(2.4f);
    const auto& prize = *island->RewardItem;
    const auto reward = Utility::GetUtilityItemData(prize.type, prize.value, prize.quantity, true);
    if (!reward) co_return;
    SetMenuEventMessage(ReplaceTextName(GetGameText(TextLabel::ISTEXT_TREASURE_COMPLETE_REWARD, Trd), reward->Name), 3);
    // The banner names the reward and its post box: Finish need not say it again.
    SetTreasureSetPostedTold();
    co_await ExploreMgr()->WaitTimeScaleToSec(3);
}

std::string ExploreEventManager::TreasureSetPostedText() {
    // An empty text tells the caller that there is nothing to add. The flag silences the line
    // here, while TreasureSetRewardText applies the other conditions and can still be asked
    // directly.
    return _wasTreasureSetComplete ? std::string() : TreasureSetRewardText();
}

std::string ExploreEventManager::TreasureSetRewardText() {
    const auto progress = GetUserExplore();
    const auto island = GetActionExplore()->GetMstIsland();
    // The text exists only for a set completed during this voyage: incomplete at the start,
    // complete now, on an island that has a reward. If the reward's own data cannot be found, the
    // sentence is still returned, with an empty name in it.
    if (_wasSetCompleteAtStart || !progress || !progress->isTreasureComp || !island || !island->RewardItem) return {};
    const auto& prize = *island->RewardItem;
    const auto reward = Utility::GetUtilityItemData(prize.type, prize.value, prize.quantity, true);
    std::string text = GetGameText(TextLabel::ISTEXT_TREASURE_REWARD_POSTED, Trd);
    text = Strings::Replace(text, "#island#", island->name);
    return ReplaceTextName(text, reward ? reward->Name : std::string());
}

// ---- Areas

Routine ExploreEventManager::ExploreFuncAreaClear() {
    co_await UnscaledSeconds(0.5);
    SetMenuEventMessage(GetGameText(TextLabel::EPTEXT_AREACLEAR_YESNO_CAPTION), 2.2f);
    _exploreMenu->ClearModeOn();
    // From here on the way home counts as a return: SetActionExploreClear turns state 1 into
    // ReturnExplore, where a state that is neither 1 nor 2 would be sent as a retirement.
    BtlInfo()->ClearState = 1;
    // The fast mode waits on the time scale and ignores touches. At normal speed a touch can cut
    // the wait short.
    if (BtlInfo()->Omakase->IsPremiumHighSpeedPlay())
        co_await ExploreMgr()->WaitTimeScaleToSec(1.2f);
    else
        co_await WaitForSecond_TouchSkip(1.2f);
    ExploreFuncLoadOn();
}

void ExploreEventManager::ExploreFuncNextAreaBtn() {
    ExploreFuncLoadOff();
    if (BtlInfo()->IsOmakaseModeOn()) {
        StartRoutine(this, _NextAreaAuto());
        return;
    }
    EpModalAreaClear::Create(GetExpEvMgr());
}

Routine ExploreEventManager::_NextAreaAuto() {
    // The wait lets ExploreFuncNextAreaBtn return first, so the area start is queued on the frame
    // after that step and not from inside it.
    co_await NextFrame();
    SetExploreQueue_AreaStart();
}

// Changes the area behind an animation. The step raises _isSceneWait and creates the animation,
// whose callback ExploreAreaChangeLoop lowers the flag and sends the animation out. Only after
// that are the gauge and the event objects of the old area cleared. The fast mode leaves out the
// party's walk off and back on, and the normal path can be hurried by a touch.
Routine ExploreEventManager::ExploreFuncAreaStart() {
    const auto manager = ExploreMgr();
    const auto bg = ExploreBgMgr();
    const auto& menu = _exploreMenu;
    const auto showArea = [this, menu] {
        if (const auto area = GetEnteringArea()) SetMenuEventMessage(area->name, 2.2f);
        // A click left from the area before must not press this area's Go!, so it is dropped
        // before keeping is turned on. ExploreFuncBtnWait_Go turns keeping off again and takes
        // what was kept.
        _keptGoTap.reset();
        _isKeepingGoTap = true;
        AppealParty(true);
        menu->SetTextAreaInfo();
        menu->ClearModeOff();
    };
    if (BtlInfo()->Omakase->IsPremiumHighSpeedPlay()) {
        InitAreaStart();
        // Raised before the animation is created, because its callback lowers the flag. Raised
        // afterwards, it could overwrite that signal and the wait below would never end.
        _isSceneWait = true;
        MoveAreaAnimation::Create(Bind(this, &ExploreEventManager::ExploreAreaChangeLoop), {});
        co_await Until([this] { return !_isSceneWait; });
        menu->ClearEventGauge();
        bg->ExpBgFunc_EvObjectOFf();
        showArea();
        co_await manager->WaitTimeScaleToSec(1.6f);
        menu->ClearEventSkip();
        ExploreFuncLoadOn();
        co_return;
    }
    InitAreaStart();
    menu->ClearEventSkip();
    ExitParty(1.6f, 1360);
    // Waits 0.4 of the party's 1.6 walk, so the animation begins while the companions are still
    // leaving the screen.
    co_await WaitForSecond_TouchHighSpeed(0.4f);
    _isSceneWait = true;
    MoveAreaAnimation::Create(Bind(this, &ExploreEventManager::ExploreAreaChangeLoop), {});
    co_await UnscaledSeconds(0.2);
    ReEnterPartyWait();
    co_await Until([this] { return !_isSceneWait; });
    menu->ClearEventGauge();
    bg->ExpBgFunc_EvObjectOFf();
    co_await WaitForSecond_TouchHighSpeed(0.6f);
    // A touch earlier in the change also halves the walk back in, from 0.5 s to 0.25 s. The wait
    // after it uses the same value, so the area's name appears as the walk ends.
    const float walkIn = menu->CheckEventSkip() ? 0.25f : 0.5f;
    ReEnterParty(walkIn);
    co_await UnscaledSeconds(walkIn);
    showArea();
    co_await WaitForSecond_TouchHighSpeed(1.6f);
    // The skip was cleared at the start of this path too, so a touch speeds up this area change
    // and does not run on into the next step.
    menu->ClearEventSkip();
    ExploreFuncLoadOn();
}

void ExploreEventManager::ExploreAreaChangeLoop() {
    _isSceneWait = false;
    MoveAreaAnimation::CallOut();
}

Routine ExploreEventManager::ExploreFuncAreaReturn() {
    // The automatic button and the menu are closed before the wait below, so that no new move is
    // asked for while the last one lands.
    SetOmakaseBtnActive(false);
    _exploreMenu->MenuUpdateEnd();
    // A move in flight must land first, or its steps would post a second move after the voyage ends.
    co_await Until([this] { return !_isLoadNow; });
    _exploreMenu->BtnFuncOmakaseEnd();
    BtlInfo()->ClearState = 1;
    EpModalExploreEnd::Create(GetExpEvMgr(), ToInt(endSE::Area), false);
}

Routine ExploreEventManager::ExploreFuncAllClear() {
    co_await UnscaledSeconds(0.5);
    const auto manager = ExploreMgr();
    ExitParty(manager->TimeScaleToSec(6), 1360);
    if (const auto effects = manager->SceneEffectManager()) effects->SpineEffect_Play(AllClearEffect);
    _exploreMenu->ClearModeOn();
    ClearExploreSE();
    _exploreMenu->BtnFuncOmakaseEnd();
    if (BtlInfo()->Omakase->IsPremiumHighSpeedPlay()) {
        co_await manager->WaitTimeScaleToSec(2);
    } else {
        co_await UnscaledSeconds(1);
        // The first second cannot be skipped, so the effect is seen even by a player who keeps
        // touching the screen. A touch can shorten the 2 s after it.
        co_await WaitForSecond_TouchSkip(2);
    }
    _exploreMenu->MenuUpdateEnd();
    // State 2 makes SetActionExploreClear send ClearExplore, and so it must be set before the end
    // dialog opens the way home.
    BtlInfo()->ClearState = 2;
    EpModalExploreEnd::Create(GetExpEvMgr(), ToInt(endSE::Clear), false);
    if (const auto effects = manager->SceneEffectManager()) effects->SpineEffect_Stop(AllClearEffect);
    ReEnterPartyWait();
}

// ---- The way home

void ExploreEventManager::CallExploreReturnFarm(bool isTryRestart) {
    SetOmakaseBtnActive(false);
    if (_exploreMenu) _exploreMenu->MenuUpdateEnd();
    StartRoutine(this, ExploreReturnFarm(isTryRestart));
}

void ExploreEventManager::SetActionExploreClear() {
    const auto action = GetActionExplore();
    // This only chooses the request; the caller sends it with ASyncExecute. State 2 comes from the
    // all clear. State 1 comes from an area clear, a return between areas or an escape item. Any
    // other value means that the voyage was given up.
    switch (BtlInfo()->ClearState) {
        case 2: action->ClearExplore(); break;
        case 1: action->ReturnExplore(); break;
        default: action->Retire(); break;
    }
}

Routine ExploreEventManager::ExploreReturnFarm(bool isTryRestart) {
    // With isTryRestart no request goes out and the scene simply changes. Otherwise the request
    // must succeed first: on failure the error dialog takes over the way home, and this routine
    // ends before it clears the voyage's data.
    if (!isTryRestart) {
        SetActionExploreClear();
        const auto operation = GetActionExplore()->ASyncExecute();
        co_await operation;
        if (CheckActionExploreErr(operation)) co_return;
    }
    co_await ReturnFarmScene(false);
}

Routine ExploreEventManager::ReturnFarmScene(bool isFromRaidList) {
    ClearBattleEffList();
    if (_exploreMenu) _exploreMenu->MenuUpdateEnd();
    GameManager::FadeInBGM(1.5f, 0);
    GetActionExplore()->ClearExploreData();
    GameManager::GameText->Remove(TextLabel::FILE_EXPLORE);
    // The farm learns through this value that the player comes from a voyage. Coming from the raid
    // list the value is left alone, so whatever was stored before still holds.
    if (!isFromRaidList) GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpReturnNow, ReturnAfterExplore);
    GameManager::SceneChange(SceneId::SceneFarm);
    // Nothing above waits. The co_return makes the function a coroutine, so that its callers can
    // await it like the other steps.
    co_return;
}

void ExploreEventManager::Retire() {
    if (const auto bg = ExploreBgMgr()) bg->StopBgScroll();
    RetireParty();
    // The waiting steps are cleared before the running one is stopped further down, so that none
    // of them takes its place while the retirement is under way.
    SceneFunc->SceneListClear();
    SetOmakaseBtnActive(false);
    if (_exploreMenu) _exploreMenu->MenuUpdateEnd();
    BtlInfo()->Omakase->Off();
    if (const auto& step = SceneFunc->GetCoroutine()) step->Stop();
    ClearBattleEffect();
    StartRoutine(this, ExploreRetire(0.2f));
    GameManager::RemoveBackTransBg();
}

Routine ExploreEventManager::ExploreRetire(float waitTime) {
    SetOmakaseBtnActive(false);
    if (_exploreMenu) _exploreMenu->MenuUpdateEnd();
    // The move in flight lands before the retire goes out: two requests at once would race on the server.
    co_await Until([this] { return !_isLoadNow; });
    // An open item use is closed with its own request before the retirement, since both work
    // through the same action and must go out one after the other.
    if (IsItemUseMode()) co_await CallUseItemEnd();
    // Read before the retire, which ends the voyage's records.
    const std::string summary = _isGiveUpAfterLoss ? _GiveUpSummary() : std::string();
    const auto action = GetActionExplore();
    action->Retire();
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (CheckActionExploreErr(operation)) co_return;
    if (!summary.empty()) {
        // Raised before the dialog is created, because the wait below ends when the flag falls.
        // The scene change is held back until the player has read the summary.
        _isGiveUpSummaryOpen = true;
        UI::ModalCommon::Create(summary, Bind(this, &ExploreEventManager::_GiveUpSummaryClosed), false,
                                ErrorDialogOrder);
        co_await Until([this] { return !_isGiveUpSummaryOpen; });
    }
    co_await UnscaledSeconds(waitTime);
    co_await ReturnFarmScene(false);
}

// Builds the text shown after a lost battle from the item list, the island's treasures and the
// party. The result is never empty, which matters because ExploreRetire takes an empty summary to
// mean an ordinary retirement without a dialog.
std::string ExploreEventManager::_GiveUpSummary() {
    int lost = 0;
    int kept = 0;
    int islandTreasures = 0;
    const auto island = GetActionExplore()->GetMstIsland();
    const auto isIslandTreasure = [&island](const ExploreTreasureItem& item) {
        return island && std::ranges::any_of(island->TreasureItems, [&item](const auto& treasure) {
                   // A treasure is matched by type and value, and its quantity plays no part.
                   // Without an island nothing matches, so that line is left out of the summary.
                   return treasure && treasure->type == item.type && treasure->value == item.value;
               });
    };
    if (const auto& items = GetItemManager()) {
        items->UpdateGetItemList(false);
        for (const auto& item : items->GetItemList()) {
            // Only what still waits to be brought home stays at sea; catches and prizes go to the post.
            if (item->state == ExploreTreasureState::Normal) {
                // With three Normal items, one of them a treasure of the island, one Sold and one
                // in another state, the counts are 3 lost, 1 island treasure and 1 kept. The sold
                // one appears in neither total.
                ++lost;
                if (isIslandTreasure(*item)) ++islandTreasures;
            } else if (item->state != ExploreTreasureState::Sold) {
                ++kept;
            }
        }
    }
    const int fallen = static_cast<int>(std::ranges::count_if(
        partyOtomo, [](const auto& otomo) { return otomo && otomo->otomoData && otomo->otomoData->Vit->cur <= 0; }));
    std::vector<std::string> lines{Localize("探検をあきらめました")};
    lines.push_back(lost > 0 ? fmt::format(fmt::runtime(Localize("見つけた{}個は海に残りました")), lost)
                             : Localize("まだ何も見つけていませんでした"));
    // The island's own treasures count as found once seen, as its map then shows them, though they stayed at sea.
    if (islandTreasures > 0)
        lines.push_back(
            fmt::format(fmt::runtime(Localize("島の宝{}個は見つけたものとして島に記録されます")), islandTreasures));
    if (kept > 0) lines.push_back(fmt::format(fmt::runtime(Localize("捕まえた{}個はポストに届きます")), kept));
    lines.push_back(Localize("出発に使ったEPは戻りません"));
    if (fallen > 0)
        lines.push_back(
            fmt::format(fmt::runtime(Localize("倒れたおとも{}匹は、牧場で倉庫の回復草を使うと回復できます")), fallen));
    return Strings::Join(lines, "\n");
}

void ExploreEventManager::CallExploreLoseEnd() { StartRoutine(this, ExploreLoseEnd()); }

Routine ExploreEventManager::ExploreLoseEnd() {
    co_await ExoloreLoseEnd_AvatorAction();
    // Set before Retire, because ExploreRetire reads it to decide whether to build the summary.
    _isGiveUpAfterLoss = true;
    Retire();
}

// ---- Failures

bool ExploreEventManager::CheckActionExploreErr(const Ref<Parts::MirrelOperation>& operation, bool isRaidBattleErr,
                                                const std::string& bossName, Callback<> noReturnFarm) {
    // The operation's own result comes first, and the shared action's result stands in when there
    // is no operation or it carries none. A caller that gets true must stop, since the dialog then
    // decides what follows.
    const Ref<Parts::MirrelActionResult> result =
        operation && operation->Result ? operation->Result : GetActionExplore()->Result;
    if (result->IsOk()) return false;
    // Touches may still be blocked from the request. The block has to go before the dialog, which
    // waits for the player's answer.
    GameManager::ClearSystemTouchDisable();
    if (const auto forefront = GameManager::ForefrontObject2()) forefront->SetActive(false);

    using Code = Parts::MirrelActionResultCode;
    std::string text;
    Callback<> action;
    // For a raid that is over, a player who came from the raid list goes back by way of it. Anyone
    // else gets the caller's callback, and if that is empty the dialog just closes.
    const auto raidReturn = [this, noReturnFarm]() -> Callback<> {
        if (IsFromRaidList()) return Bind(this, &ExploreEventManager::ErrReturnFarmRaidList);
        return noReturnFarm;
    };
    if (result->ResultCode == Code::NgRaidSubjugated) {
        text = GetGameText(TextLabel::EPTEXT_ERROR_RAID_ENDED);
        action = raidReturn();
    } else if (result->ResultCode == Code::NgTimeLimit && isRaidBattleErr) {
        text = ReplaceTextName(GetGameText(TextLabel::EPTEXT_ERROR_RAIDBOSS_ESCAPE), bossName);
        action = raidReturn();
    } else if (result->ResultCode == Code::NgTimeLimit) {
        text = GetGameText(TextLabel::EPTEXT_ERROR_OCEAN_LIMIT);
        action = Bind(this, &ExploreEventManager::ErrReturnFarm);
    } else {
        text = result->Message;
        action = noReturnFarm ? noReturnFarm : Bind(this, &ExploreEventManager::ErrReturnFarm);
    }
    UI::ModalCommon::Create(text, action, false, ErrorDialogOrder);
    return true;
}

void ExploreEventManager::_ErrReturnFarmCommon() {
    SetOmakaseBtnActive(false);
    if (_exploreMenu) _exploreMenu->MenuUpdateEnd();
    GameManager::FadeInBGM(1.5f, 0);
    GameManager::GameText->Remove(TextLabel::FILE_EXPLORE);
}

void ExploreEventManager::ErrReturnFarm() {
    _ErrReturnFarmCommon();
    // The mark is removed after an error, so the farm does not treat this as the ordinary return
    // that ReturnFarmScene announces.
    GameManager::RemoveVolatilityData(VolatilityKey::ExpReturnNow);
    GameManager::SceneChange(SceneId::SceneFarm);
}

void ExploreEventManager::ErrReturnFarmRaidList() {
    _ErrReturnFarmCommon();
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpReturnNow, ReturnToRaidList);
    GameManager::SceneChange(SceneId::SceneFarm);
}

void ExploreEventManager::SetOmakaseBtnActive(bool flag) { BtlInfo()->Omakase->SetBtnActive(flag); }

// ---- Music and sound

void ExploreEventManager::BGM_StatusClear() {
    SetBGM_Master();
    GameManager::MrlSound()->InitFadeIn();
    GameManager::MuteOffBGM();
}

void ExploreEventManager::SetBGM_Master() {
    const auto sound = GameManager::MrlSound();
    sound->SetVolumeBGM(sound->GetMaSterVolumeBGM(1));
}

void ExploreEventManager::SetBGM_Low() {
    const auto sound = GameManager::MrlSound();
    sound->SetVolumeBGM(sound->GetMaSterVolumeBGM(1) / 3);
}

void ExploreEventManager::StartExploreBGM(bool isStart) {
    BGM_StatusClear();
    // A raid starts its track whatever isStart says. Outside a raid, a call with false only
    // restores the volume and leaves the choice of track alone.
    if (IsRaid())
        GameManager::PlayBGM(MrlBGM::bgm0112, 1, 0);
    else if (isStart)
        GameManager::PlayBGM(MrlBGM::bgm0100, 1, 0);
}

void ExploreEventManager::StartBattleBGM() {
    BGM_StatusClear();
    const bool isBoss = BtlInfo()->IsBossBattle;
    // The raid is tested first, so a raid boss keeps the raid track and does not switch to the
    // ordinary boss music.
    GameManager::PlayBGM(IsRaid() ? MrlBGM::bgm0112 : isBoss ? MrlBGM::bgm0111 : MrlBGM::bgm0110, 1);
}

void ExploreEventManager::ClearExploreSE() {
    GameManager::PlaySE(MrlSE::se0005, 1);
    GameManager::StopBGM();
}

void ExploreEventManager::EndExploreBGM(int endSENo) {
    // Other endings have no jingle and leave here, before StopBGM, so their music plays on.
    if (endSENo != ToInt(endSE::Area) && endSENo != ToInt(endSE::Clear)) return;
    GameManager::StopBGM();
    const MrlSE jingle = endSENo == ToInt(endSE::Area) ? MrlSE::se_09_01 : MrlSE::se_06_01;
    GameManager::MrlSound()->PlaySE(jingle, 0.8f, {}, false, 0, true, true);
}

void ExploreEventManager::EndExploreBGMStop(int endSENo, float time) {
    if (endSENo != ToInt(endSE::Area) && endSENo != ToInt(endSE::Clear)) return;
    // Must pick the jingle by the same rule as EndExploreBGM, or the sound that was started there
    // would not be the one faded here.
    GameManager::MrlSound()->FadeInSE(endSENo == ToInt(endSE::Area) ? MrlSE::se_09_01 : MrlSE::se_06_01, time);
}

Routine ExploreEventManager::PlaySE_Run(int count) {
    for (int i = 0; i < count; ++i) {
        GameManager::PlaySE(MrlSE::se0404, 0.8f);
        // The pause also follows the last sound, so a count of 3 keeps the routine running for 0.9
        // s.
        co_await UnscaledSeconds(0.3);
    }
}

void ExploreEventManager::StopPlaySE_Run() {
    if (_runSE) _runSE->Stop();
    _runSE = nullptr;
}

void ExploreEventManager::_PlaySE(int seNo, float delay, float volume) {
    // The sound manager takes the volume before the delay, the reverse of this helper's own order.
    GameManager::MrlSound()->PlaySE(static_cast<MrlSE>(seNo), volume, {}, false, delay);
}

void ExploreEventManager::PlaySE_ItemGet(float delay) { _PlaySE(ToInt(MrlSE::se0101), delay); }
void ExploreEventManager::PlaySE_TresureOpen(float delay) { _PlaySE(ToInt(MrlSE::se0008), delay); }
void ExploreEventManager::PlaySE_RaidWin(float delay) { _PlaySE(ToInt(MrlSE::se0402), delay); }
void ExploreEventManager::PlaySE_RaidLose(float delay) { _PlaySE(ToInt(MrlSE::se0403), delay); }
void ExploreEventManager::PlaySE_RaidAttack(float delay) { _PlaySE(ToInt(MrlSE::se0506), delay); }
void ExploreEventManager::PlaySE_Yell(float delay) { _PlaySE(ToInt(MrlSE::se0507), delay); }

}  // namespace MrlApp::Scenes::Explore
