/*
 * Drives the Admob component through loading and playing an advert and checks its states, its
 * callbacks and what it refuses. A showing passes from Ready through Load to LoadEnd, then through
 * Play to PlayNow, and closing the advert brings it back to Ready.
 */
#include "core/Admob.h"

#include "platform/device/Services.h"
#include "platform/ui/Button.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Adverts = Testing::GlobalSceneTest;

TEST_F(Adverts, EveryShowingEndsInExactlyOneCallback) {
    const auto admob = Scene::FindActive("Admob")->GetComponent<Admob>();
    const auto reaches = [&](Admob::State state) { return StepUntil([&] { return admob->GetState() == state; }); };

    // Closing after 10 frames ends in the failed callback, after 400 in the reward. Both rounds
    // use one component, so the second also shows that a failed showing leaves it ready to load
    // again.
    for (const auto& [watchedFrames, expected] : {std::pair(10, "failed"), std::pair(400, "reward")}) {
        // Both callbacks append here, so a second call would make the text longer and fail the
        // comparison.
        std::string calls;
        ASSERT_TRUE(reaches(Admob::State::Ready));
        EXPECT_FALSE(admob->Play({}, {}));
        EXPECT_TRUE(admob->Load({}, {}));
        EXPECT_FALSE(admob->Load({}, {}));
        ASSERT_TRUE(reaches(Admob::State::LoadEnd));

        EXPECT_TRUE(admob->Play([&] { calls += "reward"; }, [&] { calls += "failed"; }));
        ASSERT_TRUE(reaches(Admob::State::PlayNow));
        Step(watchedFrames);
        Scene::FindActive("BTN_CloseAdvert")->GetComponent<Button>()->onClick();
        ASSERT_TRUE(reaches(Admob::State::Ready));
        EXPECT_EQ(calls, expected);
        EXPECT_FALSE(Scene::Named("SceneAdvert"));
    }
}

// Reports a failed start at once. A load request that reaches it fails the test, so the refusal
// has to come from Admob itself.
struct UnavailableAdverts : AdvertService {
    void Initialize(Callback<void(bool isReady)> onEnd) override { onEnd(false); }
    void LoadRewarded(const std::string&, LoadCallback) override { ADD_FAILURE() << "asked for an advert"; }
};

using NoAdverts = Testing::EngineTest;

// Adverts are a bonus: the game goes on without them, and no error dialog sends the player to the title.
TEST_F(NoAdverts, AFailedStartIsOnlyAWarningAndRefusesEveryLoad) {
    std::vector<LogType> logged;
    const auto receiver =
        Log::AddReceiver([&](const std::string&, const std::string&, LogType type) { logged.push_back(type); });
    // The replacement must be in place before the component is created and until the Step has let
    // it start.
    const auto original = std::exchange(Services::Current().adverts, Make<UnavailableAdverts>());
    const auto admob = SceneObject::Create("Admob")->AddComponent<Admob>();
    Step();
    Services::Current().adverts = original;
    receiver->Stop();

    EXPECT_EQ(admob->GetState(), Admob::State::None);
    EXPECT_FALSE(admob->Load({}, {}));
    EXPECT_THAT(logged, testing::ElementsAre(LogType::Warning));
}

}  // namespace
