#include "server/HttpHost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace Server {

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto Loopback = "127.0.0.1";
// A connection that has sent nothing is not handed to the gate at all while the kernel waits this long for data.
constexpr int SilentSeconds = 5;
// The request line and headers; the game's are a few hundred bytes.
constexpr std::size_t HeadBytes = 64 << 10;
constexpr auto WriteTimeout = 5s;
constexpr std::string_view HeadEnd = "\r\n\r\n";
constexpr auto ShouldStopInterval = 10ms;
// A dripped reply: 4 bytes at a time against a length of 100,000.
constexpr std::size_t DrippedBytes = 100'000;
constexpr std::size_t BytesADrip = 4;

// A host that could not watch its sockets would serve nobody, and say nothing of it.
int Checked(int result, const char* call) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), call);
    return result;
}

void SetBlocking(int socket, bool isBlocking) {
    const int flags = fcntl(socket, F_GETFL, 0);
    fcntl(socket, F_SETFL, isBlocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

void SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// A request read whole, answered through httplib as if from the socket: reads come from the bytes, writes go out.
class ReadStream final : public httplib::Stream {
public:
    ReadStream(int socket, std::string bytes) : _socket(socket), _bytes(std::move(bytes)) {}

    bool is_readable() const override { return _at < _bytes.size(); }
    bool is_writable() const override {
        pollfd out{.fd = _socket, .events = POLLOUT, .revents = 0};
        if (poll(&out, 1, static_cast<int>(std::chrono::milliseconds(WriteTimeout).count())) <= 0) return false;
        // A peer that has hung up reads as an end.
        char byte = 0;
        return recv(_socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) != 0;
    }
    ssize_t read(char* ptr, size_t size) override {
        const std::size_t count = std::min(size, _bytes.size() - _at);
        std::memcpy(ptr, _bytes.data() + _at, count);
        _at += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* ptr, size_t size) override {
        pollfd out{.fd = _socket, .events = POLLOUT, .revents = 0};
        if (poll(&out, 1, static_cast<int>(std::chrono::milliseconds(WriteTimeout).count())) <= 0) return -1;
        return send(_socket, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(ip, port, &getpeername); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(ip, port, &getsockname); }
    socket_t socket() const override { return _socket; }

private:
    void Address(std::string& ip, int& port, int (*get)(int, sockaddr*, socklen_t*)) const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (get(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        std::array<char, INET_ADDRSTRLEN> text{};
        inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size());
        ip = text.data();
        port = ntohs(address.sin_port);
    }

    int _socket;
    std::string _bytes;
    std::size_t _at = 0;
};

}  // namespace

// Reads requests from every connection at once, in one thread, and hands each to a worker once it is whole.
// It keeps its own copy of the limits, and reaches nothing of its owner's but through `dispatch`.
class HttpHost::Gate {
public:
    using Dispatch = std::function<void(int socket, std::string bytes)>;

    // Throws when the kernel gives no means of watching the sockets.
    Gate(const Limits& limits, Dispatch dispatch) : _limits(limits), _dispatch(std::move(dispatch)) {
        _poll = Checked(epoll_create1(EPOLL_CLOEXEC), "epoll_create1");
        _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        epoll_event event{.events = EPOLLIN, .data = {.fd = _wake}};
        if (_wake < 0 || epoll_ctl(_poll, EPOLL_CTL_ADD, _wake, &event) < 0) {
            const int error = errno;
            if (_wake >= 0) close(_wake);
            close(_poll);
            throw std::system_error(error, std::generic_category(), "eventfd");
        }
        _thread = std::jthread([this] { _Run(); });
    }
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate() {
        _isStopping = true;
        _Wake();
        _thread = {};
        for (const auto& [socket, waiting] : _waiting) close(socket);
        for (const int socket : _admitted) close(socket);
        close(_wake);
        close(_poll);
    }

    std::size_t WaitingCount() const { return _waitingCount; }

    // Takes the socket over.
    void Admit(int socket) {
        {
            const std::scoped_lock lock(_admittedLock);
            _admitted.push_back(socket);
        }
        _Wake();
    }

private:
    struct Waiting {
        SteadyClock::time_point start;
        SteadyClock::time_point lastByte;
        std::string bytes;
        std::size_t headEnd = 0;
        std::size_t length = 0;
        // Of `_bytes`: what this entry holds now.
        std::size_t counted = 0;
    };
    enum class Progress { More, Whole, Refused };

    void _Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(_wake, &one, sizeof one);
    }

    void _Run() {
        std::array<epoll_event, 64> events{};
        while (!_isStopping) {
            const int count = epoll_wait(_poll, events.data(), static_cast<int>(events.size()), 100);
            for (int i = 0; i < count; ++i) {
                const int socket = events[static_cast<std::size_t>(i)].data.fd;
                if (socket == _wake) {
                    _TakeAdmitted();
                } else {
                    _Read(socket);
                }
            }
            _LetGoOfLate();
        }
    }

    void _TakeAdmitted() {
        std::uint64_t ignored = 0;
        [[maybe_unused]] const auto got = read(_wake, &ignored, sizeof ignored);
        std::vector<int> admitted;
        {
            const std::scoped_lock lock(_admittedLock);
            admitted.swap(_admitted);
        }
        for (const int socket : admitted) {
            // Every sender may be the same address, so a full gate must not turn the next one away: the one that
            // has sent least for its time goes.
            if (_waiting.size() >= _limits.waiting) _Drop(_Slowest());
            SetBlocking(socket, false);
            const auto now = SteadyClock::now();
            epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.fd = socket}};
            if (epoll_ctl(_poll, EPOLL_CTL_ADD, socket, &event) < 0) {
                close(socket);
                continue;
            }
            _waiting.emplace(socket, Waiting{.start = now, .lastByte = now, .bytes = {}});
            _waitingCount = _waiting.size();
            // What came with the connection is there already, and no edge would tell of it.
            _Read(socket);
        }
    }

    void _Read(int socket) {
        const auto found = _waiting.find(socket);
        if (found == _waiting.end()) return;
        Waiting& waiting = found->second;
        std::array<char, 64 << 10> chunk{};
        bool hasEnded = false;
        for (;;) {
            const ssize_t got = recv(socket, chunk.data(), chunk.size(), 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                hasEnded = true;
                break;
            }
            if (_bytes + static_cast<std::size_t>(got) > _limits.waitingBytes) return _Drop(socket);
            waiting.bytes.append(chunk.data(), static_cast<std::size_t>(got));
            _Count(waiting, static_cast<std::ptrdiff_t>(got));
            waiting.lastByte = SteadyClock::now();
        }
        switch (_Check(socket, waiting)) {
            case Progress::More: return hasEnded ? _Drop(socket) : void();
            case Progress::Refused: return _Drop(socket);
            case Progress::Whole: {
                std::string bytes = std::move(waiting.bytes);
                // The bytes are the worker's now, and no longer wait.
                _Forget(socket);
                SetBlocking(socket, true);
                _dispatch(socket, std::move(bytes));
            }
        }
    }

    Progress _Check(int socket, Waiting& waiting) {
        if (waiting.headEnd == 0) {
            const std::size_t end = waiting.bytes.find(HeadEnd);
            if (end == std::string::npos) return waiting.bytes.size() > HeadBytes ? Progress::Refused : Progress::More;
            if (end > HeadBytes) return Progress::Refused;
            waiting.headEnd = end + HeadEnd.size();
            if (!_ReadHead(socket, waiting)) return Progress::Refused;
        }
        return waiting.bytes.size() >= waiting.headEnd + waiting.length ? Progress::Whole : Progress::More;
    }

    // Finds the body's length, and answers a wish to be told to go on, which the worker then need not.
    bool _ReadHead(int socket, Waiting& waiting) {
        std::string kept;
        bool wantsGoOn = false;
        bool hasLength = false;
        std::size_t lineStart = 0;
        while (lineStart < waiting.headEnd) {
            const std::size_t lineEnd = waiting.bytes.find("\r\n", lineStart);
            const std::string_view line(waiting.bytes.data() + lineStart, lineEnd - lineStart);
            lineStart = lineEnd + 2;
            const std::size_t colon = line.find(':');
            const std::string name = colon == std::string_view::npos ? "" : Lower(line.substr(0, colon));
            std::string value(colon == std::string_view::npos ? "" : line.substr(colon + 1));
            value.erase(0, value.find_first_not_of(" \t"));
            if (name == "content-length") {
                std::size_t length = 0;
                const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
                if (error != std::errc() || end != value.data() + value.size()) return false;
                // Two lengths would let the gate and httplib see different requests in the same bytes.
                if (std::exchange(hasLength, true)) return false;
                if (length > _limits.requestBytes) {
                    SendAll(socket, "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                    return false;
                }
                waiting.length = length;
            } else if (name == "transfer-encoding") {
                // The game sends its length ahead; a body in pieces could not be weighed before it is read.
                SendAll(socket, "HTTP/1.1 411 Length Required\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
                return false;
            } else if (name == "expect" && Lower(value) == "100-continue") {
                wantsGoOn = true;
                continue;
            }
            kept.append(line).append("\r\n");
        }
        if (wantsGoOn) {
            if (waiting.bytes.size() < waiting.headEnd + waiting.length)
                SendAll(socket, "HTTP/1.1 100 Continue\r\n\r\n");
            _Count(waiting, -static_cast<std::ptrdiff_t>(waiting.headEnd - kept.size()));
            waiting.bytes.replace(0, waiting.headEnd, kept);
            waiting.headEnd = kept.size();
        }
        return true;
    }

    void _LetGoOfLate() {
        const auto now = SteadyClock::now();
        std::vector<int> late;
        for (const auto& [socket, waiting] : _waiting) {
            if (now - waiting.start > _limits.deadline || now - waiting.lastByte > _limits.silence)
                late.push_back(socket);
        }
        for (const int socket : late) _Drop(socket);
    }

    // The longest waiting of those that have sent the fewest bytes a second.
    int _Slowest() const {
        const auto now = SteadyClock::now();
        const auto rate = [&](const Waiting& waiting) {
            const double seconds = std::chrono::duration<double>(now - waiting.start).count();
            return static_cast<double>(waiting.bytes.size()) / std::max(seconds, 1e-3);
        };
        const auto slowest = std::ranges::min_element(_waiting, [&](const auto& a, const auto& b) {
            const double rateA = rate(a.second), rateB = rate(b.second);
            return rateA != rateB ? rateA < rateB : a.second.start < b.second.start;
        });
        return slowest->first;
    }

    void _Count(Waiting& waiting, std::ptrdiff_t change) {
        waiting.counted = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(waiting.counted) + change);
        _bytes = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(_bytes) + change);
    }

    void _Forget(int socket) {
        epoll_ctl(_poll, EPOLL_CTL_DEL, socket, nullptr);
        const auto found = _waiting.find(socket);
        _bytes -= found->second.counted;
        _waiting.erase(found);
        _waitingCount = _waiting.size();
    }

    void _Drop(int socket) {
        _Forget(socket);
        close(socket);
    }

    const Limits _limits;
    Dispatch _dispatch;
    int _poll = -1;
    int _wake = -1;
    std::atomic<bool> _isStopping = false;
    std::mutex _admittedLock;
    std::vector<int> _admitted;
    std::unordered_map<int, Waiting> _waiting;
    // Of `_waiting`, for other threads.
    std::atomic<std::size_t> _waitingCount = 0;
    std::size_t _bytes = 0;
    std::jthread _thread;
};

