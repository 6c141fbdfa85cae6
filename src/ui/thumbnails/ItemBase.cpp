/*
 * Builds the plain entry from an owned item, a master item or a typed value by delegating to the
 * constructors that fill the fields.
 */
#include "ui/thumbnails/ItemBase.h"

#include "data/DataTypeValue.h"
#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts {

ItemBase::ItemBase(const Ref<UserFarmItem>& uData) : ItemBase(uData->assetId, uData->farmItemId, uData->quantity) {
    data = uData;
}

ItemBase::ItemBase(const Ref<FarmItem>& mData) : ItemBase(0, mData->farmItemId, 1) {}

ItemBase::ItemBase(const Ref<DataTypeValue>& typed) : ItemBase(typed->type, typed->value, typed->quantity) {}

}  // namespace MrlApp::Parts
