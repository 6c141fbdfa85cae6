/*
 * Runs small actions frame by frame and checks how each kind of ending shows in the operation, the
 * result and the log. Answered feeds a made-up reply into one of the two checks of
 * MirrelActionBase, and Family chains callbacks as sub-actions. Both wait a frame before they act,
 * so ASyncExecute alone settles nothing and a test must call Step before it looks. ActionException
 * becomes the action's result, while a different exception ends in the log.
 */
#include "api/LoadUnitActions.h"
#include "api/MirrelActionMany.h"
#include "data/response/ResponseBase.h"
#include "support/EngineTest.h"

namespace {

using namespace MrlApp;
using Code = MirrelActionResultCode;
using MirrelActionTest = Testing::EngineTest;

// Meets a reply with that error code after a frame.
class Answered : public MirrelActionBase {
public:
    explicit Answered(int code, bool isServerCheck = false) : _code(code), _isServerCheck(isServerCheck) {}

private:
    // SetOk is reached only when the check lets the reply through; a refusal leaves as an
    // exception and the code it carries becomes the result.
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation>) override {
        co_await NextFrame();
        const auto reply = Make<Response::ResponseBase>();
        reply->header->error->code = static_cast<ResponseCode>(_code);
        reply->header->error->message = "{said}";
        _isServerCheck ? checkServerError(reply) : checkError(reply);
        Result->SetOk();
    }

    int _code;
    bool _isServerCheck;
};

// Each callback runs in a sub-action of its own, one frame after that sub-action starts, so a
// throw comes from inside the running family and not from Add.
struct Family : MirrelActionMany {
    struct Member : SubAction {
        Routine UpdateAction(Ref<MirrelOperation>) override {
            co_await NextFrame();
            work.CallIfSet();
        }

        Callback<> work;
    };

    void Add(Callback<> work) {
        const auto member = Make<Member>();
        member->work = std::move(work);
        _AddSubAction(member);
    }
};

// The check decides as much as the code does: 1001 is NgDenyShortage for checkError but a plain
// NgServerError for checkServerError. The braces in "{said}" must come out untouched, also where
// the message is set into a longer text.
TEST_F(MirrelActionTest, TurnsReplyCodesIntoResults) {
    const struct {
        int reply;
        bool isServerCheck;
        Code result;
        const char* message;
        int responseCode;
    } cases[] = {
        {0, false, Code::Ok, "OK.", 0},
        {2003, false, Code::NgTextNgWord, "{said}", 0},
        {2004, false, Code::NgServerError, "{said}", 0},
        {1001, false, Code::NgDenyShortage, "Not enough coins to buy this: NgDenyShortage", 1001},
        {11007, false, Code::NgUnnecessary, "There is no need: {said}", 11007},
        {12345, false, Code::NgServerError, "Server error of an unknown cause: 12345: {said}", 12345},
        {1001, true, Code::NgServerError, "{said}", 0},
        {-30002, true, Code::NgDataUpdate, "{said}", -30002},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reply);
        const auto action = Make<Answered>(expected.reply, expected.isServerCheck);
        const auto operation = action->ASyncExecute();
        Step();
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(action->Result->ResultCode, expected.result);
        EXPECT_EQ(action->Result->Message, expected.message);
        EXPECT_EQ(action->Result->ResponseCode, expected.responseCode);
    }
    // Called outside a coroutine, so the exception reaches the caller directly.
    EXPECT_THROW(Make<Answered>(0)->checkError(nullptr), ActionException);
}

TEST_F(MirrelActionTest, AFamilyStopsAtItsFailureAndKeepsNothingOfIt) {
    const auto family = Make<Family>();
    // An empty callback is skipped by CallIfSet, so this member simply succeeds.
    family->Add({});
    family->Add([] { throw ActionException(Code::NgOver, "too many"); });
    family->Add({});
    const auto operation = family->ASyncExecute();
    Step(5);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(family->Result->ResultCode, Code::NgOver);
    EXPECT_TRUE(family->SubActions.empty());
}

TEST_F(MirrelActionTest, AnyOtherExceptionGoesToTheLogAndLeavesTheOperationUndone) {
    const auto family = Make<Family>();
    family->Add([] { throw MirrelException(7, "broken"); });
    const auto operation = family->ASyncExecute();
    Step(5);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(family->Result->ResultCode, Code::NgServerError);
    EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("error code : 7")));
}

// Each of the four actions takes two updates, one that starts it and one that finds it ended,
// which gives eight values. The second action fails with 1001 and still adds its quarter.
TEST_F(MirrelActionTest, AUnitGoesOnAfterAFailedAction) {
    const auto unit = Make<LoadUnitActions>();
    for (const int code : {0, 1001, 0, 0}) unit->Add(Make<Answered>(code));
    std::vector<float> progress;
    // The limit of 20 frames ends the test if the unit never gets done.
    for (int frame = 0; frame < 20 && !unit->IsDone(); ++frame, Step()) {
        unit->OnUpdate();
        progress.push_back(unit->Progress());
    }
    EXPECT_THAT(progress, testing::ElementsAre(0, 0.25f, 0.25f, 0.5f, 0.5f, 0.75f, 0.75f, 1));
}

}  // namespace
