/*
 * Drives the command menu of a raid battle. CreateRaidMenu leaves the director and the opening
 * flags in static fields and adds the scene; OnStart then loads the texts, wires buttons and
 * gauges through InitRaidMenu, and reports ready last. A command press goes through
 * CheckBtnActive, which needs the director, no open window and the flag kept in RaidMenuInfo.
 * Taking an attack or "later" clears that flag, hands over to the director and hides the commands.
 * SetStartHPGauge stores the HP maxima that UpdateHpGauge and SetRetryMenu use afterwards, so it
 * has to run before them.
 */
#include "explore/raid/ExploreRaidMenu.h"

#include "common/Localize.h"
#include "common/loader/LoadOperation.h"
#include "core/GameManager.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/RaidBoss.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/RaidPlayback.h"
#include "explore/raid/dialogs/RaidModalRaidInfo.h"
#include "explore/scene/ExploreMenu.h"
#include "items/dialogs/ModalItemRecovery.h"
#include "platform/anim/Animator.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

namespace {

using RecoveryType = UserFarmItemRecovery::Type;

// The gauge's handler receives this key and ignores it, so the number decides nothing in this
// class.
constexpr int BpGaugeTouchKey = 2;
constexpr int ItemModalOrder = UISortOrder::MainMenuOnModal;
// Counted with UnscaledSeconds, so a change of the game's time scale does not lengthen or shorten
// the hold.
constexpr double PowersHeldSeconds = 1.0;

// Takes an object already found and skips a null one, so parts that the scene lacks need no check
// at the call.
void SetActive(const Handle<SceneObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

}  // namespace

REGISTER_COMPONENT(ExploreRaidMenu);

// Indexes 0 to 2 run in step with battleUseBp, btnNameList and SelectBtn, so one index picks a
// power's label, cost and button. The loops here are bounded by battleUseBp and stop before the
// fourth label.
const std::array<int, 4> ExploreRaidMenu::btnBPTextNum{TextLabel::EPTEXT_RAID_BP_NML, TextLabel::EPTEXT_RAID_BP_HIGH,
                                                       TextLabel::EPTEXT_RAID_BP_MAX, TextLabel::EPTEXT_RAID_BP_PASS};

// ---- The command group's state

void ExploreRaidMenu::RaidMenuInfo::SetBtnObject(Handle<SceneObject> obj, Handle<Animator> anim) {
    obj_btn = std::move(obj);
    anim_btn = std::move(anim);
}

void ExploreRaidMenu::RaidMenuInfo::SetSkipObject(Handle<SceneObject> obj, Handle<Animator> anim) {
    obj_skipMsg = std::move(obj);
    anim_skip = std::move(anim);
}

// The first showing switches the group on; after that its animator shows and hides it.
void ExploreRaidMenu::RaidMenuInfo::DisplayRaidMenu(bool show) {
    if (!obj_btn) return;
    // A hide that comes before the first showing leaves isFirst set. A menu opened from the list
    // is therefore switched off plainly at set-up, its first show is plain too, and the hide after
    // that is the first to play a clip. Without an animator, every call takes this branch.
    if (isFirst || !anim_btn) {
        obj_btn->SetActive(show);
        if (show) isFirst = false;
        return;
    }
    // The object is switched on before its show clip plays. A hide leaves it active, because the
    // hide clip runs on that same object and switching it off here would cut the clip.
    if (show) obj_btn->SetActive(true);
    anim_btn->Play(show ? "raid_command_00_show" : "raid_command_00_hide");
}

void ExploreRaidMenu::RaidMenuInfo::SetSkipOn() {
    if (obj_skipMsg && !obj_skipMsg->IsActiveSelf()) obj_skipMsg->SetActive(true);
}

// A note that is showing plays its way out and is not switched off here; without an animator, or
// when it is already inactive, it is simply set inactive. SetSkipOff is the immediate way to
// remove it.
void ExploreRaidMenu::RaidMenuInfo::SetSkipTap() {
    if (!obj_skipMsg) return;
    if (anim_skip && obj_skipMsg->IsActiveSelf()) {
        anim_skip->Play("raid_skip_out");
    } else {
        obj_skipMsg->SetActive(false);
    }
}

void ExploreRaidMenu::RaidMenuInfo::SetSkipOff() { SetActive(obj_skipMsg, false); }

// ---- Life

Routine ExploreRaidMenu::CreateRaidMenu(Handle<ExploreEventManager> manager, bool fromList, bool isOn) {
    // Cleared before the load begins, so IsReady does not answer for an earlier menu while the new
    // one is being set up. The other three fields must also be set by now, since OnStart and
    // InitRaidMenu read them.
    isReady = false;
    _expEvMgr = manager;
    isFromList = fromList;
    isDisplay = isOn;
    co_await GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, {}, false, true);
}

