/*
 * Drives the companion commands from buttons, drawing the inputs at random from lists just read.
 * The commands share one pattern: set a request on _action, await _Run, then read the typed result
 * out of _operation. Longer commands chain this, from list to target to materials to the change
 * itself, and many stop early when a step fails or nothing can be drawn. Results are mostly read
 * and dropped, so what is exercised is the request and the reading of its answer. The deck
 * commands come in normal and raid pairs that pass a flag to one common routine.
 */
#include "debug/TestScene132Otomo.h"

#include "actions/companions/GrowthResults.h"
#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/master/Otomo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Otomo);

using Common::GameExtention::RandomElement;
using Common::GameExtention::Shuffle;
using OtomoSub::SkillRankupMaterialsResult;
using OtomoSub::StrengthenMaterialsResult;

namespace {

// Random::Range leaves out its upper end for integers, so N entries give indexes 0 to N - 1; with
// five names the index runs from 0 to 4. The array must not be empty.
template <class T, std::size_t N>
T RandomOf(const std::array<T, N>& list) {
    return list[Random::Range(0, static_cast<int>(N))];
}

// The farm items of the first `count` entries.
template <class List>
ActionOtomo::UserItems FarmItemsOf(const List& entries, int count) {
    ActionOtomo::UserItems items;
    for (const auto& entry : entries) {
        // Checked before the push, so a count of 0 gives an empty list, and a list shorter than
        // `count` is simply used up.
        if (CountOf(items) == count) break;
        items.push_back(entry->userFarmItem);
    }
    return items;
}

}  // namespace

std::string TestScene132Otomo::_GetSuccessType2String(ActionOtomo::SuccessType successType) {
    // For a developer's eye only.
    switch (successType) {
        case ActionOtomo::SuccessType::Big: return "大成功!";    // never shown
        case ActionOtomo::SuccessType::Ultra: return "超成功!";  // never shown
        default: return "成功!";                                 // never shown
    }
}

// Reads each slot of each deck, with both minNo and maxNo included, and drops the value: the point
// is that the lookup runs. A null result is accepted and does nothing.
void TestScene132Otomo::_DeckDump(const Ref<ActionOtomo::DeckResult>& deckResult, bool) {
    if (!deckResult) return;
    for (const auto& deck : deckResult->Decks) {
        for (int no = deck->minNo; no <= deck->maxNo; ++no) std::ignore = deck->otomos.Get(no);
    }
}

void TestScene132Otomo::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132Otomo::_Start() {
    co_await GameManager::Ready();
    // Busy until the buttons are bound. The action has to exist by then, as every handler goes
    // through _action without a test.
    _SetIsBusy(true);
    _action = Make<ActionOtomo>(GameManager::UserData->Profile);
    _BindButtons(Owner()->Require<SceneObject>("CV_Otomo"),
                 {{"ListAll", Bind(this, &TestScene132Otomo::_ListAll)},
                  {"ListDeposit", Bind(this, &TestScene132Otomo::_ListDeposit)},
                  {"ListStrengthen", Bind(this, &TestScene132Otomo::_ListStrengthen)},
                  {"ListRankup", Bind(this, &TestScene132Otomo::_ListRankup)},
                  {"ListSkillRankup", Bind(this, &TestScene132Otomo::_ListSkillRankup)},
                  {"ListSell", Bind(this, &TestScene132Otomo::_ListSell)},
                  {"RunChangeName", Bind(this, &TestScene132Otomo::_RunChangeName)},
                  {"RunStrengthen", Bind(this, &TestScene132Otomo::_RunStrengthen)},
                  {"RunRankup", Bind(this, &TestScene132Otomo::_RunRankup)},
                  {"RunSkillRankup", Bind(this, &TestScene132Otomo::_RunSkillRankup)},
                  {"RunSell", Bind(this, &TestScene132Otomo::_RunSell)},
                  {"ListNormalDeck", Bind(this, &TestScene132Otomo::_ListNormalDeck)},
                  {"ListRaidDeck", Bind(this, &TestScene132Otomo::_ListRaidDeck)},
                  {"CopyNormalDeck", Bind(this, &TestScene132Otomo::_CopyNormalDeck)},
                  {"CopyRaidDeck", Bind(this, &TestScene132Otomo::_CopyRaidDeck)},
                  {"SetNormalDeck", Bind(this, &TestScene132Otomo::_SetNormalDeck)},
                  {"SetRaidDeck", Bind(this, &TestScene132Otomo::_SetRaidDeck)},
                  {"AutoNormalDeck", Bind(this, &TestScene132Otomo::_AutoNormalDeck)},
                  {"AutoRaidDeck", Bind(this, &TestScene132Otomo::_AutoRaidDeck)},
                  {"EndDeck", Bind(this, &TestScene132Otomo::_AutoEndDeck)}});
    _SetIsBusy(false);
}

