#pragma once

#include "server/Exchange.h"
#include "server/GameService.h"
#include "server/control/Control.h"

namespace Server {

// The whole stand-in but for its sockets. Not thread-safe.
//
//     POST [/android|/ios]/sm_*.php   commands
//     GET  /assets/...                the packed bundles
//     GET  /pages/...                 web pages
//     any  what an Endpoint claims
//     POST /test/control              with isTest: see Control.h
class StandIn {
public:
    struct Options {
        // Empty: the state lives in memory.
        std::string dataFolder;
        std::string contentFolder;
        std::string pagesFolder;
        std::string baseUrl;
        bool isTest = false;
    };

    explicit StandIn(Options options);

    Outgoing Answer(const Incoming& incoming);

private:
    Outgoing _Command(const std::string& name, const std::string& body);
    Outgoing _File(const std::string& path);

    Options _options;
    GameService _service;
    Control _control{_service};
};

}  // namespace Server