// Gives null when the scene is not loaded, when its root is missing or when the root lacks this
// component, so callers must check the result.
Handle<ExploreRaidMenu> ExploreRaidMenu::GetRaidMenu() {
    const auto scene = GameManager::GetScene(SceneName);
    const auto root = scene ? scene->FindRoot(MenuName) : nullptr;
    return root ? root->GetComponent<ExploreRaidMenu>() : nullptr;
}

// With the director gone, OnFrame stops updating the HP and CheckBtnActive refuses presses, even
// if the scene object lives on for a while.
void ExploreRaidMenu::Dispose() {
    _expEvMgr = nullptr;
    isReady = false;
}

// Built on first use, so a display method called before InitRaidMenu finds empty handles and does
// nothing instead of meeting a null.
const Ref<ExploreRaidMenu::RaidMenuInfo>& ExploreRaidMenu::RaidMenu() const {
    if (!_raidMenu) _raidMenu = Make<RaidMenuInfo>();
    return _raidMenu;
}

Handle<SceneObject> ExploreRaidMenu::Canvas() const { return GetGameObject(CanvasName); }

// The order matters: InitRaidMenu reads labels from the text file loaded just before it, the
// canvas gets its opening visibility after the set-up, and isReady comes last because it lets
// OnFrame call the director.
Routine ExploreRaidMenu::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    co_await GetTextUnitData(TextLabel::FILE_EXPLORE, fst);
    InitRaidMenu();
    SetActiveObject(CanvasName, isDisplay);
    isReady = true;
}

void ExploreRaidMenu::OnFrame() {
    if (isReady && _expEvMgr) _expEvMgr->UpdateRaidHp();
}

