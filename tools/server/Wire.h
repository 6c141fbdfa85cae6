#pragma once

#include "common/Prelude.h"
#include "data/GameType.h"
#include "data/response/ResponseCode.h"
#include "platform/net/WebForm.h"

// The server's side of the envelope.
namespace Server::Wire {

using namespace MrlApp;

// The stand-in serves the master data that the client was built with.
constexpr auto DataVersion = GameType::DataVersionDefault;

// The inner form of a posted body. Throws DataError.
WebForm ReadRequest(std::string_view body);
// An accepted envelope around a reply record.
std::string Wrapped(std::string_view replyJson);
// An envelope that refuses the request outright.
std::string Rejected(ResponseCode code, const std::string& message);

}  // namespace Server::Wire
