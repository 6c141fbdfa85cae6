/*
 * Plays a finger for the journey's steps: it finds where to touch, waits until that place holds
 * still, and feeds pointer events to the input while stepping the journey. The Await functions
 * yield points with y up, which Tap and Drag take as they are.
 */
#include "drive/Touch.h"

#include "drive/View.h"
#include "platform/base/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"

namespace Drive::Touch {

namespace {

// Buttons that bob for attention never quite stand still.
constexpr float StillPixels = 0.75f;
// Counted in comparisons, so the point must be seen four times in a row with hardly any change.
constexpr int StillFrames = 3;
constexpr int RestFrames = 12;

// Takes the first match that a touch can reach; if there is none, the obstacle of the last match
// is what gets reported.
View::Reach BestReach(const std::string& path) {
    View::Reach best{.obstacle = "it is not visible"};
    for (const Handle<SceneObject>& object : View::Find(path)) {
        best = View::ReachOf(object);
        if (best.point) break;
    }
    return best;
}

}  // namespace

Vec2 AwaitPoint(Journey& journey, const std::string& path) {
    std::optional<Vec2> last;
    int stillFor = 0;
    journey.Await([&]() -> std::string {
        const View::Reach reach = BestReach(path);
        // Compares with the previous try only. A jump or a lost point starts the count again.
        stillFor = reach.point && last && glm::distance(*reach.point, *last) < StillPixels ? stillFor + 1 : 0;
        last = reach.point;
        return !reach.point ? reach.obstacle : stillFor < StillFrames ? "it keeps moving" : "";
    });
    // The wait is satisfied only by a try that found a point, so there is one to return.
    return *last;
}

Vec2 AwaitShown(Journey& journey, const std::string& path) {
    std::optional<Vec2> last;
    int stillFor = 0;
    journey.Await([&]() -> std::string {
        const auto found = View::Find(path);
        const std::optional<Vec2> point =
            found.empty() ? std::nullopt : std::optional(UiQuery::ShownRect(*found.front()).Center());
        stillFor = point && last && glm::distance(*point, *last) < StillPixels ? stillFor + 1 : 0;
        last = point;
        return !point ? "it is not visible" : stillFor < StillFrames ? "it keeps moving" : "";
    });
    return *last;
}

Vec2 AwaitPlace(Journey& journey, Arguments& arguments) {
    if (!arguments.StartsWithNumber()) return AwaitPoint(journey, arguments.Word());
    const float x = arguments.Number();
    // Flips y: on a screen 720 high, a Y of 100 from the top becomes 620.
    return {x, Screen::Height() - arguments.Number()};
}

void Tap(Journey& journey, Vec2 point, int framesDown) {
    // A click is shorter than a slow frame.
    if (journey.stepsPerFrame > 1 && framesDown == 1) framesDown = 0;
    Input::PointerDown({0, point});
    journey.Step(framesDown);
    Input::PointerUp({0, point});
    journey.Step();
}

void Drag(Journey& journey, Vec2 from, Vec2 to, int frames, bool rests) {
    Input::PointerDown({0, from});
    journey.Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 4 frames the finger is at 0.25, 0.5, 0.75 and 1 of the way, so the last move lands
        // exactly on the target.
        Input::PointerMove({0, Lerp(from, to, static_cast<float>(frame) / frames)});
        journey.Step();
    }
    journey.Step(rests ? RestFrames : 0);
    Input::PointerUp({0, to});
    journey.Step();
}

}  // namespace Drive::Touch
