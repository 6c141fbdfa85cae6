/*
 * Turns paths and distances into pointer events, stepping frames between them so that the game
 * sees each stage.
 */
#include "support/Touches.h"

#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"
#include "support/EngineTest.h"

namespace Testing::Touches {

Vec2 PointOf(std::string_view path) {
    const Handle<SceneObject> object = Scene::FindActive(path);
    if (!object) throw NullError("nothing active at " + std::string(path));
    return UiQuery::ScreenRect(*object).Center();
}

// A swipe over no distance, held for one frame.
void Tap(std::string_view path) { Swipe(PointOf(path), {0, 0}, 1); }

void Swipe(Vec2 from, Vec2 by, int frames, int restFrames) {
    Input::PointerDown({0, from});
    for (int frame = 1; frame <= frames; ++frame) {
        EngineTest::Step();
        // With 4 frames and a distance of 40, the pointer moves to 10, 20, 30 and 40.
        Input::PointerMove({0, from + by * (static_cast<float>(frame) / frames)});
    }
    EngineTest::Step(restFrames);
    Input::PointerUp({0, from + by});
    EngineTest::Step();
}

}  // namespace Testing::Touches
