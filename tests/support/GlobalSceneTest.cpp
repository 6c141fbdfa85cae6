/*
 * Starts the real global scene against the canned server and steps frames until it is ready.
 * Waiting goes through `Finish`, which steps until the work is done and fails the test at the
 * frame limit.
 */
#include "support/GlobalSceneTest.h"

#include "common/loader/LoaderMain.h"
#include "data/GameText.h"
#include "data/master/GameMasterData.h"
#include "platform/assets/Resources.h"
#include "platform/base/FrameLoop.h"
#include "platform/device/Settings.h"
#include "platform/net/Http.h"
#include "platform/storage/LocalStore.h"

namespace Testing {

using namespace MrlApp;

namespace {

// "data" holds the addresses as JSON text inside a string, not as a nested object.
std::string UrlSetReply(const CannedServer& server) {
    Json urls, reply;
    urls.Set("api_url", server.Url());
    urls.Set("res_url", server.AssetUrl());
    reply.Set("st", 1);
    reply.Set("data", urls.Dump());
    return reply.Dump();
}

}  // namespace

GlobalSceneTest::GlobalSceneTest() : server(Resources::ContentFolder() + "/assets") {
    Settings::Current().server = server.Url();
    Settings::Current().passphrase = "test";
    // The reply must be in place before the scene starts and asks for its addresses.
    server.Answer("sm_url.php", UrlSetReply(server));
    LocalStore::Close();
    Http::SetLockstep(1);
    Scene::SetSource(Resources::Everything());
    Scene::Load(GameManager::SceneIdToName(SceneId::SceneGlobal));
    Finish(GameManager::Ready());
    // Drops the start-up's own requests, so that a test sees only those it causes.
    server.TakeRequests();
}

GlobalSceneTest::~GlobalSceneTest() {
    // Runs while `server` still lives, since members are destroyed after this body.
    FrameLoop::Reset();
    LocalStore::Close();
    Http::SetLockstep(0);
    Settings::Current() = {};
}

void GlobalSceneTest::Finish(const Ref<Awaitable>& work) {
    EXPECT_TRUE(StepUntil([work] { return work->IsDone(); })) << "the work never ended";
}

void GlobalSceneTest::Settle() { Finish(GameManager::Loader()->SyncLoading()); }

void GlobalSceneTest::LoadMastersAndTexts() {
    GameManager::MasterData->Load(GameMasterData::LoadType::Global);
    GameManager::GameText->Load(TextLabel::FILE_COMMON);
    Settle();
    EXPECT_TRUE(StepUntil([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Global); }));
}

}  // namespace Testing
