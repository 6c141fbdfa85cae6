#pragma once

#include "common/Prelude.h"
#include "data/enums/OtomoEnums.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {

// The player's parties.
struct UserOtomoDeck : Object {
    // One slot.
    struct Deck : Object {
        std::uint8_t no = 0;
        int objectId = 0;
        FIELDS(no, objectId);

        bool IsEmpty() const { return objectId == 0; }
    };

    // One party.
    struct DeckList : Object {
        // An OtomoDeckNoType.
        std::uint8_t deckNo = 0;
        std::vector<Ref<Deck>> decks;
        FIELDS(deckNo, decks);
    };

    std::vector<Ref<DeckList>> normals;
    std::vector<Ref<DeckList>> raids;
    FIELDS(normals, raids);

    static bool IsNormalDeck(int deckNo) { return deckNo < ToInt(OtomoDeckNoType::Raid1); }
    static bool IsNormalDeck(OtomoDeckNoType deckNo) { return IsNormalDeck(ToInt(deckNo)); }
    // The number from 1 to 5 that the player sees, and back.
    static int NoType2Int(OtomoDeckNoType deckNo);
    static OtomoDeckNoType Int2NoType(OtomoDeckType deckType, int no);
    static Ref<DeckList> GetDeck(OtomoDeckNoType deckNo, const Ref<UserOtomos>& userOtomos);
    // Empties the slots whose companion is gone, expired or off the farm. Returns the companions fit to go.
    static std::vector<Ref<UserOtomo>> Normalize(OtomoDeckNoType deckNo, const Ref<UserOtomos>& userOtomos,
                                                 int& trueSlotNum, int& trueOtomoNum);
};

}  // namespace MrlApp::Types
