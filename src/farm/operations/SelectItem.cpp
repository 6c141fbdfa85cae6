/*
 * Takes the user item from the placed item once, at construction, and answers key and id from that
 * reference instead of the handle.
 */
#include "farm/operations/SelectItem.h"

#include "data/user/UserFarmItem.h"
#include "farm/world/items/PartsItem.h"

namespace MrlApp::Scenes::Farm {

SelectItem::SelectItem(const Handle<PartsItem>& item, Handle<SceneObject> effect)
    : Item(item), Effect(std::move(effect)), _userItem(item->GetUserFarmItem()) {}

int SelectItem::GetKey() const { return _userItem->assetId; }

int SelectItem::GetId() const { return _userItem->farmItemId; }

}  // namespace MrlApp::Scenes::Farm
