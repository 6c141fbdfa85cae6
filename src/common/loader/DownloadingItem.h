#pragma once

#include "common/Prelude.h"

namespace Platform {
class Bundle;
}  // namespace Platform

namespace Common::Loader {

// The download of one bundle. It comes from the device's cache when that holds the manifest's hash.
class DownloadingItem : public Object {
public:
    explicit DownloadingItem(std::string name) : assetBundleName(std::move(name)) {}

    void Start(const std::string& basePath, const std::string& hash);
    void Stop() { StopAndClear(_download); }
    // Makes a failed item wait for its start again.
    void Restart();

    std::string assetBundleName;
    // Started; it stays set once the bundle has arrived.
    bool IsLoading = false;
    bool IsDone = false;
    float Progress = 0;
    bool IsError = false;
    // For the retry prompt.
    std::string ErrorMessage;
    Ref<Bundle> Data;

private:
    Routine _Download(std::string url, std::string hash);
    void _Fail(const std::string& reason);

    Ref<Job> _download;
};

}  // namespace Common::Loader
