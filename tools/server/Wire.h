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

// No request of the game's unwraps to more than a posted body may hold; one that inflates further is refused
// before it takes the memory.
constexpr std::size_t MaxRequestBytes = 16 << 20;

// The inner form of a posted body, and its wrapped text in `wrapped`. Throws DataError.
WebForm ReadRequest(std::string_view body, std::string* wrapped = nullptr);
// An accepted envelope around a reply record.
std::string Wrapped(std::string_view replyJson);
// An envelope that refuses the request outright.
std::string Rejected(ResponseCode code, const std::string& message);

}  // namespace Server::Wire
