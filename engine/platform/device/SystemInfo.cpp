/*
 * Asks the kernel and the C library afresh on each call, keeping nothing between calls. Memory
 * figures are all in bytes.
 */
#include "platform/device/SystemInfo.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>

#include "platform/base/Strings.h"

namespace Platform::SystemInfo {

namespace {

// Zeroed first, so that the names are empty strings should uname fail.
utsname Names() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

std::string DeviceModel() { return Names().machine; }

std::string OperatingSystem() {
    const utsname names = Names();
    return std::string(names.sysname) + " " + names.release;
}

// A release such as "6.8.0-45-generic" gives 6; a first part that is no number gives 0.
int ApiLevel() { return Strings::ParseInt(Strings::Split(Names().release, '.').at(0)).value_or(0); }

Memory MemoryInUse() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped apart from the arena, and count both as handed out and as held.
    const auto mapped = static_cast<std::int64_t>(heap.hblkhd);
    // With 3 MB in use of a 10 MB arena and 20 MB mapped, this gives 23 and 33 MB.
    return {.allocatedBytes = static_cast<std::int64_t>(heap.uordblks) + mapped,
            .reservedBytes = static_cast<std::int64_t>(heap.arena) + mapped};
}

std::int64_t PeakResidentBytes() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    // Counted in kilobytes.
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

std::int64_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* file = std::fopen("/proc/self/statm", "r")) {
        // The first field, the total size, is read only to reach the second, the resident pages.
        if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(file);
    }
    return static_cast<std::int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

}  // namespace Platform::SystemInfo
