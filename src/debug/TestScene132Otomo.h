/*
 * Declares a harness in which all commands share one action object and one current operation. That
 * makes them sequential by design: a command sets its request, runs it and reads the result before
 * the next request replaces it. The constant lists are the pools for the random draws, and the
 * routines with an isRaid flag choose between the two deck pools.
 */
#pragma once

#include "actions/companions/ActionOtomo.h"
#include "data/enums/OtomoEnums.h"
#include "debug/TestHarness.h"

namespace MrlApp::Tests {

// The companions' commands, one button each, with companions, materials and names drawn at random.
class TestScene132Otomo : public TestHarness {
public:
    const Ref<ActionOtomo>& _MrlAction() const { return _action; }

    static std::string _GetSuccessType2String(ActionOtomo::SuccessType successType);
    static void _DeckDump(const Ref<ActionOtomo::DeckResult>& deckResult, bool isRaid);

    // Must keep the same length and element type as the raid list, because _CopyDeck, _SetDeck and
    // _AutoDeck choose between the two in one conditional expression.
    static constexpr std::array _normalDeckTypeList = {OtomoDeckNoType::Normal1, OtomoDeckNoType::Normal2,
                                                       OtomoDeckNoType::Normal3, OtomoDeckNoType::Normal4,
                                                       OtomoDeckNoType::Normal5};
    static constexpr std::array _raidDeckTypeList = {OtomoDeckNoType::Raid1, OtomoDeckNoType::Raid2,
                                                     OtomoDeckNoType::Raid3, OtomoDeckNoType::Raid4,
                                                     OtomoDeckNoType::Raid5};
    static constexpr std::array _autoTypeList = {ActionOtomo::AutoType::Balance, ActionOtomo::AutoType::Offence,
                                                 ActionOtomo::AutoType::Defence, ActionOtomo::AutoType::Toughness};
    // One of them is the empty name, which the server judges. Names, as a player types them: never shown
    static inline const std::array<std::string, 5> _names = {"", "ポチ", "タマ", "小次郎", "( ˘ω˘ )"};

private:
    void OnBegin() override;
    Routine _Start();
    // Awaited after each request; it fills _operation, from which the typed results are read.
    Routine _Run();

    Routine _ListAll();
    Routine _ListDeposit();
    Routine _ListStrengthen();
    Routine _ListRankup();
    Routine _ListSkillRankup();
    Routine _ListSell();
    Routine _RunChangeName();
    Routine _RunStrengthen();
    Routine _RunRankup();
    Routine _RunSkillRankup();
    Routine _RunSell();
    Routine _ListNormalDeck();
    Routine _ListRaidDeck();
    Routine _CopyNormalDeck();
    Routine _CopyRaidDeck();
    Routine _SetNormalDeck();
    Routine _SetRaidDeck();
    Routine _AutoNormalDeck();
    Routine _AutoRaidDeck();
    Routine _AutoEndDeck();

    // The flag selects the pool of decks, and in _SetDeck the number of slots as well. The button
    // handlers are thin callers of these.
    Routine _CopyDeck(bool isRaid);
    Routine _SetDeck(bool isRaid);
    Routine _AutoDeck(bool isRaid);
    Routine _ReadDeck(bool isRaid);

    // Null until _Start has passed its wait for the game to be ready.
    Ref<ActionOtomo> _action;
    // Holds the latest run alone, so a result has to be taken from it before the next _Run.
    Ref<MirrelOperation> _operation;
};

}  // namespace MrlApp::Tests
