/*
 * Runs a bundle fetch as a routine that Send starts and that ends by setting _isDone. It tries the
 * cache first and otherwise awaits a transfer, whose bytes _Accept checks, opens and stores. A
 * DataError on either path becomes the request's error text.
 */
#include "platform/assets/BundleRequest.h"

#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleManifest.h"
#include "platform/net/Http.h"

namespace Platform {

Ref<BundleRequest> BundleRequest::Send(std::string url, std::string hash, HttpLimits limits) {
    const auto request = Make<BundleRequest>();
    request->_fetch = StartRoutine(nullptr, request->_Fetch(std::move(url), std::move(hash), limits));
    return request;
}

float BundleRequest::Progress() const {
    if (_isDone) return 1;
    return _transfer ? _transfer->Progress() : 0;
}

void BundleRequest::Abort() {
    // A finished request keeps its result and error.
    if (std::exchange(_isDone, true)) return;
    _error = "the request was aborted";
    if (_transfer) _transfer->Abort();
    StopAndClear(_fetch);
}

Routine BundleRequest::_Fetch(std::string url, std::string hash, HttpLimits limits) {
    try {
        if (auto cached = BundleCache::Read(hash)) {
            // A cached bundle needs no transfer to wait for, so this keeps the request from being
            // done already when Send returns.
            co_await NextFrame();
            _bundle = Bundle::FromBytes(std::move(*cached));
        } else {
            _transfer = HttpRequest::Get(url, limits);
            co_await _transfer;
            // Copied because the transfer is dropped below, after which RunSeconds falls back on
            // this value.
            _runSeconds = _transfer->RunSeconds();
            _error = _transfer->Error();
            if (_transfer->IsOk()) _Accept(_transfer->Body(), hash);
        }
    } catch (const DataError& error) {
        _error = error.what();
    }
    _transfer = nullptr;
    _isDone = true;
}

void BundleRequest::_Accept(const std::string& bytes, const std::string& hash) {
    if (!hash.empty() && BundleManifest::HashOfBytes(bytes) != hash) throw DataError("the bundle's hash is wrong");
    // Opened before it is stored, so bytes that are no bundle throw here and never reach the
    // cache.
    _bundle = Bundle::FromBytes(bytes);
    if (!hash.empty()) BundleCache::Store(bytes);
}

}  // namespace Platform
