// A battle as steps of the voyage: the entry through the server, the start, the command step, the commands computed
// by the engine with the copy of their records, and the end, the loss and the continue.
#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/DataTypeValue.h"
#include "data/TextLabel.h"
#include "data/rules/Utility.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarmItem.h"
#include "explore/actions/ActionExplore.h"
#include "explore/battle/BattleRecords.h"
#include "explore/dialogs/EpModalBattleLose.h"
#include "explore/dialogs/EpModalLevelup.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreGetItems.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/view/ExploreBg.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattleEffects.h"
#include "explore/view/PartsBattleEnemy.h"
#include "explore/view/PartsBattlePartner.h"
#include "objects/HObjectEffect.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

using Battle::ActionType;
using Battle::AtkActionType;
using Battle::ResultUnitAction;

namespace {

// Number of the button menu that the command step opens when the player has to choose.
constexpr int CommandMenuNo = 3;
// Passed as the display time of the event messages in this step; the line about held companions
// stays for twice this, 3.2.
constexpr float MessageTime = 1.6f;
// Multiplied by the line's index, so result lines get 0, 250, 500 and so on and appear one after
// another.
constexpr int ResultLineStagger = 250;

}  // namespace

// ---- Entry

void ExploreEventManager::CallBattleAvoid() {
    // The request has to be set on the facade before the routine starts, because CheckBattleStart
    // runs whatever was prepared there. Passing true marks the attempt as an escape, so a battle
    // that begins anyway opens with the failure text.
    GetActionExplore()->BattleAvoid();
    StartRoutine(this, CheckBattleStart(true));
}

Routine ExploreEventManager::CheckBattleStart(bool isEscape) {
    // The operation is kept in a variable because the error path needs it again after the await.
    const auto action = GetActionExplore();
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (action->Result->IsOk())
        co_await BattleConnect_GetBattleData(isEscape);
    else
        CheckActionExploreErr(operation);
}

// Sorts the server's answer into three outcomes: a battle in progress, which builds the enemies
// and queues the start; no battle but a cleared area, which queues the matching clear step; or
// neither, which loads the next event.
Routine ExploreEventManager::BattleConnect_GetBattleData(bool isEscape) {
    co_await GameManager::Ready();
    // This member is what the later steps read for the turn number, the battle state and the
    // revival price, so it is refreshed before anything is queued.
    _usrBattle = GetActionExplore()->GetUserBattleProgress();
    if (_usrBattle && _usrBattle->isBattle) {
        BtlInfo()->IsBossBattle = _usrBattle->isBoss;
        // The party is awaited before its icons are made, with one more frame in between, since
        // the icons belong to enemies that must exist by then.
        co_await CreateEnemyParty(GetEnemyList());
        co_await NextFrame();
        CreateEnemyIcon();
        // A text given here takes precedence in the start step, which picks its own surprise or
        // first attack line just when the text is empty.
        SetExploreQueue_BattleStart(isEscape ? GetGameText(TextLabel::EPTEXT_AVOID_FAILED) : "");
        ExploreFuncLoadOn();
        co_return;
    }
    SetExploreQueue_BattleAvoid(GetGameText(TextLabel::EPTEXT_AVOID_SUCCEED));
    if (_usrBattle && _usrBattle->isAreaClear) {
        const auto explore = GetUserExplore();
        // Clear selects the all-clear step; a missing explore record or another flag falls back to
        // the plain area clear.
        if (explore && explore->clearFlagType == ExploreClearFlagType::Clear)
            SetExploreQueue_AllClear();
        else
            SetExploreQueue_AreaClear();
        ExploreFuncLoadOn();
    } else {
        StartRoutine(this, LoadNextEventData());
    }
}

