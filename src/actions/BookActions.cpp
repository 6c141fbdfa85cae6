/*
 * Each of the four coroutines first awaits _ASyncUpdateExecuteCoroutine, then sends its command,
 * checks the reply and marks the result ok. The three that read also turn the reply's rows into
 * new records and write them into the object that the action already holds. The fill functions
 * translate one row; the set functions take a whole section of a reply and pass the fill functions
 * to FillEach.
 */
#include "actions/BookActions.h"

#include "actions/Command.h"
#include "data/response/BookReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

void FillAlbumItem(BookAlbumItem& item, const ResponseBookAlbumItem& row) {
    item.id = row.id;
    item.category = row.category;
    item.farmItemId = row.fid;
    // Flags arrive as numbers, and 1 alone means true: a 2 would read as false.
    item.isNew = row.is_new == 1;
    item.isGot = row.is_got == 1;
}

// Takes both a list row and the detail reply, so the two row types must keep the same names for
// the fields read here.
template <class Row>
void FillCollectionItem(BookCollectionItem& item, const Row& row) {
    item.id = row.id;
    item.category = row.category;
    item.name = row.name;
    item.isNew = row.is_new == 1;
    item.status = row.status;
    item.reward = UserDataResponse::convertDataTypeValue(row.reward);
    item.num = row.num;
    item.all = row.all;
}

void FillPart(BookCollectionDetailPart& part, const ResponseBookCollectionDetailPart& row) {
    part.type = row.type;
    part.id = row.id;
    part.num = row.num;
    part.all = row.all;
}

void SetAlbumResponse(BookAlbum& album, const ResponseBookAlbumData& data) {
    album.Num = data.num;
    album.AllNum = data.all_num;
    album.Items = FillEach(data.albums, FillAlbumItem);
}

void SetCollectionResponse(BookCollection& collection, const ResponseBookCollectionData& data) {
    collection.Num = data.num;
    collection.AllNum = data.all_num;
    collection.Items = FillEach(data.collections, FillCollectionItem<ResponseBookCollectionItem>);
}

void SetCollectionDetailResponse(BookCollectionDetail& detail, const ResponseBookCollectionDetailData& data) {
    // The detail is itself an item, so the common fields are filled through its base part.
    FillCollectionItem(detail, data);
    detail.STime = data.s_time;
    detail.ETime = data.e_time;
    detail.parts = FillEach(data.parts, FillPart);
}

}  // namespace

Routine ActionBookAlbum::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseBookAlbum>("sm_book_album.php");
    checkError(reply);
    // A reply without an album still ends ok: the blank record overwrites the counts, and the old
    // items are dropped.
    SetAlbumResponse(*bookAlbum, *OrBlank(reply->album));
    Result->SetOk();
}

Routine ActionBookAlbumRead::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    // Ids 3 and 7 go out as "3,7". The reply is checked and then dropped, as the action keeps
    // nothing from it.
    checkError(co_await Send<ResponseBookAlbumRead>("sm_book_album_read.php", {{"ids", JoinIds(idList)}}));
    Result->SetOk();
}

Routine ActionBookCollection::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseBookCollection>("sm_book_collection.php");
    checkError(reply);
    SetCollectionResponse(*bookCollection, *OrBlank(reply->collection));
    Result->SetOk();
}

Routine ActionBookCollectionDetail::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    const auto reply = co_await Send<ResponseBookCollectionDetail>("sm_book_collection_detail.php", {{"id", id}});
    checkError(reply);
    SetCollectionDetailResponse(*bookCollectionDetail, *OrBlank(reply->collection_detail));
    Result->SetOk();
}

}  // namespace MrlApp::Parts
