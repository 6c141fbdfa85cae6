#pragma once

#include <chrono>
#include <deque>
#include <functional>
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
    // Wrong tries at one id from every sender not known to it. A sender costs nothing to make, so this is what bounds
    // the guesses at an id; it is a pace and not a budget, so that strangers only slow one another and never shut the
    // id: an owner on a new device waits for the next try, and a right password then gets in. A few at once, so that an
    // owner who mistypes is not kept waiting.
    SenderRule unknownSenderSignIns{3, std::chrono::seconds(30)};
    // Ids asked for and not taken, for whatever reason: each may tell whether an id is taken.
    SenderRule refusedIds{10, std::chrono::minutes(15)};
    // What the rules measure time by.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
};

// How often one sender, or one login id, may do what an attacker would do a great many times. Kept in memory: a
// restart forgets it. A sender is whatever the caller tells senders by: an address, or a device's account.
class SenderLimits {
public:
    using Clock = std::chrono::steady_clock;

    using Rule = SenderRule;
    using Rules = SenderRules;

    explicit SenderLimits(Rules rules = {}) : _rules(std::move(rules)) {}

    // Counts it, unless the sender has made as many as the rule allows.
    bool TakeNewAccount(const std::string& address);

    // A sender is known to an id once it has signed in to it; the caller may know more, such as the device that
    // holds the id's account.
    bool IsKnown(const std::string& sender, const std::string& loginId) const;
    // Whether the sender's own wrong guesses, or the id's pace for unknown senders, hold a try back.
    bool IsHeldBySender(const std::string& sender, const std::string& loginId);
    bool IsPaced(const std::string& loginId);
    // A try that was not held back, with its outcome: a right one makes its sender known.
    void CountTry(const std::string& sender, const std::string& loginId, bool isKnown, bool isRight);

    bool MayAskForId(const std::string& sender);
    void CountRefusedId(const std::string& sender);

private:
    // The times within the rule's window.
    std::deque<Clock::time_point>& _Times(const std::string& key, const Rule& rule);

    Rules _rules;
    std::unordered_map<std::string, std::deque<Clock::time_point>> _times;
    // Of each id and a sender that signed in to it, when it last did.
    std::unordered_map<std::string, Clock::time_point> _known;
};

}  // namespace Server
