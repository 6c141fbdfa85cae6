/*
 * Checks the rules behind the raid dialogs by calling their static functions with plain values,
 * without opening a dialog. Small helpers build the bosses, log lines, members and decks that a
 * rule reads, with only the fields it needs. Times are passed in together with the present moment,
 * so the results do not hang on the clock. Only the party check at the end needs user data,
 * because whether a party is fit depends on the companions the player holds.
 */
#include <gtest/gtest.h>

#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserRaidboss.h"
#include "explore/raid/RaidModalBattlelist00.h"
#include "explore/raid/dialogs/RaidModalBattleLog.h"
#include "explore/raid/dialogs/RaidModalPass.h"
#include "explore/raid/dialogs/RaidModalRaidInfoListEntry.h"
#include "explore/raid/dialogs/RaidModalSupportRequest00.h"
#include "explore/raid/dialogs/RaidModalSupportRequest02.h"
#include "explore/raid/dialogs/RaidRewardBox.h"
#include "explore/raid/dialogs/RaidTeamStack.h"
#include "support/UserDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Explore;
using Lobby = RaidModalBattlelist00;
using Panel = Lobby::RaidPanel;
using State = UserRaidboss::DiscoveryState;

Ref<UserRaidboss> Boss(State state) {
    const auto boss = Make<UserRaidboss>();
    boss->discoveryState = state;
    return boss;
}

// Writes a plan as one line of panel names, each followed by a space, so the expected texts end in
// one too. A key is shown only when it is 0 or more; a panel for an empty slot has a negative one.
std::string Describe(const std::vector<Lobby::PanelPlan>& plan) {
    std::string text;
    for (const auto& [panel, key] : plan) text += EnumName(panel) + (key >= 0 ? ":" + std::to_string(key) : "") + " ";
    return text;
}

TEST(RaidLobby, TheOwnListShowsAtMostThreeSlotsAndOnlyTheBossesItWasSent) {
    struct Case {
        int discoveryNum, discoveryMax, sent;
        std::string expected;
    };
    // Empty slots fill the row up to the maximum only once there is a find: with none, nothing is
    // drawn at all. With 1 of 3 found, one Find is followed by two Kara.
    for (const auto& [num, max, sent, expected] : {
             Case{0, 3, 0, ""},
             Case{1, 3, 1, "Find:0 Kara Kara "},
             Case{3, 3, 3, "Find:0 Find:1 Find:2 "},
             // A count above what came, or a maximum above the three keys of the own list, draws no more.
             Case{3, 3, 1, "Find:0 Kara Kara "},
             Case{5, 5, 5, "Find:0 Find:1 Find:2 "},
         }) {
        RaidSub::EntryListResultEntry entry;
        entry.discoveryNum = static_cast<std::int16_t>(num);
        entry.discoveryMax = static_cast<std::int16_t>(max);
        for (int i = 0; i < sent; ++i) entry.myList.push_back(Boss(State::Discovered));
        EXPECT_EQ(Describe(Lobby::PlanMyList(entry)), expected) << num << "/" << max << " sent " << sent;
    }
}

TEST(RaidLobby, TheCallListPutsTheGuildFirstAndCutsEmptySlotsToTheRoomLeft) {
    // The own list takes keys 0 to 2, so a help boss has its index plus 3: the called boss at
    // index 4 gets key 7. The one in state Discovered is left out as well. After that boss come
    // the two free guild places, then as many empty ones as bring the row to calledMax, here 5.
    RaidSub::EntryListResultEntry entry;
    entry.calledMax = 5;
    entry.guildCalledMax = 2;
    entry.calledNum = 1;
    for (const State state : {State::RaidPass, State::RaidPass, State::Discovered, State::RaidPass, State::Called}) {
        entry.helpList.push_back(Boss(state));
    }
    // The pass bosses never show; the called one keeps its place in the help list as its key.
    EXPECT_EQ(Describe(Lobby::PlanCallList(entry)), "Find:7 Kara_Gild Kara_Gild Kara Kara ");

    // Three guild calls meet a guild maximum of 2, so the third, at index 3, is drawn as an
    // ordinary Find with key 6, still ahead of the called boss with key 4. Four bosses leave room
    // for one empty slot.
    entry.helpList = {Boss(State::GuildCalled), Boss(State::Called), Boss(State::GuildCalled),
                      Boss(State::GuildCalled)};
    entry.calledNum = 4;
    EXPECT_EQ(Describe(Lobby::PlanCallList(entry)), "Gild:3 Gild:5 Find:6 Find:4 Kara ");
    // With room for three, the cut falls on the end of the row: the called boss goes and the
    // guild's stay.
    entry.calledMax = 3;
    EXPECT_EQ(Describe(Lobby::PlanCallList(entry)), "Gild:3 Gild:5 Find:6 ");
}

