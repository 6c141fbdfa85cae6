#pragma once

#include <deque>

#include "common/Prelude.h"
#include "farm/world/FarmFwd.h"

namespace Platform {
class Collider;
class LongPressGesture;
class TapGesture;
class TransformGesture;
}  // namespace Platform

namespace MrlApp::Scenes::Farm {

// Offers each gesture on the farm to the item set, then to the controller, and last to the camera.
class FarmTouch : public Component {
public:
    // The object on the grid that a touch at this screen point reaches, if any.
    Handle<IItemBase> HitTest(Vec2 screenPosition) const;

    FIELDS(_farmMgr);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // Set when this collider decides the touch, even when that is to no object.
    std::optional<Handle<IItemBase>> _Examine(const Collider& collider, Vec2 point) const;
    void _Listen(Listeners<>& gestureEvent, void (FarmTouch::*handler)());
    // An item whose mark stood under the point in the frames just gone and has walked on with it since.
    Handle<IItemBase> _MarkJustPassed(Vec2 screenPosition) const;
    // Whether a state mark is drawn at that world point now.
    bool _IsOnMark(Vec2 point) const;
    void _OnTouchedDown();
    void _OnTapped();
    void _OnLongPressed();
    void _OnTransformStarted();
    void _OnTransformed();
    void _OnTransformCompleted();

    Handle<FarmManager> _farmMgr;
    Handle<TapGesture> _gestureTap;
    // What lay under the finger as it came down: a hen walks on while it rests.
    Handle<IItemBase> _touchedDown;
    // Where the items that show a mark stood in each of the last frames, the newest first: a player aims at the
    // balloon he saw a moment before his click reaches the game.
    struct MarkedAt {
        Handle<IItemBase> item;
        Vec2 position;
    };
    std::deque<std::vector<MarkedAt>> _markedBefore;
    Handle<LongPressGesture> _gestureLongPress;
    Handle<TransformGesture> _gestureTransform;
    std::vector<Ref<Job>> _subscriptions;
    // The present drag has moved the view.
    bool _isPanned = false;
};

}  // namespace MrlApp::Scenes::Farm
