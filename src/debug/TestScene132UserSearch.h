#pragma once

#include "actions/ActionUserSearch.h"
#include "debug/TestHarness.h"
#include "shops/alchemy/ActionAlchemy.h"

namespace MrlApp::Tests {

// The user search and alchemy commands, one button each, with the sub farm's season and a farm extension.
class TestScene132UserSearch : public TestHarness {
public:
    // Paging of a list: each press asks for the next page.
    struct Page : Object {
        int curPage = 1;
        int totalPage = 0;
        bool IsValid() const { return totalPage > 0; }
        // The page after the current one, round to the first.
        int Next() const { return curPage + 1 > totalPage ? 1 : curPage + 1; }
    };

    // The page a press asks for; a ranking's first press asks for the player's own page, 0.
    static int NextFavoritePage(Page& page);
    static int NextRankingPage(Page& page);

private:
    void OnBegin() override;
    Routine _Start();
    Routine _Run(Ref<MirrelActionMany> action);

    Routine _Favorites();
    Routine _GuildMembers();
    Routine _RankingTotal();
    Routine _RankingWeekly();
    Routine _Ranking(Search::RankingType type, Ref<Page> page);
    Routine _FindId();
    Routine _AlchemyTop();
    Routine _AlchemyLottery();
    Routine _EtCeteraSubChangeScene();
    Routine _EtCeteraFarmExtend();

    Ref<ActionUserSearch> _MrlSearchAction;
    Ref<ActionAlchemy> _MrlAlchemyAction;
    Ref<Page> _favoritePage;
    Ref<Page> _rankingTotalPage;
    Ref<Page> _rankingWeeklyPage;
    Ref<MirrelOperation> _operation;
};

}  // namespace MrlApp::Tests