// Runs whatever request was last set on _action, so a caller must set one first. The operation is
// kept in a member that the next call overwrites; fetch the result of one run before starting
// another.
Routine TestScene132Otomo::_Run() {
    _operation = _action->ASyncExecute();
    co_await _operation;
}

Routine TestScene132Otomo::_ListAll() {
    _action->GetOtomos(ActionOtomo::ListType::All);
    co_await _Run();
    std::ignore = ActionOtomo::GetOtomosResult(_operation)->Items();
}

Routine TestScene132Otomo::_ListDeposit() {
    _action->GetOtomos(ActionOtomo::ListType::Deposit);
    co_await _Run();
    const auto result = ActionOtomo::GetOtomosResult(_operation);
    std::ignore = result->Items();
    std::ignore = result->extendInfo;
}

// Needs two runs: the first lists the companions that can be strengthened, the second asks for the
// materials of one drawn from them.
Routine TestScene132Otomo::_ListStrengthen() {
    _action->GetOtomos(ActionOtomo::ListType::Strengthen);
    co_await _Run();
    const auto list = ActionOtomo::GetOtomosResult(_operation);
    if (!list->IsOk()) co_return;
    const auto target = RandomElement(list->Items());
    // Nothing was drawn, as from an empty list, so there is no companion to ask about.
    if (!target) co_return;
    _action->GetStrengthenMaterials(target->userOtomo);
    co_await _Run();
    const auto materials = ActionOtomo::GetStrengthenMaterialsResult(_operation);
    if (materials->IsOk()) std::ignore = materials->All();
}

Routine TestScene132Otomo::_ListRankup() {
    _action->GetOtomos(ActionOtomo::ListType::Rankup);
    co_await _Run();
    const auto target = RandomElement(ActionOtomo::GetOtomosResult(_operation)->Items());
    if (!target) co_return;
    _action->GetRankupMaterials(target->userOtomo);
    co_await _Run();
    const auto materials = ActionOtomo::GetRankupMaterialsResult(_operation);
    if (!materials->IsOk()) co_return;
    // Rank-up materials are nested, groups holding lists holding items, so they are walked in two
    // loops where the other material results offer All().
    for (const auto& group : materials->materialGroups) {
        for (const auto& list : group->materials) std::ignore = list->items;
    }
}

namespace {

// A skill of the companion below its top rank, if it has one.
Ref<UserSkill> RaisableSkill(const Ref<UserOtomo>& otomo) {
    // Empty skill places and skills at their top rank are left out before the draw, so the result
    // is a skill that can still rise, or null when none is left.
    std::vector<Ref<UserSkill>> skills;
    for (const auto& skill : otomo->Skills) {
        if (skill && !skill->IsRankMax()) skills.push_back(skill);
    }
    return RandomElement(skills);
}

}  // namespace

Routine TestScene132Otomo::_ListSkillRankup() {
    _action->GetOtomos(ActionOtomo::ListType::SkillRankup);
    co_await _Run();
    const auto list = ActionOtomo::GetOtomosResult(_operation);
    if (!list->IsOk()) co_return;
    const auto target = RandomElement(list->Items());
    if (!target) co_return;
    _action->GetSkillRankupMaterials(target->userOtomo, RaisableSkill(target->userOtomo));
    co_await _Run();
    const auto materials = ActionOtomo::GetSkillRankupMaterialsResult(_operation);
    if (materials->IsOk()) std::ignore = materials->All();
}

Routine TestScene132Otomo::_ListSell() {
    _action->GetOtomos(ActionOtomo::ListType::Sell);
    co_await _Run();
    const auto list = ActionOtomo::GetOtomosResult(_operation);
    if (list->IsOk()) std::ignore = list->Items();
}