void ExploreEventManager::SetExploreQueue_BattleStart(std::string text) {
    InitBattleStart();
    // The order of the two calls is the order of play: the start comes first, then the first
    // command step, which carries its own text for neither case.
    SetExploreQueue(Explorefunc::BattleStart, std::move(text));
    SetExploreQueue(Explorefunc::BattleCommand);
    ExploreFuncLoadOn();
}

void ExploreEventManager::InitBattleData() {
    if (_exploreMenu) _exploreMenu->OenTurnDsp(true);
    isBattleActionLoadNow = false;
}

// ---- Steps 16, 17 and 19

Routine ExploreEventManager::ExploreFuncBattleStart(std::string text) {
    StartBattleBGM();
    const bool treasure = BtlInfo()->IsBattleTresure;
    InitBattleData();
    const auto bg = ExploreBgMgr();
    if (bg)
        StartRoutine(bg, bg->BgScroll(BtlInfo()->Omakase->BgScrollSpeed(),
                                      treasure ? ExploreBg::BgEventType::BattleOtakara : ExploreBg::BgEventType::non));
    RunParty(1, PartsBattleItem::MoveNone);
    EntryEnemyParty();
    // A failed escape has already supplied its text. Otherwise the state chooses one, and a usual
    // battle leaves it empty, so no message is shown.
    if (text.empty()) {
        const int state = GetBattleState();
        if (state == ToInt(BattleState::SurpriseAttack))
            text = GetGameText(TextLabel::EPTEXT_BATTLE_ACCIDENT_ATTACK);
        else if (state == ToInt(BattleState::FirstAttack))
            text = GetGameText(TextLabel::EPTEXT_BATTLE_BACK_ATTACK);
    }
    if (!text.empty()) SetMenuEventMessage(text, MessageTime);
    // The party runs and the enemies enter during this wait; afterwards both are put into their
    // standing state. The wait follows the time scale, so a faster game shortens it.
    co_await ExploreMgr()->WaitTimeScaleToSec(1);
    BattleWaitParty();
    EntryEnemyPartyEnd();
    if (_usrBattle && _exploreMenu) _exploreMenu->SetBattleTurn(_usrBattle->turnNum);
    if (_exploreMenu && _exploreMenu->CheckAutoOmakaseOn()) _exploreMenu->SetExporeStartOmakase_Battle();
    // Called last, so the command step queued behind this one is let through after the entry has
    // finished.
    ExploreFuncLoadOn();
}

// Either attacks at once without asking, or stops the queue and opens the command menu. In the
// second case the flow goes on when a command is chosen and SetExploreQueue_BattleAction turns the
// queue on again.
void ExploreEventManager::ExploreFuncBattleCommand() {
    if (_usrBattle && _exploreMenu) _exploreMenu->SetBattleTurn(_usrBattle->turnNum);
    _exploreItemsSystem->IsSort = true;
    UpdateCharIconAll();
    const auto& info = BtlInfo();
    if (info->IsSupriseAttack || info->IsBattleAuto() || info->Omakase->IsContinueOmakaseBattle()) {
        // The surprise skips the player's choice for one turn. Were the flag left set, the next
        // command step would attack by itself again, and so on for the whole battle.
        info->IsSupriseAttack = false;
        SetExploreQueue_BattleAttack();
        return;
    }
    info->Omakase->Off();
    // The queue is held while the player decides; the menu opens after that.
    ExploreFuncLoadOff();
    BattleWaitParty();
    if (_exploreMenu) _exploreMenu->OpenBtnMenu(CommandMenuNo, true, false);
    StartRoutine(this, ExpMenuTapStart());
}

Routine ExploreEventManager::ExpMenuTapStart() {
    // Touches on characters are accepted a second after the menu opens, so a tap meant for the
    // previous scene does not become a command.
    co_await UnscaledSeconds(1);
    _charTouch = true;
}

// Uses up the record of the command's end. It applies one record for one step, which keeps the
// cursor level with the queue.
Routine ExploreEventManager::ExploreFuncBattleCommandEnd() {
    co_await NextFrame();
    UpdateBattle(true);
    ExploreFuncLoadOn();
}

