/*
 * Keeps game time, calendar dates and the wall clock. Advance and Skip move both game clocks: the
 * unscaled one is computed from a frame count plus skipped seconds, the scaled one is a running
 * sum. A virtual wall clock is only a stored epoch to which unscaled time is added, so it moves
 * with the frames. DateTime converts to and from Unix seconds by way of std::tm.
 */
#include "platform/base/Time.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace Platform {

namespace {

// Only the game's thread moves the clock, but any thread may read it: the stand-in inside a test reads the game's
// wall clock while it answers.
std::atomic<std::int64_t> frame = 0;
// A sum, since the scale can change from one frame to the next. Unlike the unscaled values, it and
// the scale are not atomic and belong to the game's thread.
double scaledSeconds = 0;
std::atomic<double> skippedSeconds = 0;
float scale = 1;

// Marks a value as not set. 0 cannot do so, being a real epoch and the real offset of UTC.
constexpr std::int64_t None = std::numeric_limits<std::int64_t>::min();
// The virtual clock's reading at game time zero.
std::atomic<std::int64_t> virtualEpochMs = None;
std::atomic<std::int64_t> zoneOffset = None;

std::optional<int> ZoneOffset() {
    const std::int64_t offset = zoneOffset.load(std::memory_order_relaxed);
    return offset == None ? std::nullopt : std::optional(static_cast<int>(offset));
}

// Rounded to the nearest: frame 1 is 16.67 ms and gives 17.
std::int64_t GameMilliseconds() { return std::llround(Time::UnscaledNow() * 1000); }

DateTime FromParts(const std::tm& parts) {
    // std::tm counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// A tm_isdst of -1 lets mktime find out whether daylight saving time holds on that date.
std::tm ToParts(const DateTime& date) {
    return {.tm_sec = date.second,
            .tm_min = date.minute,
            .tm_hour = date.hour,
            .tm_mday = date.day,
            .tm_mon = date.month - 1,
            .tm_year = date.year - 1900,
            .tm_isdst = -1};
}

std::optional<int> PartFor(const DateTime& date, char letter, std::size_t width) {
    switch (letter) {
        // Three or more letters give the full year, fewer its last two digits: 2024 becomes 24.
        case 'y': return width > 2 ? date.year : date.year % 100;
        case 'M': return date.month;
        case 'd': return date.day;
        case 'H': return date.hour;
        case 'm': return date.minute;
        case 's': return date.second;
        default: return std::nullopt;
    }
}

}  // namespace

std::int64_t Time::Frame() { return frame.load(std::memory_order_relaxed); }
double Time::Now() { return scaledSeconds; }
double Time::UnscaledNow() {
    // Dividing a whole count keeps rounding errors from piling up: frame 90 is exactly 1.5
    // seconds.
    return static_cast<double>(frame.load(std::memory_order_relaxed)) / FramesPerSecond +
           skippedSeconds.load(std::memory_order_relaxed);
}
float Time::Delta() { return Step * scale; }
float Time::Scale() { return scale; }
void Time::SetScale(float value) { scale = value; }

void Time::Advance() {
    frame.fetch_add(1, std::memory_order_relaxed);
    scaledSeconds += static_cast<double>(scale) / FramesPerSecond;
}

void Time::Skip(double seconds) {
    // A separate load and store is enough because a single thread writes; the atomic is there for
    // the readers.
    skippedSeconds.store(skippedSeconds.load(std::memory_order_relaxed) + seconds, std::memory_order_relaxed);
    scaledSeconds += seconds * scale;
}

DateTime DateTime::Utc(std::int64_t unixSeconds) {
    std::tm parts{};
    const std::time_t time = unixSeconds;
    return gmtime_r(&time, &parts) ? FromParts(parts) : DateTime();
}

DateTime DateTime::Local(std::int64_t unixSeconds) {
    // A fixed offset moves the moment and reads it as UTC: with 3600, second 0 is 01:00.
    // LocalToUnix subtracts the same offset.
    if (const auto offset = ZoneOffset()) return Utc(unixSeconds + *offset);
    std::tm parts{};
    const std::time_t time = unixSeconds;
    return localtime_r(&time, &parts) ? FromParts(parts) : DateTime();
}

std::int64_t DateTime::UtcToUnix() const {
    std::tm parts = ToParts(*this);
    // timegm normalizes the fields first, so 32 January counts as 1 February.
    return timegm(&parts);
}

std::int64_t DateTime::LocalToUnix() const {
    if (const auto offset = ZoneOffset()) return UtcToUnix() - *offset;
    std::tm parts = ToParts(*this);
    return std::mktime(&parts);
}

int DateTime::DayOfWeek() const {
    std::tm parts = ToParts(*this);
    // Called for its side effect: it fills in tm_wday, which ToParts leaves at 0.
    timegm(&parts);
    return parts.tm_wday;
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        // A run is one character repeated: "yyyy-MM" splits into "yyyy", "-" and "MM".
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        const auto part = PartFor(*this, run[0], run.size());
        // The run's length is the least width, filled with zeros: March is "3" for M and "03" for
        // MM. A run that names no part is copied.
        text += part ? fmt::format("{:0{}}", *part, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::int64_t Clock::UnixSeconds() { return UnixMilliseconds() / 1000; }

std::int64_t Clock::UnixMilliseconds() {
    if (const std::int64_t epoch = virtualEpochMs.load(std::memory_order_relaxed); epoch != None)
        return epoch + GameMilliseconds();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetVirtual(std::optional<std::int64_t> unixSeconds) {
    // Takes off the game time already played, so that the clock reads the given moment now. Set to
    // 100 at 5 seconds of play, it stores 95000; one second later it reads 95000 + 6000 = 101000
    // ms.
    virtualEpochMs.store(unixSeconds ? *unixSeconds * 1000 - GameMilliseconds() : None, std::memory_order_relaxed);
}

void Clock::SetZone(std::optional<int> offsetSeconds) {
    zoneOffset.store(offsetSeconds.value_or(None), std::memory_order_relaxed);
}

}  // namespace Platform
