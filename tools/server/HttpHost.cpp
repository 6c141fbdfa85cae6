#include "server/HttpHost.h"

#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <thread>

namespace Server {

namespace {

using namespace std::chrono_literals;

constexpr auto Loopback = "127.0.0.1";
constexpr std::size_t MaxRequestBytes = 16 << 20;
// A thread waits for its sender, so there are more than the game's parallel transfers and a few stray senders.
constexpr std::size_t Threads = 64;
// The game sends a request whole; a sender that pauses longer is let go, so that it cannot hold a thread.
constexpr std::time_t ReadTimeoutSeconds = 2;
// A connection that has sent nothing is not handed to a thread at all while the kernel waits this long for data.
constexpr int SilentSeconds = 5;
// And one that sends its body in drips, each within the read timeout, is let go at this age of its body.
constexpr auto BodyDeadline = 10s;

}  // namespace

HttpHost::HttpHost(int port) : _server(std::make_unique<httplib::Server>()), _port(port) {
    _server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(Threads).release(); };
    _server->set_tcp_nodelay(true);
    _server->set_payload_max_length(MaxRequestBytes);
    // An idle connection would hold one of the threads.
    _server->set_keep_alive_max_count(1);
    // The first request of a connection is awaited as a next one would be.
    _server->set_keep_alive_timeout(ReadTimeoutSeconds);
    _server->set_read_timeout(ReadTimeoutSeconds);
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

void HttpHost::Serve(Handler handler, const std::function<bool()>& shouldStop) {
    _handler = std::move(handler);
    _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        _Respond({.path = request.path}, response);
    });
    // Reading the body ourselves avoids httplib's limit of 8 KB on forms.
    _server->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            Incoming incoming{.isPost = true, .path = request.path};
            const auto deadline = std::chrono::steady_clock::now() + BodyDeadline;
            const bool isWhole = read([&](const char* data, std::size_t size) {
                incoming.body.append(data, size);
                return incoming.body.size() <= MaxRequestBytes && std::chrono::steady_clock::now() < deadline;
            });
            if (isWhole) _Respond(incoming, response);
        });

    std::atomic<bool> hasEnded = false;
    const std::jthread listener([&] {
        _server->listen_after_bind();
        hasEnded = true;
    });
    // A stop before the start would be lost.
    while (!hasEnded && !_server->is_running()) std::this_thread::sleep_for(1ms);
    while (!hasEnded && !shouldStop()) {
    }
    _isStopping = true;
    _server->stop();
}

void HttpHost::_Respond(const Incoming& incoming, httplib::Response& response) {
    std::unique_lock lock(_oneAtATime);
    const Outgoing outgoing = _handler(incoming);
    lock.unlock();

    response.status = outgoing.status;
    if (!outgoing.location.empty()) response.set_header("Location", outgoing.location);
    if (outgoing.delivery == Outgoing::Delivery::Whole)
        return response.set_content(outgoing.body, outgoing.contentType);

    // Promises a body, and closes the connection without sending it.
    const bool isStalled = outgoing.delivery == Outgoing::Delivery::Stalled;
    response.set_content_provider(1, outgoing.contentType,
                                  [this, isStalled](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      while (isStalled && !_isStopping && sink.is_writable())
                                          std::this_thread::sleep_for(20ms);
                                      return false;
                                  });
}

}  // namespace Server
