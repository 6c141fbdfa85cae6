// The party and the enemies on screen: creating them, finding them by index or object id, their drawing order, their
// icons in the menu bar, the target mark and the guard, and the motions the steps ask of the whole party.
#include "core/GameManager.h"
#include "data/enums/OtomoEnums.h"
#include "data/master/Otomo.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "explore/actions/ActionExplore.h"
#include "explore/battle/BattleRecords.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/view/ExploreSceneEffectManager.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattleEnemy.h"
#include "explore/view/PartsBattlePartner.h"
#include "objects/HObjectEffect.h"
#include "platform/input/Gestures.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

namespace {

// Scales for the figures. CreateParty picks the raid or the normal one from IsRaid, and
// ResizeParty applies the raid ones to a party that already stands.
constexpr float OtomoSize = 1.8f, OtomoSizeRaid = 1.6f;
constexpr float AvatarSize = 1, AvatarSizeRaid = 0.9f;
constexpr float EnemySize = 1.8f;
// Stands for the avatar in the sort data, where a companion is entered under its index in
// partyOtomo. It must stay above the highest such index, or the avatar and a companion would be
// mixed up when the orders are handed out.
constexpr int AvatarSortNo = 10;
constexpr int FirstDrawOrder = 5;
// Longest wait for the party's blows to load.
constexpr int BlowLoadFrames = 300;
// The icon tables have a row for up to five units on a side; more get no icon.
constexpr int IconSlots = 5;

}  // namespace

// ---- Creation

Handle<SceneObject> ExploreEventManager::CreateBattleUICanvas() {
    // The canvas is parented to this manager's owner and drawn as an overlay. DeleteTargetMark
    // later looks for the target mark among its direct children.
    const auto canvas = SceneObject::Create("battleUI", Owner());
    AddCanvas(canvas, CanvasMode::Overlay);
    canvas->SetLocalPosition(Vec3{0, 0, 0});
    canvas->SetLocalScale(1);
    return canvas;
}

// Builds the canvas, the tap listener, the party and the scene effects one after the other.
// IsReady is set last, so a call after that returns at once until RestartItems_Init or
// Items_Dispose lowers the flag again.
Routine ExploreEventManager::Items_Init() {
    if (_exploreItemsSystem->IsReady) co_return;
    _exploreItemsSystem->BattleUICanvas = CreateBattleUICanvas();
    // The gesture outlives a restart, so it is made and bound once. Binding it again on a second
    // run would deliver one tap twice.
    if (!_unitTap) {
        _unitTap = Owner()->AddComponent<TapGesture>([](TapGesture& tap) { tap.isScreenWide = true; });
        _unitTap->onTapped.Add(Bind(this, &ExploreEventManager::_OnUnitTapped));
    }
    // CreateParty appends to the list, so anything left from an earlier run has to go first.
    partyOtomo.clear();
    // A raid entered from the raid list gets no party here. IsPartyReady is then not raised by
    // this routine, and _UpdateDisplayOrder holds back until CreateParty has run.
    if (!(IsRaid() && IsFromRaidList())) co_await CreateParty(nullptr, false);
    partyEnemy.clear();
    if (const auto effects = ExploreMgr()->SceneEffectManager()) co_await effects->SpineEffect_LoadEffect();
    _exploreItemsSystem->IsSort = true;
    _exploreItemsSystem->IsReady = true;
}

