/*
 * Lays coloured tiles under an item that is being placed and keeps them under it. Setup makes one
 * tile per cell and a MapPutData of the same size; whoever checks the placement fills that data
 * through GetData or ClearGrid, and UpdateGrid then turns it into colours. The tiles are children
 * of one object, which takes over the target's position and flip in each late frame, so they need
 * no moving of their own.
 */
#include "farm/world/items/PartsGrid.h"

#include "common/GameExtention.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/IItemBase.h"
#include "platform/render/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Farm {

namespace {

constexpr Color ColorRed{1, 0, 0, 1};
constexpr Color ColorGreen{0, 1, 0, 1};
constexpr Color ColorYellow{1, 1, 0, 1};

}  // namespace

Handle<PartsGrid> PartsGrid::Create(const Handle<FarmManager>& farmMgr, const Handle<IItemBase>& target) {
    return Create(farmMgr, target, target->GetSizeW(), target->GetSizeH(), FarmType::SortingOrderGrid, false);
}

Handle<PartsGrid> PartsGrid::Create(const Handle<FarmManager>& farmMgr, const Handle<IItemBase>& target, int width,
                                    int height, int sortingOrder, bool isCollider) {
    const auto grid = SceneObject::Create(ObjectName, farmMgr->Owner())->AddComponent<PartsGrid>();
    grid->Setup(target, farmMgr->FarmTemplates->GetTemplate(TemplateNo::FarmGrid00), width, height, sortingOrder,
                isCollider);
    return grid;
}

void PartsGrid::Delete(const Handle<PartsGrid>& grid) {
    if (grid) grid->Owner()->Destroy();
}

void PartsGrid::Setup(const Handle<IItemBase>& target, const Ref<Template>& tile, int width, int height,
                      int sortingOrder, bool isCollider) {
    _target = target;
    _data = MapPutData(width, height);
    Footprint{0, 0, width, height}.ForEachCell([&](int column, int row) {
        const auto object = tile->Instantiate(Owner());
        // Centres the tiles on the object: a width of 2 puts the columns at -0.5 and 0.5, a width
        // of 3 at -1, 0 and 1.
        object->SetLocalPosition(FarmTools::GridToOfs(column - (width - 1) / 2.f, row - (height - 1) / 2.f));
        _map.push_back(object->GetComponent<SpriteRenderer>());
        _map.back()->sortingOrder = sortingOrder;
    });
    if (!isCollider) return;
    _collider = Owner()->AddComponent<CircleCollider>();
    // The shorter side sets the radius, so a preview of 2 by 3 cells gets twice GridHarfH.
    _collider->radius = static_cast<float>(std::min(width, height) * FarmType::GridHarfH);
}

// Mirrored, the unflipped layout is the flipped footprint.
void PartsGrid::OnLateFrame() {
    // Without a target the tiles stay where they were last.
    if (!_target) return;
    Owner()->SetLocalPosition(_target->GetPos());
    GameExtention::SetLocalScaleX(Owner(), _target->IsFlip() ? -1 : 1);
}

void PartsGrid::ClearGrid(bool isOk) { isOk ? _data.Clear() : _data.SetFailed(0, 0, false, true); }

void PartsGrid::UpdateGrid(int gridX, int gridY, bool isFlip, int hitAssetId) {
    for (int index = 0; index < CountOf(_map); ++index) {
        // With IsAll set, one flag answers for all the cells. Otherwise the tile's index is split
        // into row and column, which relies on the tiles having been made row after row: index 5
        // at width 3 is row 1, column 2.
        const bool fits = _data.IsAll ? _data.Flag : _data.Map[index / _data.Width][index % _data.Width];
        _map[index]->color = !fits ? ColorRed : _data.IsAll ? ColorGreen : ColorYellow;
    }
    // The check point goes with a result that differs by cell; a result for the whole item leaves
    // it alone.
    if (!_data.IsAll) _data.SetCheckPoint(gridX, gridY, isFlip, hitAssetId);
}

}  // namespace MrlApp::Scenes::Farm
