// The steps that read and edit the decks. All but EndDeck work on the device, on the working copy.

#include "actions/Command.h"
#include "actions/companions/ActionOtomo.h"
#include "actions/companions/WorkData.h"
#include "data/master/FarmItem.h"
#include "data/master/Otomo.h"
#include "data/response/OtomoReplies.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Parts {

namespace OtomoSub {

namespace {

using Code = MirrelActionResultCode;
using AutoType = ActionOtomo::AutoType;
using DeckLists = std::vector<Ref<UserOtomoDeck::DeckList>>;
using Otomos = std::vector<Ref<UserOtomo>>;

// Whatever is not a normal deck number counts as a raid deck, so the steps refuse Unkown before
// they ask for the kind.
OtomoDeckType KindOf(OtomoDeckNoType deckNo) {
    return UserOtomoDeck::IsNormalDeck(deckNo) ? OtomoDeckType::Normal : OtomoDeckType::Raid;
}

int SlotCount(OtomoDeckType kind) {
    return kind == OtomoDeckType::Normal ? OtomoDeckSlotNum::Normal : OtomoDeckSlotNum::Raid;
}

DeckLists& ListsOf(UserOtomoDeck& decks, OtomoDeckType kind) {
    return kind == OtomoDeckType::Normal ? decks.normals : decks.raids;
}

// The number decides which of the two lists is searched, so a raid number is not looked for among
// the normal decks. Null when the list has no such deck.
Ref<UserOtomoDeck::DeckList> FindDeck(UserOtomoDeck& decks, OtomoDeckNoType deckNo) {
    return FirstWhere(ListsOf(decks, KindOf(deckNo)),
                      [deckNo](const UserOtomoDeck::DeckList& deck) { return deck.deckNo == ToInt(deckNo); });
}

Ref<UserOtomoDeck::DeckList> FindDeckOrThrow(UserOtomoDeck& decks, OtomoDeckNoType deckNo, int responseCode = 0) {
    const auto deck = FindDeck(decks, deckNo);
    if (!deck) throw ActionException(Code::NgNotFound, responseCode, "存在しないデータ");
    return deck;
}

void ThrowIfUnknown(OtomoDeckNoType deckNo) {
    if (deckNo == OtomoDeckNoType::Unkown) throw ActionException(Code::NgInputError, 0, "不正なデッキタイプ");
}

// Sorted by the key, the highest first; ties keep the user data's order.
template <class Key>
void SortDescending(Otomos& candidates, Key key) {
    std::ranges::stable_sort(candidates, std::ranges::greater{},
                             [&key](const Ref<UserOtomo>& otomo) { return key(*otomo); });
}

int Attack(const UserOtomo& otomo) { return otomo.atkCur; }
int RaidAttack(const UserOtomo& otomo) { return otomo.CorrectionRaidAtk(); }
int Defence(const UserOtomo& otomo) { return otomo.defCur; }
int Toughness(const UserOtomo& otomo) { return otomo.vitMax; }

// Takes up to `count` by the key that were not chosen before.
template <class Key>
void Take(Otomos& candidates, Key key, int count, Otomos& chosen) {
    // The candidates stay sorted for the caller's next call. The sort is stable, so in Balance two
    // companions with equal defence stand in the order of their attack.
    SortDescending(candidates, key);
    for (const auto& otomo : candidates) {
        if (count <= 0) break;
        // One that an earlier key has chosen does not use up the count; the next best takes the
        // place instead.
        if (std::ranges::find(chosen, otomo) != chosen.end()) continue;
        chosen.push_back(otomo);
        --count;
    }
}

// Takes the candidates by value, because Take reorders them. Balance picks 2 + 2 + 1 = 5
// companions for a raid deck and 1 + 1 + 1 = 3 for a normal one; the other types ask for as many
// as the deck has slots. With too few candidates the result is shorter, without gaps or nulls.
Otomos Choose(Otomos candidates, AutoType autoType, OtomoDeckType kind) {
    const bool isRaid = kind == OtomoDeckType::Raid;
    const int slots = SlotCount(kind);
    const auto attack = isRaid ? &RaidAttack : &Attack;
    Otomos chosen;
    switch (autoType) {
        case AutoType::Balance:
            Take(candidates, attack, isRaid ? 2 : 1, chosen);
            Take(candidates, &Defence, isRaid ? 2 : 1, chosen);
            Take(candidates, &Toughness, 1, chosen);
            break;
        case AutoType::Offence: Take(candidates, attack, slots, chosen); break;
        case AutoType::Defence: Take(candidates, &Defence, slots, chosen); break;
        case AutoType::Toughness: Take(candidates, &Toughness, slots, chosen); break;
    }
    return chosen;
}

class ActionOtomoSubGetDeck : public MirrelActionMany::SubAction {
public:
    using Result = ActionOtomo::DeckResult;

