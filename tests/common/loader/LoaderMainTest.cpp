/*
 * Queues stub units in a LoaderMain and counts how often each runs per frame. Unit records its
 * runs and can be told to be done or to throw, and Hooks records what the loader reports to its
 * owner's side. Together they show the order of the queue, the progress bar, and what failure and
 * cancelling do to waiting units. A last test checks how LoadConfig puts its addresses together.
 */
#include "common/loader/LoaderMain.h"

#include "common/loader/LoadConfig.h"
#include "common/loader/LoaderUserMain.h"
#include "support/EngineTest.h"

namespace {

using namespace Common;
using namespace Common::Loader;
using testing::ElementsAre;

struct Hooks : LoaderUserMain {
    Routine GetStartUrl() override {
        // Never ends, so the loader gets no start address and the tests work with the queue alone.
        co_await Until([] { return false; });
    }
    void LoadBegin() override { calls += "begin "; }
    void LoadEnd() override { calls += "end "; }
    void LoadProgress(LoadType type, float) override { reported = type; }

    std::string calls;
    LoadType reported{};
};

struct Unit : LoadUnit {
    using LoadUnit::LoadUnit;
    bool IsDone() const override { return isDone; }
    float Progress() const override { return 0; }
    void OnUpdate() override {
        // Counted before the throw, so a failing run counts as well.
        ++runs;
        if (fails) throw std::runtime_error("unit failed");
    }

    int runs = 0;
    bool isDone = false;
    bool fails = false;
};

struct LoaderMainTest : Testing::EngineTest {
    Ref<Unit> Queue(LoadType type, bool isCounted = false, bool isForceFirst = false) {
        const auto unit = Make<Unit>(type);
        loader->AddLoadUnit(unit, isCounted, isForceFirst);
        return unit;
    }

    Handle<Hooks> hooks = SceneObject::Create("global")->AddComponent<Hooks>();
    // Sits on the same object as the hooks and is declared after them, because its initializer
    // uses their owner.
    Handle<LoaderMain> loader = hooks->Owner()->AddComponent<LoaderMain>();
};

// Only the first 32 units of the queue run in a frame. The exclusive one stands behind them and
// has to wait, although no other exclusive unit is running.
TEST_F(LoaderMainTest, RunsTheOldest32AndNothingBehindThem) {
    std::vector<Ref<Unit>> units;
    for (int i = 0; i < 40; ++i) units.push_back(Queue(LoadType::Download));
    const auto exclusive = Queue(LoadType::Exclusive);
    Step();
    for (int i = 0; i < 40; ++i) EXPECT_EQ(units[i]->runs, i < 32 ? 1 : 0) << i;
    EXPECT_EQ(exclusive->runs, 0);
}

TEST_F(LoaderMainTest, ExclusiveUnitsTakeTurnsBesideTheOthers) {
    const auto first = Queue(LoadType::Exclusive), second = Queue(LoadType::Exclusive), api = Queue(LoadType::Api);
    // The second exclusive unit waits until the first is done, while the Api unit runs in both
    // frames.
    Step(2);
    EXPECT_THAT((std::array{first->runs, second->runs, api->runs}), ElementsAre(2, 0, 2));
    EXPECT_EQ(hooks->reported, LoadType::Api);

    // Forced to the front, it takes the turn even from the exclusive unit already running: first
    // stays at 2 runs. Once both are done, second gets its first.
    const auto urgent = Queue(LoadType::Exclusive, false, true);
    Step();
    urgent->isDone = first->isDone = true;
    Step();
    EXPECT_THAT((std::array{first->runs, second->runs, urgent->runs}), ElementsAre(2, 1, 1));
}

TEST_F(LoaderMainTest, TheBarWeighsCountedUnitsEqually) {
    std::vector<Ref<Unit>> units;
    // The stub's own progress is 0, so only finished units move the bar: one of four gives 0.25.
    for (int i = 0; i < 4; ++i) units.push_back(Queue(LoadType::Setting, true));
    ASSERT_TRUE(loader->BeginProgress());
    units[0]->isDone = true;
    Step();
    EXPECT_EQ(loader->Progress(), 0.25f);

    for (const auto& unit : units) unit->isDone = true;
    Step(5);
    EXPECT_EQ(hooks->calls, "begin end ");
    // With no counted unit left there is nothing to begin, and the bar stands at full.
    EXPECT_FALSE(loader->BeginProgress());
    EXPECT_EQ(loader->Progress(), 1);
}

TEST_F(LoaderMainTest, AFailureCancelsTheQueueAndIsReported) {
    Queue(LoadType::Setting)->fails = true;
    // Waits on a unit that did not fail itself; the cancelled queue must release it too.
    const auto waiter = StartRoutine(nullptr, Queue(LoadType::Api)->Wait());
    Step();
    EXPECT_FALSE(loader->IsLoading());
    EXPECT_TRUE(waiter->IsDone());
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("unit failed")));
}

TEST_F(LoaderMainTest, OnlyARestartDropsAUnitThatOutlastsSceneChanges) {
    const auto plain = Queue(LoadType::Api), flush = Queue(LoadType::Api);
    // Keeps the unit through CancelForSceneChange, so it still runs in the next step;
    // LoadAllCancel pays no heed to it.
    flush->OutlastsSceneChange = true;
    loader->CancelForSceneChange();
    Step();
    EXPECT_TRUE(plain->IsCancel);
    EXPECT_THAT((std::array{plain->runs, flush->runs}), ElementsAre(0, 1));
    loader->LoadAllCancel();
    EXPECT_TRUE(flush->IsCancel);
}

TEST(LoadConfigTest, BuildsItsAddressesFromTheUrlSet) {
    LoadConfig::SetResUrl("http://a/res", "7", "");
    EXPECT_EQ(LoadConfig::GetRealPath(AssetBundleLoadType::Downloads), "http://a/res/7/Android/");
    EXPECT_EQ(LoadConfig::ImageURL, "http://a/res");
    // An empty version adds no folder, and a slash already at the end is not doubled. The image
    // address falls back to the resource address only when it is empty, as above.
    LoadConfig::SetResUrl("http://a/res/", "", "http://i/");
    EXPECT_EQ(LoadConfig::AssetDownloadURL, "http://a/res/");
    EXPECT_EQ(LoadConfig::ImageURL, "http://i/");
    LoadConfig::SetApiUrl("");
    EXPECT_EQ(LoadConfig::ApiURL, LoadConfig::DefaultApiURL() + "android/");
}

}  // namespace
