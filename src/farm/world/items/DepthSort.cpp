#include "farm/world/items/DepthSort.h"

#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <functional>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__)
#include <immintrin.h>
#define MIRREL_DEPTH_WIDE 1
#endif

#include "farm/world/items/IItemBase.h"
#include "platform/base/Crew.h"

// A pass carries a key forward while it lies in front of the next one, and drops it at the first key that it does
// not: that key is carried on instead. The work is therefore finding where each carried key stops, which is done for
// several keys at once, in columns.
//
// Each key that the carried one passes moves back by one place. Rather than moving them all, each pass starts one
// slot further on, so that a key that is passed keeps its slot. A pass then writes only the slot where a carried key
// stops, and the key carried to its end leaves the slots: it is in its place for the rest of the sort.

namespace MrlApp::Scenes::Farm {

namespace {

constexpr int PreviewPriority = 1;
// From so many objects on, the passes are spread over frames.
constexpr int SpreadFrom = 200;
constexpr int MinPassesPerFrame = 50;
constexpr int MaxFrames = 10;
constexpr int PrefetchAhead = 6;
// A frame's work, in slots that its passes visit: making the key of an object from it costs about as much as this
// many, as measured on a full farm.
constexpr std::int64_t KeyCost = 100;
// The last frame of a sort does 1 / this of another frame's work.
constexpr std::int64_t LastFrameShare = 2;

constexpr std::int16_t KindOf(int priority, bool isGround) {
    return static_cast<std::int16_t>(priority * 2 + (isGround ? 1 : 0));
}

// Stops every carried key, as a preview would: what lies past the slots.
constexpr std::int16_t EndKind = KindOf(PreviewPriority, false);

struct View {
    std::int16_t *x0, *y0, *x1, *y1, *kind;
    int *assetIds, *origins;
};

#if defined(__SSE2__)

constexpr int Width = 8;

// The carried key, in every lane.
struct Carried {
    __m128i x0, y0, x1, y1, priority, isGround, assetId;
    int origin;
    bool isPreview;

    static Carried At(const View& view, int slot) {
        const __m128i kind = _mm_set1_epi16(view.kind[slot]);
        return {.x0 = _mm_set1_epi16(view.x0[slot]),
                .y0 = _mm_set1_epi16(view.y0[slot]),
                .x1 = _mm_set1_epi16(view.x1[slot]),
                .y1 = _mm_set1_epi16(view.y1[slot]),
                .priority = _mm_srai_epi16(kind, 1),
                .isGround = _mm_sub_epi16(_mm_setzero_si128(), _mm_and_si128(kind, _mm_set1_epi16(1))),
                .assetId = _mm_set1_epi32(view.assetIds[slot]),
                .origin = view.origins[slot],
                .isPreview = view.kind[slot] >> 1 == PreviewPriority};
    }

    DepthKey Key() const {
        const auto lane = [](__m128i value) { return static_cast<std::int16_t>(_mm_cvtsi128_si32(value)); };
        return {.x0 = lane(x0),
                .y0 = lane(y0),
                .x1 = lane(x1),
                .y1 = lane(y1),
                .assetId = _mm_cvtsi128_si32(assetId),
                .priority = static_cast<std::int8_t>(lane(priority)),
                .isGround = lane(isGround) != 0};
    }

    void Put(const View& view, int slot) const {
        const auto lane = [](__m128i value) { return static_cast<std::int16_t>(_mm_cvtsi128_si32(value)); };
        view.x0[slot] = lane(x0);
        view.y0[slot] = lane(y0);
        view.x1[slot] = lane(x1);
        view.y1[slot] = lane(y1);
        view.kind[slot] = KindOf(lane(priority), lane(isGround) != 0);
        view.assetIds[slot] = _mm_cvtsi128_si32(assetId);
        view.origins[slot] = origin;
    }
};

__m128i Load(const std::int16_t* column) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(column)); }

