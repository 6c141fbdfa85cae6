#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Job.h"
#include "platform/net/WebForm.h"

namespace Platform {

// Each kind of request names its own; the times are real time, and a gap between two frames counts only in part (a
// pause, a slow frame), so that our own delays never end a transfer.
struct HttpLimits {
    // The transfer fails when nothing has moved for this long.
    double stallSeconds = 30;
    // It fails once it has run this long, however it moves: a peer that drips a few bytes at a time never stalls.
    double deadlineSeconds = 60;
    // It fails when fewer bytes than this move in any stretch of floorSeconds: a drip is a failing transfer, and
    // must not take the whole deadline to show it. 0 bytes turns it off.
    std::int64_t floorBytes = 4096;
    double floorSeconds = 10;
    std::size_t maxBytes = std::size_t{256} << 20;
    // Off for a post that carries secrets: a redirect then ends it as a protocol error, and nothing is sent on.
    bool followsRedirects = true;
};

// What a transfer's limits make of its time. Fed the time charged since the last look and the bytes moved so
// far, it names the failure once there is one.
class TransferWatch {
public:
    // Empty while the transfer may go on.
    std::string Charge(double seconds, std::int64_t movedBytes, const HttpLimits& limits);
    double RunSeconds() const { return _runSeconds; }

private:
    std::int64_t _movedBytes = 0;
    double _idleSeconds = 0;
    double _runSeconds = 0;
    std::int64_t _floorStartBytes = 0;
    double _floorSeconds = 0;
};

// One deadline over a load and all of its tries: each try gets what is left. It counts the time that its
// transfers were charged, so that it holds in lockstep as in a window.
class LoadBudget {
public:
    explicit LoadBudget(double seconds) : _leftSeconds(seconds) {}

    HttpLimits For(HttpLimits limits) const {
        limits.deadlineSeconds = std::min(limits.deadlineSeconds, std::max(0.0, _leftSeconds));
        return limits;
    }
    void Charge(double seconds) { _leftSeconds -= seconds; }
    bool IsSpent() const { return _leftSeconds <= 0; }

private:
    double _leftSeconds;
};

// One transfer over http or https, with the peer verified. It never throws, and never ends inside the call
// that starts it: await it, then look at IsOk. Dropping the last Ref aborts it.
class HttpRequest final : public Awaitable {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,  // no complete reply: refused, dropped, timed out, too large, aborted, a bad address
        ProtocolError,    // a reply with a status other than 2xx
    };

    static Ref<HttpRequest> Get(const std::string& url, HttpLimits limits = {});
    static Ref<HttpRequest> Post(const std::string& url, const WebForm& form, HttpLimits limits = {});

    // Use Get or Post.
    HttpRequest(std::string url, std::optional<std::string> postBody, HttpLimits limits);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest() override;

    bool IsDone() const override { return _result != Result::InProgress; }
    bool IsOk() const { return _result == Result::Success; }
    Result GetResult() const { return _result; }
    // Empty unless it failed.
    const std::string& Error() const { return _error; }
    // 0 without a reply.
    int Status() const { return _status; }
    // Empty until it is done.
    const std::string& Body() const { return _body; }
    // The address asked for; once done, the one that redirects led to.
    const std::string& Address() const { return _url; }

    // From 0 to 1.
    float Progress() const;
    std::size_t DownloadedBytes() const;
    // The time it was charged against its deadline, so far or in all.
    double RunSeconds() const;

    void Abort();

private:
    friend class HttpSystem;
    struct Transfer;

    void _Finish(Result result, std::string error);

    std::string _url;
    std::unique_ptr<Transfer> _transfer;
    Result _result = Result::InProgress;
    int _status = 0;
    std::string _error;
    std::string _body;
    double _runSeconds = 0;
};

namespace Http {

// For repeatable runs: every transfer takes exactly this many frames. The transfers run one at a time, in the order
// they were made, at the first frame after each was made, each to its end within that frame: its limits still
// hold, in real time, and a test may shorten them to `stallSeconds` and `deadlineSeconds`. 0 frames turns it off.
void SetLockstep(int frames, double stallSeconds = HttpLimits().stallSeconds,
                 double deadlineSeconds = std::numeric_limits<double>::infinity());
// How many transfers are under way.
int ActiveCount();
// For a kill in tests: waits until every transfer under way has ended on the wire, so that the server has run
// what was sent, and delivers none of them.
void Settle();

}  // namespace Http

}  // namespace Platform
