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

}  // namespace

bool SenderLimits::TakeNewAccount(const std::string& address) {
    auto& times = _Times("new " + address, _rules.newAccounts);
    if (std::ssize(times) >= _rules.newAccounts.times) return false;
    times.push_back(Clock::now());
    return true;
}

bool SenderLimits::MayTrySignIn(const std::string& sender, const std::string& loginId) {
    const Rule& rule = _rules.failedSignIns;
    const Rule& unknown = _rules.unknownSenderSignIns;
    return std::ssize(_Times("from " + sender, rule)) < rule.times &&
           std::ssize(_Times("id " + loginId + " from " + sender, rule)) < rule.times &&
           (_IsKnown(sender, loginId) ||
            std::ssize(_Times("id " + loginId + " from the unknown", unknown)) < unknown.times);
}

void SenderLimits::CountFailedSignIn(const std::string& sender, const std::string& loginId) {
    for (const std::string& key : {"from " + sender, "id " + loginId + " from " + sender})
        _Times(key, _rules.failedSignIns).push_back(Clock::now());
    if (!_IsKnown(sender, loginId))
        _Times("id " + loginId + " from the unknown", _rules.unknownSenderSignIns).push_back(Clock::now());
}

void SenderLimits::CountSignIn(const std::string& sender, const std::string& loginId) {
    if (_known.size() >= MostKnownSenders && !_IsKnown(sender, loginId))
        _known.erase(std::ranges::min_element(_known, {}, [](const auto& entry) { return entry.second; }));
    _known[KnownKey(sender, loginId)] = Clock::now();
}

bool SenderLimits::_IsKnown(const std::string& sender, const std::string& loginId) const {
    return _known.contains(KnownKey(sender, loginId));
}

bool SenderLimits::TakeTakenId(const std::string& sender) {
    auto& times = _Times("taken " + sender, _rules.takenIds);
    if (std::ssize(times) >= _rules.takenIds.times) return false;
    times.push_back(Clock::now());
    return true;
}

std::deque<SenderLimits::Clock::time_point>& SenderLimits::_Times(const std::string& key, const Rule& rule) {
    const auto now = Clock::now();
    if (_times.size() > KeysBeforeSweep) {
        const auto longest = std::max({_rules.newAccounts.window, _rules.failedSignIns.window,
                                       _rules.unknownSenderSignIns.window, _rules.takenIds.window});
        std::erase_if(_times,
                      [&](const auto& entry) { return entry.second.empty() || now - entry.second.back() > longest; });
    }
    auto& times = _times[key];
    while (!times.empty() && now - times.front() > rule.window) times.pop_front();
    return times;
}

}  // namespace Server
