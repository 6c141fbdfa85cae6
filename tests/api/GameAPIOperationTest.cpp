#include "api/GameAPIOperation.h"
#include "api/GameAPIUtility.h"
#include "api/SceneSystemErrorConfirm.h"
#include "common/loader/LoadConfig.h"
#include "common/loader/LoaderMain.h"
#include "core/scenes/SceneInit.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/LocalStandIn.h"

namespace {

using namespace MrlApp;
using Response::ResponseBase;
using testing::HasSubstr;
using Dialog = SceneSystemErrorConfirm;

// Server-side sum that shows which requests were really applied. Tests read it as
// "test_tally.total", the part's name followed by the field's.
struct Tally : Object {
    static constexpr auto PartName = "test_tally";
    int total = 0;
    FIELDS(total);
};

// Every reply brings a new login key and a notice.
Ref<ResponseBase> Add(Server::Request& request) {
    request.Player().RenewLoginKey();
    request.Part<Tally>().total += request.Int("n");
    // The sum has already changed here, so a refusal has to undo it: with 0 stored, -5 gives -5
    // and is refused, and a following 2 must give 2, not -3.
    if (request.Part<Tally>().total < 0) Server::Refuse(ResponseCode::NgDenyShortage);
    const auto reply = Make<ResponseBase>();
    reply->notices = {Make<Response::Notice>()};
    // The game stores this notice when it applies the reply, so a test can tell an applied reply
    // from one that merely arrived.
    reply->notices[0]->subject = "added";
    return reply;
}

// Runs in the game's own process, so it can write the fresh key straight into the game's account.
// Both sides must start from the same key, or the first request would be rejected.
void SignIn(Server::Request& request, const std::vector<std::string>&) {
    request.SignIn(request.store.CreateAccount());
    request.Player().RenewLoginKey();
    GameManager::UserData->Account->svkey = request.Player().LoginKey();
}

const Server::Command AddCommand("sm_test_add.php", Add);
const Server::SetUpAction SignInAction("test-sign-in", SignIn);

struct Requests : Testing::GlobalSceneTest {
    Requests() {
        LoadConfig::SetApiUrl(standIn.Url());
        // This comes before the account fields are set by hand, since it gives the account a login
        // key that the server knows.
        standIn.Control("do test-sign-in");
        Account().user_key = "registered";
        Account().isLogin = true;
        Scenes::Init::SceneInit::IsInitialize = true;
    }
    // The flag is static and would otherwise carry over into the next test.
    ~Requests() override { Scenes::Init::SceneInit::ResetInit(); }

    static UserAccount& Account() { return *GameManager::UserData->Account; }

    static Ref<GameAPIOperation<ResponseBase>> Send(int n, bool isRetry = true,
                                                    const char* command = "sm_test_add.php") {
        WebForm form;
        // A wrong key on purpose. The account's current key has to take its place when the request
        // goes out; posted as it is, it would be rejected like any wrong key.
        form.AddField("svkey", "stale");
        form.AddField("n", n);
        return GameManager::GetAPI<ResponseBase>(command, form, isRetry);
    }

    static Handle<Button> AwaitButton(const std::string& name) {
        // Looked up again on each step, because the dialog that holds the button may not exist
        // yet. Being found is not enough either: a dialog can keep its button disabled while its
        // report is under way.
        const auto find = [name] { return Scene::FindActive(name); };
        EXPECT_TRUE(StepUntil([find] { return find() && find()->GetComponent<Button>()->IsInteractable(); })) << name;
        return find()->GetComponent<Button>();
    }
    static std::string TextOf(const char* name) { return Scene::FindActive(name)->GetComponent<Text>()->GetText(); }
    std::string Total() { return standIn.Control("get test_tally.total"); }