// httplib's accepting and answering, with the reading in between done by the gate.
class HttpHost::GatedServer final : public httplib::Server {
public:
    explicit GatedServer(const Limits& limits)
        : _workers(std::make_unique<httplib::ThreadPool>(limits.threads)),
          _largeWorkers(std::make_unique<httplib::ThreadPool>(limits.largeThreads)) {
        _gate.emplace(limits, [this, largeBytes = limits.largeBytes](int socket, std::string bytes) {
            auto& workers = bytes.size() > largeBytes ? _largeWorkers : _workers;
            workers->enqueue([this, socket, bytes = std::move(bytes)]() mutable { _Answer(socket, std::move(bytes)); });
        });
    }
    std::size_t WaitingCount() const { return _gate->WaitingCount(); }

    ~GatedServer() override { Shutdown(); }

    // Joins the gate, then the workers, once they have answered what they took. No request is handed on once
    // the workers have gone; once the accepting threads have gone too, nothing calls the handler any more.
    void Shutdown() {
        if (!_gate) return;
        _gate.reset();
        _workers->shutdown();
        _largeWorkers->shutdown();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        _gate->Admit(socket);
        return true;
    }

    void _Answer(int socket, std::string bytes) {
        ReadStream stream(socket, std::move(bytes));
        bool isClosed = false;
        process_request(stream, true, isClosed, [](httplib::Request&) {});
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    std::unique_ptr<httplib::ThreadPool> _workers;
    std::unique_ptr<httplib::ThreadPool> _largeWorkers;
    // Last, so that it goes first: its thread hands requests to the workers.
    std::optional<Gate> _gate;
};

HttpHost::HttpHost(int port, Limits limits)
    : _limits(limits), _server(std::make_unique<GatedServer>(_limits)), _port(port) {
    // The accepting threads only pass connections on to the gate.
    _server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(2).release(); };
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(_limits.requestBytes);
    _server->set_keep_alive_max_count(1);
    _server->set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        _socket = socket;
    });

    if (port == 0) {
        _port = _server->bind_to_any_port(Loopback);
    } else if (!_server->bind_to_port(Loopback, port)) {
        _port = -1;
    }
    if (_port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
    // httplib's own backlog is shorter than the game's row of parallel downloads.
    listen(_socket, SOMAXCONN);
    setsockopt(_socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &SilentSeconds, sizeof SilentSeconds);
}

