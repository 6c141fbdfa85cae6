/*
 * Keeps and draws the rectangle between the item's first place and the cell dragged to. Each axis
 * is worked out separately as a signed span, and UpdateGrid lays the points again when the drag
 * reaches another cell. The points are children of an object that stays on the anchor cell, and
 * they are pooled because the rectangle shrinks and grows during a drag.
 */
#include "farm/world/items/PartsGridArea.h"

#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "farm/world/FarmTools.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Farm {

namespace {

// For example, 5 in steps of 2 becomes 6.
int RoundUp(int value, int step) { return step * Divide(value + step - 1, step); }

}  // namespace

PartsGridArea::Span PartsGridArea::Span::Reaching(int anchor, int itemSize, int cell, bool sharesEnds) {
    const bool isBackwards = cell < anchor;
    // Backwards, the item's own cells count as well. With anchor 10 and size 2, cell 13 is a reach
    // of 4 and gives start 10, size 4; cell 7 is a reach of 5, rounded to 6, and gives start 11,
    // size -6, which covers 11 down to 6.
    const int reach = isBackwards ? anchor - cell + itemSize : cell - anchor + 1;
    const int size =
        sharesEnds ? RoundUp(std::max(reach - 1, 1), std::max(itemSize - 1, 1)) + 1 : RoundUp(reach, itemSize);
    return isBackwards ? Span{anchor + itemSize - 1, -size} : Span{anchor, size};
}

Handle<PartsGridArea> PartsGridArea::Create(const Handle<FarmManager>& farmMgr, int gridX, int gridY, int sizeW,
                                            int sizeH, bool isFence, int sortOrder) {
    const auto area = SceneObject::Create("PartsGridArea", farmMgr->Owner())->AddComponent<PartsGridArea>();
    area->Owner()->SetLocalPosition(FarmTools::GridToPos(gridX, gridY));
    area->_template = farmMgr->FarmTemplates->GetTemplate(TemplateNo::FarmGrid00);
    // The drag starts on the anchor, so an update on that cell changes nothing.
    area->_anchor = area->_dragged = {gridX, gridY};
    area->_itemSize = {sizeW, sizeH};
    area->_spanX = {gridX, sizeW};
    area->_spanY = {gridY, sizeH};
    area->_isFence = isFence;
    area->_sortOrder = sortOrder;
    area->_LayPoints();
    return area;
}

void PartsGridArea::Delete(const Handle<PartsGridArea>& grid) {
    if (grid) grid->Owner()->Destroy();
}

bool PartsGridArea::UpdateGrid(int gridX, int gridY) {
    if (std::exchange(_dragged, {gridX, gridY}) == IVec2(gridX, gridY)) return false;
    // A fence shares ends along its longer side; with equal sides that is the y axis.
    const bool isWide = _itemSize.x > _itemSize.y;
    _spanX = Span::Reaching(_anchor.x, _itemSize.x, gridX, _isFence && isWide);
    _spanY = Span::Reaching(_anchor.y, _itemSize.y, gridY, _isFence && !isWide);
    _LayPoints();
    return true;
}

void PartsGridArea::_LayPoints() {
    const IVec2 size{_spanX.size, _spanY.size};
    const IVec2 first = IVec2(_spanX.start, _spanY.start) - _anchor;
    int used = 0;
    for (int row = 0; row < std::abs(size.y); ++row) {
        for (int column = 0; column < std::abs(size.x); ++column) {
            // The sign makes a negative span count down: start 11 and size -6 at anchor 10 run
            // from offset 1 to -4.
            const Vec2 cell = first + IVec2(column, row) * glm::sign(size);
            _RentPoint(used++)->SetLocalPosition(FarmTools::GridToOfs(cell.x, cell.y));
        }
    }
    // Points left over from a larger rectangle are switched off and kept.
    for (int index = 0; index < CountOf(_pool); ++index) _pool[index]->SetActive(index < used);
}

Handle<SceneObject> PartsGridArea::_RentPoint(int index) {
    // Growing by one is enough because the caller counts up from 0 without gaps.
    if (index == CountOf(_pool)) {
        _pool.push_back(_template->Instantiate(Owner()));
        _pool.back()->GetComponent<SpriteRenderer>()->sortingOrder = _sortOrder;
    }
    return _pool[index];
}

}  // namespace MrlApp::Scenes::Farm
