#include "farm/world/items/DepthSort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>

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

// Crowded and mixed: ground and previews, big and small footprints, and ids whose differences wrap.
std::vector<DepthKey> MixedFarm(int count, int seed) {
    Random::Seed(seed);
    constexpr std::array Priorities{0, 3, 3, 3, 3, 3};
    std::vector<DepthKey> keys;
    for (int i = 0; i < count; ++i) {
        const int x = Random::Range(20, 50), y = Random::Range(20, 50), w = Random::Range(1, 6),
                  h = Random::Range(1, 6);
        const int assetId = std::array{i, -i, INT_MAX - i, INT_MIN + i}[Random::Range(0, 4)];
        const int priority = Random::Range(0, 60) == 0 ? 1 : Priorities[Random::Range(0, CountOf(Priorities))];
        keys.push_back(Key(x, y, w, h, assetId, priority, Random::Range(0, 4) == 0));
        keys.back().index = i;
    }
    return keys;
}

// What the sort did before it worked in columns: one comparison a step, the keys moved as they were passed. Its
// frames end where the sort's do.
class PlainSort {
public:
    explicit PlainSort(int count) : _length(count), _ends(DepthSort::FrameEnds(count)) {}

    bool Run(std::vector<DepthKey>& keys) {
        while (_length >= 2 && _length <= CountOf(keys) && _hasSwapped) {
            _hasSwapped = Pass(keys.data(), _length);
            const bool endsFrame = std::ranges::count(_ends, _length) > 0;
            --_length;
            if (endsFrame) return true;
        }
        return false;
    }

private:
    static bool Pass(DepthKey* keys, int length) {
        bool hasSwapped = false;
        DepthKey carried = keys[0];
        for (int i = 1; i < length; ++i) {
            const DepthKey next = keys[i];
            if (DepthSort::Compare(carried, next) < 0) {
                keys[i - 1] = next;
                hasSwapped = true;
            } else {
                keys[i - 1] = carried;
                carried = next;
            }
        }
        keys[length - 1] = carried;
        return hasSwapped;
    }

    int _length;
    std::vector<int> _ends;
    bool _hasSwapped = true;
};

// Between frames some objects walk a cell or turn, as wandering animals do; both lists get the same changes.
void Wander(std::vector<DepthKey>& one, std::vector<DepthKey>& other, int frame) {
    Random::Seed(frame);
    for (int i = 0; i < CountOf(one) / 20 + 1; ++i) {
        const int place = Random::Range(0, CountOf(one));
        DepthKey& key = one[place];
        const int step = Random::Range(-1, 2);
        if (Random::Range(0, 2) == 0) {
            key.x0 = static_cast<std::int16_t>(key.x0 + step);
            key.x1 = static_cast<std::int16_t>(key.x1 + step);
        } else {
            const int w = key.x1 - key.x0, h = key.y1 - key.y0;
            key.x1 = static_cast<std::int16_t>(key.x0 + h);
            key.y1 = static_cast<std::int16_t>(key.y0 + w);
        }
        other[place] = key;
    }
}

// A farm as the largest ones are: every cell of a square of land taken, and the rest stacked on what stands there.
std::vector<DepthKey> FullFarm(int count, int side) {
    Random::Seed(side);
    std::vector<DepthKey> keys;
    for (int i = 0; i < count; ++i) {
        const int w = Random::Range(1, 4), h = Random::Range(1, 4);
        const int cell = i % (side * side);
        const int x = std::min(cell % side, side - w), y = std::min(cell / side, side - h);
        keys.push_back(Key(x, y, w, h, 1000 + i, i % 10 == 0 ? 0 : 3, i % 6 == 0));
    }
    // In no order, as the first load leaves them.
    for (int i = count - 1; i > 0; --i) std::swap(keys[i], keys[Random::Range(0, i + 1)]);
    for (int i = 0; i < count; ++i) keys[i].index = i;
    return keys;
}

