/*
 * Covers two judgements about an account: whether a registration form may be sent or shows a
 * problem, and whether a link's text holds a complete sign-in. Both work on plain values, without
 * a screen or a server.
 */
#include <gtest/gtest.h>

#include "data/response/AccountReplies.h"
#include "title/account/AccountLink.h"
#include "title/account/RegistrationForm.h"

namespace {

using namespace MrlApp::Scenes::Title;

TEST(RegistrationFormTest, JudgesItsFields) {
    const std::string good = "12345678", longest(20, 'x'), tooLong(21, 'x');
    // The two answers are independent: a fourth field equal to the id stops the sending without
    // showing a problem, and beside another id it passes. As the id, 7 characters are a problem, 8
    // and 20 pass, and 21 are a problem again.
    const struct {
        RegistrationForm form;
        bool canSend, hasProblem;
    } cases[] = {
        {{"", "", "", "", ""}, false, false},           {{"1234567", good, good, "", ""}, false, true},
        {{good, good, good, "", ""}, true, false},      {{longest, longest, longest, "", ""}, true, false},
        {{tooLong, good, good, "", ""}, false, true},   {{"", good, good, "", ""}, false, false},
        {{good, "", "", "", ""}, false, false},         {{good, tooLong, tooLong, "", ""}, false, true},
        {{good, good, longest, "", ""}, false, true},   {{good, good, good, good, ""}, false, false},
        {{longest, good, good, good, ""}, true, false}, {{longest, good, good, "", good}, false, true},
    };
    for (const auto& [form, canSend, hasProblem] : cases) {
        SCOPED_TRACE(form.id + "/" + form.password + "/" + form.reEntry);
        EXPECT_EQ(form.CanSend(), canSend);
        EXPECT_EQ(form.HasProblem(), hasProblem);
    }
}

TEST(AccountLinkTest, TakesOnlyAWholeAccountFromALink) {
    const auto account = AccountLink::ParseSignIn(R"({"account": {"user_key": "k", "view_id": "v", "is_name": 1}})");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->user_key, "k");
    EXPECT_EQ(account->is_name, 1);
    // Broken JSON, a wrong shape and an account without its view_id give no account, and no
    // exception reaches the caller.
    for (const auto* json : {"", "{", "[]", "{}", R"({"account": null})", R"({"account": {"user_key": "k"}})",
                             R"({"account": {"user_key": "", "view_id": "v"}})"}) {
        EXPECT_FALSE(AccountLink::ParseSignIn(json)) << json;
    }
}

}  // namespace
