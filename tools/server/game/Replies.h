#pragma once

#include "server/game/Player.h"

// A player's state as the records of replies.
namespace Server::Replies {

Ref<ResponseUserProfile> UserProfile(const Player& player);
Ref<UserProfileUpdate> ShortProfile(const Player& player);
// The owner as the viewer sees them. They may be the same.
Ref<ResponseOwnerProfile> OwnerProfile(const Player& owner, const Player& viewer);
std::string PictureUrl(const Request& request, int pictureNo);

std::vector<Ref<ResponseUserFarmInfo>> FarmInfos(const Player& player);
std::vector<Ref<ResponseVisitor>> Visitors(const Player& player);
Ref<ResponseUserAlbums> Albums(const Player& player);

// Any of the item records of FarmRecords.h that have `id` and `fid`.
template <class Row>
Ref<Row> ItemRow(const OwnedItem& item) {
    const auto row = Make<Row>();
    row->id = item.assetId;
    row->fid = item.farmItemId;
#define FILL(key, value) \
    if constexpr (requires { row->key; }) row->key = value
    FILL(x, item.x);
    FILL(y, item.y);
    FILL(d, item.dir);
    FILL(l, item.locate);
    FILL(q, item.quantity);
    FILL(quantity, item.quantity);
    FILL(qc, item.counters);
    FILL(fc, item.flags);
    FILL(m, item.giver);
    FILL(f, item.deleted);
    FILL(deleted_flg, item.deleted);
    FILL(ct, item.clickTime);
    FILL(ut, item.updateTime);
    FILL(et, item.expireTime);
    FILL(rt, item.registTime);
    FILL(oid, item.objectId);
    FILL(pos_x, item.x);
    FILL(pos_y, item.y);
    FILL(equip, item.equip);
    FILL(quad_cts, item.counters);
    FILL(fold_cts, item.flags);
#undef FILL
    return row;
}

// Appends a row for each item to a reply's list.
template <class Row>
void AddItems(std::vector<Ref<Row>>& rows, const OwnedItems& items) {
    for (const auto& item : items) rows.push_back(ItemRow<Row>(*item));
}

// The whole album, counts, collections, quests and tasks, for a reply that has those five lists.
template <class Reply>
void AddProgress(Reply& reply, const Player& player) {
    reply.albums = Albums(player);
    reply.counts = player.Part<Album>().counts;
    reply.collections = player.Part<Album>().collections;
    reply.quests = player.Part<QuestLog>().quests;
    reply.tasks = player.Part<QuestLog>().Told();
}

Ref<ResponseUpdateOtomo> CompanionUpdate(const Companion& companion);
// Everything but the unchanged items and their companions. `tid` and `toid` are 0.
Ref<ResponseUpdateItemData> UpdateItemData(const Player& player);
// The items that the running command has moved or changed.
Ref<UpdateExploreItem> ItemChanges(const Player& player);

Ref<ResponseDataTypeValue> Amount(const DataTypeValue& amount);

}  // namespace Server::Replies
