/*
 * Evaluates small script expressions through MrlEvaluate and keeps each converted answer in
 * results, and listens for flicks on a banner while that component is enabled.
 */
#include "debug/TestScene203.h"

#include "common/MrlEvaluate.h"
#include "platform/input/Gestures.h"

namespace MrlApp::Scenes::Test {

using Common::MrlEvaluate;

void TestScene203CallJs::OnBegin() {
    results.sum = MrlEvaluate::Evaluate<int>("1+1");
    results.truncated = MrlEvaluate::Evaluate<int>("2.51");
    results.dice = MrlEvaluate::Evaluate<int>(std::to_string(Random::Range(0, 32767)));
    results.applied = MrlEvaluate::Evaluate<int>(Format::Fill("{0} + {1}", 2, 2));
    results.isEven = MrlEvaluate::Evaluate<bool>("(16 & 1) != 1");
    results.picked = MrlEvaluate::Evaluate<std::string>(R"(1 < 2 ? "yes" : "no")");
}

void TestScene203PRBanner::OnEnable() {
    // The gesture is looked up once and kept across disables; the listener is added anew, since
    // OnDisable stops it.
    if (!_gesture) _gesture = GetComponent<FlickGesture>();
    _listener = _gesture->onFlicked.Add([] {});
}

void TestScene203PRBanner::OnDisable() { StopAndClear(_listener); }

REGISTER_COMPONENT(TestScene203CallJs);
REGISTER_COMPONENT(TestScene203PRBanner);

}  // namespace MrlApp::Scenes::Test