// Creates the units one at a time, waiting for each to load before starting the next. The first
// parameter is unnamed and ignored. With isRestart the avatar on screen is kept and the companions
// alone are made.
Routine ExploreEventManager::CreateParty(Ref<UserFarmInfo>, bool isRestart) {
    const bool raid = IsRaid();
    const float otomoSize = raid ? OtomoSizeRaid : OtomoSize;
    const float avatarSize = raid ? AvatarSizeRaid : AvatarSize;
    const auto self = Handle<ExploreEventManager>(this);
    if (!isRestart) {
        _myAvatar = PartsBattleAvatar::CreateInstanceAvatar(self, AvatarBaseObjName, avatarSize, 1, 1);
        // The wait also ends when the avatar is gone. Testing readiness alone would reach through
        // an empty handle.
        co_await Until([this] { return !_myAvatar || _myAvatar->IsReady(); });
        if (_myAvatar) _myAvatar->InitCharDisplay();
    }
    const auto units = GetOtomoList();
    co_await NextFrame();
    for (int i = 0; i < CountOf(units); ++i) {
        const auto otomo = PartsBattlePartner::CreateInstancePartner(self, i + 1, units[i], otomoSize);
        otomo->SetOtomoTapFunc();
        otomo->otomoData = units[i];
        otomo->InitDisplayHp(units[i]);
        co_await Until([otomo] { return !otomo || otomo->IsReady(); });
        // A companion lost while loading is left out, not stored as a gap. If the second of three
        // is lost, the third gets index 1, so an index in partyOtomo need not match the one in
        // GetOtomoList.
        if (!otomo) continue;
        partyOtomo.push_back(otomo);
        otomo->InitCharDisplay();
    }
    // The party's blows load with it, under the scene's own loading, and stay cached for the scene: loaded at the
    // first blow they would bring up the loading badge in the middle of a battle.
    std::vector<Handle<HObjectEffect>> blows;
    for (const auto& otomo : partyOtomo) {
        const auto master = otomo && otomo->otomoData ? otomo->otomoData->MstOtomo : nullptr;
        if (!master) continue;
        // Near and far, attack and defence: up to four effects per companion. Empty names and
        // names already listed in _useAsset are skipped, which spares a second load of an effect
        // that companions share.
        for (const std::string& name :
             {master->effNearAtkName, master->effNearDefName, master->effFarAtkName, master->effFarDefName}) {
            if (name.empty() || std::ranges::find(_useAsset, name) != _useAsset.end()) continue;
            blows.push_back(_CreateBattleEffect(name, FirstDrawOrder));
        }
    }
    // An effect that is gone counts as loaded, and the frame limit keeps one that doesn't finish
    // from holding up the scene for good. After 300 frames the party goes on without it.
    for (int frame = 0; frame < BlowLoadFrames; ++frame) {
        if (std::ranges::all_of(blows, [](const auto& blow) { return !blow || blow->IsReady; })) break;
        co_await NextFrame();
    }
    // Both flags must be up before the call below, since _UpdateDisplayOrder returns early if
    // either is down. Passing false sorts by the figures' present positions and leaves RaidPos
    // out.
    _exploreItemsSystem->IsPartyReady = true;
    _exploreItemsSystem->IsSort = true;
    _UpdateDisplayOrder(false);
}

// Takes the list by value, so the coroutine owns its copy and the caller's list may go away while
// this waits. Enemies are appended to partyEnemy, which is not cleared here.
Routine ExploreEventManager::CreateEnemyParty(std::vector<Ref<UserBattleOtomo>> enemies) {
    const auto self = Handle<ExploreEventManager>(this);
    for (int i = 0; i < CountOf(enemies); ++i) {
        // Enemies are numbered from 10: the first is 10, the third 12. GetEnemyObjectId and the
        // icon handlers rely on this offset to tell an enemy from a companion.
        const auto enemy = PartsBattleEnemy::CreateInstanceEnemy(self, i + 10, enemies[i], EnemySize);
        enemy->SetEnemyTapFunc();
        enemy->enemyData = enemies[i];
        enemy->InitDisplayHp(enemies[i]);
        co_await Until([enemy] { return !enemy || enemy->IsReady(); });
        if (!enemy) continue;
        partyEnemy.push_back(enemy);
        // Both flags are worked out once the enemy is in the list and before its display is set
        // up, because InitCharDisplay takes the first-attack flag.
        BtlInfo()->IsFirstAttack = CheckFirstAttack();
        BtlInfo()->IsSupriseAttack = CheckSpuriseAttack();
        enemy->InitCharDisplay(BtlInfo()->IsFirstAttack);
    }
}

void ExploreEventManager::ResizeParty() {
    if (!IsRaid()) return;
    if (_myAvatar) _myAvatar->ResizeCharDisplay(AvatarSizeRaid);
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->ResizeCharDisplay(OtomoSizeRaid);
}

// Takes the companions down so that Items_Init can run again. The icons go first, since
// ReCreateCharIcon finds them through partyOtomo and would find nothing after the clear. The
// avatar stays, which fits CreateParty's isRestart path.
void ExploreEventManager::RestartItems_Init() {
    _exploreItemsSystem->IsReady = false;
    ReCreateCharIcon();
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->DestroyOtomo();
    partyOtomo.clear();
    partyEnemy.clear();
}

void ExploreEventManager::Items_Dispose() {
    if (!_exploreItemsSystem->IsReady) return;
    _exploreItemsSystem->IsReady = false;
    partyOtomo.clear();
    // Stops the timer SetOtomoGardPos may have left running, so that it doesn't switch taps back
    // on after the scene's items are put away.
    StopAndClear(_exploreItemsSystem->CharTap);
}

