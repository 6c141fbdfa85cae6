#pragma once

#include "actions/EventActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/GameText.h"

namespace Platform {
class Button;
class Template;
class Text;
}  // namespace Platform

namespace Common {
class WebGLNativeInputField;
}  // namespace Common

namespace MrlApp::Parts {
class ClickEvents;
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

struct ModalEventRankingArgument : SceneArgument {
    bool IsOwn = true;
    int EventId = 0;
    int SortOrder = 0;
};

// An event's ranking of players or of guilds, ten rows a page. It holds a window of pages at a time: a block of
// five with a page on either side while the player pages, or a page and its neighbours after a jump or a search.
class ModalEventRanking : public SceneModal {
public:
    static constexpr auto TemplateBundleName = "downloads/quest/prefabs.ab";
    static constexpr float _ParPageWideth = 1154.0f;
    static constexpr int _PaddingLeft = 8;
    static constexpr int _PaddingTop = 4;
    static constexpr int _SpacingX = 50;
    static constexpr int _SpacingY = 5;
    static constexpr int _CellSizeX = 1104;
    static constexpr int _CellSizeY = 40;
    static constexpr int _PageItemNum = 10;
    static constexpr int _HItemNum = 1;
    static constexpr int _LoadPageNum = 5;

    // "0" for the players' ranking, "1" for the guilds'.
    static std::string AssetBundleName(bool isOwn);
    static std::string SceneName(bool isOwn);
    static std::string CanvasName(bool isOwn);

    static void Create(bool isOwn, int eventId, int sortOrder, const SceneArgument::Handler& actionEnd);

    // What a request for page number n sends.
    struct Window {
        int page;
        int num;
    };
    static Window RequestOf(int n, int loadPageNum);
    // The page number that a page outside the window asks for: the first of its block.
    static int BlockOf(int pageIndex) { return _LoadPageNum * (pageIndex / _LoadPageNum) + 1; }
    // Whether a page index lies in the window that a reply laid out, so that no request is needed.
    static bool IsInWindow(int pageIndex, int firstPage, int loadPageNum);
    // Where slot j of a page sits, from the first page's top left corner, y downwards.
    static Vec2 SlotPosition(int page, int slot);
    // A rank to search for; none for a text that is no positive 32-bit number.
    static std::optional<int> SearchRankOf(const std::string& text);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;
    Routine _Request(int n);
    std::string _NoHitWords() const;
    Routine _SetupScrollView();
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _UpdatePage();
    void _FillRow(const Handle<SceneObject>& row, const EventRankItem& item) const;
    bool _IsHit(const EventRankItem& item) const;
    void _UpdateArrows();
    void _UpdateDate();
    void _UpdateSearchMode();
    void _ResetSearchResult();
    void _OnSearchTextChanged(const std::string& text);
    void _OnSearchTextRefused();
    int _PageCount() const;
    void _TakeReply(const Ref<EventRankingData>& reply);

    Routine _OnRight();
    Routine _OnLeft();
    Routine _OnClose();
    Routine _OnTop();
    Routine _OnMyRank();
    Routine _OnSearchCategory();
    Routine _OnSearch();

    Handle<Parts::MrlScrollRectPage> _mrlScrollRect;
    Ref<ModalEventRankingArgument> _sceneArg;
    Ref<EventRankingData> _rankingData;
    EventRankingViewType _rankintType = EventRankingViewType::One;
    std::string _rankingNo = "0";
    Ref<TextList> _textList = Make<TextList>();
    Ref<Template> _rowTemplate;
    Handle<Button> _btnLeft, _btnRight, _btnSearch;
    Handle<Text> _txtDate;
    Handle<Text> _txtMinimum;
    Handle<Common::WebGLNativeInputField> _ifSearch;
    Handle<SceneObject> _goSearchRank, _goSearchName;
    std::string _strOutOfRanking;
    int _firstPage = -1;
    int _loadPageNum = _LoadPageNum;
    bool _isSearchModeRank = true;
    int _curPage = -1;
    int _searchIndex = -1;
    int _searchRank = 0;
    std::string _searchName;
    bool _isSearchTap = false;
    bool _isReplyOk = false;
    // The hits of the last search. A block fetched while stepping through them brings none, and keeps these.
    std::vector<Ref<EventRankSearchItem>> _searchList;
    std::vector<Handle<SceneObject>> _rows;
    Ref<ClickEvents> _clickEvent;
    bool _isWait = false;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Quest
