// The explore dialogs that are not written yet. Each one leaves this file when it is.
#include "common/NotYet.h"
#include "explore/dialogs/EpModalItem.h"
#include "explore/dialogs/EpModalOtomoInfo.h"

namespace MrlApp::Scenes::Explore {

void EpModalItem::Create(Handle<ExploreEventManager>, Callback<void(int)>, GetWarehouseItemListType, int, int) {
    NotYet("EpModalItem");
}
void EpModalOtomoInfo::Create(Handle<ExploreEventManager>, int, bool) { NotYet("EpModalOtomoInfo"); }

}  // namespace MrlApp::Scenes::Explore
