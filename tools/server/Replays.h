#pragma once

#include <deque>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "common/Prelude.h"
#include "platform/net/WebForm.h"

namespace Server {

using namespace MrlApp;

struct ReplayLimits {
    int windowSeconds = 10 * 60;
    // Of names and of replies; beyond them the oldest go, and requests of their time or before are stale.
    std::size_t names = 200'000;
    std::size_t replies = 2'000;
    std::size_t replyBytes = 64 << 20;
};

// Tells a request that was received before from a new one, so that neither a captured request posted again nor
// the game's own retry is run twice.
//
// Every message is wrapped with a salt of its own, so its wrapped text names it. A retry is wrapped anew, but its
// form is the first go's with the common fields, the time among them, appended once more: what stands before the
// second "time" is the first go. A request whose first time lies further from the clock than the window is stale:
// whether it was run can no longer be told. A first go that arrives only after its retry has been run gets the
// retry's reply.
class Replays {
public:
    using Limits = ReplayLimits;
    enum class Verdict { New, Stale, Seen };
    struct Check {
        Verdict verdict = Verdict::New;
        // For one seen, when it is still kept.
        std::optional<std::string> reply;
        std::string name;
        std::string firstGo;
        int time = 0;
        bool isRetry = false;
    };

    explicit Replays(Limits limits = {}) : _limits(limits) {}

    // `wrapped` is the request's wrapped text, `form` what it unwraps to.
    Check Look(std::string_view wrapped, const WebForm& form, int now) const;
    // After a new one has been answered so.
    void Keep(const Check& check, const std::string& reply);

private:
    bool _IsKnown(const std::string& name) const { return _known.contains(name); }
    void _Remember(const std::string& name, int time);

    Limits _limits;
    std::unordered_set<std::string> _known;
    std::set<std::pair<int, std::string>> _byTime;
    int _floor = std::numeric_limits<int>::min();
    std::unordered_map<std::string, std::string> _replies;
    std::deque<std::string> _replyOrder;
    std::size_t _replyBytes = 0;
};

}  // namespace Server
