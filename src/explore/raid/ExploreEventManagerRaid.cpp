// The raid steps of the explore director: a boss met at sea or opened from the raid list, the attack whose turns
// the server fought, their playback, and what follows the raid dialogs.

#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/ModalCommonYesNo.h"
#include "core/dialogs/UICommonMessage.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/Otomo.h"
#include "data/rules/AccessoryManager.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/ExploreRaidMenu.h"
#include "explore/raid/RaidPlayback.h"
#include "explore/raid/dialogs/RaidModalNotOver.h"
#include "explore/raid/dialogs/RaidModalRematch.h"
#include "explore/raid/dialogs/RaidModalVictory.h"
#include "explore/scene/ExploreGetItems.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/scene/OmakaseMode.h"
#include "explore/view/ExploreBg.h"
#include "explore/view/ExploreSceneEffectManager.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattlePartner.h"
#include "explore/view/PartsRaidBoss.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

namespace {

using Code = MirrelActionResultCode;
using Parts::UI::ModalCommon;
using Parts::UI::ModalCommonYesNo;
using Info = ExploreEventManager::RaidInfoData;

// Most of these are seconds before the explore time scale is applied. A turn that plays to its end
// takes TIME_ACTION_START, BF, AF and WAIT in a row: 0.4 + 0.15 + 0.4 + 0.2 = 1.15. The message
// times are handed to the menu as they stand.
constexpr float TIME_ENCOUNT = 2.0f, TIME_START = 1.2f, TIME_ACTION_START = 0.4f, TIME_ACTION_BF = 0.15f,
                TIME_ACTION_AF = 0.4f, TIME_ACTION_WAIT = 0.2f, TIME_RAID_SKIP_BOMB = 1.5f, TIME_RAID_SKIP_FALL = 1.5f,
                TIME_RESULT_START = 1.2f, TIME_END = 1.0f, TIME_WIN = 3.0f, TIME_AFTER = 2.4f,
                TIME_START_FROMLIST = 3.0f, EncountMessageTime = 1.6f, BeatenMessageTime = 1.6f, EncountRun = 1.8f;
// Later's word is the only one that says where the boss went: a long line, given time to be read.
constexpr float LaterMessageTime = 4.2f;
constexpr int VictoryOrder = UISortOrder::MainMenuOnModal, WarnOrder = UISortOrder::MessageOnModal, EffectEndFrame = 30;
constexpr std::int16_t ReturnToRaidList = 2;
// A raid deck holds five; the marker search and the return tables have room for no more.
constexpr int RaidPartyMax = 5;

}  // namespace

// ---- Records and their owners

