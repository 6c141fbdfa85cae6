/*
 * Checks the helpers that write a currency amount into a view, and the wait procedure that a
 * routine stays in until an end callback signals it. The amount tests build a small object tree,
 * call the helper on it and read back the text, the active icons and the overflow mark. The wait
 * test takes one procedure object through several rounds with Reset between them, so each round
 * starts from what the one before left behind.
 */
#include "core/dialogs/UIUtility.h"

#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace {

using namespace MrlApp;
using Parts::UI::UIUtility;

constexpr std::array IconNames = {"IMG_Icon_Denny",    "IMG_Icon_Stone",    "IMG_Icon_Point", "IMG_guild_ticket",
                                  "IMG_piyocubeiIcon", "IMG_pinkcubeiIcon", "IMG_icon_RP"};

// One amount as the views have it: every currency's icon, the number and, unless told otherwise, the overflow mark.
Handle<SceneObject> Amount(const std::string& name, const Handle<SceneObject>& parent, bool hasMark = true) {
    const auto amount = SceneObject::Create(name, parent);
    for (const char* icon : IconNames) SceneObject::Create(icon, amount);
    SceneObject::Create("TX_num", amount)->AddComponent<Text>();
    // Starts inactive, so a mark found active later was switched on by the helper under test.
    if (hasMark) SceneObject::Create("IMG_overflow_plus", amount)->SetActive(false);
    return amount;
}

std::string Shown(const Handle<SceneObject>& amount) { return amount->Require<Text>("TX_num")->GetText(); }

std::vector<std::string> ActiveIcons(const Handle<SceneObject>& amount) {
    std::vector<std::string> active;
    for (const char* icon : IconNames) {
        if (amount->Require(icon)->IsActive()) active.push_back(icon);
    }
    return active;
}

// Above the cap the text shows the cap itself. A view with a mark then has the mark switched on; a
// view without one gets a plus sign at the end of the text instead. isMarked is compared only
// where hasMark is true.
struct CapCase {
    DataType type;
    int num;
    bool hasMark;
    const char* text;
    bool isMarked;
    const char* icon;
};

using BeforeAfter = Testing::EngineTest;

TEST_F(BeforeAfter, EachCurrencyShowsItsIconAndStopsAtItsCap) {
    // The cap itself still counts as a normal amount: 99999999 Deny is shown unmarked, while
    // 123456789 is cut to 99,999,999 and marked. Mind the names: Jewel shows IMG_Icon_Stone,
    // whereas Stone shows IMG_guild_ticket.
    const CapCase cases[] = {
        {DataType::Deny, 123456789, true, "99,999,999", true, "IMG_Icon_Denny"},
        {DataType::Deny, 123456789, false, "99,999,999+", false, "IMG_Icon_Denny"},
        {DataType::Deny, 99999999, true, "99,999,999", false, "IMG_Icon_Denny"},
        {DataType::Jewel, 100000, true, "99,999", true, "IMG_Icon_Stone"},
        {DataType::Point, 1234, true, "1,234", false, "IMG_Icon_Point"},
        {DataType::Stone, 5, true, "5", false, "IMG_guild_ticket"},
        {DataType::Piyocube, 1000, true, "999", true, "IMG_piyocubeiIcon"},
        {DataType::PinkPiyocube, 999, true, "999", false, "IMG_pinkcubeiIcon"},
        {DataType::Rp, 100000, false, "99,999+", false, "IMG_icon_RP"},
    };
    for (const CapCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto amount = Amount("amount", nullptr, c.hasMark);
        UIUtility::SetBeforeAfterOneParams(amount, c.type, c.num);
        EXPECT_EQ(Shown(amount), c.text);
        EXPECT_THAT(ActiveIcons(amount), testing::ElementsAre(c.icon));
        if (c.hasMark) EXPECT_EQ(amount->Require("IMG_overflow_plus")->IsActive(), c.isMarked);
    }
}

TEST_F(BeforeAfter, FillsBothSidesOnlyWhereTheViewHasThem) {
    const auto dialog = SceneObject::Create("dialog");
    // The pair sits two levels down, under window and before_after, while the helper is handed
    // only the dialog and has to find the view itself.
    const auto view = SceneObject::Create("before_after", SceneObject::Create("window", dialog));
    const auto before = Amount("before", view);
    const auto after = Amount("after", view);
    UIUtility::SetBeforeAfterParams(dialog, DataType::Jewel, 1200, 200);
    EXPECT_EQ(Shown(before), "1,200");
    EXPECT_EQ(Shown(after), "200");

    // A view without the pair is left alone.
    UIUtility::SetBeforeAfterParams(SceneObject::Create("plain"), DataType::Jewel, 1, 2);
}

using WaitHandle = Testing::EngineTest;

TEST_F(WaitHandle, HandsBackWhatItWasSignalledWith) {
    const auto wait = UIUtility::CreateWaitProcedure();
    const auto argument = Make<SceneArgument>();
    argument->CallbackEnd = wait->EndModal();
    argument->CallbackEnd(argument);
    // Signalled before anyone waits: no frame goes by.
    EXPECT_TRUE(StartRoutine(nullptr, wait->Wait())->IsDone());
    EXPECT_EQ(wait->Argument(), argument);

    // A plain end action keeps what came before; a reset forgets it.
    wait->Reset();
    EXPECT_FALSE(wait->IsDone());
    // The reset wipes this argument, so the plain end action finishes the wait with none.
    wait->CallbackEndModal(argument);
    wait->Reset();
    wait->EndAction()();
    EXPECT_TRUE(wait->IsDone());
    EXPECT_FALSE(wait->Argument());

    wait->Reset();
    // The same two signals without a reset between them: the plain end action leaves the argument
    // in place.
    wait->CallbackEndModal(argument);
    wait->EndAction()();
    EXPECT_EQ(wait->Argument(), argument);

    wait->Reset();
    // This time the routine waits first. It is still pending after one frame, and the signal lets
    // it finish in the next one.
    const auto waiting = StartRoutine(nullptr, wait->Wait());
    Step();
    EXPECT_FALSE(waiting->IsDone());
    wait->EndInt()(3);
    Step();
    EXPECT_TRUE(waiting->IsDone());
    EXPECT_EQ(wait->IntArgument(), 3);
}

}  // namespace