void ExploreRaidMenu::InitRaidMenu() {
    SetSceneName(SceneName, CanvasName);
    const auto canvas = Canvas();
    const Below top(canvas);
    // These parts of the screen are switched off once, and no other method of this class switches
    // them on again.
    for (const char* name : {PartsAreaTop, PartsPGageTop, PartsOtakaraTop, PartsGetItemTop, PartsOptionTop})
        SetActiveObject(name, false, top);

    const auto& menu = RaidMenu();
    const auto command = GetGameObject(btnBaseNameTop, top);
    menu->pushEffTop = GetGameObject(PartsSelectBtnTop, Below(command));
    for (const char* name : SelectBtn) menu->pushEffList.push_back(GetGameObject(name, Below(menu->pushEffTop)));
    SetPushButon(PartsNameBtnRaid, Bind(this, &ExploreRaidMenu::BtnFuncRaidInfo), top);

    menu->SetBtnObject(command, command ? command->GetComponent<Animator>() : nullptr);
    // Pushed in the order of the powers, so that obj_btn_off[i] covers the power costing
    // battleUseBp[i]. SetAttackBtnOff depends on this match.
    for (int i = 0; i < CountOf(btnOffList); ++i)
        menu->obj_btn_off.push_back(GetGameObject(btnOffList[i], btnNameList[i], Below(command)));
    // The cover takes a short power's touches; it answers them rather than swallowing them.
    for (int i = 0; i < CountOf(btnOffList); ++i)
        SetPushButon(btnOffList[i], Bind(this, &ExploreRaidMenu::SayBpShort), i, Below(command));
    // Opened from the list, the menu starts hidden and refuses presses; otherwise it starts shown
    // and accepts them. This call has to follow SetBtnObject and the filling of the covers,
    // because it uses both.
    SetRaidBtnAnim(!isFromList);
    SetActive(menu->pushEffTop, false);

    // The first number is the power's index handed to BtnFuncAtk and the second is the mark to
    // light in pushEffList. For the powers the two are equal.
    SetPushCommandBtn(btnNameAtk1, Bind(this, &ExploreRaidMenu::BtnFuncAtk), 0, 0, command);
    SetPushCommandBtn(btnNameAtk2, Bind(this, &ExploreRaidMenu::BtnFuncAtk), 1, 1, command);
    SetPushCommandBtn(btnNameAtk3, Bind(this, &ExploreRaidMenu::BtnFuncAtk), 2, 2, command);
    for (const char* name : {btnNameAtk1, btnNameAtk2, btnNameAtk3}) {
        if (const auto power = command ? command->Find(name) : nullptr)
            _powers.push_back(power->GetComponent<Button>());
    }
    // HoldPowers walks _powers, so it must come after the loop that fills them. A menu opened from
    // the list starts hidden and needs no hold yet.
    if (!isFromList) HoldPowers();
    SetPushCommandBtn(btnNameItem, Bind(this, &ExploreRaidMenu::BtnFuncItem), ToInt(RaidCommandBtnNo::Item), command);
    SetPushButon(btnNameAfter, Bind(this, &ExploreRaidMenu::BtnFuncAfter), Below(GetGameObject(btnBaseNameAfter, top)));

    for (int i = 0; i < CountOf(battleUseBp); ++i) {
        const std::string label = GetGameText(btnBPTextNum[i]);
        SetTextMesh(TexttBtn, label, btnNameList[i], Below(command));
        SetTextMesh(TexttBtn, label, SelectBtn[i], Below(menu->pushEffTop));
    }

    if (const auto gauge = CreateBPGauge(PartsNameBpGauge, top, TextBpNum, TextBpTime); gauge && gauge->gaugeObj) {
        // Whatever touch the gauge carries is removed before the menu's own is added, so that a
        // tap on it opens the BP recovery window through BtnFuncItem_BpGauge.
        DeleteTouch(gauge->gaugeObj);
        AddImgTouch(gauge->gaugeObj, BpGaugeTouchKey, Bind(this, &ExploreRaidMenu::BtnFuncItem_BpGauge));
    }
    if (_expEvMgr)
        _expEvMgr->CreatRaidHpFunc(PartsNameMyGauge, PartsNameBossGauge, GetGameObject(PartsNameGaugeBase, top));

    const auto skip = GetGameObject(TextRaidSkip, top);
    menu->SetSkipObject(skip, skip ? skip->GetComponent<Animator>() : nullptr);
    // The explore menu's commands and the raid commands take turns: they go off here and in
    // RaidMenuReStart, and come back on an attack, on "later" and in RaidMenuOff.
    if (_expEvMgr && _expEvMgr->ExploreMenuMgr()) _expEvMgr->ExploreMenuMgr()->SetActiveMenuCommand(false);
}

// Every click runs the handler, then the press mark, whether the handler took it or not.
void ExploreRaidMenu::SetPushCommandBtn(const char* btnName, Callback<void(int)> actionPush, int no, int pushNo,
                                        const Handle<SceneObject>& parent) {
    const auto button = parent ? parent->Find(btnName) : nullptr;
    if (!button) return;
    // The closure keeps its own handle to the button, so ClearInvisibleBtn can hide and restore it
    // without looking it up by name again.
    const Handle<SceneObject> pressed = button;
    SetPushButon(
        btnName,
        [this, actionPush, no, pressed, pushNo] {
            actionPush(no);
            StartRoutine(this, ClearInvisibleBtn(pressed, pushNo));
        },
        Below(parent));
}

void ExploreRaidMenu::SetPushCommandBtn(const char* btnName, Callback<> actionPush, int pushNo,
                                        const Handle<SceneObject>& parent) {
    // The 0 only fills the number that the wrapper drops; pushNo still chooses the mark.
    SetPushCommandBtn(btnName, [actionPush](int) { actionPush(); }, 0, pushNo, parent);
}

