/*
 * Takes the address that the device received and splits it into static fields, which stay readable
 * until the next CheckScheme or Reset.
 */
#include "common/device/UrlSchemeReceiver.h"

#include "common/Localize.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"

namespace Assets::UrlSchemeReceiver {

using namespace Platform;

void UrlSchemeReceiver::CheckScheme() {
    Log::Info(MrlApp::Localize("UrlSchemeReceiver:CheckScheme"));
    const std::string url = Device::TakeReceivedUrl();
    const std::string scheme = Url::Scheme(url);
    const std::string specific = Url::SchemeSpecificPart(url);

    OpenFromUrlScheme = !specific.empty();
    OpenUrl = scheme + ':' + specific;
    // With no new address, SpecificPart keeps the value from an earlier link.
    if (!url.empty()) {
        SpecificPart = specific;
        // Each pass cuts through the first "//": "//a//b" becomes "a//b", then "b".
        for (std::size_t at; (at = SpecificPart.find("//")) != std::string::npos;) SpecificPart.erase(0, at + 2);
    }
    // The rest of the address may hold the user key.
    Log::Info(MrlApp::Localize("url is") + scheme);
}

void UrlSchemeReceiver::Reset() {
    OpenFromUrlScheme = false;
    OpenUrl.clear();
    SpecificPart.clear();
}

}  // namespace Assets::UrlSchemeReceiver
