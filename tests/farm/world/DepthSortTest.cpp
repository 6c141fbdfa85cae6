#include "farm/world/items/DepthSort.h"

#include <gtest/gtest.h>

#include "common/collections/ListExtension.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

DepthKey Key(int x, int y, int w, int h, int assetId, int priority = 3, bool isGround = false) {
    const auto narrow = [](int cell) { return static_cast<std::int16_t>(cell); };
    return {narrow(x), narrow(y), narrow(x + w), narrow(y + h), assetId, assetId, static_cast<std::int8_t>(priority),
            isGround};
}

// Crowded, so that every rule of the comparison has its turn.
std::vector<DepthKey> RandomFarm(int count) {
    Random::Seed(count);
    std::vector<DepthKey> keys;
    for (int i = 0; i < count; ++i) {
        const int x = Random::Range(24, 44), y = Random::Range(24, 44), w = Random::Range(1, 4),
                  h = Random::Range(1, 4);
        keys.push_back(Key(x, y, w, h, i, i % 7 == 0 ? 0 : 3, i % 5 == 0));
    }
    return keys;
}

std::vector<int> Order(const std::vector<DepthKey>& keys) {
    std::vector<int> order;
    for (const auto& key : keys) order.push_back(key.index);
    return order;
}

// Returns how often it waits for the next frame.
int Sort(std::vector<DepthKey>& keys) {
    int waits = 0;
    for (DepthSort sort(CountOf(keys)); sort.Run(keys);) ++waits;
    return waits;
}

}  // namespace

TEST(DepthSort, ComparesByFootprintThenGroundThenPriority) {
    const DepthKey house = Key(50, 50, 3, 2, 10);
    const struct {
        const char* what;
        DepthKey front, back;
    } cases[] = {
        {"past its right side", Key(53, 50, 1, 1, 1), house},
        {"past its left side", Key(50, 52, 1, 1, 1), house},
        {"above it", house, Key(49, 51, 1, 1, 1)},
        {"an avatar on a path", Key(50, 50, 1, 1, -1, 0), Key(50, 50, 2, 2, 5, 3, true)},
        {"an avatar inside a house", house, Key(51, 51, 1, 1, -1, 0)},
        {"a preview", Key(0, 0, 1, 1, -2, 1), house},
        {"the longer of two fences on one post", Key(50, 50, 1, 3, 1), Key(50, 50, 3, 1, 2)},
        {"the newer of twins", Key(50, 50, 3, 2, 11), house},
    };
    for (const auto& [what, front, back] : cases) {
        EXPECT_LT(DepthSort::Compare(front, back), 0) << what;
        EXPECT_GT(DepthSort::Compare(back, front), 0) << what;
    }
}

TEST(DepthSort, GivesTheResultOfThePlainPasses) {
    for (const int count : {2, 3, 50, 199, 200, 549, 550, 1234}) {
        auto packed = RandomFarm(count), plain = packed;
        Sort(packed);
        Common::ListExtension::bubbleSort(plain, &DepthSort::Compare);
        EXPECT_EQ(Order(packed), Order(plain)) << count;
    }
}

TEST(DepthSort, SpreadsALongListOverFrames) {
    for (const auto [count, waits] : {std::pair{199, 0}, {200, 4}, {500, 10}, {1000, 10}}) {
        // Side by side on the screen, so that the passes never settle.
        std::vector<DepthKey> keys;
        for (int i = 0; i < count; ++i) keys.push_back(Key(i, count - i, 1, 1, i));
        EXPECT_EQ(Sort(keys), waits) << count;
    }
}
