#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"

namespace MrlApp::Types {

struct UserFarmItem;

// An entry of an item list, as the shared lists and dialogs see it.
struct IItemDataData : Object {
    // Tells the entries of one list apart; the asset id for an owned item.
    virtual int GetKey() const = 0;
    // The master id.
    virtual int GetId() const = 0;
    virtual DataType GetDataType() const = 0;
    virtual int GetQuantitiy() const = 0;
    // May be null.
    virtual Ref<UserFarmItem> GetUserFarmItem() const = 0;
};

}  // namespace MrlApp::Types
