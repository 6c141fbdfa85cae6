#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "server/Exchange.h"

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace Server {

// Listens on the loopback address, and hands requests over one at a time. A sender that is silent or slow is let
// go after a read timeout, so that it holds no thread that others need.
class HttpHost {
public:
    using Handler = std::function<Outgoing(const Incoming&)>;

    // Port 0 takes a free one. Throws when the port cannot be had.
    explicit HttpHost(int port);
    ~HttpHost();

    // Ends in "/".
    std::string BaseUrl() const;
    // Until `shouldStop`, which may block for a moment, says so.
    void Serve(Handler handler, const std::function<bool()>& shouldStop);

private:
    void _Respond(const Incoming& incoming, httplib::Response& response);

    std::unique_ptr<httplib::Server> _server;
    int _socket = -1;
    int _port;
    Handler _handler;
    std::mutex _oneAtATime;
    std::atomic<bool> _isStopping = false;
};

}  // namespace Server
