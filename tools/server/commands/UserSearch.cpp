/*
 * Lists other farmers for the ranking, the favourites, a search by key and the guild. Every list
 * starts in Ranked, which scores all farmers and turns them into rows as the asking player sees
 * them. Matching then filters those rows for all but the ranking, and PageOf cuts out one page and
 * wraps it in the reply type that the command wants. Nothing is stored here, so each request
 * builds its list anew.
 */
#include "data/user/UserSearch.h"
#include "data/response/UserSearchReplies.h"
#include "server/game/Replies.h"
#include "server/game/Social.h"
#include "server/game/Village.h"

namespace Server {

namespace {

using Users = std::vector<Ref<UserSearch::User>>;

struct Query : Object {
    // GetGuildMates builds a Query of its own and relies on this default for the first page.
    int page_no = 1;
    int page_cost = 10;
    Search::RankingType category = Search::RankingType::Total;
    std::string search_key;
    FIELDS(page_no, page_cost, category, search_key);
};

// The first half of the row is the same for everyone. From user_relation on it depends on the
// viewer, so the two arguments must not be swapped.
Ref<UserSearch::User> UserRow(const Player& user, const Player& viewer) {
    const Standing standing(viewer, user);
    const auto row = Make<UserSearch::User>();
    row->member_id = user.MemberId();
    row->nickname = user.profile.nickname;
    row->intro_comment = user.profile.comment;
    row->public_search_key = user.profile.searchKey;
    row->thumbnail_url = Replies::PictureUrl(user.request, user.profile.pictureNo);
    row->play_level = static_cast<std::int16_t>(user.profile.level);
    row->last_time = user.profile.accessTime;
    row->user_relation = standing.relation;
    row->help_left = static_cast<std::int16_t>(standing.helpsLeft);
    row->present_left = static_cast<std::int16_t>(standing.presentsLeft);
    row->is_guild_member = standing.isGuildMate;
    row->is_visit = standing.hasVisited;
    return row;
}

// Everyone, best first.
Users Ranked(Request& request, Search::RankingType type = Search::RankingType::Total) {
    std::vector<std::pair<int, Ref<UserSearch::User>>> scored;
    for (const Player& farmer : Village::Farmers(request)) {
        // Weekly counts only what was earned in the current week. Every other type falls back to
        // the experience of all time.
        const int score =
            type == Search::RankingType::Weekly ? farmer.profile.weeklyExp.On(WeekOf(request.now)) : farmer.profile.exp;
        scored.emplace_back(score, UserRow(farmer, Player(request)));
    }
    // A stable sort keeps farmers with equal scores in the order in which the village gives them,
    // so that the pages fit together from one request to the next.
    std::ranges::stable_sort(scored, std::greater(), [](const auto& entry) { return entry.first; });
    Users users;
    for (const auto& [score, user] : scored) {
        users.push_back(user);
        // The rank is the length of the list so far, starting at 1. Equal scores still get
        // different ranks: 900, 700 and 700 become 1, 2 and 3.
        user->play_rank = CountOf(users);
    }
    return users;
}

template <class Test>
Users Matching(Request& request, Test isWanted) {
    Users users = Ranked(request);
    // The guide joins after the ranking, so they take no place in it and stand last, but can still
    // be found by key or as a favourite.
    users.push_back(UserRow(Village::Guide(request), Player(request)));
    std::erase_if(users, [&](const auto& user) { return !isWanted(*user); });
    return users;
}

// Page 0 is the one that holds the player.
template <class Reply>
Ref<Reply> PageOf(Request& request, const Users& users, const Query& query) {
    const Player player(request);
    // The client chooses the size, and the divisions below need at least 1.
    const int size = std::max(query.page_cost, 1);
    const auto own = std::ranges::find(users, player.MemberId(), [](const auto& user) { return user->member_id; });
    // With 10 to a page, a player at index 14 is on page 14 / 10 + 1 = 2. A player who is not in
    // the list gets the index past its end, which leads to the last page once it is clamped.
    const int wanted = query.page_no == 0 ? static_cast<int>(own - users.begin()) / size + 1 : query.page_no;

    const auto reply = Make<Reply>();
    reply->user_profile = Replies::UserProfile(player);
    const auto page = reply->searches = Make<UserSearch::Searches>();
    // Rounds up: 23 users at 10 to a page make 3 pages, and 20 make 2.
    page->total_page = users.empty() ? 0 : (CountOf(users) - 1) / size + 1;
    // An empty list has 0 pages but is still shown as page 1. The inner max is needed because
    // clamp must not get an upper bound below its lower one.
    page->cur_page = std::clamp(wanted, 1, std::max(page->total_page, 1));
    page->page_cost = size;
    page->item_count = CountOf(users);
    page->npc = UserRow(Village::Guide(request), player);
    page->users = Slice(users, (page->cur_page - 1) * size, size);
    return reply;
}

Ref<ResponseUserSearchRanking> GetRanking(Request& request) {
    const auto query = request.Record<Query>("option");
    return PageOf<ResponseUserSearchRanking>(request, Ranked(request, query->category), *query);
}

Ref<ResponseUserSearchFavorites> GetFavorites(Request& request) {
    const auto isFavorite = [](const UserSearch::User& user) {
        return user.user_relation == ToInt(Search::Relation::Favorite);
    };
    return PageOf<ResponseUserSearchFavorites>(request, Matching(request, isFavorite),
                                               *request.Record<Query>("option"));
}

Ref<ResponseUserSearchFindId> FindByKey(Request& request) {
    const auto query = request.Record<Query>("option");
    const auto hasKey = [&](const UserSearch::User& user) {
        // The whole key has to match. Spaces around what was typed are ignored, as they easily
        // come along when a key is pasted.
        return user.public_search_key == Strings::Trim(query->search_key);
    };
    return PageOf<ResponseUserSearchFindId>(request, Matching(request, hasKey), *query);
}

// All on one page, which the client cuts up itself.
// The guild's members, the player among them: a guild just founded lists its founder, not nobody, which the visit
// list would read as no guild at all.
Ref<ResponseUserSearchGuildMembers> GetGuildMates(Request& request) {
    const Player player(request);
    const bool isInGuild = !player.profile.guild.empty();
    const Users mates = Matching(request, [&](const UserSearch::User& user) {
        return user.is_guild_member || (isInGuild && user.member_id == player.MemberId());
    });
    const auto query = Make<Query>();
    // As many to a page as there are members puts them all on one. Outside a guild this can be 0,
    // which PageOf raises to 1.
    query->page_cost = CountOf(mates);
    const auto reply = PageOf<ResponseUserSearchGuildMembers>(request, mates, *query);
    reply->is_guild = isInGuild;
    return reply;
}

const Command RankingCommand("sm_user_search_ranking.php", GetRanking);
const Command FavoritesCommand("sm_user_search_favorites.php", GetFavorites);
const Command FindCommand("sm_user_search_find_key.php", FindByKey);
const Command GuildMatesCommand("sm_user_search_guild_members.php", GetGuildMates);

}  // namespace

}  // namespace Server