Routine TestScene132Otomo::_RunChangeName() {
    _action->GetOtomos(ActionOtomo::ListType::All);
    co_await _Run();
    // The list is read with ListType::All and then narrowed to companions whose IsChangeName()
    // holds, so the draw is made among those alone.
    ActionOtomo::ItemList renamable;
    for (const auto& entry : ActionOtomo::GetOtomosResult(_operation)->Items()) {
        if (entry->userOtomo && entry->userOtomo->IsChangeName()) renamable.push_back(entry);
    }
    const auto target = RandomElement(renamable);
    if (!target) co_return;
    _action->ChangeName(target->userOtomo, RandomOf(_names));
    co_await _Run();
    // The drawn name can be the empty one, so a refusal is a possible outcome; the result is read
    // without acting on it.
    std::ignore = ActionOtomo::GetChangeNameResult(_operation)->IsOk();
}

Routine TestScene132Otomo::_RunStrengthen() {
    // Gives 1 or 2, since the upper end is left out. It is the most materials to spend; fewer are
    // used if fewer exist.
    const int count = Random::Range(1, 3);
    _action->GetOtomos(ActionOtomo::ListType::Strengthen);
    co_await _Run();
    const auto list = ActionOtomo::GetOtomosResult(_operation);
    if (!list->IsOk()) co_return;
    const auto target = RandomElement(list->Items());
    if (!target) co_return;
    _action->GetStrengthenMaterials(target->userOtomo);
    co_await _Run();
    const auto materials = ActionOtomo::GetStrengthenMaterialsResult(_operation);
    if (!materials->IsOk()) co_return;
    // Shuffling before the cut makes the choice random: of five materials with a count of 2, the
    // first two of the new order are spent.
    _action->Strengthen(target->userOtomo, FarmItemsOf(Shuffle(materials->FarmItems()), count));
    co_await _Run();
    const auto result = ActionOtomo::GetStrengthenResult(_operation);
    if (result->IsOk()) std::ignore = result->Items();
}

Routine TestScene132Otomo::_RunRankup() {
    _action->GetOtomos(ActionOtomo::ListType::Rankup);
    co_await _Run();
    const auto target = RandomElement(ActionOtomo::GetOtomosResult(_operation)->Items());
    if (!target) co_return;
    _action->GetRankupMaterials(target->userOtomo);
    co_await _Run();
    const auto materials = ActionOtomo::GetRankupMaterialsResult(_operation);
    if (!materials->IsOk()) co_return;
    // Unlike the other growth commands, this one does not draw its materials: it takes the
    // selection offered by the current group. Without a group the selection is empty, and the
    // request goes out with no items.
    const auto group = materials->GetCurrentMaterialGroup();
    const auto chosen = group ? group->GetSelectMaterials() : std::vector<Ref<OtomoSub::RankupMaterialItem>>{};
    _action->Rankup(target->userOtomo, FarmItemsOf(chosen, CountOf(chosen)));
    co_await _Run();
    const auto result = ActionOtomo::GetRankupResult(_operation);
    if (result->IsOk()) std::ignore = result->NewCharacters;
}

Routine TestScene132Otomo::_RunSkillRankup() {
    const int count = Random::Range(1, 3);
    _action->GetOtomos(ActionOtomo::ListType::SkillRankup);
    co_await _Run();
    const auto list = ActionOtomo::GetOtomosResult(_operation);
    if (!list->IsOk()) co_return;
    const auto target = RandomElement(list->Items());
    if (!target) co_return;
    // Drawn once and kept, because the materials and the rank-up must concern the same skill. A
    // second call to RaisableSkill could return another one.
    const auto skill = RaisableSkill(target->userOtomo);
    _action->GetSkillRankupMaterials(target->userOtomo, skill);
    co_await _Run();
    const auto materials = ActionOtomo::GetSkillRankupMaterialsResult(_operation);
    if (!materials->IsOk()) co_return;
    _action->SkillRankup(target->userOtomo, skill, FarmItemsOf(Shuffle(materials->All()), count));
    co_await _Run();
    const auto result = ActionOtomo::GetSkillRankupResult(_operation);
    if (result->IsOk()) std::ignore = result->GetList();
}

Routine TestScene132Otomo::_RunSell() {
    const int count = Random::Range(1, 3);
    _action->GetOtomos(ActionOtomo::ListType::Sell);
    co_await _Run();
    const auto list = ActionOtomo::GetOtomosResult(_operation);
    if (!list->IsOk()) co_return;
    ActionOtomo::ItemList cheap;
    for (const auto& entry : Shuffle(list->Items())) {
        // Entries without a companion or a master record are passed over, and so is any base rank
        // of 3 or more. Of ranks 1, 2 and 4, the first two can be sold and the last is kept.
        if (entry->userOtomo && entry->userOtomo->MItem && entry->userOtomo->MItem->baseRank < 3)
            cheap.push_back(entry);
    }
    // The entries were shuffled before the filter, so taking them from the front is already a
    // random pick of at most `count`.
    _action->Selling(FarmItemsOf(cheap, count));
    co_await _Run();
    std::ignore = ActionOtomo::GetSellingResult(_operation)->IsOk();
}

