/*
 * Holds the guild data that the client works with: the guild itself, its facilities, members and
 * logs, the players around it and the posts of its board. Facility, Member, Log and UserGuild have
 * an Import that their row constructors call and that can also refresh an existing object. User
 * and its two derived types, like Board, take a row at construction only. Rows appear here just by
 * reference, so their forward declarations are enough for this header.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseFwd.h"

namespace MrlApp::Types::Guild {

// Master is 1 and Normal jumps to 9. Import casts the server's number straight to this type, so
// the values must stay as they are.
NAMED_ENUM(GuildPosition, std::uint8_t, None, Master, Normal = 9);

// The numbers run on from 1 to 9 and are the ids in the server's rows. Inserting a name in the
// middle would shift those behind it.
NAMED_ENUM(FacilityType, std::uint8_t, FeedExpend = 1, StorehouseUpper, DiscountCost, ShortenApRecover,
           ShortenEpRecover, ExpUpForFollower, SearchRateUp, RaidCall, RaidPassTime);

// How the guild screens were opened.
NAMED_ENUM(ViewerState, std::uint8_t, None, MyGuild, OtherGuild, Joiner);

struct Facility : Object {
    // Starts as 0, which has no name in FacilityType, until a row is imported.
    FacilityType type{};
    std::string name;
    std::string desc;
    std::int16_t curLv = 0;
    std::int16_t maxLv = 0;
    std::int16_t curValue = 0;
    std::int16_t curInvest = 0;
    std::int16_t nextValue = 0;
    // What the next level still takes.
    std::int16_t nextInvest = 0;
    FIELDS(type, name, desc, curLv, maxLv, curValue, curInvest, nextValue, nextInvest);

    Facility() = default;
    explicit Facility(const Response::Guild::Facility& row) { Import(row); }

    void Import(const Response::Guild::Facility& row);
    // The full price of the current step: 300 paid and 200 still to pay give 500. The sum is
    // formed as int and then narrowed, so it has to stay within 32767.
    std::int16_t MaxInvest() const { return static_cast<std::int16_t>(curInvest + nextInvest); }
};

struct Member : Object {
    std::string memberId;
    int guildExp = 0;
    GuildPosition position{};
    int latestBoardId = 0;
    std::string nickname;
    std::string thumbnailUrl;
    std::int16_t farmLv = 0;
    std::int16_t eventGuildState = 0;
    int lastAccessTime = 0;
    std::string publicSearchKey;
    std::string comment;
    FIELDS(memberId, guildExp, position, latestBoardId, nickname, thumbnailUrl, farmLv, eventGuildState, lastAccessTime,
           publicSearchKey, comment);

    // Leaves an empty record with zeros and empty texts, which Import can fill later.
    Member() = default;
    explicit Member(const Response::Guild::Member& row) { Import(row); }

    void Import(const Response::Guild::Member& row);
};

struct Log : Object {
    std::string message;
    int registTime = 0;
    FIELDS(message, registTime);

    Log() = default;
    explicit Log(const Response::Guild::Log& row) { Import(row); }

    void Import(const Response::Guild::Log& row);
};

// What a join request tells about the player alone; the derived types add the details of the
// request.
struct User : Object {
    std::string memberId;
    std::string searchKey;
    std::string nickname;
    std::string thumbnailUrl;
    std::int16_t farmLv = 0;
    std::string comment;
    FIELDS(memberId, searchKey, nickname, thumbnailUrl, farmLv, comment);

    User() = default;
    explicit User(const Response::Guild::JoinRequest& row);
};

// A player who asks to join.
struct JoinUser : User {
    int requestId = 0;
    bool isInvited = false;
    std::string fromInviteMememberId;
    std::string fromInviteMemberNickname;
    // Names just the fields added here, as those of User are already listed there.
    FIELDS_AFTER(User, requestId, isInvited, fromInviteMememberId, fromInviteMemberNickname);

    JoinUser() = default;
    explicit JoinUser(const Response::Guild::JoinRequest& row);
};

struct InviteUser : User {
    bool isMyInvited = false;
    FIELDS_AFTER(User, isMyInvited);

    InviteUser() = default;
    explicit InviteUser(const Response::Guild::JoinRequest& row);
};

// One post of the guild's board.
struct Board : Object {
    int boardId = 0;
    std::string memberId;
    std::string text;
    // Kept as the text from the row, unlike the integer times in Log and Member.
    std::string updateDate;
    std::string nickname;
    std::string thumbnailUrl;
    FIELDS(boardId, memberId, text, updateDate, nickname, thumbnailUrl);

    Board() = default;
    explicit Board(const Response::Guild::Board& row);
};

struct UserGuild : Object {
    int guildId = 0;
    std::string searchKey;
    std::string name;
    std::string comment;
    int lv = 0;
    int apMaxExtend = 0;
    int inviteNum = 0;
    int memberNum = 0;
    int memberMax = 0;
    int curGuildExp = 0;
    int nextGuildExp = 0;
    int latestBoardId = 0;
    int newBoardWriteNum = 0;
    int joinTime = 0;
    int eventGuildId = 0;
    int eventGuildSTime = 0;
    int eventGuildETime = 0;
    std::string masterMemberId;
    std::string masterNickname;
    std::string masterThumbnailUrl;
    std::vector<Ref<Facility>> facilities;
    std::vector<Ref<Member>> members;
    std::vector<Ref<Log>> logs;
    // Holds JoinUser records only; UserGuild has no list for InviteUser or Board.
    std::vector<Ref<JoinUser>> joinRequests;
    FIELDS(guildId, searchKey, name, comment, lv, apMaxExtend, inviteNum, memberNum, memberMax, curGuildExp,
           nextGuildExp, latestBoardId, newBoardWriteNum, joinTime, eventGuildId, eventGuildSTime, eventGuildETime,
           masterMemberId, masterNickname, masterThumbnailUrl, facilities, members, logs, joinRequests);

    UserGuild() = default;
    // The members have their defaults before Import runs, so the constructor and a later refresh
    // share one path.
    explicit UserGuild(const Response::Guild::GuildInfo& response) { Import(response); }

    void Import(const Response::Guild::GuildInfo& response);
};

}  // namespace MrlApp::Types::Guild
