/*
 * Sorts each request into a command, an endpoint's answer, a test control post or a file, and
 * answers it. Commands are unwrapped and prepared before `_oneAtATime` is taken, so that slow work
 * does not hold up other requests; the answer itself is made under that lock. _Answer, _File and
 * _SenderOf take no lock themselves and count on the caller to hold it, as the mutex cannot be
 * locked twice by one thread. With `isTest`, commands, endpoints and files pass through
 * Control::Intercept, which may hand a refusal on.
 */
#include "server/StandIn.h"

#include "api/GameAPIUtility.h"
#include "platform/base/Files.h"
#include "server/Wire.h"
#include "server/game/Credentials.h"
#include "server/game/Masters.h"

namespace Server {

namespace {

constexpr std::string_view AssetsPrefix = "/assets/";
constexpr std::string_view PagesPrefix = "/pages/";
constexpr auto JsonType = "application/json";

const Outgoing NotFound{.status = 404, .body = "not found"};
// Far beyond what the game posts.
constexpr std::size_t SmallBodyBytes = 64 << 10;
// The one answer to every request that cannot be unwrapped, whatever the cause.
constexpr auto Undecipherable = "the request cannot be read";

std::string ContentTypeOf(std::string_view path) {
    static constexpr std::pair<const char*, const char*> Types[] = {{".html", "text/html; charset=utf-8"},
                                                                    {".css", "text/css"},
                                                                    {".json", JsonType},
                                                                    {".png", "image/png"},
                                                                    {".svg", "image/svg+xml"}};
    for (const auto& [extension, type] : Types) {
        if (path.ends_with(extension)) return type;
    }
    return "application/octet-stream";
}

Outgoing ReadFile(const std::string& folder, const std::string& name) {
    // A name that is turned down gets the same 404 as a file that cannot be read, so the reply
    // does not tell them apart.
    const auto bytes = Files::IsSafeRelativePath(name) ? Files::Read(folder + '/' + name) : std::nullopt;
    return bytes ? Outgoing{.contentType = ContentTypeOf(name), .body = *bytes} : NotFound;
}

}  // namespace

// `_options` is declared before `_service`, so it is already filled when the service reads it. The
// parameter has been moved from by then, which is why everything here reads the member.
StandIn::StandIn(Options options)
    : _options(std::move(options)),
      _service(_options.dataFolder.empty() ? "" : _options.dataFolder + "/server.db", _options.baseUrl,
               _options.logLimits, _options.senderRules) {
    SetContentFolder(_options.contentFolder);
    Credentials::SetHashRounds(_options.passwordHashRounds);
}

Outgoing StandIn::Answer(const Incoming& incoming) {
    // The folder before the name is dropped, so /android/ and /ios/ lead to the same command.
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
    const std::string name = incoming.path.substr(incoming.path.rfind('/') + 1);
    const bool isCommand = incoming.isPost && name.ends_with(".php") && !Endpoint::Find(incoming.path);
    if (isCommand) return _Command(name, incoming);
    const bool isControl = _options.isTest && incoming.isPost && incoming.path == "/test/control";
    const SetUpAction::Ahead* ahead = isControl ? Control::Prepare(incoming.body) : nullptr;
    // Declared before the lock, so it runs after the lock is released, however the answer ends.
    const ScopeExit forget([ahead] {
        if (ahead) ahead->forget();
    });
    const std::scoped_lock lock(_oneAtATime);
    return _Answer(incoming);
}

Outgoing StandIn::_Answer(const Incoming& incoming) {
    if (const Endpoint* endpoint = Endpoint::Find(incoming.path)) {
        const auto answer = [&](const Refusal*) { return _service.Answer(*endpoint, incoming); };
        // The rest of the path may carry a ticket: any process on the machine may read the record.
        return _options.isTest ? _control.Intercept(incoming.path, {}, answer, endpoint->prefix) : answer(nullptr);
    }
    if (!incoming.isPost) return _File(incoming.path);
    if (_options.isTest && incoming.path == "/test/control") {
        try {
            return {.body = _control.Run(incoming.body)};
        } catch (const std::exception& error) {
            return {.status = 400, .body = error.what()};
        }
    }
    return NotFound;
}

Outgoing StandIn::_Command(const std::string& name, const Incoming& incoming) {
    WebForm form;
    std::string wrapped;
    try {
        // A body of exactly 65536 bytes still goes in the small row. The permit is given back by
        // the ScopeExit even when ReadRequest throws; otherwise each unreadable request would use
        // one up for good. It is back before the handler below waits for the lock.
        auto& unwrapping = incoming.body.size() <= SmallBodyBytes ? _unwrappingSmall : _unwrapping;
        unwrapping.acquire();
        const ScopeExit release([&unwrapping] { unwrapping.release(); });
        form = Wire::ReadRequest(incoming.body, &wrapped);
    } catch (const std::exception&) {
        // Which step failed stays in the log: told to the sender, it would let them read a captured request.
        const std::scoped_lock lock(_oneAtATime);
        _log.Exception(std::current_exception());
        return {.contentType = JsonType, .body = Wire::Rejected(ResponseCode::Input_data_fault, Undecipherable)};
    }
    const Preparation* preparation = Preparation::Find(name);
    const ScopeExit forget([preparation] {
        if (preparation) preparation->forget();
    });
    if (preparation) {
        // The lock is held for each look only, so the rest of a preparation runs beside other
        // requests. A function passed to it must not look again from inside, as that would lock
        // the mutex twice. This comes before the replay check, so a repeated request is prepared
        // too.
        preparation->prepare(form, SenderClassOf(incoming.address), [this](const Callback<void(Request&)>& function) {
            const std::scoped_lock lock(_oneAtATime);
            _service.Look(function);
        });
    }

    const std::scoped_lock lock(_oneAtATime);
    const auto execute = [&](const Refusal* refusal) {
        // A request that came before is answered as it was then, and run only once.
        const Replays::Check check =
            _replays.Look(wrapped, form, _SenderOf(form), static_cast<int>(Clock::UnixSeconds()));
        if (check.verdict == Replays::Verdict::Stale)
            return Outgoing{.contentType = JsonType,
                            .body = Wire::Rejected(ResponseCode::SecurityTimeError, "the request is out of date")};
        // Seen, but its reply is no longer kept: the game asks afresh, as after a lost connection.
        if (check.verdict == Replays::Verdict::Seen)
            return Outgoing{.contentType = JsonType,
                            .body = check.reply.value_or(
                                Wire::Rejected(ResponseCode::No_cache_data, "the reply is no longer kept"))};
        Outgoing answer{.contentType = JsonType, .body = _service.Execute(name, form, refusal, incoming.address)};
        // Kept under the same check that found the request new. If Execute throws, nothing is kept
        // here.
        _replays.Keep(check, answer.body);
        return answer;
    };
    return _options.isTest ? _control.Intercept(name, form, execute) : execute(nullptr);
}

// An account can be had only at a pace; a login key as sent could be anything.
std::string StandIn::_SenderOf(const WebForm& form) {
    // A missing key and one that fits no account both leave the sender anonymous, so made-up keys
    // do not make new senders.
    std::string sender = Replays::Anonymous;
    _service.Look([&](Request& request) {
        if (const auto account = request.store.FindByLoginKey(form.Find(GameAPIUtility::RequestKeySvkey).value_or("")))
            sender = fmt::format("account {}", account->Id());
    });
    return sender;
}

Outgoing StandIn::_File(const std::string& path) {
    const auto read = [&](const Refusal*) {
        // Assets keep their first folder and pages lose theirs: /assets/a.png is read from
        // assets/a.png in the content folder, /pages/a.html from a.html in the pages folder.
        if (path.starts_with(AssetsPrefix)) return ReadFile(_options.contentFolder, path.substr(1));
        if (path.starts_with(PagesPrefix)) return ReadFile(_options.pagesFolder, path.substr(PagesPrefix.size()));
        return NotFound;
    };
    return _options.isTest ? _control.Intercept(path, {}, read) : read(nullptr);
}

}  // namespace Server