// Passes a screen tap to the first unit found under the finger. Colliders without a
// PartsBattleItem are skipped, so they don't block a unit beneath them, and the return keeps
// overlapping figures from both reacting.
void ExploreEventManager::_OnUnitTapped() {
    const auto camera = GameManager::MainCamera();
    if (!camera || !_unitTap) return;
    for (const auto& collider : Collider::PickAll(camera->ScreenToWorldPoint(_unitTap->ScreenPosition()))) {
        const auto unit = collider ? collider->Owner()->GetComponent<PartsBattleItem>() : nullptr;
        if (!unit) continue;
        unit->Tap();
        return;
    }
}

void ExploreEventManager::DestroyChar(const Handle<SceneObject>& obj) {
    if (obj) obj->Destroy();
}

// The draw order is refreshed in raids too, but the rest is for the menu bar and is skipped there.
// DeadEnemyOff comes after the icon updates, so an enemy's icon is brought up to date before its
// figure is hidden.
void ExploreEventManager::Items_Update() {
    _UpdateDisplayOrder(true);
    // The menu bar's icons: their gauges slide a step a frame while they differ from the display state.
    if (IsRaid() || !_exploreMenu) return;
    for (const auto& otomo : partyOtomo) {
        if (!otomo) continue;
        if (otomo->IsIconUpdate()) otomo->UpdateIcon();
        otomo->UpdateFormChangeButton();
    }
    for (const auto& enemy : partyEnemy)
        if (enemy && enemy->IsIconUpdate()) enemy->UpdateIcon();
    DeadEnemyOff();
}

// Gives the avatar and companions their draw orders by height: the greater y comes first and gets
// the lower order. With y of 120, 80 and -40 the orders are 5, 6 and 7.
void ExploreEventManager::_UpdateDisplayOrder(bool isRaidPos) {
    // IsSort is a one-time request, so whoever moves a unit must raise it again. While the party
    // isn't ready the request stays up and is served by a later call.
    if (!_exploreItemsSystem->IsPartyReady || !_exploreItemsSystem->IsSort) return;
    _exploreItemsSystem->IsSort = false;
    _sortData.clear();
    if (_myAvatar) _sortData.push_back({AvatarSortNo, _myAvatar->GetMainPos().y});
    for (int i = 0; i < GetOtomoMax(); ++i) {
        const auto& otomo = partyOtomo[i];
        if (!otomo) continue;
        float y = otomo->GetMainPos().y;
        // A y at or above RaidPosUnset means no raid place has been given, and the figure's own
        // position counts.
        if (isRaidPos && otomo->RaidPos.y < PartsBattlePartner::RaidPosUnset) y = otomo->RaidPos.y;
        _sortData.push_back({i, y});
    }
    // Heights are compared as whole numbers, so 120.7 and 120.2 tie. The stable sort then keeps
    // the order of entry, avatar first and companions by index, so small movements don't make
    // figures flicker past one another.
    std::ranges::stable_sort(_sortData, std::greater<>(),
                             [](const SortData& data) { return static_cast<int>(data.posY); });
    int order = FirstDrawOrder;
    for (const auto& data : _sortData) {
        const Handle<PartsBattleItem> unit = data.charNo == AvatarSortNo
                                                 ? Handle<PartsBattleItem>(_myAvatar)
                                                 : Handle<PartsBattleItem>(partyOtomo[data.charNo]);
        if (!unit) continue;
        unit->SetSortOrder(order);
        unit->sortOrder = order;
        ++order;
    }
}

// ---- Lookups

Ref<UserBattleOtomo> ExploreEventManager::GetOtomoData(int index) const {
    // Bounds and empty slots both give null, so the lookups built on this need a single null test
    // and can be handed an index that has not been checked.
    if (index < 0 || index >= GetOtomoMax() || !partyOtomo[index]) return nullptr;
    return partyOtomo[index]->otomoData;
}

Ref<UserBattleOtomo> ExploreEventManager::GetEnemyData(int index) const {
    if (index < 0 || index >= GetEnemyMax() || !partyEnemy[index]) return nullptr;
    return partyEnemy[index]->enemyData;
}

int ExploreEventManager::GetOtomoObjectId(int index) {
    const auto unit = GetOtomoData(index);
    // 0 stands for no unit, here and in the enemy lookups, so callers have to treat it as an id
    // that matches nobody.
    return unit ? unit->objectId : 0;
}

int ExploreEventManager::GetEnemyObjectId(int no) const {
    // Accepts a list index or an enemy number: 2 and 12 both lead to the third enemy.
    const auto unit = GetEnemyData(no >= 10 ? no - 10 : no);
    return unit ? unit->objectId : 0;
}

