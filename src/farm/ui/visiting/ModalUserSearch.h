#pragma once

#include <any>

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "data/user/UserSearch.h"

namespace Platform {
class Button;
class FlickGesture;
class RawImage;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class ActionUserSearch;
class ClickEvents;
class MrlScrollRectPager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

struct ModalUserSearchArgument;

// Other players to visit, a page at a time: the player's guild, their favourites, and the weekly or all-time
// ranking. Pressing an entry, or the featured one beside the list, goes to that farm. The tab, ranking and page
// are kept for the next opening. Its end action gets a ModalUserSearchArgument.
class ModalUserSearch : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_visit_ui_00.ab";
    static constexpr auto SceneName = "modal_visit_ui_00";

    enum class TabType { Guild, Favorite, Ranking };
    enum class PageType { Guild, Favorite, WeekRanking, TotalRanking, Max };
    enum class RankingType { Week, Total, Max };
    enum class PanelType { Blank, Other, Myself, Max };

    using Users = std::vector<Ref<Search::User>>;

    struct PageData {
        int CurPage = 1;
        int TotalPage = 0;

        void SetPage(int cur, int total) {
            CurPage = cur;
            TotalPage = total;
        }
        bool IsValid() const { return TotalPage > 0; }
    };

    // Which page shows, of how many, and what is on it.
    struct PageInfoData : Object {
        Handle<MrlScrollRectPager> Pager;
        // By PageType: each list keeps its page while the dialog is open.
        std::array<PageData, static_cast<int>(PageType::Max)> Page{};
        // From 1. 0 asks the ranking for the page that holds the player.
        int CurPage = 1;
        int TotalPage = 0;
        Users Member;
        // Every mate, while the guild's tab shows; none otherwise.
        std::optional<Users> GuildMember;
        // The featured player, once a reply has named one.
        std::optional<std::string> CardamonId;

        // Into 1 to TotalPage, or 1 when there are none.
        void SetCurPage(int page) { CurPage = std::clamp(page, 1, std::max(TotalPage, 1)); }
        void SetCurPageForce(int page) { CurPage = page; }
        void SetPage(int cur, int total) {
            TotalPage = total;
            SetCurPage(cur);
        }
        PageData* GetPageData(int index) { return index >= 0 && index < CountOf(Page) ? &Page.at(index) : nullptr; }
        void SavePage(int index) {
            if (const auto slot = GetPageData(index)) slot->SetPage(CurPage, TotalPage);
        }
        void LoadPage(int index) {
            if (const auto slot = GetPageData(index)) {
                CurPage = slot->CurPage;
                TotalPage = slot->TotalPage;
            }
        }
        void SetupGuildMember() { GuildMember.emplace(); }
        void ClearGuildMember() { GuildMember.reset(); }
        void SetCardamonId(std::string id) { CardamonId = std::move(id); }
    };

    struct RankingData {
        int Type = 0;
        // The lit look of its button.
        Handle<SceneObject> GoOn;
    };

    struct TabData {
        int Type = 0;
        Handle<SceneObject> GoOn;
        Handle<SceneObject> GoOff;
        // Only the ranking has kinds.
        std::optional<std::vector<RankingData>> Ranking;
        int RankingIdx = static_cast<int>(RankingType::Week);

        bool IsRanking() const { return Ranking.has_value(); }
        int GetRankingIdx() {
            if (RankingIdx >= static_cast<int>(RankingType::Max)) RankingIdx = static_cast<int>(RankingType::Total);
            return RankingIdx;
        }
    };

    struct TabInfoData {
        int TabType = 0;
        std::vector<TabData> Tabs;

        TabData& GetTabData() {
            if (TabType >= CountOf(Tabs)) TabType = 0;
            return Tabs.at(TabType);
        }
        // The slot of PageInfoData::Page that the tab shown uses.
        int GetPageDataIdx() {
            TabData& tab = GetTabData();
            return tab.IsRanking() ? TabType + tab.GetRankingIdx() : TabType;
        }
    };

    // The rank shown on an entry of the ranking.
    struct ItemRankData {
        Handle<SceneObject> GoBase;
        Handle<SceneObject> GoRank1st;
        Handle<SceneObject> GoRank2nd;
        Handle<SceneObject> GoRank3rd;
        Handle<SceneObject> GoRankOther;
        Handle<Text> TmpRank;