// ---- Commands

void ExploreEventManager::SetExploreQueue_BattleAttack() { StartRoutine(this, _BattleAttack()); }

void ExploreEventManager::SetExploreQueue_BattleYell() { StartRoutine(this, _BattleYell()); }

Routine ExploreEventManager::_BattleAttack() {
    // The order matters: the records must have arrived before the held companions can be looked
    // for in them, and the message must be set before the queue starts playing them.
    co_await BattleConnect_CommandAttack();
    SayHeldCompanions();
    SetExploreQueue_BattleAction();
}

// A companion that cannot act leaves no record of the turn, so its turn would pass in silence: the battle's line
// says who is held and why. The units still stand as before the turn, since its records apply as they are played.
void ExploreEventManager::SayHeldCompanions() {
    std::string words;
    for (const auto& unit : GetOtomoList()) {
        if (!unit || unit->unitType != UnitType::Otomo) continue;
        // Three conditions can hold a companion and each has its own line; with another condition
        // the unit is skipped.
        const auto condition = unit->Condition->condition;
        int label = -1;
        if (condition == OtomoCondition::ApraxiaB)
            label = TextLabel::EPTEXT_BATTLE_HELD_SNARED;
        else if (condition == OtomoCondition::ApraxiaA)
            label = TextLabel::EPTEXT_BATTLE_HELD_STUNNED;
        else if (condition == OtomoCondition::Trauma)
            label = TextLabel::EPTEXT_BATTLE_HELD_AFRAID;
        else
            continue;
        // Looks through the whole turn for this unit, matched by object id: an attack of its own
        // means it acted, and a damage entry with its vitality at 0 means it fell. A frightened
        // unit with neither is reported; one with a 0 entry is passed over, while a stunned one
        // that fell is still named.
        bool acted = false, fell = false;
        for (const auto& record : _battleActionList) {
            if (record->actionType == ActionType::Attack && record->atkAction && record->atkAction->Unit &&
                record->atkAction->Unit->objectId == unit->objectId)
                acted = true;
            for (const auto& [key, damage] : record->Damages())
                if (key->objectId == unit->objectId && key->Vit->cur == 0) fell = true;
        }
        // Fright holds a companion back only by chance: one that fell before its turn was not held by it.
        if (acted || (condition == OtomoCondition::Trauma && fell)) continue;
        // Several held companions share one message, a line for each, because a second message
        // call would compete with the first.
        if (!words.empty()) words += "\n";
        words += ReplaceTextName(GetGameText(label), unit->Name());
    }
    if (!words.empty()) SetMenuEventMessage(words, MessageTime * 2);
}

Routine ExploreEventManager::_BattleYell() {
    co_await BattleConnect_CommandYell();
    SetExploreQueue_BattleAction();
}

void ExploreEventManager::SetExploreFuncCapture(Ref<UserFarmItem> item) { StartRoutine(this, ConnectCapture(item)); }

Routine ExploreEventManager::ConnectCapture(Ref<UserFarmItem> item) {
    // Without an item the command goes out with asset id 0.
    co_await BattleConnect_CommandCapture(item ? item->assetId : 0);
    SetExploreQueue_BattleAction();
}

Routine ExploreEventManager::SetExploreQueue_UseSpecialSkill(int otomoNo) {
    // The menu counts companions by position, while the engine's command wants the unit's object
    // id, so the position is translated first.
    co_await BattleConnect_UseSpecialSkill(GetOtomoObjectId(otomoNo));
    SetExploreQueue_BattleAction();
}

Routine ExploreEventManager::SetExploreQueue_UseFormChange(int otomoNo) {
    co_await BattleConnect_UseFormChange(GetOtomoObjectId(otomoNo));
    SetExploreQueue_BattleAction();
}

