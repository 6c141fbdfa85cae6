#pragma once

#include "common/Prelude.h"

namespace MrlApp::Tests {

// A raw login with the developers' test account, the user farm, and a watering action built from its reply. The
// test account's key comes from the developer setting, which has no default, and is never logged; the device's own
// account is put back as it was, so the test login never replaces it.
class TestScene341Response : public Component {
private:
    void OnBegin() override;
    Routine _Start();
};

}  // namespace MrlApp::Tests
