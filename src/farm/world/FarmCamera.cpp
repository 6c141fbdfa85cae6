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
// The frame, in the units that the screens are laid out in (at least 1334 x 750 across the screen): its top bar's
// strip, and the columns of buttons down either side with their labels.
constexpr Vec2 LayoutSize{1334, 750};
constexpr float TopBarHeight = 120;
// The foot's strip of the Warehouse, Water all and the Menu in the corner, which the modes' bars stand over.
constexpr float BottomBarHeight = 750 - 624;
constexpr float LeftColumnWidth = 110;
constexpr float RightColumnWidth = 124;
// A view that follows her moves at most so much of its height a frame: it glides after her.
constexpr float FollowShareOfView = 1 / 40.f;

// The layout's units across the screen, as the frame's canvas scales.
Vec2 LayoutUnits() {
    const Vec2 screen = Screen::Size();
    const float scale = std::min(screen.x / LayoutSize.x, screen.y / LayoutSize.y);
    return scale > 0 ? screen / scale : LayoutSize;
}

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

void FarmCamera::Pan(Vec2 shift) { SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) + shift); }

void FarmCamera::SetTransformed(Vec2 deltaPosition, float deltaScale, float moveScale) {
    _targetCamera->orthographicSize =
        Clamp(OrthographicSize() - CameraZoomScale * deltaScale, CameraZoomMin, CameraZoomMax);
    SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) - deltaPosition * moveScale);
}

bool FarmCamera::Follow(const std::vector<Rect>& boxes, std::size_t firstOfFoot) {
    // Each box as it would stand in the view once the shift so far is made.
    Vec2 shift(0);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect& box = boxes[i];
        shift += _ShiftToClear({box.x - shift.x, box.y - shift.y, box.width, box.height}, i >= firstOfFoot);
    }
    if (shift == Vec2(0)) return false;
    const float most = (CameraMax.y - CameraMin.y) * FollowShareOfView;
    if (const float length = glm::length(shift); length > most) shift *= most / length;
    const Vec2 before = _targetCamera->Owner()->LocalPosition();
    SetPosition(before + shift);
    return Vec2(_targetCamera->Owner()->LocalPosition()) != before;
}

void FarmCamera::KeepClear(const Rect& figure) {
    if (const Vec2 shift = _ShiftToClear(figure); shift != Vec2(0))
        SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) + shift);
}

Vec2 FarmCamera::_ShiftToClear(const Rect& figure, bool isClearOfFoot) {
    if (figure.IsEmpty()) return Vec2(0);
    _ReadCorners();
    if (!figure.Overlaps(Rect::Between(CameraMin, CameraMax))) return Vec2(0);
    const Vec2 sides = _ClearSides();
    Vec2 shift{0, std::max(figure.Max().y - _ClearTop(), 0.f)};
    // Above the bottom bar, where that leaves its top below the top bar: the bars that a mode shows at the foot, the
    // market's Price among them, stand there and would cover her.
    if (isClearOfFoot && shift.y == 0) {
        const float foot = CameraMin.y + WorldUnits(BottomBarHeight);
        const float lift = std::min(foot - figure.y, _ClearTop() - figure.Max().y);
        if (lift > 0) shift.y = -lift;
    }
    if (figure.x < sides.x) {
        shift.x = figure.x - sides.x;
    } else if (figure.Max().x > sides.y) {
        shift.x = figure.Max().x - sides.y;
    }
    return shift;
}

void FarmCamera::KeepClearOfSides(const Rect& figure) {
    if (figure.IsEmpty()) return;
    _ReadCorners();
    // Under the top bar the side buttons do not reach it.
    if (!figure.Overlaps(Rect::Between(CameraMin, {CameraMax.x, _ClearTop()}))) return;
    const Vec2 sides = _ClearSides();
    float into = 0, out = 0;
    if (figure.x < sides.x) {
        into = figure.x - sides.x;
        out = figure.Max().x - CameraMin.x;
    } else if (figure.Max().x > sides.y) {
        into = figure.Max().x - sides.y;
        out = figure.x - CameraMax.x;
    }
    const float shift = std::abs(out) < std::abs(into) ? out : into;
    if (shift != 0) SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) + Vec2(shift, 0));
}

Vec2 FarmCamera::ShiftToShow(const Rect& figure, bool isClearOfFoot) {
    if (figure.IsEmpty()) return Vec2(0);
    _ReadCorners();
    const Vec2 sides = _ClearSides();
    const float foot = CameraMin.y + (isClearOfFoot ? WorldUnits(BottomBarHeight) : 0);
    Vec2 shift(0);
    if (figure.Max().y > _ClearTop()) {
        shift.y = figure.Max().y - _ClearTop();
    } else if (figure.y < foot) {
        shift.y = figure.y - foot;
    }
    if (figure.x < sides.x) {
        shift.x = figure.x - sides.x;
    } else if (figure.Max().x > sides.y) {
        shift.x = figure.Max().x - sides.y;
    }
    return shift;
}

