/*
 * Packs three small bundles, serves them from a canned server and follows a LoadManager through
 * downloading, loading and unloading them. Start replaces the manager while the data folder stays,
 * which is how a test plays a later start of the game. DownloadNew then fetches what that manager
 * lists as new and returns the requests made. The last tests alter the published bundle table and
 * look at the manager's error state.
 */
#include "common/loader/LoadManager.h"

#include <regex>

#include "common/loader/DownloadingItem.h"
#include "common/loader/LoadConfig.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Files.h"
#include "platform/device/Settings.h"
#include "platform/net/Http.h"
#include "platform/storage/LocalStore.h"
#include "support/CannedServer.h"
#include "support/PackingTest.h"

namespace {

using namespace Common;
using namespace Common::Loader;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// An asset server over a few packed bundles. "downloads/scene.ab" depends on "downloads/art.ab".
class LoadManagerTest : public Testing::PackingTest {
protected:
    LoadManagerTest() {
        // The scene draws a picture from the other bundle, and that makes the one depend on the
        // other.
        WriteSource("base.xml", R"(<content>
            <picture name="dot" size="4" bundle="downloads/art.ab"><rect width="4" height="4"/></picture>
            <scene name="dotted" bundle="downloads/scene.ab"><object><SpriteRenderer sprite="dot"/></object></scene>
        </content>)");
        Publish("1");
        LoadConfig::SetResUrl(server.AssetUrl(), "", "");
        Settings::Current().dataFolder = folder + "/data";
        Http::SetLockstep(2);
    }

    // These settings are global and would otherwise carry over into the next test.
    ~LoadManagerTest() override {
        Http::SetLockstep(0);
        LocalStore::Close();
        Settings::Current() = {};
    }

    // Rewrites the news alone and packs again, so the other two bundles keep their content.
    void Publish(const std::string& news) {
        WriteSource("news.xml", R"(<data name="news" bundle="downloads/news.ab">)" + news + "</data>");
        EXPECT_THAT(Pack(), IsEmpty());
    }

    // A manager as a new start of the game has it.
    void Start() {
        if (_owner) _owner->Destroy();
        _owner = SceneObject::Create("loader");
        manager = Make<LoadManager>();
        // Waits only for the end of the routine; a failed start ends too, so tests look at the
        // manager's error fields.
        Finish(StartRoutine(nullptr, manager->Initialize(_owner)));
    }

    // As the title does it. Gives what the server was asked for.
    std::vector<std::string> DownloadNew() {
        for (const auto& name : manager->NewDownloadList()) {
            Finish(manager->LoadResource(name, false));
            Step();
            // Each bundle is released after its download, so the list is not held in memory
            // together.
            manager->UnloadAssetBundle(name, false);
        }
        Finish(StartRoutine(nullptr, manager->NewDownloadEnd()));
        return server.TakeRequests();
    }

    static void Finish(const Ref<Awaitable>& work) {
        EXPECT_TRUE(StepUntil([work] { return work->IsDone(); }));
    }

