#pragma once

#include <unordered_map>

#include "common/Prelude.h"
#include "platform/net/WebForm.h"
#include "platform/storage/Database.h"

namespace Server {

using namespace MrlApp;

struct ReplayLimits {
    int windowSeconds = 10 * 60;
    // The game stamps a request with the clock of the machine that the stand-in shares.
    int aheadSeconds = 30;
    // Of names and of replies; beyond them the oldest of the sender with the most go, and that sender's requests
    // of their time or before are stale.
    std::size_t names = 200'000;
    // Of names of anonymous requests, which have a memory of their own and no floor: beyond it the oldest go.
    std::size_t anonymousNames = 200'000;
    // Of the replies' text, kept with their names; beyond them the oldest of the sender with the most go first, and
    // anonymous replies have a share of their own.
    std::size_t replyBytes = 64 << 20;
    std::size_t anonymousReplyBytes = 16 << 20;
};

// Tells a request that was received before from a new one, so that neither a captured request posted again nor
// the game's own retry is run twice.
//
// Every message is wrapped with a salt of its own, so its wrapped text names it. A retry is wrapped anew, but its
// form is the first go's with the common fields, the time among them, appended once more: what stands before the
// second "time" is the first go. A request whose first time lies further from the clock than the window is stale:
// whether it was run can no longer be told. A first go that arrives only after its retry has been run gets the
// retry's reply.
//
// What it remembers is kept with the state, so that a restart forgets nothing. Each sender has a floor of its own,
// and the one that sends the most is the one that loses its memory: what one sender sends cannot make another's
// requests stale. Anonymous requests cannot be told apart by their sender, so they have no floor at all: each is
// remembered for as long as its time is within the window, unless so many come that the oldest must go. Those are
// the start-up's and the sign-in's, which a second run would answer alike.
//
// A reply is kept as long as its name, and goes with it; only a sender whose replies fill its share loses some
// early, its own oldest. One seen but without its reply is told so, and the game then asks afresh.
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
        std::string sender;
        int time = 0;
        int now = 0;
        bool isRetry = false;
    };

    // Keeps its tables in that database.
    Replays(Database& database, Limits limits = {});

    // Who sent a request without an account.
    static constexpr auto Anonymous = "nobody";

    // `wrapped` is the request's wrapped text, `form` what it unwraps to. `sender` tells one sender from another:
    // only one that cannot be made up at will keeps others' memory safe, an account rather than its key as sent.
    Check Look(std::string_view wrapped, const WebForm& form, const std::string& sender, int now);
    // After a new one has been answered so.
    void Keep(const Check& check, const std::string& reply);

private:
    bool _IsKnown(const std::string& name);
    void _Remember(const std::string& name, const Check& check);
    void _Forget(int now);
    // The sender's oldest names, so many of them; the latest time among them.
    int _ForgetOldest(const std::string& sender, std::size_t count);
    // Names deleted with "RETURNING name, sender, time", and their replies with them; the latest time among them.
    int _Forgotten(const std::vector<Database::Row>& rows);
    void _DropReplies(const std::vector<Database::Row>& rows);
    // Their oldest replies go until the sender's share holds what is left.
    void _FitReplies();

    Database& _database;
    Limits _limits;
    std::size_t _names = 0;
    std::unordered_map<std::string, std::size_t> _namesOf;
    std::size_t _replyBytes = 0;
    std::unordered_map<std::string, std::size_t> _replyBytesOf;
};

}  // namespace Server