    explicit ActionOtomoSubGetDeck(OtomoDeckType deckType) : _deckType(deckType) {}

    // Reads the working copy into a fresh result and clears stale slots on the way. The editing
    // steps queue this step after themselves, so their readers get its DeckResult.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        const auto result = Make<Result>();
        const auto otomos = GameManager::UserData->Otomo;
        for (const auto& list : ListsOf(*GetParent<ActionOtomo>()->Work()->Decks(), _deckType)) {
            const auto deck = Make<Result::Deck>();
            deck->deckType = _deckType;
            deck->deckNo = static_cast<OtomoDeckNoType>(list->deckNo);
            deck->deckName = "編成" + std::to_string(deck->No());
            deck->maxNo = static_cast<std::int16_t>(SlotCount(_deckType));
            // A member that left the farms or whose period ended leaves the working copy too.
            for (const auto& slot : list->decks) {
                const auto otomo = slot->IsEmpty() ? nullptr : otomos->GetOtomo(slot->objectId);
                if (otomo && ActionOtomo::IsCheckDeckInOtomo(otomo))
                    deck->otomos.TryAdd(slot->no, otomo);
                else
                    slot->objectId = 0;
            }
            result->Decks.push_back(deck);
        }
        co_await NextFrame();
        operation->Result = result;
    }

private:
    OtomoDeckType _deckType;
};

class ActionOtomoSubCopyDeck : public MirrelActionMany::SubAction {
public:
    ActionOtomoSubCopyDeck(OtomoDeckNoType from, OtomoDeckNoType to) : _from(from), _to(to) {}

    // Copies within the working copy only; the saved decks change in EndDeck. The step sets no
    // result of its own but queues a GetDeck for the same kind.
    Routine UpdateAction(Ref<MirrelOperation>) override {
        ThrowIfUnknown(_from);
        ThrowIfUnknown(_to);
        const OtomoDeckType kind = KindOf(_from);
        // The two kinds are kept in separate lists with their own slot counts, so a copy between
        // them is refused.
        if (kind != KindOf(_to))
            throw ActionException(Code::NgInputError, 0, "コピー元とコピー先は別タイプのデッキです");
        // A deck copied onto itself needs no change and no lookup, but the list is still read
        // again below.
        if (_from != _to) {
            const auto decks = GetParent<ActionOtomo>()->Work()->Decks();
            const auto from = FindDeckOrThrow(*decks, _from);
            const auto to = FindDeckOrThrow(*decks, _to);
            for (const auto& slot : to->decks) {
                // Slots are matched by their number, not by their position in the list. A target
                // slot without a counterpart is emptied.
                const auto source =
                    FirstWhere(from->decks, [&](const UserOtomoDeck::Deck& each) { return each.no == slot->no; });
                slot->objectId = source ? source->objectId : 0;
            }
        }
        co_await NextFrame();
        GetParent<ActionOtomo>()->GetDeck(kind);
    }

private:
    OtomoDeckNoType _from;
    OtomoDeckNoType _to;
};

class ActionOtomoSubSetDeck : public MirrelActionMany::SubAction {
public:
    ActionOtomoSubSetDeck(OtomoDeckNoType to, int slotNo, int objectId)
        : _to(to), _slotNo(slotNo), _objectId(objectId) {}

