#pragma once

#include "common/Prelude.h"

namespace Platform {
class FlickGesture;
}  // namespace Platform

// The components of the developers' web bridge test.
namespace MrlApp::Scenes::Test {

// A smoke test: only a failure shows. The results stay readable for the test that runs it.
class TestScene203CallJs : public Component {
public:
    struct Results {
        int sum = 0;
        int truncated = 0;
        int dice = -1;
        int applied = 0;
        bool isEven = false;
        std::string picked;
    };

    Results results;

private:
    void OnBegin() override;
};

class TestScene203PRBanner : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Handle<FlickGesture> _gesture;
    Ref<Job> _listener;
};

}  // namespace MrlApp::Scenes::Test
