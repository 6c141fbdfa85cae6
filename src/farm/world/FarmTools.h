#pragma once

#include "common/Prelude.h"
#include "data/Position.h"
#include "data/user/UserFwd.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/FarmType.h"

namespace Platform {
class Texture;
}

namespace MrlApp::Scenes::Farm::FarmTools {

// ---- Cells and world positions

// The world offset of so many cells along each axis of the grid.
Vec2 GridToOfs(float gridX, float gridY);
// The centre of the cell.
Vec2 GridToPos(int gridX, int gridY);
// In fractions of cells, and never negative.
Vec2 PosToGrid(Vec2 pos);
// The whole part of that.
PositionInt16 PosToCell(Vec2 pos);
// The centre of a footprint: from the grid's origin, and in the world.
Vec2 GridToItemOfs(int gridX, int gridY, int sizeW, int sizeH, bool flip);
Vec2 GridToPosItem(int gridX, int gridY, int sizeW, int sizeH, bool flip);
// Steps along the axes from one cell to the other.
int CalcCost(int gridX, int gridY, int gridDx, int gridDy);

constexpr PositionInt16 Cell(int gridX, int gridY) {
    return {static_cast<std::int16_t>(gridX), static_cast<std::int16_t>(gridY)};
}

constexpr bool IsInGrid(int gridX, int gridY) {
    return gridX >= 0 && gridX < FarmType::AreaGridMaxW && gridY >= 0 && gridY < FarmType::AreaGridMaxH;
}

// ---- Areas. A cell outside the grid gives -1.

int GridXToAreaX(int gridX);
int GridYToAreaY(int gridY);
int AreaToAreaNo(int areaX, int areaY);
int GridToAreaNo(int gridX, int gridY);
// The area's first (top) cell.
int AreaNoToGridX(int areaNo);
int AreaNoToGridY(int areaNo);

// ---- Objects

// Null for anything but a placed item.
Ref<UserFarmItem> IItemBaseToUserFarmItem(const Handle<IItemBase>& iitem);

// A picture of the object, 256 units square around its position. Snapshots are taken one after the other.
void CreateItemSnap(const Handle<FarmManager>& farmMgr, const Handle<SceneObject>& item,
                    const Callback<void(Ref<Texture>)>& endAction);
Routine CreateItemSnapCoroutine(Handle<FarmManager> farmMgr, Handle<SceneObject> item,
                                Callback<void(Ref<Texture>)> endAction);

}  // namespace MrlApp::Scenes::Farm::FarmTools
