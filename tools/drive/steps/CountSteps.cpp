// How much is alive, for journeys that look for leaks, and what the game costs.

#include <sys/resource.h>

#include <chrono>

#include "drive/Journey.h"
#include "platform/device/SystemInfo.h"
#include "platform/render/Texture.h"

namespace Drive {

namespace {

struct Counts {
    int objects = 0;
    int textures = 0;
    int sceneObjects = 0;

    std::string Text() const {
        return fmt::format("{} objects, {} textures, {} scene objects", objects, textures, sceneObjects);
    }
};

int CountBelow(const Handle<SceneObject>& object) {
    int count = 1;
    for (const Handle<SceneObject>& child : object->Children()) count += CountBelow(child);
    return count;
}

Counts Now() {
    Counts counts{.objects = Object::LiveCount(), .textures = Texture::LiveCount()};
    for (const Handle<SceneObject>& root : Scene::AllRoots()) counts.sceneObjects += CountBelow(root);
    return counts;
}

std::string VariableOf(const std::string& name) { return "counts." + name; }

Counts Kept(Journey& journey, const std::string& name) {
    const auto kept = journey.progress.variables.Find(VariableOf(name));
    if (!kept) throw std::invalid_argument("no counts are kept as " + name);
    const auto numbers = Strings::Words(*kept);
    return {.objects = *Strings::ParseInt(numbers.at(0)),
            .textures = *Strings::ParseInt(numbers.at(1)),
            .sceneObjects = *Strings::ParseInt(numbers.at(2))};
}

// Destruction waits for the end of the frame and unloading for later still, so the counts get until
// patience runs out to come down.
void ExpectFlat(Journey& journey, const std::string& name, int slack) {
    const Counts kept = Kept(journey, name);
    int own = 0;
    const int before = Object::LiveCount();
    const Callback<std::string()> problem = [&] {
        Counts now = Now();
        now.objects -= own;
        const bool isFlat = now.objects <= kept.objects + slack && now.textures <= kept.textures + slack &&
                            now.sceneObjects <= kept.sceneObjects + slack;
        return isFlat ? "" : fmt::format("{} now, against {} when kept as {}", now.Text(), kept.Text(), name);
    };
    // The check itself is an object, alive while it counts: not one of the game's.
    own = Object::LiveCount() - before;
    journey.Await(problem);
}

void RunCounts(Journey& journey, Arguments& arguments) {
    if (arguments.IsEmpty()) {
        fmt::print("{}\n", Now().Text());
    } else if (arguments.Take("keep")) {
        const Counts now = Now();
        journey.progress.variables[VariableOf(arguments.Word())] =
            fmt::format("{} {} {}", now.objects, now.textures, now.sceneObjects);
    } else if (arguments.Take("flat")) {
        const std::string name = arguments.Word();
        ExpectFlat(journey, name, TruncateToInt(arguments.Number(0)));
    } else {
        throw std::invalid_argument("counts keep NAME, or counts flat NAME [SLACK]");
    }
}

constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

// Over every life of the journey so far, as a restart begins a new process. The figure is printed either way, so
// that a journey tells what it came to.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool IsSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool IsSanitized = true;
#else
constexpr bool IsSanitized = false;
#endif
#else
constexpr bool IsSanitized = false;
#endif

void MemoryUnder(Journey& journey, Arguments& arguments) {
    if (!arguments.Take("under")) throw std::invalid_argument("memory under MEGABYTES");
    const double limit = arguments.Number();
    if (limit <= 0) throw std::invalid_argument("memory under wants megabytes");
    const std::int64_t bytes = std::max(journey.progress.peakMemoryBytes, Platform::SystemInfo::PeakResidentBytes());
    const double peak = static_cast<double>(bytes) / BytesPerMegabyte;
    const auto megabytes = [](std::int64_t bytes) { return static_cast<double>(bytes) / BytesPerMegabyte; };
    const Platform::SystemInfo::Memory heap = Platform::SystemInfo::MemoryInUse();
    const Texture::Held pixels = Texture::PixelsHeld();
    fmt::print(
        "peak memory {:.0f} MB, heap in use {:.0f} MB; now {:.0f} MB resident, the heap holding {:.0f} MB, "
        "textures' pixels {:.0f} MB in {} levels ({:.0f} MB of them could be made again), on the card {:.0f} MB in "
        "{}\n",
        peak, megabytes(heap.allocatedBytes), megabytes(Platform::SystemInfo::ResidentBytes()),
        megabytes(heap.reservedBytes), megabytes(pixels.bytes), pixels.levels, megabytes(pixels.remakeableBytes),
        megabytes(pixels.uploadedBytes), pixels.uploads);
    // The address sanitizer's shadow and quarantine more than double what the process holds: the game's own
    // figure is the one of a build without it.
    if (IsSanitized) return;
    if (peak >= limit) throw Failure(fmt::format("the game's peak memory is {:.0f} MB, not under {:g}", peak, limit));
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// As a player who touches nothing would leave the game: in real time, at its own pace. The processors' time is
// that of all the game's threads, the graphics driver's among them; the stand-in's is not in it.
void Idle(Journey& journey, Arguments& arguments) {
    const double seconds = arguments.Number();
    if (seconds <= 0) throw std::invalid_argument("idle wants seconds");
    journey.Step();
    const Window& window = journey.application.GetWindow();
    const std::int64_t firstFrame = Time::Frame();
    const int firstShown = window.PresentedCount();
    const double firstUsed = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    journey.application.RunFor(seconds);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("idle {:g} s: {:.2f} cores, {} frames, {} shown\n", seconds, (ProcessorSeconds() - firstUsed) / wall,
               Time::Frame() - firstFrame, window.PresentedCount() - firstShown);
}

const StepDefinition Steps[] = {
    {"counts [keep NAME | flat NAME [SLACK]]", RunCounts},
    {"memory under MEGABYTES", MemoryUnder},
    {"idle SECONDS", Idle},
};

}  // namespace

}  // namespace Drive
