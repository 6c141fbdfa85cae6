#pragma once

#include "common/Prelude.h"
#include "data/user/UserMarket.h"
#include "shops/market/OfferScreen.h"
#include "ui/IReturnListData.h"

namespace MrlApp::Parts {
struct ActionFarmParam;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::Tutorial {
enum class SceneNo : std::int16_t;
struct TutoRequestParam;
}  // namespace MrlApp::Parts::Tutorial

namespace MrlApp::Scenes::Warehouse {
class SlotData;
class SlotList;
}  // namespace MrlApp::Scenes::Warehouse

namespace MrlApp::Scenes::Store {

struct SceneStoreArgument;

// The market: one tab buys offers for money, the other sells what is in the warehouse.
class SceneStore : public OfferScreen {
public:
    static constexpr auto AssetBundleName = "downloads/store/scenes/store_ui_00.ab";
    static constexpr auto SceneName = "store_ui_00";
    static constexpr auto CanvasName = "CV_StoreUI_00";

    NAMED_MEMBER_ENUM(ResultType, int, Close, Put);

    // With `data` it opens on that page. `actionEnd` gets a SceneStoreArgument.
    static void Create(const HomeAction& actionHome, const SceneArgument::Handler& actionEnd,
                       const Ref<IReturnListData>& data);

    void StartTutorial(Tutorial::SceneNo sceneNo);

private:
    static constexpr int _SelectSellMax = 10;

    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _OpenGrid();
    void _HoldPagerOffForTheTour();
    bool _OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request);
    void _ActionStoreBuyEnd(Ref<SceneArgument> arg);

    int _ListCount() const override;
    UI::RefineDispType _RefineType() const override;
    void _SetSortType(const ListboxData::Data& choice) override;
    void _SetRefineData(const Ref<UI::RefineData>& data) override;
    void _FillCell(ItemData& cell) override;
    ClickEvents::PressRoutine _TagPress() override;
    void _ActionTapThumbnail(int key) override;
    void _ActionPressThumbnail(int key) override;
    Ref<ActionMarket> _MakeReadAction(const std::vector<int>& ids) const override;
    void _SceneDelete(bool isCallActionHome) override;

    // ---- The sale tab (SceneStoreSale.cpp)

    bool _IsSellMode() const { return static_cast<bool>(_slotList); }
    void _SetupSaleControls();
    void _ActionSellMode();
    void _ActionListMode();
    void _UpdateDispSellMode();
    void _UpdateSignboard();
    void _SetSaleButton(bool isInteractable);
    void _FillSaleCell(ItemData& cell);
    // Null while the slot is filtered out, or its page is not built.
    Ref<ItemThumbnail00> _ThumbnailOf(const Ref<Warehouse::SlotData>& slot) const;
    void _SelectSell(int index);
    void _Deselect(const Ref<Warehouse::SlotData>& slot);
    void _ClearSaleSelect();
    // Numbers the selection, and greys the other cells out while it is full.
    void _UpdateSelection();
    bool _IsSelectable(int index) const;
    void _ActionTagPressThumbnail(int key);
    void _ActionSellSelectNumEnd(Ref<SceneArgument> arg);
    Routine _ActionSell();
    Ref<ActionFarmParam> _SaleRecords() const;

    Ref<SceneStoreArgument> _sceneArg;
    Ref<ListboxData> _listboxSale;
    // Only on the sale tab.
    Ref<Warehouse::SlotList> _slotList;
    // In the order of selection. The slots outlast their cells.
    std::vector<Ref<Warehouse::SlotData>> _sellList;
    Ref<Job> _signboardHide;
};

struct SceneStoreArgument : IReturnListData {
    int GetPage() const override { return _page; }
    void SetData(int page) { _page = page; }
    void SetResult(SceneStore::ResultType type, Ref<UserMarketItem> data) {
        Result = type;
        ResultData = std::move(data);
    }

    SceneStore::HomeAction ActionHome;
    SceneStore::ResultType Result = SceneStore::ResultType::Close;
    // What is to be put on the farm.
    Ref<UserMarketItem> ResultData;

private:
    int _page = 0;
};

}  // namespace MrlApp::Scenes::Store
