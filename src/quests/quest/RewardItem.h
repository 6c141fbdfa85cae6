#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/IItemDataData.h"
#include "data/rules/Utility.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace Platform {
class LongPressGesture;
}  // namespace Platform

namespace MrlApp::Scenes::Quest {

// One reward cell: its thumbnail and count, and a long press that reports the cell's two indexes.
class RewardItem : public IItemDataData {
public:
    RewardItem(int index, int indexSub, const Handle<SceneObject>& go, const DataTypeValue& data,
               const Ref<ThumbnailManager>& thumbMgr, Callback<void(int, int)> actionPress);

    // Lets go of the cell's long press. Owners call it before they drop the cell.
    void Dispose();

    int GetKey() const override { return _index; }
    int GetId() const override { return _data->Id; }
    DataType GetDataType() const override { return _data->Type; }
    int GetQuantitiy() const override { return _data->Quantitiy; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

    // The count that a cell shows: for an item with its "x", for a currency the amount alone.
    static std::string CountText(const Utility::ItemData& data);

private:
    void _Setup(const Ref<ThumbnailManager>& thumbMgr);

    int _index;
    int _indexSub;
    Handle<SceneObject> _go;
    Ref<Utility::ItemData> _data;
    Handle<LongPressGesture> _gesture;
    Ref<Job> _pressListener;
    Callback<void(int, int)> _actionPress;
};

}  // namespace MrlApp::Scenes::Quest
