#pragma once

#include "server/Command.h"

namespace Server {

// Runs commands on the stand-in's state, one transaction each.
class GameService {
public:
    // An empty path keeps the state in memory.
    GameService(const std::string& databasePath, std::string baseUrl);

    // The reply's envelope. With `refusal`, the command is refused in place of being run.
    std::string Execute(const std::string& name, const WebForm& form, const Refusal* refusal = nullptr);
    Outgoing Answer(const Endpoint& endpoint, const Incoming& incoming);
    // Runs the function in a transaction, signed in as the player who was last heard from, if any.
    void Edit(const Callback<void(Request&)>& function);

private:
    std::string _Run(const Command& command, bool needsLogin, const WebForm& form, const Refusal* refusal);

    Database _database;
    std::string _baseUrl;
    int _lastPlayerId = 0;
};

}  // namespace Server
