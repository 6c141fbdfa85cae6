#pragma once

#include "api/MirrelActionMany.h"
#include "common/Prelude.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserFwd.h"
#include "data/user/UserSearch.h"

namespace Platform {
class WebForm;
}

namespace MrlApp::Parts {

// Looks other players up: favourites, guild mates, a ranking, or one player by search key. Queue one step, execute,
// then read that step's result with its getter, and its Searches only when it is Ok. The change log goes first, and
// while an earlier flush is still under way the family sends nothing and ends Unexecuted.
class ActionUserSearch : public MirrelActionMany {
public:
    struct ActionResult : MirrelActionResult {};

    explicit ActionUserSearch(const Ref<UserProfile>& inUser) : MirrelActionMany(inUser) {}

    void Favorites(int pageNo, int pageCost);
    void GuildMembers();
    // Page 0 asks for the page that holds the player.
    void Ranking(Search::RankingType type, int pageNo, int pageCost);
    void FindId(std::string findId);

    // A failed run gives a result of the right type with the failure in it, and no Searches.
    auto GetFavoritesResult(const Ref<MirrelOperation>& operation) const;
    auto GetGuildMembersResult(const Ref<MirrelOperation>& operation) const;
    auto GetRankingResult(const Ref<MirrelOperation>& operation) const;
    auto GetFindIdResult(const Ref<MirrelOperation>& operation) const;

    // The login key alone.
    WebForm InstanceForm() const;
    void UpdateProfile(const Ref<Response::ResponseUserProfile>& responseUserProfile);

private:
    template <class T>
    static Ref<T> _SafeActionResult(const Ref<MirrelOperation>& operation);

    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

namespace UserSearchSub {

class ActionUserSearchSubFavorites : public MirrelActionMany::SubAction {
public:
    struct RequestData {
        int page_no = 0;
        int page_cost = 0;
        FIELDS(page_no, page_cost);
    };
    struct Result : ActionUserSearch::ActionResult {
        Ref<Search::UserSearchList> Searches;
    };

    ActionUserSearchSubFavorites(int pageNo, int pageCost) : _pageNo(pageNo), _pageCost(pageCost) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    int _pageNo;
    int _pageCost;
};

// The server sends every mate at once; they are shared out over its pages here.
class ActionUserSearchSubGuildMembers : public MirrelActionMany::SubAction {
public:
    struct RequestData {
        FIELDS();
    };
    struct Result : ActionUserSearch::ActionResult {
        bool IsGuildAssign = false;
        Ref<Search::UserSearchDictionary> Searches;
    };

    Routine UpdateAction(Ref<MirrelOperation> operation) override;
};

class ActionUserSearchSubRanking : public MirrelActionMany::SubAction {
public:
    struct RequestData {
        int page_no = 0;
        int page_cost = 0;
        int category = 0;
        FIELDS(page_no, page_cost, category);
    };
    struct Result : ActionUserSearchSubFavorites::Result {};

    ActionUserSearchSubRanking(Search::RankingType type, int pageNo, int pageCost)
        : _type(type), _pageNo(pageNo), _pageCost(pageCost) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    Search::RankingType _type;
    int _pageNo;
    int _pageCost;
};

class ActionUserSearchSubFindId : public MirrelActionMany::SubAction {
public:
    struct RequestData {
        std::string search_key;
        FIELDS(search_key);
    };
    struct Result : ActionUserSearchSubFavorites::Result {
        bool IsExistId() const { return Searches && Searches->ItemNum > 0; }
    };

    // The key as it was typed.
    explicit ActionUserSearchSubFindId(std::string findId) : _findId(std::move(findId)) {}

    Routine UpdateAction(Ref<MirrelOperation> operation) override;

private:
    std::string _findId;
};

}  // namespace UserSearchSub

template <class T>
Ref<T> ActionUserSearch::_SafeActionResult(const Ref<MirrelOperation>& operation) {
    return operation->GetResultOrEmpty<T>();
}

inline auto ActionUserSearch::GetFavoritesResult(const Ref<MirrelOperation>& operation) const {
    return _SafeActionResult<UserSearchSub::ActionUserSearchSubFavorites::Result>(operation);
}

inline auto ActionUserSearch::GetGuildMembersResult(const Ref<MirrelOperation>& operation) const {
    return _SafeActionResult<UserSearchSub::ActionUserSearchSubGuildMembers::Result>(operation);
}

inline auto ActionUserSearch::GetRankingResult(const Ref<MirrelOperation>& operation) const {
    return _SafeActionResult<UserSearchSub::ActionUserSearchSubRanking::Result>(operation);
}

inline auto ActionUserSearch::GetFindIdResult(const Ref<MirrelOperation>& operation) const {
    return _SafeActionResult<UserSearchSub::ActionUserSearchSubFindId::Result>(operation);
}

}  // namespace MrlApp::Parts
