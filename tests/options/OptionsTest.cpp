/*
 * Checks two helpers of the option dialogs as plain static calls, so no dialog or scene is built.
 * One decides from an address and the API address whether a request may go there, the other rules
 * on volume changes and copies settings between two records.
 */
#include <gtest/gtest.h>

#include "data/user/UserOption.h"
#include "options/ModalAccountDelete.h"
#include "options/ModalOption.h"

namespace {

using MrlApp::Parts::UI::ModalAccountDelete;
using MrlApp::Parts::UI::ModalOption;

TEST(AccountDeletion, SendsTheKeyOnlyOverHttpsOrToTheGameServer) {
    const std::string api = "http://127.0.0.1:8080/api/android/";
    // Any https host passes. Plain http passes when both host and port equal those of the API,
    // whatever the path or the case of the scheme. The sixth address starts with the API's host
    // text but names another host, so comparing prefixes would not do.
    const std::pair<const char*, bool> cases[] = {
        {"https://elsewhere.example/delete", true},
        {"http://127.0.0.1:8080/account/delete", true},
        {"HTTP://127.0.0.1:8080/other", true},
        {"http://127.0.0.1:8081/account/delete", false},
        {"http://evil.example/account/delete", false},
        {"http://127.0.0.1.evil.example:8080/", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const auto& [address, isTrusted] : cases)
        EXPECT_EQ(ModalAccountDelete::IsTrustedAddress(address, api), isTrusted) << address;
}

TEST(Options, RefuseAJumpToSilenceAndCopyTheSettingsThatResetRestores) {
    // Going from 0.6 straight to 0 is refused, while 0 is accepted from 0.1, and so is a drop from
    // 0.6 to 0.3.
    EXPECT_TRUE(ModalOption::IsRefusedVolume(0.6f, 0));
    EXPECT_FALSE(ModalOption::IsRefusedVolume(0.1f, 0));
    EXPECT_FALSE(ModalOption::IsRefusedVolume(0.6f, 0.3f));

    MrlApp::Types::UserOption from, to;
    from.bgmVolume = 0.7f;
    from.isNewsNotification = false;
    from.farmAnimeType = 2;
    // This member is left out of the copy, so the target keeps its empty default.
    from.urlInfomation = "kept apart";
    ModalOption::CopySettings(from, to);
    EXPECT_EQ(to.bgmVolume, 0.7f);
    EXPECT_FALSE(to.isNewsNotification);
    EXPECT_EQ(to.farmAnimeType, 2);
    EXPECT_EQ(to.urlInfomation, "");
}

}  // namespace
