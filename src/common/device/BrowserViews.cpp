/*
 * Hands addresses to Device::OpenUrl and returns its result; the SafariView functions are empty.
 */
#include "common/device/BrowserViews.h"

#include "platform/device/Device.h"

namespace Common {

bool CustomTabs::LaunchURL(const std::string& url) { return Device::OpenUrl(url); }

void SafariView::LaunchURL(const std::string&) {}
void SafariView::CloseView() {}

}  // namespace Common
