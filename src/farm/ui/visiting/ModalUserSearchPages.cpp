// The lists: what each tab fetches, and how its page and entries show.

#include "actions/ActionUserSearch.h"
#include "common/TextExtension.h"
#include "core/ClickEvents.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/ui/visiting/ModalUserSearch.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/DownloadImage.h"
#include "ui/paging/MrlScrollRectPager.h"

namespace MrlApp::Scenes::Farm {

using Search::User;

// ---- An entry

ModalUserSearch::ItemData::ItemData(const Handle<SceneObject>& panel)
    : GoBase(panel),
      GoBgBlank(panel->Require("Blank_bg")),
      GoBgMyself(panel->Require("info_bg_m")),
      GoBgOther(panel->Require("info_bg")),
      GoAssistMark(panel->Require("IMG_assist_mark")),
      Thumbnail(panel->Require<RawImage>("RIMG_user")),
      TxName(panel->Require<Text>("TX_user_name")),
      TxLevel(panel->Require<Text>("TX_levelNum")),
      TxLogon(panel->Require<Text>("TX_login")) {
    // The number's text lies under "rank", the mark for fourth place and below, so it shows only
    // together with that mark.
    const auto rank = panel->Require("rank_mark");
    Rank = {rank,
            rank->Require("rank_1st"),
            rank->Require("rank_2nd"),
            rank->Require("rank_3rd"),
            rank->Require("rank"),
            rank->Require<Text>("rank/TXM_rankNum")};
}

void ModalUserSearch::ItemRankData::SetRank(int rank) const {
    GoRank1st->SetActive(rank == 1);
    GoRank2nd->SetActive(rank == 2);
    GoRank3rd->SetActive(rank == 3);
    GoRankOther->SetActive(rank > 3);
    // Written for every rank, though ranks 1 to 3 show their own marks instead; rank 12 lights
    // GoRankOther and reads "12".
    TmpRank->SetText(std::to_string(rank));
    GoBase->SetActive(true);
}

// Panels are reused from page to page, so each call sets every part on or off and never counts on
// what the last entry left. Details of a missing user are hidden, not emptied.
void ModalUserSearch::ItemData::SetData(const Ref<User>& user, TabType tab) {
    const auto panel = !user                              ? PanelType::Blank
                       : user->relation == Relation::Self ? PanelType::Myself
                                                          : PanelType::Other;
    GoBgBlank->SetActive(panel == PanelType::Blank);
    GoBgMyself->SetActive(panel == PanelType::Myself);
    GoBgOther->SetActive(panel == PanelType::Other);
    const bool hasUser = static_cast<bool>(user);
    for (const auto& detail : {TxName->Owner(), TxLevel->Owner(), Thumbnail->Owner()}) detail->SetActive(hasUser);
    TxLogon->Owner()->SetActive(hasUser && tab == TabType::Guild);
    // Turned off for every entry first; SetRank turns it on again, and only on the ranking tab.
    Rank.GoBase->SetActive(false);
    GoAssistMark->SetActive(hasUser && user->isGuildMember && user->helpLeft > 0);
    // Stops the previous entry's download before the panel changes hands; otherwise a late picture
    // could land on the new player, or on a panel now blank.
    Dispose();
    GoBase->SetActive(true);
    if (!user) return;
    TxName->SetPlainText(user->nickname);
    TxLevel->SetText(std::to_string(user->farmLv));
    if (tab == TabType::Guild) TxLogon->SetText(Utility::GetAccessTime(user->lastTime));
    if (tab == TabType::Ranking) Rank.SetRank(user->rank);
    _disposable = DownloadImage::LoadImage(Thumbnail, user->thumbnailUrl);
}

void ModalUserSearch::ItemData::Dispose() { StopAndClear(_disposable); }

ModalUserSearch::Users ModalUserSearch::GuildPage(const Users& mates, int curPage, int pageCost) {
    // Pages count from 1. With 13 mates and 5 panels, page 3 starts at 10 and ends at min(15, 13)
    // = 13, giving three mates. Page 4 would start at 15, past the end, and falls back to the
    // first page. The 64-bit product keeps a large page number from overflowing, and an empty list
    // gives an empty page.
    std::int64_t start = static_cast<std::int64_t>(pageCost) * (curPage - 1);
    if (start < 0 || start >= CountOf(mates)) start = 0;
    const auto end = std::min<std::int64_t>(start + std::max(pageCost, 0), CountOf(mates));
    return {mates.begin() + start, mates.begin() + end};
}

// ---- The tabs

void ModalUserSearch::_UpdateTab() {
    for (const TabData& tab : _tabInfo.Tabs) {
        tab.GoOn->SetActive(tab.Type == _tabInfo.TabType);
        tab.GoOff->SetActive(tab.Type != _tabInfo.TabType);
    }
    _UpdateRanking();
}

void ModalUserSearch::_UpdateRanking() {
    TabData& tab = _tabInfo.GetTabData();
    _btnMyRank->SetInteractable(tab.IsRanking());
    _goMyRankOff->SetActive(!tab.IsRanking());
    if (!tab.IsRanking()) return;
    for (const RankingData& kind : *tab.Ranking) kind.GoOn->SetActive(kind.Type == tab.RankingIdx);
}

// ---- Fetching

Routine ModalUserSearch::_UpdateContents() {
    switch (static_cast<TabType>(_tabInfo.TabType)) {
        case TabType::Ranking:
            // Uses GetRankingIdx rather than the bare field, since it brings an index past the
            // last kind down to the all-time ranking.
            co_await _ActionUserSearchRanking(_tabInfo.GetTabData().GetRankingIdx() == ToInt(RankingType::Week));
            break;
        case TabType::Favorite: co_await _ActionUserSearchFavorite(); break;
        case TabType::Guild: co_await _ActionUserSearchGuild(); break;
    }
    // Everything below reads what the fetch left in _pageInfo, so it must run after the awaited
    // call. This also covers a failed fetch: the list was cleared first, and no entry of the
    // previous tab stays on view.
    _UpdateItems();
    _goGuild->SetActive(_tabInfo.TabType == ToInt(TabType::Guild) && !_pageInfo->GuildMember);
    _goFavoriteEmpty->SetActive(_IsFavoriteListEmpty());
    const PageInfoData& page = *_pageInfo;
    if (page.Pager) page.Pager->Owner()->SetActive(page.TotalPage > 0);
    // On page 1 of 3 only the right arrow shows, on page 3 only the left, and with a single page
    // neither.
    _goLeft->SetActive(page.TotalPage >= 1 && page.CurPage > 1);
    _goRight->SetActive(page.TotalPage >= 1 && page.CurPage < page.TotalPage);
}

// Favourites and the rankings come back as the same paged list.
void ModalUserSearch::_TakeList(const Search::UserSearchList& found) {
    if (_pageInfo->Pager) _pageInfo->Pager->SetPageNum(found.TotalPage);
    // Takes the page from the reply, not from the request. That is how a request for page 0 from
    // _OnMyRank ends on a real page: a reply of page 7 of 20 sets CurPage to 7.
    _pageInfo->SetPage(found.CurPage, found.TotalPage);
    _pageInfo->Member = found.Users;
    _SetupCardamon(found.Npc);
}

Routine ModalUserSearch::_ActionUserSearchFavorite() {
    _isFavoriteEmpty = false;
    _pageInfo->Member.clear();
    // Dropping the mates here makes the guild's tab fetch them afresh on the next visit to it,
    // while turning pages within that tab reuses them.
    _pageInfo->ClearGuildMember();
    const auto action = Make<ActionUserSearch>(GameManager::UserData->Profile);
    action->Favorites(_pageInfo->CurPage, _PageCost());
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = action->GetFavoritesResult(operation);
    if (!result->IsOk() || !result->Searches) co_return;
    _TakeList(*result->Searches);
    // Only an answer says there are none; a failed fetch keeps the blank panels.
    _isFavoriteEmpty = result->Searches->Users.empty();
}

Routine ModalUserSearch::_ActionUserSearchRanking(bool isWeekly) {
    _pageInfo->Member.clear();
    _pageInfo->ClearGuildMember();
    const auto action = Make<ActionUserSearch>(GameManager::UserData->Profile);
    action->Ranking(isWeekly ? Search::RankingType::Weekly : Search::RankingType::Total, _pageInfo->CurPage,
                    _PageCost());
    const auto operation = action->ASyncExecute();
    co_await operation;
    const auto result = action->GetRankingResult(operation);
    if (!result->IsOk() || !result->Searches) co_return;
    _TakeList(*result->Searches);
}

Routine ModalUserSearch::_ActionUserSearchGuild() {
    PageInfoData& page = *_pageInfo;
    page.Member.clear();
    // Once the featured player is in, a player outside any guild has nothing more to fetch.
    if (page.CardamonId && GameManager::UserData->Profile->guildJoinTime == 0) {
        // The total of 0 hides the pager, arrows and panels, and the unset GuildMember brings up
        // the guild notice in _UpdateContents.
        page.SetPage(1, 0);
        if (page.Pager) page.Pager->SetPageNum(0);
        co_return;
    }
    if (!page.GuildMember) {
        const auto action = Make<ActionUserSearch>(GameManager::UserData->Profile);
        action->GuildMembers();
        const auto operation = action->ASyncExecute();
        co_await operation;
        const auto result = action->GetGuildMembersResult(operation);
        if (!result->IsOk() || !result->Searches) co_return;
        const auto& found = *result->Searches;
        if (found.Users.empty()) {
            page.SetPage(1, 0);
            if (page.Pager) page.Pager->SetPageNum(0);
        } else {
            page.SetupGuildMember();
            // The reply groups the mates by number. They are joined into one list in that order,
            // and GuildPage cuts the pages by panel count instead.
            for (const auto& [number, users] : found.Users)
                page.GuildMember->insert(page.GuildMember->end(), users.begin(), users.end());
            const int pages = PageCountOf(CountOf(*page.GuildMember), _PageCost());
            if (page.Pager) page.Pager->SetPageNum(pages);
            // Clamps a page remembered from before to what the guild now fills: 13 mates on 5
            // panels make 3 pages, so a remembered page 5 becomes 3.
            page.SetPage(page.CurPage, pages);
        }
        // Done for an empty guild list as well, since the featured player doesn't depend on having
        // mates.
        _SetupCardamon(found.Npc);
    }
    if (page.TotalPage >= 1 && page.GuildMember) page.Member = GuildPage(*page.GuildMember, page.CurPage, _PageCost());
}

// ---- Showing

void ModalUserSearch::_UpdateItems() {
    const auto tab = static_cast<TabType>(_tabInfo.TabType);
    // On these two tabs a notice can take the panels' place, so they are hidden altogether.
    // Otherwise panels without an entry show the blank look: 3 members on 5 panels leave two
    // blank.
    const bool isHidden = (tab == TabType::Guild && _pageInfo->TotalPage < 1) || _IsFavoriteListEmpty();
    for (int i = 0; i < CountOf(_items); ++i) {
        ItemData& item = *_items[i];
        if (isHidden) {
            item.GoBase->SetActive(false);
            continue;
        }
        item.SetData(i < CountOf(_pageInfo->Member) ? _pageInfo->Member[i] : nullptr, tab);
    }
}

bool ModalUserSearch::_IsFavoriteListEmpty() const {
    return _tabInfo.TabType == ToInt(TabType::Favorite) && _isFavoriteEmpty;
}

void ModalUserSearch::_SetupCardamon(const Ref<User>& npc) {
    // Only the first named player is taken, however many replies follow. This also keeps the press
    // below from being added again with each page.
    if (_pageInfo->CardamonId || !npc || npc->memberId.empty()) return;
    _pageInfo->SetCardamonId(npc->memberId);
    itemCardamon->Require<Text>("TX_name")->SetPlainText(npc->nickname);
    itemCardamon->SetActive(true);
    // Follows SetActive because the text is cut to the room its box has, so the panel is turned on
    // before it is measured.
    TextExtension::SetTextWithEllipsis(itemCardamon->Require<Text>("TX_comment"), npc->comment);
    DownloadImage::LoadImage(itemCardamon->Require<RawImage>("RIMG_user"), npc->thumbnailUrl);
    if (const auto target = itemCardamon->Require<Image>("info_bg"))
        _clickEvents->AddClick(0, target, Bind(this, &ModalUserSearch::_OnCardamon), {}, {}, MrlSE::se0000);
}

void ModalUserSearch::_UpdatePager() {
    // Turns the page counted from 1 into the pager's index from 0: page 3 becomes 2.
    if (_pageInfo->Pager) _pageInfo->Pager->SetPage(_pageInfo->CurPage - 1);
}

}  // namespace MrlApp::Scenes::Farm
