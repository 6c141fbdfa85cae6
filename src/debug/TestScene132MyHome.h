#pragma once

#include "debug/TestHarness.h"
#include "myhome/actions/ActionMyHome.h"

namespace MrlApp::Tests {

// My home's five commands, one button each; what is set is drawn at random from what was just read.
class TestScene132MyHome : public TestHarness {
public:
    const Ref<ActionMyHome>& _MrlMyHomeAction() const { return _action; }

private:
    void OnBegin() override;
    Routine _Start();
    Routine _Run();

    Routine _GetCostume();
    Routine _SetCostume();
    Routine _GetAccessory();
    Routine _SetAccessory();
    Routine _GetLimitItems();

    Ref<ActionMyHome> _action;
    Ref<MirrelOperation> _operation;
};

}  // namespace MrlApp::Tests
