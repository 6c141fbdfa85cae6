// The oceans that a player can explore.

#include "data/master/Explore.h"
#include "data/response/OceanReplies.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

Ref<ResponseGetOcean> GetOceans(Request& request) {
    const auto reply = Make<ResponseGetOcean>();
    reply->user_profile = Replies::UserProfile(Player(request));
    const auto area = reply->ocean_area = Make<UserOceanArea>();
    for (const auto& ocean : Masters().Explores->Oceans) {
        if (ocean->type != OceanType::Normal) continue;
        const auto row = area->oceans.emplace_back(Make<UserOcean>());
        row->ocean_id = static_cast<std::int16_t>(ocean->oceanId);
        row->base_discover_rate = ocean->discoverBaseRate;
    }
    if (!area->oceans.empty()) area->start_ocean_id = area->oceans.front()->ocean_id;
    return reply;
}

const Command OceansCommand("sm_get_ocean.php", GetOceans);

}  // namespace

}  // namespace Server