RaidPram Member(int slot, int hp, int def, int spd) { return {slot, hp, 0, def, spd}; }

TEST(RaidParty, TheHpBarStacksTheSturdiestFirstAndLeavesEmptySlotsAtZero) {
    // Slots 1, 2 and 4: defence 50, 80, 50 and speed 10, 5, 20.
    const std::array<RaidPram, 5> members{
        Member(0, 100, 50, 10), Member(1, 200, 80, 5), {}, Member(3, 300, 50, 20), {}};
    // Defence decides first and speed breaks a tie, so the order by index is 1, 3, 0. Each value
    // is the running sum, 200, then 200 + 300, then 500 + 100, and each maximum is the whole
    // party's 600. Unused segments have slot -1.
    const auto segments = RaidHpStack::Build(members, 600);
    const std::array<int, 5> slots{1, 3, 0, -1, -1}, values{200, 500, 600, 0, 0}, maxima{600, 600, 600, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(segments[i].slot, slots[i]) << i;
        EXPECT_EQ(segments[i].value, values[i]) << i;
        EXPECT_EQ(segments[i].max, maxima[i]) << i;
    }
    EXPECT_EQ(RaidHpStack::SlotColor(2).r, 1.0f);
    // Slots run from 0 to 4, and one past the end throws instead of giving some default colour.
    EXPECT_THROW(RaidHpStack::SlotColor(5), std::exception);
}

TEST(RaidLog, LinesAreStampedAndTheirTextsIndentedBelow) {
    using Line = RaidSub::BattleReportResult::ReportLine;
    const auto line = [](int time, std::string text, std::vector<std::string> subs) {
        const auto made = Make<Line>();
        made->Time = time;
        made->Text = std::move(text);
        made->SubTexts = std::move(subs);
        return made;
    };
    // Each text starts on a new line behind one full-width space, even when no stamp stands before
    // it.
    const std::string indent = "\n\u3000";
    // A time of 0 gives no stamp, and empty texts are left out together with their line break.
    EXPECT_EQ(RaidModalBattleLog::BuildLogText({line(0, "Found", {})}), indent + "Found");
    EXPECT_EQ(RaidModalBattleLog::BuildLogText({line(0, "", {"", "Hit"})}), indent + "Hit");
    // Two stamped lines without texts are parted by a single break. Only the breaks are counted,
    // so the wording of the stamp is not tied down here.
    const std::string two = RaidModalBattleLog::BuildLogText({line(86400, "", {}), line(90000, "", {})});
    EXPECT_EQ(std::ranges::count(two, '\n'), 1) << two;
    EXPECT_EQ(RaidModalBattleLog::BuildLogText({}), "");
}

TEST(RaidSupport, WhomABossLetsOneCall) {
    struct Case {
        bool isCallHelp;
        int entryNum, callType;
        bool inGuild, others, guild;
    };
    // Call type 1 opens other users, 2 the guild and 3 both, while 0 and 4 open neither. The guild
    // also needs the player to be in one. A boss that takes no calls, or one with all 10 places
    // filled, closes both whatever its type.
    for (const auto& c : {Case{true, 1, 1, true, true, false}, Case{true, 1, 2, false, false, false},
                          Case{true, 1, 2, true, false, true}, Case{true, 1, 3, true, true, true},
                          Case{true, 1, 0, true, false, false}, Case{true, 1, 4, true, false, false},
                          Case{false, 1, 3, true, false, false}, Case{true, 10, 3, true, false, false}}) {
        const auto choice = RaidModalSupportRequest00::CanCall(c.isCallHelp, c.entryNum, 10, c.callType, c.inGuild);
        EXPECT_EQ(choice.otherUsers, c.others) << c.callType << " " << c.entryNum;
        EXPECT_EQ(choice.guild, c.guild) << c.callType << " " << c.entryNum;
    }
}

