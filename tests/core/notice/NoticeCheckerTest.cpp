/*
 * Drives the notice checker of a loaded SceneNotice with prepared server answers, and checks what
 * it queues, merges, drops and puts on screen. Receive places notices in the shared user data,
 * raises the added flag and runs two frames in which the checker picks them up; AddNotices and
 * InsertNotices reach the queue directly. Tests then read the queue, or step until the message
 * scene appears. Showing also depends on the pauses set through SetWait and on the fade, so those
 * tests have to lift both.
 */
#include "core/notice/NoticeChecker.h"

#include "common/CanvasFadeCtrl.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserProfile.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Scenes::Notice::NoticeChecker;
using enum NoticeType;
using Kinds = std::vector<NoticeType>;

constexpr auto BonusCommand = "sm_login_bonus_get.php";
constexpr auto ProfileCommand = "sm_user_profile_get.php";

// The id defaults to 0, so notices made without one share the same id. That matters for the types
// whose duplicates are found by id.
Ref<UserNotice> Notice(NoticeType type, std::string data = {}, std::string text = {}, int id = 0) {
    auto notice = NoticeChecker::MakeNotice(type);
    notice->data = std::move(data);
    notice->text = std::move(text);
    notice->id = id;
    return notice;
}

class NoticeCheckerTest : public Testing::GlobalSceneTest {
public:
    // The profile's answer is registered before the scene loads, so that a request made during
    // loading would already find it.
    NoticeCheckerTest() {
        LoadMastersAndTexts();
        GameManager::UserData->Profile->isValid = true;
        server.Answer(ProfileCommand, R"({"header": {"svkey": "k"}})");
        Finish(Scene::Load("SceneNotice"));
        checker = Scene::Named("SceneNotice")->FindRoot("SceneNotice")->GetComponent<NoticeChecker>();
    }

    static void Receive(const std::vector<Ref<UserNotice>>& notices) {
        GameManager::UserData->Notice->notices = notices;
        GameManager::UserData->Notice->isNoticeAdd = true;
        Step(2);
    }

    Kinds Queued() const {
        Kinds types;
        for (const auto& notice : checker->Queued()) types.push_back(notice->type);
        return types;
    }

    void AnswerBonus(bool isNew) {
        const std::string series = R"({"list": [{"item": {"type": 3, "value": 100, "quantity": 1}}]})";
        // Doubled braces are literal ones in the format string. The flag prints as true or false,
        // which is valid JSON as it stands, and the same one-item list fills all five bonus
        // series.
        server.Answer(BonusCommand, fmt::format(R"({{"header": {{"svkey": "k"}}, "is_now_get": {0}, "random": {1}, )"
                                                R"("daily": {1}, "serial": {1}, "total": {1}, "regist": {1}}})",
                                                isNew, series));
    }

    // Waits for the end action, so a check that never calls it fails here instead of in the
    // assertions that follow.
    void CheckBonus() {
        bool hasEnded = false;
        checker->CheckLoginBonus([&hasEnded] { hasEnded = true; });
        EXPECT_TRUE(StepUntil([&] { return hasEnded; }));
    }

    Handle<NoticeChecker> checker;
};

TEST_F(NoticeCheckerTest, FillsFromAReply) {
    // Seven notices leave three entries. ComeBack turns into LoginBonusComeBack and goes to the
    // front, the MarketNew ahead of the level-up gives it the text "A", and PostItemNum stays. The
    // MarketNew that follows the level-up, ShopNew and SpNotice are not queued.
    Receive({Notice(MarketNew, "", "A"), Notice(LevelUp, "2"), Notice(MarketNew, "", "B"), Notice(ShopNew),
             Notice(SpNotice), Notice(PostItemNum), Notice(ComeBack)});
    EXPECT_EQ(Queued(), (Kinds{LoginBonusComeBack, LevelUp, PostItemNum}));
    EXPECT_EQ(checker->Queued().at(1)->text, "A");
    EXPECT_FALSE(GameManager::UserData->IsNoticeAdd());
}

// Three levels at once: each level-up lists its own level's offers, none of those before it.
TEST_F(NoticeCheckerTest, EachLevelUpTakesItsOwnOffers) {
    // An offer belongs to the level-up whose data equals its own. Level 4 has no offer and keeps
    // an empty text, while the two offers for level 5 are joined to "CD".
    Receive({Notice(MarketNew, "2", "A"), Notice(LevelUp, "2"), Notice(MarketNew, "3", "B"), Notice(LevelUp, "3"),
             Notice(LevelUp, "4"), Notice(MarketNew, "5", "C"), Notice(MarketNew, "5", "D"), Notice(LevelUp, "5")});
    ASSERT_EQ(Queued(), (Kinds{LevelUp, LevelUp, LevelUp, LevelUp}));
    const std::vector<std::string> texts{"A", "B", "", "CD"};
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(checker->Queued().at(i)->text, texts.at(i)) << i;
}

