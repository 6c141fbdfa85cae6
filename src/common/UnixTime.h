#pragma once

#include "common/Prelude.h"

namespace Common {

// A DateTime here is the device's local time, unless its name says UTC.
struct UnixTime {
    // In UTC.
    static constexpr DateTime UNIX_EPOCH{};

    static std::int64_t Now() { return Clock::UnixSeconds(); }
    static std::int64_t FromDateTime(const DateTime& local) { return local.LocalToUnix(); }
    static std::int64_t FromUtcDateTime(const DateTime& utc) { return utc.UtcToUnix(); }
    static DateTime FromUnixTime(std::int64_t seconds) { return DateTime::Local(seconds); }
};

}  // namespace Common

namespace MrlApp {
using ::Common::UnixTime;
}  // namespace MrlApp
