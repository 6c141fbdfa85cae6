// The explore dialogs that are not written yet. Each one leaves this file when it is.
#include "common/NotYet.h"
#include "explore/dialogs/EpModalAreaClear.h"
#include "explore/dialogs/EpModalBattleLose.h"
#include "explore/dialogs/EpModalCapture.h"
#include "explore/dialogs/EpModalExploreEnd.h"
#include "explore/dialogs/EpModalExporeOption.h"
#include "explore/dialogs/EpModalItem.h"
#include "explore/dialogs/EpModalLevelup.h"
#include "explore/dialogs/EpModalOtomoInfo.h"

namespace MrlApp::Scenes::Explore {

void EpModalAreaClear::Create(Handle<ExploreEventManager>) { NotYet("EpModalAreaClear"); }
void EpModalBattleLose::Create(Handle<ExploreEventManager>) { NotYet("EpModalBattleLose"); }
void EpModalCapture::Create(Handle<ExploreEventManager>, int, bool) { NotYet("EpModalCapture"); }
void EpModalExploreEnd::Create(Handle<ExploreEventManager>, int, bool) { NotYet("EpModalExploreEnd"); }
void EpModalExploreEnd::DestroyModal() {}
void EpModalExporeOption::Create(Handle<ExploreEventManager>) { NotYet("EpModalExporeOption"); }
void EpModalItem::Create(Handle<ExploreEventManager>, Callback<void(int)>, GetWarehouseItemListType, int, int) {
    NotYet("EpModalItem");
}
void EpModalLevelup::Create(Handle<ExploreEventManager>, Ref<Parts::Battle::Result::ExpInfo>, bool) {
    NotYet("EpModalLevelup");
}
void EpModalSkillLearn::Create(Handle<ExploreEventManager>, Ref<Parts::Battle::Result::ExpInfo>, bool) {
    NotYet("EpModalSkillLearn");
}
void EpModalSkillLevelup::Create(Handle<ExploreEventManager>, Ref<Parts::Battle::Result::ExpInfo>, bool) {
    NotYet("EpModalSkillLevelup");
}
void EpModalOtomoInfo::Create(Handle<ExploreEventManager>, int, bool) { NotYet("EpModalOtomoInfo"); }

}  // namespace MrlApp::Scenes::Explore
