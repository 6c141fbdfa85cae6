/*
 * Carries out one-line text orders against the running game service, and stands between incoming
 * requests and their answers. Run picks the order by its first word: state, stock and set-up
 * orders work inside GameService::Edit, while the others use the clock or the members. Orders to
 * fail only queue a fault; Intercept uses it up later, when a matching request arrives. Intercept
 * also fills the record that the received, last and count orders read.
 */
#include "server/control/Control.h"

#include "api/GameAPIUtility.h"
#include "platform/net/Crypto.h"
#include "server/control/StateAccess.h"
#include "server/game/Player.h"

namespace Server {

namespace {

// Empty when there is none left.
std::string TakeWord(std::vector<std::string>& words) {
    if (words.empty()) return {};
    const std::string word = words.front();
    words.erase(words.begin());
    return word;
}

// An empty result leaves the words untouched, so optional words can be tried one after another and
// the next parser still finds its own.
std::string TakeWordIf(std::vector<std::string>& words, std::string_view prefix) {
    return !words.empty() && words.front().starts_with(prefix) ? TakeWord(words) : "";
}

std::int64_t ToNumber(const std::string& word) {
    const auto number = Strings::ParseInt64(word);
    if (!number) throw DataError(fmt::format("expected a number, not \"{}\"", word));
    return *number;
}

// "sm_url" becomes "sm_url.php", and a word beginning with "/" is taken as it stands. Any other
// word stays: in "fail drop" the target is empty and "drop" is left for ParseFault.
std::string TakeTarget(std::vector<std::string>& words) {
    const std::string command = TakeWordIf(words, "sm_");
    if (command.empty()) return TakeWordIf(words, "/");
    return command.ends_with(".php") ? command : command + ".php";
}

// Names are compared by their end, so "/a.png" meets "/img/a.png". An empty target meets commands
// only, and "/" alone meets every file.
bool Matches(const std::string& target, const std::string& name) {
    const bool isFile = name.starts_with('/');
    if (target.empty()) return !isFile;
    return target == "/" ? isFile : name.ends_with(target);
}

// What proves who a player is. Any process on the machine may ask for the record, so these are left out of it.
constexpr std::string_view SecretFields[] = {
    GameAPIUtility::RequestKeySvkey, "user_key", "pass", "password", "passcode", "install_id"};

// A value longer than `valueBytes` keeps its beginning, which is what a journey looks at.
std::string Describe(const std::string& name, const WebForm& form, std::size_t valueBytes) {
    std::string line = name;
    for (const auto& [key, value] : form.Fields()) {
        if (std::ranges::count(SecretFields, key) > 0) continue;
        const bool isLong = value.size() > valueBytes;
        // Line breaks are escaped because the answers hold one request per line. The cut comes
        // first, so escaping can make the shown part longer than valueBytes.
        line += fmt::format(" {}={}", key, Strings::Replace(isLong ? value.substr(0, valueBytes) : value, "\n", "\\n"));
        if (isLong) line += "...";
    }
    return line;
}

std::string RunClock(std::vector<std::string> words) {
    const std::string verb = TakeWord(words);
    if (verb == "set" || verb == "skip") {
        // "skip 3600" is added to the clock's present reading, while "set" takes its number as the
        // time itself. Without a verb the clock is only read.
        Clock::SetVirtual(ToNumber(TakeWord(words)) + (verb == "skip" ? Clock::UnixSeconds() : 0));
    } else if (!verb.empty()) {
        throw DataError("the clock can be set or skipped");
    }
    return std::to_string(Clock::UnixSeconds());
}

// The leading "@" is still on `who`, hence the substr: "@12" looks up account 12. An empty `who`
// means the signed-in player.
Account Whose(Request& request, const std::string& who) {
    if (who == "@world") return request.store.World();
    if (who.empty() && request.IsSignedIn()) return request.Player();
    if (who.empty()) throw DataError("no player has signed in yet");
    const auto account = request.store.FindAccount(static_cast<int>(ToNumber(who.substr(1))));
    if (!account) throw DataError("there is no account " + who);
    return *account;
}

// What proves who a player is, or leads to their farm, in the state. Any process on the machine may ask for it, so
// these are shown only as a digest, which tells one key from another and nothing more, and cannot be set.
constexpr std::string_view SecretState[] = {
    "credentials.userKey",      "credentials.salt",         "credentials.passwordHash",     "credentials.passcode",
    "credentials.signInTicket", "credentials.knownDevices", "outside_login_tickets.tickets"};

// The dot check keeps "credentialsX" from counting as part of "credentials". The index is in
// range, since a path that starts with `whole` and is not equal to it must be longer.
bool IsWithin(std::string_view path, std::string_view whole) {
    return path == whole || (path.starts_with(whole) && path[whole.size()] == '.');
}

// An empty string stays empty, which shows that nothing is set. Arrays are masked item by item, so
// their length remains visible.
Json Masked(const Json& json) {
    if (json.IsString() && !json.AsString().empty())
        return "hidden " + Crypto::Sha256Hex(json.AsString()).substr(0, 16);
    if (!json.IsArray()) return json;
    Json::Array items;
    for (const Json& item : json.Items()) items.push_back(Masked(item));
    return items;
}

// The state at the path, with every secret in it masked.
Json WithoutSecrets(const Json& json, const std::string& path) {
    Json shown = json;
    for (const std::string_view secret : SecretState) {
        // This test has to come first: for a path equal to the secret, the substr below would
        // start past the end and throw.
        if (IsWithin(path, secret)) return Masked(json);
        if (!IsWithin(secret, path)) continue;
        // For the path "credentials" and the secret "credentials.salt", this is "salt", and only
        // that value is replaced.
        const std::string inside(secret.substr(path.size() + 1));
        const Json* value = &json;
        for (const std::string& key : Strings::Split(inside, '.'))
            value = value && value->IsObject() ? value->Find(key) : nullptr;
        // A secret that is absent is skipped, so masking adds no keys to the answer.
        if (value) shown = WithValueAt(shown, inside, Masked(*value));
    }
    return shown;
}

std::string AccessState(GameService& service, std::vector<std::string> words, bool isSet) {
    const std::string who = TakeWordIf(words, "@");
    const std::string path = TakeWord(words);
    // Paths above a secret are barred too, since setting all of "credentials" would replace the
    // keys inside it.
    if (isSet && std::ranges::any_of(SecretState, [&](std::string_view secret) {
            return IsWithin(path, secret) || IsWithin(secret, path);
        }))
        throw DataError("what proves who a player is cannot be set");
    std::string answer;
    service.Edit([&](Request& request) {
        const Account account = Whose(request, who);
        // The JSON may span several words, so the rest of the line is joined again.
        if (isSet) SetState(account, path, Json::Parse(Strings::Join(words, " ")));
        // After a set, the value is read back from the account, so the answer shows what the part
        // made of it.
        answer = WithoutSecrets(GetState(account, path), path).Dump();
    });
    return answer;
}

// The warehouse's fill as the game shows it ("14/150"), or how many of one item are stored and on the main farm.
std::string CountStock(GameService& service, std::vector<std::string> words) {
    const std::string who = TakeWordIf(words, "@");
    const std::string item = TakeWord(words);
    if (!words.empty()) throw DataError("stock takes one item id at most");
    std::string answer;
    service.Edit([&](Request& request) {
        const Player player(request, Whose(request, who));
        if (item.empty()) {
            answer = fmt::format("{}/{}", player.WarehouseCount(), player.WarehouseMax());
            return;
        }
        const auto farmItemId = static_cast<int>(ToNumber(item));
        // Each placed item is an entry of its own, so the entries are counted.
        const auto placed = std::ranges::count(player.ItemsAt(UserFarmItemLocate::Farm), farmItemId,
                                               [](const auto& owned) { return owned->farmItemId; });
        answer = fmt::format("{} stored, {} placed", player.CountInWarehouse(farmItemId), placed);
    });
    return answer;
}

}  // namespace

std::string Control::Run(const std::string& line) {
    Words words = Strings::Words(line);
    const std::string verb = TakeWord(words);
    if (verb == "clock") return RunClock(words);
    if (verb == "get" || verb == "set") return AccessState(_service, words, verb == "set");
    if (verb == "stock") return CountStock(_service, words);
    if (verb == "exists") {
        const std::string who = TakeWordIf(words, "@");
        bool isThere = false;
        _service.Edit([&](Request& request) {
            isThere = static_cast<bool>(request.store.FindAccount(static_cast<int>(ToNumber(who.substr(1)))));
        });
        return isThere ? "yes" : "no";
    }
    if (verb == "received") return Strings::Join(_ReceivedLines(words), "\n");
    if (verb == "count") return std::to_string(_ReceivedLines(words).size());
    if (verb == "last") {
        const Words lines = _ReceivedLines(words);
        return lines.empty() ? "" : lines.back();
    }

    if (verb == "fail") {
        _Fail(words);
    } else if (verb == "do") {
        _Do(words);
    } else if (verb == "forget") {
        _received.clear();
        _receivedBytes = 0;
    } else if (verb == "down" || verb == "up") {
        // Both words drop the waiting faults but keep the record. A fault ordered while down is
        // lost at "up", so order it afterwards.
        _isDown = verb == "down";
        _faults.clear();
    } else {
        throw DataError(fmt::format("\"{}\" is no control word", verb));
    }
    return {};
}

// Null means there is nothing to prepare, either because the line is no "do" or because its action
// has no such part. An unknown action is not reported here; _Do does that.
const SetUpAction::Ahead* Control::Prepare(const std::string& line) {
    Words words = Strings::Words(line);
    if (TakeWord(words) != "do") return nullptr;
    const SetUpAction::Ahead* ahead = SetUpAction::FindAhead(TakeWord(words));
    if (ahead) ahead->prepare(words);
    return ahead;
}

Outgoing Control::Intercept(const std::string& name, const WebForm& form, const Serve& serve,
                            const std::string& recorded) {
    // While down, requests are neither recorded nor counted against a waiting fault.
    if (_isDown) return {.delivery = Outgoing::Delivery::Dropped};
    const std::string& shown = recorded.empty() ? name : recorded;
    _received.push_back({shown, Describe(shown, form, _limits.valueBytes)});
    _receivedBytes += _received.back().line.size();
    // The oldest lines go until both limits hold. A single line above receivedBytes is removed as
    // well; the record is then empty with 0 bytes, which ends the loop.
    while (_received.size() > _limits.receivedLines || _receivedBytes > _limits.receivedBytes) {
        _receivedBytes -= _received.front().line.size();
        _received.pop_front();
    }

    // The earliest matching fault wins. After "fail x2 drop" and "fail stall", two commands are
    // dropped, the third stalls and the fourth is served.
    const auto waiting =
        std::ranges::find_if(_faults, [&](const WaitingFault& it) { return Matches(it.target, name); });
    if (waiting == _faults.end()) return serve(nullptr);
    // The fault is copied because erase destroys the queued one before it is called.
    const Fault fault = waiting->fault;
    if (--waiting->times <= 0) _faults.erase(waiting);
    return fault(serve);
}

void Control::_Fail(Words words) {
    const std::string target = TakeTarget(words);
    const std::string times = TakeWordIf(words, "x");
    // ParseFault sees only the words after the target and the count. If it throws, nothing is
    // queued. "sm_url x3 http 503" gives the target "sm_url.php", 3 times and the words "http
    // 503".
    _faults.push_back({target, times.empty() ? 1 : static_cast<int>(ToNumber(times.substr(1))), ParseFault(words)});
}

Control::Words Control::_ReceivedLines(Words words) const {
    const std::string target = TakeTarget(words);
    // Without this check, "count url" would leave the target empty and count every command.
    if (!words.empty()) throw DataError(fmt::format("\"{}\" is neither a command nor a path", words.front()));
    Words lines;
    for (const Received& received : _received) {
        if (Matches(target, received.name)) lines.push_back(received.line);
    }
    return lines;
}

void Control::_Do(Words words) {
    const std::string name = TakeWord(words);
    const SetUpAction::Function action = SetUpAction::Find(name);
    // An unknown name is refused before Edit is entered; the remaining words are the action's
    // arguments.
    if (!action) throw DataError(fmt::format("there is no set-up action \"{}\"", name));
    _service.Edit([&](Request& request) { action(request, words); });
}

}  // namespace Server
