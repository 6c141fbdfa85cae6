#pragma once

#include "data/user/UserExterior.h"
#include "data/user/UserMarket.h"
#include "farm/operations/modes/FarmModeBase.h"

namespace MrlApp::Scenes::Farm {

// Copies of one item are laid out, singly or over a dragged area, and become real together at the end.
class PutMode : public PreviewMode {
public:
    // The bar's layouts for single and for area placement.
    PutMode(const Handle<FarmManager>& farmMgr, ModeType singleBar, ModeType areaBar)
        : PreviewMode(farmMgr), _singleBar(singleBar), _areaBar(areaBar) {}

    void OnPreviewTapped();
    // False when the drag is not for an area.
    bool StartArea(std::int16_t gridX, std::int16_t gridY);
    bool DragArea(std::int16_t gridX, std::int16_t gridY);
    void FinishArea();

protected:
    // Handles the buttons that all three bars have.
    void _OnButton(PartsType button) override;

    // How many more copies may be laid out. When that is none, it tells the player why.
    virtual int _Allowance(bool isArea) const = 0;
    virtual void _OnCopiesAdded(bool isArea) = 0;
    // How far the bar reaches up from the view's foot.
    virtual float _BarReach() const { return BarWithTotalHeight; }

    int _CopyCount() const { return Items().GetDummyItemsCount(); }
    bool _IsArea() const { return _isArea; }
    // While an area's copies are told: how many it took when the copies left ran out before its squares; else 0.
    int _RanOutAt() const { return _ranOutAt; }
    // In the order in which they were laid out.
    std::vector<MoveData> _Copies() const;
    // Takes the last tap or area back.
    void _Undo() const;
    // Deletes the preview and its copies.
    void _LeaveLayout();
    // The preview and its copies off the farm, the mode still on.
    void _TakePreviewAway();

    ListScreen _screen;

private:
    void _SwitchPlacement(bool isArea);
    Routine _FillArea(IVec2 start, IVec2 size);
    // The names of what stands in the drag's cells; none where one lies beyond the farm's land.
    std::string _HeldIn(IVec2 start, IVec2 end) const;

    const ModeType _singleBar;
    const ModeType _areaBar;
    bool _isArea = false;
    int _ranOutAt = 0;
    // Only during a drag.
    Handle<PartsGridArea> _gridArea;
};

// From the warehouse. Every way out keeps what has been laid out.
class WarehousePutMode : public PutMode {
public:
    explicit WarehousePutMode(const Handle<FarmManager>& farmMgr)
        : PutMode(farmMgr, ModeType::WhPutSingle, ModeType::WhPutArea) {}

    void Start(const FarmFunction::UserItems& itemList, const ListScreen& warehouse);

private:
    void _OnButton(PartsType button) override;
    int _Allowance(bool) const override { return _Left(); }
    float _BarReach() const override { return BarHeight; }
    void _OnCopiesAdded(bool isArea) override;
    int _Left() const { return CountOf(_warehousePutList) - _CopyCount(); }
    // After a tap, what it did and what the next does, as the tour's sowing says it.
    void _SayLaidOut(bool isArea);
    void _ShowStock() const;
    // isByItself: the last copy laid out ended it, not a button.
    Routine _EndWarehousePutMode(bool isReturnWarehouse, bool isByItself = false);
    Routine _Pick();

    FarmFunction::UserItems _warehousePutList;
    // What the last copy laid out says, once the frame is back; empty for none.
    std::string _lastWord;
    bool _isPicked = false;
};

// From the market: one purchase pays for all copies.
class StorePutMode : public PutMode {
public:
    explicit StorePutMode(const Handle<FarmManager>& farmMgr)
        : PutMode(farmMgr, ModeType::StorePutSingle, ModeType::StorePutArea) {}

    void Start(const ListScreen& market);

private:
    void _OnButton(PartsType button) override;
    int _Allowance(bool isArea) const override;
    void _OnCopiesAdded(bool isArea) override;
    int _TotalDeny() const;
    void _SayLaidOut(bool isTakenBack) const;
    Routine _LiquidationStorePutMode();
    void _EndStorePutMode(bool isReturnStore);

    Ref<UserMarketItem> _offer;
};

// From the chicks' house, to which it always returns.
class ExteriorPutMode : public PutMode {
public:
    explicit ExteriorPutMode(const Handle<FarmManager>& farmMgr)
        : PutMode(farmMgr, ModeType::ExtPutSingle, ModeType::ExtPutArea) {}

    void Start(const ListScreen& piyoHouse);

private:
    void _OnButton(PartsType button) override;
    int _Allowance(bool isArea) const override;
    void _OnCopiesAdded(bool isArea) override;
    Routine _LiquidationExteriorPutMode();
    void _EndExteriorPutMode(bool isPut);

    Ref<UserExteriorItem> _entry;
};

}  // namespace MrlApp::Scenes::Farm