// Compare(carried, key) >= 0 for the keys of the slots from `from` on, a lane each, as Compare decides it.
__m128i Stops(const View& view, int from, const Carried& carried) {
    const __m128i x0 = Load(view.x0 + from), y0 = Load(view.y0 + from);
    const __m128i x1 = Load(view.x1 + from), y1 = Load(view.y1 + from);
    const __m128i kind = Load(view.kind + from);
    const __m128i one = _mm_set1_epi16(1), all = _mm_set1_epi16(-1);
    const __m128i priority = _mm_srai_epi16(kind, 1);
    const __m128i isGround = _mm_cmpeq_epi16(_mm_and_si128(kind, one), one);

    const auto* assetIds = reinterpret_cast<const __m128i*>(view.assetIds + from);
    const __m128i low = _mm_sub_epi32(_mm_loadu_si128(assetIds), carried.assetId);
    const __m128i high = _mm_sub_epi32(_mm_loadu_si128(assetIds + 1), carried.assetId);
    // The difference of the ids wraps, as Compare's does.
    const __m128i isNewer = _mm_andnot_si128(_mm_packs_epi32(_mm_srai_epi32(low, 31), _mm_srai_epi32(high, 31)), all);

    const __m128i overlaps = _mm_and_si128(_mm_cmpgt_epi16(x1, carried.x0), _mm_cmpgt_epi16(y1, carried.y0));
    const __m128i isBeyond =
        _mm_andnot_si128(_mm_and_si128(_mm_cmpgt_epi16(carried.x1, x0), _mm_cmpgt_epi16(carried.y1, y0)), all);
    __m128i isLater =
        _mm_or_si128(_mm_cmpgt_epi16(x1, carried.x1), _mm_and_si128(_mm_cmpeq_epi16(x1, carried.x1), isNewer));
    isLater = _mm_or_si128(_mm_cmpgt_epi16(y1, carried.y1), _mm_and_si128(_mm_cmpeq_epi16(y1, carried.y1), isLater));
    isLater = _mm_or_si128(_mm_cmpgt_epi16(priority, carried.priority),
                           _mm_and_si128(_mm_cmpeq_epi16(priority, carried.priority), isLater));
    const __m128i isInFront =
        _mm_or_si128(_mm_or_si128(isBeyond, carried.isGround), _mm_andnot_si128(isGround, isLater));
    return _mm_or_si128(_mm_cmpeq_epi16(priority, one), _mm_and_si128(overlaps, isInFront));
}

// The first slot from `from` on whose key stops the carried one, in the steps that start before `limit`; else -1,
// with `from` where the next step starts. The end of the slots stops any.
int FirstStop(const View& view, int& from, const Carried& carried, int limit) {
    for (; from < limit; from += Width) {
        if (const int lanes = _mm_movemask_epi8(Stops(view, from, carried)))
            return from + std::countr_zero(unsigned(lanes)) / 2;
    }
    return -1;
}

#if defined(MIRREL_DEPTH_WIDE)

// Stops again, sixteen lanes at a time, where the processor has the wider registers: the same tests, lane for lane.
#define WIDE __attribute__((target("avx2")))
constexpr int WideWidth = 16;

// The carried key as it stands in the slots: the wide lanes are filled from it in one step each.
struct PlainCarried {
    std::int16_t x0, y0, x1, y1, kind;
    int assetId;
    int origin;
    bool isPreview;

    static PlainCarried At(const View& view, int slot) {
        return {.x0 = view.x0[slot],
                .y0 = view.y0[slot],
                .x1 = view.x1[slot],
                .y1 = view.y1[slot],
                .kind = view.kind[slot],
                .assetId = view.assetIds[slot],
                .origin = view.origins[slot],
                .isPreview = view.kind[slot] >> 1 == PreviewPriority};
    }

    DepthKey Key() const {
        return {.x0 = x0,
                .y0 = y0,
                .x1 = x1,
                .y1 = y1,
                .assetId = assetId,
                .priority = static_cast<std::int8_t>(kind >> 1),
                .isGround = (kind & 1) != 0};
    }

    void Put(const View& view, int slot) const {
        view.x0[slot] = x0;
        view.y0[slot] = y0;
        view.x1[slot] = x1;
        view.y1[slot] = y1;
        view.kind[slot] = kind;
        view.assetIds[slot] = assetId;
        view.origins[slot] = origin;
    }
};

WIDE __m256i LoadWide(const std::int16_t* column) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(column));
}

