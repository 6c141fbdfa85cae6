#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"
#include "farm/world/FarmFwd.h"
#include "farm/world/items/MasterItemBase.h"

namespace MrlApp::Scenes::Farm {

// A see-through item that is not committed yet. The preview proper follows a drag over an overlay that shows whether it
// fits. In put mode it is a copy that has been laid out: it holds its cells under a temporary id, and takes no touches.
class PartsItemDummy : public MasterItemBase {
public:
    using UserItems = std::vector<Ref<UserFarmItem>>;

    // Of a placed item, of stored ones, and of a bare master item.
    static Handle<PartsItemDummy> CreateInstance(const Handle<PartsItem>& baseItem, bool isPutMode,
                                                 const Handle<FarmManager>& farmMgr);
    static Handle<PartsItemDummy> CreateInstance(const UserItems& baseItems, bool isPutMode, int gridX, int gridY,
                                                 const Handle<FarmManager>& farmMgr);
    static Handle<PartsItemDummy> CreateInstance(int farmItemId, bool isPutMode, int gridX, int gridY, bool isFlip,
                                                 const Handle<FarmManager>& farmMgr);

    bool IsReady() override;
    bool IsValid() const override { return _isSetup; }
    void Delete();
    void SetActive(bool isOn);

    // With isUpdatePos the drawing moves there.
    void SetPosGrid(int gridX, int gridY, bool isUpdatePos);
    void SetFlip(bool isFlip, bool isUpdatePos);
    // A step of a drag: the drawing follows freely, the cell by rounding. AdjustPos ends it.
    void SetPos(Vec2 pos);
    void AdjustPos();
    // Checks the place again, even if it is the same.
    void UpdateGrid() { _UpdateGrid(true); }
    // Confirms the place to the running mode. False when no mode wants it.
    bool OnTapped();

    // The placed item that is being moved, if any.
    const Handle<IItemBase>& GetBaseItem() const { return _baseItem; }
    const Handle<PartsGrid>& GetGrid() const { return _grid; }
    // The first of the stored items, if any.
    Ref<UserFarmItem> GetBaseFarmItem() const { return _baseFarmItems.empty() ? nullptr : _baseFarmItems.front(); }
    int GetQuantitiy() const { return _baseFarmItems.empty() ? 1 : CountOf(_baseFarmItems); }
    // After some have been placed: it stands for the first of those that remain.
    void UpdateQuantitiy(const UserItems& remaining);

    bool IsHit(float, float) const override { return !_isPutMode; }
    void SetSortingOrder(int order) override;
    void ReflectDisplayRange(Vec2 min, Vec2 max) override;
    int GetAssetId() const override { return _assetId; }
    int GetFarmItemId() const override { return _farmItemId; }
    // A copy laid out in put mode stands where its item will, and is drawn by depth as that item will be; only the
    // preview that is being moved stands in front of everything.
    int CellPriority() const override { return _isPutMode ? 3 : 1; }

private:
    void _Ready();
    void _Pose();
    void _UpdatePos();
    void _UpdateGrid(bool isUpdate);

    // The last temporary id.
    static inline int _globalAssetId = -1;

    Handle<IItemBase> _baseItem;
    UserItems _baseFarmItems;
    bool _isPutMode = false;
    int _assetId = -1;
    int _farmItemId = -1;
    Handle<PartsGrid> _grid;
};

}  // namespace MrlApp::Scenes::Farm
