// Companions move between the farms and the deposit.

#include "data/response/OtomoReplies.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using Locate = UserFarmItemLocate;

struct Relocation : Object {
    struct Body {
        int asset_id = 0;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::uint8_t d = 0;
        FIELDS(asset_id, x, y, d);
    };

    Locate locate{};
    std::vector<Body> materials;
    FIELDS(locate, materials);
};

bool HousesCompanions(const Player& player, Locate locate) {
    if (locate == Locate::Farm2) return player.Part<Land>().Find(FarmNo::Sub) != nullptr;
    return locate == Locate::Farm || locate == Locate::Deposit;
}

void Relocate(const Player& player, Locate locate, const Relocation::Body& body) {
    const auto item = player.FindItem(body.asset_id);
    const auto companion = item ? player.FindCompanion(item->objectId) : nullptr;
    if (!companion || !HousesCompanions(player, item->locate))
        Refuse(ResponseCode::NgRequestInvalid, "That companion is not here.");

    const Relocation::Body place = locate == Locate::Deposit ? Relocation::Body{} : body;
    item->locate = locate;
    item->x = place.x;
    item->y = place.y;
    item->dir = place.d;
    companion->locate = static_cast<std::uint8_t>(locate);
    player.MarkChanged(item);
}

Ref<ResponseOtomoChangeLocate> ChangeLocate(Request& request) {
    const Player player(request);
    const auto relocation = request.Record<Relocation>("pick");
    if (!HousesCompanions(player, relocation->locate))
        Refuse(ResponseCode::NgRequestInvalid, "Companions cannot live there.");
    for (const auto& body : relocation->materials) Relocate(player, relocation->locate, body);

    const auto reply = Make<ResponseOtomoChangeLocate>();
    reply->user_profile = Replies::UserProfile(player);
    if (relocation->locate == Locate::Deposit &&
        CountOf(player.ItemsAt(Locate::Deposit)) > reply->user_profile->otomo_store_max)
        Refuse(ResponseCode::NgOtomoStoreFull, "There is no room for another companion.");
    reply->update_data = Replies::ItemChanges(player);
    return reply;
}

const Command ChangeLocateCommand("sm_otomo_change_locate.php", ChangeLocate);

}  // namespace

}  // namespace Server
