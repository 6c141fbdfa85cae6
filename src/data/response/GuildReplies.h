/*
 * Models guilds in two layers: plain records in the Guild namespace, and the replies that carry
 * them in the outer one. GuildInfo is the centre and gathers the facilities, members, logs and
 * join requests. The replies derive from ResponseGuildBase, which adds the user's profile to the
 * common reply data, so a handler can update the profile in one place before looking at the
 * specific part. The records are declared ahead of GuildInfo because its lists name their types.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response::Guild {

// Levels, values and investments are 16-bit, so a number above 32767 does not fit. The cur and
// next pairs let a display compare two levels without other data.
struct Facility : WireRecord {
    int id = 0;
    std::string name;
    std::string desc;
    std::int16_t cur_lv = 0;
    std::int16_t max_lv = 0;
    std::int16_t cur_value = 0;
    std::int16_t cur_invest = 0;
    std::int16_t next_value = 0;
    std::int16_t next_invest = 0;
    FIELDS(id, name, desc, cur_lv, max_lv, cur_value, cur_invest, next_value, next_invest);
};

// Identified by two values, a numeric member_organize_id and a text member_id. Board and
// JoinRequest refer to people by text id, so use member_id to match them with a member.
struct Member : WireRecord {
    int member_organize_id = 0;
    std::string member_id;
    int guild_points = 0;
    std::int16_t position = 0;
    int latest_guild_board_id = 0;
    std::string nickname;
    std::string thumbnail_url;
    std::int16_t play_level = 0;
    int play_rank = 0;
    std::int16_t guild_state = 0;
    int last_time = 0;
    std::string public_search_key;
    std::string intro_comment;
    FIELDS(member_organize_id, member_id, guild_points, position, latest_guild_board_id, nickname, thumbnail_url,
           play_level, play_rank, guild_state, last_time, public_search_key, intro_comment);
};

struct Log : WireRecord {
    std::string message;
    int regist_time = 0;
    FIELDS(message, regist_time);
};

// Serves requests as well as invitations: join_requests, able_invite_users and invite_users hold
// this same type. Use is_invited and the list it came from to tell the cases apart.
struct JoinRequest : WireRecord {
    std::string member_id;
    int request_id = 0;
    std::string public_search_key;
    std::string nickname;
    std::string thumbnail_url;
    std::int16_t farm_level = 0;
    std::string intro_comment;
    bool is_invited = false;
    std::string from_member_id;
    std::string from_member_nickname;
    FIELDS(member_id, request_id, public_search_key, nickname, thumbnail_url, farm_level, intro_comment, is_invited,
           from_member_id, from_member_nickname);
};

struct GuildInfo : WireRecord {
    int organize_hq_id = 0;
    std::string search_id;
    std::string hq_name;
    std::string intro_comment;
    int hq_level = 0;
    int guild_ap_max_extend = 0;
    int invite_num = 0;
    // Stands apart from the members list, and nothing here keeps the two equal, so do not use it
    // as an index limit for members.
    int member_num = 0;
    int capacity_limit = 0;
    int guild_point = 0;
    int next_require_guild_point = 0;
    int latest_guild_board_id = 0;
    int guild_board_new_write_num = 0;
    int join_time = 0;
    int event_guild = 0;
    int event_guild_s_time = 0;
    int event_guild_e_time = 0;
    // Matches the text form of Member::member_id, not the numeric member_organize_id.
    std::string master_id;
    std::string master_nickname;
    std::string master_thumbnail_url;
    std::vector<Ref<Facility>> facilities;
    std::vector<Ref<Member>> members;
    std::vector<Ref<Log>> logs;
    std::vector<Ref<JoinRequest>> join_requests;
    FIELDS(organize_hq_id, search_id, hq_name, intro_comment, hq_level, guild_ap_max_extend, invite_num, member_num,
           capacity_limit, guild_point, next_require_guild_point, latest_guild_board_id, guild_board_new_write_num,
           join_time, event_guild, event_guild_s_time, event_guild_e_time, master_id, master_nickname,
           master_thumbnail_url, facilities, members, logs, join_requests);
};

struct Board : WireRecord {
    int board_id = 0;
    std::string writer_member_id;
    std::string body_text;
    // Text, whereas Log::regist_time is a number, so the two cannot be compared or sorted together
    // without conversion.
    std::string update_date;
    std::string nickname;
    std::string thumbnail_url;
    FIELDS(board_id, writer_member_id, body_text, update_date, nickname, thumbnail_url);
};

}  // namespace MrlApp::Types::Response::Guild

namespace MrlApp::Types::Response {

// Derived replies must name this type in FIELDS_AFTER; naming ResponseBase there would pass over
// user_profile.
struct ResponseGuildBase : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

struct ResponseGuildOnce : ResponseGuildBase {
    Ref<Guild::GuildInfo> guild_info;
    FIELDS_AFTER(ResponseGuildBase, guild_info);
};

// Adds the viewer's relation to the guild, which ResponseGuildOnce does not have.
struct ResponseGuildInfo : ResponseGuildBase {
    int viewer_state = 0;
    bool is_invited_guild = false;
    Ref<Guild::GuildInfo> guild_info;
    FIELDS_AFTER(ResponseGuildBase, viewer_state, is_invited_guild, guild_info);
};

// Has the same viewer fields as ResponseGuildInfo but no guild. The two are siblings, so code
// taking one does not accept the other.
struct ResponseNoneGuildInfo : ResponseGuildBase {
    int viewer_state = 0;
    bool is_invited_guild = false;
    FIELDS_AFTER(ResponseGuildBase, viewer_state, is_invited_guild);
};

struct ResponseGuildBoard : ResponseGuildBase {
    std::vector<Ref<Guild::Board>> boards;
    // Two counts accompany the list: boards_num and all_boards_num. Neither is tied to
    // boards.size(), so loop over the vector itself.
    int boards_num = 0;
    int all_boards_num = 0;
    FIELDS_AFTER(ResponseGuildBase, boards, boards_num, all_boards_num);
};

struct ResponseGetGuilds : ResponseGuildBase {
    std::vector<Ref<Guild::GuildInfo>> guilds;
    FIELDS_AFTER(ResponseGuildBase, guilds);
};

struct ResponseNonUsers : ResponseGuildBase {
    Ref<Guild::GuildInfo> guild_info;
    std::vector<Ref<Guild::JoinRequest>> able_invite_users;
    FIELDS_AFTER(ResponseGuildBase, guild_info, able_invite_users);
};

// Has the same shape as ResponseNonUsers, and only the name of the list differs, so choosing the
// wrong type would leave the list's name unmatched.
struct ResponseInvitedUsers : ResponseGuildBase {
    Ref<Guild::GuildInfo> guild_info;
    std::vector<Ref<Guild::JoinRequest>> invite_users;
    FIELDS_AFTER(ResponseGuildBase, guild_info, invite_users);
};

struct ResponseInvitedGuilds : ResponseGuildBase {
    std::vector<Ref<Guild::GuildInfo>> invited_guilds;
    FIELDS_AFTER(ResponseGuildBase, invited_guilds);
};

}  // namespace MrlApp::Types::Response
