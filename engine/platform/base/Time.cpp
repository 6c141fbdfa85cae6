#include "platform/base/Time.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace Platform {

namespace {

std::int64_t frame = 0;
double scaledSeconds = 0;
double skippedSeconds = 0;
float scale = 1;

// The virtual clock's reading at game time zero.
std::optional<std::int64_t> virtualEpochMs;
std::optional<int> zoneOffset;

std::int64_t GameMilliseconds() { return std::llround(Time::UnscaledNow() * 1000); }

DateTime FromParts(const std::tm& parts) {
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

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

std::int64_t Time::Frame() { return frame; }
double Time::Now() { return scaledSeconds; }
double Time::UnscaledNow() { return static_cast<double>(frame) / FramesPerSecond + skippedSeconds; }
float Time::Delta() { return Step * scale; }
float Time::Scale() { return scale; }
void Time::SetScale(float value) { scale = value; }

void Time::Advance() {
    ++frame;
    scaledSeconds += static_cast<double>(scale) / FramesPerSecond;
}

void Time::Skip(double seconds) {
    skippedSeconds += seconds;
    scaledSeconds += seconds * scale;
}

DateTime DateTime::Utc(std::int64_t unixSeconds) {
    std::tm parts{};
    const std::time_t time = unixSeconds;
    return gmtime_r(&time, &parts) ? FromParts(parts) : DateTime();
}

DateTime DateTime::Local(std::int64_t unixSeconds) {
    if (zoneOffset) return Utc(unixSeconds + *zoneOffset);
    std::tm parts{};
    const std::time_t time = unixSeconds;
    return localtime_r(&time, &parts) ? FromParts(parts) : DateTime();
}

std::int64_t DateTime::UtcToUnix() const {
    std::tm parts = ToParts(*this);
    return timegm(&parts);
}

std::int64_t DateTime::LocalToUnix() const {
    if (zoneOffset) return UtcToUnix() - *zoneOffset;
    std::tm parts = ToParts(*this);
    return std::mktime(&parts);
}

int DateTime::DayOfWeek() const {
    std::tm parts = ToParts(*this);
    timegm(&parts);
    return parts.tm_wday;
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern[0]));
        const auto part = PartFor(*this, run[0], run.size());
        text += part ? fmt::format("{:0{}}", *part, run.size()) : std::string(run);
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::int64_t Clock::UnixSeconds() { return UnixMilliseconds() / 1000; }

std::int64_t Clock::UnixMilliseconds() {
    if (virtualEpochMs) return *virtualEpochMs + GameMilliseconds();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetVirtual(std::optional<std::int64_t> unixSeconds) {
    virtualEpochMs = unixSeconds ? std::optional(*unixSeconds * 1000 - GameMilliseconds()) : std::nullopt;
}

void Clock::SetZone(std::optional<int> offsetSeconds) { zoneOffset = offsetSeconds; }

}  // namespace Platform