// The same land stacked higher, in twins: equal footprints and kinds, where only the ids decide, and ids whose
// differences wrap.
std::vector<DepthKey> StackedFarm(int count, int side) {
    auto keys = FullFarm(count, side);
    for (int i = 0; i < count; ++i) {
        DepthKey& key = keys[i];
        const int cell = i % (side * side / 4);
        key.x0 = static_cast<std::int16_t>(cell % (side / 2) * 2);
        key.y0 = static_cast<std::int16_t>(cell / (side / 2) * 2);
        key.x1 = static_cast<std::int16_t>(key.x0 + 2);
        key.y1 = static_cast<std::int16_t>(key.y0 + 2);
        key.assetId = std::array{i, -i, INT_MAX - i, INT_MIN + i}[i % 4];
    }
    return keys;
}

// Both ways of running the passes: on the processor's wider registers where it has them, and without.
template <class Body>
void WithEachLaneWidth(Body body) {
    for (const bool isWide : {true, false}) {
        SCOPED_TRACE(isWide ? "wide lanes" : "narrow lanes");
        DepthSort::AllowWideLanes(isWide);
        body();
    }
    DepthSort::AllowWideLanes(true);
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
    WithEachLaneWidth([] {
        for (const int count : {2, 3, 50, 199, 200, 549, 550, 1234}) {
            auto packed = RandomFarm(count), plain = packed;
            Sort(packed);
            Common::ListExtension::bubbleSort(plain, &DepthSort::Compare);
            EXPECT_EQ(Order(packed), Order(plain)) << count;
        }
    });
}

namespace {

// However its frames share the passes, a sort over keys that stay as they are gives the plain result. A test a farm,
// so that each stays well within its time under the sanitizers.
void ExpectThePlainResult(const std::vector<DepthKey>& farm) {
    WithEachLaneWidth([&] {
        auto packed = farm, plain = farm;
        Sort(packed);
        Common::ListExtension::bubbleSort(plain, &DepthSort::Compare);
        EXPECT_EQ(Order(packed), Order(plain));
    });
}

}  // namespace

TEST(DepthSort, GivesTheResultOfThePlainPassesOnTheLargestFarm) { ExpectThePlainResult(FullFarm(6400, 64)); }

TEST(DepthSort, GivesTheResultOfThePlainPassesOnTheLargestFarmStackedInTwins) {
    ExpectThePlainResult(StackedFarm(6400, 64));
}

TEST(DepthSort, GivesTheOrderOfThePlainPassesWhileObjectsMove) {
    WithEachLaneWidth([] {
        // Around the widths of the columns, and spread over frames.
        for (const int count : {2, 3, 7, 8, 9, 15, 16, 17, 31, 33, 199, 200, 551, 1500}) {
            for (int seed = 1; seed <= 3; ++seed) {
                auto keys = MixedFarm(count, seed), plain = keys;
                DepthSort sort(count);
                PlainSort reference(count);
                for (int frame = 0;; ++frame) {
                    const bool goesOn = sort.Run(keys);
                    ASSERT_EQ(goesOn, reference.Run(plain))
                        << count << " objects, seed " << seed << ", frame " << frame;
                    ASSERT_EQ(Order(keys), Order(plain)) << count << " objects, seed " << seed << ", frame " << frame;
                    if (!goesOn) break;
                    Wander(keys, plain, count * 100 + frame);
                }
            }
        }
    });
}

namespace {

// The benchmark's farm: a full sort, then the next one over what it left while animals wander, as the farm sorts
// again whenever something moves. Also stacked in twins, where the passes look at the ids.
void ExpectThePlainOrderWhileObjectsMove(const std::vector<DepthKey>& farm) {
    WithEachLaneWidth([&] {
        auto keys = farm, plain = keys;
        for (int sortNo = 0; sortNo < 2; ++sortNo) {
            DepthSort sort(CountOf(keys));
            PlainSort reference(CountOf(keys));
            for (int frame = 0;; ++frame) {
                const bool goesOn = sort.Run(keys);
                ASSERT_EQ(goesOn, reference.Run(plain)) << "sort " << sortNo << ", frame " << frame;
                ASSERT_EQ(Order(keys), Order(plain)) << "sort " << sortNo << ", frame " << frame;
                if (!goesOn) break;
                Wander(keys, plain, sortNo * 100 + frame);
            }
        }
    });
}

}  // namespace

TEST(DepthSort, GivesTheOrderOfThePlainPassesOnTheLargestFarm) {
    ExpectThePlainOrderWhileObjectsMove(FullFarm(6400, 64));
}

