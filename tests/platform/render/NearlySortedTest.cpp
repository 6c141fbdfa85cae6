/*
 * Runs SortNearlySorted and std::sort on copies of the same items and expects equal lists, for
 * inputs from untouched to fully shuffled. Sorted builds an ordered list, which Changed and the
 * lambdas in the table then disturb. The random cases repeat from run to run, as each seeds Random
 * before drawing from it.
 */
#include "platform/render/NearlySorted.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "platform/base/Random.h"

namespace Testing {
namespace {

using namespace Platform;

// As the renderers sort: by a key that many share, then by a number that none do.
struct Item {
    int key;
    int serial;

    // Serials are distinct within a list, so only one order is right and ties cannot excuse a
    // difference from std::sort.
    bool operator<(const Item& other) const { return std::tie(key, serial) < std::tie(other.key, other.serial); }
    bool operator==(const Item&) const = default;
};

std::vector<Item> Sorted(int count) {
    std::vector<Item> items;
    // Three neighbours share a key: serials 3, 4 and 5 all get key 1.
    for (int i = 0; i < count; ++i) items.push_back({i / 3, i});
    return items;
}

// Last frame's order, then what a frame does to it.
std::vector<Item> Changed(int count, int seed, int moved, int distance) {
    Random::Seed(seed);
    std::vector<Item> items = Sorted(count);
    for (int i = 0; i < moved; ++i) {
        Item& item = items[Random::Range(0, count)];
        // The upper end is exclusive, so a distance of 2 shifts by -2 to 2. An item picked twice
        // adds up its shifts.
        item.key += Random::Range(-distance, distance + 1);
    }
    return items;
}

TEST(NearlySorted, GivesWhatAFullSortGives) {
    std::vector<std::pair<const char*, std::vector<Item>>> cases{
        {"empty", {}},
        {"one", Sorted(1)},
        {"in order", Sorted(500)},
        {"reversed",
         [] {
             auto items = Sorted(500);
             std::ranges::reverse(items);
             return items;
         }()},
        {"a first one far too large",
         [] {
             auto items = Sorted(500);
             // Keys end at 499 / 3 = 166, so this item must travel the whole list.
             items.front().key = 1000;
             return items;
         }()},
        {"a last one far too small",
         [] {
             auto items = Sorted(500);
             items.back().key = -1000;
             return items;
         }()},
        {"a few moved a little", Changed(2000, 1, 20, 2)},
        {"a few moved far", Changed(2000, 2, 20, 300)},
        {"many moved a little", Changed(2000, 3, 1500, 3)},
        {"every one moved far", Changed(2000, 4, 4000, 1000)},
        {"new ones at the end",
         [] {
             auto items = Changed(2000, 5, 30, 5);
             // Keys up to 699 spread the newcomers over the old 0 to 666, and serials from 5000
             // clash with none.
             for (int i = 0; i < 40; ++i) items.push_back({Random::Range(0, 700), 5000 + i});
             return items;
         }()},
        {"shuffled",
         [] {
             auto items = Sorted(2000);
             Random::Seed(6);
             for (int i = CountOf(items) - 1; i > 0; --i) std::swap(items[i], items[Random::Range(0, i + 1)]);
             return items;
         }()},
    };
    for (auto& [what, items] : cases) {
        // Copied first, since the sort below works in place.
        auto expected = items;
        std::sort(expected.begin(), expected.end());
        SortNearlySorted(items, std::less<Item>());
        EXPECT_EQ(items, expected) << what;
    }
}

}  // namespace
}  // namespace Testing
