/*
 * Turns a list of item changes into album records, tells whether a reward may be waiting, and
 * writes records into the user's album. AlbumDeriver goes through the list in order and keeps a
 * working tally per master id, so a later change builds on the earlier ones while the stored album
 * stays as it is. The reward questions only read, starting from the master ids the list touches.
 * Deriving must come before the items are applied, because an item that turns into another is
 * recognised by the master id it still holds. Applying replaces the entries' numbers and logs each
 * record.
 */
#include "api/UpdateManager.h"
#include "core/GameManager.h"
#include "data/master/Album.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Parts::UpdateManager {

namespace {

using ResultType = ActionFarmItemResultType;

// Times obtained, and the number held.
struct Tally {
    int count;
    int quantity;

    bool operator==(const Tally&) const = default;
    // One larger number is enough, so two tallies can exceed each other: {2, 1} and {1, 5} do.
    bool Exceeds(Tally other) const { return count > other.count || quantity > other.quantity; }
};

// Works out what a list of item changes does to the farm album.
class AlbumDeriver {
public:
    // Must be called in list order. From a stored {5, 3}, a Delete without addQuantity records {5,
    // 2}, and a second one for the same id starts from there and records {5, 1}. The count stays,
    // since losing an item does not undo having obtained it.
    void Add(UpdateFarmItem& update) {
        if (update.resultType == ResultType::Unknown || update.resultType == ResultType::UserUpdate) return;
        const int id = update.ResolveFarmItemId();
        if (id == 0) return;

        const Tally before = _Working(id);
        const Effect effect = _EffectOf(update, before);
        Tally after = effect.tally;
        bool isAcquired = effect.isAcquired;
        // The working count decides, so of two plain inserts of an unseen id in one list only the
        // first is marked new.
        if (isAcquired && before.count == 0) update.isNew = true;

        const auto master = GameManager::MasterData->FarmItems->GetItem(id);
        // For these items a given quantity is the new total and replaces the stepped one. Only
        // growth counts as obtained: from {5, 3} a total of 7 gives {9, 7}.
        if (master && master->Attribute.isQuantity && update.quantity) {
            after.quantity = *update.quantity;
            if (after.quantity > before.quantity) after.count = before.count + after.quantity - before.quantity;
            isAcquired = true;
        }
        after.quantity = std::max(after.quantity, 0);

        const Tally stored = _Stored(id);
        // A tally equal to the stored or the working one leaves no record, nor does an id with
        // nothing obtained and nothing held.
        if (after == stored || after == before || after == Tally{0, 0}) return;
        const bool isLoss = update.resultType == ResultType::Delete || update.IsDeleted();
        if (isLoss && (after.Exceeds(stored) || after.Exceeds(before))) return;
        _Record(id, after, isAcquired && before.count == 0 ? UpdateType::Insert : UpdateType::Update);
    }

    UpdateAlbumList Records() const { return _records.Values(); }

private:
    struct Effect {
        Tally tally;
        bool isAcquired = false;
    };

    static Tally _Stored(int id) {
        const auto album = GameManager::UserData->Album;
        return {album->GetFarmCount(id), album->GetFarmQuantity(id)};
    }

    Tally _Working(int id) const {
        // The quantity of a record is optional, but those in this map went through _Record, which
        // sets it, so it is read without a test.
        const auto record = _records.Get(id);
        return record ? Tally{record->count, *record->quantity} : _Stored(id);
    }

    Effect _EffectOf(const UpdateFarmItem& update, Tally before) {
        const int step = update.addQuantity.value_or(1);
        const Tally gained{before.count + step, before.quantity + step};
        // The sign of addQuantity does not matter for a loss: 2 and -2 both take two away.
        const Tally lost{before.count, before.quantity - std::abs(step)};
        const Effect acquired{{gained.count, update.IsDeleted() ? before.quantity : gained.quantity}, true};

        if (update.resultType == ResultType::Insert) return acquired;
        if (update.resultType == ResultType::Delete) return {lost};
        if (update.resultType != ResultType::Update) return {before};
        // Without a farmItemId the item stays what it is, so only a deletion or an addQuantity
        // moves the tally.
        if (!update.farmItemId) {
            if (update.IsDeleted()) return {lost};
            return {update.addQuantity ? gained : before};
        }
        // Needs the farm as it was before the change. When an item of id 10 becomes id 20, id 10
        // loses one and id 20 is acquired; when the item already has the new id, nothing moves.
        const auto item = GameManager::UserData->Farm->GetItem(update.assetId);
        if (!item || item->farmItemId == update.farmItemId) return {before};
        _LoseOne(item->farmItemId);
        return acquired;
    }

    // An album that counts fewer than the farm holds must not go below none.
    void _LoseOne(int id) {
        const Tally before = _Working(id);
        // This does not pass the comparisons in Add, so a record is made even when the quantity
        // was 0 and stays 0.
        _Record(id, {before.count, std::max(before.quantity - 1, 0)}, UpdateType::Update);
        // _Record leaves the type of an existing record alone, so it is set here. The lookup
        // cannot miss, as the record was made one line earlier.
        _records.at(id)->updateType = UpdateType::Update;
    }