    // Members are built before the constructor's body runs, so the address is ready when the body
    // asks for it.
    Testing::LocalStandIn standIn;
};

TEST_F(Requests, GoOneAtATimeWithTheNewestLoginKey) {
    const auto first = Send(1);
    // Queued before the first reply has renewed the key, so it succeeds only if its key is filled
    // in late, when its turn comes.
    const auto second = Send(20);
    ASSERT_TRUE(StepUntil([&] {
        // Checked on each step of the wait, not just at the end, so even a brief overlap of two
        // transfers fails the test.
        EXPECT_LE(Http::ActiveCount(), 1);
        return second->IsDone();
    }));
    EXPECT_FALSE(first->IsError() || second->IsError());
    EXPECT_EQ(Total(), "21");
    EXPECT_EQ(
        standIn.Control("last"),
        fmt::format("sm_test_add.php n=20 time={} pt=2 version=140 app_version=1.0.0 data_version={} update_tutorial=",
                    StartTime, GameManager::DataVersion));
    EXPECT_EQ(GameManager::ServerTime, StartTime);
    EXPECT_EQ(GameManager::UserData->Notice->notices.at(0)->subject, "added");
}

TEST_F(Requests, TheLoginKeyReplacesEveryPairAndCannotAddFields) {
    Account().svkey = "K&n=9";
    // The empty piece and the nameless "=x" are dropped, and both svkey entries get the new key,
    // even the last one, which has no "=". Escaping turns "K&n=9" into "K%26n%3D9", so the key
    // cannot open a second pair named n.
    EXPECT_EQ(GameAPIUtility::ReplaceSvkey("&a=1&=x&svkey=old&b=2&svkey"), "a=1&svkey=K%26n%3D9&b=2&svkey=K%26n%3D9");
}

// A start-up command may be answered without a login key, which then signs the player out; any other fails.
TEST_F(Requests, OnlyAStartUpReplyMayComeWithoutALoginKey) {
    standIn.Control("fail no-svkey");
    // The command's name makes the difference: the same fault on the default command ends in the
    // dialog with code -40001.
    const auto terms = Send(1, true, "sm_get_agree_text.php");
    Finish(terms);
    EXPECT_FALSE(terms->IsError());
    EXPECT_EQ(Account().svkey, "");
    EXPECT_FALSE(Account().isLogin);
    EXPECT_FALSE(Dialog::UrgentSceneArgument);
}

TEST_F(Requests, ARefusalIsLeftToTheCallerAndUndoneOnTheServer) {
    const auto refused = Send(-5);
    Finish(refused);
    EXPECT_EQ(refused->GetResponse()->ErrorCode(), ResponseCode::NgDenyShortage);
    // Add renews the login key before it refuses, so this request also shows that game and server
    // still agree on the key after a refusal.
    Finish(Send(2));
    EXPECT_EQ(Total(), "2");
}

TEST_F(Requests, TheStandInRejectsAWrongKeyAndAnUnknownCommand) {
    // While a dialog is up, later failures end without one.
    Dialog::CreateOneButton("up", "OK", {});
    const auto unknown = Send(1, true, "sm_nothing.php");
    Finish(unknown);
    EXPECT_EQ(unknown->ErrorMessage, "error code : -3000");

    // Overwrites the key that the sign-in stored, so this is what gets posted in place of "stale".
    Account().svkey = "guessed";
    const auto stranger = Send(1);
    Finish(stranger);
    EXPECT_THAT(stranger->ErrorMessage, HasSubstr("another device"));
    EXPECT_EQ(Total(), "0");
}

TEST_F(Requests, ANetworkFailureAsksAndRetries) {
    for (const std::string fault : {"drop", "stall", "http 503", "not-json"}) {
        // A stalled transfer ends only by its time limit, so the limit is cut to half a second for
        // this round.
        if (fault == "stall") Http::SetLockstep(1, 0.5);
        standIn.Control("fail " + fault);
        const auto request = Send(1);
        const auto yes = AwaitButton("BTN_right");
        EXPECT_THAT(TextOf("TX_Message00"), HasSubstr("Could not reach the server")) << fault;
        EXPECT_FALSE(request->IsDone());
        // Restores the usual limit before the click, so that the retry does not run under the
        // short one.
        Http::SetLockstep(1);
        yes->onClick();
        Finish(request);
        EXPECT_FALSE(request->IsError()) << fault;
    }
    // Four rounds of 1 make 4: each request counts once, although it was sent twice.
    EXPECT_EQ(Total(), "4");
    // The retry goes on with the form of the first go, so the common fields appear in it a second
    // time.
    EXPECT_THAT(standIn.Control("last"), testing::ContainsRegex("pt=2.*pt=2"));
}

// Only a request that never went out may take its form back; a retry's first go may have reached the server.
TEST_F(Requests, OnlyARequestThatNeverWentOutIsDroppedUnsent) {
    // Shared and captured by value, so the counter lives as long as any callback that holds it.
    const auto unsent = std::make_shared<int>(0);
    const auto count = [unsent] { ++*unsent; };
    const auto waiting = Send(1);
    waiting->OnDroppedUnsent = count;
    // No frame has been stepped since Send, so the request is still waiting in the queue.
    GameManager::Loader()->LoadAllCancel();
    Finish(waiting);
    EXPECT_TRUE(waiting->IsError());
    EXPECT_EQ(*unsent, 1);

    // The server adds the 2 and only the reply is lost. The cancelled retry must therefore not
    // count as unsent: the counter stays at 1 and the total at 2.
    standIn.Control("fail drop-after");
    const auto retried = Send(2);
    retried->OnDroppedUnsent = count;
    AwaitButton("BTN_right")->onClick();
    ASSERT_TRUE(StepUntil([&] { return retried->IsRetry; }));
    GameManager::Loader()->LoadAllCancel();
    Finish(retried);
    EXPECT_TRUE(retried->IsError());
    EXPECT_EQ(*unsent, 1);
    EXPECT_EQ(Total(), "2");
}

// The prompt outlasts scene changes, which drop the loader's units, and title restarts, which end the session.
TEST_F(Requests, APromptThatOutlivedItsUnitOrSessionStillEndsTheRequest) {
    standIn.Control("fail drop");
    const auto dropped = Send(1);
    const auto yes = AwaitButton("BTN_right");
    // Drops the unit behind the open prompt, so the click has to get the request going again by
    // itself.
    GameManager::Loader()->CancelForSceneChange();
    yes->onClick();
    Finish(dropped);
    EXPECT_FALSE(dropped->IsError());
    EXPECT_EQ(Total(), "1");

    standIn.Control("fail drop");
    const auto stale = Send(2);
    const auto again = AwaitButton("BTN_right");
    ++GameManager::SessionNo;
    // Stands for a request of the new session. The old one must end without lowering a flag that
    // is no longer its own.
    GameManager::IsGameAPIOccur = true;
    again->onClick();
    Finish(stale);
    EXPECT_EQ(stale->ErrorMessage, "Cancelled");
    EXPECT_TRUE(GameManager::IsGameAPIOccur) << "the next session's request is still under way";
    EXPECT_EQ(Total(), "1");
}

// Takes the request by value, so the coroutine's frame holds its own Ref while suspended; a
// reference could outlive what it refers to.
Routine AwaitAnswer(Ref<GameAPIOperation<ResponseBase>> request) { co_await request; }

// Nothing would ever start it again, and whoever waits for it would wait for good.
TEST_F(Requests, ARequestDroppedBeforeItStartedEndsAsFailed) {
    const auto sceneChange = [] { GameManager::Loader()->CancelForSceneChange(); };
    const auto titleRestart = [] { GameManager::Loader()->LoadAllCancel(); };
    for (const auto& cancel : {Callback<>(sceneChange), Callback<>(titleRestart)}) {
        const auto request = Send(1);
        const auto waiter = StartRoutine(nullptr, AwaitAnswer(request));
        cancel();
        // Finishes the waiting routine rather than the request, which proves that the cancellation
        // wakes whoever awaits it.
        Finish(waiter);
        EXPECT_TRUE(request->IsError());
        EXPECT_EQ(request->ErrorMessage, "Cancelled");
        EXPECT_FALSE(request->GetResponse() || GameManager::IsGameAPIOccur || Dialog::UrgentSceneArgument);
    }
    EXPECT_EQ(standIn.Control("count"), "0");

    // One that was under way goes on to its reply.
    const auto running = Send(2);
    // Once a transfer is active, the same cancellation that ended the queued requests above must
    // leave this one alone.
    ASSERT_TRUE(StepUntil([] { return Http::ActiveCount() > 0; }));
    titleRestart();
    Finish(running);
    EXPECT_FALSE(running->IsError());
    EXPECT_EQ(Total(), "2");
}

// The caller shows ErrorMessage: the game's words, not the transfer's, which go to the log.
TEST_F(Requests, WithoutRetryALostReplyEndsQuietlyAndIsNotPostedAgain) {
    Log::SetEnabled(true);  // the game switches it off as it starts
    std::vector<std::string> warnings;
    const auto receiver = Log::AddReceiver([&warnings](const std::string& text, const std::string&, LogType type) {
        if (type == LogType::Warning) warnings.push_back(text);
    });
    // Declared after the vector, so it runs first on the way out and the receiver never writes to
    // a destroyed vector.
    const ScopeExit stop([receiver] { receiver->Stop(); });
    standIn.Control("fail drop-after");
    const auto request = Send(1, false);
    Finish(request);
    EXPECT_TRUE(request->IsError());
    EXPECT_EQ(request->ErrorMessage, "Could not reach the server.\nTry to connect again?");
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("the transfer failed: ")));
    EXPECT_FALSE(GameManager::IsGameAPIOccur || Dialog::UrgentSceneArgument);
    // The request did reach the server and was applied, so posting it again could have added 1
    // twice.
    EXPECT_EQ(standIn.Control("count"), "1");
    EXPECT_EQ(Total(), "1");
}

