#pragma once

#include "debug/TestHarness.h"
#include "explore/raid/ActionRaid.h"

namespace MrlApp::Tests {

// The raid commands, one button each, on bosses drawn at random from the lists they read first.
class TestScene132Raid : public TestHarness {
public:
    static inline const std::string _raidbossDumpFormat =
        "{0} Lv:{1}\nHP:{2}/{3}\nState:{4} "
        "{5}\nResult:{6}\n発見者:{7}\n最終攻撃者:{8}\n弱点突破1:{9}\n弱点突破2:{10}\n";

    // The raid decks are 11 to 15: the one last chosen for a raid, else the first.
    static int RaidDeckNo();

    const Ref<ActionRaid>& _MrlRaidAction() const { return _action; }

    static void _DumpRaidbossList(const std::vector<Ref<UserRaidboss>>& list);
    static void _DumpRaidboss(const Ref<UserRaidboss>& raidboss);

private:
    void OnBegin() override;
    Routine _Start();
    Routine _Run();
    // The entry list; the bosses of the player and those the player helps, when it reads.
    Routine _ReadEntryList();

    Routine _EntryList();
    Routine _EndList();
    Routine _HistoryList();
    Routine _HelpCancel();
    Routine _BattleReady();
    Routine _BattleEnter();
    Routine _BattleAfter();
    Routine _BattleResult();
    Routine _MultpleResult();
    Routine _BattleReport();
    Routine _BattleCallHelp();

    Ref<ActionRaid> _action;
    Ref<MirrelOperation> _operation;
    Ref<RaidSub::EntryListResultEntry> _entries;
};

}  // namespace MrlApp::Tests
