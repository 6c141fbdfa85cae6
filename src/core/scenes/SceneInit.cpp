/*
 * Performs the start-up load and then picks the scene that follows. Initialize queues the resource
 * routines, the tutorial start and the server actions as load units, publishes the loader's
 * progress each frame, and afterwards inspects the units and action results to decide whether
 * start-up succeeded. IsInitialize turns true only at the end of that path. OnStart is separate:
 * it reads the scene argument and the stored exploration flag, then either changes scene or
 * removes the init scene.
 */
#include "core/scenes/SceneInit.h"

#include "actions/AccountActions.h"
#include "actions/UserDataActions.h"
#include "api/LoadUnitActions.h"
#include "common/device/AdjustManager.h"
#include "common/loader/LoadManager.h"
#include "common/loader/LoaderMain.h"
#include "core/Screens.h"
#include "core/SystemError.h"
#include "data/GameText.h"
#include "data/VolatilityKey.h"
#include "data/master/GameMasterData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "objects/HObjectIcon.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/PackObject.h"

namespace MrlApp::Scenes::Init {

REGISTER_COMPONENT(SceneInit);

namespace {

const std::vector<std::string> CommonBundles{
    "downloads/common/fonts.ab",
    "downloads/common/prefabs/cv_item_thumbnail_00.ab",
    "downloads/common/prefabs.ab",
    "downloads/common/prefabs/cv_pager_00.ab",
    "downloads/common/images/bg.ab",
    "downloads/common/images.ab",
    "downloads/common/prefabs/cv_item_icon.ab",
    "downloads/quest/prefabs.ab",
    "downloads/quest/images/ui.ab",
};

Ref<LoadUnit> QueueCounted(const Ref<LoadUnit>& unit) {
    GameManager::Loader()->AddLoadUnit(unit, true);
    return unit;
}

// The owner is what the routine works on: the loader itself for one that touches no scene object. The tutorial's
// start is the manager's own routine, which ends with the manager whoever runs it.
Ref<LoadUnit> QueueSetting(const Handle<Object>& owner, Routine routine) {
    return QueueCounted(Make<LoadUnitCoroutine>(owner, std::move(routine), LoadType::Setting));
}

// The login is left out when the account is already logged in; otherwise it is listed ahead of the
// user-data load.
std::vector<Ref<MirrelActionBase>> StartUpActions() {
    std::vector<Ref<MirrelActionBase>> actions;
    if (!GameManager::UserData->Account->isLogin) actions.push_back(Make<ActionLogin>());
    actions.push_back(Make<ActionUserDataLoad>());
    return actions;
}

// Searches in list order, so a failed login is returned rather than a later failure of the
// user-data load. Null means that no action reported a failure.
Ref<MirrelActionResult> FirstFailure(const std::vector<Ref<MirrelActionBase>>& actions) {
    for (const auto& action : actions) {
        // The user-data load reports only its failures.
        const auto result = action->Result;
        if (!result->IsOk() && result->ResultCode != MirrelActionResultCode::Unexecuted) return result;
    }
    return nullptr;
}

// The tutorial waits for the user data, which after a failure never comes.
Routine InitializeTutorial(Ref<LoadUnit> actionUnit, std::vector<Ref<MirrelActionBase>> actions) {
    // Waits for the whole action unit, so that the results are final when FirstFailure reads them.
    // A cancelled unit skips the tutorial as well.
    co_await actionUnit->Wait();
    if (!actionUnit->IsCancel && !FirstFailure(actions)) co_await Registry::Get(Keys::InitializeTutorial)();
}

// Nothing when the init scene should only go away.
std::optional<SceneId> ChooseNextScene(const Ref<SceneArgumentNextScene>& argument) {
    // The argument is null here when the scene was opened with none or with one of another type.
    if (!argument) return SceneId::SceneTitle;
    const bool isExploring = GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ContinueExplore) >= 1;
    // Without a next scene, a running exploration is still resumed; otherwise the empty result
    // makes OnStart delete the init scene.
    if (!argument->IsNextScene) return isExploring ? std::optional(SceneId::SceneExplore) : std::nullopt;
    // Only the farm gives way to a running exploration: with the flag at 1, SceneFarm becomes
    // SceneExplore, while SceneMoveFarm stays as requested.
    if (isExploring && argument->NextSceneId == SceneId::SceneFarm) argument->NextSceneId = SceneId::SceneExplore;
    return argument->NextSceneId;
}

}  // namespace

Routine SceneInit::Initialize() {
    Progress = 0;
    GameManager::MasterData->Load(GameMasterData::LoadType::Global);
    GameManager::GameText->Load(TextLabel::FILE_COMMON);

    // Kept here as well as in the unit, because both the tutorial routine and the check after
    // loading read the results from these objects.
    const auto actions = StartUpActions();
    const auto actionUnit = Make<LoadUnitActions>();
    for (const auto& action : actions) actionUnit->Add(action);
    const auto loader = GameManager::Loader();
    // Holding the units lets their IsCancel be read after the loader has finished with them.
    const std::vector units{
        QueueSetting(loader, HObjectShadow::ShadowResouceInitialize()),
        QueueSetting(loader, HObjectIcon::IconResouceInitialize()),
        QueueSetting(loader, PackObject::ResouceInitialize()),
        QueueSetting(loader, _LoadCommonAssetBundles()),
        QueueSetting(loader, InitializeTutorial(actionUnit, actions)),
        QueueCounted(actionUnit),
    };

    loader->BeginProgress();
    // This loop does none of the loading; it copies the progress for display and yields until the
    // loader is idle.
    while (loader->IsLoading()) {
        Progress = loader->Progress();
        co_await NextFrame();
    }
    loader->EndProgress();

    // Whatever emptied the queue has told the player, or is a scene change.
    if (std::ranges::any_of(units, [](const auto& unit) { return unit->IsCancel; })) co_return;
    if (const auto result = FirstFailure(actions)) {
        // The result code and message go into the error text, marked as coming from start-up.
        SystemError::ReturnToTitle({}, fmt::format("[StartUp]{}:{}", EnumName(result->ResultCode), result->Message));
        co_return;
    }

    GameManager::SaveUserData();
    AdjustManager::TrackLogin();
    GameManager::AllwaysJsCallback();
    // Set last, so that both early exits above leave it false.
    IsInitialize = true;
}

Routine SceneInit::_LoadCommonAssetBundles() {
    const auto loader = GameManager::Loader();
    std::vector<Ref<LoadOperation>> operations;
    // All bundles are requested before the first wait, so that one slow bundle does not delay the
    // requests for the others.
    for (const auto& name : CommonBundles) operations.push_back(loader->LoadResource(name, true));
    for (const auto& operation : operations) co_await operation;
    // Registered only after every operation has been awaited.
    loader->Manager()->SetCacheAssetBundleList(CommonBundles);
}

Routine SceneInit::OnStart(Ref<SceneArgument> args) {
    EndStart();
    if (const auto next = ChooseNextScene(args.As<SceneArgumentNextScene>())) {
        // SceneChanger refuses a change during a fade or a load, and the result of SceneChange is
        // not looked at here, so the request waits until it can be accepted.
        co_await Until(&GameManager::IsSceneChangeOK);
        GameManager::SceneChange(*next);
    } else {
        GameManager::SceneDelete(SceneId::SceneInit);
    }
    co_await NextFrame();
}

}  // namespace MrlApp::Scenes::Init
