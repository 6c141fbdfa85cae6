#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "farm/world/FarmFwd.h"

namespace MrlApp::Scenes::Farm {

// A placed item as an entry of the shared item dialogs.
class SelectItem : public IItemDataData {
public:
    explicit SelectItem(const Handle<PartsItem>& item, Handle<SceneObject> effect = {});

    int GetKey() const override;
    int GetId() const override;
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override { return 1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return _userItem; }

    Handle<PartsItem> Item;
    // The marker over it, if any.
    Handle<SceneObject> Effect;

private:
    // A dialog may outlast the item on the farm.
    Ref<UserFarmItem> _userItem;
};

}  // namespace MrlApp::Scenes::Farm
