/*
 * Fades the farm out and in with the screen's curtain, and lays a blurred still of it behind other
 * screens. FarmBlurBgOn starts a routine that captures the view, shows it on a quad and then
 * waits. FarmBlurBgOff only clears the flag which that routine watches, and the routine itself
 * removes the quad.
 */
#include "common/CanvasFadeCtrl.h"
#include "core/GameManager.h"
#include "core/camera/CameraCtrl.h"
#include "farm/world/FarmCamera.h"
#include "farm/world/FarmManager.h"
#include "platform/render/MeshRenderer.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr int BlurBgOrder = 100;

void StartBlur(Handle<Camera> camera) {
    const auto control = camera->GetComponent<CameraCtrl>();
    control->customImageEffectTime = 0;
    control->OnImageEffect(CameraCtrl::ImageEffectType::Gauss);
}

void EndBlur(Handle<Camera> camera) { camera->GetComponent<CameraCtrl>()->OffImageEffect(true); }

// Transparent at first, and just filling the camera's view.
Handle<MeshRenderer> ShowStill(const Ref<Texture>& still, const Camera& camera) {
    const auto object = SceneObject::Create("FarmFade");
    object->SetLocalPosition(Vec2(camera.Owner()->LocalPosition()));
    // The quad is as large as the still in pixels, and orthographicSize is half the visible
    // height. With a size of 5 and a still 1000 pixels high, the scale is 10 / 1000 = 0.01, which
    // makes the quad 10 units high.
    object->SetLocalScale(2 * camera.orthographicSize / still->Size().y);

    const Vec2 half = still->Size() / 2.f;
    const auto quad = object->AddComponent<MeshRenderer>();
    // The corners run lower left, upper right, lower right, upper left, and both triangles share
    // the diagonal from 0 to 1. The texture coordinates must keep the same order.
    quad->mesh = {.vertices = {-half, half, {half.x, -half.y}, {-half.x, half.y}},
                  .uvs = {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
                  .triangles = {0, 2, 1, 0, 1, 3}};
    quad->texture = still;
    quad->sortingOrder = BlurBgOrder;
    quad->color.a = 0;
    return quad;
}

}  // namespace

// A screen that goes away under the scene change's fade (closed by a failed request on the way to the title) leaves
// the curtain alone.
void FarmManager::FarmFadeOut(const Callback<>& endAction) {
    if (GameManager::IsSceneFading()) return endAction.CallIfSet();
    _farmFadeOutEndAction = endAction;
    // The action is taken out before it runs, so it may itself start a fade with a new action
    // without that one being wiped.
    GameManager::ScreenFadeOut(FadeSeconds, [] { std::exchange(_farmFadeOutEndAction, nullptr).CallIfSet(); });
}

void FarmManager::FarmFadeIn(const Callback<>& endAction) { GameManager::ScreenFadeIn(FadeSeconds, endAction); }

// Only a pending action counts, so a fade started without one reads as ended at once.
bool FarmManager::IsFarmFadeOutEnd() { return !_farmFadeOutEndAction; }

void FarmManager::FarmBlurBgOn() {
    // A second call while the still is up or on its way does nothing, so there is one routine at a
    // time.
    if (std::exchange(_isFarmFadeNow, true)) return;
    IsFarmFadeWaiting = false;
    StartRoutine(this, _ShowBlurBg());
}

void FarmManager::FarmBlurBgOff() {
    _isFarmFadeNow = false;
    IsFarmFadeWaiting = false;
}

Routine FarmManager::_ShowBlurBg() {
    Ref<Texture> still;
    co_await GameManager::GetTargetCameraCaptureCoroutine(
        FarmCamera->TargetCamera(), [&still](Ref<Texture> taken) { still = taken; }, StartBlur, EndBlur);
    const auto quad = ShowStill(still, *FarmCamera->MainCamera());
    // Tied to the scope, so the quad goes however the routine ends. The check covers a quad that
    // was destroyed before.
    ScopeExit remove([&] {
        if (quad) quad->Owner()->Destroy();
    });
    FarmFadeOut();

    while (quad->color.a < 1) {
        co_await NextFrame();
        quad->color.a = std::min(quad->color.a + Time::Delta(), 1.f);
    }
    IsFarmFadeWaiting = true;
    co_await Until([this] { return !_isFarmFadeNow; });
}

}  // namespace MrlApp::Scenes::Farm
