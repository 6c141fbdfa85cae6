#pragma once

#include <cstdint>
#include <string>

// What the machine says about itself. Nothing here tells one machine from another of its kind.
namespace Platform::SystemInfo {

std::string DeviceModel();
std::string OperatingSystem();
// The kernel's major version stands in for a phone's API level.
int ApiLevel();

// The process's own heap: what it has handed out, and what it holds from the system for that.
struct Memory {
    std::int64_t allocatedBytes = 0;
    std::int64_t reservedBytes = 0;
};
Memory MemoryInUse();
// The most of the process that has been resident at once, since it began.
std::int64_t PeakResidentBytes();
// What is resident now.
std::int64_t ResidentBytes();

}  // namespace Platform::SystemInfo
