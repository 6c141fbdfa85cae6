/*
 * Copies the server's guild rows into the records that the client keeps. UserGuild::Import takes
 * one whole reply and builds its facilities, members, logs and join requests through the row
 * constructors of those types. Board and InviteUser come from rows of their own and are not filled
 * by that import.
 */
#include "data/user/UserGuild.h"

#include "data/response/GuildReplies.h"
#include "data/user/RecordLists.h"

namespace MrlApp::Types::Guild {

void Facility::Import(const Response::Guild::Facility& row) {
    // The row's id is the kind of facility. The cast does not check it, so code that branches on
    // `type` must expect numbers without a name.
    type = static_cast<FacilityType>(row.id);
    name = row.name;
    desc = row.desc;
    curLv = row.cur_lv;
    maxLv = row.max_lv;
    curValue = row.cur_value;
    curInvest = row.cur_invest;
    nextValue = row.next_value;
    nextInvest = row.next_invest;
}

void Member::Import(const Response::Guild::Member& row) {
    memberId = row.member_id;
    guildExp = row.guild_points;
    position = static_cast<GuildPosition>(row.position);
    latestBoardId = row.latest_guild_board_id;
    nickname = row.nickname;
    thumbnailUrl = row.thumbnail_url;
    farmLv = row.play_level;
    eventGuildState = row.guild_state;
    lastAccessTime = row.last_time;
    publicSearchKey = row.public_search_key;
    comment = row.intro_comment;
}

void Log::Import(const Response::Guild::Log& row) {
    message = row.message;
    registTime = row.regist_time;
}

// Both JoinUser and InviteUser start from this part, since they are read from the same kind of
// row.
User::User(const Response::Guild::JoinRequest& row)
    : memberId(row.member_id),
      searchKey(row.public_search_key),
      nickname(row.nickname),
      thumbnailUrl(row.thumbnail_url),
      farmLv(row.farm_level),
      comment(row.intro_comment) {}

JoinUser::JoinUser(const Response::Guild::JoinRequest& row)
    : User(row),
      requestId(row.request_id),
      isInvited(row.is_invited),
      fromInviteMememberId(row.from_member_id),
      fromInviteMemberNickname(row.from_member_nickname) {}

// The same flag of the row that JoinUser keeps as `isInvited`.
InviteUser::InviteUser(const Response::Guild::JoinRequest& row) : User(row), isMyInvited(row.is_invited) {}

Board::Board(const Response::Guild::Board& row)
    : boardId(row.board_id),
      memberId(row.writer_member_id),
      text(row.body_text),
      updateDate(row.update_date),
      nickname(row.nickname),
      thumbnailUrl(row.thumbnail_url) {}

// Every scalar field is overwritten, so nothing from an earlier reply survives in them.
void UserGuild::Import(const Response::Guild::GuildInfo& response) {
    guildId = response.organize_hq_id;
    searchKey = response.search_id;
    name = response.hq_name;
    comment = response.intro_comment;
    lv = response.hq_level;
    apMaxExtend = response.guild_ap_max_extend;
    inviteNum = response.invite_num;
    memberNum = response.member_num;
    memberMax = response.capacity_limit;
    curGuildExp = response.guild_point;
    nextGuildExp = response.next_require_guild_point;
    latestBoardId = response.latest_guild_board_id;
    newBoardWriteNum = response.guild_board_new_write_num;
    joinTime = response.join_time;
    eventGuildId = response.event_guild;
    eventGuildSTime = response.event_guild_s_time;
    eventGuildETime = response.event_guild_e_time;
    masterMemberId = response.master_id;
    masterNickname = response.master_nickname;
    masterThumbnailUrl = response.master_thumbnail_url;
    // The lists are replaced, not merged. A Ref taken from an earlier list keeps its old values,
    // so look entries up again after an import.
    facilities = MakeEach<Facility>(response.facilities);
    members = MakeEach<Member>(response.members);
    logs = MakeEach<Log>(response.logs);
    joinRequests = MakeEach<JoinUser>(response.join_requests);
}

}  // namespace MrlApp::Types::Guild
