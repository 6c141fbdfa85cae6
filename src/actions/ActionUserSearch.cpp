/*
 * Runs the player lookups. Each lookup method queues one sub-action, and executing the family
 * first sends the pending update, then runs the queue through MirrelActionMany. A sub-action posts
 * its command with SendSearch and passes the reply to ResultOf, which goes through TakeReply to
 * refresh the shared profile and then wraps the records. The typed result lands in
 * operation->Result, where the getters look for it.
 */
#include "actions/ActionUserSearch.h"

#include "actions/Command.h"
#include "data/response/UserSearchReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

using Code = MirrelActionResultCode;

// Every step posts its request as the one field "option", in JSON.
template <class Reply, class Request>
PendingReply<Reply> SendSearch(const ActionUserSearch& family, const std::string& command, const Request& request) {
    // The form starts with the family's login key, and the request joins it as JSON: Favorites(0,
    // 20) sends a page_no of 0 and a page_cost of 20.
    WebForm form = family.InstanceForm();
    form.AddField("option", ToJson(request));
    return PendingReply(GameManager::GetAPI<Reply>(command, form, true));
}

// The reply's profile goes into the user data before the records are read.
template <class Reply>
Ref<UserSearch::Searches> TakeReply(MirrelActionMany::SubAction& step, const Ref<Reply>& reply) {
    // Must come first: a refused reply throws here, before its profile can reach the user data and
    // before the step has set a result.
    ThrowIfRefused(reply);
    step.GetParent<ActionUserSearch>()->UpdateProfile(reply->user_profile);
    return OrBlank(reply->searches);
}

// The step's own result, its records kept in the shape that the step's screen reads them.
template <class Records, class Step, class Reply>
Ref<typename Step::Result> ResultOf(Step& step, const Ref<Reply>& reply) {
    const auto result = Make<typename Step::Result>();
    result->Searches = Make<Records>(*TakeReply(step, reply));
    return result;
}

}  // namespace

void ActionUserSearch::Favorites(int pageNo, int pageCost) {
    _AddSubAction(Make<UserSearchSub::ActionUserSearchSubFavorites>(pageNo, pageCost));
}

void ActionUserSearch::GuildMembers() { _AddSubAction(Make<UserSearchSub::ActionUserSearchSubGuildMembers>()); }

void ActionUserSearch::Ranking(Search::RankingType type, int pageNo, int pageCost) {
    _AddSubAction(Make<UserSearchSub::ActionUserSearchSubRanking>(type, pageNo, pageCost));
}

void ActionUserSearch::FindId(std::string findId) {
    _AddSubAction(Make<UserSearchSub::ActionUserSearchSubFindId>(std::move(findId)));
}

WebForm ActionUserSearch::InstanceForm() const { return MakeKeyedForm(); }

void ActionUserSearch::UpdateProfile(const Ref<ResponseUserProfile>& responseUserProfile) {
    UserDataResponse::SetResponse(GameManager::UserData->Profile, responseUserProfile);
    GameManager::UserData->Profile->SetModify();
}

Routine ActionUserSearch::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    co_await _ASyncUpdateExecuteCoroutine(operation);
    // Also when an earlier flush is under way: the family's own result is then still Unexecuted.
    if (!operation->Result || !operation->Result->IsOk()) co_return;
    // The Ok so far belongs to the update. Without this reset it could be read as the lookup's own
    // success.
    operation->Result->ResultCode = Code::Unexecuted;
    co_await MirrelActionMany::_ASyncExecuteCoroutine(operation);
}

namespace UserSearchSub {

Routine ActionUserSearchSubFavorites::UpdateAction(Ref<MirrelOperation> operation) {
    const auto reply = co_await SendSearch<ResponseUserSearchFavorites>(
        *GetParent<ActionUserSearch>(), "sm_user_search_favorites.php", RequestData{_pageNo, _pageCost});
    operation->Result = ResultOf<Search::UserSearchList>(*this, reply);
}

Routine ActionUserSearchSubGuildMembers::UpdateAction(Ref<MirrelOperation> operation) {
    const auto reply = co_await SendSearch<ResponseUserSearchGuildMembers>(
        *GetParent<ActionUserSearch>(), "sm_user_search_guild_members.php", RequestData{});
    const auto result = ResultOf<Search::UserSearchDictionary>(*this, reply);
    // Taken from the reply's own flag, not worked out from the records, so an empty list does not
    // by itself mean that the player has no guild.
    result->IsGuildAssign = reply->is_guild;
    operation->Result = result;
}

// RequestData is filled by position, as page_no, page_cost and category. All three are ints, so a
// swapped order would still compile.
Routine ActionUserSearchSubRanking::UpdateAction(Ref<MirrelOperation> operation) {
    const auto reply = co_await SendSearch<ResponseUserSearchFindId>(
        *GetParent<ActionUserSearch>(), "sm_user_search_ranking.php", RequestData{_pageNo, _pageCost, ToInt(_type)});
    operation->Result = ResultOf<Search::UserSearchList>(*this, reply);
}

Routine ActionUserSearchSubFindId::UpdateAction(Ref<MirrelOperation> operation) {
    const auto reply = co_await SendSearch<ResponseUserSearchFavorites>(
        *GetParent<ActionUserSearch>(), "sm_user_search_find_key.php", RequestData{_findId});
    operation->Result = ResultOf<Search::UserSearchList>(*this, reply);
}

}  // namespace UserSearchSub

}  // namespace MrlApp::Parts