// A reply would be read with the tables that the restart has dropped. The next session signs in again.
TEST_F(Requests, ATitleRestartEndsTheRequestsOfItsSession) {
    const auto late = Send(1);
    // One request is on the wire and one still queued, so the restart meets both states.
    const auto waiting = Send(20);
    ASSERT_TRUE(StepUntil([] { return Http::ActiveCount() > 0; }));
    // What the restart does: it drops the session and frees the way.
    ++GameManager::SessionNo;
    GameManager::IsGameAPIOccur = false;
    // With the way free, the queued request gets its turn, but its session is over and it ends
    // unsent; the server's count stays at 1.
    Finish(waiting);
    // The next session's first request goes out.
    GameManager::IsGameAPIOccur = true;
    Finish(late);

    for (const auto& request : {late, waiting}) {
        EXPECT_TRUE(request->IsError());
        EXPECT_EQ(request->ErrorMessage, "Cancelled");
    }
    // The late reply did carry the notice "added", but it must not reach the new session's data.
    EXPECT_TRUE(GameManager::UserData->Notice->notices.empty());
    EXPECT_TRUE(GameManager::IsGameAPIOccur) << "the next session's request is still under way";
    EXPECT_FALSE(Dialog::UrgentSceneArgument);
    EXPECT_EQ(standIn.Control("count"), "1");
    EXPECT_EQ(Total(), "1");
}