        void SetRank(int rank) const;
    };

    // One entry panel.
    struct ItemData : Object {
        Handle<SceneObject> GoBase;
        Handle<SceneObject> GoBgBlank;
        Handle<SceneObject> GoBgMyself;
        Handle<SceneObject> GoBgOther;
        Handle<SceneObject> GoAssistMark;
        Handle<RawImage> Thumbnail;
        Handle<Text> TxName;
        Handle<Text> TxLevel;
        Handle<Text> TxLogon;
        ItemRankData Rank;

        explicit ItemData(const Handle<SceneObject>& panel);
        // None shows the blank look.
        void SetData(const Ref<Search::User>& user, TabType tab);
        // Stops the picture's download.
        void Dispose();

    private:
        Ref<Job> _disposable;
    };

    struct VolatilityData : Object {
        int TabIdx = 0;
        int PageIdx = 1;
        int RankingIdx = 0;
    };

    Handle<Canvas> canvasTop;
    std::vector<Handle<SceneObject>> itemUsers;
    Handle<SceneObject> itemCardamon;
    FIELDS(canvasTop, itemUsers, itemCardamon);

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder);

    // A guild page: those of the mates that it holds.
    static Users GuildPage(const Users& mates, int curPage, int pageCost);
    static int PageCountOf(int count, int pageCost) { return pageCost > 0 ? (count + pageCost - 1) / pageCost : 0; }

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    void _SetupContents();
    void _AddClick(const Handle<SceneObject>& target, Routine (ModalUserSearch::*routine)(std::any), std::any arg,
                   MrlSE sound = MrlSE::se0000);
    Routine _AddPager();
    void _PagerSelectCallback(int index);
    void _PagerBeginCallback(Handle<MrlScrollRectPager> pager);
    void _LoadVolatilityData();
    void _SaveVolatilityData();

    // ---- Lists (ModalUserSearchPages.cpp)
    void _UpdateTab();
    void _UpdateRanking();
    Routine _UpdateContents();
    Routine _ActionUserSearchFavorite();
    Routine _ActionUserSearchRanking(bool isWeekly);
    Routine _ActionUserSearchGuild();
    void _UpdateItems();
    bool _IsFavoriteListEmpty() const;
    void _SetupCardamon(const Ref<Search::User>& npc);
    void _TakeList(const Search::UserSearchList& found);
    void _UpdatePager();
    int _PageCost() const { return CountOf(itemUsers); }

    // ---- Presses
    Routine _OnClose(std::any);
    Routine _OnLeft(std::any);
    Routine _OnRight(std::any);
    Routine _AddPage(int step);
    Routine _OnSearch(std::any);
    Routine _OnMyRank(std::any);
    Routine _OnMyRankOff(std::any);
    Routine _OnRankWeek(std::any);
    Routine _OnRankTotal(std::any);
    Routine _OnRankingKind(int kind);
    Routine _OnTab(std::any tabType);
    Routine _OnThumbnail(std::any index);
    Routine _OnCardamon(std::any);
    Routine _OnGuild(std::any);
    void _FlickHandler();
    Routine _FlickPage(int step);
    void _Visit(const std::string& memberId);
    void _SceneDelete();

    Ref<ModalUserSearchArgument> _sceneArg;
    Ref<ClickEvents> _clickEvents;
    bool _isModalWait = false;
    Ref<PageInfoData> _pageInfo;
    TabInfoData _tabInfo;
    std::vector<Ref<ItemData>> _items;
    Handle<Button> _btnMyRank;
    Handle<SceneObject> _goMyRankOff;
    Handle<SceneObject> _goGuild;
    // Shown in place of the blank panels once the server says there are no favourites.
    Handle<SceneObject> _goFavoriteEmpty;
    bool _isFavoriteEmpty = false;
    Handle<SceneObject> _goLeft;
    Handle<SceneObject> _goRight;
};

struct ModalUserSearchArgument : SceneArgument {
    int SortOrder = 0;
    // The player asked to go on to the guild.
    bool IsGuild = false;

    void SetCallGuild(bool isGuild) { IsGuild = isGuild; }
};

}  // namespace MrlApp::Scenes::Farm