HttpHost::~HttpHost() = default;

std::string HttpHost::BaseUrl() const { return fmt::format("http://{}:{}/", Loopback, _port); }

std::size_t HttpHost::Waiting() const { return _server->WaitingCount(); }

void HttpHost::Serve(Handler handler, const std::function<bool()>& shouldStop) {
    _handler = std::move(handler);
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        _Respond({.path = request.path, .address = request.remote_addr}, response);
    });
    // Reading the body ourselves avoids httplib's limit of 8 KB on forms.
    _server->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            Incoming incoming{.isPost = true, .path = request.path, .address = request.remote_addr};
            const bool isWhole = read([&](const char* data, std::size_t size) {
                incoming.body.append(data, size);
                return incoming.body.size() <= _limits.requestBytes;
            });
            if (isWhole) _Respond(incoming, response);
        });

    std::mutex endLock;
    std::condition_variable endSignal;
    bool hasEnded = false;
    const std::jthread listener([&] {
        _server->listen_after_bind();
        const std::scoped_lock lock(endLock);
        hasEnded = true;
        endSignal.notify_all();
    });
    // A stop before the start would be lost.
    const auto ended = [&] {
        const std::scoped_lock lock(endLock);
        return hasEnded;
    };
    while (!ended() && !_server->is_running()) std::this_thread::sleep_for(1ms);
    // Even a `shouldStop` that answers at once is asked only now and then.
    while (!shouldStop()) {
        std::unique_lock lock(endLock);
        if (endSignal.wait_for(lock, ShouldStopInterval, [&] { return hasEnded; })) break;
    }
    _isStopping = true;
    _server->stop();
    // The caller's handler may go once this returns: every thread that calls it ends first.
    std::unique_lock lock(endLock);
    endSignal.wait(lock, [&] { return hasEnded; });
    _server->Shutdown();
}

