/*
 * Converts between grid cells, areas and world positions, and renders pictures of farm objects.
 * The position functions all build on GridToOfs, with PosToGrid as its inverse, so a change to one
 * needs the matching change in the other. Snapshots share one camera and one flag, so each request
 * waits until the one before has let go of both.
 */
#include "farm/world/FarmTools.h"

#include "farm/world/FarmManager.h"
#include "farm/world/items/PartsItem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/Camera.h"

namespace MrlApp::Scenes::Farm::FarmTools {

using namespace FarmType;

namespace {

constexpr Vec2 Origin{GridStartX, GridStartY};
constexpr int SnapSize = 256;

bool _isNowSnap = false;

void CopyPose(const SkeletonAnimation& from, SkeletonAnimation& to) {
    to.isMirrored = from.isMirrored;
    if (const auto playing = from.CurrentEntry()) to.SetAnimation(playing->AnimationName(), playing->loop);
}

}  // namespace

Vec2 GridToOfs(float gridX, float gridY) {
    return {gridX * GridHarfW - gridY * GridHarfW, -(gridX * GridHarfH + gridY * GridHarfH)};
}

Vec2 GridToPos(int gridX, int gridY) { return GridToPosItem(gridX, gridY, 1, 1, false); }

// Undoes GridToOfs after taking off the origin. The centre of cell (2, 1) is (2071, 49): dx is 288
// and dy -1152, which gives (2.5, 1.5). Only the lower end is clamped, so a point past the far
// edges still yields a cell that IsInGrid refuses.
Vec2 PosToGrid(Vec2 pos) {
    constexpr float Divisor = 2 * GridHarfW * GridHarfH;
    const float dx = (pos.x - Origin.x) * GridHarfH;
    const float dy = (pos.y - Origin.y) * GridHarfW;
    return glm::max(Vec2((dx - dy) / Divisor, (dy + dx) / -Divisor), 0.f);
}

PositionInt16 PosToCell(Vec2 pos) {
    const Vec2 grid = PosToGrid(pos);
    return Cell(TruncateToInt(grid.x), TruncateToInt(grid.y));
}

// Dividing by 2.f keeps the half cell of odd sizes: a flipped 3 by 2 footprint at (0, 0) is
// centred on (1, 1.5).
Vec2 GridToItemOfs(int gridX, int gridY, int sizeW, int sizeH, bool flip) {
    if (flip) std::swap(sizeW, sizeH);
    return GridToOfs(gridX + sizeW / 2.f, gridY + sizeH / 2.f);
}

Vec2 GridToPosItem(int gridX, int gridY, int sizeW, int sizeH, bool flip) {
    return Origin + GridToItemOfs(gridX, gridY, sizeW, sizeH, flip);
}

int CalcCost(int gridX, int gridY, int gridDx, int gridDy) {
    return std::abs(gridX - gridDx) + std::abs(gridY - gridDy);
}

int GridXToAreaX(int gridX) { return gridX < 0 || gridX >= AreaGridMaxW ? -1 : gridX / AreaGridW; }
int GridYToAreaY(int gridY) { return gridY < 0 || gridY >= AreaGridMaxH ? -1 : gridY / AreaGridH; }
int AreaToAreaNo(int areaX, int areaY) { return areaX + areaY * AreaNumW; }

// The check comes first because a -1 from one axis would blend into a real number: areaX -1 with
// areaY 1 makes 14.
int GridToAreaNo(int gridX, int gridY) {
    return IsInGrid(gridX, gridY) ? AreaToAreaNo(GridXToAreaX(gridX), GridYToAreaY(gridY)) : -1;
}

int AreaNoToGridX(int areaNo) { return AreaGridW * (areaNo % AreaNumW); }
int AreaNoToGridY(int areaNo) { return AreaGridH * (areaNo / AreaNumW); }

Ref<UserFarmItem> IItemBaseToUserFarmItem(const Handle<IItemBase>& iitem) {
    const auto item = iitem.As<PartsItem>();
    return item ? item->GetUserFarmItem() : nullptr;
}

void CreateItemSnap(const Handle<FarmManager>& farmMgr, const Handle<SceneObject>& item,
                    const Callback<void(Ref<Texture>)>& endAction) {
    StartRoutine(item, CreateItemSnapCoroutine(farmMgr, item, endAction));
}

Routine CreateItemSnapCoroutine(Handle<FarmManager> farmMgr, Handle<SceneObject> item,
                                Callback<void(Ref<Texture>)> endAction) {
    co_await Until([] { return !_isNowSnap; });
    const auto camera = farmMgr->Require<Camera>("RendererCamera");
    const auto clone = item->Clone(camera->Owner());
    _isNowSnap = true;
    // Frees the flag on an exception too; otherwise every later snapshot would wait for ever.
    ScopeExit release([&] {
        _isNowSnap = false;
        if (!camera) return;
        // Its end comes only with the frame's, and the next snapshot may be taken before.
        clone->SetActive(false);
        clone->Destroy();
        camera->targetTexture = nullptr;
        camera->Owner()->SetActive(false);
    });

    clone->SetLocalPosition(Vec3(0));
    // The size is half the visible height, so one world unit fills one pixel of the texture.
    camera->orthographicSize = SnapSize / 2;
    camera->targetTexture = Make<Texture>(SnapSize, SnapSize);
    camera->Owner()->SetActive(true);
    const auto figure = item->GetComponentInChildren<SkeletonAnimation>();
    const auto copy = clone->GetComponentInChildren<SkeletonAnimation>();
    if (figure && copy) CopyPose(*figure, *copy);

    // The camera needs a frame to draw, and the texture is handed over before the scope's end
    // detaches it.
    co_await NextFrame();
    endAction.CallIfSet(camera->targetTexture);
}

}  // namespace MrlApp::Scenes::Farm::FarmTools
