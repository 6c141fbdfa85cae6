/*
 * Checks that textures, the scene tree and the store may be used on the game's thread and end the
 * process on another. Each case runs its touch here first, then again on a new thread inside a
 * death test.
 */
#include "platform/base/OwnerThread.h"

#include <functional>
#include <thread>

#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/LocalStore.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using OwnerThreadDeathTest = EngineTest;

// What the game's thread owns serves it as ever, and ends the process at once when another thread touches it.
TEST_F(OwnerThreadDeathTest, WhatTheGamesThreadOwnsFailsAtOnceOnAnother) {
    if (!OwnerThread::AreChecked()) GTEST_SKIP() << "a release build compiles the checks out";
    // In this style the child process runs the test again from its start, so the setup and the
    // earlier touches are repeated there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Step();
    const auto texture = Make<Texture>(4, 4);
    const Handle<SceneObject> parent = SceneObject::Create("Parent");
    const Handle<SceneObject> object = SceneObject::Create("Object");
    struct Case {
        std::string what;
        std::function<void()> touch;
    };
    // SetParent switches between two parents so that each call is a real change. Destroy comes
    // last because other cases need the object.
    const Case cases[] = {
        {"a texture's pixels", [&] { texture->Write(Bitmap(1, 1)); }},
        {"a texture's pixels", [&] { texture->Read(); }},
        {"the scene tree", [&] { object->SetParent(object->Parent() ? nullptr : parent); }},
        {"the scene tree", [&] { object->SetActive(true); }},
        {"the device's store", [] { LocalStore::SetString("key", "value"); }},
        {"the device's store", [] { LocalStore::Find("key"); }},
        {"the scene tree", [&] { object->Destroy(); }},
    };
    for (const Case& test : cases) {
        test.touch();
        // The temporary jthread joins when it is destroyed, so the child cannot finish before the
        // touch has happened.
        EXPECT_DEATH(std::jthread(test.touch), test.what + " touched off the game's thread") << test.what;
    }
    EXPECT_TRUE(OwnerThread::IsGames());
    // Starts as true so that a thread that never ran would fail the test.
    bool isOthers = true;
    std::jthread([&] { isOthers = OwnerThread::IsGames(); }).join();
    EXPECT_FALSE(isOthers);
    LocalStore::Close();
}

}  // namespace
}  // namespace Testing
