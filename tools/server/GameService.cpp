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

GameService::GameService(const std::string& databasePath, std::string baseUrl)
    : _database(databasePath), _baseUrl(std::move(baseUrl)) {
    Store::CreateTables(_database);
}

std::string GameService::Execute(const std::string& name, const WebForm& form, const Refusal* refusal) {
    const Command* command = Command::Find(name);
    if (!command) return Wire::Rejected(ResponseCode::NotSupportAction, "there is no command " + name);
    try {
        return _Run(*command, NeedsLogin(name), form, refusal);
    } catch (const std::exception& error) {
        Log::Exception(std::current_exception());
        return Wire::Rejected(ResponseCode::NgFatalError, fmt::format("{}: {}", name, error.what()));
    }
}

std::string GameService::_Run(const Command& command, bool needsLogin, const WebForm& form, const Refusal* refusal) {
    Store store(_database);
    Request request(store, form, _baseUrl);
    if (const auto player = store.FindByLoginKey(request.TextOr(GameAPIUtility::RequestKeySvkey))) {
        request.SignIn(*player);
    } else if (needsLogin) {
        return Wire::Rejected(ResponseCode::SvkeyError, "the login key is not valid");
    }

    const std::string keyBefore = LoginKeyOf(request);
    try {
        if (refusal) throw *refusal;
        const Ref<ResponseBase> reply = command.run(request);
        if (request.IsSignedIn()) {
            for (const auto hook : ReplyHook::All()) hook(request, *reply);
            _lastPlayerId = request.Player().Id();
        }
        // A player who has just deleted the account still needs a key in this last reply.
        const std::string keyAfter = LoginKeyOf(request);
        FillHeader(*reply->header, request, keyAfter.empty() ? keyBefore : keyAfter);
        const std::string json = command.write(*reply);
        store.Commit();
        return Wire::Wrapped(json);
    } catch (const Refusal& refused) {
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
        Request request(store, WebForm::Parse(incoming.body), _baseUrl);
        const Outgoing answer = endpoint.run(request, incoming.path.substr(endpoint.prefix.size()));
        store.Commit();
        return answer;
    } catch (const std::exception& error) {
        return {.status = 400, .body = error.what()};
    }
}

void GameService::Edit(const Callback<void(Request&)>& function) {
    Store store(_database);
    Request request(store, {}, _baseUrl);
    if (const auto player = store.FindAccount(_lastPlayerId)) request.SignIn(*player);
    function(request);
    store.Commit();
    if (request.IsSignedIn()) _lastPlayerId = request.Player().Id();
}

}  // namespace Server
