#include "common/MrlEvaluate.h"
#include "common/Prelude.h"
#include "platform/input/Gestures.h"

// The components of the developers' web bridge test.
namespace MrlApp::Scenes::Test {

using Common::MrlEvaluate;

// A smoke test: only a failure shows.
class TestScene203CallJs : public Component {
    void OnBegin() override {
        MrlEvaluate::Evaluate<int>("1+1");
        MrlEvaluate::Evaluate<int>("2.51");
        MrlEvaluate::Evaluate<int>(std::to_string(Random::Range(0, 32767)));
        MrlEvaluate::Evaluate<int>(Format::Fill("{0} + {1}", 2, 2));
        MrlEvaluate::Evaluate<bool>("(16 & 1) != 1");
        MrlEvaluate::Evaluate<std::string>(R"(1 < 2 ? "yes" : "no")");
    }
};

class TestScene203PRBanner : public Component {
    void OnEnable() override {
        if (!_gesture) _gesture = GetComponent<FlickGesture>();
        _listener = _gesture->onFlicked.Add([] {});
    }
    void OnDisable() override { StopAndClear(_listener); }

    Handle<FlickGesture> _gesture;
    Ref<Job> _listener;
};

REGISTER_COMPONENT(TestScene203CallJs);
REGISTER_COMPONENT(TestScene203PRBanner);

}  // namespace MrlApp::Scenes::Test
