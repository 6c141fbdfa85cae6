/*
 * Checks that the cache keeps an entry's first value, returns it only as its own type and drops it
 * in Cleanup after its last user has left.
 */
#include "data/GameResource.h"
#include "platform/assets/TextAsset.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;

using GameResourceTest = Testing::GameDataTest;

TEST_F(GameResourceTest, AnEntryStaysHalfAnHourAfterItsLastUser) {
    GameResource cache;
    const int key = cache.Add("hen", Make<TextAsset>("first"));
    EXPECT_EQ(cache.Add("hen", Make<TextAsset>("second")), key);
    EXPECT_NE(GameResource::GetHashCode("cow"), key);
    EXPECT_EQ(cache.GetResouce<TextAsset>("hen")->text, "first");
    EXPECT_FALSE(cache.GetResouce<SceneObject>("hen"));

    const auto staysFor = [&](int seconds) {
        Time::Skip(seconds);
        cache.Cleanup();
        return cache.IsExist(key);
    };
    // Two Adds made two users, so after one Remove the entry outlasts even 9999 seconds.
    cache.Remove(key);
    EXPECT_TRUE(staysFor(9999));
    cache.Remove(key);
    EXPECT_TRUE(staysFor(1800));
    // A surplus Remove does not restart the clock: 1800 + 1 seconds exceed the limit.
    cache.Remove(key);
    EXPECT_FALSE(staysFor(1));
}

}  // namespace
