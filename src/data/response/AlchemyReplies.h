/*
 * Defines the replies for the alchemy screen and for a draw made there. Both replies derive from
 * one base that brings the user's profile, and both hold the same Alchemy tree: shops, each with
 * its prices, prizes and rarities. The draw reply adds separate lists for what was drawn, added
 * and removed. Inside this namespace, Alchemy names the struct; from outside it is
 * Alchemy::Alchemy.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/CommonRecords.h"
#include "data/response/FarmRecords.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response::Alchemy {

// The shared base of the top and lottery replies. Its fields reach them through FIELDS_AFTER,
// which must name this type there and not ResponseBase, or user_profile would drop out of the
// field list.
struct ResponseAlchemyBase : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

struct Price : WireRecord {
    std::int16_t gacha_price_id = 0;
    std::uint8_t sp_type = 0;
    std::uint8_t pay_type = 0;
    bool is_omake = false;
    bool is_plural = false;
    bool is_price_down = false;
    int gacha_price = 0;
    int gacha_count = 0;
    std::int16_t limit_daily = 0;
    std::int16_t limit_count = 0;
    FIELDS(gacha_price_id, sp_type, pay_type, is_omake, is_plural, is_price_down, gacha_price, gacha_count, limit_daily,
           limit_count);
};

// Shares many fields with LotteryItem but lists the quantity limits before the stock numbers,
// where LotteryItem has them the other way round. The two are unrelated types, so one cannot stand
// in for the other.
struct Prize : WireRecord {
    std::uint8_t rarity = 0;
    std::uint8_t type = 0;
    int value = 0;
    int quantity = 0;
    std::string desc;
    int max_quantity = 0;
    int cur_quantity = 0;
    int max_prize_stock = 0;
    int ret_prize_stock = 0;
    int explore_item_id = 0;
    bool is_new_comer = false;
    bool is_platinum = false;
    float rate = 0;
    float rate2 = 0;
    std::uint8_t cm_flg = 0;
    std::vector<Ref<UserOtomo>> otomos;
    FIELDS(rarity, type, value, quantity, desc, max_quantity, cur_quantity, max_prize_stock, ret_prize_stock,
           explore_item_id, is_new_comer, is_platinum, rate, rate2, cm_flg, otomos);
};

// The rates here are ranges for a rarity, while a Prize holds single values. There is a plain rate
// beside its range, but rate2 exists only as a minimum and a maximum.
struct Rarity : WireRecord {
    std::uint8_t rarity = 0;
    float rate = 0;
    float rate_min = 0;
    float rate_max = 0;
    float rate2_min = 0;
    float rate2_max = 0;
    FIELDS(rarity, rate, rate_min, rate_max, rate2_min, rate2_max);
};

struct Shop : WireRecord {
    std::int16_t gacha_shop_id = 0;
    std::string gacha_name;
    std::string gacha_desc;
    std::uint8_t gacha_type = 0;
    std::string gacha_banner_img;
    std::string gacha_logo_img;
    std::int16_t event_id = 0;
    int farm_item_id = 0;
    std::uint8_t view_type = 0;
    std::int16_t priority = 0;
    int s_date = 0;
    int e_date = 0;
    std::vector<std::string> price_banners;
    std::vector<std::string> price_descs;
    std::vector<Ref<Price>> prices;
    std::vector<Ref<Prize>> prizes;
    std::vector<Ref<Rarity>> rarities;
    FIELDS(gacha_shop_id, gacha_name, gacha_desc, gacha_type, gacha_banner_img, gacha_logo_img, event_id, farm_item_id,
           view_type, priority, s_date, e_date, price_banners, price_descs, prices, prizes, rarities);
};

// Ties raid points to an event, apart from the single raid_point that Alchemy holds itself. The
// event_id is an int here but 16 bits wide in Shop.
struct EventRaidPoint : WireRecord {
    int event_id = 0;
    int raid_point = 0;
    FIELDS(event_id, raid_point);
};

struct Alchemy : WireRecord {
    std::uint8_t alchemy_icon_no = 0;
    int raid_point = 0;
    std::vector<Ref<Shop>> shops;
    std::vector<Ref<EventRaidPoint>> events;
    FIELDS(alchemy_icon_no, raid_point, shops, events);
};

struct ResponseAlchemyTop : ResponseAlchemyBase {
    Ref<Alchemy> alchemy;
    FIELDS_AFTER(ResponseAlchemyBase, alchemy);
};

struct LotteryItem : WireRecord {
    std::uint8_t rarity = 0;
    std::uint8_t type = 0;
    int value = 0;
    int quantity = 0;
    std::string desc;
    int max_prize_stock = 0;
    int ret_prize_stock = 0;
    int max_quantity = 0;
    int cur_quantity = 0;
    bool is_new = false;
    int now_count = 0;
    FIELDS(rarity, type, value, quantity, desc, max_prize_stock, ret_prize_stock, max_quantity, cur_quantity, is_new,
           now_count);
};

struct ResponseAlchemyLottery : ResponseAlchemyBase {
    Ref<Alchemy> alchemy;
    // These entries have their own type because they carry is_new and now_count, which the plain
    // RewardData entries of add_items lack.
    std::vector<Ref<LotteryItem>> get_items;
    std::vector<Ref<RewardData>> add_items;
    std::vector<Ref<UserFarmItemUpdateShort>> del_items;
    FIELDS_AFTER(ResponseAlchemyBase, alchemy, get_items, add_items, del_items);
};

}  // namespace MrlApp::Types::Response::Alchemy