Routine ExploreEventManager::SetExploreQueue_UseFormChangeReturn(int otomoNo) {
    co_await BattleConnect_UseFormChangeReturn(GetOtomoObjectId(otomoNo));
    SetExploreQueue_BattleAction();
}

// A refused attack, cheer or capture leaves no records of its own; the facade's list would still hold the last
// command's, which must not be played and applied a second time.
Routine ExploreEventManager::BattleConnect_CommandAttack() {
    // The command is set up first, then executed, and its records are copied after a good result.
    // After a refusal the list is empty, so SetExploreQueue_BattleAction finds nothing to play and
    // simply queues another command step.
    const auto action = GetActionExplore();
    action->BattleAttack(BtlInfo()->Defence_CharId, BtlInfo()->Target_CharId);
    co_await action->ASyncExecute();
    if (action->Result->IsOk())
        BtlActList_Create();
    else
        BtlActList_Clear();
}

Routine ExploreEventManager::BattleConnect_CommandYell() {
    const auto action = GetActionExplore();
    action->BattleYell(BtlInfo()->Defence_CharId, BtlInfo()->Target_CharId);
    co_await action->ASyncExecute();
    if (action->Result->IsOk())
        BtlActList_Create();
    else
        BtlActList_Clear();
}

Routine ExploreEventManager::BattleConnect_CommandCapture(int assetId) {
    const auto action = GetActionExplore();
    action->BattleCapture(assetId, BtlInfo()->Defence_CharId);
    co_await action->ASyncExecute();
    if (action->Result->IsOk())
        BtlActList_Create();
    else
        BtlActList_Clear();
}

Routine ExploreEventManager::BattleConnect_UseSpecialSkill(int objectId) {
    const auto action = GetActionExplore();
    action->BattleSpecialSkill(objectId, BtlInfo()->Defence_CharId, BtlInfo()->Target_CharId);
    co_await action->ASyncExecute();
    if (action->Result->IsOk())
        BtlActList_Create();
    else
        BtlActList_Clear();
}

// Both form changes share ActionBattleASyncExecute, which, unlike the other commands, also shows
// the player why a request was refused.
Routine ExploreEventManager::BattleConnect_UseFormChange(int objectId) {
    GetActionExplore()->BattleFormChange(objectId, BtlInfo()->Defence_CharId, BtlInfo()->Target_CharId);
    co_await ActionBattleASyncExecute();
}

Routine ExploreEventManager::BattleConnect_UseFormChangeReturn(int objectId) {
    GetActionExplore()->BattleFormChangeReturn(objectId, BtlInfo()->Defence_CharId, BtlInfo()->Target_CharId);
    co_await ActionBattleASyncExecute();
}

Routine ExploreEventManager::ActionBattleASyncExecute() {
    const auto action = GetActionExplore();
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        BtlActList_Create();
        co_return;
    }
    BtlActList_Clear();
    // The dialog is not awaited: the routine ends here and the caller goes on to queue the next
    // command step from the empty list.
    UI::ModalCommon::Create(Localize(action->Result->Message), [] {}, true, 0);
}

// Decides whether a tap counts and, if so, spends it. All checks come before the first change, so
// a rejected tap leaves touch, buttons and menu as they were. Raids, item use and positions from
// 10 up are rejected outright.
bool ExploreEventManager::_TakeFormChangeTap(int no) {
    if (IsRaid() || IsFromRaidList() || IsItemUseMode() || no >= 10) return false;
    const auto menu = _exploreMenu;
    if (!menu || !CheckCharTouch() || menu->CheckMenuUpdateEnd() || !menu->CheckBattleCommandInputNow() ||
        !menu->CheckBtnActive())
        return false;
    // Touch and buttons are switched off before the caller sends its request, so that a second tap
    // does not issue another command for the same turn.
    SetCharTouch(false);
    GameManager::PlaySE_OK();
    menu->SetBtnActive(false);
    menu->CloseNowBtnMenu();
    return true;
}

