#pragma once

#include "server/Exchange.h"
#include "server/Request.h"

namespace Server {

// Gives the true answer to a request or, handed a refusal, the answer that refuses it.
using Serve = Callback<Outgoing(const Refusal* refusal)>;

// Answers a request in a wrong way, with or without serving it.
using Fault = Callback<Outgoing(const Serve& serve)>;

// From the words of a "fail" line (see Control.h). Throws DataError.
Fault ParseFault(const std::vector<std::string>& words);

}  // namespace Server
