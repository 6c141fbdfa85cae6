#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseFwd.h"

namespace MrlApp::Types::Search {

// What another player is to the viewer.
NAMED_ENUM(Relation, std::int16_t, Self = -1, Other, Friend, Block, Favorite);

NAMED_ENUM(RankingType, std::uint8_t, Total = 1, Weekly);

struct User : Object {
    std::string memberId;
    std::string searchKey;
    std::string nickname;
    std::string thumbnailUrl;
    std::int16_t farmLv = 0;
    int rank = 0;
    std::string comment;
    int lastTime = 0;
    Relation relation{};
    std::int16_t helpLeft = 0;
    std::int16_t presentLeft = 0;
    bool isGuildMember = false;
    bool isTodayVisit = false;
    FIELDS(memberId, searchKey, nickname, thumbnailUrl, farmLv, rank, comment, lastTime, relation, helpLeft,
           presentLeft, isGuildMember, isTodayVisit);

    User() = default;
    explicit User(const Response::UserSearch::User& row);
};

struct UserSearch : Object {
    int TotalPage = 0;
    int ItemNum = 0;
    // The players on a page.
    int PageCost = 0;
    int CurPage = 0;
    // Empty when the reply has none.
    Ref<User> Npc;

    explicit UserSearch(const Response::UserSearch::Searches& searches);
};

struct UserSearchList : UserSearch {
    std::vector<Ref<User>> Users;

    explicit UserSearchList(const Response::UserSearch::Searches& searches);
};

struct UserSearchDictionary : UserSearch {
    // By page, from 1. Players beyond the last page are dropped.
    OrderedMap<int, std::vector<Ref<User>>> Users;

    explicit UserSearchDictionary(const Response::UserSearch::Searches& searches);

private:
    void _InsertUser(const Ref<User>& user);
};

}  // namespace MrlApp::Types::Search

namespace MrlApp::Types {
using Search::Relation;
}  // namespace MrlApp::Types