    // Puts one companion into one slot of the working copy; an object id of 0 or less empties the
    // slot. The checks come before the write, so a refused call leaves the deck as it was.
    Routine UpdateAction(Ref<MirrelOperation>) override {
        ThrowIfUnknown(_to);
        const OtomoDeckType kind = KindOf(_to);
        // Slot numbers start at 1, not 0, and the last one equals the slot count.
        if (_slotNo < 1 || _slotNo > SlotCount(kind)) throw ActionException(Code::NgInputError, 0, "不正な配置位置");
        // An id that the player does not hold ends here too, since the check is false for a null
        // companion.
        if (_objectId >= 1 && !ActionOtomo::IsCheckDeckInOtomo(GameManager::UserData->Otomo->GetOtomo(_objectId)))
            throw ActionException(Code::NgNotFound, 0, "おともが見つかりません");
        const auto deck = FindDeckOrThrow(*GetParent<ActionOtomo>()->Work()->Decks(), _to);
        // The target slot is searched as well, so setting a companion again into the slot it
        // already holds is an input error. Empty ids are let through, because several slots may be
        // empty at once.
        if (_objectId > 0 &&
            std::ranges::any_of(deck->decks, [this](const auto& slot) { return slot->objectId == _objectId; }))
            throw ActionException(Code::NgInputError, 0, "既にデッキ内に同じおともがいます");
        const auto slot =
            FirstWhere(deck->decks, [this](const UserOtomoDeck::Deck& each) { return each.no == _slotNo; });
        if (!slot) throw ActionException(Code::NgNotFound, 1, "存在しないデータ");
        // A negative id is stored as 0, so that one value alone stands for an empty slot.
        slot->objectId = std::max(_objectId, 0);
        co_await NextFrame();
        GetParent<ActionOtomo>()->GetDeck(kind);
    }

private:
    OtomoDeckNoType _to;
    int _slotNo;
    int _objectId;
};

class ActionOtomoSubAutoDeck : public MirrelActionMany::SubAction {
public:
    ActionOtomoSubAutoDeck(OtomoDeckNoType to, AutoType autoType) : _to(to), _autoType(autoType) {}

    // Fills a whole deck by the chosen type, replacing what was in it. The choice is made from the
    // player's companions that pass IsCheckAutoDeckInOtomo, whether or not they stand in another
    // deck.
    Routine UpdateAction(Ref<MirrelOperation>) override {
        ThrowIfUnknown(_to);
        const OtomoDeckType kind = KindOf(_to);
        Otomos candidates = GameManager::UserData->Otomo->Otomos();
        std::erase_if(candidates, [](const auto& otomo) { return !ActionOtomo::IsCheckAutoDeckInOtomo(otomo); });
        const Otomos chosen = Choose(std::move(candidates), _autoType, kind);

        const auto deck = FindDeckOrThrow(*GetParent<ActionOtomo>()->Work()->Decks(), _to);
        // All slots are emptied first, so that old members do not stay behind a short choice. With
        // two companions chosen for three slots, slots 1 and 2 are filled and slot 3 stays 0.
        for (const auto& slot : deck->decks) slot->objectId = 0;
        int slotNo = 1;
        for (const auto& otomo : chosen) {
            const auto slot =
                FirstWhere(deck->decks, [slotNo](const UserOtomoDeck::Deck& each) { return each.no == slotNo; });
            // The number moves on even when the deck has no such slot; that companion is then left
            // out.
            if (slot) slot->objectId = otomo->objectId;
            ++slotNo;
        }
        co_await NextFrame();
        GetParent<ActionOtomo>()->GetDeck(kind);
    }

private:
    OtomoDeckNoType _to;
    AutoType _autoType;
};

// A saved deck and its edited copy, when they differ.
struct DeckChange {
    Ref<UserOtomoDeck::DeckList> saved;
    Ref<UserOtomoDeck::DeckList> edited;
};

// Pairs the decks by position and skips a pair whose deck numbers differ. One changed slot is
// enough: members 5, 0, 7 against 5, 9, 7 give one change, and the break keeps the deck from being
// listed twice.
std::vector<DeckChange> ChangesOf(const DeckLists& saved, const DeckLists& edited) {
    std::vector<DeckChange> changes;
    for (int i = 0; i < CountOf(saved) && i < CountOf(edited); ++i) {
        const auto& old = saved[i];
        const auto& now = edited[i];
        if (old->deckNo != now->deckNo) continue;
        for (int k = 0; k < CountOf(old->decks) && k < CountOf(now->decks); ++k) {
            if (old->decks[k]->no == now->decks[k]->no && old->decks[k]->objectId != now->decks[k]->objectId) {
                changes.push_back({old, now});
                break;
            }
        }
    }
    return changes;
}

// Sends each changed deck with all its slots, not just the ones that differ. An emptied slot goes
// out with object_id 0.
Json Requested(const std::vector<DeckChange>& changes) {
    std::vector<Json> decks;
    for (const auto& change : changes) {
        std::vector<Json> units;
        for (const auto& slot : change.edited->decks)
            units.emplace_back(Json::Members{{"no", int{slot->no}}, {"object_id", slot->objectId}});
        decks.emplace_back(Json::Members{{"deck_no", int{change.edited->deckNo}}, {"decks", units}});
    }
    return decks;
}

// The saved decks take the new members only once the server has accepted them, so that a refused save is sent
// again by the next one.
void Accept(const std::vector<DeckChange>& changes) {
    for (const auto& change : changes) {
        // Copies by position, as ChangesOf compared them. The change holds references, so the
        // write reaches the player's own saved decks.
        for (int k = 0; k < CountOf(change.saved->decks) && k < CountOf(change.edited->decks); ++k)
            change.saved->decks[k]->objectId = change.edited->decks[k]->objectId;
    }
}

class ActionOtomoSubEndDeck : public MirrelActionMany::SubAction {
public:
    using Result = ActionOtomo::EndDeckResult;

