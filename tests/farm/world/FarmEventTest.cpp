/*
 * Checks which open events are picked for the farm and how often the choice is made anew.
 */
#include "farm/world/FarmEvent.h"

#include "data/user/UserProfile.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;

using FarmEventTest = Testing::GameDataTest;

TEST_F(FarmEventTest, SortsTheOpenEventsOnceAMinute) {
    // Event 3 has run out, so raid 4 is taken. Of the open NoQuest events 7, 8 and 10, the last is
    // not picked.
    UseTables(R"({"presets": {"open": {"eTime": 2000000000}}, "events": [
        {"eventId": 3, "eventType": "ExploreRaid", "eTime": 1},
        {"eventId": 4, "eventType": "ExploreRaid", "like": "open"},
        {"eventId": 7, "eventType": "NoQuest", "like": "open"},
        {"eventId": 8, "eventType": "NoQuest", "like": "open"},
        {"eventId": 10, "eventType": "NoQuest", "like": "open"}]})");
    user->Profile->isStartQuestReceivable = true;
    const auto events = Make<Scenes::Farm::FarmEvent>();
    events->EventCheck(0, 0, 0);
    EXPECT_EQ(std::tuple(events->RaidEventId, events->FarmEventId, events->CpEventId), std::tuple(4, 8, 7));
    EXPECT_FALSE(events->IsEvpEvent);

    UseTables("{}");
    // Calls are counted: the first sorts, the next 59 keep its result, and the one after sees the
    // empty tables. The old raid id stays, so IsRaidEvent must be asked first.
    for (int tick = 1; tick < 60; ++tick) events->EventCheck(0, 0, 0);
    EXPECT_TRUE(events->IsRaidEvent);
    events->EventCheck(0, 0, 0);
    EXPECT_FALSE(events->IsRaidEvent);
    EXPECT_EQ(events->RaidEventId, 4);
}

}  // namespace
