#pragma once

#include "common/Prelude.h"
#include "data/UpdateFarmItem.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class SpriteRenderer;
}

namespace MrlApp::Scenes::Farm::Effect {

// Shows an attach that has been carried out, and hands its rows to the item set under a glow over the target.
// Making one starts it. It stops, without ending, when the farm goes.
class EffectFarmAttachManager : public Object {
public:
    EffectFarmAttachManager(const Handle<FarmManager>& farmMgr, const Handle<IItemBase>& targetItem,
                            UpdateFarmItemList itemUpdates);

    bool IsEnd = false;

private:
    Routine Excecute();
    Handle<SpriteRenderer> _CreateGlow() const;
    // Takes their rows out of the list.
    std::vector<Handle<PartsItem>> _CreateInsertedItems();
    void _PlayAvatar() const;
    Routine _DropItem(Handle<PartsItem> partsItem, Vec2 from, Vec2 to);
    Vec2 _IconPosition() const;
    void _ShowWarehouseIcons(Vec2 position) const;

    Handle<IItemBase> _targetItem;
    Handle<FarmManager> _farmMgr;
    UpdateFarmItemList _itemUpdates;
};

}  // namespace MrlApp::Scenes::Farm::Effect
