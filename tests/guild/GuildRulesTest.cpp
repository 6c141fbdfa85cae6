/*
 * Checks the rules behind the guild screens without opening any of them. The functions under test
 * are static or free, so each test fills in just the fields a rule needs and compares the answer.
 * They cover gauges, ticket choices, texts, sort orders, row positions and time limits, with
 * emphasis on the edges: zero, negative, missing and just past the limit.
 */
#include "guild/GuildJoinDialogs.h"
#include "guild/GuildKanriAndMemberList.h"
#include "guild/GuildKanyuu.h"
#include "guild/GuildKeijiban.h"
#include "guild/GuildMemberDialogs.h"
#include "guild/GuildPanels.h"
#include "guild/ModalGuildUIGradeup.h"
#include "support/EngineTest.h"
#include "texts/Guild.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Guild;
using testing::ElementsAre;
using Types::Guild::Facility;
using Types::Guild::FacilityType;
using Types::Guild::Member;
using Types::Guild::User;
using Types::Guild::UserGuild;

class GuildRulesTest : public Testing::EngineTest {};

Ref<User> Player(std::string id, int level) {
    const auto user = Make<User>();
    user->memberId = std::move(id);
    // The level is stored in 16 bits, so a larger number would not survive the cast.
    user->farmLv = static_cast<std::int16_t>(level);
    return user;
}

TEST_F(GuildRulesTest, GaugesNeverDivideByNothing) {
    UserGuild guild;
    guild.curGuildExp = 120;
    guild.nextGuildExp = 80;
    // The second number is what is still missing, not the goal: 120 / (120 + 80) = 0.6.
    EXPECT_FLOAT_EQ(GuildBaseInfo::GaugeOf(guild), 0.6f);
    guild.curGuildExp = guild.nextGuildExp = 0;
    EXPECT_FLOAT_EQ(GuildBaseInfo::GaugeOf(guild), 0.f);

    Facility faci;
    faci.curInvest = 8;
    faci.nextInvest = 12;
    EXPECT_FLOAT_EQ(ModalGuildUIGradeup::GaugeOf(faci), 0.4f);
    faci.curInvest = faci.nextInvest = 0;
    // With nothing invested and nothing left to invest the facility's gauge is full, while the
    // guild's is empty in the same case.
    EXPECT_FLOAT_EQ(ModalGuildUIGradeup::GaugeOf(faci), 1.f);
}

TEST_F(GuildRulesTest, TheTicketPickerOffersWhatIsOwnedAndNeeded) {
    struct Case {
        int owned, needed;
        std::size_t choices;
    };
    for (const Case& c : {Case{5, 12, 6}, Case{30, 12, 13}, Case{0, 12, 1}, Case{5, -3, 1}}) {
        // The choices run from 0 to the smaller of the two numbers. Owning 5 with 12 needed gives
        // 0 to 5, six choices, and a negative need leaves only the 0.
        const auto choices = ModalGuildUIGradeup::TicketChoices(c.owned, c.needed);
        EXPECT_EQ(choices.size(), c.choices) << c.owned << " owned, " << c.needed << " needed";
        EXPECT_EQ(choices.front(), 0);
    }
    EXPECT_EQ(ModalGuildUIGradeup::GetFacilityDescliption(FacilityType::RaidCall),
              Types::TextLabel::GUILD_FACILITY_CALLHELP);
    // A number given by cast must get an answer too: 12 has the slot-up text, and 10 an empty icon
    // name.
    EXPECT_EQ(ModalGuildUIGradeup::GetFacilityDescliption(static_cast<FacilityType>(12)),
              Types::TextLabel::GUILD_FACILITY_SLOTUP);
    EXPECT_EQ(GuildTokuten::IconName(FacilityType::RaidPassTime), "ico_watch");
    EXPECT_EQ(GuildTokuten::IconName(static_cast<FacilityType>(10)), "");
}

TEST_F(GuildRulesTest, TicketsShowGroupedUpToTheirMaximum) {
    EXPECT_EQ(TicketText(1234), "1,234");
    // Above the maximum the text stops at 999,999 and a plus sign stands for the rest.
    EXPECT_EQ(TicketText(1234567), "999,999+");
}

TEST_F(GuildRulesTest, NewsIsOneStampedLineALog) {
    // The stamps are written in the clock's zone, so it is fixed at zero offset to make them the
    // same on every machine.
    Platform::Clock::SetZone(0);
    UserGuild guild;
    for (const auto& [text, time] : {std::pair("Founded.", 1'750'000'000), std::pair("Joined.", 1'750'003'600)}) {
        const auto log = guild.logs.emplace_back(Make<Types::Guild::Log>());
        log->message = text;
        log->registTime = time;
    }
    EXPECT_EQ(GuildNews::NewsText(guild), "2025/06/15 15:06:40 Founded.\n2025/06/15 16:06:40 Joined.\n");
    // The zone is shared by the whole process. The check above is not fatal, so this line is
    // reached even when it fails.
    Platform::Clock::SetZone(std::nullopt);
}

