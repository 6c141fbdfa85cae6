#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Prelude.h"

namespace Testing {

using namespace Platform;

// A fresh engine for each test: no scenes, no routines, seeded dice and a virtual clock in UTC.
// An exception that reaches the log fails the test unless the test takes it.
class EngineTest : public ::testing::Test {
public:
    // 2025-06-15 12:00:00 UTC.
    static constexpr std::int64_t StartTime = 1'749'988'800;

    EngineTest();
    ~EngineTest() override;

    static void Step(int frames = 1);
    // Steps until the condition holds; false when it still does not after that many frames.
    [[nodiscard]] static bool StepUntil(const Callback<bool()>& condition, int maxFrames = 600);

    // The texts of the exceptions logged since the last call.
    std::vector<std::string> TakeExceptions();

private:
    std::vector<std::string> _exceptions;
    Ref<Job> _receiver;
};

}  // namespace Testing
