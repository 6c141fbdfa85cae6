#pragma once

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Template;
}

namespace MrlApp::Scenes::Farm {

// The rectangle that the player drags out to fill with copies of an item. It grows in whole copies.
class PartsGridArea : public Component {
public:
    // One axis of the rectangle. A negative size runs from `start` towards the smaller cells.
    struct Span {
        int start = 0;
        int size = 1;

        // From an item at `anchor` to the dragged cell. With sharesEnds, neighbouring copies overlap by a cell.
        static Span Reaching(int anchor, int itemSize, int cell, bool sharesEnds);
        bool operator==(const Span&) const = default;
    };

    // The size is the item's as it lies.
    static Handle<PartsGridArea> Create(const Handle<FarmManager>& farmMgr, int gridX, int gridY, int sizeW, int sizeH,
                                        bool isFence, int sortOrder);
    static void Delete(const Handle<PartsGridArea>& grid);

    // False when the drag is still on the same cell.
    bool UpdateGrid(int gridX, int gridY);

    int GridX() const { return _spanX.start; }
    int GridY() const { return _spanY.start; }
    int SizeW() const { return _spanX.size; }
    int SizeH() const { return _spanY.size; }

private:
    void _LayPoints();
    Handle<SceneObject> _RentPoint(int index);

    Ref<Template> _template;
    // Every point made so far; those not in use are inactive.
    std::vector<Handle<SceneObject>> _pool;
    IVec2 _anchor;
    IVec2 _itemSize;
    IVec2 _dragged;
    Span _spanX;
    Span _spanY;
    bool _isFence = false;
    int _sortOrder = 0;
};

}  // namespace MrlApp::Scenes::Farm
