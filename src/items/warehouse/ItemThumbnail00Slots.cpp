// The item card's setter for the warehouse's slots, kept beside them so that the kit reads no feature's data.
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Parts {

void ItemThumbnail00::SetWarehouseData(const Ref<Scenes::Warehouse::SlotData>& data) {
    data ? _SetWarehouseData(data->GetFirstItem(), data->GetQuantitiy(), data->GetKey())
         : _SetWarehouseData(nullptr, 0, 0);
}

}  // namespace MrlApp::Parts