[[gnu::always_inline]] WIDE inline int FirstStopWide(const View& view, int& from, const PlainCarried& carried,
                                                     int limit) {
    const __m256i carriedX0 = _mm256_set1_epi16(carried.x0), carriedY0 = _mm256_set1_epi16(carried.y0),
                  carriedX1 = _mm256_set1_epi16(carried.x1), carriedY1 = _mm256_set1_epi16(carried.y1),
                  carriedPriority = _mm256_set1_epi16(static_cast<std::int16_t>(carried.kind >> 1)),
                  carriedGround = _mm256_set1_epi16(static_cast<std::int16_t>(-(carried.kind & 1))),
                  carriedId = _mm256_set1_epi32(carried.assetId);
    const __m256i one = _mm256_set1_epi16(1), all = _mm256_set1_epi16(-1);
    for (; from < limit; from += WideWidth) {
        const __m256i x0 = LoadWide(view.x0 + from), y0 = LoadWide(view.y0 + from);
        const __m256i x1 = LoadWide(view.x1 + from), y1 = LoadWide(view.y1 + from);
        const __m256i kind = LoadWide(view.kind + from);
        const __m256i priority = _mm256_srai_epi16(kind, 1);
        const __m256i isGround = _mm256_cmpeq_epi16(_mm256_and_si256(kind, one), one);

        const auto* assetIds = reinterpret_cast<const __m256i*>(view.assetIds + from);
        const __m256i low = _mm256_sub_epi32(_mm256_loadu_si256(assetIds), carriedId);
        const __m256i high = _mm256_sub_epi32(_mm256_loadu_si256(assetIds + 1), carriedId);
        // Packing works within halves: the quarters are put back in order.
        const __m256i packed =
            _mm256_permute4x64_epi64(_mm256_packs_epi32(_mm256_srai_epi32(low, 31), _mm256_srai_epi32(high, 31)), 0xD8);
        const __m256i isNewer = _mm256_andnot_si256(packed, all);

        const __m256i overlaps = _mm256_and_si256(_mm256_cmpgt_epi16(x1, carriedX0), _mm256_cmpgt_epi16(y1, carriedY0));
        const __m256i isBeyond = _mm256_andnot_si256(
            _mm256_and_si256(_mm256_cmpgt_epi16(carriedX1, x0), _mm256_cmpgt_epi16(carriedY1, y0)), all);
        __m256i isLater = _mm256_or_si256(_mm256_cmpgt_epi16(x1, carriedX1),
                                          _mm256_and_si256(_mm256_cmpeq_epi16(x1, carriedX1), isNewer));
        isLater = _mm256_or_si256(_mm256_cmpgt_epi16(y1, carriedY1),
                                  _mm256_and_si256(_mm256_cmpeq_epi16(y1, carriedY1), isLater));
        isLater = _mm256_or_si256(_mm256_cmpgt_epi16(priority, carriedPriority),
                                  _mm256_and_si256(_mm256_cmpeq_epi16(priority, carriedPriority), isLater));
        const __m256i isInFront =
            _mm256_or_si256(_mm256_or_si256(isBeyond, carriedGround), _mm256_andnot_si256(isGround, isLater));
        const __m256i stops = _mm256_or_si256(_mm256_cmpeq_epi16(priority, one), _mm256_and_si256(overlaps, isInFront));
        if (const int lanes = _mm256_movemask_epi8(stops)) return from + std::countr_zero(unsigned(lanes)) / 2;
    }
    return -1;
}

#undef WIDE

#endif

#else

constexpr int Width = 1;

struct Carried {
    DepthKey key;
    int origin;
    bool isPreview;

    static Carried At(const View& view, int slot) {
        const std::int16_t kind = view.kind[slot];
        return {.key = {.x0 = view.x0[slot],
                        .y0 = view.y0[slot],
                        .x1 = view.x1[slot],
                        .y1 = view.y1[slot],
                        .assetId = view.assetIds[slot],
                        .priority = static_cast<std::int8_t>(kind >> 1),
                        .isGround = (kind & 1) != 0},
                .origin = view.origins[slot],
                .isPreview = kind >> 1 == PreviewPriority};
    }

    const DepthKey& Key() const { return key; }

    void Put(const View& view, int slot) const {
        view.x0[slot] = key.x0;
        view.y0[slot] = key.y0;
        view.x1[slot] = key.x1;
        view.y1[slot] = key.y1;
        view.kind[slot] = KindOf(key.priority, key.isGround);
        view.assetIds[slot] = key.assetId;
        view.origins[slot] = origin;
    }
};

int FirstStop(const View& view, int& from, const Carried& carried, int limit) {
    for (; from < limit; ++from) {
        if (DepthSort::Compare(carried.key, Carried::At(view, from).key) >= 0) return from;
    }
    return -1;
}