const Ref<Info>& ExploreEventManager::RaidInfo() {
    // Made on first use and then kept from one battle to the next, so the steps reset its parts
    // themselves. The screen size is read on that first call alone.
    if (!_raidInfo) {
        _raidInfo = Make<Info>(Vec2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
    }
    return _raidInfo;
}

const Ref<Parts::ActionRaid>& ExploreEventManager::MrlActionRaid() {
    // One action object serves all raid requests. A caller sets the request, executes it and
    // awaits the operation before setting another, as RaidConnectFunc_GetRaidDataResult does with
    // its two.
    if (!_actionRaid) _actionRaid = Make<Parts::ActionRaid>(GameManager::UserData->Profile);
    return _actionRaid;
}

Handle<ExploreRaidMenu> ExploreEventManager::RaidMenuMgr() {
    // An empty handle is looked up again at each call, and the lookup can come back empty too, so
    // callers test what they get.
    if (!_raidMenu) _raidMenu = ExploreRaidMenu::GetRaidMenu();
    return _raidMenu;
}

// ---- Queue builders

// The clear steps that a raid at the end of an area calls for are kept in the raid record; a power choice empties
// the queue, and the raid's end queues them again.
void ExploreEventManager::SetExploreQueue_Raid(const Ref<MoveData>& data) {
    SetExploreQueue(Explorefunc::SystemEventCount);
    SetExploreQueue(Explorefunc::NextMove, {}, 0);
    CheckExploreData_Tresure(data);
    CheckExploreData_Raid(data);
    const auto& info = RaidInfo();
    // The queue ends at the button wait and nothing is queued behind it: what follows depends on
    // the player's choice of power or of leaving the boss.
    SetExploreQueue(Explorefunc::RaidEncount, data && data->EventData ? Localize(data->EventData->text) : "");
    SetExploreQueue(Explorefunc::RaidBtnWait);
    // At most one of the flags ends up true. If the action reports both an area clear and a check
    // point clear, the check point wins and IsAreaClear goes back to false.
    info->IsAreaClear = info->IsCheckPointClear = false;
    const auto action = GetActionExplore();
    if (action->IsRaidBattleAreaClear()) info->IsAreaClear = true;
    if (action->IsRaidBattleCheckPointClear()) {
        info->IsCheckPointClear = true;
        info->IsAreaClear = false;
    }
}

void ExploreEventManager::CheckExploreData_Raid(const Ref<MoveData>& moveData) {
    // Written for a move without a boss too, as null, so the boss of an earlier event cannot
    // linger in the record.
    RaidInfo()->RaidBoss = moveData && moveData->isRaidbossEncount ? moveData->Raidboss : nullptr;
}

void ExploreEventManager::SetExploreQueue_RaidEnd(bool isWin) {
    SceneFunc->SceneListClear();
    RaidInfo()->ClearDamage();
    // After a win the boss object goes at once and the end step follows. Otherwise RaidBattleAfter
    // has to come before RaidBattleEnd, because it fades the boss out and the end step is the one
    // that moves on to the next event or the farm.
    if (isWin) {
        DeleteRaidBoss();
        SetExploreQueue(Explorefunc::RaidBattleEnd);
        if (BtlInfo()->IsBattleTresure) SetExploreQueue(Explorefunc::RaidTresure);
    } else {
        // Closed unbeaten on a voyage, the boss fades from a bare beach and the next event may bring another: a word
        // says where this one waits, as Later's does.
        if (const auto& boss = RaidInfo()->RaidBoss; boss && !IsFromRaidList()) SayBossWaits(boss->Name());
        SetExploreQueue(Explorefunc::RaidBattleAfter);
        SetExploreQueue(Explorefunc::RaidBattleEnd);
    }
    // Steps hold the queue with ExploreFuncLoadOff and let it run on with ExploreFuncLoadOn. A
    // method that refills the queue for a dialog or a button has to release it as well, or the new
    // steps would never start.
    ExploreFuncLoadOn();
}

void ExploreEventManager::SayBossWaits(const std::string& name) {
    // The name is put in after the lookup, so the text passed to Localize stays constant and its
    // translations must keep the #name# mark. RaidFunc_BattleAfter waits for this message to go.
    SetMenuEventMessage(
        Strings::Replace(Localize("#name#は後で戦えます。牧場のレイドから挑みましょう。"), "#name#", name),
        LaterMessageTime);
}

void ExploreEventManager::SetExploreQueue_RaidRetry() {
    SceneFunc->SceneListClear();
    RaidInfo()->ClearDamage();
    SetExploreQueue(Explorefunc::RaidBattleRetry);
    ExploreFuncLoadOn();
}

void ExploreEventManager::SetExploreQueue_RaidStart_fromList() {
    SceneFunc->SceneListClear();
    RaidInfo()->ClearDamage();
    // A single step is enough: it enters the battle itself, and a successful entry queues the
    // turns.
    SetExploreQueue(Explorefunc::RaidBattleInitFromList);
    ExploreFuncLoadOn();
}

// One playback step a turn, then the result. The boss's fall is tested first: a turn that ends both sides is a win.
void ExploreEventManager::SetExploreQueue_RaidAction() {
    SceneFunc->SceneListClear();
    const auto& info = RaidInfo();
    info->ClearDamage();
    // DataEnter must be set by now, as it is read without a test; RaidConectFunc_GetRaidDataEnter
    // stores it just before calling here.
    const auto& turns = info->DataEnter->turns;
    for (int i = 0; i < CountOf(turns); ++i) {
        const auto& turn = *turns[i];
        SetExploreQueue(Explorefunc::RaidBattleAction);
        // Damage is the HP lost in that turn, so 1000 before and 850 after gives 150. Both lists
        // gain one entry per turn and share their index with the turns.
        info->OtomoDamage.push_back(turn.BeforeOtomoHp - turn.AfterOtomoHp);
        info->BossDamage.push_back(turn.BeforeRaidHp - turn.AfterRaidHp);
        if (i + 1 < CountOf(turns)) continue;
        // Judged on the last turn alone. With the boss at 0 and the party at 0 it is a win; boss
        // 300 and party 0 is a loss; boss 300 and party 120 is a draw.
        info->BattleResult = turn.AfterRaidHp <= 0    ? Info::RESULT_WIN
                             : turn.AfterOtomoHp <= 0 ? Info::RESULT_LOSE
                                                      : Info::RESULT_DRAW;
    }
    SetExploreQueue(Explorefunc::RaidBattleResult);
}

// Gives back a routine for steps that take time. The button wait is done on the spot and returns
// nothing, which looks the same to the caller as an event number that is no raid step.
std::optional<Routine> ExploreEventManager::SetFunc_Raid(const ExploreData& data) {
    switch (data.eventNo) {
        case Explorefunc::RaidEncount: return RaidFunc_Encount(data.eventMsg);
        case Explorefunc::RaidBtnWait: RaidFunc_BtnWait(); return std::nullopt;
        case Explorefunc::RaidBattleStart: return RaidFunc_BattleStart(RaidInfo()->UseBp);
        case Explorefunc::RaidBattleAction: return RaidFunc_BattleAction();
        case Explorefunc::RaidBattleSkip: return RaidFunc_BattleSkip();
        case Explorefunc::RaidBattleResult: return RaidFunc_BattleResult();
        case Explorefunc::RaidBattleAfter: return RaidFunc_BattleAfter();
        case Explorefunc::RaidBattleEnd: return RaidFunc_BattleEnd();
        case Explorefunc::RaidBattleRetry: return RaidFunc_RaidRetry();
        case Explorefunc::RaidBattleInitFromList: return RaidFunc_RaidBattleInit_fromRaidList();
        case Explorefunc::RaidTresure: return RaidFunc_GetTresure();
        default: return std::nullopt;
    }
}

// ---- Steps

Routine ExploreEventManager::RaidFunc_Encount(std::string message) {
    // The message is taken by value, so the coroutine has its own copy and does not depend on the
    // queue entry it came from.
    SetMenuEventMessage(message, EncountMessageTime);
    ClearBattleData(false);
    ClearRaidData();
    co_await CreateRaidBoss(nullptr);
    const auto bg = ExploreBgMgr();
    if (bg) {
        // Started as a routine of its own and not awaited, so the background scrolls while the
        // boss comes in and the party runs; the wait below gives all three their time.
        StartRoutine(bg, bg->BgScroll(BtlInfo()->Omakase->BgScrollSpeed(), BtlInfo()->IsBattleTresure
                                                                               ? ExploreBg::BgEventType::BattleOtakara
                                                                               : ExploreBg::BgEventType::non));
    }
    if (RaidBossItem) RaidBossItem->ActionScrollIn();
    RunParty(1, PartsBattleItem::MoveNone);
    co_await ExploreMgr()->WaitTimeScaleToSec(EncountRun);
    WaitParty();
    co_await RaidFunc_CreateRaidMenu();
    InitRaidHpFunc();
    co_await ExploreMgr()->WaitTimeScaleToSec(TIME_ENCOUNT);
    // Releases the queue into the button wait that SetExploreQueue_Raid put behind this step.
    ExploreFuncLoadOn();
}

Routine ExploreEventManager::RaidFunc_CreateRaidMenu() {
    // The first raid creates the menu and waits until it is ready. Later raids find it still there
    // and just restart it, with no wait.
    if (!RaidMenuMgr()) {
        co_await ExploreRaidMenu::CreateRaidMenu(GetExpEvMgr(), false, true);
        co_await RaidFunc_WaitRaidMenuReady();
        co_return;
    }
    RaidMenuMgr()->RaidMenuReStart();
}

Routine ExploreEventManager::RaidFunc_WaitRaidMenuReady() {
    // Asked anew on each poll, since the menu can appear in any frame. The handle is tested first,
    // so IsReady counts only once there is a menu.
    co_await Until([this] { return static_cast<bool>(RaidMenuMgr()) && ExploreRaidMenu::IsReady(); });
}

void ExploreEventManager::RaidFunc_BtnWait() {
    // The queue stays held after this step; RaidFunc_SetRaidStart, for one, releases it once a
    // power has been chosen.
    ExploreFuncLoadOff();
    WaitParty();
    if (const auto menu = RaidMenuMgr()) menu->SetRaidMenuWeakMark();
}

void ExploreEventManager::RaidFunc_SetRaidStart(int useBp) {
    // UseBp is an index into useBpTbl and not an amount of BP. Values outside the table are pulled
    // to its ends: in a table of four, -1 would become 0 and 7 would become 3.
    RaidInfo()->UseBp = std::clamp(useBp, 0, CountOf(useBpTbl) - 1);
    SceneFunc->SceneListClear();
    SetExploreQueue(Explorefunc::RaidBattleStart);
    ExploreFuncLoadOn();
}

Routine ExploreEventManager::RaidFunc_BattleStart(int useBp) {
    ExploreFuncLoadOff();
    ActionRaid_RaidStart();
    const auto effects = ExploreMgr()->SceneEffectManager();
    // Played before the request goes out, so the start effect covers the wait for the server.
    if (effects) effects->SpineEffect_Play(ToInt(BattleEffect::Raid_Start));
    if (const auto menu = RaidMenuMgr()) {
        menu->InitSkip();
        menu->SetRaidMenu_BattleStart();
    }
    InitDamegeObject();
    // On success this call has already replaced the queue with the turns and the result step, so
    // the release at the end of this method begins the playback.
    co_await RaidConectFunc_GetRaidDataEnter(useBp);
    // A failed entry leaves the queue held: its dialog moves on.
    if (!RaidInfo()->DataEnter) co_return;
    co_await RaidFunc_ReviveParty();
    co_await ExploreMgr()->WaitTimeScaleToSec(TIME_START);
    if (effects) effects->SpineEffect_Stop(ToInt(BattleEffect::Raid_Start));
    ExploreFuncLoadOn();
}

Routine ExploreEventManager::RaidConectFunc_GetRaidDataEnter(int useBpIdx) {
    const auto& info = RaidInfo();
    // Cleared first, because callers judge the entry by this field: null afterwards means that
    // there was no boss or that the server refused.
    info->DataEnter = nullptr;
    // A copy of the reference, which keeps the boss alive across the waits below even if the
    // record is given another one.
    const auto boss = info->RaidBoss;
    if (!boss) co_return;
    const auto& action = MrlActionRaid();
    const auto useBp =
        static_cast<Parts::ActionRaid::UseBp>(useBpTbl.at(std::clamp(useBpIdx, 0, CountOf(useBpTbl) - 1)));
    action->BattleEnter(boss->memberRaidBossId, useBp, BtlInfo()->DeckNo);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionRaid::GetBattleEnterResult(operation);
    if (!result->IsOk()) {
        _RaidErr(operation, Bind(this, &ExploreEventManager::CallErrExploreNext));
        co_return;
    }
    info->DataEnter = result;
    // The menu may still be loading when the reply arrives, and the gauge can be set only on a
    // menu that is ready.
    co_await RaidFunc_WaitRaidMenuReady();
    if (const auto menu = RaidMenuMgr()) menu->SetStartHPGauge();
    SetExploreQueue_RaidAction();
}

// A failed entry from the raid list has no voyage to go back to: it ends on the farm.
void ExploreEventManager::_RaidErr(const Ref<Parts::MirrelOperation>& operation, Callback<> next) {
    const auto& boss = RaidInfo()->RaidBoss;
    const std::string name = boss ? boss->Name() : "";
    // The callback passed in is dropped here and replaced by the return to the farm; it is used on
    // a voyage only.
    if (IsFromRaidList()) {
        CheckActionExploreErr(operation, true, name, Bind(this, &ExploreEventManager::ErrReturnFarmRaidList));
        return;
    }
    CheckActionExploreErr(operation, true, name, std::move(next));
}

Routine ExploreEventManager::RaidFunc_BattleAction() {
    // Marks a turn as playing. Both ways out clear it again: the end of this method and
    // CheckRaidSkip.
    SceneFunc->SetRaidNow(true);
    ExploreFuncLoadOff();
    const auto menu = RaidMenuMgr();
    if (menu) menu->SetSkip(true);
    ActionRaid_CheckTurnAlive();
    ActionRaid_SetAttackMotion();
    co_await WaitRaidBattle_TouchSkip(TIME_ACTION_START);
    // When this returns true, the rest of the turn must not run: CheckRaidSkip has already set the
    // turn, rebuilt the queue and released it. The same test follows the next two waits.
    if (CheckRaidSkip()) co_return;
    PlaySE_RaidAttack();
    ActionRaid_AttackJump();
    co_await WaitRaidBattle_TouchSkip(TIME_ACTION_BF);
    if (CheckRaidSkip()) co_return;
    RaidBattle_PlayAttackEffect();
    if (menu) menu->UpdateHpGauge(false);
    ActionRaid_AttackJumpReturn(false);
    // Turn picks whose damage is shown, so it must not move until the increment near the end of
    // this step.
    SetRaidDamege(RaidInfo()->Turn);
    co_await WaitRaidBattle_TouchSkip(TIME_ACTION_AF);
    _exploreItemsSystem->IsSort = true;
    if (CheckRaidSkip()) co_return;
    // No skip test follows this wait. A touch here is kept in RaidSkip, and if another turn comes,
    // the first test of that turn acts on it.
    co_await WaitRaidBattle_TouchSkip(TIME_ACTION_WAIT);
    ++RaidInfo()->Turn;
    SceneFunc->SetRaidNow(false);
    ExploreFuncLoadOn();
}

// Ends at the time-out, or at a touch, which asks for the skip. A click whose press and release came in one frame,
// as a real window's mouse gives, is a touch too: "Tap to skip" let the hits play on after it.
Routine ExploreEventManager::WaitRaidBattle_TouchSkip(float timeOut) {
    float counter = 0;
    for (bool isFirst = true;; isFirst = false) {
        // The first pass adds nothing, so the frame that came before the wait is not charged to
        // it.
        if (!isFirst) counter += Time::Delta();
        // Worked out again each frame, so a change of the time scale during the wait takes effect
        // at once.
        if (counter >= ExploreMgr()->TimeScaleToSec(timeOut)) co_return;
        if (CheckDisplayTouch() || Input::DownsThisFrame() > 0) {
            RaidInfo()->RaidSkip = true;
            co_return;
        }
        co_await NextFrame();
    }
}

bool ExploreEventManager::CheckRaidSkip() {
    const auto& info = RaidInfo();
    if (!info->RaidSkip) return false;
    const int turns = info->DataEnter ? CountOf(info->DataEnter->turns) : 0;
    // Jumps to the last turn: 3 turns give index 2. The max keeps an empty list at 0 instead of
    // -1.
    info->Turn = std::max(turns - 1, 0);
    // Throws away the action steps still waiting and puts the skip and the result in their place,
    // so the outcome found when the turns were queued still stands.
    SceneFunc->SceneListClear();
    SetExploreQueue(Explorefunc::RaidBattleSkip);
    SetExploreQueue(Explorefunc::RaidBattleResult);
    SceneFunc->SetRaidNow(false);
    ExploreFuncLoadOn();
    return true;
}

Routine ExploreEventManager::RaidFunc_BattleSkip() {
    ExploreFuncLoadOff();
    if (!RaidInfo()->RaidSkip) {
        ExploreFuncLoadOn();
        co_return;
    }
    const auto menu = RaidMenuMgr();
    if (menu) menu->SetSkip(false);
    // Turn already points at the last turn, so the party is put into its final state before the
    // skip effect covers the scene.
    ActionRaid_SetLastTurnAlive();
    ActionRaid_DeleteBattleEffect();
    ActionRaid_PlaySkipEffect();
    ActionRaid_Skip();
    co_await ExploreMgr()->WaitTimeScaleToSec(TIME_RAID_SKIP_BOMB);
    // Held back until the bomb has had its time, so the companions land and the gauges drop behind
    // the effect and not before it.
    ActionRaid_AttackJumpReturn(true);
    if (menu) menu->UpdateHpGauge(true);
    _exploreItemsSystem->IsSort = true;
    co_await ExploreMgr()->WaitTimeScaleToSec(TIME_RAID_SKIP_FALL);
    ExploreFuncLoadOn();
}

// Opens the dialog that goes on from here; the dialogs release the queue.
Routine ExploreEventManager::RaidFunc_BattleResult() {
    const auto& info = RaidInfo();
    const auto menu = RaidMenuMgr();
    // After a skip RaidFunc_BattleSkip has already taken the note down. The flag is cleared next,
    // so that the following battle does not begin as skipped.
    if (!info->RaidSkip && menu) menu->SetSkip(false);
    info->RaidSkip = false;
    const auto manager = ExploreMgr();
    const auto effects = manager->SceneEffectManager();
    if (info->BattleResult == Info::RESULT_WIN) {
        if (effects) effects->SetAciveParticleEffect(ToInt(BattleEffect::Raid_Win), true);
        co_await manager->WaitTimeScaleToSec(TIME_RESULT_START);
        if (effects) effects->SpineEffect_Play(ToInt(BattleEffect::Raid_Win));
        if (RaidBossItem) RaidBossItem->EscapeAnimation();
        PlaySE_RaidWin();
        co_await manager->WaitTimeScaleToSec(TIME_END);
        co_await _WaitTouchSkipNoted(TIME_WIN);
        // The winning effect keeps playing under this dialog, and the callback stops it on
        // closing. The other branch stops its effect itself before it opens a dialog.
        RaidModalVictory::Create(GetExpEvMgr(), Bind(this, &ExploreEventManager::EndFunc_VictoryModalClose),
                                 VictoryOrder);
    } else {
        const auto effect = info->BattleResult == Info::RESULT_LOSE ? BattleEffect::Raid_Lose : BattleEffect::Raid_Draw;
        co_await manager->WaitTimeScaleToSec(TIME_RESULT_START);
        if (effects) effects->SpineEffect_Play(ToInt(effect));
        PlaySE_RaidLose();
        co_await manager->WaitTimeScaleToSec(TIME_END);
        co_await _WaitTouchSkipNoted(TIME_WIN);
        if (effects) effects->SpineEffect_Stop(ToInt(effect), EffectEndFrame);
        RaidModalNotOver::Create(GetExpEvMgr(), GetNextSortOrder());
    }
    if (menu) menu->InitSkip();
}

// The result's wait ends at a touch; the skip note says so, as it does while the turns play.
Routine ExploreEventManager::_WaitTouchSkipNoted(float seconds) {
    const auto menu = RaidMenuMgr();
    if (menu) menu->SetSkip(true);
    co_await WaitForSecond_TouchSkip(seconds);
    // Looked up again, as the menu may have gone during the wait.
    if (const auto shown = RaidMenuMgr()) shown->SetSkip(false);
}

void ExploreEventManager::EndFunc_VictoryModalClose() {
    if (const auto effects = ExploreMgr()->SceneEffectManager())
        effects->SpineEffect_Stop(ToInt(BattleEffect::Raid_Win), EffectEndFrame);
    if (_exploreMenu) _exploreMenu->SetOtakaraCount(GetItemManager()->UpdateGetItemList(false));
}

Routine ExploreEventManager::RaidFunc_BattleAfter() {
    if (const auto menu = RaidMenuMgr()) menu->RaidMenuOff();
    if (RaidBossItem) RaidBossItem->BattleAfter();
    if (const auto bg = ExploreBgMgr()) bg->ExpBgFunc_FadeOutOtakara();
    // From the raid list the beach stands bare while the boss fades, with no menu, no way out and no line of the
    // menu's own: a word says where the player goes next.
    if (IsFromRaidList())
        Parts::UI::UICommonMessage::Create(Localize("レイドボスの一覧にもどります…"), {}, UISortOrder::MessageOnModal);
    co_await ExploreMgr()->WaitTimeScaleToSec(TIME_AFTER);
    // What comes next (the next event, the all clear and the voyage's finds) waits for Later's word to go, so that
    // nothing opens over it before it has been read.
    co_await Until([this] { return !_exploreMenu || !_exploreMenu->IsEventMessageRunning(); });
    EndRaidBattle();
    ExploreFuncLoadOn();
}

Routine ExploreEventManager::RaidFunc_BattleEnd() {
    // A battle from the list ends here with the return to the farm. No name is shown, no clear
    // step is looked for and no next event is loaded.
    if (IsFromRaidList()) {
        CallExploreReturnFarm_FromList();
        co_return;
    }
    // A win from which the voyage goes on says so first: the next raid event may bring the same kind of boss, whole.
    const auto& info = RaidInfo();
    // Copied into a string before EndRaidBattle clears the record it is read from. It stays empty
    // unless the battle was won, and an empty name means no message below.
    const std::string beaten =
        info->BattleResult == Info::RESULT_WIN && info->DataEnter && info->RaidBoss ? info->RaidBoss->Name() : "";
    if (const auto menu = RaidMenuMgr()) menu->RaidMenuOff();
    co_await RaidFunc_ReviveParty();
    // With every companion still standing nothing above has waited, and the queue drops a ready mark that its
    // step sets before its first wait: the check point's all clear would never start.
    co_await NextFrame();
    EndRaidBattle();
    // True means the clear steps are queued and released, so the next event must not be loaded on
    // top of them. The flags are read after ClearData has run; a ClearData that reset them would
    // lose the clear.
    if (CheckClear_RaidBattleAfter()) co_return;
    if (!beaten.empty()) {
        SetMenuEventMessage(Strings::Replace(Localize("#name#を倒した！"), "#name#", beaten), BeatenMessageTime);
        co_await ExploreMgr()->WaitTimeScaleToSec(BeatenMessageTime);
    }
    co_await LoadNextEventData();
}

// Without a win this runs twice, from RaidFunc_BattleAfter and again from RaidFunc_BattleEnd, so
// whatever is added here has to bear being repeated.
void ExploreEventManager::EndRaidBattle() {
    DeleteRaidBoss();
    RaidInfo()->ClearData();
    if (const auto menu = RaidMenuMgr()) menu->ClearRaidMenuWeakMark();
    if (_exploreMenu) _exploreMenu->SetOtakaraCount(GetItemManager()->UpdateGetItemList(false));
}

bool ExploreEventManager::CheckClear_RaidBattleAfter() {
    const auto& info = RaidInfo();
    if (info->IsCheckPointClear) {
        SetExploreQueue_AllClear();
    } else if (info->IsAreaClear) {
        SetExploreQueue_AreaClear();
    } else {
        return false;
    }
    // Used up at once, so a second call returns false and the same clear is not queued twice.
    info->IsAreaClear = info->IsCheckPointClear = false;
    ExploreFuncLoadOn();
    return true;
}

Routine ExploreEventManager::RaidFunc_RaidRetry() {
    co_await RaidFunc_ReviveParty();
    WaitParty();
    // ClearRaidData puts Turn back to 0, so the rematch plays from its first turn. This step
    // queues nothing; a new battle begins through RaidFunc_SetRaidStart.
    ClearBattleData(false);
    ClearRaidData();
    if (const auto menu = RaidMenuMgr()) menu->SetRetryMenu();
}

Routine ExploreEventManager::RaidFunc_RaidBattleInit_fromRaidList() {
    InitAreaStart();
    ClearBattleData(false);
    ClearRaidData();
    InitDamegeObject();
    co_await ExploreRaidMenu::CreateRaidMenu(GetExpEvMgr(), true, false);
    co_await RaidFunc_WaitRaidMenuReady();
    const auto& info = RaidInfo();
    // The entry comes before the party is built, because GetOtomoList_fromList takes the party
    // from the enter reply and gives an empty one until DataEnter is set.
    co_await RaidConectFunc_GetRaidDataEnter(info->UseBp);
    if (!info->DataEnter) co_return;
    // A nonzero treasure value puts the treasure into the background; zero leaves the beach as it
    // is.
    if (info->RaidBoss && info->RaidBoss->treasureBox->value != 0) {
        if (const auto bg = ExploreBgMgr()) bg->ExpBgFunc_SetRaidOtakara();
    }
    co_await CreateParty(nullptr, false);
    co_await CreateRaidBoss(nullptr);
    const auto menu = RaidMenuMgr();
    if (menu) {
        menu->RaidMenuOn(true);
        menu->SetRaidMenu_BattleStart();
    }
    UpdatePartyHp();
    WaitParty();
    OnyourMarkMyAvatar();
    OnyourMarkOtomoAll();
    if (_exploreMenu) _exploreMenu->ClearModeOff();
    if (const auto effects = ExploreMgr()->SceneEffectManager())
        effects->SpineEffect_Play(ToInt(BattleEffect::Raid_Start));
    StartBattleBGM();
    co_await ExploreMgr()->WaitTimeScaleToSec(TIME_START_FROMLIST);
    // The turns were queued by the entry above and have been held until now, while the scene was
    // set up.
    ExploreFuncLoadOn();
}

Routine ExploreEventManager::RaidFunc_GetTresure() {
    // The wait of one frame is needed although the step does nothing else: a release made before a
    // step's first wait is dropped by the queue, which would then stop here.
    co_await NextFrame();
    ExploreFuncLoadOn();
}

// ---- The later button, and after a failure

Routine ExploreEventManager::RaidConnectFunc_BattleAfter() {
    const auto& boss = RaidInfo()->RaidBoss;
    if (!boss) co_return;
    // Copied before the wait, since boss refers to the record's own field and that can change
    // while the server answers.
    const std::string name = boss->Name();
    const auto& action = MrlActionRaid();
    action->BattleAfter(boss->memberRaidBossId, BtlInfo()->DeckNo);
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (!Parts::ActionRaid::GetBattleAfterResult(operation)->IsOk()) {
        _RaidErr(operation, Bind(this, &ExploreEventManager::CallErrExploreNext));
        co_return;
    }
    if (IsFromRaidList()) {
        // Queues the fade and then the end step, which goes back to the farm. The voyage path
        // below does not use the end step.
        SetExploreQueue_RaidEnd(false);
        co_return;
    }
    // The boss fades away unsaid otherwise, as if it had gone for good.
    SayBossWaits(name);
    // Queued ahead of what CheckClear_RaidBattleAfter or LoadNextEventData adds, so the boss fades
    // out before the voyage goes on.
    SetExploreQueue(Explorefunc::RaidBattleAfter);
    if (!CheckClear_RaidBattleAfter()) co_await LoadNextEventData();
}

// Wraps the routine in a plain call, so that it can be bound as the callback of the error dialog.
// The routine then leaves the boss as the later button does, but without the message.
void ExploreEventManager::CallErrExploreNext() { StartRoutine(this, RaidConnectFunc_ErrExploreNext()); }

Routine ExploreEventManager::RaidConnectFunc_ErrExploreNext() {
    SetExploreQueue(Explorefunc::RaidBattleAfter);
    if (!CheckClear_RaidBattleAfter()) co_await LoadNextEventData();
}

// ---- What the dialogs run

Routine ExploreEventManager::RaidConnectFunc_GetRaidDataResult() {
    const auto& info = RaidInfo();
    // Null until both requests have succeeded, so the dialogs can tell by this field whether there
    // is a result to show.
    info->DataResult = nullptr;
    const auto boss = info->RaidBoss;
    if (!boss) co_return;
    const auto& action = MrlActionRaid();
    action->EntryList(Parts::ActionRaid::EntryListType::End);
    const auto list = action->ASyncExecute();
    co_await list;
    // The list of ended raids is asked for first, and the result is requested only if that
    // succeeds. A failure here returns without a dialog, while a failed result request opens one.
    if (!Parts::ActionRaid::GetEndListResult(list)->IsOk()) co_return;
    action->BattleResult(boss->memberRaidBossId);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionRaid::GetBattleResultResult(operation);
    if (!result->IsOk()) {
        CheckActionExploreErr(operation, true, boss->Name());
        co_return;
    }
    info->DataResult = result;
}

Routine ExploreEventManager::CrateSendBattleCallHelpDlg(Parts::ActionRaid::CallType callType) {
    const auto& info = RaidInfo();
    info->DataCallHelp = nullptr;
    const auto boss = info->RaidBoss;
    if (!boss) co_return;
    const auto& action = MrlActionRaid();
    action->BattleCallHelp(boss->memberRaidBossId, callType);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionRaid::GetBattleCallHelpResult(operation);
    if (!result->IsOk()) {
        // Once the error has been shown, the callback opens the rematch dialog, so the player is
        // not left without a way on. DataCallHelp stays null.
        CheckActionExploreErr(operation, true, boss->Name(),
                              Bind(this, &ExploreEventManager::EndFunc_HelpCallErrAfter));
        co_return;
    }
    info->DataCallHelp = result;
}

void ExploreEventManager::EndFunc_HelpCallErrAfter() { RaidModalRematch::Create(GetExpEvMgr(), GetNextSortOrder()); }

// Tells how far the party can fight again after a battle from the raid list. The worst companion
// decides, through the max at the end of the loop, so the order of the enumerators in RestartState
// has to run from mild to severe.
ExploreEventManager::RestartState ExploreEventManager::CheckRematchPartyState() {
    if (!IsFromRaidList()) return RestartState::Non;
    const auto enter = RaidInfo()->DataEnter;
    if (!enter) return RestartState::Non;
    // The server's flag settles it for the whole party before any companion is looked at.
    if (enter->exploreLimitFlg != 0) return RestartState::PartyChange;
    RestartState state = RestartState::Non;
    for (const auto& unit : enter->battleOtomos) {
        const auto otomo = unit ? unit->UsrOtomo : nullptr;
        const auto body = otomo ? otomo->UserFarmItem() : nullptr;
        RestartState one = RestartState::Non;
        if (body && Utility::IsItemExpire(body)) {
            one = RestartState::PartyChange;
        } else if (const auto master = otomo ? otomo->MItem : nullptr; master && master->actLimitNum >= 1) {
            // Counts as 0 uses when the companion has no farm item or its counter index lies
            // outside the array, which also keeps at() from throwing on an index that is too high.
            const int used =
                body && master->actLimitCt < UserFarmItem::CounterSize ? body->quadCts.at(master->actLimitCt) : 0;
            // With a limit of 5, 4 uses leave 1 and call for a party change, while 3 uses leave 2
            // and give just the warning.
            one = master->actLimitNum - used <= 1 ? RestartState::PartyChange : RestartState::Limit;
        } else {
            // Reached by companions without a limit of their own. The check does not look at this
            // companion: one limited accessory among the manager's items gives all of them the
            // warning.
            one = CheckLimitAccessory() ? RestartState::Limit : RestartState::Non;
        }
        state = std::max(state, one);
    }
    return state;
}

bool ExploreEventManager::CheckLimitAccessory() {
    const auto manager = Make<Parts::AccessoryManager>();
    return std::ranges::any_of(manager->Items(), [](const Ref<UserAccessory>& item) {
        return item && item->mstAccessory && item->mstAccessory->exploreLimitNum >= 1;
    });
}

// Returns whether a dialog was opened. On false none of the callbacks is kept and the caller goes
// on by itself; on true the dialog's buttons decide, with actionClose for a party that must change
// and the other two for the warning.
bool ExploreEventManager::CheckRaidBattleAgain(Callback<> actionOk, Callback<> actionNg, Callback<> actionClose) {
    const RestartState state = CheckRematchPartyState();
    if (state == RestartState::Non) return false;
    if (state == RestartState::PartyChange) {
        ModalCommon::Create(GetGameText(TextLabel::EPTEXT_RAID_BATTLE_ERR_END), std::move(actionClose), false,
                            WarnOrder);
        return true;
    }
    ModalCommonYesNo::Create(state == RestartState::Limit ? GetGameText(TextLabel::EPTEXT_RAID_OTOMO_LIMIT_WARN) : "",
                             GetGameText(TextLabel::EPTEXT_RAID_WARN_BTN_OK), std::move(actionOk),
                             GetGameText(TextLabel::EPTEXT_RAID_WARN_BTN_NG), std::move(actionNg), false, WarnOrder);
    return true;
}

void ExploreEventManager::CallExploreReturnFarm_FromList() {
    SetOmakaseBtnActive(false);
    // Stored before the return starts, so the mark is in place by the time the farm scene can look
    // for it.
    GameManager::SetVolatilityData<std::int16_t>(VolatilityKey::ExpReturnNow, ReturnToRaidList);
    StartRoutine(this, ReturnFarmScene(true));
}

void ExploreEventManager::ClearRaidData() {
    RaidInfo()->Turn = 0;
    RaidData_RaidStatusClear();
}

// From the raid list the party is the enter reply's: at most a raid deck's worth, of companions the player holds.
std::vector<Ref<UserBattleOtomo>> ExploreEventManager::GetOtomoList_fromList() {
    // Holding the reply here keeps its list alive for the whole loop, whatever happens to the
    // record.
    const auto enter = RaidInfo()->DataEnter;
    std::vector<Ref<UserBattleOtomo>> party;
    if (!enter) return party;
    for (const auto& unit : enter->battleOtomos) {
        // The limit counts companions accepted, not rows read: of six rows whose second is no
        // longer held, rows 1, 3, 4, 5 and 6 make up the party.
        if (CountOf(party) == RaidPartyMax) break;
        // Asked again although the enter step has already left out companions not held, because
        // the player's companions can have changed since that reply.
        if (unit && unit->UsrOtomo && GameManager::UserData->Otomo->GetOtomo(unit->objectId)) party.push_back(unit);
    }
    return party;
}

}  // namespace MrlApp::Scenes::Explore
