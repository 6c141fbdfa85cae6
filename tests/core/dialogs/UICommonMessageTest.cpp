#include "core/dialogs/UICommonMessage.h"

#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Parts::UI::UICommonMessage;

class UICommonMessageTest : public Testing::GlobalSceneTest {
public:
    UICommonMessageTest() {
        LoadMastersAndTexts();
        GameManager::UserData->Profile->isValid = true;
    }

    static std::string Shown() {
        const auto text = Scene::FindActive("message_ui_00/TX_message");
        return text ? text->GetComponent<Text>()->GetText() : std::string{};
    }

    void Say(const std::string& words) {
        UICommonMessage::Create(
            words, [this, words](Ref<SceneArgument>) { ended.push_back(words); }, UISortOrder::MainMenuOnModal);
    }

    std::vector<std::string> ended;
};

// Two words of one action, or of two quick taps: each shows for its own time, in turn, and each caller hears
// of its end only after its word has been seen.
TEST_F(UICommonMessageTest, WordsAskedForWhileOneShowsFollowItInTurn) {
    Say("first");
    Step(2);
    Say("second");
    Say("third");
    ASSERT_TRUE(StepUntil([] { return Shown() == "first"; }));
    for (const std::string words : {"second", "third"}) {
        ASSERT_TRUE(StepUntil([&words] { return Shown() == words; })) << words;
        EXPECT_EQ(ended.back(), words == "second" ? "first" : "second");
    }
    ASSERT_TRUE(StepUntil([] { return !Scene::Named("message_ui_00"); }));
    EXPECT_EQ(ended, (std::vector<std::string>{"first", "second", "third"}));
}

// A grey button tapped again while its word shows or waits says it once, where each tap would queue it anew.
TEST_F(UICommonMessageTest, AWordTappedOutAgainIsSaidOnce) {
    const auto tap = [](const std::string& words) { UICommonMessage::Create(words, {}, UISortOrder::MainMenuOnModal); };
    tap("grey");
    tap("other");
    tap("grey");
    ASSERT_TRUE(StepUntil([] { return Shown() == "grey"; }));
    tap("grey");
    tap("other");
    std::vector<std::string> shown;
    while (StepUntil([&shown] { return !Shown().empty() && (shown.empty() || Shown() != shown.back()); }))
        shown.push_back(Shown());
    EXPECT_EQ(shown, (std::vector<std::string>{"grey", "other"}));
}

// A word withdrawn while it waits behind another, its grey button lit meanwhile, is never shown, and the one before
// it ends as ever: the queue it left empty is not read.
TEST_F(UICommonMessageTest, AWordWithdrawnWhileItWaitsIsNeverShown) {
    Say("first");
    ASSERT_TRUE(StepUntil([] { return Shown() == "first"; }));
    UICommonMessage::Create("grey", {}, UISortOrder::MainMenuOnModal);
    UICommonMessage::Withdraw("grey");
    ASSERT_TRUE(StepUntil([] { return !Scene::Named("message_ui_00"); }));
    Step(30);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ended, (std::vector<std::string>{"first"}));
    UICommonMessage::Create("later", {}, UISortOrder::MainMenuOnModal);
    EXPECT_TRUE(StepUntil([] { return Shown() == "later"; }));
}

}  // namespace
