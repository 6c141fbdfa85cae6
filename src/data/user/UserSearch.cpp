/*
 * Converts a player search reply into client objects. The shared base takes the paging numbers and
 * the extra player; one subclass keeps the players as a flat list, the other deals them out to
 * pages.
 */
#include "data/user/UserSearch.h"

#include "data/response/UserSearchReplies.h"
#include "data/user/RecordLists.h"

namespace MrlApp::Types::Search {

User::User(const Response::UserSearch::User& row)
    : memberId(row.member_id),
      searchKey(row.public_search_key),
      nickname(row.nickname),
      thumbnailUrl(row.thumbnail_url),
      farmLv(row.play_level),
      rank(row.play_rank),
      comment(row.intro_comment),
      lastTime(row.last_time),
      relation(static_cast<Relation>(row.user_relation)),
      helpLeft(row.help_left),
      presentLeft(row.present_left),
      isGuildMember(row.is_guild_member),
      isTodayVisit(row.is_visit) {}

UserSearch::UserSearch(const Response::UserSearch::Searches& searches)
    : TotalPage(searches.total_page),
      ItemNum(searches.item_count),
      PageCost(searches.page_cost),
      CurPage(searches.cur_page),
      Npc(searches.npc ? Make<User>(*searches.npc) : Make<User>()) {}

UserSearchList::UserSearchList(const Response::UserSearch::Searches& searches)
    : UserSearch(searches), Users(MakeEach<User>(searches.users)) {}

// The base is built first, so the page count and size are ready when players are inserted.
UserSearchDictionary::UserSearchDictionary(const Response::UserSearch::Searches& searches) : UserSearch(searches) {
    for (const auto& user : MakeEach<User>(searches.users)) _InsertUser(user);
}

void UserSearchDictionary::_InsertUser(const Ref<User>& user) {
    // Fills pages in order. With 2 pages of 10 and 25 players, page 1 takes the first 10, page 2
    // the next 10, and 5 find no place.
    for (int page = 1; page <= TotalPage; ++page) {
        auto& users = Users[page];
        // An empty page takes a player even if PageCost is 0.
        if (users.empty() || CountOf(users) < PageCost) {
            users.push_back(user);
            return;
        }
    }
}

}  // namespace MrlApp::Types::Search
