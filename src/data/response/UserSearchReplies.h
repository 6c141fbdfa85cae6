/*
 * Replies that list users in pages. A head record holds the page counters and an optional npc, and
 * a derived record adds the users. The replies nest that record in searches, on top of a base that
 * can also bring a user_profile. The favorites reply doubles as the parent of the guild member,
 * ranking and id replies, so a field added to it reaches them too.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response::UserSearch {

struct User : WireRecord {
    std::string member_id;
    std::string nickname;
    std::string intro_comment;
    std::string public_search_key;
    std::string thumbnail_url;
    std::string profile_url;
    std::int16_t play_level = 0;
    int play_rank = 0;
    int last_time = 0;
    std::int16_t user_relation = 0;
    std::int16_t help_left = 0;
    std::int16_t present_left = 0;
    bool is_guild_member = false;
    bool is_visit = false;
    FIELDS(member_id, nickname, intro_comment, public_search_key, thumbnail_url, profile_url, play_level, play_rank,
           last_time, user_relation, help_left, present_left, is_guild_member, is_visit);
};

struct SearchListHead : WireRecord {
    int total_page = 0;
    int cur_page = 0;
    int page_cost = 0;
    int item_count = 0;
    // A single user kept apart from the users list; null until one is read.
    Ref<User> npc;
    FIELDS(total_page, cur_page, page_cost, item_count, npc);
};

struct Searches : SearchListHead {
    std::vector<Ref<User>> users;
    FIELDS_AFTER(SearchListHead, users);
};

}  // namespace MrlApp::Types::Response::UserSearch

namespace MrlApp::Types::Response {

struct ResponseUserSearchBase : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

struct ResponseUserSearchFavorites : ResponseUserSearchBase {
    Ref<UserSearch::Searches> searches;
    FIELDS_AFTER(ResponseUserSearchBase, searches);
};

struct ResponseUserSearchGuildMembers : ResponseUserSearchFavorites {
    bool is_guild = false;
    FIELDS_AFTER(ResponseUserSearchFavorites, is_guild);
};

// Adds no fields, so the inherited field list describes it completely.
struct ResponseUserSearchRanking : ResponseUserSearchFavorites {};

struct ResponseUserSearchFindId : ResponseUserSearchFavorites {};

}  // namespace MrlApp::Types::Response