Handle<PartsBattlePartner> ExploreEventManager::GetOtomoDataFromId(int id) {
    for (const auto& otomo : partyOtomo)
        if (otomo && otomo->otomoData && otomo->otomoData->objectId == id) return otomo;
    return nullptr;
}

Handle<PartsBattleEnemy> ExploreEventManager::GetEnemyDataFromId(int id) {
    for (const auto& enemy : partyEnemy)
        if (enemy && enemy->enemyData && enemy->enemyData->objectId == id) return enemy;
    return nullptr;
}

Handle<PartsBattlePartner> ExploreEventManager::GetOtomoStatus(int no) {
    for (const auto& otomo : partyOtomo)
        if (otomo && otomo->GetOtomoNo() == no) return otomo;
    return nullptr;
}

Handle<PartsBattleEnemy> ExploreEventManager::GetEnemyStatus(int no) {
    for (const auto& enemy : partyEnemy)
        if (enemy && enemy->GetEnemyNo() == no) return enemy;
    return nullptr;
}

int ExploreEventManager::GetEnemyObjectId_hokaku() const {
    // Picks the first enemy still active. GetEnemyIdx_hokaku uses the same test, so the two agree
    // on the enemy as long as one is active.
    for (const auto& enemy : partyEnemy)
        if (enemy && !enemy->CheckNoActive()) return enemy->enemyData ? enemy->enemyData->objectId : 0;
    return 0;
}

int ExploreEventManager::GetEnemyIdx_hokaku() const {
    for (int i = 0; i < GetEnemyMax(); ++i)
        if (partyEnemy[i] && !partyEnemy[i]->CheckNoActive()) return i;
    // With no active enemy the result is 0, the same as for the first enemy. A caller that must
    // tell them apart can use GetEnemyObjectId_hokaku, where 0 means none was found.
    return 0;
}

bool ExploreEventManager::GetCondition(int index, bool side) const {
    const auto unit = GetChar(index, side);
    // A missing unit reports true, the same as one whose condition is active.
    return !unit || unit->CheckConditionActive();
}

bool ExploreEventManager::GetKillDamage(int damage, int index, bool side) const {
    const auto unit = GetCharData(index, side);
    // Damage equal to the remaining HP kills: 30 against 30 is true, 29 is false. Zero damage is
    // false even against a unit already at 0.
    return damage > 0 && unit && damage >= unit->Vit->cur;
}

bool ExploreEventManager::IsSpecialSkillReady(int index) const {
    const auto unit = GetOtomoData(index);
    if (!unit) return false;
    // These conditions rule the special out whatever its charge. For the rest the unit itself
    // decides.
    switch (unit->Condition->condition) {
        case OtomoCondition::Weak:
        case OtomoCondition::Trauma:
        case OtomoCondition::ApraxiaA:
        case OtomoCondition::ApraxiaB: return false;
        default: return unit->IsUseableHeroSkill();
    }
}

bool ExploreEventManager::SetDefenceCharId(int charId) {
    if (IsRaid()) return false;
    BtlInfo()->Defence_CharId = charId;
    return true;
}

void ExploreEventManager::ClearDefenceCharId(int charId) {
    // Clears the guard if this unit still holds it. When another unit has taken over in the
    // meantime, its guard stays.
    if (BtlInfo()->Defence_CharId == charId) BtlInfo()->Defence_CharId = 0;
}

// ---- Target mark and guard

void ExploreEventManager::CreateTargetMark() {
    // One mark serves the whole battle: TargetMarkOff merely hides it, and a repeated call here
    // finds the entry and makes no second one.
    if (!_battleEffList.contains(btEff_TargetMark))
        BattleEffect_CreateEffect(btEff_TargetMark, nullptr, false, PartsBattleItem::SORTODER_CHAREFFECT);
}

void ExploreEventManager::TargetMarkOn(Vec2 pos) {
    if (!_battleEffList.contains(btEff_TargetMark)) return;
    const auto mark = _battleEffList.at(btEff_TargetMark);
    if (!mark) return;
    mark->GO()->SetPosition(pos);
    // The default animation leads into "anime02" through the callback. The mark may have been
    // destroyed by then, hence the second test of the handle.
    mark->PlayAnimationCheckLabel(HObjectEffect::defAnimeLabel, {}, [mark] {
        if (mark) mark->PlayAnimation("anime02", true);
    });
}

void ExploreEventManager::TargetMarkOff() {
    if (!_battleEffList.contains(btEff_TargetMark)) return;
    if (const auto mark = _battleEffList.at(btEff_TargetMark)) mark->PlayStopAndHide();
}