// A task cleared on the device joins the reply's notices in the list: the level-ups shown already stay shown, and the
// list keeps the server's words, so the market's news is not added to them a second time.
TEST_F(NoticeCheckerTest, ANoticeAddedLaterBringsBackNoneAlreadyShown) {
    Receive({Notice(MarketNew, "2", "A"), Notice(LevelUp, "2", "gift"), Notice(LevelUp, "3")});
    ASSERT_EQ(CountOf(Queued()), 2);
    checker->ClearNotice();  // as once both have been shown and closed: neither queued nor on screen

    // The list still holds the three notices of the reply, so the checker meets them again
    // together with the new one. Only the new one may enter the queue.
    GameManager::UserData->AddNotice(Notice(TaskComplete, "7", "task"));
    Step(2);
    EXPECT_EQ(Queued(), (Kinds{TaskComplete}));
    EXPECT_EQ(GameManager::UserData->Notice->notices.at(1)->text, "gift");

    // A fresh reply is different: its level-up is queued although an equal one was shown before.
    // It lines up behind the waiting task, and the offer is put on a new line after the server's
    // own text.
    Receive({Notice(MarketNew, "2", "A"), Notice(LevelUp, "2", "gift")});
    ASSERT_EQ(Queued(), (Kinds{TaskComplete, LevelUp}));
    EXPECT_EQ(checker->Queued().at(1)->text, "gift\nA");
}

TEST_F(NoticeCheckerTest, DropsDuplicatesByTheRuleOfTheirType) {
    // LevelUp goes by its data, so ids 1 and 2 with equal data count once. EventRewardRank keeps a
    // single entry even though data and id both differ. Distribute goes by id: "a" and "b" share
    // id 0 and count once, while equal data under ids 1 and 2 counts twice. Info is not compared
    // at all, and inserting null adds nothing.
    const struct {
        Ref<UserNotice> first, second;
        int queued;
    } cases[] = {
        {Notice(LevelUp, "2", "", 1), Notice(LevelUp, "2", "", 2), 1},
        {Notice(LevelUp, "2"), Notice(LevelUp, "3"), 2},
        {Notice(EventRewardRank, "1", "", 1), Notice(EventRewardRank, "2", "", 2), 1},
        {Notice(EventRewardRank, "1"), Notice(LevelUp, "1"), 2},
        {Notice(Info), Notice(Info), 2},
        {Notice(Distribute, "a"), Notice(Distribute, "b"), 1},
        {Notice(Distribute, "a", "", 1), Notice(Distribute, "a", "", 2), 2},
        {Notice(SpNotice), nullptr, 1},
    };
    for (const auto& [first, second, queued] : cases) {
        checker->ClearNotice();
        checker->AddNotices(first);
        checker->InsertNotices(second);
        EXPECT_EQ(CountOf(checker->Queued()), queued) << EnumName(first->type);
    }
}

TEST_F(NoticeCheckerTest, ShowsOneAtATimeOnceEveryPauseIsLifted) {
    checker->SetWait(true);
    Receive({Notice(CollectNew, "", "first", 1), Notice(ExpireJewelSoon), Notice(CollectNew, "", "second", 2)});
    // One false does not undo the pause: after five frames all three notices are still queued. It
    // takes the two further calls below before the first one is shown.
    checker->SetWait(false);
    Step(5);
    EXPECT_EQ(CountOf(Queued()), 3);

    checker->SetWait(false);
    checker->SetWait(false);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::Named("message_ui_00")); }));
    // The first notice has left the queue for the screen, yet a new one with its id 1 is still
    // dropped as a duplicate. The queue therefore holds just the other two.
    checker->AddNotices(Notice(CollectNew, "", "on screen", 1));
    EXPECT_EQ(Queued(), (Kinds{ExpireJewelSoon, CollectNew}));
    EXPECT_TRUE(StepUntil([this] { return checker->IsOperationSceneAction(); }));

    // A new pause takes effect at once, with no frame in between.
    checker->SetWait(true);
    EXPECT_FALSE(checker->IsOperationSceneAction());
}

