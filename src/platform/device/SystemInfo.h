#pragma once

#include <string>

// What the machine says about itself. Nothing here tells one machine from another of its kind.
namespace Platform::SystemInfo {

std::string DeviceModel();
std::string OperatingSystem();
// The kernel's major version stands in for a phone's API level.
int ApiLevel();

}  // namespace Platform::SystemInfo