Routine ExploreEventManager::OnFormChange(std::any arg) {
    // The argument must hold exactly an int; for another type std::any_cast throws
    // std::bad_any_cast.
    const int no = std::any_cast<int>(arg);
    if (_TakeFormChangeTap(no)) co_await SetExploreQueue_UseFormChange(no);
}

Routine ExploreEventManager::OnFormChangeReturn(std::any arg) {
    const int no = std::any_cast<int>(arg);
    if (_TakeFormChangeTap(no)) co_await SetExploreQueue_UseFormChangeReturn(no);
}

// ---- The copy of the records

void ExploreEventManager::BtlActList_Clear() {
    // The list and its cursor are reset together; an old index kept with a new list would skip the
    // first records of the turn.
    _battleActionList.clear();
    _actionListIdx = 0;
}

void ExploreEventManager::BtlActList_Create() {
    // The flag is up just while the list is being replaced. There is no await in between, so the
    // copy is completed in one go.
    isBattleActionLoadNow = true;
    BtlActList_Clear();
    for (const auto& record : GetActionExplore()->GetBattleActions()) _battleActionList.push_back(record);
    isBattleActionLoadNow = false;
}

Ref<ResultUnitAction> ExploreEventManager::BtlActList_GetNowAction() const {
    return BtlActList_GetNowAction(_actionListIdx);
}

// An index outside the list gives null, which is how callers learn that nothing is left.
Ref<ResultUnitAction> ExploreEventManager::BtlActList_GetNowAction(int index) const {
    return index >= 0 && index < CountOf(_battleActionList) ? _battleActionList[index] : nullptr;
}

Ref<ResultUnitAction> ExploreEventManager::BtlActList_GetNowActionAndGoNext() {
    auto record = BtlActList_GetNowAction();
    // The cursor moves only past a real record. With three records the calls return those at 0, 1
    // and 2, then null, and the cursor stays at 3.
    if (record) ++_actionListIdx;
    return record;
}

// Turns the records into queue steps without applying them; each step later takes its record
// through the cursor. Two attacks and a command end become BattleAttack, BattleAttack,
// BattleCommandEnd, and then BattleCommand for the next turn. An attack followed by a win becomes
// BattleAttack and BattleEnd, with no further command.
void ExploreEventManager::SetExploreQueue_BattleAction() {
    if (_usrBattle && _exploreMenu) _exploreMenu->SetBattleTurn(_usrBattle->turnNum);
    bool ended = false;
    for (const auto& record : _battleActionList) {
        const auto type = record->actionType;
        if (type == ActionType::BattleWin) {
            SetExploreQueue(Explorefunc::BattleEnd);
            ended = true;
            // Whatever stands behind a win or a loss gets no step of its own; after a win the end
            // step applies the remaining records in its loop.
            break;
        }
        if (type == ActionType::BattleLose) {
            SetExploreQueue(Explorefunc::BattleLose);
            ended = true;
            break;
        }
        // An escape gets no step here, so its record stays in the list for a later step to apply.
        if (type == ActionType::BattleEscape) continue;
        if (type == ActionType::CommandEnd) {
            // The end of a cheer is queued as an attack step instead of the plain command end, so
            // it goes through the same playback as an attack.
            const bool yell = record->atkAction && record->atkAction->Type == AtkActionType::Yell;
            SetExploreQueue(yell ? Explorefunc::BattleAttack : Explorefunc::BattleCommandEnd);
            continue;
        }
        SetExploreQueue(Explorefunc::BattleAttack);
    }
    if (!ended) {
        // The battle goes on, so the enemies' turned stance from a first attack is undone before
        // the next command.
        FlipEnemyParty();
        SetExploreQueue(Explorefunc::BattleCommand);
    }
    ExploreFuncLoadOn();
}

