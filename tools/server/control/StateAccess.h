#pragma once

#include "server/Store.h"

// A path is a part's name, then keys and array indexes, joined by ".": "mailbox.letters.0.title".
// One that leads nowhere throws DataError.
namespace Server {

Json GetState(const Account& account, const std::string& path);
// The index just past an array's end appends.
void SetState(const Account& account, const std::string& path, const Json& value);

// The same change to any JSON; this path names no part.
Json WithValueAt(const Json& json, const std::string& path, const Json& value);

}  // namespace Server
