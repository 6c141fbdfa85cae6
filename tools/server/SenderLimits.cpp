/*
 * Holds repeated actions to a pace, with one time point in `_clear` for each key. A public check
 * builds a key from the action and the sender or id and asks `_IsHeld`, which changes nothing; the
 * matching count goes through `_Count` with the same key and rule. Asking and counting are
 * separate calls, except in TakeNewAccount, which does both.
 */
#include "server/SenderLimits.h"

#include <algorithm>

namespace Server {

namespace {

// Beyond this many keys, those whose paces are clear again are let go.
constexpr std::size_t KeysBeforeSweep = 4096;

std::string UnknownKey(const std::string& loginId) { return "id " + loginId + " from the unknown"; }

SenderLimits::Clock::duration StepOf(const SenderRule& rule) { return rule.window / std::max(rule.times, 1); }

}  // namespace

std::string SenderClassOf(const std::string& address) {
    const bool isLoopback = address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
    return isLoopback ? "loopback" : address;
}

bool SenderLimits::TakeNewAccount(const std::string& address) {
    if (!MayTakeNewAccount(address)) return false;
    _Count("new " + address, _rules.newAccounts);
    return true;
}

bool SenderLimits::MayTakeNewAccount(const std::string& address) {
    return !_IsHeld("new " + address, _rules.newAccounts);
}

bool SenderLimits::IsHeldBySender(const std::string& sender, const std::string& loginId) {
    return _IsHeld("from " + sender, _rules.failedSignIns) ||
           _IsHeld("id " + loginId + " from " + sender, _rules.failedSignIns);
}

bool SenderLimits::IsPaced(const std::string& loginId) {
    return _IsHeld(UnknownKey(loginId), _rules.unknownSenderSignIns);
}

void SenderLimits::CountWrongTry(const std::string& sender, const std::string& loginId, bool isKnown) {
    for (const std::string& key : {"from " + sender, "id " + loginId + " from " + sender})
        _Count(key, _rules.failedSignIns);
    if (!isKnown) _Count(UnknownKey(loginId), _rules.unknownSenderSignIns);
}

bool SenderLimits::MayAskForId(const std::string& sender) { return !_IsHeld("ids " + sender, _rules.refusedIds); }

void SenderLimits::CountRefusedId(const std::string& sender) { _Count("ids " + sender, _rules.refusedIds); }

// Held once one more step would take the pace a whole window beyond now: `times` at once, then one a step.
bool SenderLimits::_IsHeld(const std::string& key, const Rule& rule) {
    const auto found = _clear.find(key);
    if (found == _clear.end()) return rule.times <= 0;
    const auto now = _rules.clock();
    // With 3 in 30 seconds a step is 10: after two counts at one moment the sum is 30, not above
    // the window, so a third passes; after three it is 40, and the key is held until 10 seconds
    // have gone by.
    return std::max(found->second, now) + StepOf(rule) - now > rule.window;
}

void SenderLimits::_Count(const std::string& key, const Rule& rule) {
    const auto now = _rules.clock();
    // Where `times` is above 0, a key whose time has come counts the same as a missing one. The
    // sweep must come before the reference below is taken, or it could erase that very entry.
    if (_clear.size() > KeysBeforeSweep) std::erase_if(_clear, [&](const auto& entry) { return entry.second <= now; });
    auto& clear = _clear[key];
    clear = std::max(clear, now) + StepOf(rule);
}

}  // namespace Server
