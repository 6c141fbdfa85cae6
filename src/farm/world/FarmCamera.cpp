#include "farm/world/FarmCamera.h"

#include "core/GameManager.h"
#include "core/camera/CameraCtrl.h"
#include "data/VolatilityKey.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmType.h"
#include "farm/world/items/FarmItems.h"
#include "platform/base/Screen.h"

namespace MrlApp::Scenes::Farm {

using namespace FarmType;

namespace {

// The main camera looks at the empty space above the farm, where other screens put their figures.
constexpr Vec2 MainCameraPosition{1000, 560};
constexpr float MainCameraSize = 560;
// Of the screen's height, what the frame's top bar covers: its strip is 120 of the 750 that the screens are laid out
// on.
constexpr float TopBarShare = 120.f / 750;

}  // namespace

FarmCamera::FarmCamera(Handle<FarmManager> farmMgr)
    : _farmMgr(std::move(farmMgr)), _targetCamera(_farmMgr->Require<Camera>("FarmCamera")) {}

void FarmCamera::Setup() {
    GameManager::ResetMainCamera();
    const auto main = MainCamera();
    main->Owner()->SetLocalPosition(MainCameraPosition);
    main->orthographicSize = MainCameraSize;
    main->clearMode = Camera::ClearMode::Nothing;

    const float keptZoom = GameManager::GetVolatilityData<float>(VolatilityKey::FarmCameraZoom);
    SetOrthographicSize(keptZoom == 0 ? CameraDefaultZoom : keptZoom);
    GameManager::SetCurrentCameraCtrl(_targetCamera->GetComponent<CameraCtrl>());
    // A window that grows shows more.
    Watch(_farmMgr, Screen::Size, Bind(this, [this](Vec2) { _UpdateViewPoint(); }));
}

void FarmCamera::ResetMainCamera() {
    GameManager::SetCurrentCameraCtrl(nullptr);
    const auto main = MainCamera();
    // The global scene has gone first.
    if (!main) return;
    main->clearMode = Camera::ClearMode::SolidColor;
    GameManager::SetVolatilityData<float>(VolatilityKey::FarmCameraZoom, OrthographicSize());
}

Handle<Camera> FarmCamera::MainCamera() const { return GameManager::MainCamera(); }
Handle<Camera> FarmCamera::TargetCamera() const { return _targetCamera; }
float FarmCamera::OrthographicSize() const { return _targetCamera->orthographicSize; }
Vec2 FarmCamera::ScreenToWorldPoint(Vec2 position) const { return _targetCamera->ScreenToWorldPoint(position); }

void FarmCamera::SetOrthographicSize(float size) {
    _targetCamera->orthographicSize = size;
    _UpdateViewPoint();
}

void FarmCamera::ResetScale() {
    if (OrthographicSize() != CameraDefaultZoom) SetOrthographicSize(CameraDefaultZoom);
}

void FarmCamera::SetPosition(float x, float y) {
    _targetCamera->Owner()->SetLocalPosition(Vec2(x, y));
    _UpdateViewPoint();
}

void FarmCamera::SetTransformed(Vec2 deltaPosition, float deltaScale, float moveScale) {
    _targetCamera->orthographicSize =
        Clamp(OrthographicSize() - CameraZoomScale * deltaScale, CameraZoomMin, CameraZoomMax);
    SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) - deltaPosition * moveScale);
}

void FarmCamera::KeepBelowTopBar(float figureTop) {
    _ReadCorners();
    const float clearTop = CameraMax.y - (CameraMax.y - CameraMin.y) * TopBarShare;
    if (!(figureTop > clearTop)) return;
    SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) + Vec2(0, figureTop - clearTop));
}

void FarmCamera::_UpdateViewPoint() {
    _ReadCorners();
    const Vec2 shift{CameraMin.x < 0 ? -CameraMin.x : std::min(BgSizeW - CameraMax.x, 0.f),
                     CameraMax.y > 0 ? -CameraMax.y : std::max(-BgSizeH - CameraMin.y, 0.f)};
    if (shift != Vec2(0)) {
        const auto object = _targetCamera->Owner();
        object->SetLocalPosition(Vec2(object->LocalPosition()) + shift);
        _ReadCorners();
    }
    _farmMgr->FarmItems->OnUpdateViewPoint();
}

void FarmCamera::_ReadCorners() {
    CameraMin = _targetCamera->ViewportToWorldPoint({0, 0});
    CameraMax = _targetCamera->ViewportToWorldPoint({1, 1});
}

}  // namespace MrlApp::Scenes::Farm
