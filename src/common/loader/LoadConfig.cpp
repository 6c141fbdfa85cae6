/*
 * Builds the base addresses for commands, bundles and pictures out of the server's values, the
 * settings and the device's platform. The setters store strings in shared static fields and the
 * getters join folder names to them, so the setters have to run before an address is read. The
 * cache-clear count is separate and lives in the local store.
 */
#include "common/loader/LoadConfig.h"

#include "platform/assets/Resources.h"
#include "platform/device/Device.h"
#include "platform/net/Url.h"
#include "platform/storage/LocalStore.h"

namespace Common::Loader {

namespace {

constexpr auto CacheClearCountKey = "LoadConfigCacheClearCount";

const char* PlatformApiFolder() {
    switch (Device::Kind()) {
        case PlatformKind::Android: return "android/";
        case PlatformKind::IOS: return "ios/";
        default: return "";
    }
}

}  // namespace

std::string LoadConfig::DefaultApiURL() { return Settings::Current().server; }

bool LoadConfig::IsUsableBase(const std::string& url) {
    if (url.empty()) return true;
    const auto isHttps = [](const std::string& address) {
        return Strings::EqualsIgnoreCase(Url::Scheme(address), "https");
    };
    // A query or fragment would swallow whatever is appended, since names are simply added to the
    // end of the base.
    if (!Url::IsWeb(url) || url.find_first_of("?#") != std::string::npos) return false;
    // With an https default only https passes; with an http default both do.
    return isHttps(url) || !isHttps(DefaultApiURL());
}

void LoadConfig::SetApiUrl(const std::string& url) {
    // No slash is put between the two parts, so the base must already end in one.
    ApiURL = (url.empty() ? DefaultApiURL() : url) + PlatformApiFolder();
}

void LoadConfig::SetResUrl(const std::string& url, const std::string& ver, const std::string& iurl) {
    DownloadURL = url;
    // "res" and "res/" with version "12" both give "res/12/". Without a version the address is
    // kept as it is, with no slash added.
    AssetDownloadURL = ver.empty() ? url : fmt::format("{}{}{}/", url, url.ends_with('/') ? "" : "/", ver);
    ImageURL = iurl.empty() ? url : iurl;
}

void LoadConfig::SetDataVersion(const std::string& version) {
    DataVersion = version.empty() ? std::to_string(Clock::UnixSeconds()) : version;
}

std::string LoadConfig::GetPlatformFolderForAssetBundles() {
    switch (Device::Kind()) {
        case PlatformKind::Android: return TargetPathName_Android;
        // The folder's name is also the manifest bundle's name, so on iOS the manifest is fetched
        // from "iOS/iOS" below AssetDownloadURL.
        case PlatformKind::IOS: return TargetPathName_iOS;
        case PlatformKind::Browser: return TargetPathName_WebGL;
        default: return {};
    }
}

std::string LoadConfig::GetRealPath(AssetBundleLoadType loadType) {
    if (loadType == AssetBundleLoadType::Resources) return AssetBundlePathResources;
    return AssetDownloadURL + GetPlatformFolderForAssetBundles() + "/";
}

std::string LoadConfig::GetStreamingAssetsPath() { return Resources::ContentFolder(); }

bool LoadConfig::IsImageURLDiff() {
    // The first call must come after SetResUrl: before it both strings are empty, and the answer
    // would stay false for the whole run.
    static const bool isDifferent = ImageURL != DownloadURL;
    return isDifferent;
}

int LoadConfig::CacheClearNum() { return LocalStore::GetInt(CacheClearCountKey); }

void LoadConfig::SetCacheClearNum(int count) {
    // An unchanged count returns early and saves a write and a commit.
    if (count < 0 || count == CacheClearNum()) return;
    LocalStore::SetInt(CacheClearCountKey, count);
    LocalStore::Commit();
}

}  // namespace Common::Loader