// ---- Display states

void ExploreRaidMenu::SetRaidBtnAnim(bool display) {
    const auto& menu = RaidMenu();
    menu->DisplayRaidMenu(display);
    menu->BtnEnable(display);
    SetActiveObject(btnNameAfter, display, Below(Canvas()));
    if (display) SetAttackBtnOff();
}

// A boss met at sea brings the powers in where the voyage's Go! stood: a tap in their first moments was aimed at Go!,
// and would spend BP on an attack the player never chose.
void ExploreRaidMenu::HoldPowers() {
    for (const auto& power : _powers)
        if (power) power->SetInteractable(false);
    // Each hold takes a new number and only the latest may release. If hold 1 starts at 0 s and
    // hold 2 at 0.6 s, the first routine wakes at 1.0 s, finds 1 is not 2 and ends; the second
    // frees the powers at 1.6 s.
    StartRoutine(this, ReleasePowers(++_powersHold));
}

Routine ExploreRaidMenu::ReleasePowers(int hold) {
    co_await UnscaledSeconds(PowersHeldSeconds);
    // A later hold keeps them for its own while.
    if (hold != _powersHold) co_return;
    for (const auto& power : _powers)
        if (power) power->SetInteractable(true);
}

// Hides the whole canvas without touching the press flag or the command group's own state;
// RaidMenuReStart sets both again.
void ExploreRaidMenu::RaidMenuOff() {
    SetActiveObject(CanvasName, false);
    if (_expEvMgr && _expEvMgr->ExploreMenuMgr()) _expEvMgr->ExploreMenuMgr()->SetActiveMenuCommand(true);
}

void ExploreRaidMenu::RaidMenuReStart() {
    SetActiveObject(CanvasName, true);
    SetRaidBtnAnim(true);
    HoldPowers();
    // The VS bar waits for the first attack, as on the voyage's first boss: the encounter fills it to 1 of 1, which
    // drew a wounded boss whole beside its window's HP.
    SetActiveObject(PartsNameGaugeBase, false, Below(Canvas()));
    SetActiveObject(PartsNameBtnRaid, true, Below(Canvas()));
    if (_expEvMgr && _expEvMgr->ExploreMenuMgr()) _expEvMgr->ExploreMenuMgr()->SetActiveMenuCommand(false);
}

// Switches the canvas alone. Unlike RaidMenuOff, it leaves the explore menu's commands as they
// are.
void ExploreRaidMenu::RaidMenuOn(bool isOn) { SetActiveObject(CanvasName, isOn); }

void ExploreRaidMenu::SetRaidMenu_BattleStart() {
    SetActiveObject(PartsNameBtnRaid, false, Below(Canvas()));
    RaidMenu()->SetSkipOff();
}

void ExploreRaidMenu::SetRetryMenu() {
    RaidMenu()->BtnEnable(true);
    SetRaidBtnAnim(true);
    SetActiveObject(PartsNameBtnRaid, true, Below(Canvas()));
    // Only the party's gauge is refilled, to the maximum kept by SetStartHPGauge; the boss's gauge
    // keeps what it shows.
    if (_expEvMgr) _expEvMgr->SetRaidHp_Otomo(static_cast<float>(_otomoHpMax), static_cast<float>(_otomoHpMax));
}

// ---- Gauges and weak points

