// The party, the accessories and the brace of a departure, and the links to the companion screens.

#include "explore/ocean/partsExplorePrepare.h"

#include "common/Localize.h"
#include "companions/deck/OtModalHensei.h"
#include "companions/menu/OtModalOtomoDetail.h"
#include "data/VolatilityKey.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalItemDetail.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "ui/thumbnails/ItemBase.h"

namespace MrlApp::Scenes::Explore {

namespace {

using Info = partsExplorePrepare::StarExploreInfo;
// Deck numbers of the two kinds count from here. Place i of OtomoList stands for deck first + i,
// so raid deck 13 sits at place 2.
constexpr int NormalFirst = 1, RaidFirst = 11;
// A companion worn in the avatar's companion slot.
constexpr int EquipTypeAnimal = 1;

Ref<UserOtomo> OtomoOf(int objectId) { return GameManager::UserData->Otomo->GetOtomo(objectId); }

// Gives 0 for a null companion or one without master data, which callers read as no limit.
int ActLimitOf(const Ref<UserOtomo>& otomo) { return otomo && otomo->MItem ? otomo->MItem->actLimitNum : 0; }

}  // namespace

// ---- The selection

void Info::AccessorySet::AddSlot(int no, int assetId, int farmItemId, int limitNum) {
    const auto slot = slots.emplace_back(Make<Slot>());
    slot->no = no;
    slot->uid = assetId;
    slot->fid = farmItemId;
    slot->limit = limitNum;
}

// Takes a position in the list, while FindSlot takes a slot number. With slots numbered 0 and 2,
// GetSlot(1) gives number 2 and FindSlot(1) gives null.
Ref<Info::AccessorySet::Slot> Info::AccessorySet::GetSlot(int idx) const {
    return idx >= 0 && idx < CountOf(slots) ? slots.at(idx) : nullptr;
}

Ref<Info::AccessorySet::Slot> Info::AccessorySet::FindSlot(int no) const {
    const auto found = std::ranges::find(slots, no, [](const Ref<Slot>& slot) { return slot->no; });
    return found == slots.end() ? nullptr : *found;
}

// Wraps at both ends: of five entries, 4 goes on to 0 and 0 goes back to 4. With fewer than two
// there is nowhere to go, so the index stays and the result is false.
bool Info::_Shift(int& index, int count, bool plus) {
    if (count < 2) return false;
    index = plus ? (index + 1 >= count ? 0 : index + 1) : (index <= 0 ? count - 1 : index - 1);
    return true;
}

// Falls back to the first entry when deckNo is below 1 or no entry has it. Null entries are
// skipped, so a place without a deck is not found by its number.
void Info::InitOtomoIdx(int deckNo) {
    OtomoIdx = 0;
    if (deckNo < 1) return;
    for (int i = 0; i < CountOf(OtomoList); ++i) {
        if (OtomoList[i] && OtomoList[i]->deckNo == deckNo) {
            OtomoIdx = i;
            return;
        }
    }
}

// Null means either an index out of range, which is set back to 0 for the next call, or a place
// whose deck is absent. An empty list gives null each time, so callers must check.
Ref<Info::OtomoParty> Info::GetSelectParty() {
    if (OtomoIdx < 0 || OtomoIdx >= CountOf(OtomoList)) {
        OtomoIdx = 0;
        return nullptr;
    }
    return OtomoList.at(OtomoIdx);
}

// Gives a deck number even where GetSelectParty gives null: place 2 without a deck is 13 in a raid
// and 3 otherwise. Tap_otomo needs this to open the deck screen for an empty place.
int Info::GetSelectPartyDeckNo() {
    const int first = IsRaidMode ? RaidFirst : NormalFirst;
    if (OtomoIdx < 0 || OtomoIdx >= CountOf(OtomoList)) {
        OtomoIdx = 0;
        return first;
    }
    // An empty entry stands for the deck of its place.
    const auto& party = OtomoList.at(OtomoIdx);
    return party ? party->deckNo : first + OtomoIdx;
}

// The result says whether there are several parties, not whether idx was taken: 9 with five
// entries returns true and leaves the selection as it was.
bool Info::SetSelectPartyIndex(int idx) {
    const bool isMany = CountOf(OtomoList) >= 2;
    if (isMany && idx >= 0 && idx < CountOf(OtomoList)) OtomoIdx = idx;
    return isMany;
}

Ref<Info::AccessorySet> Info::GetSelectAccessory() const {
    return AcceIdx >= 0 && AcceIdx < CountOf(AccessoryList) ? AccessoryList.at(AcceIdx) : nullptr;
}

// idx is a position in otomoId, as the touch handlers receive it, not a place in the formation.
Ref<UserFarmItem> Info::GetOtomoUserFarmItem(int idx) {
    const auto party = GetSelectParty();
    if (!party || idx < 0 || idx >= CountOf(party->otomoId)) return nullptr;
    const auto otomo = OtomoOf(party->otomoId.at(idx));
    return otomo ? otomo->UserFarmItem() : nullptr;
}

// Only the first slot of the first brace set counts. 0 stands for no brace.
int Info::GetBraceSelectId() const {
    const auto slot = BraceList.empty() ? nullptr : BraceList.front()->GetSlot(0);
    return slot ? slot->fid : 0;
}

int Info::GetBraceLimit() const {
    const auto slot = BraceList.empty() ? nullptr : BraceList.front()->GetSlot(0);
    return slot ? slot->limit : 0;
}

// Tells whether the companion worn as a brace also sits in the selected party. The match is by
// asset id, which AddSlot keeps in uid, and not by the farm item id in fid. No brace or no party
// gives false.
bool Info::IsSelectDeckInEquipOtomo() {
    const auto slot = BraceList.empty() ? nullptr : BraceList.front()->GetSlot(0);
    const auto party = GetSelectParty();
    if (!slot || !party) return false;
    return std::ranges::any_of(party->otomoId, [&](int id) {
        const auto otomo = OtomoOf(id);
        const auto item = otomo ? otomo->UserFarmItem() : nullptr;
        return item && item->assetId == slot->uid;
    });
}

// Splits the items of AcceMgr into worn companions, which become braces, and the rest, which
// become accessories. Items without master data are left out, and an empty set is not added, so
// each list grows by one set at most.
void Info::GetAccessorySetDataList() {
    const auto accessories = Make<AccessorySet>();
    const auto braces = Make<AccessorySet>();
    for (const auto& item : AcceMgr->Items()) {
        if (!item || !item->mstAccessory) continue;
        const int assetId = item->userFarmItem ? item->userFarmItem->assetId : 0;
        if (item->mstAccessory->equipType == EquipTypeAnimal) {
            braces->AddSlot(item->no, assetId, item->farmItemId, item->mstAccessory->exploreLimitNum);
            continue;
        }
        accessories->AddSlot(item->no, assetId, item->farmItemId, item->mstAccessory->exploreLimitNum);
        // Finds the lowest free number: slots 0, 1 and 3 leave the counter at 2. This relies on
        // the items coming in rising order. Braces were passed over above and take no number.
        if (item->no == acceNewSlot) ++acceNewSlot;
    }
    if (!accessories->IsSlotEmpty()) AccessoryList.push_back(accessories);
    if (!braces->IsSlotEmpty()) BraceList.push_back(braces);
}

// The lists are cleared and the counter set to 0 first, because GetAccessorySetDataList adds to
// what is there.
void Info::UpdateAccessoryManager() {
    AcceMgr = Make<AccessoryManager>();
    AccessoryList.clear();
    BraceList.clear();
    AcceIdx = 0;
    acceNewSlot = 0;
    GetAccessorySetDataList();
}

// ---- Decks and icons

Routine partsExplorePrepare::GetOtomoDeck() {
    const auto action = Make<Parts::ActionOtomo>(GameManager::UserData->Profile);
    action->GetDeck(_startExpInfo.IsRaidMode ? OtomoDeckType::Raid : OtomoDeckType::Normal);
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = Parts::ActionOtomo::GetDeckResult(operation);
    // A failed request drops the old decks, and GetOtomoDataList then leaves the party list empty.
    _startExpInfo.OtomoDeck = result->IsOk() ? result : nullptr;
}

// Turns the warning marks off until the display methods decide them, and connects the party
// arrows. The accessory area has arrows of the same names, so the lookups go through the parent.
void partsExplorePrepare::GetIconObject() {
    for (const auto name : otomoIcon) {
        const auto icon = GetGameObject(name, Below(GetGameObject(PartsOtomoTop, CanvasName)));
        SetActiveObject(ImgStateWarn, false, Below(icon));
        SetActiveObject(ImgCntWarn, false, Below(icon));
    }
    for (const auto* group : {PartsAcceTop, PartsBraceTop}) {
        for (const auto name : acceIcon) {
            const auto icon = GetGameObject(name, Below(GetGameObject(group, CanvasName)));
            SetActiveObject(ImgStateWarn, false, Below(icon));
        }
    }
    const auto otomo = GetGameObject(PartsOtomoTop, CanvasName);
    if (const auto right = GetGameObject(BtnNameGuideR, Below(otomo)))
        SetPushButon(BtnNameGuideR, Bind(this, [this] { BtnFuncOtomoArrow(true); }), Below(otomo));
    if (const auto left = GetGameObject(BtnNameGuideL, Below(otomo)))
        SetPushButon(BtnNameGuideL, Bind(this, [this] { BtnFuncOtomoArrow(false); }), Below(otomo));
}

void partsExplorePrepare::InitIconText() {
    SetTextMesh(TextOtomoName, Localize("編成1"), PartsOtomoTop, CanvasName);
    SetTextMesh(TextWarning, Localize("回数制限のあるおともが編成されています"), PartsWarning,
                Below(GetGameObject(PartsOtomoTop, CanvasName)));
    SetTextMesh(TextAcceName, Localize("アクセサリー"), PartsAcceTop, CanvasName);
    SetTextMesh(TextWarning, Localize("回数制限のあるアクセサリを装備しています"), PartsWarning,
                Below(GetGameObject(PartsAcceTop, CanvasName)));
    SetTextMesh(TextBraceName, Localize("装具"), PartsBraceTop, CanvasName);
}

// Builds DeckDataMax entries in deck order, null where the reply has no such deck, so a place in
// the list always tells the deck number. With the raid base 11, deck 12 matches i = 1.
void partsExplorePrepare::GetOtomoDataList() {
    _startExpInfo.OtomoList.clear();
    if (!_startExpInfo.OtomoDeck) return;
    const int base = _startExpInfo.IsRaidMode ? RaidFirst : NormalFirst;
    for (int i = 0; i < DeckDataMax; ++i) {
        Ref<Info::OtomoParty> party;
        for (const auto& deck : _startExpInfo.OtomoDeck->Decks) {
            // The deck's own number: 11 to 15 for a raid deck, whose No() counts from 1.
            if (!deck || ToInt(deck->deckNo) - base != i) continue;
            party = Make<Info::OtomoParty>();
            party->deckNo = ToInt(deck->deckNo);
            party->name = deck->deckName;
            party->max = deck->maxNo;
            // otomoId and putNo grow together and share positions. Null companions are skipped, so
            // the place in the formation can be read from putNo alone.
            for (const auto& [putNo, otomo] : deck->otomos) {
                if (!otomo) continue;
                party->otomoId.push_back(otomo->objectId);
                party->putNo.push_back(putNo);
            }
            break;
        }
        _startExpInfo.OtomoList.push_back(party);
    }
    const auto otomo = GetGameObject(PartsOtomoTop, CanvasName);
    SetActiveObject(BtnNameGuideR, true, Below(otomo));
    SetActiveObject(BtnNameGuideL, true, Below(otomo));
}

// Draws the selected party and works out IsBadParty and IsLimit on the way. Without a party a
// single blank icon remains; otherwise the first party->max icons show, filled or blank, and the
// rest are hidden. otomoIcon must hold at least DeckDataMax names.
void partsExplorePrepare::SetOtomoPartyDsplay() {
    auto& info = _startExpInfo;
    // The checks below set these flags but do not clear them, so without the reset one bad party
    // would mark those selected after it.
    info.IsBadParty = info.IsLimit = false;
    const auto top = GetGameObject(PartsOtomoTop, CanvasName);
    const auto iconAt = [&](int k) { return GetGameObject(otomoIcon[k], Below(top)); };
    // The key matters to the long press: -1 is refused at once, while 0, used when there is no
    // party, ends at the missing item. A tap ignores it.
    const auto showEmpty = [&](const Handle<SceneObject>& icon, int key) {
        AddImgTouch(GetGameObject(PartsNameIconTap, Below(icon)), key, Bind(this, &partsExplorePrepare::Tap_otomo),
                    Bind(this, &partsExplorePrepare::LongPress_otomo));
        SetActiveObject(ImgNameTumnail, false, Below(icon));
        SetActiveObject(ImgBlank, true, Below(icon));
        SetActiveObject(ImgStateWarn, false, Below(icon));
        SetActiveObject(ImgCntWarn, false, Below(icon));
    };
    const auto party = info.OtomoList.empty() ? nullptr : info.GetSelectParty();
    if (!party) {
        for (int k = 0; k < DeckDataMax; ++k) SetActiveObject(iconAt(k), k == 0);
        showEmpty(iconAt(0), 0);
        SetTextMesh(TextOtomoName, Localize("編成1"), Below(top));
        SetActiveObject(PartsWarning, false, Below(top));
        return;
    }
    for (int k = 0; k < DeckDataMax; ++k) {
        const auto icon = iconAt(k);
        if (k >= party->max) {
            SetActiveObject(icon, false);
            continue;
        }
        // Places in the formation count from 1. With putNo {1, 3}, the icon k = 2 looks for 3 and
        // gets p = 1, the position in otomoId.
        const auto at = std::ranges::find(party->putNo, k + 1);
        if (at == party->putNo.end()) {
            showEmpty(icon, -1);
        } else {
            const int p = static_cast<int>(at - party->putNo.begin());
            const auto otomo = OtomoOf(party->otomoId.at(p));
            SetThumnailImageOtomo(otomo, ImgNameTumnail, Below(icon));
            AddImgTouch(GetGameObject(PartsNameIconTap, Below(icon)), p, Bind(this, &partsExplorePrepare::Tap_otomo),
                        Bind(this, &partsExplorePrepare::LongPress_otomo));
            SetActiveObject(ImgNameTumnail, true, Below(icon));
            SetActiveObject(ImgBlank, false, Below(icon));
            SetActiveObject(ImgStateWarn, CheckBadStatus(p), Below(icon));
            SetActiveObject(ImgCntWarn, ActLimitOf(otomo) > 0, Below(icon));
        }
        SetActiveObject(icon, true);
    }
    // The server names its decks with the same words as the empty one.
    SetTextMesh(TextOtomoName, Localize(party->name), Below(top));
    SetActiveObject(PartsWarning, CheckLimitWarning(party), Below(top));
}

// The result decides the mark on the icon. Weak also sets IsBadParty, which stops a raid at
// departure; the other three conditions warn and no more.
bool partsExplorePrepare::CheckBadStatus(int idx) {
    const auto party = _startExpInfo.GetSelectParty();
    if (!party || idx < 0 || idx >= CountOf(party->otomoId)) return false;
    const auto otomo = OtomoOf(party->otomoId.at(idx));
    if (!otomo) return false;
    switch (otomo->condition) {
        case OtomoCondition::Weak: _startExpInfo.IsBadParty = true; return true;
        case OtomoCondition::Anorexia:
        case OtomoCondition::Trauma:
        case OtomoCondition::Forget: return true;
        default: return false;
    }
}

bool partsExplorePrepare::CheckLimitWarning(int otomoId) const { return ActLimitOf(OtomoOf(otomoId)) > 0; }

// Stops at the first limited companion, as one is enough for the warning and for IsLimit.
bool partsExplorePrepare::CheckLimitWarning(const Ref<Info::OtomoParty>& party) {
    if (!party) return false;
    for (const int id : party->otomoId) {
        if (!CheckLimitWarning(id)) continue;
        _startExpInfo.IsLimit = true;
        return true;
    }
    return false;
}

bool partsExplorePrepare::CheckLimitWarning_Accessory() {
    return std::ranges::any_of(_startExpInfo.AcceMgr->Items(), [](const Ref<UserAccessory>& item) {
        return item && item->mstAccessory && item->mstAccessory->exploreLimitNum >= 1;
    });
}

// The number of slots follows the player's level. A level missing from the master data gives 0,
// which hides every accessory icon.
int partsExplorePrepare::GetAccessorySlotMax() const {
    const auto level = GameManager::MasterData->FarmLevels->GetItem(GameManager::UserData->Profile->level);
    return level ? level->maxEquipSlot : 0;
}

int partsExplorePrepare::GetNewAccessorySlotNo() const {
    // With three slots, numbered 0 to 2, a counter of 3 means that none is free. The result is
    // then 0, the same as for a free first slot.
    return _startExpInfo.acceNewSlot < GetAccessorySlotMax() ? _startExpInfo.acceNewSlot : 0;
}

void partsExplorePrepare::SetAccessoryDsplay() {
    const auto top = GetGameObject(PartsAcceTop, CanvasName);
    const auto set = _startExpInfo.GetSelectAccessory();
    for (int k = 0; k < CountOf(acceIcon); ++k) {
        const auto icon = GetGameObject(acceIcon[k], Below(top));
        if (k >= GetAccessorySlotMax()) {
            SetActiveObject(icon, false);
            continue;
        }
        // k is a slot number, so a gap shows as a blank icon in its own place. The touch handlers
        // get the same number.
        const auto slot = set ? set->FindSlot(k) : nullptr;
        AddImgTouch(GetGameObject(PartsNameIconTap, Below(icon)), k, Bind(this, &partsExplorePrepare::Tap_accessory),
                    Bind(this, &partsExplorePrepare::LongPress_accessory));
        if (slot) SetThumnailImage(GetRawImageComponent(ImgNameTumnail, Below(icon)), slot->fid);
        SetActiveObject(ImgNameTumnail, slot != nullptr, Below(icon));
        SetActiveObject(ImgBlank, slot == nullptr, Below(icon));
        SetActiveObject(ImgCntWarn, slot && slot->limit > 0, Below(icon));
        SetActiveObject(icon, true);
    }
    SetTextMesh(TextAcceName, Localize("アクセサリー"), Below(top));
    SetActiveObject(PartsWarning, CheckLimitWarning_Accessory(), Below(top));
}

void partsExplorePrepare::SetEquipDsplay() {
    const auto top = GetGameObject(PartsBraceTop, CanvasName);
    const auto icon = GetGameObject(braceIcon, Below(top));
    const bool isEmpty = _startExpInfo.BraceList.empty();
    AddImgTouch(GetGameObject(PartsNameIconTap, Below(icon)), 0, Bind(this, &partsExplorePrepare::Tap_brace),
                Bind(this, &partsExplorePrepare::LongPress_brace));
    if (!isEmpty) SetThumnailImage(GetRawImageComponent(ImgNameTumnail, Below(icon)), _startExpInfo.GetBraceSelectId());
    SetActiveObject(ImgNameTumnail, !isEmpty, Below(icon));
    SetActiveObject(ImgBlank, isEmpty, Below(icon));
    SetActiveObject(ImgCntWarn, !isEmpty && _startExpInfo.GetBraceLimit() > 0, Below(icon));
    SetActiveObject(icon, true);
}

// ---- Arrows and hooks

void partsExplorePrepare::BtnFuncOtomoArrow(bool next) {
    if (!_startExpInfo.SftSelectPartyIndex(next)) return;
    GameManager::PlaySE_OK();
    SetOtomoPartyDsplay();
    // The hook runs after the redraw, when the flags already belong to the new party.
    BtnFuncOtomoArrowPlus();
}

void partsExplorePrepare::BtnFuncAccessoryArrow(bool next) {
    if (!_startExpInfo.SftSelectAccessoryIndex(next)) return;
    GameManager::PlaySE_OK();
    SetAccessoryDsplay();
}

// The default reloads nothing and just lets a frame pass.
Routine partsExplorePrepare::UpdateFuncPlus() { co_await NextFrame(); }

// ---- The companion screens

void partsExplorePrepare::Tap_otomo(int) {
    if (!CheckPushEnable()) return;
    // The canvas stays hidden until UpdateStartExpModal has run on the way back.
    _ShowCanvas(false);
    Otomo::OtModalHensei::Create(Bind(this, &partsExplorePrepare::OnModal_CloseOnModal), _startExpInfo.IsRaidMode,
                                 _startExpInfo.GetSelectPartyDeckNo(), GetNextSortOrder(), false, {});
}

void partsExplorePrepare::OnModal_CloseOnModal(bool, int deckNo) { StartRoutine(this, UpdateStartExpModal(deckNo)); }

// The decks may have been edited, so they are fetched and listed again before deckNo is looked up;
// if it is gone, the first entry is selected. The canvas is shown again only after the redraw.
Routine partsExplorePrepare::UpdateStartExpModal(int deckNo) {
    co_await GetOtomoDeck();
    GetOtomoDataList();
    _startExpInfo.InitOtomoIdx(deckNo);
    SetOtomoPartyDsplay();
    UpdateStartExpModal_plus();
    _ShowCanvas(false);
    SetPushEnable(true);
    _ShowCanvas(true);
}

void partsExplorePrepare::LongPress_otomo(int key) {
    // A blank icon of an existing party has the key -1. CheckPushEnable is asked last, so a press
    // that has no companion to show does not reach it.
    if (key < 0) return;
    const auto item = _startExpInfo.GetOtomoUserFarmItem(key);
    // The fully empty state names no companion.
    if (!item || !CheckPushEnable()) return;
    Otomo::OtModalOtomoDetail::Create(item, Bind(this, &partsExplorePrepare::OtomoDetail_Close), true,
                                      GetNextSortOrder());
}

void partsExplorePrepare::_ShowCanvas(bool isOn) {
    if (const auto canvas = CanvasObject()) canvas->SetActive(isOn);
}

void partsExplorePrepare::_OpenItemDetail(int farmItemId) {
    // Pushing comes back on when the detail dialog closes, not when this method returns.
    Parts::UI::ModalItemDetail::CreateCommon(Make<Parts::ItemBase>(DataType::Farm, farmItemId, 1), ThumbMgr(),
                                             Bind(this,
                                                  [this](const Ref<SceneArgument>&) {
                                                      GameManager::PlaySE_OK();
                                                      SetPushEnable(true);
                                                  }),
                                             false, GetNextSortOrder());
}

}  // namespace MrlApp::Scenes::Explore