void ExploreEventManager::DeleteTargetMark() {
    // The mark is found by its name under the canvas and not through _battleEffList. The entry is
    // erased in either case, so that CreateTargetMark can build a new one.
    if (const auto canvas = _exploreItemsSystem->BattleUICanvas)
        if (const auto mark = canvas->FindDirectChild(btEff_TargetMark)) mark->Destroy();
    _battleEffList.erase(btEff_TargetMark);
}

void ExploreEventManager::SetOtomoGardPos(int otomoNo) {
    // With fewer than two companions there is nobody to change places with, so taps are allowed
    // again at once and no timer is started.
    if (GetOtomoMax() < 2) {
        _charTouch = true;
        return;
    }
    _charTouch = false;
    // Moves the companion now flagged as guard and the chosen one, which swaps them. If they are
    // the same, that one alone moves. The loop runs over a copy, so a change to partyOtomo during
    // a move can't upset it.
    for (const auto& otomo : std::vector(partyOtomo))
        if (otomo && (otomo->gardPosflg || otomo->GetOtomoNo() == otomoNo)) otomo->MoveGardPos();
    // An earlier timer would allow taps too soon: with a second call 0.2 seconds after the first,
    // it would fire 0.1 seconds into the new move.
    StopAndClear(_exploreItemsSystem->CharTap);
    const auto self = Handle<ExploreEventManager>(this);
    _exploreItemsSystem->CharTap = SetTimeAction(
        [self] {
            if (self) self->ReTapOn(true);
        },
        0.3f);
}

void ExploreEventManager::ReTapOn(bool flag) {
    _charTouch = flag;
    // The timer has done its work, so its handle is dropped and a later StopAndClear has nothing
    // old to stop.
    _exploreItemsSystem->CharTap = nullptr;
}

// ---- Icons

void ExploreEventManager::CreateOtomoIcon() {
    const int n = GetOtomoMax();
    // The table row is the number of units, capped at IconSlots, and the column is the index.
    // Three units use row 3, columns 0 to 2; seven use row 5 and the last two get no icon.
    // CreateIconData still receives the full count.
    const int row = std::min(n, IconSlots);
    for (int i = 0; i < std::min(n, IconSlots); ++i)
        if (partyOtomo[i])
            partyOtomo[i]->CreateIconData(GetOtomoData(i), i, n, true, PartsOtmoIcon.at(_otomoIcon_pos[row][i]));
}

void ExploreEventManager::CreateEnemyIcon() {
    const int n = GetEnemyMax();
    const int row = std::min(n, IconSlots);
    for (int i = 0; i < std::min(n, IconSlots); ++i)
        if (partyEnemy[i])
            partyEnemy[i]->CreateIconData(GetEnemyData(i), i, n, false, PartsEnemyIcon.at(_enemyIcon_pos[row][i]));
}

// Takes the companions' icons down without making new ones; that is left to CreateOtomoIcon. The
// touch is removed along with the icon, so a hidden card can't be pressed.
void ExploreEventManager::ReCreateCharIcon() {
    for (const auto& otomo : partyOtomo) {
        if (!otomo || !otomo->MenuIcon) continue;
        if (const auto& icon = otomo->MenuIcon->obj_Icon) {
            icon->SetActive(false);
            DeleteTouch(icon);
        }
        otomo->MenuIcon = nullptr;
    }
}

void ExploreEventManager::UpdateCharIconAll() {
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->UpdateStatusIcon();
    for (const auto& enemy : partyEnemy)
        if (enemy) enemy->UpdateStatusIcon();
}

// Handles a tap on a card. Numbers below 10 are party indexes, 10 and up are enemies. In item mode
// the tap names the item's target; otherwise it starts a ready special or shows a hint. The
// argument must hold an int, as any_cast throws on another type.
Routine ExploreEventManager::CharIconPushFunc(std::any arg) {
    const int no = std::any_cast<int>(arg);
    if (IsRaid() || IsFromRaidList()) co_return;
    const auto menu = _exploreMenu;
    if (IsItemUseMode()) {
        if (CheckCharTouch()) {
            // Touch is switched off before the item is used, so a quick second tap can't spend
            // another one.
            SetCharTouch(false);
            if (no >= 10)
                ItemUseToEnemy(GetEnemyObjectId(no));
            else
                ItemUseToOtomo(GetOtomoObjectId(no));
        }
    } else if (no < 10 && menu && CheckCharTouch() && !menu->CheckMenuUpdateEnd() &&
               menu->CheckBattleCommandInputNow() && menu->CheckBtnActive() && IsSpecialSkillReady(no)) {
        // Touch and buttons are shut off and the open menu is closed before the special is queued,
        // so no other command can be entered alongside it.
        SetCharTouch(false);
        GameManager::PlaySE_OK();
        menu->SetBtnActive(false);
        menu->CloseNowBtnMenu();
        StartRoutine(this, SetExploreQueue_UseSpecialSkill(no));
    } else if (no < 10 && menu && !menu->CheckMenuUpdateEnd() && menu->CheckBattleCommandInputNow() &&
               menu->CheckBtnActive() && !IsSpecialSkillReady(no)) {
        // A card whose special is not ready would take the tap in silence: the battle's line says what a tap and a
        // hold do, clear of the party's figures.
        SetMenuEventMessage(GetGameText(TextLabel::EPTEXT_CARD_TAP_HINT), 3);
    } else if (no >= 10 && menu && !menu->CheckMenuUpdateEnd() && menu->CheckBattleCommandInputNow() &&
               menu->CheckBtnActive()) {
        // A foe's card takes no tap of its own: it says where the aim is taken and what a hold shows.
        SetMenuEventMessage(GetGameText(TextLabel::EPTEXT_FOE_CARD_TAP_HINT), 3);
    }
    co_await NextFrame();
}

