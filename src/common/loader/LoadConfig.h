#pragma once

#include "common/Prelude.h"

namespace Common::Loader {

enum class AssetBundleLoadType { Resources, Downloads };

// Where commands, bundles and pictures are fetched from. The URL set fills it at start; every URL ends in "/".
class LoadConfig {
public:
    static constexpr auto TargetPathName_iOS = "iOS";
    static constexpr auto TargetPathName_Android = "Android";
    static constexpr auto TargetPathName_WebGL = "WebGL";
    static constexpr auto AssetBundlePathDownload = "downloads/";
    static constexpr auto AssetBundlePathResources = "";
    static constexpr auto ManifestAssetName = "AssetBundleManifest";

    // The asset server with its version folder, and without.
    static inline std::string AssetDownloadURL;
    static inline std::string DownloadURL;
    static inline std::string ImageURL;
    // Ends in the platform's folder.
    static inline std::string ApiURL;
    static inline std::string DataVersion;

    // The server of the settings, which is asked for the URL set.
    static std::string DefaultApiURL();
    // Whether an address from the server may take the place of one of the above: a web address that a name can be
    // appended to, and never plain http once the game started on https. Empty is left alone.
    static bool IsUsableBase(const std::string& url);
    // Empty stands for the default.
    static void SetApiUrl(const std::string& url);
    static void SetResUrl(const std::string& url, const std::string& ver, const std::string& iurl);
    // Empty stands for the current Unix time.
    static void SetDataVersion(const std::string& version);

    static std::string GetApiPath() { return ApiURL; }
    // Empty on a platform without bundles of its own.
    static std::string GetPlatformFolderForAssetBundles();
    static std::string GetRealPath(AssetBundleLoadType loadType);
    static std::string ManifestAssetBundleName() { return GetPlatformFolderForAssetBundles(); }
    static std::string GetManifestAssetBundlePath(const std::string& url) { return url + ManifestAssetBundleName(); }
    // The folder of the files shipped with the game.
    static std::string GetStreamingAssetsPath();
    // Worked out on the first call, for good.
    static bool IsImageURLDiff();

    // How often the player has cleared the cache. A negative count is ignored.
    static int CacheClearNum();
    static void SetCacheClearNum(int count);
};

}  // namespace Common::Loader

namespace MrlApp {
using ::Common::Loader::LoadConfig;
}  // namespace MrlApp
