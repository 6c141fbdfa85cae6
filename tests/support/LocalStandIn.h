#pragma once

#include <atomic>
#include <thread>

#include "server/HttpHost.h"
#include "server/StandIn.h"

namespace Testing {

// The stand-in inside the test, in memory, with whatever commands the test registers. It shares the test's clock,
// dice and pass phrase. Transfers must run in a lockstep of one frame, so that it works only while the game waits.
class LocalStandIn {
public:
    LocalStandIn();
    ~LocalStandIn();

    std::string Url() const { return _host.BaseUrl(); }
    // A control line; a refused one fails the test.
    std::string Control(const std::string& line);

private:
    Server::HttpHost _host{0};
    Server::StandIn _standIn;
    std::atomic<bool> _shouldStop = false;
    std::jthread _thread;
};

}  // namespace Testing