TEST(RaidSupport, CalledPlayersPageByFiveAndWrapBothWays) {
    EXPECT_EQ(RaidModalSupportRequest02::PageMax(0), 0);
    EXPECT_EQ(RaidModalSupportRequest02::PageMax(5), 1);
    EXPECT_EQ(RaidModalSupportRequest02::PageMax(6), 2);
    // Pages count from 0 and the last argument means forward. With two pages, going on from page 1
    // returns to 0, and going back from 0 leads to 1.
    EXPECT_EQ(RaidModalSupportRequest02::NextPage(1, 2, true), 0);
    EXPECT_EQ(RaidModalSupportRequest02::NextPage(0, 2, false), 1);
    EXPECT_EQ(RaidModalSupportRequest02::NextPage(0, 2, true), 1);
}

TEST(RaidPass, TheMinutesLeftStopBelowAnHour) {
    const std::int64_t now = 1'800'000'000;
    EXPECT_EQ(RaidModalPass::MinutesLeft(now + 30 * 60, now), "30");
    // Part minutes are dropped, so 1790 seconds give 29. Two hours are held at 59, and a time
    // already past gives two zeros, not a negative number.
    EXPECT_EQ(RaidModalPass::MinutesLeft(now + 30 * 60 - 10, now), "29");
    EXPECT_EQ(RaidModalPass::MinutesLeft(now + 2 * 3600, now), "59");
    EXPECT_EQ(RaidModalPass::MinutesLeft(now - 5, now), "00");
}

TEST(RaidRewards, AmountsCarryNoCount) {
    // The second value is the quantity. An amount type hides it however large it is, and another
    // type shows it only above one.
    EXPECT_FALSE(ShowsCount({DataType::Deny, 500, 500}));
    EXPECT_FALSE(ShowsCount({DataType::Farm, 1, 1001}));
    EXPECT_TRUE(ShowsCount({DataType::Farm, 3, 1001}));
    EXPECT_TRUE(IsAmountType(DataType::Point));
    EXPECT_FALSE(IsAmountType(DataType::Costume));
}

TEST(RaidEntry, ALockLastsFifteenMinutesFromItsTime) {
    UserRaidboss boss;
    boss.isLockStatus = true;
    boss.lockTime = 10'000;
    // The lock ends at 10'000 + 900, so at 10'100 there are 800 seconds left and at 10'900 none.
    // With the lock status off the time is ignored.
    EXPECT_EQ(RaidModalRaidInfoListEntry::LockLeft(boss, 10'100), 800);
    EXPECT_EQ(RaidModalRaidInfoListEntry::LockLeft(boss, 10'900), 0);
    boss.isLockStatus = false;
    EXPECT_EQ(RaidModalRaidInfoListEntry::LockLeft(boss, 10'100), 0);
}

class RaidEntryParties : public Testing::UserDataTest {};

TEST_F(RaidEntryParties, AWeakOrVanishedCompanionMakesThePartyUnfit) {
    user->Otomo = Make<UserOtomos>();
    const auto own = [&](int id, OtomoCondition condition) {
        const auto otomo = Make<UserOtomo>();
        otomo->objectId = id;
        otomo->condition = condition;
        user->Otomo->Items[id] = otomo;
        return otomo;
    };
    // Deck slots are numbered from 1, hence the shift from the vector's index.
    const auto deck = [](int no, std::vector<Ref<UserOtomo>> members) {
        const auto made = Make<Parts::ActionOtomo::DeckResult::Deck>();
        made->deckNo = static_cast<OtomoDeckNoType>(no);
        for (int i = 0; i < CountOf(members); ++i) made->otomos[i + 1] = members[i];
        return made;
    };
    const auto well = own(1, OtomoCondition::Good), weak = own(2, OtomoCondition::Weak);
    // Made without own, so the deck names a companion that the user data does not hold.
    const auto gone = Make<UserOtomo>();
    gone->objectId = 3;

    Parts::ActionOtomo::DeckResult decks;
    decks.Decks = {deck(11, {well}), deck(12, {}), deck(13, {well, weak}), deck(14, {well, gone})};
    const auto parties = RaidModalRaidInfoListEntry::MakeParties(decks);
    // Deck 12 has no members and yields no party, so the results after it move up: index 1 is deck
    // 13 with the weak companion and index 2 is deck 14.
    ASSERT_EQ(CountOf(parties), 3);
    EXPECT_EQ(parties[0]->deckNo, 11);
    EXPECT_FALSE(parties[0]->IsRaidNG);
    EXPECT_TRUE(parties[1]->IsRaidNG);
    EXPECT_TRUE(parties[2]->IsRaidNG);
    // The vanished companion's id stays in the party; it makes the party unfit but is not taken
    // out.
    EXPECT_EQ(parties[2]->otomoId, (std::vector<int>{1, 3}));
}

}  // namespace
