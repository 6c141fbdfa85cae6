/*
 * Moves album entries between the saved lists and the indexes by id that lookups use, and picks an
 * index by album type.
 */
#include "data/user/UserAlbums.h"

#include "data/user/RecordLists.h"

namespace MrlApp::Types {

void UserAlbums::Reset() {
    farm.clear();
    explore.clear();
    costume.clear();
}

void UserAlbums::ConvertItems() {
    // IndexBy throws if two entries of one list share an id.
    farm = IndexBy(FarmAlbums, &UserAlbum::id);
    explore = IndexBy(ExploreAlbums, &UserAlbum::id);
    costume = IndexBy(CostumeAlbums, &UserAlbum::id);
}

void UserAlbums::SaveItems() {
    // The lists receive the same record objects as the indexes, not copies.
    FarmAlbums = farm.Values();
    ExploreAlbums = explore.Values();
    CostumeAlbums = costume.Values();
}

OrderedMap<int, Ref<UserAlbum>>* UserAlbums::TableOf(AlbumType type) {
    switch (type) {
        case AlbumType::Farm: return &farm;
        case AlbumType::Explore: return &explore;
        case AlbumType::Costume: return &costume;
        default: return nullptr;
    }
}

}  // namespace MrlApp::Types
