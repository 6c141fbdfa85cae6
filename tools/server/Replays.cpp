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

std::int64_t ToInt64(const std::string& text) { return std::stoll(text); }

}  // namespace

Replays::Replays(Database& database, Limits limits) : _database(database), _limits(limits) {
    _database.Run("CREATE TABLE IF NOT EXISTS replay_names (name TEXT PRIMARY KEY, sender TEXT, time INTEGER)");
    _database.Run("CREATE INDEX IF NOT EXISTS replay_names_by_time ON replay_names (time)");
    _database.Run("CREATE INDEX IF NOT EXISTS replay_names_by_sender ON replay_names (sender, time)");
    _database.Run("CREATE TABLE IF NOT EXISTS replay_floors (sender TEXT PRIMARY KEY, floor INTEGER)");
    // Replies were once kept without their sender: those are let go, and their requests asked afresh.
    if (_database.Run("SELECT 1 FROM pragma_table_info('replay_replies') WHERE name = 'sender'").empty())
        _database.Run("DROP TABLE IF EXISTS replay_replies");
    // The row id tells the oldest reply.
    _database.Run("CREATE TABLE IF NOT EXISTS replay_replies (first TEXT PRIMARY KEY, reply TEXT, sender TEXT)");
    _database.Run("CREATE INDEX IF NOT EXISTS replay_replies_by_sender ON replay_replies (sender)");
    for (const auto& row : _database.Run("SELECT sender, count(*) FROM replay_names GROUP BY sender")) {
        _namesOf[row.at(0)] = static_cast<std::size_t>(ToInt64(row.at(1)));
        _names += _namesOf[row.at(0)];
    }
    // Anonymous requests once had a floor like any sender's.
    _database.Run("DELETE FROM replay_floors WHERE sender = ?", {std::string(Anonymous)});
    for (const auto& row :
         _database.Run("SELECT sender, sum(length(CAST(reply AS BLOB))) FROM replay_replies GROUP BY sender")) {
        _replyBytesOf[row.at(0)] = static_cast<std::size_t>(ToInt64(row.at(1)));
        _replyBytes += _replyBytesOf[row.at(0)];
    }
}

Replays::Check Replays::Look(std::string_view wrapped, const WebForm& form, const std::string& sender, int now) {
    const auto& fields = form.Fields();
    const std::vector<std::size_t> starts = CommonStarts(fields);
    const std::size_t firstGoEnd = starts.size() > 1 ? starts[1] : fields.size();
    WebForm firstGo;
    for (std::size_t i = 0; i < firstGoEnd; ++i) firstGo.AddField(fields[i].first, fields[i].second);

    Check check{.name = "wrapped " + Crypto::Sha256Hex(wrapped),
                .firstGo = "first " + Crypto::Sha256Hex(firstGo.Encode()),
                .sender = sender,
                .now = now};
    const auto floor = _database.Run("SELECT floor FROM replay_floors WHERE sender = ?", {check.sender});
    const auto time = std::ranges::find(fields, std::string(Keys::RequestKeyTime), &WebForm::Field::first);
    const auto seconds = time == fields.end() ? std::nullopt : Strings::ParseInt(time->second);
    if (!seconds || (!floor.empty() && *seconds <= ToInt64(floor[0].at(0))) || *seconds < now - _limits.windowSeconds ||
        *seconds > now + _limits.aheadSeconds) {
        check.verdict = Verdict::Stale;
        return check;
    }
    check.time = *seconds;
    check.isRetry = starts.size() > 1;
    const bool isLateFirstGo = !check.isRetry && _IsKnown(Retried(check.firstGo));
    if (_IsKnown(check.name) || (check.isRetry && _IsKnown(check.firstGo)) || isLateFirstGo) {
        check.verdict = Verdict::Seen;
        const auto reply = _database.Run("SELECT reply FROM replay_replies WHERE first = ?", {check.firstGo});
        if (!reply.empty()) check.reply = reply[0].at(0);
        // Anonymous requests are answered alike by a second run: one whose reply has gone is run again.
        if (!check.reply && sender == Anonymous) check.verdict = Verdict::New;
    }
    return check;
}

bool Replays::_IsKnown(const std::string& name) {
    return !_database.Run("SELECT 1 FROM replay_names WHERE name = ?", {name}).empty();
}