    // A record that is there already keeps its type.
    void _Record(int id, Tally tally, UpdateType type) {
        Ref<UpdateAlbum>& record = _records[id];
        if (!record) {
            record = Make<UpdateAlbum>(AlbumType::Farm, id, tally.count);
            record->updateType = type;
        }
        record->count = tally.count;
        record->quantity = tally.quantity;
    }

    OrderedMap<int, Ref<UpdateAlbum>> _records;
};

// Only the presence of an entry in the stored album is asked, so an id still counts when its
// quantity has gone down to 0. A type without a table gives false.
bool IsInAlbum(AlbumType type, int id) {
    const auto* table = GameManager::UserData->Album->TableOf(type);
    return table && table->contains(id);
}

// The master ids of the items that were obtained or changed, each once.
std::vector<int> TouchedFarmItemIds(const UpdateFarmItemList& updates) {
    OrderedMap<int, bool> ids;
    for (const auto& update : updates) {
        if (update->IsInsertOrUpdate()) ids.TryAdd(update->ResolveFarmItemId(), true);
    }
    // 0 names no item, and AlbumDeriver passes over it too.
    ids.erase(0);
    return ids.Keys();
}

// Matched by the number of entries, not by an id. A milestone without a row in the user data
// counts as not received.
bool IsMilestoneReceived(int count) {
    return std::ranges::any_of(GameManager::UserData->Count->Items, [count](const auto& milestone) {
        return milestone->count == count && milestone->isReceive;
    });
}

// An unknown or already received collection is not due. A part that the master data do not know
// keeps its collection from being due.
bool IsCollectionDue(int id) {
    const auto table = GameManager::MasterData->Collections;
    const auto collection = table->GetItem(id);
    const auto isReceived = [id](const auto& held) { return held->id == id && held->isReceive; };
    if (!collection || std::ranges::any_of(GameManager::UserData->Collection->Items, isReceived)) return false;
    return std::ranges::all_of(collection->collectionPartIds, [&](int partId) {
        const auto part = table->GetPart(partId);
        return part && IsInAlbum(part->type, part->id);
    });
}

}  // namespace

// Each call starts with a fresh deriver, so records already in the list are not read; the new ones
// go behind them.
void MakeUpdateAlbumsFromUpdateFarmItems(UpdateAlbumList& albums, const UpdateFarmItemList& updates) {
    AlbumDeriver deriver;
    for (const auto& update : updates) deriver.Add(*update);
    for (const auto& record : deriver.Records()) albums.push_back(record);
}

bool MakeUpdateAlbumCountsFromUpdateFarmItems(const UpdateFarmItemList& updates) {
    const auto isPictured = [](int id) { return Utility::IsInPicture(AlbumType::Farm, id); };
    if (std::ranges::none_of(TouchedFarmItemIds(updates), isPictured)) return false;

    const auto book = GameManager::MasterData->PictureBooks;
    const auto held =
        std::ranges::count_if(book->Items, [](const auto& page) { return IsInAlbum(page->type, page->id); });
    // With 12 entries held, an unreceived milestone at 10 gives true and one at 20 does not.
    // Without the test for more than 0, a milestone at 0 would match an empty album.
    return held > 0 && std::ranges::any_of(book->Records, [held](const auto& milestone) {
               return milestone->recordCount <= held && !IsMilestoneReceived(milestone->recordCount);
           });
}

bool MakeUpdateCollectionFromUpdateFarmItems(const UpdateFarmItemList& updates) {
    return std::ranges::any_of(TouchedFarmItemIds(updates), [](int id) {
        return std::ranges::any_of(Utility::GetCollectionIdsByCollectionPart(AlbumType::Farm, id), IsCollectionDue);
    });
}

void UpdateAlbumsApplyUserData(const UpdateAlbumList& albums) {
    for (const auto& update : albums) SetUpdateAlbum(update);
    // Saved once after the loop, not for each record.
    GameUserData::Save(GameManager::UserData);
}

void SetUpdateAlbum(const Ref<UpdateAlbum>& update) {
    const auto album = GameManager::UserData->Album;
    if (auto* table = album->TableOf(update->type)) SetUpdateAlbum(*table, update);
    album->SetModify();
    SetSendData(update);
}

void SetUpdateAlbum(OrderedMap<int, Ref<UserAlbum>>& table, const Ref<UpdateAlbum>& update) {
    Ref<UserAlbum>& entry = table[update->id];
    if (!entry) entry = Make<UserAlbum>(update->id, 0, 0, 0);
    // Both numbers are totals that replace the old ones, not steps. A count of 0 leaves the old
    // count, while a quantity of 0 is a real value and is written.
    if (update->count != 0) entry->count = update->count;
    if (update->quantity) entry->quantity = *update->quantity;
    entry->updateTime = update->time;
}

}  // namespace MrlApp::Parts::UpdateManager
