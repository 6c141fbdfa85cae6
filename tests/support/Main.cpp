#include <gtest/gtest.h>

#include "Features.h"

// The game's registry of screens is filled before any test, as the game fills it before its first scene.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    MrlApp::RegisterFeatures();
    return RUN_ALL_TESTS();
}
