#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Game time. It moves in fixed steps, one a frame.
namespace Time {

constexpr int FramesPerSecond = 60;
constexpr float Step = 1.f / FramesPerSecond;

std::int64_t Frame();
// Seconds since the start.
double Now();
double UnscaledNow();
// Step times the scale.
float Delta();
float Scale();
void SetScale(float scale);

// For the frame loop: one step on.
void Advance();
// Jumps ahead, as after a sleep. A virtual Clock jumps with it.
void Skip(double seconds);

}  // namespace Time

// A calendar date and time of day, in no particular zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    static DateTime Utc(std::int64_t unixSeconds);
    static DateTime Local(std::int64_t unixSeconds);
    // Fields out of range carry over, so `day + 1` is tomorrow.
    std::int64_t UtcToUnix() const;
    std::int64_t LocalToUnix() const;

    DateTime Midnight() const { return {year, month, day}; }
    // 0 is Sunday.
    int DayOfWeek() const;
    // Replaces yyyy, yy, MM, M, dd, d, HH, H, mm, m, ss and s; other characters stand.
    std::string Format(std::string_view pattern) const;
    auto operator<=>(const DateTime&) const = default;
};

// The device's wall clock and time zone.
namespace Clock {

std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();

// From now on the clock starts at that moment and follows unscaled game time. Nothing: the real clock.
void SetVirtual(std::optional<std::int64_t> unixSeconds);
// Seconds east of UTC. Nothing: the system's zone.
void SetZone(std::optional<int> offsetSeconds);

}  // namespace Clock

}  // namespace Platform