// Applies the next record, if there is one, and refreshes the icons in either case. When the
// record reports true, premium automatic play is stopped for a pinch. The argument is ignored and
// the result is always true.
bool ExploreEventManager::UpdateBattle(bool) {
    if (const auto record = BtlActList_GetNowActionAndGoNext())
        if (record->UpdateBattle()) BtlInfo()->Omakase->PremiumForceStop(OmakaseMode::PremiumStopType::Pinch);
    UpdateBuffIconAll();
    UpdateSpIconAll();
    return true;
}

void ExploreEventManager::FlipEnemyParty() {
    // Clearing the flag below makes this a one-time turn; later calls in the same battle return
    // here.
    if (!BtlInfo()->IsFirstAttack) return;
    for (const auto& enemy : partyEnemy)
        if (enemy) enemy->SetFlip(false);
    BtlInfo()->IsFirstAttack = false;
}

// Without battle data the state counts as usual, so the start step shows no attack line.
int ExploreEventManager::GetBattleState() const {
    return _usrBattle ? ToInt(_usrBattle->battleState) : ToInt(BattleState::Usual);
}

bool ExploreEventManager::CheckFirstAttack() const {
    return _usrBattle && _usrBattle->battleState == BattleState::FirstAttack;
}

bool ExploreEventManager::CheckSpuriseAttack() const {
    return _usrBattle && _usrBattle->battleState == BattleState::SurpriseAttack;
}

int ExploreEventManager::GetRebirthJewel() { return _usrBattle ? _usrBattle->rebirthJewel : 0; }

// ---- Step 20: the end of a won or escaped battle

