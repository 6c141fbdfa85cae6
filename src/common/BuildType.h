#pragma once

#include <string>

namespace MrlApp::BuildType {

constexpr auto AppBundleVersion = "1.5.0";
// The product code of the settings, sent as "app_version".
std::string AppVersionDefault();

}  // namespace MrlApp::BuildType
