/*
 * Runs each command, web request or set-up function on a Store and a Request of its own, over one
 * shared database. Changes last only if Commit is reached; a refusal or an exception leaves before
 * it. _Run turns a refusal into an ordinary reply with an error in its header, while Execute logs
 * other exceptions and rejects the command. Nothing here takes a lock, so callers must not
 * overlap.
 */
#include "server/GameService.h"

#include "api/GameAPIUtility.h"
#include "server/Wire.h"

namespace Server {

namespace {

void FillHeader(Header& header, const Request& request, const std::string& loginKey) {
    header.time = request.now;
    header.game_version = GameAPIUtility::GameVersion;
    header.app_version = request.TextOr(GameAPIUtility::RequestKeyAppVersion);
    header.data_version = Wire::DataVersion;
    header.svkey = loginKey;
}

// The login answers with a key, but cannot be expected to bring one.
bool NeedsLogin(const std::string& name) { return GameAPIUtility::UsesSvkey(name) && name != "sm_login.php"; }

std::string LoginKeyOf(const Request& request) { return request.IsSignedIn() ? request.Player().LoginKey() : ""; }

}  // namespace

GameService::GameService(const std::string& databasePath, std::string baseUrl, QuietLog::Limits logLimits,
                         SenderLimits::Rules senderRules)
    : _database(databasePath), _baseUrl(std::move(baseUrl)), _log(logLimits), _limits(senderRules) {
    Store::CreateTables(_database);
}

std::string GameService::Execute(const std::string& name, const WebForm& form, const Refusal* refusal,
                                 const std::string& address) {
    const Command* command = Command::Find(name);
    if (!command) return Wire::Rejected(ResponseCode::NotSupportAction, "there is no command " + name);
    try {
        return _Run(*command, NeedsLogin(name), form, refusal, address);
    } catch (const std::exception& error) {
        // The cause stays in the log: it may quote what the sender sent, or tell them how the stand-in is made.
        _log.Exception(std::current_exception());
        return Wire::Rejected(ResponseCode::NgFatalError, name + " failed");
    }
}

std::string GameService::_Run(const Command& command, bool needsLogin, const WebForm& form, const Refusal* refusal,
                              const std::string& address) {
    Store store(_database);
    Request request(store, form, _baseUrl, _limits, address);
    // A valid key signs the player in even where none is needed. An unknown one stops only the
    // commands that need a login.
    if (const auto player = store.FindByLoginKey(request.TextOr(GameAPIUtility::RequestKeySvkey))) {
        request.SignIn(*player);
    } else if (needsLogin) {
        return Wire::Rejected(ResponseCode::SvkeyError, "the login key is not valid");
    }

    // Read ahead of the try, since the command may change the key or delete the account, and the
    // refusal below needs it too.
    const std::string keyBefore = LoginKeyOf(request);
    try {
        // Thrown here, a refusal from outside takes the same path as the command's own. An invalid
        // login key has already been answered by now.
        if (refusal) throw *refusal;
        const Ref<ResponseBase> reply = command.run(request);
        // Asked after the run, so a command that signs its player in gets the hooks too, and one
        // that leaves nobody signed in does not.
        if (request.IsSignedIn()) {
            for (const auto hook : ReplyHook::All()) hook(request, *reply);
            _lastPlayerId = request.Player().Id();
        }
        // A player who has just deleted the account still needs a key in this last reply.
        const std::string keyAfter = LoginKeyOf(request);
        // A login goes from no key to a new one and sends the new one; a deletion leaves none, so
        // the old one is sent.
        FillHeader(*reply->header, request, keyAfter.empty() ? keyBefore : keyAfter);
        // Written before the commit: if this throws, the changes are not kept while the sender is
        // told of a failure.
        const std::string json = command.write(*reply);
        store.Commit();
        return Wire::Wrapped(json);
    } catch (const Refusal& refused) {
        // A fresh reply carries nothing the command had half filled in. It names the key from
        // before the run, as a new one would be lost with the uncommitted changes.
        ResponseBase reply;
        FillHeader(*reply.header, request, keyBefore);
        reply.header->error->code = refused.code;
        reply.header->error->message = refused.what();
        return Wire::Wrapped(ToJson(reply));
    }
}

Outgoing GameService::Answer(const Endpoint& endpoint, const Incoming& incoming) {
    try {
        Store store(_database);
        Request request(store, WebForm::Parse(incoming.body), _baseUrl, _limits, incoming.address);
        // With the prefix "/news/", the path "/news/12" hands on "12". The endpoint must be one
        // whose prefix the path begins with.
        const Outgoing answer = endpoint.run(request, incoming.path.substr(endpoint.prefix.size()));
        // An error status that the handler returns is still committed; only a throw skips this.
        store.Commit();
        return answer;
    } catch (const Refusal& refusal) {
        return {.status = 400, .body = refusal.what()};
    } catch (const std::exception&) {
        _log.Exception(std::current_exception());
        return {.status = 400, .body = "the request cannot be served"};
    }
}

void GameService::Edit(const Callback<void(Request&)>& function) {
    Store store(_database);
    Request request(store, {}, _baseUrl, _limits);
    // The id is 0 until a player has been remembered. When no account is found, the function runs
    // with nobody signed in.
    if (const auto player = store.FindAccount(_lastPlayerId)) request.SignIn(*player);
    function(request);
    store.Commit();
    // Comes after the commit, so a function that throws leaves the remembered player as it was.
    if (request.IsSignedIn()) _lastPlayerId = request.Player().Id();
}

void GameService::Look(const Callback<void(Request&)>& function) {
    Store store(_database);
    Request request(store, {}, _baseUrl, _limits);
    function(request);
}

}  // namespace Server