void Replays::Keep(const Check& check, const std::string& reply) {
    Database::Transaction transaction(_database);
    _Remember(check.name, check);
    _Remember(check.firstGo, check);
    if (check.isRetry) _Remember(Retried(check.firstGo), check);
    _DropReplies(_database.Run(
        "DELETE FROM replay_replies WHERE first = ? RETURNING length(CAST(reply AS BLOB)), sender", {check.firstGo}));
    _database.Run("INSERT INTO replay_replies VALUES (?, ?, ?)", {check.firstGo, reply, check.sender});
    _replyBytes += reply.size();
    _replyBytesOf[check.sender] += reply.size();
    _Forget(check.now);
    _FitReplies();
    transaction.Commit();
}

void Replays::_DropReplies(const std::vector<Database::Row>& rows) {
    for (const auto& row : rows) {
        const auto bytes = static_cast<std::size_t>(ToInt64(row.at(0)));
        _replyBytes -= bytes;
        if ((_replyBytesOf[row.at(1)] -= bytes) == 0) _replyBytesOf.erase(row.at(1));
    }
}

void Replays::_FitReplies() {
    const auto bytesOf = [&](const std::string& sender) {
        return _replyBytesOf.contains(sender) ? _replyBytesOf.at(sender) : 0;
    };
    const auto dropOldest = [&](const std::string& sender) {
        const auto dropped = _database.Run(
            "DELETE FROM replay_replies WHERE rowid = (SELECT min(rowid) FROM replay_replies WHERE sender = ?) "
            "RETURNING length(CAST(reply AS BLOB)), sender",
            {sender});
        _DropReplies(dropped);
        return !dropped.empty();
    };
    while (bytesOf(Anonymous) > _limits.anonymousReplyBytes && dropOldest(Anonymous)) {
    }
    while (_replyBytes - bytesOf(Anonymous) > _limits.replyBytes) {
        const auto most = std::ranges::max_element(
            _replyBytesOf, {}, [](const auto& entry) { return entry.first == Anonymous ? 0 : entry.second; });
        if (most == _replyBytesOf.end() || !dropOldest(std::string(most->first))) break;
    }
}

void Replays::_Remember(const std::string& name, const Check& check) {
    const auto inserted = _database.Run("INSERT INTO replay_names VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING 1",
                                        {name, check.sender, check.time});
    _names += inserted.size();
    _namesOf[check.sender] += inserted.size();
}

void Replays::_Forget(int now) {
    const int expired = now - _limits.windowSeconds;
    _Forgotten(_database.Run("DELETE FROM replay_names WHERE time < ? RETURNING name, sender, time", {expired}));
    // A floor below the window stops nothing that the window does not.
    _database.Run("DELETE FROM replay_floors WHERE floor < ?", {expired});
    const auto anonymousNames = [&] { return _namesOf.contains(Anonymous) ? _namesOf.at(Anonymous) : 0; };
    if (anonymousNames() > _limits.anonymousNames) _ForgetOldest(Anonymous, anonymousNames() - _limits.anonymousNames);
    const std::size_t anonymous = anonymousNames();
    if (_names - std::min(_names, anonymous) <= _limits.names) return;
    // Forgotten while they could still come again: from now on their sender's requests of that time are too old.
    const auto most = std::ranges::max_element(
        _namesOf, {}, [](const auto& entry) { return entry.first == Anonymous ? 0 : entry.second; });
    const auto [sender, count] = *most;
    const int floor = _ForgetOldest(sender, std::min(count, _names - anonymous - _limits.names));
    _database.Run(
        "INSERT INTO replay_floors VALUES (?, ?) ON CONFLICT (sender) DO UPDATE SET floor = max(floor, excluded.floor)",
        {sender, floor});
}

int Replays::_ForgetOldest(const std::string& sender, std::size_t count) {
    return _Forgotten(_database.Run(
        "DELETE FROM replay_names WHERE name IN "
        "(SELECT name FROM replay_names WHERE sender = ? ORDER BY time LIMIT ?) RETURNING name, sender, time",
        {sender, static_cast<std::int64_t>(count)}));
}

int Replays::_Forgotten(const std::vector<Database::Row>& rows) {
    int latest = std::numeric_limits<int>::min();
    for (const auto& row : rows) {
        const std::string& sender = row.at(1);
        latest = std::max(latest, static_cast<int>(ToInt64(row.at(2))));
        --_names;
        if (--_namesOf[sender] == 0) _namesOf.erase(sender);
        // A reply is kept under its first go's name.
        _DropReplies(_database.Run(
            "DELETE FROM replay_replies WHERE first = ? RETURNING length(CAST(reply AS BLOB)), sender", {row.at(0)}));
    }
    return latest;
}

}  // namespace Server
