/*
 * Checks the static rules of the profile dialogs against hand-made values: the texts cut from a
 * notice, the rank, the party slots and the paging of the board. The calls take their input as
 * arguments, so the tests open no scene and set up no server reply.
 */
#include <gtest/gtest.h>

#include "actions/ProfileActions.h"
#include "profile/ModalBoard.h"
#include "profile/ModalNotice.h"
#include "profile/ModalProfile.h"
#include "profile/ModalProfileOther.h"

namespace {

using namespace MrlApp::Parts;
using namespace MrlApp::Parts::UI;
using Common::Make;

TEST(Notices, ShowAShortHeadlineAndTheFirstLine) {
    PlayNotice notice;
    // The expected headline holds nothing from しました on, so a subject that starts with it leaves an
    // empty headline. The message ends before the first line break, but a text whose break comes
    // at position 0 is kept whole.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        // subject, text, headline, message
        {"招待しました（プレゼント版）", "one\ntwo", "招待", "one"},
        {"しましたしました", "\nstarts with a break", "", "\nstarts with a break"},
        {"Plain", "no break", "Plain", "no break"},
    };
    for (const auto& [subject, text, headline, message] : cases) {
        notice.subject = subject;
        notice.text = text;
        EXPECT_EQ(ModalNotice::Headline(notice), headline) << subject;
        EXPECT_EQ(ModalNotice::Message(notice), message) << text;
    }
}

TEST(Profiles, ReadNothingThatIsNotThere) {
    EXPECT_EQ(ModalProfile::RankOf({}), "-");
    EXPECT_EQ(ModalProfile::RankOf({Make<RankHistory>(12, 0, 0), Make<RankHistory>(3, 0, 0)}), "12");
    // The normal party has three slots, the raid party five.
    for (int slot = 0; slot < ModalProfileOther::PartySlots; ++slot) {
        EXPECT_EQ(ModalProfileOther::IsSlotShown(slot, ModalProfileOther::DispType::Normal), slot < 3) << slot;
        EXPECT_TRUE(ModalProfileOther::IsSlotShown(slot, ModalProfileOther::DispType::Raid)) << slot;
    }
    // After a deletion the board pages on only from a full page.
    EXPECT_TRUE(ModalBoard::IsLimitAfterDelete(9));
    EXPECT_FALSE(ModalBoard::IsLimitAfterDelete(10));
}

}  // namespace
