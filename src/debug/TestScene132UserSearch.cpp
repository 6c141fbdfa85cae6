/*
 * Sends the user search, alchemy shop and farm commands from three groups of buttons. Search and
 * alchemy handlers fill in one of two long-lived actions, await `_Run` and read the reply from the
 * shared `_operation`. The two farm handlers make a fresh action for each press and read its own
 * `Result`. Paged lists remember their position between presses in `Page` objects, which a good
 * reply updates.
 */
#include "debug/TestScene132UserSearch.h"

#include "actions/farm/ActionSubFarmChangeSeason.h"
#include "actions/farm/ServerFarmActions.h"
#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserSearch.h"
#include "platform/ui/InputField.h"
#include "shops/alchemy/AlchemyRecords.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132UserSearch);

using Common::GameExtention::RandomElement;

namespace {

// Visits each record without using it, whatever the element type.
template <class List>
void Walk(const List& list) {
    for (const auto& record : list) std::ignore = record;
}

}  // namespace

// Moves the page on before the request is sent. A page that isn't valid keeps its number, and that
// number is requested.
int TestScene132UserSearch::NextFavoritePage(Page& page) {
    if (page.IsValid()) page.curPage = page.Next();
    return page.curPage;
}

// Differs from the favorites in one case: a page that isn't valid goes back to 0 instead of
// keeping its number.
int TestScene132UserSearch::NextRankingPage(Page& page) {
    page.curPage = page.IsValid() ? page.Next() : 0;
    return page.curPage;
}

void TestScene132UserSearch::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132UserSearch::_Start() {
    co_await GameManager::Ready();
    _SetIsBusy(true);
    const auto& profile = GameManager::UserData->Profile;
    _MrlSearchAction = Make<ActionUserSearch>(profile);
    const auto canvas = Owner()->Require<SceneObject>("CV_User");
    using T = TestScene132UserSearch;
    _BindButtons(canvas->Require<SceneObject>("UserSearchGroup"), {{"Favorites", Bind(this, &T::_Favorites)},
                                                                   {"GuildMembers", Bind(this, &T::_GuildMembers)},
                                                                   {"RankingTotal", Bind(this, &T::_RankingTotal)},
                                                                   {"RankingWeekly", Bind(this, &T::_RankingWeekly)},
                                                                   {"FindId", Bind(this, &T::_FindId)}});
    // Three separate pages, so that paging through one list leaves the position in the others
    // alone.
    _favoritePage = Make<Page>();
    _rankingTotalPage = Make<Page>();
    _rankingWeeklyPage = Make<Page>();
    _MrlAlchemyAction = Make<ActionAlchemy>(profile);
    _BindButtons(canvas->Require<SceneObject>("AlchemyGroup"),
                 {{"Top", Bind(this, &T::_AlchemyTop)}, {"Lottery", Bind(this, &T::_AlchemyLottery)}});
    _BindButtons(canvas->Require<SceneObject>("EtCeteraGroup"),
                 {{"SubChangeScene", Bind(this, &T::_EtCeteraSubChangeScene)},
                  {"FarmExtend", Bind(this, &T::_EtCeteraFarmExtend)}});
    _SetIsBusy(false);
}

// Takes the action by value, so the routine holds a reference of its own while suspended. The
// search and alchemy actions both pass through here, and each run replaces the operation of the
// one before.
Routine TestScene132UserSearch::_Run(Ref<MirrelActionMany> action) {
    _operation = action->ASyncExecute();
    co_await _operation;
}

Routine TestScene132UserSearch::_Favorites() {
    _MrlSearchAction->Favorites(NextFavoritePage(*_favoritePage), 0);
    co_await _Run(_MrlSearchAction);
    const auto result = _MrlSearchAction->GetFavoritesResult(_operation);
    if (!result->IsOk() || !result->Searches) co_return;
    // The reply has the last word on the position: its page number replaces the one advanced for
    // the request, and the next press goes on from there.
    _favoritePage->curPage = result->Searches->CurPage;
    _favoritePage->totalPage = result->Searches->TotalPage;
    Walk(result->Searches->Users);
}

Routine TestScene132UserSearch::_GuildMembers() {
    _MrlSearchAction->GuildMembers();
    co_await _Run(_MrlSearchAction);
    const auto result = _MrlSearchAction->GetGuildMembersResult(_operation);
    if (!result->IsOk() || !result->Searches) co_return;
    // The users come in groups keyed by page here, so each group is walked in turn.
    for (const auto& [page, users] : result->Searches->Users) Walk(users);
}