#endif

// Past the slots, for the widest loads.
constexpr int Padding = 16;
static_assert(Padding >= Width);

}  // namespace

DepthKey DepthKey::Of(const IItemBase& object, int index) {
    const Footprint cells = object.GetFootprint();
    const auto narrow = [](int cell) { return static_cast<std::int16_t>(cell); };
    return {.x0 = narrow(cells.x),
            .y0 = narrow(cells.y),
            .x1 = narrow(cells.x + cells.w),
            .y1 = narrow(cells.y + cells.h),
            .assetId = object.GetAssetId(),
            .index = index,
            .priority = static_cast<std::int8_t>(object.CellPriority()),
            .isGround = object.IsGround()};
}

int DepthSort::Compare(const DepthKey& a, const DepthKey& b) {
    if (a.priority == PreviewPriority) return -1;
    if (b.priority == PreviewPriority) return 1;
    if (a.x0 >= b.x1 || a.y0 >= b.y1) return -1;
    if (b.x0 >= a.x1 || b.y0 >= a.y1 || a.isGround) return 1;
    if (b.isGround) return -1;
    if (a.priority != b.priority) return b.priority - a.priority;
    if (a.y1 != b.y1) return b.y1 - a.y1;
    if (a.x1 != b.x1) return b.x1 - a.x1;
    return b.assetId - a.assetId;
}

