#pragma once

#include "common/Prelude.h"

namespace Common {

// A browser tab over the game, on Android.
namespace CustomTabs {
// Opens http and https addresses only. False when nothing could be opened.
bool LaunchURL(const std::string& url);
}  // namespace CustomTabs

// Its counterpart on iOS, which does nothing in this build.
namespace SafariView {
void LaunchURL(const std::string& url);
void CloseView();
}  // namespace SafariView

}  // namespace Common

namespace MrlApp {
namespace CustomTabs = ::Common::CustomTabs;
namespace SafariView = ::Common::SafariView;
}  // namespace MrlApp
