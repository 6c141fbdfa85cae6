/*
 * Fills the party from a server reply and ends a running explore.
 */
#include "data/user/UserExplore.h"

#include "data/response/OtomoRecords.h"
#include "data/user/UserOtomoDeck.h"

namespace MrlApp::Types {

void UserBattleDeck::ImportResponse(const Response::OtomoDeck& deck) {
    deckNoType = static_cast<OtomoDeckNoType>(deck.deck_no);
    // The kind of deck is derived from its number, so both change together.
    deckType = UserOtomoDeck::IsNormalDeck(deckNoType) ? OtomoDeckType::Normal : OtomoDeckType::Raid;
    // Without this a second import would append to the old party.
    decks.clear();
    for (const auto& row : deck.decks) {
        DeckUnit& unit = *decks.emplace_back(Make<DeckUnit>());
        unit.no = row->no;
        unit.objectId = row->object_id;
    }
}

void UserExplore::Clear() {
    isValid = false;
    // The sub-records are cleared in place and never become null.
    exploreProgress->Clear();
    battleProgress->Clear();
    battleDeck->Clear();
    battleUnits.clear();
    accessories.clear();
    useItems.clear();
    updateUnits.clear();
}

}  // namespace MrlApp::Types
