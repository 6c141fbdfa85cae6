/*
 * Asks the platform settings on every call and caches nothing here.
 */
#include "common/BuildType.h"

#include "platform/device/Settings.h"

namespace MrlApp::BuildType {

std::string AppVersionDefault() { return Platform::Settings::Current().productCode; }

}  // namespace MrlApp::BuildType