// Common to both list buttons: the flag picks the deck type to ask for, and a good result is
// walked by _DeckDump.
Routine TestScene132Otomo::_ReadDeck(bool isRaid) {
    _action->GetDeck(isRaid ? OtomoDeckType::Raid : OtomoDeckType::Normal);
    co_await _Run();
    const auto result = ActionOtomo::GetDeckResult(_operation);
    if (result->IsOk()) _DeckDump(result, isRaid);
}

Routine TestScene132Otomo::_ListNormalDeck() { co_await _ReadDeck(false); }
Routine TestScene132Otomo::_ListRaidDeck() { co_await _ReadDeck(true); }

Routine TestScene132Otomo::_CopyDeck(bool isRaid) {
    // Both lists are arrays of five values of one type, so the conditional yields a reference to
    // one of them without a copy. Lists of different lengths would not compile here.
    const auto& decks = isRaid ? _raidDeckTypeList : _normalDeckTypeList;
    // Taking the first two of a shuffled list gives two different decks, which two separate draws
    // would not ensure. The parentheses matter: with braces the vector would hold the two
    // iterators instead of the decks. The list needs at least two entries.
    const auto order = Shuffle(std::vector(decks.begin(), decks.end()));
    _action->CopyDeck(order[0], order[1]);
    co_await _Run();
    const auto result = ActionOtomo::GetDeckResult(_operation);
    if (result->IsOk()) _DeckDump(result, isRaid);
}

Routine TestScene132Otomo::_CopyNormalDeck() { co_await _CopyDeck(false); }
Routine TestScene132Otomo::_CopyRaidDeck() { co_await _CopyDeck(true); }

Routine TestScene132Otomo::_SetDeck(bool isRaid) {
    _action->GetOtomos(ActionOtomo::ListType::All);
    co_await _Run();
    const auto companions = ActionOtomo::GetOtomosResult(_operation)->Items();
    const auto to = RandomOf(isRaid ? _raidDeckTypeList : _normalDeckTypeList);
    // Slots count from 1 and the upper end is left out: 1 to 5 for a raid deck, 1 to 3 for a
    // normal one.
    const int slotNo = Random::Range(1, isRaid ? 6 : 4);
    int objectId = 0;
    // The draw runs from 1 to 9, so about one time in nine no companion is picked and objectId
    // stays 0. It also stays 0 when there is no companion to draw.
    if (Random::Range(1, 10) != 1) {
        if (const auto chosen = RandomElement(companions); chosen && chosen->userOtomo)
            objectId = chosen->userOtomo->objectId;
    }
    _action->SetDeck(to, slotNo, objectId);
    co_await _Run();
    const auto result = ActionOtomo::GetDeckResult(_operation);
    if (result->IsOk()) _DeckDump(result, isRaid);
}

Routine TestScene132Otomo::_SetNormalDeck() { co_await _SetDeck(false); }
Routine TestScene132Otomo::_SetRaidDeck() { co_await _SetDeck(true); }

Routine TestScene132Otomo::_AutoDeck(bool isRaid) {
    // Deck and type are drawn independently, so any of the four types can meet any of the five
    // decks of the chosen kind.
    _action->AutoDeck(RandomOf(isRaid ? _raidDeckTypeList : _normalDeckTypeList), RandomOf(_autoTypeList));
    co_await _Run();
    const auto result = ActionOtomo::GetDeckResult(_operation);
    if (result->IsOk()) _DeckDump(result, isRaid);
}

Routine TestScene132Otomo::_AutoNormalDeck() { co_await _AutoDeck(false); }
Routine TestScene132Otomo::_AutoRaidDeck() { co_await _AutoDeck(true); }

// Takes no deck number or kind, so one button serves where the other deck commands need two.
Routine TestScene132Otomo::_AutoEndDeck() {
    _action->EndDeck();
    co_await _Run();
    std::ignore = ActionOtomo::GetEndDeckResult(_operation)->IsOk();
}

}  // namespace MrlApp::Tests
