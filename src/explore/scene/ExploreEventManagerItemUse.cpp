// Item use during a voyage: the item-use mode that waits for a target, the use request, and the steps that play
// its result (23 to 27).
#include "common/Localize.h"
#include "core/GameManager.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/ItemFunction.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "explore/actions/ActionExplore.h"
#include "explore/battle/BattleRecords.h"
#include "explore/battle/BattleRules.h"
#include "explore/dialogs/EpModalExploreEnd.h"
#include "explore/scene/ExploreEventManager.h"
#include "explore/scene/ExploreMenu.h"
#include "explore/scene/OmakaseMode.h"
#include "explore/scene/UseItemData.h"
#include "explore/view/ExploreBg.h"
#include "explore/view/PartsBattleAvatar.h"
#include "explore/view/PartsBattlePartner.h"
#include "objects/HObjectEffect.h"
#include "texts/Explore.h"

namespace MrlApp::Scenes::Explore {

namespace {

using Parts::Battle::ActionType;
using Parts::Battle::ResultUnitAction;

constexpr int CommonModalOrder = UISortOrder::MessageOnModal;
// The longest that a wait for an effect lasts, in frames.
constexpr int EffectWaitFrames = 300;

// A test on the enum's numbers with both ends included. A new type numbered inside the range is
// accepted by ItemUseToOtomo as a recovery item without any other change.
bool IsRecoveryUse(int type) { return type >= ToInt(FarmItemUseType::RecoveryHpFixed) && type <= 12; }

// The rules refuse a care item with one word whatever the cause. The causes a player meets are said: a companion that
// has fainted, which only a revival item wakes, one that has not, which a revival item would not touch, and one whose
// HP is full, on which a healing item would do nothing. Every other refusal reads through the catalogue.
std::string WhyNotUsed(const std::string& message, int useType, int targetId,
                       const std::vector<Handle<PartsBattlePartner>>& party) {
    // The comparison is made with the message as it arrives, before translation. A translated text
    // would no longer match, and the precise reasons below would never be given.
    if (message != "使用できません") return Localize(message);
    const bool isRevival =
        useType == ToInt(FarmItemUseType::RevivalFixed) || useType == ToInt(FarmItemUseType::RevivalRate);
    for (const auto& partner : party) {
        const auto unit = partner ? partner->otomoData : nullptr;
        if (!unit || unit->objectId != targetId) continue;
        // Fainting is settled before the HP is compared. A healing item on a companion at 80 of 80
        // gives the full HP reason, and on a fainted one the fainting reason. A revival item on a
        // fainted companion matches none of the three, so the general refusal is used.
        const bool hasFainted = Parts::BattleRules::IsWeak(*unit);
        if (isRevival && !hasFainted) return Localize("気絶していないので使用できません");
        if (!isRevival && hasFainted) return Localize("気絶しているので使用できません");
        if (!isRevival && unit->Vit->cur >= unit->Vit->Max()) return Localize("HPが満タンなので使用できません");
    }
    return Localize(message);
}

}  // namespace

// ---- UseItemData

bool UseItemData::ItemUse() {
    // Counts one use and tells whether it was the last. The quantity itself is not changed: with 3
    // items the uses give 3-0-1=2, 3-1-1=1 and 3-2-1=0, so the third returns true. Without an item
    // every use counts as the last.
    const int before = useCnt++;
    return !itemData || itemData->quantity - before - 1 < 1;
}

int UseItemData::Remaining() const { return itemData ? itemData->quantity - useCnt : 0; }

bool UseItemData::GetCharData(int& index, bool& side) const {
    // When there is no target the index is left as the caller had it, so it may be read only after
    // a true result.
    if (!IsUseTarget()) {
        side = false;
        return false;
    }
    index = charIdx;
    side = charSide;
    return true;
}

std::string UseItemData::GetEffectName() const {
    if (!itemData) return {};
    // The item's own master data is used when it is attached, and otherwise looked up by id. An
    // empty name is a valid answer: the use step then shows the damage without an effect.
    const auto use =
        Utility::GetUseData(itemData->MItem ? itemData->MItem : Utility::GetItemData(itemData->farmItemId));
    return use ? use->launchEffect : std::string();
}

// ---- Choosing an item and its target

int ExploreEventManager::GetItemUseType(const Ref<UserFarmItem>& item) {
    if (!item) return 0;
    const auto use = Utility::GetUseData(item->MItem ? item->MItem : Utility::GetItemData(item->farmItemId));
    // Returns 0 for no item, for one without use data and for one that cannot be used on a voyage.
    // Callers compare the number with the types they handle, so such an item is turned away there.
    return use && use->isExplore ? ToInt(use->type) : 0;
}

ExploreItemUseTargetType ExploreEventManager::GetItemUseTargetType(const Ref<UserFarmItem>& item) {
    return Parts::ActionExplore::GetExploreItemUseType(item);
}

void ExploreEventManager::SetExploreFuncItemUse(int menuNo, Ref<UserFarmItem> item) {
    const ExploreItemUseTargetType kind = GetItemUseTargetType(item);
    // An item that needs a target opens the item-use mode and sends nothing yet; the tap on a
    // companion or an enemy does that later. An item without a target goes to its request at once.
    if (kind != ExploreItemUseTargetType::NoTarget) {
        StartItemUseMode(menuNo, std::move(item), kind);
    } else {
        StartExploreFuncItemUse(menuNo, std::move(item));
    }
}

void ExploreEventManager::StartItemUseMode(int menuNo, Ref<UserFarmItem> item, ExploreItemUseTargetType targetType) {
    UseItem->SetUseMode(true);
    std::string text;
    if (targetType == ExploreItemUseTargetType::ToEnemy) text = GetGameText(TextLabel::EPTEXT_ITEMUSE_ENEMY);
    if (targetType == ExploreItemUseTargetType::ToOtomo) text = GetGameText(TextLabel::EPTEXT_ITEMUSE_OTOMO);
    SetMenuEventMessageWaitMode(text);
    // The menu the player came from is remembered, so that ClearItemUseMode and a refused use can
    // open it again.
    UseItem->SetCallMenuNo(menuNo);
    UseItem->SetItemData(item);
    _exploreMenu->OpenBtnMenu(5, true, false);
    _exploreMenu->UpdateUseItemThumnail(item, 0);
    SetCharTouch(true);
}

void ExploreEventManager::ClearItemUseMode(bool isOpenMenu) {
    // Outside the mode nothing happens, so a second call does no harm. It also means that a use
    // which never entered the mode must switch it on first if it wants the menu back, as
    // ExploreFuncItemUseOtomo does.
    if (!UseItem->IsUseMode()) return;
    UseItem->SetUseMode(false);
    _exploreMenu->UseItemThumnailOFF();
    StartRoutine(this, _exploreMenu->WaitEndEventMessage());
    // The menu number is read before ClearData resets the record that holds it.
    if (isOpenMenu) _exploreMenu->OpenBtnMenu(UseItem->GetCallMenuNo(), true, false);
    UseItem->ClearData();
    _exploreMenu->UseItemThumnailOFF();
    SetCharTouch(true);
}

bool ExploreEventManager::IsItemUseMode() const { return UseItem && UseItem->IsUseMode(); }
void ExploreEventManager::SetItemUseMode(bool flag) { UseItem->SetUseMode(flag); }
int ExploreEventManager::GetItemUseModeNo() const { return UseItem ? UseItem->GetCallMenuNo() : 0; }
Ref<UserFarmItem> ExploreEventManager::GetItemUseId() const { return UseItem ? UseItem->GetItemData() : nullptr; }

bool ExploreEventManager::CheckItemUseTargetType(ExploreItemUseTargetType targetType) const {
    return IsItemUseMode() && GetItemUseTargetType(UseItem->GetItemData()) == targetType;
}

bool ExploreEventManager::IsItemUseBattleMode() const {
    if (!UseItem) return false;
    return UseItem->GetCallMenuNo() == UseItemData::MenuBattle || (_exploreMenu && _exploreMenu->CheckBattleNow());
}

bool ExploreEventManager::IsItemUseBattleBefore() const {
    return UseItem && UseItem->GetCallMenuNo() == UseItemData::MenuApproach;
}

void ExploreEventManager::ItemUseToOtomo(int targetId) {
    const Ref<UserFarmItem> item = GetItemUseId();
    // A tap with an item of another kind sends nothing. Touch is turned on again and the mode
    // stays open, so the player can tap elsewhere.
    if (item && IsRecoveryUse(GetItemUseType(item))) {
        StartRoutine(this, ConnectUseItem(item, targetId, Explorefunc::ItemUseOtomo, IsItemUseBattleMode()));
        return;
    }
    SetCharTouch(true);
}

void ExploreEventManager::ItemUseToEnemy(int targetId) {
    const Ref<UserFarmItem> item = GetItemUseId();
    if (item && GetItemUseType(item) == ToInt(FarmItemUseType::BattleAttack)) {
        // Attack items share the step of the healing items, because that step tells the two apart
        // by the type of each record. The last argument is always true here, as an enemy can only
        // be hit in battle.
        StartRoutine(this, ConnectUseItem(item, targetId, Explorefunc::ItemUseOtomo, true));
        return;
    }
    SetCharTouch(true);
}

void ExploreEventManager::StartExploreFuncItemUse(int menuNo, Ref<UserFarmItem> item) {
    using enum FarmItemUseType;
    const int type = GetItemUseType(item);
    const bool fromBattle = menuNo == UseItemData::MenuBattle || menuNo == UseItemData::MenuBattleCapture;
    Explorefunc step = Explorefunc::Non;
    bool isBattle = false;
    if (type == ToInt(BattleEscape)) {
        step = Explorefunc::ItemUseBattleEscape;
        isBattle = true;
    } else if (type == ToInt(RecoveryHpFixedAll)) {
        step = Explorefunc::ItemUseOtomo;
        isBattle = IsItemUseBattleMode();
    } else if (type == ToInt(ExploreEscape)) {
        step = Explorefunc::ItemUseExploretleEscape;
    } else if (type == ToInt(BattleAndExploreEscape)) {
        // One item serves both purposes, and the menu it was chosen from decides: from either
        // battle menu it ends the battle, and from any other it ends the voyage.
        step = fromBattle ? Explorefunc::ItemUseBattleEscape : Explorefunc::ItemUseExploretleEscape;
        isBattle = fromBattle;
    } else if (type == ToInt(ExploreEscapeFromBattle)) {
        step = Explorefunc::ItemUseExploreEscapeFromBattle;
        isBattle = true;
    } else {
        // Other types, including the 0 of an unusable item, leave without a request and without a
        // change to the remembered menu.
        return;
    }
    UseItem->SetCallMenuNo(menuNo);
    StartRoutine(this, ConnectUseItem(std::move(item), 0, step, isBattle));
}

int ExploreEventManager::GetUseItemAssetId(const Ref<UserFarmItem>& item) {
    const auto carried = Make<Parts::ActionExplore>()->GetWarehouseItems(IsRaid() ? GetWarehouseItemListType::Raid
                                                                                  : GetWarehouseItemListType::Explore);
    for (const auto& copy : carried) {
        // The request must name a copy that is among the items carried on this kind of voyage, and
        // the chosen record may be a different copy of the same item. If none is found, the
        // record's own id is sent.
        if (copy && copy->farmItemId == item->farmItemId) return copy->assetId;
    }
    return item->assetId;
}

// ---- The use request

Routine ExploreEventManager::ConnectUseItem(Ref<UserFarmItem> item, int targetId, Explorefunc step, bool isBattle) {
    const int assetId = GetUseItemAssetId(item);
    const Ref<Parts::ActionExplore> action = GetActionExplore();
    // Either sign of a battle is enough to choose the battle request, which also names the enemy
    // now being faced.
    if (IsItemUseBattleMode() || isBattle) {
        action->BattleUseItem(assetId, targetId, BtlInfo()->Defence_CharId);
    } else {
        action->UseItem(assetId, targetId);
    }
    co_await action->ASyncExecute();
    const auto& result = action->Result;
    if (result->ResultCode == MirrelActionResultCode::NgNotUsed) {
        std::string message = result->Message;
        // Everything up to the first line break is cut off, so "A\nB" becomes "B". WhyNotUsed
        // compares the whole text and needs it without that first line.
        if (const auto cut = message.find('\n'); cut != std::string::npos) message = message.substr(cut + 1);
        Parts::UI::UICommonMessage::Create(WhyNotUsed(message, GetItemUseType(item), targetId, partyOtomo), {},
                                           ErrModalOrder);
        BtlActList_Clear();
        // A refusal replaces the step that was asked for, so ExploreFuncItemUseNG runs and no use
        // is played. The record list was emptied just before, and so the search for a battle end
        // below finds nothing.
        step = Explorefunc::ItemUseErr;
    } else if (result->IsOk()) {
        BtlActList_Create();
    } else {
        BtlActList_Clear();
        Parts::UI::ModalCommon::Create(Localize(result->Message), {}, false, CommonModalOrder);
        step = Explorefunc::ItemUseErr;
    }
    // Queued ahead of a possible BattleEnd, so that the item's effect is played before the battle
    // closes.
    SetExploreQueue(step);
    bool isBattleEnd = false;
    for (const auto& record : BattleActionList()) {
        if (!record || !record->IsBattleEndAction()) continue;
        SetExploreQueue(Explorefunc::BattleEnd);
        isBattleEnd = true;
    }
    if (isBattle && !isBattleEnd) FlipEnemyParty();
    ExploreFuncLoadOn();
}

// ---- Step 25: an item on a companion or an enemy, or on the whole party

Routine ExploreEventManager::ExploreFuncItemUseOtomo() {
    ExploreFuncLoadOff();
    bool isBattleEnd = false;
    bool isUseShown = false;
    bool isUseModeEnd = false;
    // Each record is applied once played, which moves the list on to the next.
    while (_actionListIdx < static_cast<int>(BattleActionList().size())) {
        const Ref<ResultUnitAction> record = BtlActList_GetNowAction();
        if (!record) {
            // The continue passes over UpdateBattle, which moves the list on for real records, so
            // an empty entry has to be stepped over here or the loop would never end.
            ++_actionListIdx;
            continue;
        }
        if (record->IsBattleEndAction()) {
            SetExploreQueue(Explorefunc::BattleEnd);
            isBattleEnd = true;
        } else if (record->actionType == ActionType::UseItemToUnit) {
            const bool isLast = UseItem->ItemUse();
            if (isLast) {
                isUseModeEnd = true;
                if (IsItemUseMode()) {
                    _exploreMenu->CloseNowBtnMenu();
                } else {
                    // An item for the whole party never entered the mode. Switching it on here
                    // lets ClearItemUseMode do its work at the end and bring back the menu.
                    UseItem->SetUseMode(true);
                }
                co_await CallUseItemEnd();
            }
            isUseShown = true;
            _exploreMenu->UseItemThumnailOFF();
            co_await Seconds(SetDamageTextAndMotion(record, true));
        } else if (record->actionType == ActionType::Attack) {
            _exploreMenu->CloseNowBtnMenu();
            isUseShown = true;
            _exploreMenu->UseItemThumnailOFF();
            const std::string effect = UseItem->GetEffectName();
            if (effect.empty()) {
                co_await Seconds(SetDamageTextAndMotion(record, true));
            } else {
                // The record is stored before the effect starts, because the callback
                // CB_ItemUseAttack takes it from there when the hit label comes.
                UseItem->SetBattleAction(record);
                StartAnimWait();
                UseItem->SetEffectObj(
                    BattleEffect_SetEffectOneTime(effect, _myAvatar ? _myAvatar->Owner() : nullptr, false,
                                                  Bind(this, &ExploreEventManager::CB_ItemUseAttack), 1, 20));
                // Without the effect there is no label to wait for.
                if (!UseItem->GetEffectObj()) EndAnimWait();
                // An effect that never sends its end must not hold the battle.
                for (int frame = 0; IsAnimWait() && frame < EffectWaitFrames; ++frame) co_await NextFrame();
                EndAnimWait();
                // The callback clears the record once it has shown the damage. If the record is
                // still here, no hit label came, so the damage is shown now and appears once
                // either way.
                if (UseItem->GetBattleAction()) {
                    co_await Seconds(SetDamageTextAndMotion(record, false));
                    UseItem->ClearBattleAction();
                }
            }
            co_await DeadMotionWait();
        }
        UpdateBattle(true);
    }
    BtlActList_Clear();
    // When no record showed the use, the refusal sound stands in for it, so the player's tap does
    // not go unanswered.
    if (!isUseShown) GameManager::PlaySE(MrlSE::se0003, 1);
    if (!isBattleEnd && !isUseModeEnd) {
        // Still in item-use mode: the next tap picks another target.
        _exploreMenu->UpdateUseItemThumnail(UseItem->GetItemData(), UseItem->GetUseCnt());
        SetCharTouch(true);
        UpdateCharIconAll();
        co_return;
    }
    if (!isBattleEnd) ClearItemUseMode(true);
    ExploreFuncLoadOn();
    UpdateCharIconAll();
}

void ExploreEventManager::CB_ItemUseAttack(const std::string& label) {
    // The record is cleared with the first of these labels, so an effect that sends both, or sends
    // one twice, does not show the damage again.
    if ((label == "ef_on" || label == "hit") && UseItem->GetBattleAction()) {
        SetDamageTextAndMotion(UseItem->GetBattleAction(), false);
        UseItem->ClearBattleAction();
    }
    if (label == "end" && UseItem->GetEffectObj()) EndAnimWait();
}

// ---- Steps 23 and 26: escape from the voyage

Routine ExploreEventManager::ExploreFuncUseEscapeItem(bool isBattle) {
    SetMenuEventMessage(GetGameText(TextLabel::EPTEXT_AREAESCAPE_MESSAGE), 1.6f);
    BtlInfo()->ClearState = 1;
    _exploreMenu->BtnFuncOmakaseEnd();
    // Every record the use brought is applied, so that a record between them cannot keep the escape out.
    while (BtlActList_GetNowAction()) UpdateBattle(true);
    // The use is counted before CallUseItemEnd, which sends nothing while the count is zero, and
    // the data is cleared only after that request.
    UseItem->ItemUse();
    co_await CallUseItemEnd();
    UseItem->ClearData();
    co_await Seconds(1);
    _exploreMenu->MenuUpdateEnd();
    EpModalExploreEnd::Create(GetExpEvMgr(), ToInt(endSE::Area), isBattle);
}

// ---- Step 24: escape from the battle

Routine ExploreEventManager::ExploreFuncUseBattleEndItem() {
    DeadEnemyOff();
    // Raised before the smoke is created, since the smoke's end callback lowers it. The wait
    // further down watches this flag and gives up after 300 frames, which is 5 s at 60 frames a
    // second.
    UseItem->SetEscapeNow(true);
    UpdateBattle(true);
    BtlInfo()->IsEscape = true;
    const Handle<HObjectEffect> smoke =
        BattleEffect_CreateEffectReUse(btEff_Smoke, Owner(), false, Bind(this, &ExploreEventManager::CB_BattleEndItem),
                                       Bind(this, &ExploreEventManager::CB_BattleEndItemEnd), 20);
    co_await Seconds(ActionUseEscapeItem());
    // Without the smoke there is no "go" to wait for: the party runs off at once.
    if (!smoke) {
        CB_BattleEndItem("go");
        CB_BattleEndItemEnd();
    }
    for (int frame = 0; UseItem->IsEscapeNow() && frame < EffectWaitFrames; ++frame) co_await NextFrame();
    UseItem->SetEscapeNow(false);
    _battleEffList.erase(btEff_Smoke);
    ClearItemUseMode(true);
    ExploreFuncLoadOn();
}

void ExploreEventManager::CB_BattleEndItem(const std::string& label) {
    // Other labels of the effect are ignored. On "go" the background scrolls if there is one,
    // while the party's run and the enemies' exit do not depend on it.
    if (label != "go") return;
    if (const auto bg = ExploreBgMgr()) {
        StartRoutine(bg, bg->BgScroll(BtlInfo()->Omakase->BgScrollSpeed(), ExploreBg::BgEventType::non));
    }
    RunParty(1, -9999);
    ScrollOutEnemyParty();
}

void ExploreEventManager::CB_BattleEndItemEnd() { UseItem->SetEscapeNow(false); }

// ---- Step 27: a refused use

Routine ExploreEventManager::ExploreFuncItemUseNG() {
    GameManager::PlaySE(MrlSE::se0003, 1);
    co_await Seconds(1.5);
    // In item-use mode the target menu stays as it is, so the player can try another target.
    // Otherwise the menu the item was chosen from is opened again.
    if (!IsItemUseMode()) _exploreMenu->OpenBtnMenu(UseItem->GetCallMenuNo(), true, false);
    SetCharTouch(true);
    ExploreFuncLoadOn();
}

// ---- The closing request

Routine ExploreEventManager::CallUseItemEnd() {
    // Closes a series of uses outside battle with one request. In battle, or when nothing was
    // used, there is nothing to close.
    if (IsItemUseBattleMode() || UseItem->GetUseCnt() == 0) co_return;
    const Ref<Parts::ActionExplore> action = GetActionExplore();
    action->UseItemEnd();
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) co_return;
    // Raised before the dialog, whose closing lowers it through CB_ItemUseErrEnd. The routine then
    // returns normally, so a caller such as ExploreRetire goes on after the player has answered,
    // even though the request failed.
    UseItem->SetUseErr(true);
    Parts::UI::ModalCommon::Create(Localize(action->Result->Message), {}, false, CommonModalOrder,
                                   Bind(this, [this](const Ref<SceneArgument>&) { CB_ItemUseErrEnd(); }));
    co_await Until([this] { return !UseItem->IsUseErrNow(); });
}

void ExploreEventManager::CB_ItemUseErrEnd() { UseItem->SetUseErr(false); }

}  // namespace MrlApp::Scenes::Explore
