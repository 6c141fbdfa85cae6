#include <gtest/gtest.h>

#include "data/user/GameUserData.h"
#include "texts/Title.h"
#include "title/dialogs/ModalTitleUISaveNotice.h"

namespace {

using namespace MrlApp::Scenes::Title;
using namespace MrlApp::TextLabel;
using MrlApp::Types::SaveTrouble;

TEST(SaveNoticeTest, TellsWhatRefusedTheSaveBeforeWhatLoadingFound) {
    const std::string refused = "/data/save.db: Read-only file system";
    const std::string held = "/data/save.db: database is locked";
    const struct {
        const char* name;
        SaveTrouble trouble;
        std::optional<std::string> writeProblem;
        std::string standInState;
        bool isRegistered;
        bool isConsentAsked;
        std::vector<SaveNoticeWording> notices;
        bool isHeldElsewhere = false;
    } cases[] = {
        {"all well", {}, std::nullopt, "", true, false, {}},
        {"unwritable", {}, refused, "", true, false, {{TITLE_SAVE_UNWRITABLE, refused, false}}},
        {"unwritable, the stand-in's state elsewhere",
         {},
         refused,
         "/tmp/s",
         true,
         true,
         {{TITLE_SAVE_UNWRITABLE, refused, false}, {TITLE_SAVE_STAND_IN_MOVED, "/tmp/s", false}}},
        {"unwritable and set aside, the account lost",
         {.setAsideFile = "s.damaged"},
         refused,
         "",
         false,
         false,
         {{TITLE_SAVE_UNWRITABLE, refused, false}, {TITLE_SAVE_SET_ASIDE_LOST, "s.damaged", true}}},
        {"set aside, the account restored, the terms asked again",
         {.setAsideFile = "s.damaged", .isAccountRestored = true},
         std::nullopt,
         "",
         true,
         true,
         {{TITLE_SAVE_SET_ASIDE_RESTORED, "s.damaged", false, {TITLE_SAVE_AGREE_AGAIN}}}},
        {"set aside with the stand-in's state elsewhere: the terms said with what loading found",
         {.setAsideFile = "s.damaged", .isAccountRestored = true},
         std::nullopt,
         "/tmp/s",
         true,
         true,
         {{TITLE_SAVE_STAND_IN_MOVED, "/tmp/s", false},
          {TITLE_SAVE_SET_ASIDE_RESTORED, "s.damaged", false, {TITLE_SAVE_AGREE_AGAIN}}}},
        {"the spare set aside",
         {.spareSetAside = "s.Account.damaged", .isAccountLost = true},
         std::nullopt,
         "",
         false,
         false,
         {{TITLE_SAVE_SPARE_SET_ASIDE_LOST, "s.Account.damaged", true}}},
        {"the spare alone set aside, by its number only: the account stands",
         {.spareSetAside = "s.Account.damaged"},
         std::nullopt,
         "",
         true,
         false,
         {{TITLE_SAVE_SPARE_SET_ASIDE_KEPT, "s.Account.damaged", false}}},
        {"the store and the spare set aside: both named",
         {.setAsideFile = "s.damaged", .spareSetAside = "s.Account.damaged", .isAccountLost = true},
         std::nullopt,
         "",
         false,
         false,
         {{TITLE_SAVE_BOTH_SET_ASIDE_LOST, "s.damaged\\ns.Account.damaged", true}}},
        {"the account lost",
         {.isAccountLost = true},
         std::nullopt,
         "",
         false,
         false,
         {{TITLE_SAVE_ACCOUNT_LOST, "", true}}},
        {"entries set aside: each named, and what became of each part said once",
         {.isAccountRestored = true,
          .entriesSetAside = {{"Account", "s.Account.entry.damaged"},
                              {"Option", "s.Option.entry.damaged"},
                              {"Explore;", "s.Explore;.entry.damaged"},
                              {"Farm", "s.Farm.entry.damaged"},
                              {"Quest", "s.Quest.entry.damaged"}}},
         std::nullopt,
         "",
         true,
         false,
         {{TITLE_SAVE_ENTRIES_SET_ASIDE,
           "s.Account.entry.damaged\\ns.Option.entry.damaged\\ns.Explore;.entry.damaged\\ns.Farm.entry.damaged\\ns."
           "Quest.entry.damaged",
           false,
           {TITLE_SAVE_RESET_ACCOUNT_RESTORED, TITLE_SAVE_RESET_OPTION, TITLE_SAVE_RESET_EXPLORE,
            TITLE_SAVE_RESET_OTHER}}}},
        // Told once, with the entry, and the way back offered there.
        {"the account's entry set aside without a spare",
         {.isAccountLost = true, .entriesSetAside = {{"Account", "a"}, {"Version", "v"}}},
         std::nullopt,
         "",
         false,
         true,
         {{TITLE_SAVE_ENTRIES_SET_ASIDE, "a\\nv", true, {TITLE_SAVE_RESET_ACCOUNT_LOST, TITLE_SAVE_AGREE_AGAIN}}}},
        {"the terms asked again on a device that only cannot save",
         {},
         refused,
         "",
         true,
         true,
         {{TITLE_SAVE_UNWRITABLE, refused, false}}},
        // A lock that may be let go, not a disk to make room on.
        {"held by another program, and set aside",
         {.setAsideFile = "s.damaged", .isAccountRestored = true},
         held,
         "",
         true,
         false,
         {{TITLE_SAVE_HELD_ELSEWHERE, held, false}, {TITLE_SAVE_SET_ASIDE_RESTORED, "s.damaged", false}},
         true},
    };
    for (const auto& [name, trouble, writeProblem, standInState, isRegistered, isConsentAsked, notices,
                      isHeldElsewhere] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WordSaveNotices(trouble, writeProblem, standInState, isRegistered, isConsentAsked, isHeldElsewhere),
                  notices);
    }
}

}  // namespace
