// The album: every picture-book entry with whether it was ever had, and the collections with how many of their parts.

#include "data/master/Album.h"
#include "data/master/FarmItem.h"
#include "data/master/ManagePeriod.h"
#include "data/response/BookReplies.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using Picture = Master::PictureBookTable::PictureBook;
using Collection = Master::CollectionTable::Collection;

// What the player has looked at; entries and collections share nothing, so two lists.
struct AlbumReads : Object {
    static constexpr auto PartName = "albumReads";

    // Holds the pictureId of entries; the list below holds the collectionId of collections. The
    // two number ranges may overlap, so an id must be looked up in its own list.
    std::vector<int> pictures;
    std::vector<int> collections;
    FIELDS(pictures, collections);
};

bool IsRead(const std::vector<int>& reads, int id) { return std::ranges::find(reads, id) != reads.end(); }

bool WasEverHad(const Player& player, AlbumType type, int id) { return player.Part<Album>().WasEverHad(type, id); }

// A companion's entry shows the farm item that carries it.
int FarmItemOf(const Picture& picture) {
    // Other types give their own id as the farm item's. A companion no farm item carries falls out
    // of the loop below and gives 0.
    if (picture.type != AlbumType::Explore) return picture.id;
    for (const auto& item : Masters().FarmItems->Items) {
        if (item->Info.exploreItemId == picture.id) return item->farmItemId;
    }
    return 0;
}

Ref<ResponseBookAlbum> ListAlbum(Request& request) {
    const Player player(request);
    // Only read here: listing the album leaves entries new until ReadAlbum is told their ids.
    const auto& reads = player.Part<AlbumReads>().pictures;
    const auto data = Make<ResponseBookAlbumData>();
    for (const auto& picture : Masters().PictureBooks->Items) {
        // Skipped before a row is made, so such entries count in neither num nor all_num.
        if (picture->pictureId <= 0) continue;
        const auto row = data->albums.emplace_back(Make<ResponseBookAlbumItem>());
        row->id = picture->pictureId;
        row->category = static_cast<BookAlbumCategory>(picture->category);
        row->fid = FarmItemOf(*picture);
        // Asks with the entry's own type and id, not with fid: for a companion, fid names the farm
        // item that carries it, which is a different id.
        row->is_got = WasEverHad(player, picture->type, picture->id);
        // An entry not yet had is not new, whatever the list of reads says.
        row->is_new = row->is_got && !IsRead(reads, row->id);
        data->num += row->is_got;
    }
    data->all_num = CountOf(data->albums);
    const auto reply = Make<ResponseBookAlbum>();
    reply->album = data;
    return reply;
}

Ref<ResponseBookAlbumRead> ReadAlbum(Request& request) {
    const Player player(request);
    auto& reads = player.Part<AlbumReads>().pictures;
    for (const int id : request.IntList("ids")) {
        // Keeps ids without an entry out of the stored list.
        if (!Masters().PictureBooks->IsExist(id)) Refuse(ResponseCode::Input_data_fault, "There is no such entry.");
        // Since reads refers to the stored list itself, an id sent twice in one request is found
        // the second time and stored once.
        if (!IsRead(reads, id)) reads.push_back(id);
    }
    return Make<ResponseBookAlbumRead>();
}

// Periods by their plain times, on the stand-in's clock. The lowest ids stand for always.
Ref<Master::ManagePeriod> PeriodOf(int id) {
    // Null stands both for an id that means always and for a period the masters do not have;
    // IsShown has to tell the two apart.
    return id > Master::ManagePeriodType::ExcusionPeriodId ? Masters().ManagePeriods->GetItem(id) : nullptr;
}

bool IsShown(const Collection& collection, int now) {
    if (collection.collectionId <= 0 || collection.isOpen == 0) return false;
    // Has to come before the lookup: PeriodOf gives null for these ids, and the last line would
    // then hide a collection that has no period to keep.
    if (collection.managePeriodId <= Master::ManagePeriodType::ExcusionPeriodId) return true;
    const auto period = PeriodOf(collection.managePeriodId);
    // The start is inside the period and the end is not: with sTime 100 and eTime 200, it shows at
    // 100 and 199 but not at 200. An eTime of 0 means no end.
    return period && period->sTime <= now && (period->eTime == 0 || now < period->eTime);
}

