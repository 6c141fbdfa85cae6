#pragma once

#include <string>

#include "platform/assets/Bundle.h"
#include "platform/base/Routine.h"
#include "platform/net/Http.h"

namespace Platform {

// Fetches a bundle: from the cache when that holds the hash, or else from the URL and into the cache.
// It takes at least a frame.
class BundleRequest : public Awaitable {
public:
    // Our largest bundle has 1.1 MB; one many times that is no bundle of ours. Two minutes for the largest that may
    // come is a slow phone's pace.
    static constexpr HttpLimits Limits{.deadlineSeconds = 120, .maxBytes = 16 << 20};

    // With an empty hash the bundle is neither checked nor cached: that is how the manifest is fetched.
    static Ref<BundleRequest> Send(std::string url, std::string hash = {}, HttpLimits limits = Limits);

    bool IsDone() const override { return _isDone; }
    float Progress() const;
    // A failed transfer, a wrong hash, a corrupt bundle, or an Abort.
    bool IsError() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // What its transfer was charged against its deadline; 0 from the cache.
    double RunSeconds() const { return _transfer ? _transfer->RunSeconds() : _runSeconds; }
    // Null until done, and after an error.
    Ref<Bundle> Result() const { return _bundle; }

    void Abort();

private:
    Routine _Fetch(std::string url, std::string hash, HttpLimits limits);
    void _Accept(const std::string& bytes, const std::string& hash);

    Ref<Job> _fetch;
    Ref<HttpRequest> _transfer;
    Ref<Bundle> _bundle;
    std::string _error;
    double _runSeconds = 0;
    bool _isDone = false;
};

}  // namespace Platform
