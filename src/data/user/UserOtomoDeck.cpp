/*
 * Converts between deck numbers and enum values, finds a deck, and tidies and reads its slots.
 * Normalize walks through a deck, empties the slots whose companion may no longer hold one, and
 * returns the companions fit for use. It changes the stored deck, so even a call made just for the
 * counts can mark the data as modified.
 */
#include "data/user/UserOtomoDeck.h"

#include "data/rules/Utility.h"
#include "data/user/RecordLists.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Types {

namespace {

constexpr int DeckCount = 5;
// The distance between the two enum ranges: subtracting it gives Raid1 the same number as Normal1.
constexpr int RaidOffset = ToInt(OtomoDeckNoType::Raid1) - ToInt(OtomoDeckNoType::Normal1);

bool IsOnAFarm(UserFarmItemLocate locate) {
    using enum UserFarmItemLocate;
    return locate == Farm || (locate >= Farm2 && locate <= Farm5);
}

bool MayHoldSlot(const Ref<UserOtomo>& otomo) {
    const auto body = otomo ? otomo->UserFarmItem() : nullptr;
    return body && !Utility::IsItemExpire(body) && IsOnAFarm(body->locate);
}

bool IsFit(UserOtomo& otomo) {
    // Call this only after MayHoldSlot has accepted the companion, since the body is used here
    // without a null check.
    return otomo.condition != OtomoCondition::Weak && otomo.condition != OtomoCondition::Trauma && !otomo.IsHungry() &&
           !otomo.IsHunger() && !otomo.UserFarmItem()->IsWithered();
}

}  // namespace

int UserOtomoDeck::NoType2Int(OtomoDeckNoType deckNo) {
    return ToInt(deckNo) - (IsNormalDeck(deckNo) ? 0 : RaidOffset);
}

OtomoDeckNoType UserOtomoDeck::Int2NoType(OtomoDeckType deckType, int no) {
    if (no < 1 || no > DeckCount) return OtomoDeckNoType::Unkown;
    return static_cast<OtomoDeckNoType>(deckType == OtomoDeckType::Normal ? no : no + RaidOffset);
}

Ref<UserOtomoDeck::DeckList> UserOtomoDeck::GetDeck(OtomoDeckNoType deckNo, const Ref<UserOtomos>& userOtomos) {
    const auto decks = userOtomos->OtomoDeck;
    if (!decks) return nullptr;
    // A deck stores the enum value itself, not the number from 1 to 5.
    return FirstWhere(IsNormalDeck(deckNo) ? decks->normals : decks->raids,
                      [deckNo](const DeckList& deck) { return deck.deckNo == ToInt(deckNo); });
}

std::vector<Ref<UserOtomo>> UserOtomoDeck::Normalize(OtomoDeckNoType deckNo, const Ref<UserOtomos>& userOtomos,
                                                     int& trueSlotNum, int& trueOtomoNum) {
    // Set first, so that a missing deck reports 0 for both.
    trueSlotNum = trueOtomoNum = 0;
    const auto deck = GetDeck(deckNo, userOtomos);
    if (!deck) return {};

    std::vector<Ref<UserOtomo>> fit;
    for (const auto& slot : deck->decks) {
        if (slot->IsEmpty()) continue;
        const auto otomo = userOtomos->GetOtomo(slot->objectId);
        if (MayHoldSlot(otomo)) {
            ++trueSlotNum;
            // An unfit companion still keeps its slot. With one Weak and two fit companions,
            // trueSlotNum is 3 and trueOtomoNum is 2.
            if (IsFit(*otomo)) fit.push_back(otomo);
        } else {
            slot->objectId = 0;
            userOtomos->SetModify();
        }
    }
    trueOtomoNum = CountOf(fit);
    return fit;
}

}  // namespace MrlApp::Types
