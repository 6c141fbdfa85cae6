#include "shops/alchemy/SceneRenkin.h"

#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/sound/MrlSound.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "shops/alchemy/RenkinUITop.h"

namespace MrlApp::Scenes::Renkin {

REGISTER_COMPONENT(SceneRenkin);

Routine SceneRenkin::_Start() {
    co_await GameManager::Ready();
    _musicBefore = GameManager::GetNowBgmNo();
    GameManager::PlayBGM(MrlBGM::bgm_m02, 1);
    // Over a farm the hub menu notes the screen as open, so that another of its entries closes it first (and this
    // scene's music with it) rather than opening over it.
    if (GameManager::IsSceneLoaded(SceneId::SceneFarm)) Registry::Get(Keys::NoteHubAlchemy)(true);
    // Sort order 0, the default start and no end callback.
    GameManager::SceneAddFromAssetBundle(AssetBundleName, SceneName, Make<SceneRenkinArgument>());
    co_await _LoadTop();
    GameManager::SetSceneInStartOk();
    co_await Until([] { return !GameManager::GetSceneNode(SceneName); });
    _GoHome();
}

Routine SceneRenkin::_LoadTop() {
    const Handle<LoaderMain> loader = GameManager::Loader();
    const Ref<LoadOperation> bundle = loader->LoadResource(AssetBundleName, true);
    const ScopeExit release([&] {
        if (loader) loader->UnloadResource(AssetBundleName);
    });
    co_await bundle;
    if (const auto request = bundle->LoadASync<SceneAsset>(SceneName)) co_await request;
}

// Home is the farm: over it, this scene only steps aside; alone, it goes there.
void SceneRenkin::_GoHome() {
    if (!GameManager::IsSceneLoaded(SceneId::SceneFarm)) {
        GameManager::SceneChange(SceneId::SceneFarm);
    } else {
        // Its own way home leaves nothing open; another entry of the menu has noted its own screen already.
        Registry::Get(Keys::NoteHubAlchemy)(false);
        if (_musicBefore > 0) {
            GameManager::PlayBGM(_musicBefore);
        } else {
            GameManager::StopBGM();
        }
    }
    if (const auto scene = Owner()->GetScene()) scene->Unload();
}

}  // namespace MrlApp::Scenes::Renkin
