#pragma once

#include "data/DataLinkage.h"
#include "data/response/AccountReplies.h"
#include "server/game/Player.h"

namespace Server {

// The stand-in also plays the outside sign-in services. Each knows one person, the one at this computer, who is
// always signed in there: the first visit links a farm to the service, and every later one leads to that farm. A
// visit must bring a ticket that the stand-in gave out: a player's, or one that a device without a farm was given
// once.
struct OutsideLogin : Object {
    static constexpr auto PartName = "outside_login";

    AccountType type = AccountType::None;
    FIELDS(type);

    // The service that a farm is linked to, so that its farm is found without looking at every account.
    static std::vector<std::string> Lookups(const OutsideLogin& login);

    // The services' pages. For a player they carry a ticket, so that the page knows whose farm to link.
    static void FillAddresses(ResponseCheck& reply, Request& request, const std::optional<Player>& player);
};

}  // namespace Server
