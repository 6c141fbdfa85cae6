/*
 * Turns progress replies into the records under GameManager::UserData. The album update merges by
 * id, so a reply may name just the changed entries, while the other lists of the user data are
 * cleared and refilled. An empty reply empties album counts and collections, but leaves notices
 * and banners alone, and quests too unless the caller forces it. Both notice setters meet in
 * ReplaceNotices and differ in which old notices they keep.
 */
#include "api/UserDataResponse.h"
#include "core/GameManager.h"
#include "data/response/BonusReplies.h"
#include "data/response/ResponseBase.h"
#include "data/user/PRBanner.h"
#include "data/user/RecordLists.h"
#include "data/user/StoreExtendInfo.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserData.h"
#include "data/user/UserLoginBonus.h"
#include "data/user/UserNotices.h"
#include "data/user/UserQuests.h"

namespace MrlApp::Parts::UserDataResponse {

namespace {

void SetAlbumEntry(AlbumType type, int id, int count, int quantity) {
    auto* table = GameManager::UserData->Album->TableOf(type);
    // A type without a table is ignored, and its entry dropped.
    if (!table) return;
    // A new id gives an empty reference here, which the next line must fill before use; a known id
    // keeps its object and gets new numbers.
    Ref<UserAlbum>& entry = (*table)[id];
    if (!entry) entry = Make<UserAlbum>(id, 0, 0, 0);
    entry->count = count;
    entry->quantity = quantity;
}

// Each row is an array read by position: {12, 3, 40} sets entry 12 to count 3 and quantity 40.
// Rows with fewer than three numbers or with id 0 are skipped, and numbers after the third are
// ignored.
void MergeAlbum(AlbumType type, const Rows<Response::ResponseUserAlbumData>& rows) {
    enum { Id, Count, Quantity, Size };
    for (const auto& row : NonNull(rows)) {
        if (CountOf(row->d) >= Size && row->d[Id] != 0)
            SetAlbumEntry(type, row->d[Id], row->d[Count], row->d[Quantity]);
    }
}

// The kept notices are taken by value because callers pass the list of the very Notice that
// ClearNotice clears; a reference could find nothing left to put back. They go in ahead of the new
// ones.
void ReplaceNotices(Rows<UserNotice> kept, const Rows<Response::Notice>& rows) {
    // With no new notices nothing is cleared, so even those the caller did not ask to keep stay.
    if (rows.empty()) return;
    const auto user = GameManager::UserData;
    user->ClearNotice();
    for (const auto& notice : kept) user->AddNotice(notice);
    for (const auto& row : NonNull(rows)) {
        const auto notice = UserNotices::CreateNotice(row->type, row->data);
        notice->id = row->id;
        notice->type = row->type;
        notice->subject = row->subject;
        notice->text = row->text;
        notice->time = row->time;
        user->AddNotice(notice);
    }
}

}  // namespace

void SetResponseAlbumUpdate(const Ref<Response::ResponseUserAlbums>& albums) {
    if (!albums) return;
    MergeAlbum(AlbumType::Farm, albums->farm);
    MergeAlbum(AlbumType::Explore, albums->explore);
    MergeAlbum(AlbumType::Costume, albums->costume);
    GameManager::UserData->Album->SetModify();
}

void SetUserAlbum(const Rows<Response::ResponseUserAlbumDataUpdate>& rows) {
    for (const auto& row : NonNull(rows)) SetAlbumEntry(row->type, row->id, row->count, row->quantity);
}

// Clears and then merges, so entries that the reply lacks disappear; under SetResponseAlbumUpdate
// alone they stay. A null reply returns before the clearing.
void SetResponseAlbum(const Ref<Response::ResponseUserAlbums>& albums) {
    if (!albums) return;
    GameManager::UserData->ClearAlbum();
    SetResponseAlbumUpdate(albums);
}

void SetResponseAlbumCount(const Rows<Response::ResponseUserAlbumCount>& rows) {
    GameManager::UserData->ClearCount();
    for (const auto& row : NonNull(rows)) {
        const auto milestone = Make<UserAlbumCount>();
        milestone->count = row->count;
        milestone->isReceive = row->is_receive == 1;
        GameManager::UserData->Count->AddCount(milestone);
    }
}

void SetResponseCollection(const Rows<Response::ResponseUserCollection>& rows) {
    GameManager::UserData->ClearCollection();
    for (const auto& row : NonNull(rows)) {
        const auto collection = Make<UserCollection>();
        collection->id = row->id;
        collection->isRead = row->is_read == 1;
        collection->isReceive = row->is_receive == 1;
        GameManager::UserData->Collection->AddCount(collection);
    }
}

// Returns whether the quests were replaced. Quests and tasks are refilled together, so a reply
// with tasks alone still clears the old quests. With isForceModify, two empty lists clear
// everything and give true.
bool SetResponseQuest(const Rows<Response::ResponseUserQuest>& quests, const Rows<Response::ResponseUserTask>& tasks,
                      bool isForceModify) {
    if (quests.empty() && tasks.empty() && !isForceModify) return false;
    const auto user = GameManager::UserData;
    user->ClearQuest();
    for (const auto& row : NonNull(quests)) {
        const auto quest = Make<UserQuest>();
        quest->questId = row->quest_id;
        quest->status = row->status;
        quest->rTime = row->r_time;
        quest->eTime = row->e_time;
        user->Quest->AddQuest(quest);
    }
    for (const auto& row : NonNull(tasks)) {
        const auto task = Make<UserTask>();
        task->taskId = row->task_id;
        task->questId = row->quest_id;
        task->progress = row->progress;
        task->status = row->status;
        user->Quest->AddTask(task);
    }
    return true;
}

// A list that the notice queue has not read yet is kept: two replies in one frame would otherwise leave only the
// second's, and a count that the server tells once would be lost until it changes.
void SetResponseNotices(const Rows<Response::Notice>& rows) {
    const auto& current = GameManager::UserData->Notice;
    ReplaceNotices(current->isNoticeAdd ? current->notices : Rows<UserNotice>{}, rows);
}

// Keeps the present notices whether read or not, and puts the new ones behind them.
void AddResponseNotices(const Rows<Response::Notice>& rows) {
    ReplaceNotices(GameManager::UserData->Notice->notices, rows);
}

void SetBanner(const Rows<Response::Banner>& rows) {
    if (rows.empty()) return;
    GameManager::UserData->ClearBanner();
    for (const auto& row : NonNull(rows)) {
        const auto banner = Make<PRBanner>();
        banner->id = row->id;
        banner->type = row->type;
        banner->sTime = row->s_time;
        banner->eTime = row->e_time;
        banner->platform = row->platform;
        banner->platformId = row->platform_id;
        banner->order = row->order;
        banner->time = row->time;
        banner->linkId = row->link_id;
        banner->linkUrl = row->link_url;
        banner->imageUrl = row->image_url;
        banner->description = row->description;
        GameManager::UserData->banners.push_back(banner);
    }
}

void SetResponseStoreExtendInfo(const Ref<Response::ResponseStoreExtendInfo>& row, const Ref<StoreExtendInfo>& info) {
    if (!row || !info) return;
    info->max = row->max;
    // Offers are appended to those that info already holds, so pass one with an empty list to get
    // just the reply's.
    for (const auto& offer : NonNull(row->extends)) {
        const auto step = Make<StoreExtend>();
        step->functionId = offer->fid;
        step->farmItemId = offer->iid;
        step->value = offer->value;
        step->cost = offer->cost;
        step->jewel = offer->jewel;
        step->after = offer->after;
        step->max = offer->max;
        step->remainTimes = offer->rt;
        info->extends.push_back(step);
    }
}

// Gives default values and not null for a missing row. A row without an item is fine too, since
// convertDataTypeValue also answers null with a default object.
Ref<LoginBonusItem> convertLoginBonusItem(const Ref<Response::ResponseLoginBonusItem>& row) {
    if (!row) return Make<LoginBonusItem>();
    const auto item = convertDataTypeValue(row->item);
    return Make<LoginBonusItem>(item->type, item->value, item->quantity, row->time, row->count, row->is_got == 1);
}

// DataTypeValue takes type, quantity, value, whereas LoginBonusItem above takes type, value,
// quantity; keep the two orders apart.
Ref<DataTypeValue> convertDataTypeValue(const Ref<Response::ResponseDataTypeValue>& row) {
    return row ? Make<DataTypeValue>(row->type, row->quantity, row->value) : Make<DataTypeValue>();
}

}  // namespace MrlApp::Parts::UserDataResponse
