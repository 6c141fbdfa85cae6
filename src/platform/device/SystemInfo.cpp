/*
 * Reads the system's names through uname, afresh at each call.
 */
#include "platform/device/SystemInfo.h"

#include <sys/utsname.h>

#include "platform/base/Strings.h"

namespace Platform::SystemInfo {

namespace {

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

// Release 6.1.0 gives 6; a first part that is no number gives 0.
int ApiLevel() { return Strings::ParseInt(Strings::Split(Names().release, '.').at(0)).value_or(0); }

}  // namespace Platform::SystemInfo