Routine ExploreEventManager::ExploreFuncBattleEnd() {
    // Runs in a fixed order: close the battle controls, apply the remaining records, remove the
    // enemies, ask the server for the result, show it, and clear the battle data last.
    const auto& info = BtlInfo();
    info->Omakase->PremiumForceStopClear();
    if (_exploreMenu) {
        _exploreMenu->EndAutoBtn();
        _exploreMenu->OenTurnDsp(false);
    }
    DeleteTargetMark();
    co_await ExploreMgr()->WaitTimeScaleToSec(1.5f);

    // The queue is held while the results are shown; it is released at the bottom, directly or
    // through the step that follows.
    ExploreFuncLoadOff();
    if (_exploreMenu) _exploreMenu->ClearModeOn();
    GameManager::StopBGM();
    // An escaped battle gets no victory sound, cheer or message, but still goes through the result
    // request below.
    if (!info->IsEscape) {
        GameManager::PlaySE(ToInt(MrlSE::se0513), 1);
        AppealParty(true);
        SetMenuEventMessage(GetGameText(TextLabel::EPTEXT_BATTLE_WAIN), MessageTime);
    }
    UpdateCharIconAll();
    // An escape may stand behind a form change's return record: every record left is applied, not only the next.
    while (BtlActList_GetNowAction()) UpdateBattle(true);
    // The enemies go after the records have been applied, since those may still change them.
    ClearEnemyData();
    SceneFunc->SceneListClear();
    if (info->Omakase->IsPremiumHighSpeedPlay())
        co_await ExploreMgr()->WaitTimeScaleToSec(1.2f);
    else
        co_await WaitForSecond_TouchHighSpeed(1.2f);

    const auto action = GetActionExplore();
    // The result is a separate request to the server. If it fails, control passes to the error
    // handling and none of the display below takes place.
    action->BattleResult();
    const auto operation = action->ASyncExecute();
    co_await operation;
    if (!action->Result->IsOk()) {
        CheckActionExploreErr(operation);
        co_return;
    }
    const auto result = action->GetBattleResult();
    int mostPopUps = 0;
    // Without a result the loop runs over an empty vector. Both arms yield a vector by value,
    // which the range-for keeps alive for its duration.
    for (const auto& exp : result ? result->expInfoList : std::vector<Ref<Battle::Result::ExpInfo>>{}) {
        bool side = true;
        const int index = GetCharIdxFromId(exp->objectId, side);
        // Entries for the enemy side, or for a unit that is not found, have no avatar of the party
        // to show anything on.
        if (!side || index < 0) continue;
        if (exp->plusExp > 0) {
            // With 120 points and a bonus of 30 the text reads "120(+30)", while the amount handed
            // over is the sum, 150.
            std::string text = std::to_string(exp->plusExp);
            if (exp->plsuBonusExp > 0) text += ReplaceTextNum("(+#num#)", exp->plsuBonusExp);
            SetExpUp(index, true, text, exp->plusExp + exp->plsuBonusExp);
        }
        // Spaces the pop-ups a second apart. With all three, the level shows at 1, the learned
        // skill at 2 and the skill's level at 3; without a level-up the learned skill moves to 1
        // and the skill's level to 2.
        float delay = exp->isLvUp ? 2 : 1;
        if (exp->isLvUp) {
            SetBGM_Low();
            SetLevelUp(index, true, PartsBattleText::LvUpType::LevelUp, 1);
        }
        const std::string skillName = exp->lvUpSkill ? exp->lvUpSkill->Name : std::string();
        if (exp->isSkillLearning) {
            SetLevelUp(index, true, PartsBattleText::LvUpType::SkillGet, delay, skillName);
            delay += 1;
        }
        if (exp->isSkillLvUp) SetLevelUp(index, true, PartsBattleText::LvUpType::SkillUp, delay, skillName);
        // Keeps the largest count for one companion, not the sum, because companions show theirs
        // side by side. It sets the wait below: three pop-ups give 5 seconds, none gives 2.
        mostPopUps = std::max(mostPopUps, int(exp->isLvUp) + int(exp->isSkillLearning) + int(exp->isSkillLvUp));
    }

    std::vector<std::string> lines;
    if (result && (result->totalExpInfo->totalExp > 0 || result->totalExpInfo->bonusExp > 0)) {
        std::string text =
            ReplaceTextNum(GetGameText(TextLabel::EPTEXT_BATTLERESULT_GETEXP_MAIN), result->totalExpInfo->totalExp);
        if (result->totalExpInfo->bonusExp > 0)
            text += " " + ReplaceTextNum(GetGameText(TextLabel::EPTEXT_BATTLERESULT_GETEXP_BONUS_ALL),
                                         result->totalExpInfo->bonusExp);
        // The pieces are words of their own in English.
        lines.push_back(text + " " + GetGameText(TextLabel::EPTEXT_BATTLERESULT_GETEXP_TEXT));
    }
    if (result && !result->dropItems.empty()) {
        PlaySE_ItemGet(0);
        for (const auto& drop : result->dropItems) {
            // Coins are named by their amount: "You got 12 coins!", as the game's other rewards say them.
            const auto item =
                Utility::GetUtilityItemData(drop->type, drop->value, drop->quantity, drop->type == DataType::Deny);
            lines.push_back(
                ReplaceTextName(GetGameText(TextLabel::EPTEXT_BATTLERESULT_GETITEM), item ? item->Name : ""));
        }
    }
    // The handles are kept so the lines can be disposed of once the results have been seen.
    std::vector<Handle<PartsBattleResultMsg>> shown;
    for (int i = 0; i < CountOf(lines); ++i)
        shown.push_back(PartsBattleResultMsg::create(_exploreItemsSystem->BattleUICanvas,
                                                     GetBtlPartsObj(ToInt(BtlParts::GetItem)), i, lines[i],
                                                     i * ResultLineStagger));

    // A box that holds just the farm item captured in this battle is not announced.
    if (result && result->treasureBox &&
        !(result->treasureBox->type == DataType::Farm && result->treasureBox->value == result->captureItemId)) {
        if (const auto bg = ExploreBgMgr()) bg->SetOtakaraThumnail(result->treasureBox);
        SetMenuEventMessage(
            ReplaceTextName(GetGameText(TextLabel::EPTEXT_TREASUREBOX_OPEN_MESSAGE), TreasureName(result->treasureBox)),
            MessageTime);
        if (info->IsBattleTresure)
            if (const auto bg = ExploreBgMgr()) bg->ExpBgFunc_BattleOtakaraOpen();
    }
    co_await WaitForSecond_TouchHighSpeed(static_cast<float>(mostPopUps + 2));
    co_await ShowTreasureSetComplete();

    // These dialogs repeat the pop-ups in detail, one for each gain in the order level, learned
    // skill, skill level, and appear if the automatic play mode allows them.
    if (result && info->Omakase->IsOnLvModal()) {
        bool backOn = true;
        const auto self = Handle<ExploreEventManager>(this);
        for (const auto& exp : result->expInfoList) {
            for (int kind = 0; kind < 3; ++kind) {
                const bool set = kind == 0 ? exp->isLvUp : kind == 1 ? exp->isSkillLearning : exp->isSkillLvUp;
                if (!set) continue;
                SetBGM_Low();
                if (kind == 0)
                    EpModalLevelup::Create(self, exp, backOn);
                else if (kind == 1)
                    EpModalSkillLearn::Create(self, exp, backOn);
                else
                    EpModalSkillLevelup::Create(self, exp, backOn);
                // Only the first dialog of the series is created with backOn set.
                backOn = false;
                // Each dialog must be closed before the next is made, so they do not lie on top of
                // one another.
                co_await Until([this] { return !_modalOn; });
                co_await UnscaledSeconds(0.2);
            }
        }
    }
    // Undoes the lowered music, whether the pop-ups or the dialogs lowered it.
    SetBGM_Master();
    if (_exploreMenu) _exploreMenu->ClearEventSkip();
    GetItemManager()->UpdateGetItemList(false);
    // A line may already be gone by now, hence the check on its handle.
    for (const auto& line : shown)
        if (line) line->Dispose();

    // A cleared area has its own steps to follow, so the queue is just released and clear mode
    // stays on. Otherwise the after-battle step is queued and clear mode ends.
    if (CheckClearArea(result)) {
        ExploreFuncLoadOn();
    } else {
        SetExploreQueue_BattleAfter();
        if (_exploreMenu) _exploreMenu->ClearModeOff();
    }
    StartExploreBGM(true);
    // Last, because the battle info is read up to this point for the escape, the treasure and the
    // automatic play.
    ClearBattleData(true);
}

