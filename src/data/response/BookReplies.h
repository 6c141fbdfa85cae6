/*
 * Defines the replies for the book: albums, collections and the detail of one collection. Each
 * reply that carries data wraps a single record, which holds the totals and the list of entries. A
 * collection appears in two shapes, a short one in the list and a longer one with its times and
 * parts in the detail reply.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/BookEnums.h"
#include "data/response/CommonRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseBookAlbumItem : WireRecord {
    int id = 0;
    // The braces set the enum to zero; without them it would start with an indeterminate value.
    BookAlbumCategory category{};
    int fid = 0;
    int is_new = 0;
    int is_got = 0;
    FIELDS(id, category, fid, is_new, is_got);
};

struct ResponseBookAlbumData : WireRecord {
    int num = 0;
    int all_num = 0;
    std::vector<Ref<ResponseBookAlbumItem>> albums;
    FIELDS(num, all_num, albums);
};

struct ResponseBookAlbum : ResponseBase {
    Ref<ResponseBookAlbumData> album;
    FIELDS_AFTER(ResponseBase, album);
};

// Adds nothing to the base, yet stays a distinct type, so code can select this reply by its type.
struct ResponseBookAlbumRead : ResponseBase {};

struct ResponseBookCollectionItem : WireRecord {
    int id = 0;
    BookCollectionCategory category{};
    std::string name;
    int is_new = 0;
    BookCollectionStatus status{};
    // Counts for this one collection; the num and all_num of the enclosing record stand apart from
    // them.
    int num = 0;
    int all = 0;
    Ref<ResponseDataTypeValue> reward;
    FIELDS(id, category, name, is_new, status, num, all, reward);
};

struct ResponseBookCollectionData : WireRecord {
    int num = 0;
    int all_num = 0;
    std::vector<Ref<ResponseBookCollectionItem>> collections;
    FIELDS(num, all_num, collections);
};

struct ResponseBookCollection : ResponseBase {
    Ref<ResponseBookCollectionData> collection;
    FIELDS_AFTER(ResponseBase, collection);
};

struct ResponseBookCollectionDetailPart : WireRecord {
    BookCollectionDetailType type{};
    int id = 0;
    int num = 0;
    int all = 0;
    FIELDS(type, id, num, all);
};

// Repeats the fields of ResponseBookCollectionItem without deriving from it, so a change to the
// shared fields has to be made in both.
struct ResponseBookCollectionDetailData : WireRecord {
    int id = 0;
    BookCollectionCategory category{};
    std::string name;
    int s_time = 0;
    int e_time = 0;
    int is_new = 0;
    BookCollectionStatus status{};
    int num = 0;
    int all = 0;
    Ref<ResponseDataTypeValue> reward;
    std::vector<Ref<ResponseBookCollectionDetailPart>> parts;
    FIELDS(id, category, name, s_time, e_time, is_new, status, num, all, reward, parts);
};

struct ResponseBookCollectionDetail : ResponseBase {
    Ref<ResponseBookCollectionDetailData> collection_detail;
    FIELDS_AFTER(ResponseBase, collection_detail);
};

}  // namespace MrlApp::Types::Response
