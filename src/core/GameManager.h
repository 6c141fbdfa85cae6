#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneId.h"
#include "data/DataStore.h"
#include "data/UISortOrder.h"

namespace MrlApp {
void RegisterCoreKeys();
}  // namespace MrlApp

namespace Platform {
class Camera;
class Texture;
class WebForm;
}  // namespace Platform

namespace Common::Loader {
class LoaderMain;
class LoadOperation;
class LoadRetryOperation;
}  // namespace Common::Loader

namespace Common::UI {
class CanvasFadeCtrl;
}  // namespace Common::UI

namespace MrlApp::Types {
class GameMasterData;
class GameResource;
class GameText;
struct UserData;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {
class CameraCtrl;
class HObject;
class HObjectShadowManager;
struct UpdateInfos;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::Tutorial {
class TutorialManager;
}  // namespace MrlApp::Parts::Tutorial

namespace MrlApp::Scenes {
struct SceneArgument;
}  // namespace MrlApp::Scenes

namespace MrlApp::Scenes::Farm {
class FarmManager;
class FarmMap;
}  // namespace MrlApp::Scenes::Farm

namespace MrlApp::Scenes::Notice {
class NoticeChecker;
}  // namespace MrlApp::Scenes::Notice

namespace MrlApp::Scenes::Global {

template <class T>
class GameAPIOperation;
class MrlSoundManager;
class SceneChanger;
struct SceneNode;

// A track or an effect, given as a member of its enumeration or as that member's number.
struct SoundNumber {
    SoundNumber(int number) : value(number) {}
    template <class E>
        requires std::is_enum_v<E>
    SoundNumber(E member) : value(static_cast<int>(member)) {}

    int value;
};

// The client's hub, on the main object of the global scene. Nearly all of it is class-wide, so that every scene,
// dialog and action reaches it without a reference. Everything includes this header: keep it to declarations.
class GameManager : public Component, public Types::DataStore {
public:
    struct Colors {
        Color fontUIBlackColor, fontUIRedColor, fontUIGreenColor, fontUIBlueColor, fontUIWhiteNormalColor;
        FIELDS(fontUIBlackColor, fontUIRedColor, fontUIGreenColor, fontUIBlueColor, fontUIWhiteNormalColor);
    };

    Colors publicColors;
    FIELDS(publicColors);

    // ---- What lasts as long as the global scene: the user data, tables, texts and resources are DataStore's

    // The answer of the version check.
    static inline Ref<Parts::UpdateInfos> UpdateInfos;
    // Both as of the last reply.
    static inline int ServerTime = 0;
    static inline std::string DataVersion;

    static void SaveUserData();
    static void SetUpdateInfo(const Ref<Parts::UpdateInfos>& info) { UpdateInfos = info; }
    static const Colors& PublicColors();
    // For programs without a loader: an empty resource cache and every table and text at once, straight from the
    // packed content, with the server's clock set to the device's. Throws DataError.
    static void LoadPackedData();

    // ---- Start and restart

    // The start routine has finished, and no title restart has taken the loader away.
    static inline bool IsValidate = false;
    static inline bool IsTitleRestarting = false;
    // Counts the title restarts that have dropped what a start-up load brought.
    static inline int SessionNo = 0;
    // The dialog for an uncaught exception is up.
    static inline bool IsSystemErrorHandling = false;

    Routine Init();
    // Ends once IsValidate is set; Ready2 also waits for the start-up load.
    static Routine Ready();
    static Routine Ready2();
    // The scene changer runs it between the unload and the load of a title restart.
    static Routine Restart();
    static void ResetSystemErrorHandling() { IsSystemErrorHandling = false; }
    static void QuitGame();

    // ---- The global scene's objects; null when missing

    static Handle<GameManager> Instance();
    static Handle<SceneObject> GameObject();
    static Handle<MrlSoundManager> MrlSound();
    static Handle<Common::UI::CanvasFadeCtrl> FadeCtrl();
    static Handle<Tutorial::TutorialManager> TutorialMgr();
    static Handle<HObjectShadowManager> ShadowMgr();
    static Handle<SceneObject> ShadowMap();
    static Handle<SceneObject> ForefrontObject();
    static Handle<SceneObject> ForefrontObject2();
    static Handle<SceneObject> TouchDisableObject();
    static Handle<SceneObject> BackTransBGObject();
    static Handle<CameraCtrl> MainCameraCtrl();
    static Handle<Camera> MainCamera();
    // The main one while no other is set.
    static Handle<CameraCtrl> CurrentCameraCtrl();
    static void SetCurrentCameraCtrl(const Handle<CameraCtrl>& cameraCtrl);
    static void ResetMainCamera();
    // Moves the object into the global scene, where it outlasts scene changes.
    static void AddSceneMainObject(const Handle<SceneObject>& newObject);
    // Starts the drawn object's Initialize, bound to its life.
    static void AddInitializeObject(const Handle<HObject>& hObject);

