#include "data/user/UserAlbums.h"

#include "data/user/RecordLists.h"

namespace MrlApp::Types {

void UserAlbums::Reset() {
farm.clear();
explore.clear();
costume.clear();
}

void UserAlbums::ConvertItems() {
farm = IndexBy(FarmAlbums, &UserAlbum::id);
explore = IndexBy(ExploreAlbums, &UserAlbum::id);
costume = IndexBy(CostumeAlbums, &UserAlbum::id);
}

void UserAlbums::SaveItems() {
FarmAlbums = farm.Values();
ExploreAlbums = explore.Values();
CostumeAlbums = costume.Values();
}

}  // namespace MrlApp::Types
