#pragma once

#include "common/Prelude.h"
#include "data/master/MasterFwd.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/items/IItemBase.h"

namespace MrlApp::Parts {
class HObjectFarmItem;
}

namespace MrlApp::Scenes::Farm {

// What a placed item and its preview share: a master item's drawing on a cell. It sits on the drawing's object.
class MasterItemBase : public IItemBase {
public:
    // Never null: an item that the master data lacks is a blank of one cell.
    Ref<FarmItem> GetFarmItem() const;

    bool IsFlip() const override { return _flip; }
    bool IsGround() const override;
    HObjectItemType GetHObjectType() const override;
    Handle<HObjectItem> GetHObject() const override;
    Vec2 GetPos() const override;
    int GetGridX() const override { return _gridX; }
    int GetGridY() const override { return _gridY; }
    int GetSizeW() const override { return _sizeW; }
    int GetSizeH() const override { return _sizeH; }
    int GetSpotLen() const override;
    int GetSpotAttr() const override;
    int GetSpotJoin() const override;
    int GetSpotAfter() const override;
    int GetFenceNo() const override;
    // Above the middle of its drawing: where a label over it keeps clear of it.
    Vec2 GetTopPos() const;

protected:
    void TakeSizeFromMaster();
    // Where it stands on its cell.
    Vec2 CellPosition() const;
    bool IsWithin(Vec2 min, Vec2 max) const;
    // The lower left and upper right of its drawing.
    std::pair<Vec2, Vec2> Corners() const;

    Handle<HObjectFarmItem> _hObject;
    Handle<FarmManager> _farmMgr;
    int _gridX = 0;
    int _gridY = 0;
    int _sizeW = 1;
    int _sizeH = 1;
    bool _flip = false;
    bool _isSetup = false;
    bool _isShow = false;
};

}  // namespace MrlApp::Scenes::Farm