void ExploreRaidMenu::SetStartHPGauge() {
    if (!_expEvMgr) return;
    const auto& info = _expEvMgr->RaidInfo();
    const auto enter = info->DataEnter;
    // Falls back to 0 when there is no entry data or it holds no party.
    _otomoHpMax = enter && enter->otomo ? enter->otomo->totalHp : 0;
    _expEvMgr->InitRaidHp_Otomo(static_cast<float>(_otomoHpMax));
    const auto turn = _expEvMgr->GetRaiInfo_RaidTurn();
    const auto& boss = info->RaidBoss;
    // The HP before the current turn comes first, then the boss's present HP, then 0. Without a
    // boss or its master record, the maximum is the value itself but at least 1: a value of 500
    // gives 500 of 500, and a value of 0 gives 0 of 1 rather than 0 of 0.
    const int value = turn ? turn->BeforeRaidHp : boss ? boss->VitCur() : 0;
    _bossHpMax = boss && boss->MstRaidboss ? boss->VitMax() : std::max(value, 1);
    _expEvMgr->InitRaidHp_Boss(static_cast<float>(value), static_cast<float>(_bossHpMax));
    // The flag lives in the director's raid information, not in this menu, so the marks are drawn
    // from the master record once per raid and a later call does not overwrite what UpdateHpGauge
    // has changed since.
    if (!info->IsHpBarInit) {
        SetRaidMenuWeakMark();
        info->IsHpBarInit = true;
    }
    SetActiveObject(PartsNameGaugeBase, true, Below(Canvas()));
}

namespace {

constexpr float WeakOpenedWordTime = 2.5f;

}  // namespace

// Brings both gauges to the HP after the current turn. During the fight only the weak points hit
// in that turn are redrawn; with isLast set, the marks are redrawn for the boss's whole list.
void ExploreRaidMenu::UpdateHpGauge(bool isLast) {
    if (!_expEvMgr) return;
    if (const auto turn = _expEvMgr->GetRaiInfo_RaidTurn()) {
        _expEvMgr->SetRaidHp_Otomo(static_cast<float>(turn->AfterOtomoHp), static_cast<float>(_otomoHpMax));
        _expEvMgr->SetRaidHp_Boss(static_cast<float>(turn->AfterRaidHp), static_cast<float>(_bossHpMax));
    }
    const auto enter = _expEvMgr->GetRaiInfo_RaidDataEnter();
    if (!enter) {
        WeakMarkOff();
        return;
    }
    const auto& boss = enter->afterRaidboss;
    if (!isLast) {
        if (const auto turn = _expEvMgr->GetRaiInfo_RaidTurn()) {
            if (turn->isWeakPoint1) UpDateWeakMark(boss, 0);
            if (turn->isWeakPoint2) UpDateWeakMark(boss, 1);
            // A mark changing colour alone went unseen: the blow that breaks a weak point says its reward is open.
            if (turn->isWeakPoint1 || turn->isWeakPoint2) {
                _expEvMgr->SetMenuEventMessage(GetGameText(TextLabel::EPTEXT_BOSS_WEEK_OPENED), WeakOpenedWordTime);
            }
        }
        return;
    }
    if (!boss || boss->weaks.empty()) {
        WeakMarkOff();
        return;
    }
    for (int i = 0; i < CountOf(boss->weaks); ++i) UpDateWeakMark(boss, i);
}

void ExploreRaidMenu::SetRaidMenuWeakMark() {
    if (!_expEvMgr) return;
    const auto& boss = _expEvMgr->RaidInfo()->RaidBoss;
    const auto gauge = GetGameObject(PartsNameGaugeBase, Below(Canvas()));
    if (!boss || !boss->MstRaidboss) {
        ClearRaidMenuWeakMark();
        return;
    }
    // The first two names of weakPointList are passed because a boss shows at most two points
    // here; UpDateWeakMark keeps to the same limit.
    UpdateWeakMark(*boss->MstRaidboss, boss, gauge, {weakPointList[0], weakPointList[1]},
                   {weakMarkList.begin(), weakMarkList.end()}, MarkNameItem_Line);
}

void ExploreRaidMenu::ClearRaidMenuWeakMark() {
    ClearWeakMark({weakPointList[0], weakPointList[1]}, {weakMarkList.begin(), weakMarkList.end()}, MarkNameItem_Line);
}

void ExploreRaidMenu::UpDateWeakMark(const Ref<UserRaidboss>& battleBossInfo, int idx) {
    if (!battleBossInfo || battleBossInfo->weaks.empty()) {
        WeakMarkOff();
        return;
    }
    if (idx < 0 || idx >= CountOf(battleBossInfo->weaks) || idx >= 2) return;
    // The state is an index into weakMarkList and is capped at its last entry: 1 lights mark_00, 2
    // lights mark_02, and 3 or more lights mark_01. State 0 lights no mark and leaves only the
    // line.
    const int state = std::min(ToInt(battleBossInfo->weaks[idx]->state), 3);
    const auto point = GetGameObject(weakPointList[idx], Below(Canvas()));
    for (int i = 1; i < CountOf(weakMarkList); ++i) SetActiveObject(weakMarkList[i], i == state, Below(point));
    SetActiveObject(MarkNameItem_Line, true, Below(point));
}

