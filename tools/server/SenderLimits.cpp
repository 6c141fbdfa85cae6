#include "server/SenderLimits.h"

#include <algorithm>
#include <vector>

namespace Server {

namespace {

// Beyond this many keys, those whose times have all passed are let go.
constexpr std::size_t KeysBeforeSweep = 4096;
// Only a right password makes a sender known, so these grow only with real sign-ins; beyond this many, the longest
// unused is forgotten, and its sender is unknown again.
constexpr std::size_t MostKnownSenders = 4096;

std::string KnownKey(const std::string& sender, const std::string& loginId) { return loginId + " from " + sender; }
std::string UnknownKey(const std::string& loginId) { return "id " + loginId + " from the unknown"; }

}  // namespace

bool SenderLimits::TakeNewAccount(const std::string& address) {
    auto& times = _Times("new " + address, _rules.newAccounts);
    if (std::ssize(times) >= _rules.newAccounts.times) return false;
    times.push_back(_rules.clock());
    return true;
}

bool SenderLimits::IsKnown(const std::string& sender, const std::string& loginId) const {
    return _known.contains(KnownKey(sender, loginId));
}

bool SenderLimits::IsHeldBySender(const std::string& sender, const std::string& loginId) {
    const Rule& rule = _rules.failedSignIns;
    return std::ssize(_Times("from " + sender, rule)) >= rule.times ||
           std::ssize(_Times("id " + loginId + " from " + sender, rule)) >= rule.times;
}

bool SenderLimits::IsPaced(const std::string& loginId) {
    return std::ssize(_Times(UnknownKey(loginId), _rules.unknownSenderSignIns)) >= _rules.unknownSenderSignIns.times;
}

void SenderLimits::CountTry(const std::string& sender, const std::string& loginId, bool isKnown, bool isRight) {
    const auto now = _rules.clock();
    if (!isRight) {
        for (const std::string& key : {"from " + sender, "id " + loginId + " from " + sender})
            _Times(key, _rules.failedSignIns).push_back(now);
        if (!isKnown) _Times(UnknownKey(loginId), _rules.unknownSenderSignIns).push_back(now);
        return;
    }
    if (_known.size() >= MostKnownSenders && !IsKnown(sender, loginId))
        _known.erase(std::ranges::min_element(_known, {}, [](const auto& entry) { return entry.second; }));
    _known[KnownKey(sender, loginId)] = now;
}

bool SenderLimits::MayAskForId(const std::string& sender) {
    return std::ssize(_Times("ids " + sender, _rules.refusedIds)) < _rules.refusedIds.times;
}

void SenderLimits::CountRefusedId(const std::string& sender) {
    _Times("ids " + sender, _rules.refusedIds).push_back(_rules.clock());
}

std::deque<SenderLimits::Clock::time_point>& SenderLimits::_Times(const std::string& key, const Rule& rule) {
    const auto now = _rules.clock();
    if (_times.size() > KeysBeforeSweep) {
        const auto longest = std::max({_rules.newAccounts.window, _rules.failedSignIns.window,
                                       _rules.unknownSenderSignIns.window, _rules.refusedIds.window});
        std::erase_if(_times,
                      [&](const auto& entry) { return entry.second.empty() || now - entry.second.back() > longest; });
    }
    auto& times = _times[key];
    while (!times.empty() && now - times.front() > rule.window) times.pop_front();
    return times;
}

}  // namespace Server