// ---- Step 21: a lost battle

Routine ExploreEventManager::ExploreFuncBattleLose() {
    BtlInfo()->Omakase->PremiumForceStopClear();
    ExploreFuncLoadOff();
    SceneFunc->SceneListClear();
    // Applies one record, the next at the cursor, so the party's state is up to date before the
    // dialog opens.
    UpdateBattle(true);
    if (_exploreMenu) {
        _exploreMenu->OenTurnDsp(false);
        _exploreMenu->BtnFuncOmakaseEnd();
        _exploreMenu->EndAutoBtn();
    }
    co_await UnscaledSeconds(1);
    // The routine ends with the queue still held and queues no next step itself; what follows
    // depends on the choice in the dialog.
    EpModalBattleLose::Create(Handle<ExploreEventManager>(this));
}

// ---- Step 22: going on after a revival

Routine ExploreEventManager::ExploreFuncBattleContinue() {
    // The queue is held for the revival animation and released after it. The turn display, hidden
    // by the lost-battle step, is brought back in between.
    ExploreFuncLoadOff();
    ReviveAnimetionAll();
    co_await UnscaledSeconds(1.2);
    if (_exploreMenu) _exploreMenu->OenTurnDsp(true);
    ExploreFuncLoadOn();
}

}  // namespace MrlApp::Scenes::Explore