// Puts out the three marks of both points but leaves their lines as they are.
void ExploreRaidMenu::WeakMarkOff() {
    for (int i = 0; i < 2; ++i) {
        const auto point = GetGameObject(weakPointList[i], Below(Canvas()));
        for (const char* mark : {MarkNameItem_Ng, MarkNameItem_Get, MarkNameItem_Ok})
            SetActiveObject(mark, false, Below(point));
    }
}

// ---- Buttons

bool ExploreRaidMenu::CheckBtnActive() const {
    return _expEvMgr && !_expEvMgr->CheckModalOpen() && RaidMenu()->CheckBtnEnable();
}

// Holding exactly the cost is enough. An index outside the three powers is refused rather than
// read past the table.
bool ExploreRaidMenu::CheckUseBp(int index) const {
    return index >= 0 && index < CountOf(battleUseBp) && GameManager::UserData->Profile->BpCur() >= battleUseBp[index];
}

// Reads the director without a check, so call it only after CheckBtnActive has passed, as
// BtnFuncAtk does.
bool ExploreRaidMenu::HasParty() const {
    for (int i = 0; i < _expEvMgr->GetOtomoMax(); ++i)
        if (_expEvMgr->GetOtomoData(i)) return true;
    return false;
}

void ExploreRaidMenu::SetAttackBtnOff() {
    const auto& covers = RaidMenu()->obj_btn_off;
    for (int i = 0; i < CountOf(covers); ++i) SetActive(covers[i], !CheckUseBp(i));
}

void ExploreRaidMenu::BtnFuncRaidInfo() {
    if (!CheckBtnActive()) return;
    GameManager::PlaySE_OK();
    RaidModalRaidInfo::Create(_expEvMgr, GetNextSortOrder());
}

void ExploreRaidMenu::BtnFuncAtk(int useBpIdx) {
    if (!CheckBtnActive()) return;
    if (!CheckUseBp(useBpIdx)) return SayBpShort(useBpIdx);
    // A party left empty at sea (a start's reply that brought nobody) is refused as the lobby refuses one, rather than
    // spending BP on a fight that the screen shows nobody in.
    if (!HasParty()) {
        GameManager::PlaySE(MrlSE::se0003);
        Parts::UI::UICommonMessage::Create(GetGameText(TextLabel::EPTEXT_NO_HENSEI_ERR), {}, GetNextSortOrder());
        return;
    }
    GameManager::PlaySE_OK();
    // Closed before the director is called, so a second tap during the start stops at
    // CheckBtnActive. ClearInvisibleBtn later reads the same flag to learn that the press was
    // taken.
    RaidMenu()->BtnEnable(false);
    SetActiveObject(PartsNameGaugeBase, true, Below(Canvas()));
    _expEvMgr->RaidFunc_SetRaidStart(useBpIdx);
    SetRaidBtnAnim(false);
    if (_expEvMgr->ExploreMenuMgr()) _expEvMgr->ExploreMenuMgr()->SetActiveMenuCommand(true);
}

// A greyed power answers its tap: what it costs, what is held and where more comes from, so the cover is not silent.
void ExploreRaidMenu::SayBpShort(int useBpIdx) {
    if (!CheckBtnActive() || useBpIdx < 0 || useBpIdx >= CountOf(battleUseBp)) return;
    GameManager::PlaySE(MrlSE::se0003);
    // Despite its name, #max# receives the BP held now, not the limit: with a cost of 3 and 2
    // held, #num# becomes 3 and #max# becomes 2.
    const std::string text = Strings::Replace(
        Strings::Replace(
            Strings::Replace(
                Localize("#name#には#num#BP必要です（今は#max#BP）。\nBPは時間で回復し、アイテムでも増やせます。"),
                "#name#", GetGameText(btnBPTextNum[useBpIdx])),
            "#num#", std::to_string(battleUseBp[useBpIdx])),
        "#max#", std::to_string(GameManager::UserData->Profile->BpCur()));
    Parts::UI::UICommonMessage::Create(text, {}, GetNextSortOrder());
}

