/*
 * Supplies the companion steps with filtered views of the player's data, an editable copy of the
 * decks and lookups into master data. The views filter fresh lists, while the decks and lookups
 * are built on first use and kept. Decks tries this object, then the volatility store, and copies
 * the saved decks only when both are empty.
 */
#include "actions/companions/WorkData.h"

#include "core/GameManager.h"
#include "data/master/GameMasterData.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Parts::OtomoSub {

namespace {

using Locate = UserFarmItemLocate;
using DeckLists = std::vector<Ref<UserOtomoDeck::DeckList>>;

// The range test relies on the enum's order: a value added between Deposit and Farm5 would be
// accepted too. Null gives false.
bool IsOnFarmOrInDeposit(const Ref<UserFarmItem>& item) {
    return item && (item->locate == Locate::Farm || (item->locate >= Locate::Deposit && item->locate <= Locate::Farm5));
}

// Copies both levels. Without the second pass, the new lists would still share their Deck objects
// with the saved ones, and edits would reach those.
DeckLists DeepCopy(const DeckLists& lists) {
    DeckLists copies = MakeEach<UserOtomoDeck::DeckList>(lists);
    for (const auto& copy : copies) copy->decks = MakeEach<UserOtomoDeck::Deck>(copy->decks);
    return copies;
}

template <class Table>
const WorkData::ByFarmItemId<Table>& Indexed(WorkData::ByFarmItemId<Table>& index, const Ref<Table>& table) {
    // A filled index is never rebuilt, so later changes to the table go unseen. When several
    // materials share a farmItemId, the first one stays.
    if (!index.empty()) return index;
    for (auto* material : NonNull(table->Items)) {
        if (!index.contains(material->farmItemId)) index.Add(material->farmItemId, material);
    }
    return index;
}

}  // namespace

std::vector<Ref<UserOtomo>> WorkData::Otomos() const {
    auto otomos = GameManager::UserData->Otomo->Otomos();
    std::erase_if(otomos, [](const auto& otomo) { return !IsOnFarmOrInDeposit(otomo->UserFarmItem()); });
    return otomos;
}

std::vector<Ref<UserFarmItem>> WorkData::FarmItems() const {
    auto items = GameManager::UserData->Farm->GetAllItems();
    std::erase_if(items,
                  [](const auto& item) { return item->locate != Locate::Warehouse && !IsOnFarmOrInDeposit(item); });
    return items;
}

Ref<UserOtomoDeck> WorkData::Decks() {
    if (!_userOtomoDeck) _userOtomoDeck = GameManager::GetVolatilityData<Ref<UserOtomoDeck>>(_VolatilityOtomoDeckKey);
    if (_userOtomoDeck) return _userOtomoDeck;

    _userOtomoDeck = Make<UserOtomoDeck>();
    // With no saved decks, the empty set made above is stored and edited instead.
    if (const auto saved = GameManager::UserData->Otomo->OtomoDeck) {
        _userOtomoDeck->normals = DeepCopy(saved->normals);
        _userOtomoDeck->raids = DeepCopy(saved->raids);
    }
    GameManager::SetVolatilityData<Ref<UserOtomoDeck>>(_VolatilityOtomoDeckKey, _userOtomoDeck);
    return _userOtomoDeck;
}

// Both places must be cleared, since Decks would otherwise find the old copy in whichever one was
// left.
void WorkData::ResetDecks() {
    _userOtomoDeck = nullptr;
    GameManager::RemoveVolatilityData(_VolatilityOtomoDeckKey);
}

const WorkData::ByFarmItemId<OtomoStrMatTable>& WorkData::MstStrengthens() {
    return Indexed(_mstStrengthens, GameManager::MasterData->OtomoStrMaterials);
}

const WorkData::ByFarmItemId<OtomoSkillRankMatTable>& WorkData::MstSkillRankups() {
    return Indexed(_mstSkillRankups, GameManager::MasterData->OtomoSkillRankMaterials);
}

}  // namespace MrlApp::Parts::OtomoSub