Routine ExploreEventManager::CharIconLongPushFunc(std::any arg) {
    const int no = std::any_cast<int>(arg);
    if (IsRaid() || IsFromRaidList()) co_return;
    if (_exploreMenu && _exploreMenu->CheckBtnActive()) {
        // The dialog counts from 0 on both sides and takes the side as a flag: card 12 opens the
        // third enemy as (2, false).
        if (no >= 10)
            OpenOtomoStatusDlg(no - 10, false);
        else
            OpenOtomoStatusDlg(no, true);
    }
    co_await NextFrame();
}

// ---- HP and the party's state

void ExploreEventManager::UpdatePartyHp() {
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->InitDisplayHp(otomo->otomoData);
}

void ExploreEventManager::InitExploreStart() {
    InitAreaStart();
    // The icons must exist before CheckPartyState, which ends by refreshing them. That way a
    // companion who starts at 0 HP is shown as down from the outset.
    CreateOtomoIcon();
    CheckPartyState();
    GameManager::ResetMainCamera();
}

void ExploreEventManager::InitAreaStart() {
    BtlInfo()->ClearState = 0;
    BtlInfo()->AutoBattle->ClearMode();
}

void ExploreEventManager::InitBattleStart() {
    BtlInfo()->Target_CharId = 0;
    CreateTargetMark();
    InitExpData();
}

void ExploreEventManager::InitExpData() {
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->InitExp();
}

void ExploreEventManager::ClearBattleData(bool isEnd) {
    const auto& info = BtlInfo();
    info->Target_CharId = 0;
    info->IsBossBattle = false;
    info->TresureMessage.clear();
    info->DamageAction.clear();
    ClearBattleEffect();
    info->IsEscape = false;
    // The treasure flag is the one value that isEnd decides; without it the flag carries over to
    // what follows.
    if (isEnd) info->IsBattleTresure = false;
    UpdatePartyHp();
    UpdateCharIconAll();
    _exploreItemsSystem->IsSort = true;
    if (_exploreMenu) _exploreMenu->SetBattleTurn(0);
}

void ExploreEventManager::CheckPartyState() {
    for (const auto& otomo : partyOtomo) {
        // Companions with no HP left are marked dead for display and made inactive, so the motions
        // and lookups that ask for active units pass them by.
        if (!otomo || !otomo->otomoData || otomo->otomoData->Vit->cur != 0) continue;
        otomo->DisplayState()->SetDead();
        otomo->SetNoActive(true);
    }
    UpdateCharIconAll();
}

// Sums up whether the party can set out again. Each companion can raise the result through
// std::max, so the numeric order of RestartState decides which finding wins. NoMember overrides
// them all when nobody is able, which includes an empty party.
ExploreEventManager::RestartState ExploreEventManager::CheckRestatPartyState() {
    int result = ToInt(RestartState::Non);
    bool anyAble = false;
    for (const auto& otomo : partyOtomo) {
        if (!otomo || !otomo->otomoData || !otomo->otomoData->UsrOtomo) continue;
        const auto& usr = otomo->otomoData->UsrOtomo;
        const auto item = usr->UserFarmItem();
        const auto& master = usr->MItem;
        const auto condition = otomo->otomoData->Condition->condition;
        const bool limited = master && master->actLimitNum >= 1;
        bool spent = false;
        // One remaining use already counts as spent. With a limit of 3, a count of 2 leaves 1 and
        // is spent, while a count of 1 leaves 2 and is not. If the item has no such counter, the
        // companion isn't held to be spent.
        if (limited && item && master->actLimitCt < item->quadCts.size())
            spent = master->actLimitNum - item->quadCts.at(master->actLimitCt) <= 1;
        if ((item && item->IsExpire()) || condition == OtomoCondition::Weak || condition == OtomoCondition::Trauma ||
            spent) {
            result = std::max(result, ToInt(RestartState::PartyChange));
            continue;
        }
        anyAble = true;
        // The companion can still go, but its uses are limited, which is reported as Limit unless
        // another companion calls for PartyChange.
        if (limited) result = std::max(result, ToInt(RestartState::Limit));
    }
    if (!anyAble) return RestartState::NoMember;
    return static_cast<RestartState>(result);
}

