/*
 * Looks up album entries and farms by linear search; EntryOf adds a missing entry, while the other
 * lookups leave their list unchanged.
 */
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

// EntryOf adds empty entries, so finding one is not enough: its count decides.
bool Album::WasEverHad(AlbumType type, int id) const {
    return std::ranges::any_of(
        entries, [&](const auto& entry) { return entry->type == type && entry->id == id && entry->count > 0; });
}

Land::Farm* Land::Find(FarmNo no) {
    const auto farm = std::ranges::find(farms, no, &Farm::no);
    return farm == farms.end() ? nullptr : &*farm;
}

}  // namespace Server
