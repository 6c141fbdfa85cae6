/*
 * Takes the log of changes that the client made on its own, applies it to the player and answers
 * with the result. Things the client created carry temporary ids, and the reply pairs these with
 * the real ones. UpdateUser sends the pairs as separate records, while UpdateItem writes the
 * temporary ids into a full set of data. Both apply the log first, then deliver what is waiting,
 * and build the reply last, so that it shows the state after both. CheckUpdate takes no log and
 * only delivers currencies.
 */
#include "data/response/UpdateReplies.h"
#include "server/Command.h"
#include "server/game/ChangeLog.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

struct ResponseCheckUpdate : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

Ref<ResponseUpdateRecord> IdRecord(UpdateTable table, int realId, int temporaryId) {
    const auto record = Make<ResponseUpdateRecord>();
    record->table = table;
    record->uid = realId;
    record->temp_uid = temporaryId;
    return record;
}

// Only new things get a record. Changes to those that already had a real id need none.
std::vector<Ref<ResponseUpdateRecord>> IdRecords(const Player& player, const ChangeLog::Result& result) {
    std::vector<Ref<ResponseUpdateRecord>> records;
    for (const auto& [assetId, temporaryId] : result.newItems) {
        records.push_back(IdRecord(UpdateTable::UserFarmItem, assetId, temporaryId));
        // The player may have used the item up while this reply was on its way.
        records.back()->flg = 1;
    }
    for (const auto& [objectId, temporaryId] : result.newCompanions) {
        records.push_back(IdRecord(UpdateTable::UserExploreItem, objectId, temporaryId));
        // A companion has a second id, its asset_id, which the client cannot know before this
        // reply.
        records.back()->temp_uid2 = player.FindCompanion(objectId)->asset_id;
    }
    return records;
}

bool AsksForVisitors(const Request& request) { return request.IntOr("is_visitors", 0) == 1; }

Ref<ResponseUpdateUser> UpdateUser(Request& request) {
    const Player player(request);
    const ChangeLog::Result result = ChangeLog::Apply(player, request.JsonValue("update"));
    // Only currencies are handed over here: they show in the profile, while this reply lists no
    // items that could show anything else. UpdateItem sends the items and so delivers everything.
    player.DeliverCurrencies();

    const auto reply = Make<ResponseUpdateUser>();
    reply->is_update = 1;
    reply->update = IdRecords(player, result);
    reply->user_profile = Replies::UserProfile(player);
    reply->farm_infos = Replies::FarmInfos(player);
    Replies::AddProgress(*reply, player);
    if (AsksForVisitors(request)) reply->visitors = Replies::Visitors(player);
    return reply;
}

Ref<ResponseUpdateItem> UpdateItem(Request& request) {
    const Player player(request);
    const ChangeLog::Result result = ChangeLog::Apply(player, request.JsonValue("update"));
    player.DeliverAll();

    const auto reply = Make<ResponseUpdateItem>();
    // The name refers to the same object that the reply holds, so the changes below end up in the
    // reply.
    const auto data = reply->update_item_data = Replies::UpdateItemData(player);
    for (const auto& item : data->farm_items) item->tid = result.newItems.Get(item->id);
    for (const auto& otomo : data->otomos) otomo->toid = result.newCompanions.Get(otomo->object_id);
    // The data comes with visitors filled in, and they are removed unless the client asked for
    // them.
    if (!AsksForVisitors(request)) data->visitors.clear();
    return reply;
}

Ref<ResponseCheckUpdate> CheckUpdate(Request& request) {
    const Player player(request);
    player.DeliverCurrencies();
    const auto reply = Make<ResponseCheckUpdate>();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

const Command UpdateUserCommand("sm_update_user.php", UpdateUser);
const Command UpdateItemCommand("sm_update_item.php", UpdateItem);
const Command CheckUpdateCommand("sm_check_update.php", CheckUpdate);

}  // namespace

}  // namespace Server