// The reply came in the old session and its reader wakes only after the restart: it would be applied to the new
// session's tables, which the start-up load has not filled yet.
TEST_F(Requests, AReplyTakenBeforeATitleRestartIsNotReadAfterIt) {
    const auto request = Send(1);
    Finish(request);
    ASSERT_FALSE(request->IsError());
    ASSERT_TRUE(request->GetResponse());
    // Only the session number changes, not the request, so GetResponse has to compare sessions at
    // each call instead of once on arrival.
    ++GameManager::SessionNo;
    EXPECT_FALSE(request->GetResponse());
    EXPECT_EQ(Total(), "1");

    // One of the new session reads its reply.
    const auto next = Send(2);
    Finish(next);
    EXPECT_TRUE(next->GetResponse());
}

TEST_F(Requests, ADroppedDialogDoesNotHoldUpTheReportOfTheOpenOne) {
    // The fault names its command, so it does not hit the error report that the dialog below
    // sends.
    standIn.Control("fail sm_test_add maintenance");
    const auto request = Send(1);
    Dialog::CreateOneButton("oops", "OK", {}, {}, Dialog::ExType::ClientError, "trace");
    AwaitButton("BTN_center");
    // The maintenance dialog is dropped because "oops" is already up, yet its request still has to
    // end as failed.
    EXPECT_TRUE(request->IsDone() && request->IsError());
    EXPECT_EQ(TextOf("TX_Message00"), "oops");
    EXPECT_EQ(standIn.Control("get client_errors.reports.0.text"), "\"trace\"");
}