    // Compares the working copy with the saved decks, sends the difference, and takes it over
    // after the server's answer. The order matters: a refusal throws before Accept, which leaves
    // both the saved decks and the edits untouched.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        const auto work = GetParent<ActionOtomo>()->Work();
        const auto edited = work->Decks();
        const auto saved = GameManager::UserData->Otomo->OtomoDeck;
        // Without saved decks there is nothing to compare, so the step ends as if nothing had
        // changed.
        const auto normals = saved ? ChangesOf(saved->normals, edited->normals) : std::vector<DeckChange>{};
        const auto raids = saved ? ChangesOf(saved->raids, edited->raids) : std::vector<DeckChange>{};
        // Not a failure: the family stops here and reports Ok.
        if (normals.empty() && raids.empty()) throw ActionException(Code::Ok, 0, "する必要がありません");

        const Json request(Json::Members{{"normals", Requested(normals)}, {"raids", Requested(raids)}});
        const auto reply = co_await Send<Response::ResponseOtomoBase>("sm_otomo_edit.php", {{"edit", request.Dump()}});
        ThrowIfRefused(reply);
        Accept(normals);
        Accept(raids);
        ActionOtomo::UpdateProfile(reply->user_profile);
        GameManager::UserData->Otomo->SetModify();
        GameManager::SaveUserData();
        // Only now may the working copy go: until Accept has run, it is the place that holds the
        // edits.
        work->ResetDecks();
        operation->Result = Make<Result>();
    }
};

}  // namespace

}  // namespace OtomoSub

int ActionOtomo::DeckResult::Deck::No() const { return UserOtomoDeck::NoType2Int(deckNo); }

// Accepts null and answers false for it, so callers can pass the result of a lookup directly.
bool ActionOtomo::IsCheckDeckInOtomo(const Ref<UserOtomo>& otomo) {
    using enum UserFarmItemLocate;
    const auto body = otomo ? otomo->UserFarmItem() : nullptr;
    // Farm2 to Farm5 are tested as a range, which relies on the order of the enumerators; Farm is
    // tested on its own.
    if (!body || !(body->locate == Farm || (body->locate >= Farm2 && body->locate <= Farm5))) return false;
    const int period = body->MItem ? body->MItem->Info.managePeriodId : 0;
    // Period ids below 2 pass without a look at the period, and so does an item without a master,
    // which counts as 0.
    return period < 2 || Utility::IsValidManagePeriod(period);
}

bool ActionOtomo::IsCheckAutoDeckInOtomo(const Ref<UserOtomo>& otomo) {
    if (!IsCheckDeckInOtomo(otomo)) return false;
    // The first check has already made sure that both the companion and its item exist.
    const auto body = otomo->UserFarmItem();
    // A fallen companion is refused at a raid attack: filling a party with it would only lead there.
    return otomo->condition != OtomoCondition::Weak && !body->IsHungry() && !body->IsHunger() && !body->IsWithered() &&
           otomo->MItem && otomo->MItem->actLimitNum < 1;
}

void ActionOtomo::GetDeck(OtomoDeckType deckType) { _AddSubAction(Make<OtomoSub::ActionOtomoSubGetDeck>(deckType)); }

// The arguments are only stored here. The step checks them when the queue reaches it, against the
// decks as the steps before have left them.
void ActionOtomo::CopyDeck(OtomoDeckNoType from, OtomoDeckNoType to) {
    _AddSubAction(Make<OtomoSub::ActionOtomoSubCopyDeck>(from, to));
}

void ActionOtomo::SetDeck(OtomoDeckNoType to, int slotNo, int objectId) {
    _AddSubAction(Make<OtomoSub::ActionOtomoSubSetDeck>(to, slotNo, objectId));
}

void ActionOtomo::AutoDeck(OtomoDeckNoType to, AutoType autoType) {
    _AddSubAction(Make<OtomoSub::ActionOtomoSubAutoDeck>(to, autoType));
}

void ActionOtomo::EndDeck() { _AddSubAction(Make<OtomoSub::ActionOtomoSubEndDeck>()); }

}  // namespace MrlApp::Parts
