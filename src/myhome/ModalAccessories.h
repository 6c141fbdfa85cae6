#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/ListboxData.h"
#include "data/user/UserAccessory.h"

namespace Platform {
class Dropdown;
class Template;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::MyHome {

class ISceneMyHome;
class ModalAccessories;

// One cell of the accessory grid.
class MyHomeEquipListItemSlot : public Component {
public:
    enum class SlotType { None, Equip, Item };

    void Setup(const Handle<ModalAccessories>& parentModal, SlotType slotType, const Ref<UserAccessory>& userAccessory,
               bool isSelect);
    void AddButtonEvent(const Callback<void(Handle<MyHomeEquipListItemSlot>)>& action);
    void DispUpdate();
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool value) {
        _isVisible = value && UserAccessory;
        DispUpdate();
    }
    // Its owned item stands on a farm.
    bool IsFarm() const;
    bool IsTimeLimit() const;

    SlotType Type = SlotType::None;
    Handle<ModalAccessories> ParentModal;
    Ref<Types::UserAccessory> UserAccessory;
    bool IsSelect = false;

private:
    Handle<SceneObject> _baseObj, _imageObj, _selectObj, _iconFarmObj, _iconLimitObj;
    bool _isButtonEvent = false;
    bool _isVisible = false;
};

struct AccessoriesArgument : Scenes::SceneArgument {
    Handle<ISceneMyHome> ParentMyHome;
    int SlotType = 0;
    Ref<UserAccessory> Equip;
    std::vector<Ref<UserAccessory>> Stocks;
    // The accessory taken off, then the one put on; both null after a close.
    Callback<void(Ref<UserAccessory>, Ref<UserAccessory>)> EndCallback;
    int SortOrder = 0;
};

// Chooses the accessory for one slot, seven by two a page on a paged grid that swipes or follows its arrows. It
// sends nothing: the caller acts on the choice.
class ModalAccessories : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/myhome/scenes/modal_myhome_ui_accessary.ab";
    static constexpr auto SceneName = "modal_myhome_ui_accessary";
    static constexpr auto CanvasName = "CV_modal_myhome_ui_accessary";
    static constexpr int SlotAccessory = 0, SlotOtomo = 1;
    enum SortType { NewOrder, OldOrder, NameOrder };
    static constexpr int PageColumns = 7, PageRows = 2, PageCells = PageColumns * PageRows;
    static constexpr float PageWidth = 952, CellPitch = 136, CellLeft = 71, RowTops[PageRows]{67, 203};

    static void Create(const Handle<ISceneMyHome>& parentMyHome, int slotType, const Ref<UserAccessory>& equip,
                       const std::vector<Ref<UserAccessory>>& stocks,
                       const Callback<void(Ref<UserAccessory>, Ref<UserAccessory>)>& endCallback, int sortOrder);

    // The slot's own accessory first, then the others in that order; stable for equal keys.
    static std::vector<Ref<UserAccessory>> SortStocks(const Ref<UserAccessory>& equip,
                                                      const std::vector<Ref<UserAccessory>>& stocks, int sortType);
    static int PageCount(int count) { return (count + PageCells - 1) / PageCells; }
    // Where the cell of that list index stands on the grid, from the first page's top left corner, downwards.
    static Vec2 CellPosition(int index);

    bool IsEquip(const Ref<UserAccessory>& accessory) const;
    const Ref<MrlApp::Parts::ThumbnailManager>& Thumbnail();
    void OnLongPress(const Ref<UserAccessory>& accessory);

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void OnDestroy() override;
    void _SortStocks(int sortType);
    Routine _LoadCellTemplates();
    Routine _SetupScrollView(int startPage);
    // Builds the cells of that page and its two neighbours as they come near, and keeps them.
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _ScrollEndCallback();
    void _ReloadPage();
    void _UpdateGuides();
    Routine _OnGuide(int step);
    Handle<MyHomeEquipListItemSlot> _BuildCell(int index);
    void _OnStockItem(Handle<MyHomeEquipListItemSlot> cell);
    void _SetupAccessoryInfo();
    void _UpdateLimitTimer();
    Routine _OnEquip();
    Routine _OnClose();
    void _SceneDelete();

    Ref<AccessoriesArgument> _sceneArgument;
    Ref<ListboxData> _listbox;
    std::vector<Ref<UserAccessory>> _stocks;
    Ref<MrlApp::Parts::ClickEvents> _clickEvents;
    Ref<MrlApp::Parts::ThumbnailManager> _thumbnailManager;
    Handle<SceneObject> _canvasTop;
    int _curPage = -1;
    Handle<MrlApp::Parts::MrlScrollRectPage> _mrlScrollRect;
    Handle<SceneObject> _scrollViewContentGO, _scrollBtnLeft, _scrollBtnRight;
    Ref<Template> _cellTemplate, _equipCellTemplate;
    // By list index; built as their pages come near, until a reload.
    OrderedMap<int, Handle<MyHomeEquipListItemSlot>> _itemSlots;
    Handle<MyHomeEquipListItemSlot> _selectItem;
    Handle<Text> _textLimitTimer;
    int _sortIndex = 0;
    Ref<Job> _timer;
};

}  // namespace MrlApp::Scenes::MyHome
