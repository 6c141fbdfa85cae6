#include "server/Replays.h"

#include "api/GameAPIUtility.h"
#include "platform/net/Crypto.h"

namespace Server {

namespace {

namespace Keys = MrlApp::Scenes::Global::GameAPIUtility;

// Where the common fields begin: "time" followed by "pt", as the game appends them.
std::vector<std::size_t> CommonStarts(const std::vector<WebForm::Field>& fields) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        if (fields[i].first == Keys::RequestKeyTime && fields[i + 1].first == Keys::RequestKeyPaymentType)
            starts.push_back(i);
    }
    return starts;
}

std::string Retried(const std::string& firstGo) { return "retried " + firstGo; }

}  // namespace

Replays::Check Replays::Look(std::string_view wrapped, const WebForm& form, int now) const {
    const auto& fields = form.Fields();
    const std::vector<std::size_t> starts = CommonStarts(fields);
    const std::size_t firstGoEnd = starts.size() > 1 ? starts[1] : fields.size();
    WebForm firstGo;
    for (std::size_t i = 0; i < firstGoEnd; ++i) firstGo.AddField(fields[i].first, fields[i].second);

    Check check{.name = "wrapped " + Crypto::Sha256Hex(wrapped),
                .firstGo = "first " + Crypto::Sha256Hex(firstGo.Encode())};
    const auto time = std::ranges::find(fields, std::string(Keys::RequestKeyTime), &WebForm::Field::first);
    const auto seconds = time == fields.end() ? std::nullopt : Strings::ParseInt(time->second);
    if (!seconds || *seconds <= _floor || *seconds < now - _limits.windowSeconds ||
        *seconds > now + _limits.windowSeconds) {
        check.verdict = Verdict::Stale;
        return check;
    }
    check.time = *seconds;
    check.isRetry = starts.size() > 1;
    const bool isLateFirstGo = !check.isRetry && _IsKnown(Retried(check.firstGo));
    if (_IsKnown(check.name) || (check.isRetry && _IsKnown(check.firstGo)) || isLateFirstGo) {
        check.verdict = Verdict::Seen;
        if (const auto reply = _replies.find(check.firstGo); reply != _replies.end()) check.reply = reply->second;
    }
    return check;
}

void Replays::Keep(const Check& check, const std::string& reply) {
    _Remember(check.name, check.time);
    _Remember(check.firstGo, check.time);
    if (check.isRetry) _Remember(Retried(check.firstGo), check.time);
    if (const auto old = _replies.find(check.firstGo); old != _replies.end()) {
        _replyBytes -= old->second.size();
        _replies.erase(old);
    }
    _replies.emplace(check.firstGo, reply);
    _replyOrder.push_back(check.firstGo);
    _replyBytes += reply.size();
    // A key that came again is further back in the row too; only its newest place still counts.
    while (!_replyOrder.empty() && (_replies.size() > _limits.replies || _replyBytes > _limits.replyBytes ||
                                    _replyOrder.size() > 2 * _limits.replies)) {
        const std::string oldest = _replyOrder.front();
        _replyOrder.pop_front();
        const bool isNewerElsewhere = std::ranges::find(_replyOrder, oldest) != _replyOrder.end();
        if (isNewerElsewhere) continue;
        if (const auto found = _replies.find(oldest); found != _replies.end()) {
            _replyBytes -= found->second.size();
            _replies.erase(found);
        }
    }
}

void Replays::_Remember(const std::string& name, int time) {
    if (_known.insert(name).second) _byTime.emplace(time, name);
    const int expired = static_cast<int>(Clock::UnixSeconds()) - _limits.windowSeconds;
    while (!_byTime.empty() && (_byTime.begin()->first < expired || _byTime.size() > _limits.names)) {
        // Forgotten while it could still come again: from now on its time is too old.
        if (_byTime.begin()->first >= expired) _floor = std::max(_floor, _byTime.begin()->first);
        _known.erase(_byTime.begin()->second);
        _byTime.erase(_byTime.begin());
    }
}

}  // namespace Server