namespace {

// The slots that the passes from length `first` down to length `last` visit.
std::int64_t Slots(int first, int last) {
    return (std::int64_t{first} * (first + 1) - std::int64_t{last - 1} * last) / 2;
}

// The length of the last pass of a frame that starts with one of length `first` and does at most `budget` of work,
// but at least that one pass.
int LastPass(int first, std::int64_t budget) {
    int low = 2, high = first;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (KeyCost * first + Slots(first, middle) <= budget) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

// The work of the frame that starts with a pass of length `first` and runs to the sort's end.
std::int64_t RestFrom(int first) { return KeyCost * first + Slots(first, 2); }

// The frame ends when each frame does as much as fits into `budget`, and the last one at most a part of it: its
// passes are short and share out poorly between threads, and it hands out every object's depth besides.
std::vector<int> EndsWithin(int count, std::int64_t budget) {
    std::vector<int> ends;
    for (int first = count; first > 2 && RestFrom(first) * LastFrameShare > budget;) {
        int last = LastPass(first, budget);
        if (last <= 2) {
            // The rest fits into one frame, but not into the last: this frame leaves it as much as it may take.
            int low = 3, high = first;
            while (low < high) {
                const int middle = low + (high - low + 1) / 2;
                if (RestFrom(middle - 1) * LastFrameShare <= budget) {
                    low = middle;
                } else {
                    high = middle - 1;
                }
            }
            last = low;
        }
        ends.push_back(last);
        first = last - 1;
    }
    return ends;
}

}  // namespace

std::vector<int> DepthSort::FrameEnds(int count) {
    if (count < SpreadFrom) return {};
    // As many frames as when each ended at a fixed step of passes: the order takes no longer to settle.
    const int step = count / std::min(count / MinPassesPerFrame, MaxFrames);
    const int wanted = count / step;
    // The least work per frame that still gets through in so many frames.
    std::int64_t low = 0, high = LastFrameShare * RestFrom(count);
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (CountOf(EndsWithin(count, middle)) <= wanted) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    std::vector<int> ends = EndsWithin(count, low);
    // Should a budget fit into fewer frames, the frames with most passes are halved.
    while (CountOf(ends) < wanted) {
        int widest = 0, widestFirst = count, first = count;
        for (int frame = 0; frame <= CountOf(ends); ++frame) {
            const int last = frame < CountOf(ends) ? ends[frame] : 2;
            if (first - last > widest) {
                widest = first - last;
                widestFirst = first;
            }
            first = last - 1;
        }
        ends.push_back(widestFirst - widest / 2);
        std::ranges::sort(ends, std::greater{});
    }
    return ends;
}

DepthSort::DepthSort(int count) : _length(count), _frameEnds(FrameEnds(count)) {
    // Taken from the back as they are reached.
    std::ranges::reverse(_frameEnds);
}

void DepthSort::Columns::Fill(const std::vector<DepthKey>& keys, int count) {
    const std::size_t size = count + Padding;
    for (auto* column : {&x0, &y0, &x1, &y1, &kind}) column->assign(size, 0);
    assetIds.assign(size, 0);
    origins.assign(size, -1);
    for (int i = 0; i < count; ++i) {
        const DepthKey& key = keys[i];
        x0[i] = key.x0;
        y0[i] = key.y0;
        x1[i] = key.x1;
        y1[i] = key.y1;
        kind[i] = KindOf(key.priority, key.isGround);
        assetIds[i] = key.assetId;
        origins[i] = i;
    }
    std::fill(kind.begin() + count, kind.end(), EndKind);
}

namespace {

// A frame's passes may run on several threads at once. Each thread keeps a stretch of the slots, in its own cache,
// and runs every pass over it: a carried key that reaches the end of the stretch is handed to the next thread, which
// carries it on through its own while the one before goes on with the next pass.
constexpr int Unbounded = std::numeric_limits<int>::max();
// Below so many objects, or passes for each thread, the threads would wait more than they work.
constexpr int TogetherFrom = 1000;
constexpr int MinPassesPerWorker = 8;
constexpr int MostWorkers = 4;
constexpr int SpinsBeforeYield = 2000;
// The parts of work shared place by place, for each thread.
constexpr int PartsPerWorker = 4;

void Pause() {
#if defined(__SSE2__)
    _mm_pause();
#endif
}

// Where the pass stands in a stretch of the slots, which ends at `end` (the last stretch at `passEnd`).
template <class CarriedKey>
struct Walk {
    CarriedKey carried;
    // The slot that the carried key was taken from, and where its search goes on.
    int at, from;
    bool hasSwapped = false;
};

// The pass through the slots of a stretch: true when the carried key reaches its end, to be handed on; false when the
// pass ends in it, with `last` the origin of the key that it leaves at its end. A step of `width` slots stays within
// the stretch, but for the last, whose steps stop at the end of the slots.
template <class CarriedKey, class Finder>
[[gnu::always_inline]] inline bool PassWith(const View& view, Walk<CarriedKey>& walk, int end, int passEnd, int& last,
                                            int width, Finder firstStop) {
    const bool isLast = end == passEnd;
    const int limit = isLast ? Unbounded : end - width + 1;
    while (true) {
        int stop = passEnd;
        if (!walk.carried.isPreview) {
            stop = firstStop(view, walk.from, walk.carried, limit);
            // What is left of the stretch, one key at a time.
            for (; stop < 0 && walk.from < end; ++walk.from) {
                if (DepthSort::Compare(walk.carried.Key(), CarriedKey::At(view, walk.from).Key()) >= 0)
                    stop = walk.from;
            }
        } else if (!isLast) {
            stop = -1;
        }
        if (stop < 0) return true;
        walk.hasSwapped |= stop > walk.at + 1;
        if (stop == passEnd) {
            last = walk.carried.origin;
            return false;
        }
        const CarriedKey next = CarriedKey::At(view, stop);
        walk.carried.Put(view, stop);
        walk.carried = next;
        walk.at = stop;
        walk.from = stop + 1;
    }
}

#if defined(MIRREL_DEPTH_WIDE)

__attribute__((target("avx2"))) bool PassWide(const View& view, Walk<PlainCarried>& walk, int end, int passEnd,
                                              int& last) {
    return PassWith(view, walk, end, passEnd, last, WideWidth, FirstStopWide);
}

// Asked before main, so the processor's features are read here first.
const bool hasWideLanes = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

#endif

bool allowsWideLanes = true;
int mostWorkers = 0;

bool UsesWideLanes() {
#if defined(MIRREL_DEPTH_WIDE)
    return hasWideLanes && allowsWideLanes;
#else
    return false;
#endif
}

// The passes of a frame through the stretch of slots from `begin` to `end`, the first starting at slot 0 and each
// next one a slot further on. A pass that starts before the stretch gets its carried key from `handedIn`, as the
// stretch before hands it out to `handedOut`: the carried key of each pass in a slot by the pass's number, where it
// was taken from, and how many are there.
struct Stretch {
    int begin, end;
};

struct Handovers {
    std::vector<std::int16_t> x0, y0, x1, y1, kind;
    std::vector<int> assetIds, origins, ats;
    View keys{};
    std::atomic<int> count{0};

