/*
 * Defines the replies for an event: a short summary, a fuller state, the ranking and the reward.
 * Each of the first three wraps one data record. The reward reply holds the same state record as
 * the state reply, so both can go through the same handling, and adds the user, warehouse and
 * reward records. Several values come in pairs, where the name ending in _guild is the guild's
 * counterpart.
 */
#pragma once

#include "common/Prelude.h"
#include "data/enums/EventEnums.h"
#include "data/response/CommonRecords.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

// Overlaps with ResponseEventStateData but is not its base. Only this record has is_exist; the
// other adds the guild status, ranks and next rewards.
struct ResponseEventData : WireRecord {
    int event_id = 0;
    int is_exist = 0;
    int is_reward = 0;
    EventNotifyStatus notify_status{};
    EventStatus status{};
    int is_join = 0;
    int event_point = 0;
    int event_point_guild = 0;
    int raid_point = 0;
    int gacha_shop_id = 0;
    int farm_item_id = 0;
    FIELDS(event_id, is_exist, is_reward, notify_status, status, is_join, event_point, event_point_guild, raid_point,
           gacha_shop_id, farm_item_id);
};

struct ResponseEvent : ResponseBase {
    Ref<ResponseEventData> ev;
    FIELDS_AFTER(ResponseBase, ev);
};

struct ResponseEventStateData : WireRecord {
    int event_id = 0;
    EventNotifyStatus notify_status{};
    EventStatus status{};
    EventGuildStatus guild_status{};
    int is_reward = 0;
    int is_reward_get = 0;
    int is_join = 0;
    int event_point = 0;
    int event_point_guild = 0;
    int raid_point = 0;
    int next_evp = 0;
    int next_evp_guild = 0;
    int rank = 0;
    int rank_guild = 0;
    int gacha_shop_id = 0;
    int farm_item_id = 0;
    // Lists, because one step can bring several rewards; the guild's are kept apart, and either
    // list can be empty.
    std::vector<Ref<ResponseDataTypeValue>> next_evp_reward;
    std::vector<Ref<ResponseDataTypeValue>> next_evp_reward_guild;
    FIELDS(event_id, notify_status, status, guild_status, is_reward, is_reward_get, is_join, event_point,
           event_point_guild, raid_point, next_evp, next_evp_guild, rank, rank_guild, gacha_shop_id, farm_item_id,
           next_evp_reward, next_evp_reward_guild);
};

struct ResponseEventState : ResponseBase {
    // One record in spite of the plural look of its name, and null if it was never set.
    Ref<ResponseEventStateData> evs;
    FIELDS_AFTER(ResponseBase, evs);
};

struct ResponseEventRankItem : WireRecord {
    int rank = 0;
    int vrank = 0;
    int level = 0;
    int point = 0;
    std::string title;
    std::string desc;
    FIELDS(rank, vrank, level, point, title, desc);
};

// Pairs a search index with a rank and a page, without the title, points or level that a ranking
// row has.
struct ResponseEventRankSearchItem : WireRecord {
    int search_index = 0;
    int rank = 0;
    int vrank = 0;
    int page = 0;
    FIELDS(search_index, rank, vrank, page);
};

struct ResponseEventRankingData : WireRecord {
    int event_id = 0;
    int is_join = 0;
    int minimum_point = 0;
    int minimum_point_guild = 0;
    int update_time = 0;
    int myrank = 0;
    int myvrank = 0;
    int page = 0;
    // Held separately from rank_all_num and from the size of rank_list. Loop over the list by its
    // own size, not by these numbers.
    int num = 0;
    int search_index = 0;
    int rank_all_num = 0;
    std::vector<Ref<ResponseEventRankItem>> rank_list;
    std::vector<Ref<ResponseEventRankSearchItem>> search_list;
    FIELDS(event_id, is_join, minimum_point, minimum_point_guild, update_time, myrank, myvrank, page, num, search_index,
           rank_all_num, rank_list, search_list);
};

struct ResponseEventRanking : ResponseBase {
    Ref<ResponseEventRankingData> ranking;
    FIELDS_AFTER(ResponseBase, ranking);
};

struct ResponseEventReward : ResponseBase {
    // An update record rather than the ResponseUserProfile type that other replies use.
    Ref<UserProfileUpdate> user;
    Ref<ResponseEventStateData> evs;
    std::vector<Ref<UserFarmItemUpdate>> warehouse;
    std::vector<Ref<ResponseDataTypeValue>> reward;
    FIELDS_AFTER(ResponseBase, user, evs, warehouse, reward);
};

}  // namespace MrlApp::Types::Response