    // Null until the first scene change has loaded the notice scene.
    static Handle<Notice::NoticeChecker> NoticeChecker();
    // Null outside the farm.
    static Handle<Farm::FarmManager> FarmMgr();
    static Ref<Farm::FarmMap> FarmMap();
    static void ClearFarmManager();

    // ---- Scenes

    static std::string SceneIdToName(SceneId sceneId);
    static bool IsSceneChangeOK();
    // The screen's curtain is the scene change's while it fades out or in.
    static bool IsSceneFading();
    // A screen's own fade of the curtain. A new fade stops the running one with its end action, and the scene
    // change's must run out, or the change waits for good: while it fades these only run the end action.
    static void ScreenFadeOut(float seconds, const Callback<>& endAction = {});
    static void ScreenFadeIn(float seconds, const Callback<>& endAction = {});
    // Changes the main scene behind the fade, unless a change is under way. The action runs before the fade-in.
    static void SceneChange(SceneId sceneId, const Ref<SceneArgument>& sceneArg = {}, const Callback<>& action = {},
                            bool isRestart = false);
    static void SceneChange(const std::string& sceneName, const Ref<SceneArgument>& sceneArg = {},
                            const Callback<>& action = {});
    // The change to the title with the restart flag. It waits for a change that is under way.
    static void RestartToTitle();
    // Replaces every scene, the global one included.
    static void SystemSceneChange(SceneId sceneId);
    // Lets the change that loaded this scene fade in.
    static void SetSceneInStartOk();
    static void MoveOtherFarm(const std::string& memberId);

    // These add a scene on top, unless it is there already. With an argument and isTouchDisable, touches are
    // blocked until it has started. The operation is the bundle's: it is done before the scene is loaded.
    static Ref<Common::Loader::LoadOperation> SceneAdd(SceneId sceneId, const Ref<SceneArgument>& sceneArg = {},
                                                       bool isForceFirst = false, bool isTouchDisable = true);
    static Ref<Common::Loader::LoadOperation> SceneAdd(const std::string& sceneName,
                                                       const Ref<SceneArgument>& sceneArg = {},
                                                       bool isForceFirst = false, bool isTouchDisable = true);
    static Ref<Common::Loader::LoadOperation> SceneAddFromAssetBundle(const std::string& assetBundleName,
                                                                      const std::string& sceneName,
                                                                      const Ref<SceneArgument>& sceneArg = {},
                                                                      bool isForceFirst = false,
                                                                      bool isTouchDisable = true);
    static void SceneDelete(SceneId sceneId);
    static void SceneDelete(const std::string& sceneName);
    // GetScene is DataStore's.
    // There from the moment the scene is asked for.
    static Ref<SceneNode> GetSceneNode(SceneId sceneId);
    static Ref<SceneNode> GetSceneNode(const std::string& sceneName);
    static bool IsSceneLoaded(SceneId sceneId);

    // ---- Touch blocking

    static constexpr int TouchDisableOrder = MrlApp::Types::UISortOrder::Top;

    // The counted blocker. Prefer a TouchBlock wherever show and hide lie in one scope.
    static void SetTouchDisable(bool isShow, int order = TouchDisableOrder);
    static void RemoveTouchDisable();
    // A panel that blocks until it is destroyed.
    static Handle<SceneObject> AddSystemTouchDisable(const std::string& name = {});
    static void ClearSystemTouchDisable();
    // The counted, dimmed panel behind dialogs.
    static void SetBackTransBG(bool isShow, int order = 0);
    static void RemoveBackTransBg();
    static void SetSortOrderBackTransBG(int order = 0, bool isCreate = false);

    // ---- Server requests (include api/GameAPIOperation.h)

    // A request is in flight; the others wait for it.
    static inline bool IsGameAPIOccur = false;

    // Queues the command. With isRetry, a network failure asks the player whether to try again.
    template <class T>
    static Ref<GameAPIOperation<T>> GetAPI(const std::string& command, const WebForm& form, bool isRetry = true) {
        auto operation = Make<GameAPIOperation<T>>(command, form, isRetry);
        _QueueRequest(operation);
        return operation;
    }
    template <class T>
    static void GetAPI(const std::string& command, const WebForm& form, bool isRetry, Callback<void(Ref<T>)> onReply,
                       Callback<void(int, const std::string&)> onError = {}) {
        const auto operation = GetAPI<T>(command, form, isRetry);
        _WhenAnswered(operation, [operation, onReply] { onReply(operation->GetResponse()); }, onError);
    }
    // For a queued request whose form is the only copy of its data: only a title restart drops it.
    static void KeepAcrossSceneChange(const Ref<Common::Loader::LoadRetryOperation>& request);

    // ---- The volatility store: values for later scenes, kept until a title restart

    // GetVolatilityData and SetVolatilityData are DataStore's.
    static void RemoveVolatilityData(std::string_view key);
    static void ResetVolatilityData();

    // ---- Camera capture: one frame of the camera's view, in a new texture of the screen's size

