#pragma once

#include "core/ClickEvents.h"
#include "data/Season.h"
#include "ui/thumbnails/ItemThumbnailCard.h"

namespace MrlApp::Scenes::Warehouse {
class SlotData;
}  // namespace MrlApp::Scenes::Warehouse

namespace MrlApp::Scenes::Store {
class StoreBuyData;
}  // namespace MrlApp::Scenes::Store

namespace MrlApp::Parts {

// The item card of the warehouse, the market and most other lists. Null data shows a blank.
class ItemThumbnail00 : public ItemThumbnailCard {
public:
    static Routine LoadPrefab(Callback<void(Ref<Template>)> action);

    // Presses play the decide sound and call the actions with the key. With `actionTagPress`, a long press on the
    // plate calls it, and a tap there calls `actionPress`, greyed or not.
    ItemThumbnail00(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, KeyAction actionTap,
                    KeyAction actionPress, KeyAction actionTagPress = {});
    // Presses go through the click layer, greyed or not. Their argument is `coroutineArg` until a key is set,
    // and from then on that key, an int.
    ItemThumbnail00(const Handle<SceneObject>& go, Ref<ThumbnailManager> thumbMgr, Ref<ClickEvents> clickEvents,
                    int clickLayerNo, const ClickEvents::PressRoutine& tapCoroutine,
                    const ClickEvents::PressRoutine& pressCoroutine, const std::any& coroutineArg = {},
                    const ClickEvents::PressRoutine& pressTagCoroutine = {});

    void SetItemKey(int key);
    // Defined by the warehouse, whose slots it shows.
    void SetWarehouseData(const Ref<Scenes::Warehouse::SlotData>& data);
    void SetWarehouseData(const Ref<UserFarmItem>& data, int quantitiy) { _SetWarehouseData(data, quantitiy, 0); }
    void SetDeleteData(const Ref<UserFarmItem>& data, int quantitiy);
    // Defined by the market, whose offers it shows.
    void SetStoreData(const Ref<Scenes::Store::StoreBuyData>& data, bool isDeny);
    void SetProcessData(int key, const Ref<UserCraftItem>& data);
    void CloseProcessData();
    void SetExploreItemData(int key, const Ref<UserFarmItem>& data);
    // `info` 0 shows the HP gauge, location and level; 1 to 4 HP, attack, defence or speed; any other the level.
    void SetOtomoItemData(int key, const Ref<UserFarmItem>& data, int info);

    using ItemThumbnailCard::SetPrice;
    void SetPrice(bool isOn, bool isDeny, int price);
    void SetSelectFrame(bool isOn, int index = 0, int quantitiy = 0) override;

private:
    void OnPressed(const KeyAction& action) override;
    void OnPlateClicked() override { _actionPress.CallIfSet(ItemKey); }

    static std::string _ThumbnailOf(const Ref<FarmItem>& master, Season season = Season::Unknown);
    static int _StoredCount(int farmItemId);
    void _SetWarehouseData(const Ref<UserFarmItem>& data, int quantitiy, int itemKey);
    void _ShowStored(const Ref<UserFarmItem>& data, int quantitiy);
    // With the item's base picture. False, and empty, for none.
    bool _ShowPlain(int key, const Ref<UserFarmItem>& data);

    Ref<ClickEvents> _clickEvents;
    int _clickLayerNo = -1;
    std::vector<Handle<Component>> _clickTargets;
};

}  // namespace MrlApp::Parts