void ExploreEventManager::PartyRebirth() {
    for (const auto& unit : GetOtomoList()) {
        if (!unit || !unit->UsrOtomo) continue;
        for (const auto& otomo : partyOtomo) {
            // Units are matched by assetId and not by index, because CreateParty may have left out
            // a companion that failed to load.
            if (!otomo || !otomo->otomoData || !otomo->otomoData->UsrOtomo ||
                otomo->otomoData->UsrOtomo->assetId != unit->UsrOtomo->assetId)
                continue;
            otomo->InitDisplayHp(unit);
            const int max = unit->Vit->Max();
            otomo->SetDamage(max, max, 0);
            break;
        }
    }
}

void ExploreEventManager::Revival() {
    // HP is restored before the steps are queued, so the battle resumes with a party that is
    // already alive.
    PartyRebirth();
    SetExploreQueue(Explorefunc::BattleContinue);
    SetExploreQueue(Explorefunc::BattleCommand);
    ExploreFuncLoadOn();
}

// ---- Motions

void ExploreEventManager::WaitParty() {
    if (_myAvatar) _myAvatar->WaitAnimation();
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->WaitAnimation();
    StopPlaySE_Run();
}

void ExploreEventManager::ActionJumpIn() {
    OnyourMarkMyAvatar();
    OnyourMarkOtomoAll();
}

void ExploreEventManager::OnyourMarkMyAvatar() {
    if (_myAvatar) _myAvatar->ActionJumpIn();
}

void ExploreEventManager::OnyourMarkOtomoAll() {
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->ActionJumpIn();
}

void ExploreEventManager::RunParty(float time, float targetX) {
    if (_myAvatar) _myAvatar->MoveAnimeTimer(time, targetX);
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->MoveAnimeTimer(time, targetX);
    // The old sound routine is stopped before its handle is overwritten; otherwise it would play
    // on with nothing left to stop it by.
    StopAndClear(_runSE);
    _runSE = StartRoutine(this, PlaySE_Run(ExploreMgr()->TimeScaleToCount(4)));
}

void ExploreEventManager::RetireParty() {
    if (_myAvatar) {
        _myAvatar->MoveStop();
        _myAvatar->WaitAnimation();
    }
    for (const auto& otomo : partyOtomo) {
        if (!otomo) continue;
        otomo->MoveStop();
        otomo->WaitAnimation();
    }
    StopPlaySE_Run();
}

void ExploreEventManager::EntryEnemyParty() {
    for (const auto& enemy : partyEnemy)
        if (enemy) enemy->ActionScrollIn();
}

void ExploreEventManager::EntryEnemyPartyEnd() {
    for (const auto& enemy : partyEnemy)
        if (enemy) enemy->ActionScrollInEnd();
}

void ExploreEventManager::ScrollOutEnemyParty() {
    for (const auto& enemy : partyEnemy)
        if (enemy) ObjectScrollOut(enemy->CharObject(), false, 3060);
    if (_battleEffList.contains(btEff_Smoke))
        if (const auto smoke = _battleEffList.at(btEff_Smoke)) ObjectScrollOut(smoke->GO(), false, 3060);
}

void ExploreEventManager::ObjectScrollOut(const Handle<SceneObject>& obj, bool isBack, float distance) {
    if (!obj) return;
    // The goal is relative to where the object stands now. From x = 200 with a distance of 3060 it
    // goes to -2860, or to 3260 with isBack.
    const float x = obj->LocalPosition().x + (isBack ? distance : -distance);
    SetTweenMove(obj, "x", x, BtlInfo()->Omakase->BgScrollSpeed(), false);
}

void ExploreEventManager::DeadEnemyOff() {
    for (const auto& enemy : partyEnemy)
        if (enemy && enemy->DisplayState()->CheckOutNow()) enemy->SetHideNonCheck();
}

