#pragma once

#include <string>

#include "platform/assets/Bundle.h"
#include "platform/base/Routine.h"

namespace Platform {

class HttpRequest;

// Fetches a bundle: from the cache when that holds the hash, or else from the URL and into the cache.
// It takes at least a frame.
class BundleRequest : public Awaitable {
public:
    // With an empty hash the bundle is neither checked nor cached: that is how the manifest is fetched.
    static Ref<BundleRequest> Send(std::string url, std::string hash = {});

    bool IsDone() const override { return _isDone; }
    float Progress() const;
    // A failed transfer, a wrong hash, a corrupt bundle, or an Abort.
    bool IsError() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // Null until done, and after an error.
    Ref<Bundle> Result() const { return _bundle; }

    void Abort();

private:
    Routine _Fetch(std::string url, std::string hash);
    void _Accept(const std::string& bytes, const std::string& hash);

    Ref<Job> _fetch;
    Ref<HttpRequest> _transfer;
    Ref<Bundle> _bundle;
    std::string _error;
    bool _isDone = false;
};

}  // namespace Platform
