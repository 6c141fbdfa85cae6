#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/ListboxData.h"
#include "data/user/UserAccessory.h"

namespace Platform {
class Dropdown;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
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

// Chooses the accessory for one slot, seven by two a page. It sends nothing: the caller acts on the choice.
class ModalAccessories : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/myhome/scenes/modal_myhome_ui_accessary.ab";
    static constexpr auto SceneName = "modal_myhome_ui_accessary";
    static constexpr auto CanvasName = "CV_modal_myhome_ui_accessary";
    static constexpr int SlotAccessory = 0, SlotOtomo = 1;
    enum SortType { NewOrder, OldOrder, NameOrder };
    static constexpr int PageColumns = 7, PageRows = 2, PageCells = PageColumns * PageRows;

    static void Create(const Handle<ISceneMyHome>& parentMyHome, int slotType, const Ref<UserAccessory>& equip,
                       const std::vector<Ref<UserAccessory>>& stocks,
                       const Callback<void(Ref<UserAccessory>, Ref<UserAccessory>)>& endCallback, int sortOrder);

    // The slot's own accessory first, then the others in that order; stable for equal keys.
    static std::vector<Ref<UserAccessory>> SortStocks(const Ref<UserAccessory>& equip,
                                                      const std::vector<Ref<UserAccessory>>& stocks, int sortType);
    static int PageCount(int count) { return (count + PageCells - 1) / PageCells; }

    bool IsEquip(const Ref<UserAccessory>& accessory) const;
    const Ref<MrlApp::Parts::ThumbnailManager>& Thumbnail();
    void OnLongPress(const Ref<UserAccessory>& accessory);

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    void OnDestroy() override;
    void _SortStocks(int sortType);
    // The page's cells are the scene's fourteen, filled anew for each page.
    void _BuildPage(int page);
    void _OnStockItem(Handle<MyHomeEquipListItemSlot> cell);
    void _SetupAccessoryInfo();
    void _UpdateLimitTimer();
    Routine _OnPage(int step);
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
    std::vector<Handle<MyHomeEquipListItemSlot>> _itemSlots;
    Handle<MyHomeEquipListItemSlot> _selectItem;
    Handle<Text> _textLimitTimer;
    int _sortIndex = 0;
    Ref<Job> _timer;
};

}  // namespace MrlApp::Scenes::MyHome