    static void GetTargetCameraCapture(const Handle<Camera>& targetCamera,
                                       const Callback<void(Ref<Texture>)>& endAction);
    static Routine GetTargetCameraCaptureCoroutine(Handle<Camera> targetCamera, Callback<void(Ref<Texture>)> endAction,
                                                   Callback<void(Handle<Camera>)> beginRenderCameraAction = {},
                                                   Callback<void(Handle<Camera>)> endRenderCameraAction = {});

    // ---- Sound

    static void PlayBGM(SoundNumber bgmNo, float volume = 1, float delay = 0);
    static void PlayBGM(const std::string& bgmName, float volume = 1, float delay = 0);
    static void PlayBgmAfterFade(SoundNumber bgmNo, float volume = 1, float time = 1.5f);
    static void PlayBgmAfterFade(const std::string& bgmName, float volume = 1, float time = 1.5f);
    static void FadeInBGM(float time = 1.5f, float ratio = 0);
    static void StopBGM();
    static void MuteBGM();
    static void MuteOffBGM();
    static int GetNowBgmNo();

    static void PlaySE(SoundNumber seNo, float volume = 1, const Callback<>& endCallAction = {},
                       bool isStopCall = false, float delay = 0);
    static void PlaySE(const std::string& seName, float volume = 1, const Callback<>& endCallAction = {},
                       bool isStopCall = false, float delay = 0);
    static void PlaySE(SoundNumber seNo, const Callback<>& endCallAction, bool isStopCall = false);
    static void PlaySE_loop(SoundNumber seNo, float volume = 1, float delay = 0);
    static void PlaySE_AndSetStopTimer(SoundNumber seNo, float time, float volume = 1, float delay = 0);
    static void PlaySE_OK();
    static void PlaySE_Cansel();
    // Like PlaySE, but never twice at once.
    static void PlayVoise(SoundNumber seNo, float volume = 1, const Callback<>& endCallAction = {},
                          bool isStopCall = false, float delay = 0);
    static void PlayVoise(const std::string& seName, float volume = 1, const Callback<>& endCallAction = {},
                          bool isStopCall = false, float delay = 0);
    static void StopSE(SoundNumber seNo);
    static void StopAllSE();
    static void MuteSE();
    static void MuteOffSE();

    // ---- Gauges: once a second, the current value, the maximum and the seconds until the next point

    using StaminaTimerFunction = Listeners<int, int, int>;
    static inline StaminaTimerFunction ApTimerFunction;
    static inline StaminaTimerFunction EpTimerFunction;
    static inline StaminaTimerFunction BpTimerFunction;

    static void ApTimerFunctionAllClear() { ApTimerFunction.Clear(); }
    static void EpTimerFunctionAllClear() { EpTimerFunction.Clear(); }
    static void BpTimerFunctionAllClear() { BpTimerFunction.Clear(); }

    // ---- Pause and resume

    // A resume is reported to the server.
    static inline bool IsApplicationPauseWatching = false;
    // Gets the "q" value of the address that resumed the game.
    static inline Callback<void(const std::string&)> UrlSchemCallback;

    static void SetUrlSchemCallback(const Callback<void(const std::string&)>& callback) { UrlSchemCallback = callback; }
    static void RemoveUrlSchemCallback() { UrlSchemCallback = nullptr; }

    // Messages from a hosting web page. A phone has none, so these do nothing.
    static void AddJsCallback(int /*type*/, const Callback<void(const std::string&)>& /*callbackFunc*/) {}
    static void DelJsCallback(int /*type*/) {}
    static void ClearJsCallback() {}
    static void AllwaysJsCallback() {}

private:
    // Fills the data layer's keys for DataStore with the hub's own loader, scenes and volatility store.
    friend void MrlApp::RegisterCoreKeys();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static Handle<SceneChanger> _SceneChanger();
    static void _QueueRequest(const Ref<Common::Loader::LoadRetryOperation>& request);
    static void _WhenAnswered(const Ref<Common::Loader::LoadRetryOperation>& request, const Callback<>& onReply,
                              const Callback<void(int, const std::string&)>& onError);

    void _HandleExecption(const std::string& logString, const std::string& stackTrace, LogType logType);
    void _InitMrlSound();
    static void _CheckStamina();
    void _OnApplicationPause(bool isPause);
    Routine _ApplicationPauseCoroutine(int elapsedTime);

    std::unordered_map<std::string, std::any> _volatilityData;
    // Found once the farm's scene holds one, and let go of as that scene ends.
    static inline Handle<Farm::FarmManager> _farmMgr;
    int _applicationPauseTime = 0;
    bool _isApplicationCheck = false;
};

// Holds the counted touch blocker for a scope: every way out releases it, the stop of a routine included.
class [[nodiscard]] TouchBlock {
public:
    explicit TouchBlock(int order = GameManager::TouchDisableOrder);
    TouchBlock(const TouchBlock&) = delete;
    TouchBlock& operator=(const TouchBlock&) = delete;
    ~TouchBlock() { Release(); }

    // Ahead of the scope's end.
    void Release();

private:
    int _order;
    // A scene change removes the blocker whatever its count; a hold from before must not release a later one.
    std::optional<int> _showing;
};

}  // namespace MrlApp::Scenes::Global