    Ref<LoadManager> manager;
    // Serves the folder that Pack writes to, so a new Publish is visible to the next request.
    Testing::CannedServer server{folder + "/out/assets"};

private:
    Handle<SceneObject> _owner;
};

TEST_F(LoadManagerTest, DownloadsEverythingOnceAndThenOnlyWhatChanged) {
    Start();
    EXPECT_EQ(manager->NewDownloadSize(), 0.1f);
    EXPECT_THAT(DownloadNew(), UnorderedElementsAre("art.ab", "scene.ab", "news.ab"));

    Start();
    EXPECT_FALSE(manager->IsNewDownloadItems());
    // Comes from the data folder, as the empty list of requests shows.
    Finish(manager->LoadResource("downloads/scene.ab", true));
    EXPECT_THAT(server.TakeRequests(), IsEmpty());

    Publish("2");
    Start();
    EXPECT_THAT(manager->NewDownloadList(), ElementsAre("downloads/news.ab"));
    EXPECT_THAT(DownloadNew(), ElementsAre("news.ab"));
    const auto news = manager->LoadResource("downloads/news.ab", true);
    // Before the load is done it has no asset to give.
    EXPECT_FALSE(news->Load<TextAsset>("news"));
    Finish(news);
    EXPECT_EQ(news->Load<TextAsset>("news")->text, "2");

    // Forgets what was downloaded: at the next start the three bundles count as new again.
    manager->NewDownloadListClear();
    Start();
    EXPECT_EQ(manager->NewDownloadList().size(), 3u);
}

TEST_F(LoadManagerTest, CountsReferencesAndKeepsTheCommonBundles) {
    Start();
    Finish(manager->LoadResource("downloads/scene.ab", true));
    Step();
    // A bundle already loaded is done at once, and this call adds a second reference. The single
    // unload below therefore leaves it loaded.
    EXPECT_TRUE(manager->LoadResource("downloads/scene.ab", true)->IsDone());
    manager->UnloadAssetBundle("downloads/scene.ab", false);
    EXPECT_THAT(manager->GetLoadedAssetBundleNames(), ElementsAre("downloads/scene.ab"));

    Finish(manager->LoadResource("downloads/news.ab", true));
    // Bundles on this list survive UnloadAllAssetBundle(false); only true drops them as well.
    manager->SetCacheAssetBundleList({"downloads/news.ab"});
    manager->UnloadAllAssetBundle(false);
    EXPECT_THAT(manager->GetLoadedAssetBundleNames(), ElementsAre("downloads/news.ab"));
    manager->UnloadAllAssetBundle(true);
    EXPECT_THAT(manager->GetLoadedAssetBundleNames(), IsEmpty());
}

TEST_F(LoadManagerTest, StartsEightDownloadsAtATime) {
    Start();
    // None of these names is a packed bundle; the test looks only at which items have begun. Items
    // 0 to 7 start and the ninth waits.
    for (int i = 0; i < 10; ++i) manager->LoadResource(fmt::format("{}.ab", i), false);
    Step();
    EXPECT_TRUE(manager->FindDownloadItem("7.ab")->IsLoading);
    EXPECT_FALSE(manager->FindDownloadItem("8.ab")->IsLoading);
}

TEST_F(LoadManagerTest, OnePromptCoversAllFailedDownloads) {
    Start();
    std::vector<std::pair<Callback<>, Callback<>>> prompts;
    bool hasRestarted = false;
    manager->OnRetryErrorMessage = [&](const std::string&, Callback<> yes, Callback<> no) {
        prompts.emplace_back(yes, no);
    };
    manager->OnRestartCallback = [&] { hasRestarted = true; };

    server.SetDown(true);
    // The scene needs the art bundle too, so two downloads fail here but only one prompt may
    // appear.
    const auto scene = manager->LoadResource("downloads/scene.ab", true);
    Step(20);
    ASSERT_EQ(prompts.size(), 1u);
    server.SetDown(false);
    // Answering yes retries the failed downloads, and the scene can then finish.
    prompts[0].first();
    Finish(scene);

    // Empties the record so that the check below sees only what comes after.
    server.TakeRequests();
    // A name that climbs out of its folder is not requested from the server at all, but fails into
    // a prompt like other downloads.
    manager->LoadResource("../Android/downloads/news.ab", true);
    Step(20);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    ASSERT_EQ(prompts.size(), 2u);
    // Answering no asks for the restart and leaves no download pending.
    prompts[1].second();
    Step();
    EXPECT_TRUE(hasRestarted);
    EXPECT_FALSE(manager->IsDownloding());
}

TEST_F(LoadManagerTest, AnUnreachableOrUnreadableCatalogueIsAnError) {
    server.SetDown(true);
    Start();
    EXPECT_FALSE(manager->IsInitialize);
    EXPECT_THAT(manager->ErrorMessage, testing::StartsWith("Network error"));

    server.SetDown(false);
    // Still reachable, but no longer JSON.
    Files::Write(folder + "/out/assets/Android/AssetBundleTable.json", "<html>");
    Start();
    EXPECT_TRUE(manager->IsError);
}

// Adds nothing to the fixture; it only gives the tests below a suite of their own.
struct HostileServerBundleTable : LoadManagerTest {};

// Added in an int, sizes of 2^31-1 KB read "The game needs -2147464MB of new data".
TEST_F(HostileServerBundleTable, RefusesSizesThatNoBundleHasAndAddsTheRestWhole) {
    const std::string path = folder + "/out/assets/Android/AssetBundleTable.json";
    const std::string table = Files::Read(path).value();
    const struct {
        int kilobytes;
        bool isRefused;
    } cases[] = {{2'147'483'647, true}, {-5, true}, {262'144, false}};
    for (const auto& [kilobytes, isRefused] : cases) {
        // Sets the same size for each bundle in the table.
        Files::Write(path, std::regex_replace(table, std::regex(R"("KB":\d+)"), fmt::format(R"("KB":{})", kilobytes)));
        Start();
        EXPECT_EQ(manager->IsError, isRefused) << kilobytes;
        // Three times 262144 KB is 786432 KB; at 1000 KB to the megabyte, raised to the next
        // tenth, that is 786.5.
        if (!isRefused) EXPECT_EQ(manager->NewDownloadSize(), 786.5f) << "three bundles of 256 MB";
    }
}

// Ours has 55 kB; a table many times that is no table of ours, and is not read to its end.
TEST_F(HostileServerBundleTable, LargerThanOurContentNeedsIsRefused) {
    const std::string path = folder + "/out/assets/Android/AssetBundleTable.json";
    const std::string table = Files::Read(path).value();
    // Blanks behind the JSON change nothing in its content, so the length alone decides: 524288
    // more bytes pass, 1048576 do not.
    for (const auto& [padding, isRefused] : {std::pair{std::size_t{512} << 10, false}, {std::size_t{1} << 20, true}}) {
        Files::Write(path, table + std::string(padding, ' '));
        Start();
        EXPECT_EQ(manager->IsError, isRefused) << padding;
    }
}

}  // namespace
