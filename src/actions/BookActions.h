/*
 * Holds the records and the actions for reading the album and the collections, and for marking
 * album entries. A reading action creates its result object when it is constructed, and running it
 * fills that same object, so a reference taken early sees the data later. Until then the result
 * reads as zeros and empty lists.
 */
#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/BookEnums.h"

namespace MrlApp::Parts {

struct BookAlbumItem : Object {
    int id = 0;
    BookAlbumCategory category{};
    // Comes from the reply's fid and is separate from id.
    int farmItemId = 0;
    bool isNew = false;
    bool isGot = false;
};

// Everything there is to meet, of which the player has met `Num`.
struct BookAlbum : Object {
    int Num = 0;
    int AllNum = 0;
    std::vector<Ref<BookAlbumItem>> Items;
};

// A set that gives a reward once `num`, the parts held, reaches `all`.
struct BookCollectionItem : Object {
    int id = 0;
    BookCollectionCategory category{};
    std::string name;
    bool isNew = false;
    BookCollectionStatus status{};
    // Starts as a blank value and is then replaced by what the reply's reward converts to.
    Ref<DataTypeValue> reward = Make<DataTypeValue>();
    int num = 0;
    int all = 0;
};

struct BookCollection : Object {
    int Num = 0;
    int AllNum = 0;
    std::vector<Ref<BookCollectionItem>> Items;
};

struct BookCollectionDetailPart : Object {
    BookCollectionDetailType type{};
    int id = 0;
    int num = 0;
    int all = 0;
};

// Inherits the list fields, so code that handles a BookCollectionItem takes a detail too; the two
// times and the parts come on top.
struct BookCollectionDetail : BookCollectionItem {
    int STime = 0;
    int ETime = 0;
    std::vector<Ref<BookCollectionDetailPart>> parts;
};

class ActionBookAlbum : public MirrelActionBase {
public:
    Ref<BookAlbum> GetBookAlbum() const { return bookAlbum; }

    Ref<BookAlbum> bookAlbum = Make<BookAlbum>();

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

// Marks album entries as seen.
class ActionBookAlbumRead : public MirrelActionBase {
public:
    // The list is taken by value, so the caller may change its own afterwards.
    explicit ActionBookAlbumRead(std::vector<int> ids) : idList(std::move(ids)) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    std::vector<int> idList;
};

class ActionBookCollection : public MirrelActionBase {
public:
    Ref<BookCollection> GetBookCollection() const { return bookCollection; }

    Ref<BookCollection> bookCollection = Make<BookCollection>();

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

class ActionBookCollectionDetail : public MirrelActionBase {
public:
    explicit ActionBookCollectionDetail(int inId) : id(inId) {}

    Ref<BookCollectionDetail> GetBookCollectionDetail() const { return bookCollectionDetail; }

    Ref<BookCollectionDetail> bookCollectionDetail = Make<BookCollectionDetail>();

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    // Sent when the action runs, to name the collection whose detail is wanted.
    int id;
};

}  // namespace MrlApp::Parts