TEST(DepthSort, GivesTheOrderOfThePlainPassesOnTheLargestFarmStackedInTwins) {
    ExpectThePlainOrderWhileObjectsMove(StackedFarm(6400, 64));
}

TEST(DepthSort, SpreadsALongListOverFrames) {
    for (const auto [count, waits] : {std::pair{199, 0}, {200, 4}, {209, 4}, {500, 10}, {1000, 10}, {6543, 10}}) {
        // Side by side on the screen, so that the passes never settle.
        std::vector<DepthKey> keys;
        for (int i = 0; i < count; ++i) keys.push_back(Key(i, count - i, 1, 1, i));
        EXPECT_EQ(Sort(keys), waits) << count;
    }
}

TEST(DepthSort, SharesTheWorkEvenlyBetweenFramesButTheLast) {
    // A frame's work: the keys that it makes, then the slots that its passes visit.
    constexpr std::int64_t KeyCost = 100;
    for (const int count : {200, 209, 500, 999, 1000, 1459, 6400, 6543}) {
        const std::vector<int> ends = DepthSort::FrameEnds(count);
        std::vector<std::int64_t> work;
        for (int frame = 0, first = count; frame <= CountOf(ends); ++frame) {
            const int last = frame < CountOf(ends) ? ends[frame] : 2;
            ASSERT_GE(first, last) << count << " objects: frame " << frame << " has no pass";
            std::int64_t slots = KeyCost * first;
            for (int length = first; length >= last; --length) slots += length;
            work.push_back(slots);
            first = last - 1;
        }
        // The last one also hands out the depths, and its short passes share out poorly between threads.
        const std::int64_t lastWork = work.back();
        work.pop_back();
        const double mean = std::accumulate(work.begin(), work.end(), 0.0) / CountOf(work);
        // The old fixed step put a fifth of a long sort's work into one of eleven frames.
        EXPECT_LT(*std::ranges::max_element(work), mean * 1.05) << count;
        EXPECT_GT(*std::ranges::min_element(work), mean * 0.8) << count;
        EXPECT_LE(lastWork, mean * 0.52) << count;
        EXPECT_GT(lastWork, mean * 0.4) << count;
    }
}

namespace {

// The passes of a frame shared between threads, each following the one before, against the same passes on one
// thread: frame by frame while objects wander. The lists are long enough for the threads to share their first frames
// and short enough for a test to take seconds: a stretch of a quarter of a list or more meets every handover that a
// longer one does, and a handover that skipped one slot in a hundred failed on the full farm.
struct NamedFarm {
    const char* what;
    std::vector<DepthKey> keys;
};

void ExpectTheSameOrderOnSeveralThreads(const std::vector<NamedFarm>& farms) {
    // Each frame's order and whether the sort goes on.
    using Frames = std::vector<std::pair<bool, std::vector<int>>>;
    const auto play = [](std::vector<DepthKey> keys, int workers) {
        DepthSort::SetMostWorkers(workers);
        Frames frames;
        for (int sortNo = 0; sortNo < 2; ++sortNo) {
            DepthSort sort(CountOf(keys));
            for (int frame = 0;; ++frame) {
                const bool goesOn = sort.Run(keys);
                frames.emplace_back(goesOn, Order(keys));
                if (!goesOn) break;
                auto same = keys;
                Wander(keys, same, sortNo * 100 + frame);
            }
        }
        return frames;
    };
    WithEachLaneWidth([&] {
        for (const auto& farm : farms) {
            const Frames alone = play(farm.keys, 1);
            for (const int workers : {2, 3, 4}) {
                const Frames together = play(farm.keys, workers);
                ASSERT_EQ(together.size(), alone.size()) << farm.what << ", " << workers << " threads";
                for (std::size_t frame = 0; frame < alone.size(); ++frame)
                    ASSERT_EQ(together[frame], alone[frame])
                        << farm.what << ", " << workers << " threads, frame " << frame;
            }
        }
    });
    DepthSort::SetMostWorkers(0);
}

}  // namespace

