#pragma once

#include <any>
#include <optional>

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "data/enums/ItemEnums.h"
#include "data/enums/TutorialEnums.h"
#include "data/user/UserFwd.h"
#include "ui/IReturnListData.h"

namespace Platform {
class Template;
}

namespace MrlApp::Types {
struct ListboxData;
struct TextList;
}  // namespace MrlApp::Types

namespace MrlApp::Parts {
class ClickEvents;
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::Tutorial {
struct TutoRequestParam;
}

namespace MrlApp::Scenes::Warehouse {

class SlotData;
class SlotList;
struct ItemData;
struct SceneWarehouseArgument;

// The stored items, in pages of ten. Its `actionEnd` gets a SceneWarehouseArgument.
class SceneWarehouse : public SceneRoot {
public:
    using ResultType = WarehouseResultType;

    static constexpr auto AssetBundleName = "downloads/warehouse/scenes/warehouse_ui_00.ab";
    static constexpr auto SceneName = "warehouse_ui_00";
    static constexpr auto CanvasName = "CV_WarehouseUI_00";

    // With `data` it opens on that page.
    static void Create(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                       const SceneArgument::Handler& actionEnd, const Ref<IReturnListData>& data);
    // To choose something to attach.
    static void CreateSelectAttach(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                                   const SceneArgument::Handler& actionEnd, bool isSubFarm);

    void StartTutorial(Tutorial::SceneNo sceneNo);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupButtons();
    void _SetupTabs();
    void _SetupSort();
    void _UpdateStockNum();
    Routine _ActionRefine();
    Routine _StartExtend();
    bool _OnTutorialRequestCallback(Ref<Tutorial::TutoRequestParam> request);
    void _SceneDelete(bool isCallActionHome, bool isActionHomeArg);

    // ---- An item. A press brings its slot's key.
    Routine _OnTap(std::any key);
    Routine _OnLongPress(std::any key);
    void _OpenDetail(int index);
    void _ActionCloseDetail(Ref<SceneArgument> arg);
    void _HandOver(ResultType result, int index, bool isActionHomeArg);
    void _Use(int index);
    Routine _StartUseItemCroutine(Ref<UserFarmItem> item);

    // ---- The pages (SceneWarehousePages.cpp)
    Routine _SetupScrollView();
    // Drops every cell, and builds those around the page again; the last page stands for any beyond it.
    void _Rebuild(int page);
    void _Refresh();
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    Ref<ItemData> _MakeCell(int index);
    void _ScrollEndCallback();

    // ---- Sale mode (SceneWarehouseSale.cpp)
    void _ActionSellMode();
    void _ActionListMode();
    void _UpdateDispSellMode();
    void _ShowSaleMarks(const ItemData& cell) const;
    void _ShowSelection();
    void _SelectSell(int index);
    void _ClearSaleSelect();
    Routine _OnPlatePress(std::any key);
    Routine _ActionSell();
    Routine _Sell();
    Routine _SelectSellMode(int index);

    Ref<SceneWarehouseArgument> _sceneArg;
    Ref<TextList> _textList;
    Ref<ListboxData> _listbox;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<ClickEvents> _clickEvents;
    Ref<SlotList> _slotList;

    Ref<Template> _prefab;
    Handle<MrlScrollRectPage> _mrlScrollRect;
    // The cells built so far, by index.
    OrderedMap<int, Ref<ItemData>> _dicItems;
    // The page last built; -1 for none.
    int _curPage = -1;

    bool _isSellMode = false;
    // The room shown while a sale's level-up waits for its word: the counter grows with the window that says why.
    std::optional<int> _heldStockMax;
    // In the order of selection. It holds slots, as cells go with every change of sort or filter.
    std::vector<Ref<SlotData>> _sellList;
    // The wait for the signboard to leave.
    Ref<Job> _disposable;
};

struct SceneWarehouseArgument : IReturnListData {
    int GetPage() const override { return _page; }
    void SetData(int page) { _page = page; }

    // The farm's texts.
    Ref<Types::TextList> TextList;
    // When the screen closes itself; false when a farm mode follows.
    Callback<void(bool)> ActionHome;
    bool IsAttachMode = false;
    bool IsAttachSubfarm = false;
    SceneWarehouse::ResultType Result = SceneWarehouse::ResultType::Close;
    std::vector<Ref<UserFarmItem>> ResultList;

private:
    int _page = 0;
};

}  // namespace MrlApp::Scenes::Warehouse