// The type and the page belong together: passing the weekly page with the total type would mix up
// the two positions. The page is held by value, which keeps it alive across the wait.
Routine TestScene132UserSearch::_Ranking(Search::RankingType type, Ref<Page> page) {
    _MrlSearchAction->Ranking(type, NextRankingPage(*page), 0);
    co_await _Run(_MrlSearchAction);
    const auto result = _MrlSearchAction->GetRankingResult(_operation);
    if (!result->IsOk() || !result->Searches) co_return;
    page->curPage = result->Searches->CurPage;
    page->totalPage = result->Searches->TotalPage;
    Walk(result->Searches->Users);
}

Routine TestScene132UserSearch::_RankingTotal() { co_await _Ranking(Search::RankingType::Total, _rankingTotalPage); }
Routine TestScene132UserSearch::_RankingWeekly() { co_await _Ranking(Search::RankingType::Weekly, _rankingWeeklyPage); }

Routine TestScene132UserSearch::_FindId() {
    const auto field = Owner()->Find<InputField>("IF_FindId");
    // Without the input field an empty id is sent, and the command still runs.
    _MrlSearchAction->FindId(field ? field->GetText() : std::string());
    co_await _Run(_MrlSearchAction);
    const auto result = _MrlSearchAction->GetFindIdResult(_operation);
    if (result->IsOk() && result->Searches) Walk(result->Searches->Users);
}

Routine TestScene132UserSearch::_AlchemyTop() {
    _MrlAlchemyAction->Top();
    co_await _Run(_MrlAlchemyAction);
    const auto result = ActionAlchemy::GetTopResult(_operation);
    if (!result->IsOk()) co_return;
    for (const auto& shop : result->Shops) {
        Walk(shop->Prices);
        Walk(shop->Prizes);
        Walk(shop->Rarities);
    }
}

Routine TestScene132UserSearch::_AlchemyLottery() {
    using Parts::Alchemy::ShopType;
    // The prices on offer are read anew at each press, as the lottery needs the id of one of them.
    // `top` is a local, so it outlasts the second `_Run`.
    _MrlAlchemyAction->Top();
    co_await _Run(_MrlAlchemyAction);
    const auto top = ActionAlchemy::GetTopResult(_operation);
    if (!top->IsOk()) co_return;
    const auto shop = RandomElement(top->Shops);
    if (!shop) co_return;
    const auto price = RandomElement(shop->Prices);
    if (!price) co_return;
    // Jewel and item shops draw once whatever the price says; the others use the price's own
    // count. With a `GachaCount` of 10, a jewel shop sends 1 and the others send 10.
    const bool isOnce = shop->Type == ShopType::Jewel || shop->Type == ShopType::Item;
    _MrlAlchemyAction->Lottery(price->GachaPriceId, isOnce ? 1 : price->GachaCount);
    co_await _Run(_MrlAlchemyAction);
    const auto result = ActionAlchemy::GetLotteryResult(_operation);
    if (!result->IsOk()) co_return;
    Walk(result->Lotteries);
    Walk(result->Rewards);
}

Routine TestScene132UserSearch::_EtCeteraSubChangeScene() {
    const auto info = GameManager::UserData->Farm->GetUserFarmInfo(FarmNo::Sub);
    if (!info) co_return;
    // Leaves out the present season, so that the command asks for a real change: in summer the
    // draw is among spring, autumn and winter. At least three seasons remain, so it is not made
    // from an empty list.
    std::vector<Season> others;
    for (const auto season : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter}) {
        if (season != info->season) others.push_back(season);
    }
    const auto action = Make<ActionSubFarmChangeSeason>(FarmNo::Sub, RandomElement(others));
    const auto operation = action->ASyncExecute();
    co_await operation;
    std::ignore = action->Result->IsOk();
}

Routine TestScene132UserSearch::_EtCeteraFarmExtend() {
    const FarmNo farmNo = Utility::Rate(50) ? FarmNo::Main : FarmNo::Sub;
    const auto info = GameManager::UserData->Farm->GetUserFarmInfo(farmNo);
    // Ends without a command when the drawn farm has no information or no extension data.
    if (!info || !info->extend) co_return;
    const int areaNo = RandomElement(info->extend->farmAreas);
    // Drawn apart from the farm above, so each of the four pairings of farm and jewel value comes
    // up about a quarter of the time.
    const int jewel = Utility::Rate(50) ? 1 : 0;
    const auto action = Make<ActionFarmExtend>(farmNo, areaNo, jewel);
    const auto operation = action->ASyncExecute();
    co_await operation;
    std::ignore = action->Result->IsOk();
}

}  // namespace MrlApp::Tests
