#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "farm/world/effects/PartsUIEffect.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Scenes::Farm::Effect {

// The icon of something gained, which on the own farm then flies into the warehouse button.
// It takes a DataType, an item id and a quantity. A fourth number other than 0 marks a batch's gain, which is shown at
// the button from the start.
class EffectHavestItem : public PartsUIEffect {
public:
    void Setup(const std::vector<int>& exParams) override;
    // Where its glow, icon and count stand on the screen while it pops up over its place; empty before, once it
    // flies to the button, and for a batch's gain, which shows at the button.
    Rect PoppedOnScreen() const;

private:
    Routine OnStart() override;
    void UpdatePos() override;
    void OnDestroy() override;

    void _LoadIcon();
    std::string _ThumbnailName() const;
    // Null on another player's farm.
    Handle<SceneObject> _WarehouseButton() const;
    Routine _FlyTo(Handle<SceneObject> button);

    DataType _dataType = DataType::Farm;
    int _farmItemId = 20;
    int _quantity = 1;
    bool _isAuto = false;
    Handle<FarmManager> _farmMgr;
    // For want of a farm's.
    Ref<ThumbnailManager> _ownThumbMgr;
    // It follows its world point, until it flies.
    bool _isWorldUpdate = true;
    bool _isPopped = false;
};

}  // namespace MrlApp::Scenes::Farm::Effect