TEST_F(GuildRulesTest, ListsSortStablyAndMemberIdsCompareAsText) {
    std::vector players{Player("9", 4), Player("10", 4), Player("2", 7)};
    // Sorts the same list in place at each call. Index 0 puts high levels first and, at equal
    // level, "10" before "9", since ids compare as text. Index 1 is the exact reverse.
    const auto order = [&](int index) {
        std::ranges::stable_sort(
            players, [index](const auto& a, const auto& b) { return GuildKanyuu::InviteUserSort(*a, *b, index); });
        std::vector<std::string> ids;
        for (const auto& p : players) ids.push_back(p->memberId);
        return ids;
    };
    EXPECT_THAT(order(0), ElementsAre("2", "10", "9"));
    EXPECT_THAT(order(1), ElementsAre("9", "10", "2"));

    std::vector<Ref<Member>> members;
    for (const char* id : {"30", "4", "100", "7"}) members.emplace_back(Make<Member>())->memberId = id;
    // The player's own entry comes first whatever its id, and the others follow in text order.
    GuildMemberList::MyMostSort(members, "7");
    std::vector<std::string> ids;
    for (const auto& m : members) ids.push_back(m->memberId);
    EXPECT_THAT(ids, ElementsAre("7", "100", "30", "4"));

    GuildList guilds;
    for (const auto& [level, members] : {std::pair(2, 5), std::pair(3, 1), std::pair(2, 9), std::pair(1, 5)}) {
        const auto guild = guilds.emplace_back(Make<UserGuild>());
        guild->lv = level;
        guild->memberNum = members;
        // Counted after the guild was added, so the ids run from 1 in the order of the pairs.
        guild->guildId = CountOf(guilds);
    }
    const auto ids_of = [&](int index) {
        // Each call starts from the order the last one left, and ties keep it. Index 0 goes by
        // level downwards, 3 by members upwards and 2 by members downwards; 4 gives the same order
        // as 3. Guilds 1 and 4 both have five members and stay in that order.
        ModalGuildUIJoin::GuildSort(guilds, index);
        std::vector<int> order;
        for (const auto& g : guilds) order.push_back(g->guildId);
        return order;
    };
    EXPECT_THAT(ids_of(0), ElementsAre(2, 1, 3, 4));
    EXPECT_THAT(ids_of(3), ElementsAre(2, 1, 4, 3));
    EXPECT_THAT(ids_of(2), ElementsAre(3, 1, 4, 2));
    EXPECT_THAT(ids_of(4), ElementsAre(2, 1, 4, 3));
}

TEST_F(GuildRulesTest, RowsStandInTwoColumnsOfThreeAPage) {
    EXPECT_EQ(GuildKanyuu::RowPosition(0, 1, true), Vec2(890, -67));
    EXPECT_EQ(GuildKanyuu::RowPosition(0, 1, false), Vec2(898, -67));
    EXPECT_EQ(GuildKanyuu::RowPosition(2, 0, false), Vec2(2686, -67));
    EXPECT_EQ(GuildRowPosition(6), Vec2(1494, -67));
    // Index 5 is the third row of the right column, two steps of 126 below -67. Index 6 starts the
    // next page at the top.
    EXPECT_EQ(GuildRowPosition(5), Vec2(890, -319));

    const auto guild = Make<UserGuild>();
    guild->memberMax = 5;
    guild->memberNum = 3;
    guild->inviteNum = 1;
    // Open invitations and join requests take up places too: 3 + 1 leaves one of the five free,
    // and the request fills it.
    EXPECT_FALSE(GuildKanyuu::IsFull(guild));
    guild->joinRequests.push_back(Make<Types::Guild::JoinUser>());
    EXPECT_TRUE(GuildKanyuu::IsFull(guild));
    EXPECT_FALSE(GuildKanyuu::IsFull(nullptr));
}

TEST_F(GuildRulesTest, TheBoardsRowsFollowTheScrollAndTheHandOverWaitsTwoWeeks) {
    // Four rows over the posts: at the top the first, further down by the pitch, toward zero.
    EXPECT_EQ(GuildKeijiban::FirstVisible(1, 10, 400), 0);
    EXPECT_EQ(GuildKeijiban::FirstVisible(0, 10, 400), (202 * 10 + 44 - 400 - 30) / 202);
    // Ten posts make 202 * 10 + 44 = 2064, of which 1664 lie outside the view of 400. Half of that
    // is 832, less 30 is 802, and 802 / 202 gives 3. At the top the -30 is cut to 0, where
    // rounding down would give -1.
    EXPECT_EQ(GuildKeijiban::FirstVisible(0.5f, 10, 400), 3);
    EXPECT_EQ(GuildKeijiban::FirstVisible(1, 0, 400), 0);

    // The limit itself still counts: 1,209,600 seconds are exactly 14 days, and one second more is
    // refused.
    EXPECT_TRUE(ModalGuildUIMember::CanTakeOver(1'209'600 + 100, 100));
    EXPECT_FALSE(ModalGuildUIMember::CanTakeOver(1'209'601 + 100, 100));
}

}  // namespace