void ExploreRaidMenu::BtnFuncItem() {
    if (!CheckBtnActive()) return;
    GameManager::PlaySE_OK();
    RaidMenu()->BtnEnable(true);
    // If no window was created, the commands stay shown, since no close handler would come to
    // bring them back.
    if (!UI::ModalItemRecovery::Create(RecoveryType::BP, ThumbMgr(), nullptr, ItemModalOrder,
                                       Bind(this, &ExploreRaidMenu::EndFuncItemModalClose))) {
        return;
    }
    SetRaidBtnAnim(false);
}

// The commands stay shown behind this window, so its close handler refreshes the covers and the
// flag without playing the show clip.
void ExploreRaidMenu::BtnFuncItem_BpGauge(int) {
    if (!CheckBtnActive()) return;
    GameManager::PlaySE_OK();
    if (!UI::ModalItemRecovery::Create(RecoveryType::BP, ThumbMgr(), nullptr, ItemModalOrder,
                                       Bind(this, &ExploreRaidMenu::EndFuncItemModalClose_BpGauge))) {
        return;
    }
}

void ExploreRaidMenu::EndFuncItemModalClose(const Ref<SceneArgument>&) {
    EndFuncItemModalClose_Com();
    SetRaidBtnAnim(true);
}

void ExploreRaidMenu::EndFuncItemModalClose_BpGauge(const Ref<SceneArgument>&) { EndFuncItemModalClose_Com(); }

void ExploreRaidMenu::EndFuncItemModalClose_Com() {
    // The item may have raised the BP, so a power covered before the window opened can now be
    // affordable.
    SetAttackBtnOff();
    RaidMenu()->BtnEnable(true);
}

void ExploreRaidMenu::BtnFuncAfter() {
    if (!CheckBtnActive()) return;
    GameManager::PlaySE_OK();
    // The flag is cleared before the request starts, which stops a second "later" or an attack
    // from joining it.
    RaidMenu()->BtnEnable(false);
    StartRoutine(this, _expEvMgr->RaidConnectFunc_BattleAfter());
    SetRaidBtnAnim(false);
    if (_expEvMgr->ExploreMenuMgr()) _expEvMgr->ExploreMenuMgr()->SetActiveMenuCommand(true);
}

// The pressed button gives way to its lit mark for a second. "Later" goes with it only after a command was taken:
// a refused press leaves the choice open.
Routine ExploreRaidMenu::ClearInvisibleBtn(Handle<SceneObject> obj, int pushNo) {
    const auto& menu = RaidMenu();
    // Lights one mark and darkens the others: pushNo 3, the item button, lights the fourth and
    // puts out the three powers' marks.
    for (int i = 0; i < CountOf(menu->pushEffList); ++i) SetActive(menu->pushEffList[i], i == pushNo);
    SetActive(obj, false);
    SetActive(menu->pushEffTop, true);
    co_await UnscaledSeconds(PushEffectSeconds);
    // The button comes back even after a refused press; whether the command group itself is in
    // sight is SetRaidBtnAnim's business.
    SetActive(obj, true);
    SetActive(menu->pushEffTop, false);
    if (!menu->CheckBtnEnable()) SetActiveObject(btnNameAfter, false, Below(Canvas()));
}

// ---- The skip note

void ExploreRaidMenu::SetSkip(bool isOn) {
    if (isOn) {
        RaidMenu()->SetSkipOn();
    } else {
        RaidMenu()->SetSkipTap();
    }
}

// Removes the note at once, without the closing clip that SetSkip(false) plays when it can.
void ExploreRaidMenu::InitSkip() { RaidMenu()->SetSkipOff(); }

}  // namespace MrlApp::Scenes::Explore
