#include <gtest/gtest.h>

#include "data/user/GameUserData.h"
#include "texts/Title.h"
#include "title/dialogs/ModalTitleUISaveNotice.h"

namespace {

using namespace MrlApp::Scenes::Title;
using namespace MrlApp::TextLabel;
using MrlApp::Types::SaveTrouble;

TEST(SaveNoticeTest, TellsWhatRefusedTheSaveBeforeWhatLoadingFound) {
    using enum Platform::StorageTrouble;
    const std::string path = "/data/save.db";
    // The kind of trouble picks the reason text: ReadOnly and Full differ in nothing else. A third
    // member of true, as in the row with NoPermission, turns the notice from unwritable into
    // unreadable.
    const SaveWriteProblem refused{path, ReadOnly};
    // Held has a notice text of its own, and no reason beside it.
    const SaveWriteProblem held{path, Held};
    // The game's own words for why, never the storage library's.
    const SaveNoticeWording unwritable{TITLE_SAVE_UNWRITABLE, path, false, {}, TITLE_SAVE_WHY_READ_ONLY};
    // SaveTrouble is filled by member name, which must follow the order of its declaration.
    // Entries set aside share one notice: their files are joined by a backslash and the letter n,
    // not by a line break, and the lines on what was reset do not repeat. Five entries give four
    // lines, since Farm and Quest both fall under TITLE_SAVE_RESET_OTHER.
    const struct {
        const char* name;
        SaveTrouble trouble;
        std::optional<SaveWriteProblem> writeProblem;
        std::string standInState;
        bool isRegistered;
        bool isConsentAsked;
        std::vector<SaveNoticeWording> notices;
    } cases[] = {
        {"all well", {}, std::nullopt, "", true, false, {}},
        {"unwritable", {}, refused, "", true, false, {unwritable}},
        {"a full disk",
         {},
         SaveWriteProblem{path, Full},
         "",
         true,
         false,
         {{TITLE_SAVE_UNWRITABLE, path, false, {}, TITLE_SAVE_WHY_FULL}}},
        // Not damaged: nothing set aside, and nothing written until it can be read.
        {"a save that may not be read",
         {},
         SaveWriteProblem{path, NoPermission, true},
         "",
         true,
         true,
         {{TITLE_SAVE_UNREADABLE, path, false, {}, TITLE_SAVE_WHY_NO_PERMISSION}}},
        {"unwritable, the stand-in's state elsewhere",
         {},
         refused,
         "/tmp/s",
         true,
         true,
         {unwritable, {TITLE_SAVE_STAND_IN_MOVED, "/tmp/s", false}}},
        {"unwritable and set aside, the account lost",
         {.setAsideFile = "s.damaged"},
         refused,
         "",
         false,
         false,
         {unwritable, {TITLE_SAVE_SET_ASIDE_LOST, "s.damaged", true}}},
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
        {"the terms asked again on a device that only cannot save", {}, refused, "", true, true, {unwritable}},
        // A lock that may be let go, not a disk to make room on.
        {"held by another program, and set aside",
         {.setAsideFile = "s.damaged", .isAccountRestored = true},
         held,
         "",
         true,
         false,
         {{TITLE_SAVE_HELD_ELSEWHERE, path, false}, {TITLE_SAVE_SET_ASIDE_RESTORED, "s.damaged", false}}},
    };
    // The names bind by position, so a member added to the row needs a name here in the same
    // place.
    for (const auto& [name, trouble, writeProblem, standInState, isRegistered, isConsentAsked, notices] : cases) {
        SCOPED_TRACE(name);
        // Compares whole lists, so a missing, extra or misplaced notice fails the row.
        EXPECT_EQ(WordSaveNotices(trouble, writeProblem, standInState, isRegistered, isConsentAsked), notices);
    }
}

}  // namespace
