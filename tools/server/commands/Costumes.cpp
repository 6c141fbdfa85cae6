/*
 * Answers two requests about a player's closet: one lists the costumes in it by type, the other
 * replaces the outfit worn. Both work on the player's Closet part, where the first reads the
 * costume ids and the second rewrites the outfit. A listed uid is just the costume's position
 * among those ids, counted from 1, so it shifts if their order changes.
 */
#include "data/master/Costume.h"
#include "data/response/MyHomeReplies.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using namespace MyHome;

struct Outfit : Object {
    struct Piece {
        int uid = 0;
        int color = 0;
        FIELDS(uid, color);
    };

    std::vector<Piece> equip_orders;
    FIELDS(equip_orders);
};

Ref<ResponseMyHomeGetCostume> GetCloset(Request& request) {
    const auto reply = Make<ResponseMyHomeGetCostume>();
    reply->user_profile = Replies::UserProfile(Player(request));
    const auto lists = reply->costumes = Make<Costumes>();
    // By a costume's type, from 1. All further types are goods.
    const std::array shelves{&lists->body, &lists->eye, &lists->hair, &lists->clothe, &lists->goods};
    int closetId = 0;
    for (const int costumeId : request.Part<Closet>().costumeIds) {
        const int type = Masters().Avatars->GetItem(costumeId)->type;
        // Type 3 goes to index 2, hair; type 7 is cut to 5 and lands at index 4, goods.
        const auto row =
            shelves.at(std::min<std::size_t>(type, shelves.size()) - 1)->emplace_back(Make<MyHome::Costume>());
        row->uid = ++closetId;
        row->aid = costumeId;
        row->parts_type = type;
    }
    return reply;
}

Ref<ResponseMyHomeSetCostume> Dress(Request& request) {
    const Player player(request);
    const auto outfit = request.Record<Outfit>("option");
    if (outfit->equip_orders.empty()) Refuse(ResponseCode::NgRequestInvalid, "Please put something on.");
    // The order replaces the whole outfit, so a piece left out of it comes off.
    player.Part<Closet>().outfit.clear();
    for (const Outfit::Piece& piece : outfit->equip_orders) player.Wear(piece.uid, piece.color);

    const auto reply = Make<ResponseMyHomeSetCostume>();
    reply->user_profile = Replies::UserProfile(player);
    reply->user_avatar = player.Part<Closet>().outfit;
    return reply;
}

const Command ClosetCommand("sm_myhome_get_costume.php", GetCloset);
const Command DressCommand("sm_myhome_set_costume.php", Dress);

}  // namespace

}  // namespace Server
