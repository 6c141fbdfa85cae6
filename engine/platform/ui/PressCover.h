#pragma once

#include <utility>

#include "platform/scene/Component.h"

namespace Platform {

// Marks a cover that turns touches away for a while as the screen beneath it shows through: a fade, or a wait for
// work that must not be interrupted. A tap on it is kept, as a HeldPress keeps one, and lands on the control beneath
// once nothing covers that any more; a player who tapped a button that showed, enabled, through the cover meant it.
//
// The tap goes unrun if the covers hid all but a little of the control, if a finger came down after it, if the control
// is no longer the one under the finger, or no longer enabled, or after HeldPress::MostSeconds. A tap on the control
// clicked last is not kept: its press most likely raised the cover, and a second tap on it must still act once.
class PressCover : public Component {
public:
    // Behind covers that leave less of it than this, nothing shows that a player could mean to tap. A button a tenth
    // shown through a fading curtain reads as itself: Farm tapped on the island's map as it came after Finish went
    // unrun while more than three quarters of the curtain stood.
    static constexpr float LeastShown = 0.1f;

    // A list's row that the work under the cover filled with another item: a tap kept, or still coming down, for a
    // control at or below it was meant for what it showed before, and goes unrun.
    static void Forget(const Handle<SceneObject>& row);

    // A tap that something other than a cover took while it turned touches away, as the tour between two steps, is
    // kept in the same way once it is handed over: it lands on the control now at that point, on a later frame.
    static void Keep(Vec2 screenPoint);

    // What the covers at a screen point leave of the screen beneath them, from 0 to 1, and the first object there.
    static std::pair<float, Handle<SceneObject>> Beneath(Vec2 screenPoint);
};

}  // namespace Platform
