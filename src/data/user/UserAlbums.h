/*
 * Keeps the player's album entries, the rewards for album counts and the collection entries as
 * separate parts of the local save. The albums live in two forms: lists that FIELDS covers, and
 * indexes by id that lookups and additions use. ConvertItems goes from lists to indexes and
 * SaveItems goes back, so the lists lag behind until SaveItems runs. Adding an entry does not mark
 * a part as modified; that takes a separate SetModify.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/UpdateTable.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

struct UserAlbum : Object {
    static constexpr UpdateTable table = UpdateTable::UserAlbum;

    int id = 0;
    int count = 0;
    int quantity = 0;
    int updateTime = 0;
    FIELDS(id, count, quantity, updateTime);

    UserAlbum() = default;
    UserAlbum(int id, int count, int quantity, int updateTime)
        : id(id), count(count), quantity(quantity), updateTime(updateTime) {}
};

struct UserAlbums : SaveDataBase {
    // The saved form of the indexes.
    std::vector<Ref<UserAlbum>> FarmAlbums;
    std::vector<Ref<UserAlbum>> ExploreAlbums;
    std::vector<Ref<UserAlbum>> CostumeAlbums;
    FIELDS_AFTER(SaveDataBase, FarmAlbums, ExploreAlbums, CostumeAlbums);
    // By master id.
    OrderedMap<int, Ref<UserAlbum>> farm;
    OrderedMap<int, Ref<UserAlbum>> explore;
    OrderedMap<int, Ref<UserAlbum>> costume;

    // Empties the indexes alone; the saved lists keep their entries until SaveItems.
    void Reset();
    // Replaces the indexes, so an entry added since the last SaveItems is lost.
    void ConvertItems();
    void SaveItems();

    // Null for a type that has no album.
    OrderedMap<int, Ref<UserAlbum>>* TableOf(AlbumType type);
    // Looks at the index, so it finds nothing from the saved list before ConvertItems.
    bool IsExistFarm(int id) const { return farm.contains(id); }
    bool IsExistExplore(int id) const { return explore.contains(id); }
    bool IsExistCostume(int id) const { return costume.contains(id); }
    // The id must be new.
    void AddFarm(int id, const Ref<UserAlbum>& album) { farm.Add(id, album); }
    void AddExplore(int id, const Ref<UserAlbum>& album) { explore.Add(id, album); }
    void AddCostume(int id, const Ref<UserAlbum>& album) { costume.Add(id, album); }
    // An id without an entry counts as 0 and adds nothing to the index.
    int GetFarmCount(int id) const { return IsExistFarm(id) ? farm.at(id)->count : 0; }
    int GetFarmQuantity(int id) const { return IsExistFarm(id) ? farm.at(id)->quantity : 0; }
};

// The reward for having that many album entries.
struct UserAlbumCount : Object {
    static constexpr UpdateTable table = UpdateTable::UserPictureRecord;

    int count = 0;
    bool isReceive = false;
    FIELDS(count, isReceive);
};

struct UserAlbumCounts : SaveDataBase {
    std::vector<Ref<UserAlbumCount>> Items;
    FIELDS_AFTER(SaveDataBase, Items);

    // Appends without looking for an entry with the same count.
    void AddCount(const Ref<UserAlbumCount>& count) { Items.push_back(count); }
};

struct UserCollection : Object {
    static constexpr UpdateTable table = UpdateTable::UserChallenge;

    int id = 0;
    bool isRead = false;
    bool isReceive = false;
    FIELDS(id, isRead, isReceive);
};

struct UserCollections : SaveDataBase {
    std::vector<Ref<UserCollection>> Items;
    FIELDS_AFTER(SaveDataBase, Items);

    // Appends without looking for an entry with the same id.
    void AddCount(const Ref<UserCollection>& collection) { Items.push_back(collection); }
};

}  // namespace MrlApp::Types
