#include "server/game/PlayerState.h"

namespace Server {

ResponseUserAlbumDataUpdate& Album::EntryOf(AlbumType type, int id) {
    for (const auto& entry : entries) {
        if (entry->type == type && entry->id == id) return *entry;
    }
    const auto entry = entries.emplace_back(Make<ResponseUserAlbumDataUpdate>());
    entry->type = type;
    entry->id = id;
    return *entry;
}

Land::Farm* Land::Find(FarmNo no) {
    const auto farm = std::ranges::find(farms, no, &Farm::no);
    return farm == farms.end() ? nullptr : &*farm;
}

}  // namespace Server
