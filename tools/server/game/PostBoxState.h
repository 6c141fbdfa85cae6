#pragma once

#include "data/enums/ListEnums.h"
#include "server/game/Player.h"

namespace Server {

// The post box's state, which other commands post into. A currency's amount is its quantity, and its value 0.
struct Parcel {
    int id = 0;
    DataType type{};
    int value = 0;
    int quantity = 1;
    RestrictRoute route{};
    std::string sender;
    int registTime = 0;
    int expireTime = 0;
    FIELDS(id, type, value, quantity, route, sender, registTime, expireTime);
};

struct Used {
    Parcel parcel;
    PostToUse use{};
    int time = 0;
    FIELDS(parcel, use, time);
};

struct PostBox : Object {
    static constexpr auto PartName = "postBox";

    bool isSeeded = false;
    // When the farm was made: the welcome parcels arrive then, whenever the box is first opened. 0 for a farm made
    // before this was kept, whose welcome arrives at the opening.
    int welcomeTime = 0;
    int lastId = 0;
    // In the order they were put in, which is not always that of their arrival.
    std::vector<Parcel> parcels;
    // The oldest first.
    std::vector<Used> history;
    FIELDS(isSeeded, welcomeTime, lastId, parcels, history);
};

// Puts a reward, as the reward records carry it, into the player's box.
inline void PostTo(const Player& player, const DataTypeValue& reward, RestrictRoute route, const std::string& sender) {
    auto& box = player.Part<PostBox>();
    const bool isItem = reward.type == DataType::Farm || reward.type == DataType::Costume;
    box.parcels.push_back({++box.lastId, reward.type, isItem ? reward.value : 0,
                           isItem ? reward.quantity : reward.value, route, sender, player.request.now, 0});
}

}  // namespace Server
