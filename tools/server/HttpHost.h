#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

#include "server/Exchange.h"

namespace httplib {
struct Response;
}  // namespace httplib

namespace Server {

struct HttpHostLimits {
    // Threads that answer requests already read: more than the game's parallel transfers.
    std::size_t threads = 16;
    // Requests larger than the game's own go to threads of their own, so that a row of them leaves every other
    // request its turn.
    std::size_t largeThreads = 4;
    std::size_t largeBytes = 256 << 10;
    // The game sends a request whole, at once.
    std::chrono::milliseconds deadline = std::chrono::seconds(10);
    std::chrono::milliseconds silence = std::chrono::seconds(2);
    // Connections whose request is still coming in; one more lets the slowest of them go.
    std::size_t waiting = 512;
    std::size_t requestBytes = 16 << 20;
    // Of all requests still coming in together: a new byte beyond it lets its sender go.
    std::size_t waitingBytes = 256 << 20;
};

// Listens on the loopback address, and hands requests over to the handler, from several threads at once. A request
// is read whole before any thread takes it, so that senders who are silent or slow hold no thread that others
// need; one that takes longer than its deadline, or pauses too long, is let go.
class HttpHost {
public:
    using Handler = std::function<Outgoing(const Incoming&)>;
    using Duration = std::chrono::milliseconds;

    using Limits = HttpHostLimits;

    // Port 0 takes a free one. Throws when the port cannot be had.
    explicit HttpHost(int port, Limits limits = {});
    ~HttpHost();

    // Ends in "/".
    std::string BaseUrl() const;
    // Connections whose request is still coming in.
    std::size_t Waiting() const;
    // Until `shouldStop` says so. It is asked again and again, at least a few milliseconds apart; it may block for a
    // moment. Returns once every thread it started has ended, the handler's last call among them. Only once.
    void Serve(Handler handler, const std::function<bool()>& shouldStop);

private:
    class Gate;
    class GatedServer;

    void _Respond(const Incoming& incoming, httplib::Response& response);
    void _Drip(const Outgoing& outgoing, httplib::Response& response);

    Limits _limits;
    std::unique_ptr<GatedServer> _server;
    int _socket = -1;
    int _port;
    Handler _handler;
    std::atomic<bool> _isStopping = false;
};

}  // namespace Server
