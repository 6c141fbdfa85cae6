#pragma once

#include <mutex>
#include <semaphore>

#include "server/Exchange.h"
#include "server/GameService.h"
#include "server/QuietLog.h"
#include "server/Replays.h"
#include "server/control/Control.h"

namespace Server {

// The whole stand-in but for its sockets. Requests may come from several threads: each is unwrapped on its own
// thread, and then answered one at a time.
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
        Control::Limits controlLimits;
        QuietLog::Limits logLimits;
        Replays::Limits replayLimits;
        SenderLimits::Rules senderRules;
        // 0 for the standing number of a password hash's rounds (see Credentials::SetHashRounds).
        int passwordHashRounds = 0;
    };

    explicit StandIn(Options options);

    Outgoing Answer(const Incoming& incoming);

private:
    Outgoing _Answer(const Incoming& incoming);
    Outgoing _Command(const std::string& name, const Incoming& incoming);
    Outgoing _File(const std::string& path);
    std::string _SenderOf(const WebForm& form);

    Options _options;
    std::mutex _oneAtATime;
    // Unwrapping takes a request's whole inflated size in memory, so only a few at a time; the game's own requests
    // are small, and have a row of their own, so that large ones do not keep them waiting.
    std::counting_semaphore<> _unwrapping{4};
    std::counting_semaphore<> _unwrappingSmall{8};
    GameService _service;
    Control _control{_service, _options.controlLimits};
    QuietLog _log{_options.logLimits};
    Replays _replays{_service.State(), _options.replayLimits};
};

}  // namespace Server
