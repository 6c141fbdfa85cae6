/*
 * Builds two states on one context and records the order in which their start and end events run.
 */
#include "common/StateContext.h"

#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Common::Utility::StatePattern;

TEST(StateContext, SwitchesFromInsideASwitchAndSurvivesAnUnknownId) {
    const auto context = Make<Context>();
    std::string calls;
    for (const int id : {0, 1}) {
        const auto state = Make<State>(id, context);
        state->endEvent = [&, id] { calls += fmt::format("end{} ", id); };
        state->startEvent = [&, id] {
            calls += fmt::format("start{} ", id);
            // Switches again while the first switch is still running its start event.
            if (id == 0) context->SetState(1);
        };
    }
    EXPECT_EQ(context->CurrentStateId(), -1);
    // The loop has already taken id 1.
    EXPECT_THROW(Make<State>(1, context), std::invalid_argument);

    context->SetState(0);
    // The current state's end event runs before the unknown id throws, yet its id stays current.
    EXPECT_THROW(context->SetState(7), std::out_of_range);
    EXPECT_EQ(calls, "start0 end0 start1 end1 ");
    EXPECT_EQ(context->CurrentStateId(), 1);
}

}  // namespace
}  // namespace Testing