void ExploreEventManager::LoadSpecialEffect(const Ref<Battle::ResultUnitAction>& record, int index, bool side) {
    const auto unit = GetChar(index, side);
    if (unit && record && record->atkAction)
        unit->LoadSpecialSkill(record->atkAction->AtkEffectName, _exploreItemsSystem->BattleUICanvas);
}

// Waits until no unit on either side is in its death motion. The limit keeps a motion that doesn't
// finish from stalling the battle, and the closing frame means the routine yields at least once
// even if nobody is dying.
Routine ExploreEventManager::DeadMotionWait() {
    constexpr float Limit = 5;
    const auto dying = [this] {
        const auto inDeath = [](const auto& unit) {
            return unit && unit->DisplayState()->CheckDeadAction() == PartsBattleItem::DeadAction::Start;
        };
        return std::ranges::any_of(partyOtomo, inDeath) || std::ranges::any_of(partyEnemy, inDeath);
    };
    for (float elapsed = 0; dying() && elapsed <= Limit; elapsed += Time::Step) co_await NextFrame();
    co_await NextFrame();
}

// ---- Whole-party motions of a battle

void ExploreEventManager::BattleWaitParty() {
    if (_myAvatar) _myAvatar->BattleWaitAnimation();
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->BattleWaitAnimation();
    StopPlaySE_Run();
}

void ExploreEventManager::ExitParty(float time, float addX) {
    // The goal is each figure's own x plus addX, so the formation is kept on the way out. RunParty
    // instead hands the same targetX to them all.
    if (_myAvatar) _myAvatar->MoveAnimeTimer(time, _myAvatar->GetCharPosition().x + addX);
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->MoveAnimeTimer(time, otomo->GetCharPosition().x + addX);
    StopAndClear(_runSE);
    _runSE = StartRoutine(this, PlaySE_Run(ExploreMgr()->TimeScaleToCount(4)));
}

void ExploreEventManager::ReEnterParty(float time) {
    // Ends the running sound left from ExitParty before the walk-in starts its own, whose interval
    // is scaled from 2 where the run uses 4.
    StopPlaySE_Run();
    if (_myAvatar) _myAvatar->ActionWalkIn(time);
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->ActionWalkIn(time);
    _runSE = StartRoutine(this, PlaySE_Run(ExploreMgr()->TimeScaleToCount(2)));
}

void ExploreEventManager::ReEnterPartyWait() {
    for (const auto& otomo : partyOtomo) {
        if (!otomo) continue;
        // The timed move is halted first, so it can't go on pulling the figure away once the
        // walk-in's waiting pose is set.
        otomo->MoveStop();
        otomo->ActionWalkInWait();
    }
    if (_myAvatar) {
        _myAvatar->MoveStop();
        _myAvatar->ActionWalkInWait();
    }
    StopPlaySE_Run();
}

void ExploreEventManager::RestartParty() {
    if (_myAvatar) _myAvatar->SetStartPos();
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->SetStartPos();
}

void ExploreEventManager::AppealParty(bool isLoop) {
    // The avatar joins in for the looping form alone; a single appeal is left to the companions.
    if (_myAvatar && isLoop) _myAvatar->ApealAnimation();
    for (const auto& otomo : partyOtomo)
        if (otomo) otomo->ApealAnimation();
    StopPlaySE_Run();
}

void ExploreEventManager::ReviveAnimetionAll() {
    for (const auto& otomo : partyOtomo) {
        if (!otomo || !otomo->otomoData) continue;
        // The display state is filled to full HP and cleared of death before the animation starts,
        // since the animation depends on both.
        otomo->DisplayState()->SetReviveVit(otomo->otomoData->Vit->Max());
        // A companion still marked down would stay off the field instead of jumping back in.
        otomo->DisplayState()->ClearDead();
        otomo->ReviveAnimation();
    }
}

void ExploreEventManager::DeleteEnemyParty() {
    for (const auto& enemy : partyEnemy) {
        if (!enemy) continue;
        // The icon is removed while the enemy that holds it still exists. The list is emptied
        // after the loop, so later lookups find no destroyed enemies.
        enemy->DestoryCharIcon();
        enemy->DestroyEnemy();
    }
    partyEnemy.clear();
}

float ExploreEventManager::ActionUseEscapeItem() {
    if (_myAvatar) _myAvatar->ActionItemUse();
    // The 0.3 is fixed and returned even when there is no avatar to play the motion.
    return 0.3f;
}

Routine ExploreEventManager::ExoloreLoseEnd_AvatorAction() {
    // Finishes when the avatar's escape motion does, or at once if there is no avatar.
    if (_myAvatar) co_await _myAvatar->ActionEscape();
}

}  // namespace MrlApp::Scenes::Explore
