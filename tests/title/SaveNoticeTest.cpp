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
    const struct {
        const char* name;
        SaveTrouble trouble;
        std::optional<std::string> writeProblem;
        std::string standInState;
        bool isRegistered;
        std::vector<SaveNoticeWording> notices;
    } cases[] = {
        {"all well", {}, std::nullopt, "", true, {}},
        {"unwritable", {}, refused, "", true, {{TITLE_SAVE_UNWRITABLE, refused, false}}},
        {"unwritable, the stand-in's state elsewhere",
         {},
         refused,
         "/tmp/s",
         true,
         {{TITLE_SAVE_UNWRITABLE, refused, false}, {TITLE_SAVE_STAND_IN_MOVED, "/tmp/s", false}}},
        {"unwritable and set aside, the account lost",
         {.setAsideFile = "s.damaged"},
         refused,
         "",
         false,
         {{TITLE_SAVE_UNWRITABLE, refused, false}, {TITLE_SAVE_SET_ASIDE_LOST, "s.damaged", true}}},
        {"set aside, the account restored",
         {.setAsideFile = "s.damaged", .isAccountRestored = true},
         std::nullopt,
         "",
         true,
         {{TITLE_SAVE_SET_ASIDE_RESTORED, "s.damaged", false}}},
        {"the spare set aside",
         {.spareSetAside = "s.Account.damaged", .isAccountLost = true},
         std::nullopt,
         "",
         false,
         {{TITLE_SAVE_SPARE_SET_ASIDE_LOST, "s.Account.damaged", true}}},
        {"the account lost", {.isAccountLost = true}, std::nullopt, "", false, {{TITLE_SAVE_ACCOUNT_LOST, "", true}}},
    };
    for (const auto& [name, trouble, writeProblem, standInState, isRegistered, notices] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(WordSaveNotices(trouble, writeProblem, standInState, isRegistered), notices);
    }
}

}  // namespace
