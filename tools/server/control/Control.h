#pragma once

#include <deque>

#include "server/GameService.h"
#include "server/control/Fault.h"

namespace Server {

struct ControlLimits {
    std::size_t receivedLines = 20'000;
    std::size_t receivedBytes = 32 << 20;
    std::size_t valueBytes = 16 << 10;
};

// What tests can do to the stand-in, a line at a time. A TARGET is a command ("sm_url", with or without ".php") or
// the end of a file's path, beginning with "/"; without one, any command is meant.
//
//     fail [TARGET] [xN] HOW   the next request, or the next N, goes wrong. HOW is one of:
//         maintenance, app-update, data-update, other-device, message TEXT, code N [TEXT]   in the envelope
//         refuse N [TEXT]                                                                    in the reply's header
//         drop, stall, http N, not-json                                                      without being served
//         drip [SECONDS]       without being served: 4 bytes of a promised 100,000 every SECONDS (3)
//         drop-after, bad-digest, no-svkey                                                   after being served
//         alter KEY.0.KEY JSON..., garble SEED         the reply with values changed, or one lost or spoilt
//     down, up                 every connection is dropped; that ends, and so do all waiting faults
//     clock [set UNIX | skip SECONDS]
//     received [TARGET]        a line for each request: its name and its fields, without keys and passwords; a web
//                              endpoint's request by the endpoint's prefix, since the rest may carry a ticket
//     last [TARGET]            the newest of those lines
//     count [TARGET]           their number; "count /" counts all files
//     forget                   empties that record
// The record keeps only the newest requests (see Limits), and a long value only in part, so that a long run or a
// flood cannot fill the memory with it.
//     get [@WHO] PART[.KEY]... a piece of state as JSON. WHO is an account id or "world"; by default the last player
//     set [@WHO] PART[.KEY]... JSON
// Keys, passwords and tickets show only as a digest ("hidden 1a2b..."), the same for the same value, and cannot be set.
//     stock [@WHO] [ITEM]      the warehouse's fill, "14/150"; with an item id, "5 stored, 3 placed" (on the main farm)
//     do NAME [ARGUMENT]...    runs a SetUpAction
class Control {
public:
    using Limits = ControlLimits;

    explicit Control(GameService& service, Limits limits = {}) : _service(service), _limits(limits) {}

    // Gives the line's answer, or throws.
    std::string Run(const std::string& line);
    // Does the slow part of the line's set-up action, if it has one, ahead of Run and outside its lock; gives what
    // to forget once Run is done.
    static const SetUpAction::Ahead* Prepare(const std::string& line);
    // Records a request, which is a command's name or a file's path, and answers it as ordered. The record names it
    // `recorded` where that is given, and faults meet it by its name.
    Outgoing Intercept(const std::string& name, const WebForm& form, const Serve& serve,
                       const std::string& recorded = {});

private:
    using Words = std::vector<std::string>;
    struct WaitingFault {
        std::string target;
        int times;
        Fault fault;
    };
    struct Received {
        std::string name;
        std::string line;
    };

    void _Fail(Words words);
    Words _ReceivedLines(Words words) const;
    void _Do(Words words);

    GameService& _service;
    Limits _limits;
    std::vector<WaitingFault> _faults;
    std::deque<Received> _received;
    std::size_t _receivedBytes = 0;
    bool _isDown = false;
};

}  // namespace Server