void HttpHost::_Respond(const Incoming& incoming, httplib::Response& response) {
    const Outgoing outgoing = _handler(incoming);

    response.status = outgoing.status;
    if (!outgoing.location.empty()) response.set_header("Location", outgoing.location);
    if (outgoing.delivery == Outgoing::Delivery::Whole)
        return response.set_content(outgoing.body, outgoing.contentType);

    if (outgoing.delivery == Outgoing::Delivery::Dripped) return _Drip(outgoing, response);

    // Promises a body, and closes the connection without sending it.
    const bool isStalled = outgoing.delivery == Outgoing::Delivery::Stalled;
    response.set_content_provider(1, outgoing.contentType,
                                  [this, isStalled](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      while (isStalled && !_isStopping && sink.is_writable())
                                          std::this_thread::sleep_for(20ms);
                                      return false;
                                  });
}

// Promises a body far longer than any reply, and sends a few bytes of it now and then, so that the connection
// never falls silent long enough to count as stalled.
void HttpHost::_Drip(const Outgoing& outgoing, httplib::Response& response) {
    const auto pause = std::chrono::duration<double>(outgoing.dripSeconds);
    response.set_content_provider(
        DrippedBytes, outgoing.contentType, [this, pause](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            const auto next = std::chrono::steady_clock::now() + pause;
            while (!_isStopping && sink.is_writable() && std::chrono::steady_clock::now() < next)
                std::this_thread::sleep_for(std::min<std::chrono::duration<double>>(pause, 20ms));
            if (_isStopping || !sink.is_writable()) return false;
            const std::string drop(std::min(BytesADrip, DrippedBytes - offset), ' ');
            return sink.write(drop.data(), drop.size());
        });
}

}  // namespace Server
