#include "common/device/BrowserViews.h"

#include "platform/device/Device.h"

namespace Common {

void CustomTabs::LaunchURL(const std::string& url) { Device::OpenUrl(url); }

void SafariView::LaunchURL(const std::string&) {}
void SafariView::CloseView() {}

}  // namespace Common
