/*
 * Checks the system error dialog from request to answer: how its arguments compare, that a second
 * request is refused while one is open, and when the chosen action runs. A request fills
 * UrgentSceneArgument, the scene then shows its texts, and a click stores the choice and clears
 * that argument. The action follows some frames later, so the tests step until a button can be
 * pressed or a callback has run.
 */
#include "api/SceneSystemErrorConfirm.h"

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Dialog = SceneSystemErrorConfirm;
using Kind = Dialog::KindType;

Ref<Dialog::SceneArgument> Argument(Dialog::Type type, std::initializer_list<std::pair<Kind, const char*>> texts) {
    const auto argument = Make<Dialog::SceneArgument>(type, Dialog::ExType::Normal, "");
    for (const auto& [kind, text] : texts) argument->SetKind(kind, text);
    return argument;
}

struct SceneSystemErrorConfirmTest : Testing::GlobalSceneTest {
    static Handle<SceneObject> Find(const char* name) { return Scene::FindActive(name); }
    // Looks the button up anew each frame, because the scene may not be there yet, and waits until
    // it accepts input.
    static Handle<Button> AwaitButton(const char* name) {
        EXPECT_TRUE(StepUntil([name] { return Find(name) && Find(name)->GetComponent<Button>()->IsInteractable(); }))
            << name;
        return Find(name)->GetComponent<Button>();
    }
};

// Only the other argument's texts are looked for, each by key and by text on its own.
TEST_F(SceneSystemErrorConfirmTest, ArgumentsCompareFromTheOtherSide) {
    // Against an argument with only a Body, full finds all it looks for and says equal; the other
    // way round the Ok is missing. Swapped texts still match, since a key and its text need not
    // belong together.
    const auto full = Argument(Dialog::Type::Box, {{Kind::Body, "down"}, {Kind::Ok, "OK"}});
    const struct {
        Ref<Dialog::SceneArgument> other;
        bool fullEqualsIt;
        bool itEqualsFull;
    } cases[] = {
        {Argument(Dialog::Type::Box, {{Kind::Body, "down"}, {Kind::Ok, "OK"}}), true, true},
        {Argument(Dialog::Type::Box, {{Kind::Body, "down"}}), true, false},
        {Argument(Dialog::Type::Box, {{Kind::Body, "OK"}, {Kind::Ok, "down"}}), true, true},
        {Argument(Dialog::Type::Box, {{Kind::Body, "up"}, {Kind::Ok, "OK"}}), false, false},
        {Argument(Dialog::Type::Confirm, {{Kind::Body, "down"}, {Kind::Ok, "OK"}}), false, false},
    };
    for (const auto& [other, fullEqualsIt, itEqualsFull] : cases) {
        EXPECT_EQ(full->Equals(other), fullEqualsIt);
        EXPECT_EQ(other->Equals(full), itEqualsFull);
    }
    EXPECT_FALSE(full->Equals(Make<Object>()));
    EXPECT_NE(full->HashCode(), 0);
    EXPECT_EQ(full->HashCode(), full->HashCode());
}

TEST_F(SceneSystemErrorConfirmTest, OneDialogAtATimeAndItsActionRunsOnceItIsGone) {
    // The callbacks hold the list by shared pointer, so it lives as long as they do.
    const auto ran = std::make_shared<std::vector<std::string>>();
    EXPECT_TRUE(Dialog::CreateTwoButton(
        "again?", "yes", "", [ran] { ran->push_back("yes"); },
        [ran] { ran->push_back(Find("CV_SystemErrorTwo") ? "no, while shown" : "no"); }));
    // The refused request is dropped, not queued: "later" must not turn up in the list at the end.
    EXPECT_FALSE(Dialog::CreateOneButton("later", "OK", [ran] { ran->push_back("later"); }));

    const auto no = AwaitButton("BTN_left");
    EXPECT_TRUE(Find("btn_bg_negative"));
    EXPECT_EQ(Find("TX_Message00")->GetComponent<Text>()->GetText(), "again?");
    EXPECT_EQ(Find("TXM_positive")->GetComponent<Text>()->GetText(), "yes");
    // An empty text keeps the scene's own label.
    EXPECT_EQ(Find("TXM_negative")->GetComponent<Text>()->GetText(), "No");
    EXPECT_EQ(Dialog::UrgentSceneArgument->Select, Kind::None);

    // The click clears UrgentSceneArgument, so a reference of our own is needed to read the choice
    // afterwards.
    const auto argument = Dialog::UrgentSceneArgument;
    no->onClick();
    EXPECT_EQ(argument->Select, Kind::No);
    EXPECT_FALSE(Dialog::UrgentSceneArgument);
    EXPECT_TRUE(StepUntil([ran] { return !ran->empty(); }));
    // Some more frames, in which a second run of the action would show.
    Step(5);
    EXPECT_EQ(*ran, std::vector<std::string>{"no"});
}

}  // namespace