TEST_F(Requests, ACancelledReportFreesTheButtonWhoseActionMayOpenTheNextDialog) {
    // Keeps the way occupied, so the dialog's report cannot go out and only a cancellation can
    // free the button.
    GameManager::IsGameAPIOccur = true;
    Dialog::CreateOneButton(
        "first", "OK", [] { Dialog::CreateOneButton("second", "OK", {}); }, {}, Dialog::ExType::ClientError);
    const auto canceller = EveryFrame(nullptr, [] { GameManager::Loader()->LoadAllCancel(); });
    GameManager::Loader()->SetEnabled(false);
    AwaitButton("BTN_center")->onClick();
    // The action runs from the first dialog's own click. That dialog must no longer count as open
    // by then, or "second" would be dropped.
    Step(5);
    EXPECT_EQ(TextOf("TX_Message00"), "second");
}

// The fault is the text after "fail ". The body and the report are matched as parts of a longer
// text, the button's label exactly.
struct FatalCase {
    const char* fault;
    const char* body;
    const char* button;
    // Empty when nothing is reported.
    std::string report;
};

// The test library finds this by its argument's type and names a failing row by its fault instead
// of dumping its bytes.
void PrintTo(const FatalCase& it, std::ostream* out) { *out << it.fault; }

struct FatalReplies : Requests, testing::WithParamInterface<FatalCase> {};

TEST_P(FatalReplies, ShowTheirDialogAndLeadToTheTitle) {
    const FatalCase& expected = GetParam();
    standIn.Control(std::string("fail ") + expected.fault);
    const auto request = Send(1);
    const auto button = AwaitButton("BTN_center");

    EXPECT_THAT(TextOf("TX_Message00"), HasSubstr(expected.body));
    EXPECT_EQ(TextOf("TXM_positive"), expected.button);
    EXPECT_FALSE(Account().isLogin);
    // Read without further waiting, because the button is enabled only once the report has ended.
    EXPECT_EQ(standIn.Control("count sm_client_error"), expected.report.empty() ? "0" : "1");
    EXPECT_THAT(standIn.Control("last sm_client_error"), HasSubstr(expected.report));

    button->onClick();
    Finish(request);
    EXPECT_TRUE(request->IsError());
    EXPECT_FALSE(request->GetResponse());
    // The scene loads over several frames after the click, so this steps until it is there.
    EXPECT_TRUE(StepUntil([] { return GameManager::IsSceneLoaded(SceneId::SceneTitle); }));
    EXPECT_FALSE(GameManager::IsGameAPIOccur);
}

// In the row with code 77, the server's text holds an escaped line break between a and b. The
// report must give "77:ab": the code, a colon and the text with the break taken out.
const FatalCase FatalCases[] = {
    {"maintenance", "\nThe game is under maintenance.\nBack to the title.", "To the title", ""},
    {"app-update", "A new version of the app", "To the title", ""},
    {"data-update", "New game data", "To the title", ""},
    {"other-device", "another device", "To the title", ""},
    {"message Back at noon", "Back at noon", "OK", ""},
    {"refuse -9000", "maintenance", "To the title", ""},
    {"code 77 a\\nb", "error code : 77", "To the title", "errType=1 errString=77:ab "},
    {"refuse -50001 why", "error code : -50001", "To the title", "errString=-50001:why"},
    {"no-svkey", "error code : -40001", "To the title", "svkeyが不正です"},
    // A broken reply has no code of the server's to show. The new login key is lost with it, so this report is
    // refused in its turn.
    {"bad-digest", "The data received is not valid", "To the title", "-1:The data received is not valid"},
};

// With an empty prefix, the tests are told apart by row index alone, so a row inserted in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(, FatalReplies, testing::ValuesIn(FatalCases));

}  // namespace
