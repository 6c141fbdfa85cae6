/*
 * Finds the global scene's shared objects and components on demand, and captures a camera's view
 * into a texture. Most lookups start at the manager's instance, its children or the roots of the
 * scene that holds it, and give null when there is no manager. Only the farm's manager and the
 * current camera are kept between calls; the rest is looked up afresh. Captures share one camera,
 * so they run one at a time and hand their result to a callback.
 */
#include "common/CanvasFadeCtrl.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/camera/CameraCtrl.h"
#include "core/notice/NoticeChecker.h"
#include "core/scenes/SceneChanger.h"
#include "core/sound/MrlSoundManager.h"
#include "objects/HObject.h"
#include "objects/HObjectShadowManager.h"
#include "platform/base/Screen.h"

namespace MrlApp::Scenes::Global {

namespace {

// While this is empty, CurrentCameraCtrl falls back to the main camera's control.
Handle<CameraCtrl> currentCameraCtrl;
// Up for the length of one capture, since all of them share the CaptureCamera and its target
// texture.
bool isCapturing = false;

template <class T>
Handle<T> OwnComponent() {
    const auto manager = GameManager::Instance();
    return manager ? manager->GetComponent<T>() : nullptr;
}

template <class T = SceneObject>
Handle<T> Child(std::string_view name) {
    const auto manager = GameManager::Instance();
    return manager ? manager->Find<T>(name) : nullptr;
}

// Searches the roots of the scene that the manager's object is in, so unlike Child it reaches
// objects that do not belong to the manager.
Handle<SceneObject> GlobalRoot(std::string_view name) {
    const auto object = GameManager::GameObject();
    return object ? object->GetScene()->FindRoot(name) : nullptr;
}

// The values are local ones, so the two views agree only if both cameras' parents are placed
// alike. Apart from the transform only the orthographic size is taken; other settings stay as the
// target has them.
void CopyView(const Camera& from, Camera& to) {
    to.Owner()->SetLocalPosition(from.Owner()->LocalPosition());
    to.Owner()->SetLocalEulerAngles(from.Owner()->LocalEulerAngles());
    to.Owner()->SetLocalScale(from.Owner()->LocalScale());
    to.orthographicSize = from.orthographicSize;
}

}  // namespace

Handle<SceneObject> GameManager::GameObject() { return Instance() ? Instance()->Owner() : nullptr; }
Handle<SceneChanger> GameManager::_SceneChanger() { return OwnComponent<SceneChanger>(); }
Handle<MrlSoundManager> GameManager::MrlSound() { return OwnComponent<MrlSoundManager>(); }
Handle<Common::UI::CanvasFadeCtrl> GameManager::FadeCtrl() { return Child<Common::UI::CanvasFadeCtrl>("CanvasFade"); }
Handle<HObjectShadowManager> GameManager::ShadowMgr() { return Child<HObjectShadowManager>("ShadowMap"); }
Handle<SceneObject> GameManager::ShadowMap() { return Child("ShadowMap"); }
Handle<SceneObject> GameManager::ForefrontObject() { return Child("CV_Forefront"); }
Handle<SceneObject> GameManager::ForefrontObject2() { return Child("CV_Forefront2"); }
Handle<SceneObject> GameManager::TouchDisableObject() { return Child("TouchDisable"); }
Handle<SceneObject> GameManager::BackTransBGObject() { return Child("BackTransBG"); }

// The farm's scene holds the manager and the hub's object the tutorial's, whose classes stand above the hub.
Handle<Farm::FarmManager> GameManager::FarmMgr() {
    // An empty result is not kept: a call made before the farm's manager exists leaves the next
    // call to ask the registry again.
    if (!_farmMgr) _farmMgr = Registry::Get(Keys::FarmSceneManager)();
    return _farmMgr;
}

Ref<Farm::FarmMap> GameManager::FarmMap() {
    const auto manager = FarmMgr();
    return manager ? Registry::Get(Keys::FarmMapOf)(manager) : nullptr;
}

void GameManager::ClearFarmManager() { _farmMgr = nullptr; }

Handle<Tutorial::TutorialManager> GameManager::TutorialMgr() {
    return Instance() ? Registry::Get(Keys::HubTutorialManager)() : nullptr;
}

Handle<CameraCtrl> GameManager::MainCameraCtrl() {
    const auto object = GlobalRoot("Main Camera");
    return object ? object->GetComponent<CameraCtrl>() : nullptr;
}

Handle<Camera> GameManager::MainCamera() {
    const auto control = MainCameraCtrl();
    return control ? control->GetComponent<Camera>() : nullptr;
}

Handle<CameraCtrl> GameManager::CurrentCameraCtrl() { return currentCameraCtrl ? currentCameraCtrl : MainCameraCtrl(); }

void GameManager::SetCurrentCameraCtrl(const Handle<CameraCtrl>& cameraCtrl) { currentCameraCtrl = cameraCtrl; }

void GameManager::ResetMainCamera() {
    const auto control = MainCameraCtrl();
    if (!control) return;
    control->ResetPosition();
    control->OffImageEffect(false);
}

void GameManager::AddSceneMainObject(const Handle<SceneObject>& newObject) {
    if (const auto parent = GlobalRoot("SceneManager")) newObject->SetParent(parent, true);
}

void GameManager::AddInitializeObject(const Handle<HObject>& hObject) { StartRoutine(hObject, hObject->Initialize()); }

Handle<Notice::NoticeChecker> GameManager::NoticeChecker() {
    // The notice has a scene of its own, so it is looked up by scene name and not among the
    // manager's roots.
    const auto scene = Scene::Named(SceneIdToName(SceneId::SceneNotice));
    const auto object = scene ? scene->FindRoot("SceneNotice") : nullptr;
    return object ? object->GetComponent<Notice::NoticeChecker>() : nullptr;
}

// Returns before the picture exists; endAction gets the texture on a later frame.
void GameManager::GetTargetCameraCapture(const Handle<Camera>& targetCamera,
                                         const Callback<void(Ref<Texture>)>& endAction) {
    StartRoutine(Instance(), GetTargetCameraCaptureCoroutine(targetCamera, endAction));
}

// The parameters are taken by value because the routine lives on across its waits, when references
// to the caller's arguments could dangle.
Routine GameManager::GetTargetCameraCaptureCoroutine(Handle<Camera> targetCamera,
                                                     Callback<void(Ref<Texture>)> endAction,
                                                     Callback<void(Handle<Camera>)> beginRenderCameraAction,
                                                     Callback<void(Handle<Camera>)> endRenderCameraAction) {
    // No wait lies between this test and the raising of the flag, so of several captures resumed
    // in turn only the first goes through.
    co_await Until([] { return !isCapturing; });
    const auto camera = Instance()->Require<Camera>("CaptureCamera");
    CopyView(*targetCamera, *camera);

    isCapturing = true;
    // Runs however the routine ends, also when it is dropped during the wait. The flag falls
    // before the camera is checked, so a camera destroyed meanwhile cannot hold up later captures.
    ScopeExit finish([&] {
        isCapturing = false;
        if (!camera) return;
        camera->targetTexture = nullptr;
        camera->Owner()->SetActive(false);
        endRenderCameraAction.CallIfSet(camera);
    });
    camera->targetTexture = Make<Texture>(Screen::Width(), Screen::Height());
    camera->Owner()->SetActive(true);
    beginRenderCameraAction.CallIfSet(camera);
    // The camera needs a frame to draw into the new texture.
    co_await NextFrame();
    // This comes before the guard above runs, while the texture is still on the camera.
    endAction.CallIfSet(camera->targetTexture);
}

}  // namespace MrlApp::Scenes::Global
