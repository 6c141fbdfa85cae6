/*
 * Runs HTTP transfers on one shared curl multi handle, stepped by the frame loop. Making a request
 * sets up its curl handle and lists the request as active; each step polls curl, notes in the
 * transfers which have ended or overrun their limits, and then delivers those outcomes to the
 * requests, which drops the transfers. In lockstep a transfer waits for the next step, is run to
 * its end by blocking, and is delivered at a fixed age in frames. The list, the multi handle and
 * the lockstep settings are shared without locks, so all of this must stay on one thread.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <vector>

#include "platform/base/FrameLoop.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/net/Url.h"

namespace Platform {

namespace {

using RealClock = std::chrono::steady_clock;

constexpr long MaxRedirects = 5;
// Forward-secret suites only, for TLS 1.2; every suite of 1.3 is.
constexpr const char* Tls12Ciphers = "ECDHE+AESGCM:ECDHE+CHACHA20:DHE+AESGCM:DHE+CHACHA20";
constexpr long ReceiveBufferBytes = 512 * 1024;
// Bounds each blocking wait, so that the time limits are looked at again even when the network is
// silent.
constexpr int LockstepPollMilliseconds = 20;
// A longer gap between two polls is our own doing (a pause, a slow frame), not the peer's.
constexpr double LongestChargedGap = 0.25;

// Oldest first.
std::vector<HttpRequest*> active;
// Both the switch, with 0 for off, and the age in frames at which a reply is delivered.
int lockstepFrames = 0;
double lockstepStallSeconds = 0;
double lockstepDeadlineSeconds = 0;

// Picks out the failures of TLS itself, such as a bad certificate, from those of the network. It
// decides only whether a warning is logged.
bool IsRefusedHandshake(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH: return true;
        default: return false;
    }
}

// Made at first use and kept until the process ends. The static's initializer runs once, so curl's
// global setup does too.
CURLM* Multi() {
    static CURLM* const multi = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return multi;
}

}  // namespace

// The real transfer. Its request learns of the outcome only in the frame's input phase.
struct HttpRequest::Transfer {
    Transfer(const std::string& url, const std::optional<std::string>& postBody, HttpLimits limits);
    ~Transfer();

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* self);
    void Start();
    void WatchTheClock();
    void End(CURLcode code);
    void Fail(std::string reason);

    template <class T>
    T Info(CURLINFO what) const {
        // curl writes through this pointer, so T must be exactly the type that belongs to the
        // item: long for the response code, curl_off_t for sizes, a char pointer for the address.
        T value{};
        curl_easy_getinfo(easy, what, &value);
        return value;
    }

    // Declared before easy, because members are initialized in this order and curl's global setup
    // in Multi() has to precede the first easy handle.
    CURLM* multi = Multi();
    CURL* easy = curl_easy_init();
    std::string origin;
    HttpLimits limits;
    // curl keeps a pointer to this array, so it has to live as long as the handle.
    std::array<char, CURL_ERROR_SIZE> curlError{};
    std::string received;
    std::string failure;
    // The transfer has ended or failed, but its request stays InProgress until _Deliver runs.
    bool isOver = false;
    bool isStarted = false;

    int ageInFrames = 0;
    TransferWatch watch;
    RealClock::time_point lastPoll = RealClock::now();
};

HttpRequest::Transfer::Transfer(const std::string& url, const std::optional<std::string>& postBody, HttpLimits limits)
    : origin(Url::Origin(url)), limits(limits) {
    // A bad address is not thrown: the failure is stored and delivered by a later step, like any
    // other.
    if (!Url::IsWeb(url)) {
        Fail("not an http or https address");
        return;
    }
    // An https address may be redirected only to https, so a redirect cannot drop the encryption;
    // an http address may go to either.
    const char* protocols = Strings::EqualsIgnoreCase(Url::Scheme(url), "https") ? "https" : "http,https";
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.followsRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 makes curl match the certificate to the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // This is the lowest version allowed, so TLS 1.3 can still be agreed on.
    curl_easy_setopt(easy, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
    curl_easy_setopt(easy, CURLOPT_SSL_CIPHER_LIST, Tls12Ciphers);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, ReceiveBufferBytes);
    // A reply whose stated length is too large is refused before a byte of it is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    // No proxy of the environment can reach our own machine.
    if (url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
    if (postBody) {
        // The size must be set before the fields are copied: without it curl would measure the
        // body as a C string and stop at a null byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
        // When a reused connection dies curl silently posts again, and the server might act twice.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    // In lockstep the frames start it, in its turn.
    if (lockstepFrames == 0) Start();
}

void HttpRequest::Transfer::Start() {
    // Runs once at most. A request that has already failed is marked as started too, so _RunInTurn
    // passes over it from then on.
    if (std::exchange(isStarted, true) || isOver) return;
    // Time spent waiting for a turn is not charged to the transfer.
    lastPoll = RealClock::now();
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) Fail("the transfer cannot be started");
}

HttpRequest::Transfer::~Transfer() {
    // A handle has to leave the multi handle before it is cleaned up; removing one that already
    // left does nothing.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
}

// curl's write callback. Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR,
// which End reports as too large a reply. This catches replies that state no length or outgrow it.
std::size_t HttpRequest::Transfer::Receive(char* data, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.received.size() + count > transfer.limits.maxBytes) return 0;
    transfer.received.append(data, count);
    return count;
}

// Takes movedBytes as a running total, not as an increase. With the default limits, a peer that
// sends 100 bytes a second never stalls, yet fails after 10 s, when 1000 bytes have come instead
// of 4096. Stretches for the floor follow one another without overlap: each one that passes
// restarts the count from the present total.
std::string TransferWatch::Charge(double seconds, std::int64_t movedBytes, const HttpLimits& limits) {
    const bool hasMoved = movedBytes != std::exchange(_movedBytes, movedBytes);
    _idleSeconds = hasMoved ? 0 : _idleSeconds + seconds;
    _runSeconds += seconds;
    _floorSeconds += seconds;
    if (_idleSeconds > limits.stallSeconds)
        return fmt::format("the request timed out: nothing came for {:g} s", limits.stallSeconds);
    if (limits.floorBytes > 0 && _floorSeconds >= limits.floorSeconds) {
        if (movedBytes - _floorStartBytes < limits.floorBytes)
            return fmt::format("the request timed out: less than {} bytes came in {:g} s", limits.floorBytes,
                               limits.floorSeconds);
        _floorSeconds = 0;
        _floorStartBytes = movedBytes;
    }
    if (_runSeconds > limits.deadlineSeconds)
        return fmt::format("the request timed out: it ran longer than {:g} s", limits.deadlineSeconds);
    return {};
}

void HttpRequest::Transfer::WatchTheClock() {
    if (isOver || !isStarted) return;
    const auto now = RealClock::now();
    const std::chrono::duration<double> gap = now - std::exchange(lastPoll, now);
    // Sent bytes count as movement too, so a long upload is not taken for a stall.
    const curl_off_t moved = Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T) + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
    // Lockstep can shorten the limits of a request but never lengthen them.
    HttpLimits held = limits;
    if (lockstepFrames > 0) {
        held.stallSeconds = std::min(limits.stallSeconds, lockstepStallSeconds);
        held.deadlineSeconds = std::min(limits.deadlineSeconds, lockstepDeadlineSeconds);
    }
    // The cap means that a pause of 3 s between two polls is charged as 0.25 s.
    std::string failed = watch.Charge(std::min(gap.count(), LongestChargedGap), moved, held);
    if (!failed.empty()) Fail(std::move(failed));
}

void HttpRequest::Transfer::End(CURLcode code) {
    isOver = true;
    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) return Fail("the reply is too large");
    if (code == CURLE_OK) return;
    // curl leaves the buffer empty when it has no details; its general text for the code then
    // serves.
    Fail(curlError[0] ? curlError.data() : curl_easy_strerror(code));
    // The caller sees only that the server could not be reached; whoever looks into it needs the reason.
    if (IsRefusedHandshake(code))
        Log::Warning(fmt::format("a secure connection to {} was refused: {}", origin, failure));
}

void HttpRequest::Transfer::Fail(std::string reason) {
    isOver = true;
    failure = std::move(reason);
    // Taken out at once, so that no more data or messages come while the failure waits to be
    // delivered.
    curl_multi_remove_handle(multi, easy);
}

class HttpSystem {
public:
    static void Step() {
        if (active.empty()) return;
        _RunInTurn();
        _Poll();
        // Walks a copy, since a delivery erases the request from active.
        for (HttpRequest* request : std::vector(active)) {
            HttpRequest::Transfer& transfer = *request->_transfer;
            // With 3 lockstep frames, ages 1 and 2 are passed over and the third step delivers.
            // With 0 the test never holds, and a transfer is delivered in the step that finds it
            // over.
            if (++transfer.ageInFrames < lockstepFrames) continue;
            // Transfers begun by _RunInTurn are over by now; this waits for one that was started
            // before lockstep was turned on.
            while (lockstepFrames > 0 && !transfer.isOver) {
                curl_multi_poll(Multi(), nullptr, 0, LockstepPollMilliseconds, nullptr);
                _Poll();
            }
            if (transfer.isOver) _Deliver(*request);
        }
    }

    // Blocks until each transfer is over, but leaves the requests InProgress. It cannot wait
    // forever on a silent peer, as each poll also charges the time limits.
    static void Settle() {
        _RunInTurn();
        const auto isUnderWay = [] {
            return std::ranges::any_of(active, [](const HttpRequest* request) { return !request->_transfer->isOver; });
        };
        while (isUnderWay()) {
            curl_multi_poll(Multi(), nullptr, 0, LockstepPollMilliseconds, nullptr);
            _Poll();
        }
    }

    static void AbortAll() {
        for (HttpRequest* request : std::vector(active)) request->Abort();
    }

private:
    // In lockstep the server meets the transfers one at a time, each run to its end in the order that they were
    // made: otherwise the real timing would decide which of two meets a fault first, or a change that a control
    // line makes between two frames. Their replies still wait for their frame.
    static void _RunInTurn() {
        for (HttpRequest* request : std::vector(active)) {
            HttpRequest::Transfer& transfer = *request->_transfer;
            // Outside lockstep the constructor has started them already, so this loop finds work
            // only in lockstep or just after it was turned off.
            if (transfer.isStarted) continue;
            transfer.Start();
            while (!transfer.isOver) {
                curl_multi_poll(Multi(), nullptr, 0, LockstepPollMilliseconds, nullptr);
                _Poll();
            }
        }
    }

    // The order matters: ends are recorded before the clocks are read, so a transfer that finished
    // in this very poll is not failed for its time.
    static void _Poll() {
        int count = 0;
        curl_multi_perform(Multi(), &count);
        while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
            HttpRequest::Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value, because End may remove the handle, and that
            // invalidates the message.
            if (message->msg == CURLMSG_DONE) transfer->End(message->data.result);
        }
        for (HttpRequest* request : active) request->_transfer->WatchTheClock();
    }

    static void _Deliver(HttpRequest& request) {
        using Result = HttpRequest::Result;
        HttpRequest::Transfer& transfer = *request._transfer;
        // A failed transfer hands over no part of what it received: the body stays empty and the
        // status 0.
        if (!transfer.failure.empty()) return request._Finish(Result::ConnectionError, transfer.failure);

        // Everything is read from the transfer before _Finish, which destroys it along with the
        // curl handle that owns the address text.
        request._status = static_cast<int>(transfer.Info<long>(CURLINFO_RESPONSE_CODE));
        request._body = std::move(transfer.received);
        if (const char* url = transfer.Info<const char*>(CURLINFO_EFFECTIVE_URL)) request._url = url;
        // A 204 gives 2 and succeeds; a 404 gives 4 and ends as "HTTP 404", with its body kept for
        // the caller.
        if (request._status / 100 == 2) return request._Finish(Result::Success, {});
        request._Finish(Result::ProtocolError, fmt::format("HTTP {}", request._status));
    }
};

namespace {
const FrameSystem Transfers(FramePhase::Input, HttpSystem::Step, HttpSystem::AbortAll);
}  // namespace

Ref<HttpRequest> HttpRequest::Get(const std::string& url, HttpLimits limits) {
    return Make<HttpRequest>(url, std::nullopt, limits);
}

Ref<HttpRequest> HttpRequest::Post(const std::string& url, const WebForm& form, HttpLimits limits) {
    return Make<HttpRequest>(url, form.Encode(), limits);
}

HttpRequest::HttpRequest(std::string url, std::optional<std::string> postBody, HttpLimits limits)
    : _url(std::move(url)), _transfer(std::make_unique<Transfer>(_url, postBody, limits)) {
    // The list holds plain pointers and keeps no request alive. _Finish takes the request out, and
    // the destructor gets there through Abort, so no dead pointer stays behind.
    active.push_back(this);
}

HttpRequest::~HttpRequest() { Abort(); }

float HttpRequest::Progress() const {
    if (IsDone()) return 1;
    // Counts frames instead of bytes: age 1 of 4 frames shows 0.25.
    if (lockstepFrames > 0) return std::min(1.f, static_cast<float>(_transfer->ageInFrames) / lockstepFrames);
    const auto total = _transfer->Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // curl gives -1 for an unknown length, which shows as 0 until the request is done.
    return total > 0 ? std::min(1.f, static_cast<float>(DownloadedBytes()) / total) : 0;
}

// Once done, the transfer is gone and the body is counted, so a failed request gives 0.
std::size_t HttpRequest::DownloadedBytes() const {
    // In lockstep nothing of the real timing may show.
    return IsDone() || lockstepFrames > 0 ? _body.size() : _transfer->received.size();
}

double HttpRequest::RunSeconds() const { return _transfer ? _transfer->watch.RunSeconds() : _runSeconds; }

void HttpRequest::Abort() {
    if (!IsDone()) _Finish(Result::ConnectionError, "the request was aborted");
}

void HttpRequest::_Finish(Result result, std::string error) {
    _result = result;
    _error = std::move(error);
    // The time has to be saved before the reset, as the watch goes with the transfer.
    if (_transfer) _runSeconds = _transfer->watch.RunSeconds();
    _transfer.reset();
    std::erase(active, this);
}

void Http::SetLockstep(int frames, double stallSeconds, double deadlineSeconds) {
    lockstepFrames = frames;
    lockstepStallSeconds = stallSeconds;
    lockstepDeadlineSeconds = deadlineSeconds;
}

int Http::ActiveCount() { return static_cast<int>(active.size()); }

void Http::Settle() { HttpSystem::Settle(); }

}  // namespace Platform