    void Resize(int passes) {
        for (auto* column : {&x0, &y0, &x1, &y1, &kind}) column->resize(passes);
        for (auto* column : {&assetIds, &origins, &ats}) column->resize(passes);
        keys = {x0.data(), y0.data(), x1.data(), y1.data(), kind.data(), assetIds.data(), origins.data()};
    }
};

template <class CarriedKey, class Runner>
void PassStretch(const View& view, Stretch stretch, int passEnd, int passes, Handovers* handedIn, Handovers* handedOut,
                 std::vector<int>& finals, char* swapped, Runner run) {
    for (int pass = 0; pass < std::min(passes, stretch.end); ++pass) {
        Walk<CarriedKey> walk;
        if (pass >= stretch.begin) {
            walk = {.carried = CarriedKey::At(view, pass), .at = pass, .from = pass + 1};
        } else {
            for (int spins = 0; handedIn->count.load(std::memory_order_acquire) <= pass; ++spins) {
                if (spins < SpinsBeforeYield) {
                    Pause();
                } else {
                    std::this_thread::yield();
                }
            }
            walk = {.carried = CarriedKey::At(handedIn->keys, pass), .at = handedIn->ats[pass], .from = stretch.begin};
        }
        const bool isHanded = run(walk, finals[passEnd - pass - 1]);
        swapped[pass] = walk.hasSwapped;
        if (!isHanded) continue;
        walk.carried.Put(handedOut->keys, pass);
        handedOut->ats[pass] = walk.at;
        handedOut->count.store(pass + 1, std::memory_order_release);
    }
}

void RunStretch(const View& view, Stretch stretch, int passEnd, int passes, Handovers* handedIn, Handovers* handedOut,
                std::vector<int>& finals, char* swapped) {
#if defined(MIRREL_DEPTH_WIDE)
    if (UsesWideLanes()) {
        PassStretch<PlainCarried>(
            view, stretch, passEnd, passes, handedIn, handedOut, finals, swapped,
            [&](Walk<PlainCarried>& walk, int& last) { return PassWide(view, walk, stretch.end, passEnd, last); });
        return;
    }
#endif
    PassStretch<Carried>(view, stretch, passEnd, passes, handedIn, handedOut, finals, swapped,
                         [&](Walk<Carried>& walk, int& last) {
                             return PassWith(view, walk, stretch.end, passEnd, last, Width, FirstStop);
                         });
}

// The pass over the slots from `first` to `end`, alone. True when a key was passed; `last` gets the origin of the key
// that it leaves at the end.
bool Pass(const View& view, int first, int end, int& last) {
    const auto run = [&]<class CarriedKey>(auto runner) {
        Walk<CarriedKey> walk{.carried = CarriedKey::At(view, first), .at = first, .from = first + 1};
        runner(walk);
        return walk.hasSwapped;
    };
#if defined(MIRREL_DEPTH_WIDE)
    if (UsesWideLanes())
        return run.operator()<PlainCarried>([&](Walk<PlainCarried>& walk) { PassWide(view, walk, end, end, last); });
#endif
    return run.operator()<Carried>(
        [&](Walk<Carried>& walk) { PassWith(view, walk, end, end, last, Width, FirstStop); });
}

int MostThreads() {
    return mostWorkers > 0 ? mostWorkers
                           : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MostWorkers);
}

int WorkersFor(int count, int passes) {
    if (count < TogetherFrom) return 1;
    return std::clamp(passes / MinPassesPerWorker, 1, MostThreads());
}

// Stretches of about equal work: pass k visits the slots from k on.
std::vector<Stretch> StretchesOf(int end, int passes, int count) {
    const auto visits = [&](int slot) { return std::int64_t{std::min(slot + 1, passes)}; };
    std::int64_t total = 0;
    for (int slot = 0; slot < end; ++slot) total += visits(slot);
    std::vector<Stretch> stretches;
    std::int64_t sum = 0;
    int begin = 0;
    for (int slot = 0; slot < end && CountOf(stretches) < count - 1; ++slot) {
        sum += visits(slot);
        if (sum * count >= total * (CountOf(stretches) + 1)) {
            stretches.push_back({begin, slot + 1});
            begin = slot + 1;
        }
    }
    stretches.push_back({begin, end});
    return stretches;
}

// The passes from the first, `passes` of them, on up to `workers` threads, the caller's one of them; whether each
// passed a key, by its number. The other threads are done with the passes before it returns.
std::vector<char> PassTogether(const View& view, int end, int passes, std::vector<int>& finals, int wanted) {
    Crew& crew = Crew::Shared();
    const int workers = crew.Gather(wanted);
    const std::vector<Stretch> stretches = StretchesOf(end, passes, workers);
    std::vector<std::vector<char>> swapped(stretches.size(), std::vector<char>(passes));
    // Between each stretch and the next.
    std::vector<Handovers> handovers(stretches.size());
    for (int i = 0; i + 1 < CountOf(stretches); ++i) handovers[i].Resize(passes);
    crew.Run(CountOf(stretches), workers, [&](int part) {
        const bool isLast = part == CountOf(stretches) - 1;
        RunStretch(view, stretches[part], end, passes, part > 0 ? &handovers[part - 1] : nullptr,
                   isLast ? nullptr : &handovers[part], finals, swapped[part].data());
    });
    std::vector<char> any(passes);
    for (const auto& part : swapped) {
        for (int pass = 0; pass < passes; ++pass) any[pass] |= part[pass];
    }
    return any;
}

// Whether sharing a frame's passes pays. A thread that must wait for a processor waits for the scheduler, and its
// neighbours wait for it: on a busy machine one thread does the passes faster than several. The result is the same
// either way, so each frame goes the way that has lately been faster, and now and then the other, to see whether
// that has changed.
class WayChooser {
public:
    bool ShouldShare() {
        ++_frames;
        if (_secondsPerVisit[Shared] == 0) return true;
        if (_secondsPerVisit[Alone] == 0) return false;
        const bool isSharedFaster = _secondsPerVisit[Shared] < _secondsPerVisit[Alone];
        return _frames % TryOtherEvery == 0 ? !isSharedFaster : isSharedFaster;
    }