// A count whose turn comes while no farm is loaded, as one in a reply at the title, waits for the next farm's frame:
// the server tells a count only when it changes. The last of each kind is the one kept.
TEST_F(NoticeCheckerTest, KeepsACountForTheFarmThatLoadsLater) {
    struct Frame {
        bool isLoaded = false;
        std::vector<std::string> told;
    };
    // Shared with the lambda below, which is stored outside this test's own variables and so must
    // own what it reads.
    const auto frame = std::make_shared<Frame>();
    auto& side = NoticeChecker::Features();
    // The exchange installs the test's handler and keeps the farm's own, which the last line puts
    // back. Features() hands out a shared object, so without that step later tests would run with
    // this handler. Returning false tells the checker that nobody took the notice and that it has
    // to keep it.
    const auto farmSide = std::exchange(side.SetNotice, [frame](const Ref<UserNotice>& notice) {
        if (frame->isLoaded) frame->told.push_back(fmt::format("{} {}", EnumName(notice->type), notice->data));
        return frame->isLoaded;
    });
    checker->SetWait(false);
    Receive({Notice(QuestNum, "2", "", 1), Notice(MissionRewardNum, "3", "", 2), Notice(QuestNum, "4", "", 3)});
    Step(10);
    // The held counts do not show in the queue, so an empty queue does not mean that they were
    // lost.
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(frame->told.empty());

    frame->isLoaded = true;
    Step(2);
    // QuestNum 4 replaced QuestNum 2 and took its own later place, which is why MissionRewardNum
    // comes first.
    EXPECT_EQ(frame->told, (std::vector<std::string>{"MissionRewardNum 3", "QuestNum 4"}));
    Receive({Notice(QuestNum, "5", "", 4)});
    Step(2);
    EXPECT_EQ(frame->told.back(), "QuestNum 5");
    EXPECT_EQ(frame->told.size(), 3u);
    side.SetNotice = farmSide;
}

TEST_F(NoticeCheckerTest, WaitsForTheCurtainToLift) {
    const auto fade = GameManager::FadeCtrl();
    fade->FadeOut(0);
    checker->SetWait(true);
    Receive({Notice(CollectNew, "", "first", 1)});
    // Lifts the pauses completely, so that the fade is the only thing left to hold the notice back
    // during the next thirty frames.
    for (int lift = 0; lift < 3; ++lift) checker->SetWait(false);
    Step(30);
    EXPECT_EQ(Queued(), (Kinds{CollectNew}));
    EXPECT_FALSE(Scene::Named("message_ui_00"));

    fade->FadeIn(0.2f);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::Named("message_ui_00")); }));
    // A partly lifted curtain is not enough: once the message scene exists, the fade's object has
    // to be inactive already.
    EXPECT_FALSE(fade->Owner()->IsActive());
}

TEST_F(NoticeCheckerTest, QueuesTheLoginBonusesOnceBehindTheNoticePage) {
    AnswerBonus(true);
    // Queued before the check, to show that the bonuses are placed ahead of what is already
    // waiting.
    checker->AddNotices(Notice(LevelUp));
    CheckBonus();
    EXPECT_EQ(Queued(), (Kinds{SpNotice, LoginBonusRandom, LoginBonusDaily, LoginBonusSerial, LoginBonusTotal,
                               LoginBonusRegist, LevelUp}));
    // Empties the record of requests, so the last line sees only what the LoginBonus notice
    // causes: the bonus already collected is not asked for again.
    server.TakeRequests();
    Receive({Notice(LoginBonus)});
    Settle();
    EXPECT_TRUE(server.TakeRequests().empty());
}

// The tutorial waits for the end action.
TEST_F(NoticeCheckerTest, EndsTheBonusCheckAlsoWithoutABonus) {
    server.Answer(BonusCommand, R"({"header": {"svkey": "k", "error": {"code": 1}}})");
    CheckBonus();
    // The answer still carries all five lists, but with is_now_get false none of them is queued.
    // Both rounds send their request, so the error before did not count as a finished check.
    AnswerBonus(false);
    CheckBonus();
    EXPECT_EQ(std::ranges::count(server.TakeRequests(), BonusCommand), 2);
    EXPECT_TRUE(Queued().empty());
}

// The bonus's reply carries no profile, so a collected one asks for it: its coins are on the counter with its dialog.
TEST_F(NoticeCheckerTest, ACollectedBonusBringsTheProfileWithItsCoins) {
    const auto& profile = GameManager::UserData->Profile;
    profile->deny = 1080;
    server.Answer(ProfileCommand, R"({"header": {"svkey": "k"}, "user_profile": {"deny": 1380}})");
    // Nothing was collected, so no profile is requested and the coins stay at 1080.
    AnswerBonus(false);
    CheckBonus();
    EXPECT_EQ(std::ranges::count(server.TakeRequests(), ProfileCommand), 0);
    EXPECT_EQ(profile->deny, 1080);

    checker->RestCheckLoginBonus();
    AnswerBonus(true);
    CheckBonus();
    EXPECT_EQ(std::ranges::count(server.TakeRequests(), ProfileCommand), 1);
    // No frame is run after CheckBonus returns, so the new profile must have arrived by the time
    // the end action is seen.
    EXPECT_EQ(profile->deny, 1380);
}

}  // namespace
