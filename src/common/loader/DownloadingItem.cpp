/*
 * Runs one bundle download as a coroutine and publishes its state in plain fields that others
 * poll. Success sets Data and IsDone; failure sets IsError and leaves IsLoading set, so the item
 * stays idle until Restart clears both.
 */
#include "common/loader/DownloadingItem.h"

#include "common/Localize.h"
#include "platform/assets/BundleRequest.h"
#include "platform/base/Files.h"
#include "platform/net/Url.h"

namespace Common::Loader {

void DownloadingItem::Start(const std::string& basePath, const std::string& hash) {
    Restart();
    IsLoading = true;
    IsDone = false;
    Progress = 0;
    if (!Files::IsSafeRelativePath(assetBundleName)) return _Fail("its name leaves the asset folder");
    _download = StartRoutine(nullptr, _Download(basePath + Url::EscapePath(assetBundleName), hash));
}

void DownloadingItem::Restart() {
    IsLoading = false;
    IsError = false;
    ErrorMessage.clear();
}

// The strings are taken by value because the coroutine outlives the temporaries that Start passes
// in.
Routine DownloadingItem::_Download(std::string url, std::string hash) {
    const auto request = BundleRequest::Send(url, hash);
    // Aborts the request if the coroutine is destroyed while it waits; dismissed once the request
    // has finished by itself.
    ScopeExit abort([request] { request->Abort(); });
    while (!request->IsDone()) {
        Progress = request->Progress();
        co_await NextFrame();
    }
    abort.Dismiss();
    if (request->IsError()) {
        _Fail(request->Error());
        co_return;
    }
    Data = request->Result();
    IsDone = true;
    Progress = 1;
}

void DownloadingItem::_Fail(const std::string& reason) {
    // The reason goes to the log alone; the player gets the same retry text for any failure.
    Log::Warning(fmt::format("bundle {} was not downloaded: {}", assetBundleName, reason));
    IsError = true;
    ErrorMessage =
        MrlApp::Localize("ダウンロードエラー\nリトライしますか？\n\n※通信環境が良いところでリトライしてください");
}

}  // namespace Common::Loader