void FarmCamera::KeepClearOfFoot(const Rect& figure, float footUnits) { _KeepClearOfBars(figure, footUnits, false); }

void FarmCamera::KeepClearOfFootAndTop(const Rect& figure, float footUnits) {
    _KeepClearOfBars(figure, footUnits, true);
}

void FarmCamera::_KeepClearOfBars(const Rect& figure, float footUnits, bool lowerFromTop) {
    if (figure.IsEmpty()) return;
    _ReadCorners();
    if (!figure.Overlaps(Rect::Between(CameraMin, CameraMax))) return;
    const float foot = CameraMin.y + WorldUnits(footUnits);
    // Lifted no further than its top reaches the top bar, lowered no further than its foot reaches the foot's bar.
    const float lift = std::min(foot - figure.y, _ClearTop() - figure.Max().y);
    const float drop = lowerFromTop ? std::min(figure.Max().y - _ClearTop(), figure.y - foot) : 0.0f;
    if (lift > 0) {
        SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) - Vec2(0, lift));
    } else if (drop > 0) {
        SetPosition(Vec2(_targetCamera->Owner()->LocalPosition()) + Vec2(0, drop));
    }
}

bool FarmCamera::IsClearAfterPan(const Rect& figure, Vec2 shift) const {
    // A figure the view had left out stays so, under nothing.
    if (figure.IsEmpty() || !figure.Overlaps(Rect::Between(CameraMin, CameraMax))) return true;
    Vec2 min = CameraMin + shift, max = CameraMax + shift;
    const Vec2 into = _ShiftIntoBackground(min, max);
    min += into;
    max += into;
    const Vec2 units = LayoutUnits();
    const float clearTop = max.y - (max.y - min.y) * TopBarHeight / units.y;
    const float perUnit = (max.x - min.x) / units.x;
    return figure.y >= min.y && figure.Max().y <= clearTop && figure.x >= min.x + LeftColumnWidth * perUnit &&
           figure.Max().x <= max.x - RightColumnWidth * perUnit;
}

Rect FarmCamera::ClearOfBars(float footUnits) {
    _ReadCorners();
    return Rect::Between({CameraMin.x, CameraMin.y + WorldUnits(footUnits)}, {CameraMax.x, _ClearTop()});
}

std::vector<Rect> FarmCamera::RightColumn() {
    if (!_targetCamera) return {};
    _ReadCorners();
    const Vec2 sides = _ClearSides();
    return {Rect::Between({sides.y, CameraMin.y}, CameraMax)};
}

FarmCamera::ViewAt FarmCamera::ViewCentredOn(Vec2 position) {
    _ReadCorners();
    const Vec2 move = position - Vec2(_targetCamera->Owner()->LocalPosition());
    Vec2 min = CameraMin + move, max = CameraMax + move;
    const Vec2 into = _ShiftIntoBackground(min, max);
    min += into;
    max += into;
    const Vec2 perUnit = (max - min) / LayoutUnits();
    const Vec2 clearMin{min.x + LeftColumnWidth * perUnit.x, min.y + BottomBarHeight * perUnit.y};
    const Vec2 clearMax{max.x - RightColumnWidth * perUnit.x, max.y - TopBarHeight * perUnit.y};
    return {Rect::Between(min, max), Rect::Between(clearMin, clearMax)};
}

float FarmCamera::WorldUnits(float layoutUnits) {
    _ReadCorners();
    return (CameraMax.y - CameraMin.y) * layoutUnits / LayoutUnits().y;
}

Vec2 FarmCamera::_ClearSides() const {
    const float perUnit = (CameraMax.x - CameraMin.x) / LayoutUnits().x;
    return {CameraMin.x + LeftColumnWidth * perUnit, CameraMax.x - RightColumnWidth * perUnit};
}

float FarmCamera::_ClearTop() const {
    return CameraMax.y - (CameraMax.y - CameraMin.y) * TopBarHeight / LayoutUnits().y;
}

Vec2 FarmCamera::_ShiftIntoBackground(Vec2 min, Vec2 max) {
    return {min.x < 0 ? -min.x : std::min(BgSizeW - max.x, 0.f), max.y > 0 ? -max.y : std::max(-BgSizeH - min.y, 0.f)};
}

void FarmCamera::_UpdateViewPoint() {
    _ReadCorners();
    const Vec2 shift = _ShiftIntoBackground(CameraMin, CameraMax);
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