    // Without counting a frame or trying the other way.
    bool IsSharedFaster() const {
        return _secondsPerVisit[Shared] == 0 || _secondsPerVisit[Alone] == 0 ||
               _secondsPerVisit[Shared] < _secondsPerVisit[Alone];
    }

    void Timed(bool isShared, std::chrono::steady_clock::duration took, double visits) {
        const double perVisit = std::chrono::duration<double>(took).count() / std::max(visits, 1.0);
        double& known = _secondsPerVisit[isShared ? Shared : Alone];
        // A slower frame counts at once, a faster one little by little. On a busy machine the shared passes are
        // now as fast as alone and now far slower, as a thread waits for a processor; those frames are the ones
        // that make the 99th percentile, and a mean would hide them.
        const double weight = perVisit > known ? SlowerWeight : FasterWeight;
        known = known == 0 ? perVisit : known + weight * (perVisit - known);
    }

private:
    static constexpr int Alone = 0, Shared = 1;
    // About once in nine sorts of the largest farm: rarely enough that the frames that try a way that has become
    // slow stay under a hundredth of a sort's frames.
    static constexpr int TryOtherEvery = 100;
    static constexpr double SlowerWeight = 0.5, FasterWeight = 0.125;

    // 0 until timed.
    std::array<double, 2> _secondsPerVisit{0, 0};
    int _frames = 0;
};

WayChooser& TheWayChooser() {
    static WayChooser chooser;
    return chooser;
}

// Pass k visits the slots from k to `end`.
double VisitsOf(int end, int passes) {
    return static_cast<double>(passes) * end - static_cast<double>(passes) * (passes - 1) / 2;
}

}  // namespace

void DepthSort::AllowWideLanes(bool isAllowed) { allowsWideLanes = isAllowed; }

void DepthSort::Share(int count, const std::function<void(int begin, int end)>& work) {
    if (count <= 0) return;
    // Where one thread has lately done the passes faster, the threads would wait for processors here too.
    if (count < TogetherFrom || (mostWorkers == 0 && !TheWayChooser().IsSharedFaster())) {
        work(0, count);
        return;
    }
    Crew& crew = Crew::Shared();
    const int workers = crew.Gather(MostThreads());
    // Smaller than a thread's share, so that those that start late take fewer.
    const int parts = workers * PartsPerWorker;
    const auto at = [&](int part) { return static_cast<int>(std::int64_t{count} * part / parts); };
    crew.Run(parts, workers, [&](int part) { work(at(part), at(part + 1)); });
}

