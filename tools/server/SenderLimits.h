#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <unordered_map>

namespace Server {

// Of something done `times` at once, and then once more in each `window` / `times`: a pace, so that a spent budget
// makes its sender wait moments for the next try, never the whole window.
struct SenderRule {
    int times;
    std::chrono::steady_clock::duration window;
};

struct SenderRules {
    // A player makes a farm or two; the journeys make one each, on a stand-in of their own. About 30 an hour for all
    // of this machine, the next one never more than two minutes away.
    SenderRule newAccounts{30, std::chrono::hours(1)};
    // Wrong passwords, counted for the sender, and for the id from that sender: a stranger's guesses close an id to
    // the stranger only, and its owner's right password still gets through.
    SenderRule failedSignIns{10, std::chrono::minutes(15)};
    // Wrong tries at one id from every sender not known to it. A sender costs nothing to make, so this is what bounds
    // the guesses at an id; strangers only slow one another and never shut the id: an owner on a new device waits
    // for the next try, and a right password then gets in. A few at once, so that an owner who mistypes is not kept
    // waiting.
    SenderRule unknownSenderSignIns{3, std::chrono::seconds(30)};
    // Ids asked for and not taken, for whatever reason: each may tell whether an id is taken.
    SenderRule refusedIds{10, std::chrono::minutes(15)};
    // What the rules measure time by.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
};

// What an address counts as: every process of this machine may take any loopback address, so they are all one.
std::string SenderClassOf(const std::string& address);

// How often one sender, or one login id, may do what an attacker would do a great many times. Kept in memory: a
// restart forgets it. A sender is whatever the caller tells senders by: an install, a device's account, or an
// address's class. Which devices an id knows is kept with its account (Credentials).
class SenderLimits {
public:
    using Clock = std::chrono::steady_clock;

    using Rule = SenderRule;
    using Rules = SenderRules;

    explicit SenderLimits(Rules rules = {}) : _rules(std::move(rules)) {}

    // Counts it, unless the sender's pace holds it back.
    bool TakeNewAccount(const std::string& address);
    bool MayTakeNewAccount(const std::string& address);

    // Whether the sender's own wrong guesses, or the id's pace for unknown senders, hold a try back.
    bool IsHeldBySender(const std::string& sender, const std::string& loginId);
    bool IsPaced(const std::string& loginId);
    // A wrong try that was not held back.
    void CountWrongTry(const std::string& sender, const std::string& loginId, bool isKnown);

    bool MayAskForId(const std::string& sender);
    void CountRefusedId(const std::string& sender);

private:
    bool _IsHeld(const std::string& key, const Rule& rule);
    void _Count(const std::string& key, const Rule& rule);

    Rules _rules;
    // Of each key, when its pace would be as if nothing had been counted: each count moves it on by one step.
    std::unordered_map<std::string, Clock::time_point> _clear;
};

}  // namespace Server
