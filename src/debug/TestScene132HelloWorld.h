#pragma once

#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneRoot.h"

namespace MrlApp::Tests {

struct TestScene132HelloWorldArgument : SceneArgument {
    std::string text;
};

// A scene argument in and out, and the two-button system dialog.
class TestScene132HelloWorld : public SceneRoot {
    Routine OnStart(Ref<SceneArgument> args) override;
    std::string _InputText() const;
};

// Shows what the first scene sent, or that nothing came.
class TestScene132HelloWorld2 : public SceneRoot {
    Routine OnStart(Ref<SceneArgument> args) override;
};

}  // namespace MrlApp::Tests
