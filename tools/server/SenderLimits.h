#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <unordered_map>

namespace Server {

// Of something done at most `times` in any `window`.
struct SenderRule {
    int times;
    std::chrono::steady_clock::duration window;
};

struct SenderRules {
    // A player makes a farm or two; the journeys make one each, on a stand-in of their own.
    SenderRule newAccounts{30, std::chrono::hours(1)};
    // Wrong passwords, counted for the sender, and for the id from that sender: a stranger's guesses close an id to
    // the stranger only, and its owner's right password still gets through.
    SenderRule failedSignIns{10, std::chrono::minutes(15)};
    // Wrong passwords for one id from every sender that has not signed in to it before. A sender costs nothing to
    // make, so this is what bounds the guesses at one id; a sender that has signed in to it is never held by it.
    SenderRule unknownSenderSignIns{30, std::chrono::minutes(15)};
    // Ids asked for that another account has: each tells that the id is taken.
    SenderRule takenIds{10, std::chrono::minutes(15)};
};

// How often one sender, or one login id, may do what an attacker would do a great many times. Kept in memory: a
// restart forgets it. A sender is whatever the caller tells senders by: an address, or a device's account.
class SenderLimits {
public:
    using Clock = std::chrono::steady_clock;

    using Rule = SenderRule;
    using Rules = SenderRules;

    explicit SenderLimits(Rules rules = {}) : _rules(rules) {}

    // Counts it, unless the sender has made as many as the rule allows.
    bool TakeNewAccount(const std::string& address);
    bool MayTrySignIn(const std::string& sender, const std::string& loginId);
    void CountFailedSignIn(const std::string& sender, const std::string& loginId);
    // From now on the sender is known to the id.
    void CountSignIn(const std::string& sender, const std::string& loginId);
    bool TakeTakenId(const std::string& sender);

private:
    // The times within the rule's window.
    std::deque<Clock::time_point>& _Times(const std::string& key, const Rule& rule);

    bool _IsKnown(const std::string& sender, const std::string& loginId) const;

    Rules _rules;
    std::unordered_map<std::string, std::deque<Clock::time_point>> _times;
    // Of each id and a sender that signed in to it, when it last did.
    std::unordered_map<std::string, Clock::time_point> _known;
};

}  // namespace Server
