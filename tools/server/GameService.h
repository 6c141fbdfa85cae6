#pragma once

#include "server/Command.h"
#include "server/QuietLog.h"

namespace Server {

// Runs commands on the stand-in's state, one transaction each.
class GameService {
public:
    // An empty path keeps the state in memory.
    GameService(const std::string& databasePath, std::string baseUrl, QuietLog::Limits logLimits = {},
                SenderLimits::Rules senderRules = {});

    // The reply's envelope. With `refusal`, the command is refused in place of being run.
    std::string Execute(const std::string& name, const WebForm& form, const Refusal* refusal = nullptr,
                        const std::string& address = {});
    Outgoing Answer(const Endpoint& endpoint, const Incoming& incoming);
    // Runs the function in a transaction, signed in as the player who was last heard from, if any.
    void Edit(const Callback<void(Request&)>& function);
    // Runs the function in a transaction that changes nothing, signed in as nobody.
    void Look(const Callback<void(Request&)>& function);
    // Where the state is kept, for what else must survive a restart with it. Used under the same lock as the rest.
    Database& State() { return _database; }

private:
    std::string _Run(const Command& command, bool needsLogin, const WebForm& form, const Refusal* refusal,
                     const std::string& address);

    Database _database;
    std::string _baseUrl;
    QuietLog _log;
    SenderLimits _limits;
    int _lastPlayerId = 0;
};

}  // namespace Server