void DepthSort::SetMostWorkers(int count) { mostWorkers = count; }

void DepthSort::HoldHelpersOff(int microseconds) { Crew::Shared().HoldOff(std::chrono::microseconds(microseconds)); }

bool DepthSort::Run(std::vector<DepthKey>& keys) {
    if (_length < 2 || _length > CountOf(keys) || !_hasSwapped) return false;
    const int end = _length;
    _columns.Fill(keys, end);
    _finals.resize(end);
    const View view{_columns.x0.data(),   _columns.y0.data(),       _columns.x1.data(),     _columns.y1.data(),
                    _columns.kind.data(), _columns.assetIds.data(), _columns.origins.data()};
    // The frame's passes, down to the frame's end or to the last.
    const int planned = end - (_frameEnds.empty() ? 2 : _frameEnds.back()) + 1;
    int workers = WorkersFor(end, planned);
    // Unless a number was set, as the tests do.
    const bool isChosen = workers > 1 && mostWorkers == 0;
    if (isChosen && !TheWayChooser().ShouldShare()) workers = 1;
    const auto start = std::chrono::steady_clock::now();
    // Those whose work the slots now hold.
    int passes = 0;
    bool endsFrame = false;
    if (workers > 1) {
        // The frame's passes all run, but the sort stops where one after another would have: after a pass that
        // passed no key. Such a pass leaves the order as it was, and so does every pass after it.
        const std::vector<char> swapped = PassTogether(view, end, planned, _finals, workers);
        const auto settled = std::ranges::find(swapped, 0);
        _hasSwapped = settled == swapped.end();
        const int counted = _hasSwapped ? planned : static_cast<int>(settled - swapped.begin()) + 1;
        passes = planned;
        _length = end - counted;
        endsFrame = counted == planned && !_frameEnds.empty();
        if (endsFrame) _frameEnds.pop_back();
    } else {
        for (int first = 0; _length >= 2 && _hasSwapped && !endsFrame; ++first) {
            _hasSwapped = Pass(view, first, end, _finals[_length - 1]);
            endsFrame = !_frameEnds.empty() && _length == _frameEnds.back();
            if (endsFrame) _frameEnds.pop_back();
            --_length;
        }
        passes = end - _length;
    }
    if (isChosen) TheWayChooser().Timed(workers > 1, std::chrono::steady_clock::now() - start, VisitsOf(end, passes));

    // The keys still in the slots come first, in slot order; then those that passes left at the end.
    const std::vector<DepthKey> before(keys.begin(), keys.begin() + end);
    for (int place = 0; place < end - passes; ++place) keys[place] = before[_columns.origins[passes + place]];
    for (int place = end - passes; place < end; ++place) keys[place] = before[_finals[place]];
    return endsFrame;
}

bool DepthSort::Run(std::vector<Handle<IItemBase>>& objects) {
    std::vector<int> none;
    return Run(objects, none);
}

bool DepthSort::Run(std::vector<Handle<IItemBase>>& objects, std::vector<int>& companions) {
    if (_length < 2 || _length > CountOf(objects) || !_hasSwapped) return false;
    const bool hasCompanions = companions.size() == objects.size();
    // The passes of this frame reach no further.
    _keys.clear();
    // The objects lie all over memory: the fetch of the next ones is started early, so that their waits overlap,
    // in two steps: the object, then what its key reads through it.
    for (int i = 0; i < _length; ++i) {
        if (i + 2 * PrefetchAhead < _length) IItemBase::Prefetch(objects[i + 2 * PrefetchAhead].Get());
        if (i + PrefetchAhead < _length) {
            if (const IItemBase* ahead = objects[i + PrefetchAhead].Get()) ahead->PrefetchDepthKey();
        }
        _keys.push_back(DepthKey::Of(*objects[i], i));
    }

    const bool goesOn = Run(_keys);

    std::vector<Handle<IItemBase>> sorted;
    sorted.reserve(_keys.size());
    for (const DepthKey& key : _keys) sorted.push_back(std::move(objects[key.index]));
    std::ranges::move(sorted, objects.begin());
    if (hasCompanions) {
        std::vector<int> moved;
        moved.reserve(_keys.size());
        for (const DepthKey& key : _keys) moved.push_back(companions[key.index]);
        std::ranges::copy(moved, companions.begin());
    }
    return goesOn;
}

}  // namespace MrlApp::Scenes::Farm
