#include "core/Admob.h"

#include "platform/ui/Button.h"
#include "support/GlobalSceneTest.h"

namespace {

using namespace MrlApp;
using Adverts = Testing::GlobalSceneTest;

TEST_F(Adverts, EveryShowingEndsInExactlyOneCallback) {
    const auto admob = Scene::FindActive("Admob")->GetComponent<Admob>();
    const auto reaches = [&](Admob::State state) { return StepUntil([&] { return admob->GetState() == state; }); };

    for (const auto& [watchedFrames, expected] : {std::pair(10, "failed"), std::pair(400, "reward")}) {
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

}  // namespace