// On farms as crowded as the benchmark's, and a crowded random one.
TEST(DepthSort, GivesTheSameOrderOnSeveralThreads) {
    ExpectTheSameOrderOnSeveralThreads(
        {{"full", FullFarm(1250, 28)}, {"stacked", StackedFarm(1250, 28)}, {"mixed", MixedFarm(1300, 4)}});
}

// Pairs that lie side by side, where no pass ever settles, and a list nearly in order, which a pass settles in the
// middle of a frame.
TEST(DepthSort, GivesTheSameOrderOnSeveralThreadsWhetherThePassesSettleOrNot) {
    std::vector<DepthKey> sideBySide, inOrder;
    for (int i = 0; i < 1200; ++i) sideBySide.push_back(Key(i % 60, 1200 - i, 1, 1, i));
    // Each pass brings a key one place nearer the back, so these two take so many passes to reach theirs.
    for (int i = 0; i < 1200; ++i) inOrder.push_back(Key(i, 0, 1, 1, i));
    std::rotate(inOrder.begin(), inOrder.begin() + 1, inOrder.begin() + 150);
    std::rotate(inOrder.begin() + 150, inOrder.begin() + 151, inOrder.begin() + 400);
    ExpectTheSameOrderOnSeveralThreads({{"side by side", sideBySide}, {"nearly in order", inOrder}});
}

// Threads that start late, as on a busy machine, where a woken thread may wait for a processor: the caller takes the
// stretches that none has taken when it is done with its own, some of them or all, and the order is the same. Held
// off for longer than the work takes, no other thread gets a part of the depths' hand-out.
TEST(DepthSort, GivesTheSameOrderWhenTheCallerTakesOverWhatLateThreadsHaveNotStarted) {
    for (const int microseconds : {300, 100'000}) {
        DepthSort::HoldHelpersOff(microseconds);
        ExpectTheSameOrderOnSeveralThreads({{"mixed", MixedFarm(1300, 4)}});
    }
    // Held off for a second, and with the helpers woken for the last sort awake again and idle first: on a loaded
    // machine one of those could wake into this hand-out, or the caller be set aside for longer than a short hold-off.
    DepthSort::HoldHelpersOff(1'000'000);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    DepthSort::SetMostWorkers(4);
    std::mutex guard;
    std::set<std::thread::id> threads;
    std::vector<int> visits(6400);
    DepthSort::Share(6400, [&](int begin, int end) {
        for (int place = begin; place < end; ++place) ++visits[place];
        const std::lock_guard lock(guard);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(std::ranges::count(visits, 1), 6400);
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
    DepthSort::HoldHelpersOff(0);
    DepthSort::SetMostWorkers(0);
}

// Work shared as the depths are handed out: every place once, on one thread or several, the crew of the passes
// woken again each time; what a stretch throws comes out once every other stretch is done.
TEST(DepthSort, SharesWorkPlaceByPlace) {
    for (const int workers : {1, 2, 3, 4}) {
        DepthSort::SetMostWorkers(workers);
        for (const int count : {0, 1, 999, 1000, 1001, 6400, 6543}) {
            std::vector<int> visits(count);
            DepthSort::Share(count, [&](int begin, int end) {
                for (int place = begin; place < end; ++place) ++visits[place];
            });
            EXPECT_EQ(std::ranges::count(visits, 1), count) << count << " places, " << workers << " threads";
        }
        // The caller's stretch throws, or another thread's, at once; the others are still at work.
        for (const bool isCallers : {true, false}) {
            std::mutex guard;
            std::vector<std::pair<int, int>> stretches;
            const auto failing = [&](int begin, int end) {
                const bool throws = isCallers ? begin == 0 : end == 6400;
                if (!throws) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                {
                    const std::lock_guard lock(guard);
                    stretches.emplace_back(begin, end);
                }
                if (throws) throw std::runtime_error("stretch");
            };
            EXPECT_THROW(DepthSort::Share(6400, failing), std::runtime_error) << workers << " threads";
            std::ranges::sort(stretches);
            int covered = 0;
            for (const auto& [begin, end] : stretches) {
                EXPECT_EQ(begin, covered) << workers << " threads";
                covered = end;
            }
            EXPECT_EQ(covered, 6400) << workers << " threads";
        }
    }
    DepthSort::SetMostWorkers(0);
}
