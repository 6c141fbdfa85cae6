/*
 * Defines the records for farm items, farm areas, albums and store extensions that the reply types
 * are built from. An item appears in several shapes: full records for the farm, warehouse and
 * deposit, and narrower ones for changes and inserts. They are separate types with largely the
 * same short field names, so a field added to one does not reach the others, except that
 * ResponseUserFarmItemHelp inherits from ResponseUserFarmItem. Two warehouse records also check
 * their quantity after being read.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/FarmEnums.h"
#include "data/response/CommonRecords.h"
#include "data/response/ProfileRecords.h"

namespace MrlApp::Types::Response {

// Items changed by a command. Any `avatars` replace the whole costume set.
struct UpdateExploreItem : WireRecord {
    // Deletion and location are plain 16-bit numbers here, while the farm item records use enums
    // for them, so a conversion is needed when moving values between the two.
    struct UpdateItem : WireRecord {
        int asset_id = 0;
        int object_id = 0;
        std::int16_t locate = 0;
        std::string quad_cts;
        std::int16_t quantity = 0;
        std::int16_t deleted_flg = 0;
        std::int16_t pos_x = 0;
        std::int16_t pos_y = 0;
        std::uint8_t dir = 0;
        std::uint8_t equip = 0;
        int expire_time = 0;
        int update_time = 0;
        int regist_time = 0;
        FIELDS(asset_id, object_id, locate, quad_cts, quantity, deleted_flg, pos_x, pos_y, dir, equip, expire_time,
               update_time, regist_time);
    };

    std::vector<Ref<ResponseUserCostume>> avatars;
    std::vector<Ref<UpdateItem>> items;
    FIELDS(avatars, items);
};

struct ResponseUserFarmArea : WireRecord {
    std::vector<int> areas;
    FIELDS(areas);
};

// Describes the step from now_stage to after_stage together with its conditions and its price. The
// price can be in deny, in jewels or in a list of items, which are independent fields, and the
// area belongs to the same step.
struct ResponseUserFarmExtend : WireRecord {
    int now_stage = 0;
    int after_stage = 0;
    int require_type = 0;
    int req_farm_level = 0;
    int pay_deny = 0;
    int pay_jewel = 0;
    std::vector<Ref<ResponseDataTypeValue>> pay_items;
    Ref<ResponseUserFarmArea> area;
    FIELDS(now_stage, after_stage, require_type, req_farm_level, pay_deny, pay_jewel, pay_items, area);
};

struct ResponseUserFarmInfo : WireRecord {
    FarmNo farm_no{};
    int locate = 0;
    int change_season_deny = 0;
    int year = 0;
    int season = 0;
    int day = 0;
    int food_increase = 0;
    int food_cost = 0;
    // The area held now; the extend record below has an area of its own, and the two must not be
    // mixed up.
    Ref<ResponseUserFarmArea> farm_area;
    Ref<ResponseUserFarmExtend> extend;
    FIELDS(farm_no, locate, change_season_deny, year, season, day, food_increase, food_cost, farm_area, extend);
};

// An owned item: asset id, master id, cell, direction, counters (qc), flags (fc), the giver (m), quantity,
// deletion (f), the times of tap, update, expiry and registration, companion (oid), helped, cared, made food.
struct ResponseUserFarmItem : WireRecord {
    int id = 0;
    int fid = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint8_t d = 0;
    std::string qc;
    std::string fc;
    std::string c;
    std::string m;
    std::int16_t q = 0;
    UserFarmItemDeletedFlg f{};
    std::string did;
    int ct = 0;
    int ut = 0;
    int et = 0;
    int rt = 0;
    int oid = 0;
    int ih = 0;
    int ic = 0;
    int im = 0;
    FIELDS(id, fid, x, y, d, qc, fc, c, m, q, f, did, ct, ut, et, rt, oid, ih, ic, im);
};

// Inherits the whole farm item and adds the kind of operation. FIELDS_AFTER names
// ResponseUserFarmItem rather than WireRecord, so that the inherited fields stay part of the
// record.
struct ResponseUserFarmItemHelp : ResponseUserFarmItem {
    int op_type = 0;
    FIELDS_AFTER(ResponseUserFarmItem, op_type);
};

struct ResponseUserFarmItemUser : WireRecord {
    int id = 0;
    int ap = 0;
    int ep = 0;
    int bp = 0;
    int evp = 0;
    int rp = 0;
    int exp = 0;
    int piyo = 0;
    FIELDS(id, ap, ep, bp, evp, rp, exp, piyo);
};

// A farm item without its cell, its direction and the three values ih, ic and im.
struct ResponseUserWarehouseItem : WireRecord {
    int id = 0;
    int fid = 0;
    std::string qc;
    std::string fc;
    std::string c;
    std::string m;
    std::int16_t q = 0;
    UserFarmItemDeletedFlg f{};
    std::string did;
    int ct = 0;
    int ut = 0;
    int et = 0;
    int rt = 0;
    int oid = 0;
    FIELDS(id, fid, qc, fc, c, m, q, f, did, ct, ut, et, rt, oid);
    // Runs on a record that has been read, and is const, so it can refuse the record but not
    // correct it. It looks at q alone: a q of -1 is refused, while the other numbers are not
    // examined.
    void OnAfterDeserialize() const { RefuseNegative("a warehouse item", {q}); }
};

// Has the same fields as the warehouse item but declares no check of q, so code using it cannot
// rely on q being zero or more.
struct ResponseUserDepositItem : WireRecord {
    int id = 0;
    int fid = 0;
    std::string qc;
    std::string fc;
    std::string c;
    std::string m;
    std::int16_t q = 0;
    UserFarmItemDeletedFlg f{};
    std::string did;
    int ct = 0;
    int ut = 0;
    int et = 0;
    int rt = 0;
    int oid = 0;
    FIELDS(id, fid, qc, fc, c, m, q, f, did, ct, ut, et, rt, oid);
};

struct ResponseUserEquipItem : WireRecord {
    int id = 0;
    int fid = 0;
    std::int16_t pos_x = 0;
    std::int16_t pos_y = 0;
    std::uint8_t equip = 0;
    std::string quad_cts;
    std::string fold_cts;
    int ct = 0;
    int et = 0;
    int oid = 0;
    FIELDS(id, fid, pos_x, pos_y, equip, quad_cts, fold_cts, ct, et, oid);
};

// `d` is master id, count and quantity.
struct ResponseUserAlbumData : WireRecord {
    // The meaning lies in the position: {120, 5, 2} is master id 120, count 5 and quantity 2. The
    // vector does not fix its own length, so test the size before indexing.
    std::vector<int> d;
    FIELDS(d);
};

// The list an entry stands in is what tells its album, because the entry itself holds no type.
struct ResponseUserAlbums : WireRecord {
    std::vector<Ref<ResponseUserAlbumData>> farm;
    std::vector<Ref<ResponseUserAlbumData>> explore;
    std::vector<Ref<ResponseUserAlbumData>> costume;
    FIELDS(farm, explore, costume);
};

// Names the values that ResponseUserAlbumData keeps by position, and adds the type because a
// change arrives outside the three album lists.
struct ResponseUserAlbumDataUpdate : WireRecord {
    int id = 0;
    AlbumType type{};
    int count = 0;
    int quantity = 0;
    FIELDS(id, type, count, quantity);
};

struct ResponseUserAlbumCount : WireRecord {
    int count = 0;
    int is_receive = 0;
    FIELDS(count, is_receive);
};

struct ResponseUserCollection : WireRecord {
    int id = 0;
    int is_read = 0;
    int is_receive = 0;
    FIELDS(id, is_read, is_receive);
};

struct ResponseStoreExtend : WireRecord {
    int fid = 0;
    int iid = 0;
    int value = 0;
    int cost = 0;
    int jewel = 0;
    int after = 0;
    int max = 0;
    int rt = 0;
    FIELDS(fid, iid, value, cost, jewel, after, max, rt);
};

// This max stands beside the list, and each ResponseStoreExtend has a max of its own.
struct ResponseStoreExtendInfo : WireRecord {
    int max = 0;
    std::vector<Ref<ResponseStoreExtend>> extends;
    FIELDS(max, extends);
};

// `tid` is the provisional id, `l` the location.
struct ResponseUpdateFarmItem : WireRecord {
    // Lets the client match an item it created under a provisional id with the id in the next
    // field.
    int tid = 0;
    int id = 0;
    int fid = 0;
    std::string qc;
    std::string fc;
    std::string m;
    std::int16_t q = 0;
    UserFarmItemLocate l{};
    UserFarmItemDeletedFlg f{};
    int ct = 0;
    int ut = 0;
    int et = 0;
    int rt = 0;
    int oid = 0;
    FIELDS(tid, id, fid, qc, fc, m, q, l, f, ct, ut, et, rt, oid);
};

// Repeats the field list of the warehouse item as a type of its own, so keep the two in step when
// a field is added.
struct UserFarmItemUpdate : WireRecord {
    int id = 0;
    int fid = 0;
    std::string qc;
    std::string fc;
    std::string c;
    std::string m;
    std::int16_t q = 0;
    UserFarmItemDeletedFlg f{};
    std::string did;
    int ct = 0;
    int ut = 0;
    int et = 0;
    int rt = 0;
    int oid = 0;
    FIELDS(id, fid, qc, fc, c, m, q, f, did, ct, ut, et, rt, oid);
};

// Enough to change the quantity or deletion of an item already held. It has no position, counters
// or expiry, so those must be kept from the existing record.
struct UserFarmItemUpdateShort : WireRecord {
    int id = 0;
    int fid = 0;
    std::int16_t quantity = 0;
    UserFarmItemDeletedFlg deleted_flg{};
    int ct = 0;
    FIELDS(id, fid, quantity, deleted_flg, ct);
};

// Concerns placement alone: it has no quantity or deletion flag, so it cannot express that an item
// is gone.
struct UserFarmItemUpdateFarm : WireRecord {
    int id = 0;
    int fid = 0;
    int locate = 0;
    std::int16_t pos_x = 0;
    std::int16_t pos_y = 0;
    FIELDS(id, fid, locate, pos_x, pos_y);
};

struct UserWarehouseItemInsert : WireRecord {
    int id = 0;
    int oid = 0;
    int fid = 0;
    std::int16_t q = 0;
    int et = 0;
    std::string m;
    FIELDS(id, oid, fid, q, et, m);
    // Applies the same rule as the full warehouse item, so an insert cannot bring in a negative
    // quantity that the full record would refuse.
    void OnAfterDeserialize() const { RefuseNegative("a warehouse item", {q}); }
};

struct LowUserFarmItem : WireRecord {
    int uid = 0;
    int iid = 0;
    int quantity = 0;
    FIELDS(uid, iid, quantity);
};

}  // namespace MrlApp::Types::Response