std::vector<Ref<Master::CollectionTable::CollectionPart>> PartsOf(const Collection& collection) {
    std::vector<Ref<Master::CollectionTable::CollectionPart>> parts;
    for (const int id : collection.collectionPartIds) {
        // Part ids the masters do not know are dropped, so the result can be shorter than
        // collectionPartIds.
        if (const auto part = Masters().Collections->GetPart(id)) parts.push_back(part);
    }
    return parts;
}

// Fills the fields that the list and the detail share.
template <class Row>
void Fill(Row& row, const Player& player, const Collection& collection) {
    row.id = collection.collectionId;
    row.category = static_cast<BookCollectionCategory>(collection.category);
    row.name = collection.name;
    // Adds to num without clearing it, so the row must be freshly made.
    for (const auto& part : PartsOf(collection)) row.num += WasEverHad(player, part->type, part->id);
    // Counts the listed ids, not the parts that PartsOf found.
    row.all = CountOf(collection.collectionPartIds);
    // With three parts, none had is Vacant, one or two is UnComplete and three is Complete. The
    // test for 0 comes first, so a collection without parts is Vacant, not Complete.
    row.status = row.num == 0        ? BookCollectionStatus::Vacant
                 : row.num < row.all ? BookCollectionStatus::UnComplete
                                     : BookCollectionStatus::Complete;
    row.is_new = row.num > 0 && !IsRead(player.Part<AlbumReads>().collections, row.id);
    row.reward = Make<ResponseDataTypeValue>();
    row.reward->type = static_cast<DataType>(collection.prizeType);
    row.reward->value = collection.prizeArg;
    row.reward->quantity = static_cast<std::int16_t>(collection.prizeNum);
}

Ref<ResponseBookCollection> ListCollections(Request& request) {
    const Player player(request);
    const auto data = Make<ResponseBookCollectionData>();
    for (const auto& collection : Masters().Collections->Items) {
        if (!IsShown(*collection, request.now)) continue;
        const auto row = data->collections.emplace_back(Make<ResponseBookCollectionItem>());
        Fill(*row, player, *collection);
        // Counts completed collections only; one that is partly filled adds nothing. Fill must
        // have set the status first.
        data->num += row->status == BookCollectionStatus::Complete;
    }
    data->all_num = CountOf(data->collections);
    const auto reply = Make<ResponseBookCollection>();
    reply->collection = data;
    return reply;
}

// Opening a collection marks it as seen.
Ref<ResponseBookCollectionDetail> ShowCollection(Request& request) {
    const Player player(request);
    const auto collection = Masters().Collections->GetItem(request.Int("id"));
    // A collection outside its period is refused just like an id that does not exist.
    if (!collection || !IsShown(*collection, request.now))
        Refuse(ResponseCode::Input_data_fault, "There is no such collection.");
    const auto data = Make<ResponseBookCollectionDetailData>();
    Fill(*data, player, *collection);
    // A collection that is open for good has no period, and its two times stay as the reply was
    // made.
    if (const auto period = PeriodOf(collection->managePeriodId)) {
        data->s_time = period->sTime;
        data->e_time = period->eTime;
    }
    for (const auto& part : PartsOf(*collection)) {
        const auto row = data->parts.emplace_back(Make<ResponseBookCollectionDetailPart>());
        row->type = BookCollectionDetailType::Item;
        row->id = part->id;
        row->num = WasEverHad(player, part->type, part->id);
        // A part is one thing, had or not, so its num is 0 or 1 out of 1.
        row->all = 1;
    }
    auto& reads = player.Part<AlbumReads>().collections;
    // Comes after Fill, so this reply can still say is_new and only later ones do not. A
    // collection with nothing in it is not marked: it can still show as new once its first part is
    // had.
    if (data->num > 0 && !IsRead(reads, data->id)) reads.push_back(data->id);
    const auto reply = Make<ResponseBookCollectionDetail>();
    reply->collection_detail = data;
    return reply;
}

const Command AlbumCommand("sm_book_album.php", ListAlbum);
const Command AlbumReadCommand("sm_book_album_read.php", ReadAlbum);
const Command CollectionCommand("sm_book_collection.php", ListCollections);
const Command CollectionDetailCommand("sm_book_collection_detail.php", ShowCollection);

}  // namespace

}  // namespace Server
