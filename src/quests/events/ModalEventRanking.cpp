/*
 * Shows an event's ranking of players or guilds in pages of ten rows, with page turns, jumps and a
 * search. Replies come through _Request and stay in _rankingData until _UpdatePage turns them into
 * rows. A jump or a search sets _firstPage to -1, fetches, then moves the scroll, and
 * _ScrollPageUpdate reads the -1 as a reply waiting to be laid out. In plain paging the scroll
 * moves first, and a request follows if the page is outside the window. Page numbers in requests
 * and replies count from 1, scroll pages from 0.
 */
#include "quests/events/ModalEventRanking.h"

#include "api/LoadUnitActions.h"
#include "common/GameExtention.h"
#include "common/Localize.h"
#include "common/device/WebGLNativeInputField.h"
#include "common/loader/LoadUnit.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "texts/Event.h"
#include "ui/LoadTemplate.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Quest {

REGISTER_COMPONENT(ModalEventRanking);

namespace {

// "modal_event_ui_ranking_0#no#" becomes "modal_event_ui_ranking_00" for players and
// "modal_event_ui_ranking_01" for guilds.
std::string WithNo(std::string_view format, bool isOwn) { return Strings::Replace(format, "#no#", isOwn ? "0" : "1"); }

// A null parent or a missing label is passed over in silence, so a name that one of the two
// layouts lacks costs just that text.
void SetText(const Handle<SceneObject>& parent, std::string_view name, const std::string& text) {
    if (const auto label = parent ? parent->Find<Text>(name) : nullptr) label->SetText(text);
}

void Show(const Handle<SceneObject>& parent, std::string_view name, bool isActive) {
    if (const auto object = parent ? parent->Find(name) : nullptr) object->SetActive(isActive);
}

}  // namespace

std::string ModalEventRanking::AssetBundleName(bool isOwn) {
    return WithNo("downloads/quest/scenes/modal_event_ui_ranking_0#no#.ab", isOwn);
}
std::string ModalEventRanking::SceneName(bool isOwn) { return WithNo("modal_event_ui_ranking_0#no#", isOwn); }
std::string ModalEventRanking::CanvasName(bool isOwn) { return WithNo("CV_modal_event_ui_ranking_0#no#", isOwn); }

// The flag goes into the argument as well as into the names, because _OnClose builds the scene
// name from it again. The two must agree, or the wrong scene would be named there.
void ModalEventRanking::Create(bool isOwn, int eventId, int sortOrder, const SceneArgument::Handler& actionEnd) {
    const auto argument = Make<ModalEventRankingArgument>();
    argument->IsOwn = isOwn;
    argument->EventId = eventId;
    argument->SortOrder = sortOrder;
    argument->CallbackEnd = actionEnd;
    GameManager::SceneAddFromAssetBundle(AssetBundleName(isOwn), SceneName(isOwn), argument, false, true);
}

// Steps one page back and asks for two pages more, which adds a neighbour on either side. Block 6
// with five pages goes out as page 5 with seven pages, 5 to 11. Numbers 0 and 1 go out unchanged,
// having no page before them.
ModalEventRanking::Window ModalEventRanking::RequestOf(int n, int loadPageNum) {
    return {n > 1 ? n - 1 : n, loadPageNum + 2};
}

bool ModalEventRanking::IsInWindow(int pageIndex, int firstPage, int loadPageNum) {
    // A window that starts past page 0 opens with a neighbour fetched ahead, and landing on that
    // one calls for its own block. So first page 4 accepts from 5 on, while first page 0 with five
    // pages accepts 0 to 4.
    const int from = firstPage == 0 ? 0 : firstPage + 1;
    return pageIndex >= from && pageIndex < firstPage + loadPageNum;
}

// Gives the cell's centre. With one column the slot moves only y, and a cell with its gap is as
// wide as a page. Page 2, slot 3 gives x = 2308 + 552 + 8 = 2868 and y = 20 + 4 + 3 * 45 = 159.
Vec2 ModalEventRanking::SlotPosition(int page, int slot) {
    const int x = static_cast<int>(_ParPageWideth) * page + (slot % _HItemNum) * (_CellSizeX + _SpacingX) +
                  _CellSizeX / 2 + _PaddingLeft;
    const int y = _PaddingTop + _CellSizeY / 2 + (slot / _HItemNum) * (_CellSizeY + _SpacingY);
    return {static_cast<float>(x), static_cast<float>(y)};
}

std::optional<int> ModalEventRanking::SearchRankOf(const std::string& text) {
    const std::optional<int> rank = Strings::ParseInt(text);
    // Ranks start at 1, so "0" gives none just as a word does, and "12" gives 12.
    if (!rank || *rank < 1) return std::nullopt;
    return rank;
}

Routine ModalEventRanking::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalEventRankingArgument>();
    if (!_sceneArg) co_return;
    const bool isOwn = _sceneArg->IsOwn;
    _rankintType = isOwn ? EventRankingViewType::One : EventRankingViewType::Guild;
    _rankingNo = isOwn ? "0" : "1";

    // Number 0 stands for no page of its own: _SetupScrollView opens the list on the page that the
    // reply names.
    co_await _Request(0);

    if (const auto unit = GameManager::GameText->Load(TextLabel::FILE_EVENT)) co_await unit->Wait();
    if (const auto texts = GameManager::GameText->GetTextList(TextLabel::FILE_EVENT)) _textList = texts;
    _strOutOfRanking = Utility::GetCommonText(TextLabel::COMMON_DASH);
    co_await Parts::LoadTemplate(TemplateBundleName, isOwn ? "event_rank_item_person" : "event_rank_item_guild",
                                 [this](Ref<Template> loaded) { _rowTemplate = loaded; });

    const auto canvas = SetUICanvas(CanvasName(isOwn), _sceneArg->SortOrder);
    _clickEvent = Make<ClickEvents>();
    const auto button = [&](std::string_view name) { return canvas->Find<Button>(name); };
    _btnRight = button("BTN_Guide_R");
    _btnLeft = button("BTN_Guide_L");
    _btnSearch = button("BTN_search");
    const auto add = [&](const Handle<Button>& target, Routine (ModalEventRanking::*action)(), MrlSE sound) {
        if (target) _clickEvent->AddClick(0, target, Bind(this, action), {}, {}, ToInt(sound));
    };
    add(_btnRight, &ModalEventRanking::_OnRight, MrlSE::se0001);
    add(_btnLeft, &ModalEventRanking::_OnLeft, MrlSE::se0001);
    add(button("BTN_Close"), &ModalEventRanking::_OnClose, MrlSE::se0002);
    add(button("BTN_Refine_top"), &ModalEventRanking::_OnTop, MrlSE::se0000);
    add(button("BTN_Refine_myRank"), &ModalEventRanking::_OnMyRank, MrlSE::se0000);
    add(button("BTN_search_category"), &ModalEventRanking::_OnSearchCategory, MrlSE::se0000);
    add(_btnSearch, &ModalEventRanking::_OnSearch, MrlSE::se0000);
    if (_btnSearch) {
        // Grey at first because the field is empty. _OnSearchTextChanged enables it once there is
        // text and greys it again when the text is gone.
        _btnSearch->SetInteractable(false);
        // The grey Search says what it waits for, where a tap with the field empty went unanswered.
        _btnSearch->onRefusedClick.Add(
            this, Bind(this, [this] {
                Parts::UI::UICommonMessage::SayWhileGrey(
                    _btnSearch,
                    Localize(_isSearchModeRank  ? "順位を入力してから検索してください。"
                             : _sceneArg->IsOwn ? "名前を入力してから検索してください。"
                                                : "ギルド名を入力してから検索してください。"),
                    UISortOrder::MessageOnModal);
            }));
    }

    _txtDate = canvas->Find<Text>("TX_date");
    _txtMinimum = canvas->Find<Text>("TX_minimum");
    _goSearchRank = canvas->Find("TXM_Rrfine_Ranking");
    _goSearchName = canvas->Find(isOwn ? "TXM_Rrfine_UserName" : "TXM_Rrfine_GuildName");
    _ifSearch = canvas->Find<Common::WebGLNativeInputField>("IF_SearchBG");
    if (_ifSearch) {
        _ifSearch->onValueChanged.Add(this, Bind(this, &ModalEventRanking::_OnSearchTextChanged));
        _ifSearch->onRefused.Add(this, Bind(this, &ModalEventRanking::_OnSearchTextRefused));
        // Return in the field searches as Search does, grey or not, where only the button answered.
        _ifSearch->onSubmit.Add(this, Bind(this, [this] {
                                    if (_btnSearch && _btnSearch->Owner()->IsActive()) _btnSearch->OnPointerClick({});
                                }));
    }
    _UpdateSearchMode();

    // Started without waiting for its end, because it waits in turn for the scroll view to be
    // ready.
    StartRoutine(this, _SetupScrollView());
    canvas->SetActive(true);
}

// A search is an ordinary request with _searchRank or _searchName set. _loadPageNum gives the size
// and must be set before the call: 5 asks for seven pages, 1 for three.
Routine ModalEventRanking::_Request(int n) {
    const Window window = RequestOf(n, _loadPageNum);
    const auto action = Make<ActionEventRank>(GameManager::UserData->Profile, _sceneArg->EventId, _rankintType,
                                              window.page, window.num, _searchRank, _searchName, 0);
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    _isReplyOk = action->Result->IsOk();
    _TakeReply(action->GetEventRanking());
}

// An empty hit list can mean two things. With _searchIndex at 0 or more the viewer is stepping
// through hits and this is just another block, so the old hits stay. At -1 no stepping is under
// way, and they go.
void ModalEventRanking::_TakeReply(const Ref<EventRankingData>& reply) {
    _rankingData = reply;
    if (!reply->searchList.empty()) {
        _searchList = reply->searchList;
    } else if (_searchIndex < 0) {
        _searchList.clear();
    }
}

int ModalEventRanking::_PageCount() const {
    const int rows = _rankingData ? _rankingData->rankAllNum : 0;
    // Rounds up so that a part-filled last page counts: 41 rows make (41 + 9) / 10 = 5 pages, 40
    // make 4, none make 0.
    return (rows + _PageItemNum - 1) / _PageItemNum;
}

// _firstPage is still -1 here, so the first page callback lays out the reply that OnStart fetched
// instead of asking again.
Routine ModalEventRanking::_SetupScrollView() {
    _mrlScrollRect = Owner()->Find<Parts::MrlScrollRectPage>("Scroll View");
    if (!_mrlScrollRect) co_return;
    _mrlScrollRect->InitializePage(_ParPageWideth, 0, Bind(this, &ModalEventRanking::_ScrollPageUpdate), {},
                                   _sceneArg->SortOrder, Parts::MrlScrollRectPage::UseType::Modal);
    co_await Until([this] { return _mrlScrollRect->IsDone(); });
    // In one step: a count set first would lay the reply out on the first page.
    _mrlScrollRect->SetPageAndNum(_PageCount(), 0, std::max(_rankingData->page - 1, 0), -1);
    _UpdateArrows();
}

Routine ModalEventRanking::_ScrollPageUpdate(int hIndex, int) {
    // Read and cleared in one go: the mark covers a single page change, and the next one made
    // without Search ends the search and drops its hits.
    const bool isSearchTap = std::exchange(_isSearchTap, false);
    // The same page again needs no work, unless _firstPage is -1. Then a new reply waits, as after
    // a search whose hit is on the page in view.
    if (hIndex == _curPage && _firstPage >= 0) co_return;
    _curPage = hIndex;
    if (!isSearchTap && _searchIndex >= 0) _ResetSearchResult();
    if (_firstPage < 0) {
        const TouchBlock block;
        _UpdatePage();
        co_return;
    }
    // Tested with the old count, before it goes back to five. After a jump that fetched indexes 3
    // to 5 the count is 1, so index 6 sends a request. With a count of five the range 4 to 7 would
    // let it through to a page without rows.
    const bool inWindow = IsInWindow(hIndex, _firstPage, _loadPageNum);
    _loadPageNum = _LoadPageNum;
    if (inWindow) {
        _UpdateArrows();
        co_return;
    }
    // Lives to the end of the routine, so it spans both the wait for the reply and the new layout.
    const TouchBlock block;
    co_await _Request(BlockOf(_curPage));
    _UpdatePage();
}

// The old rows go before the checks, so a missing reply or template leaves an empty list, not
// stale rows.
void ModalEventRanking::_UpdatePage() {
    for (const auto& row : std::exchange(_rows, {}))
        if (row) row->Destroy();
    if (!_rankingData || !_mrlScrollRect || !_rowTemplate) return;
    // Taken from the reply, not from what was asked for, so IsInWindow judges later pages by what
    // really came.
    _firstPage = std::max(_rankingData->page - 1, 0);
    _mrlScrollRect->SetPageNum(_PageCount(), 0);
    const auto& list = _rankingData->rankList;
    for (int k = 0; k < CountOf(list); ++k) {
        // Items fill the pages in order: with _firstPage 4, item 23 lands on page 4 + 2 = 6, in
        // slot 3.
        const int page = _firstPage + k / _PageItemNum;
        if (page > _firstPage + _rankingData->num) break;
        const auto row = _rowTemplate->Instantiate(_mrlScrollRect->content);
        row->SetLocalScale({1, 1, 1});
        const Vec2 at = SlotPosition(page, k % _PageItemNum);
        Parts::MrlScrollRect::Place(row, at.x, at.y);
        _FillRow(row, *list.at(k));
        _rows.push_back(row);
    }
    _UpdateArrows();
    _UpdateDate();
}

// A search by rank compares the rank that the rows show, so all who share it are marked. A search
// by name compares rank, the field that also picks out the viewer's own row, so a row that shares
// only the shown rank stays unmarked.
bool ModalEventRanking::_IsHit(const EventRankItem& item) const {
    return std::ranges::any_of(_searchList, [&](const Ref<EventRankSearchItem>& hit) {
        return _isSearchModeRank ? hit->vrank == item.vrank : hit->rank == item.rank;
    });
}

// Names come from other players: they are shown as typed, never read as markup.
void ModalEventRanking::_FillRow(const Handle<SceneObject>& row, const EventRankItem& item) const {
    const bool isOwn = _sceneArg->IsOwn;
    const auto plain = [&](std::string_view name, const std::string& text) {
        if (const auto label = row->Find<Text>(name)) label->SetPlainText(text);
    };
    // The same fields feed different labels: level is the farm level of a player but the member
    // count of a guild, and desc is a player's guild or a guild's master.
    if (isOwn) {
        plain("TX_UserName", item.title);
        plain("TX_GuildName", item.desc);
        SetText(row, "TX_FarmLv", std::to_string(item.level));
    } else {
        plain("TX_GuildName", item.title);
        SetText(row, "TX_Member", std::to_string(item.level));
        plain("TX_Master", item.desc);
    }
    SetText(row, "TX_EVP", Format::Grouped(item.point));
    // The minimum itself is enough: at 100, a player with 100 points gets a number and one with 99
    // the dash. Guild rows show their rank whatever their points.
    const bool isRanked = !isOwn || item.point >= _rankingData->minimumPoint;
    SetText(row, "TX_rank", isRanked ? std::to_string(item.vrank) : _strOutOfRanking);
    // The viewer's own row wins over the search mark, so the two backgrounds are not shown
    // together.
    const bool isMe = item.rank == _rankingData->myrank;
    Show(row, "IMG_bg_me", isMe);
    Show(row, "IMG_bg_search", !isMe && _IsHit(item));
}

// Both arrows hide on a single page, and also with no rows, where the count is 0 and _curPage < -1
// fails.
void ModalEventRanking::_UpdateArrows() {
    const int pages = _PageCount();
    if (_btnLeft) _btnLeft->Owner()->SetActive(_curPage > 0);
    if (_btnRight) _btnRight->Owner()->SetActive(_curPage < pages - 1);
}

void ModalEventRanking::_UpdateDate() {
    if (!_rankingData || !_txtDate) return;
    _txtDate->SetText(_textList->Get(TextLabel::EVENT_RANKING_DATE) +
                      Utility::UnixTimeToDateAndTime(_rankingData->updateTime));
    // Only the players' ranking holds back a rank below the minimum.
    if (!_txtMinimum) return;
    const int minimum = _rankingData->minimumPoint;
    // A minimum of 0 or 1 hides the line; 2 is the least that shows it.
    const bool isShown = _sceneArg->IsOwn && minimum > 1;
    _txtMinimum->Owner()->SetActive(isShown);
    if (isShown)
        _txtMinimum->SetText(
            Strings::Replace(_textList->Get(TextLabel::EVENT_RANKING_MINIMUM), "#num#", Format::Grouped(minimum)));
}

// Text typed for one mode is dropped with the search, as it may mean nothing in the other: a name
// left in the field would fail SearchRankOf.
void ModalEventRanking::_UpdateSearchMode() {
    if (_goSearchRank) _goSearchRank->SetActive(_isSearchModeRank);
    if (_goSearchName) _goSearchName->SetActive(!_isSearchModeRank);
    _searchName.clear();
    _searchIndex = -1;
    _searchRank = 0;
    if (!_ifSearch) return;
    _ifSearch->SetText("");
    _ifSearch->contentType = _isSearchModeRank ? InputField::ContentType::Integer : InputField::ContentType::Standard;
    _ifSearch->m_DialogTitle =
        _isSearchModeRank ? Localize("検索する順位を入力してください") : Localize("検索する名前を入力してください");
    // The box takes what its mode searches for, and says so.
    if (const auto placeholder = _ifSearch->Owner()->Find<Text>("Placeholder"))
        placeholder->SetText(_isSearchModeRank ? Localize("順位（数字）") : Localize("名前"));
}

// By rank takes digits only: a letter would vanish without a word.
void ModalEventRanking::_OnSearchTextRefused() {
    if (_isSearchModeRank)
        Parts::UI::UICommonMessage::Create(Localize("順位で探すときは数字を入力してください"), {},
                                           UISortOrder::MessageOnModal);
}

// Switches the marks off on the rows in place, so ending a search needs neither a request nor a
// new layout.
void ModalEventRanking::_ResetSearchResult() {
    _searchName.clear();
    _searchIndex = -1;
    _searchRank = 0;
    _searchList.clear();
    for (const auto& row : _rows) Show(row, "IMG_bg_search", false);
}

// An edit makes the stored hits stale. Without the reset, the next tap on Search would step to a
// hit of the old text instead of asking for the new one.
void ModalEventRanking::_OnSearchTextChanged(const std::string& text) {
    if (_btnSearch) _btnSearch->SetInteractable(!text.empty());
    _ResetSearchResult();
}

Routine ModalEventRanking::_OnRight() {
    if (_mrlScrollRect) _mrlScrollRect->AddHScroll(1, true);
    co_await NextFrame();
}

Routine ModalEventRanking::_OnLeft() {
    if (_mrlScrollRect) _mrlScrollRect->AddHScroll(-1, true);
    co_await NextFrame();
}

// A second tap finds the flag set and leaves, so the scene is deleted once.
Routine ModalEventRanking::_OnClose() {
    // The reply stays: a page's setup or a request still under way reads it until the scene is gone.
    if (std::exchange(_isClosed, true)) co_return;
    GameManager::SceneDelete(SceneName(_sceneArg->IsOwn));
}

Routine ModalEventRanking::_OnTop() {
    // The -1 has the reply laid out even if the first page is already in view. The search is reset
    // before the request, or its rank or name would go out with it.
    _firstPage = -1;
    _loadPageNum = _LoadPageNum;
    _ResetSearchResult();
    co_await _Request(1);
    if (_mrlScrollRect) _mrlScrollRect->SetPage(std::max(_rankingData->page - 1, 0), -1);
}

Routine ModalEventRanking::_OnMyRank() {
    _firstPage = -1;
    // Asks for three pages, the target and its neighbours. The count stays 1 until the next move
    // to another page puts it back to five.
    _loadPageNum = 1;
    co_await _Request(0);
    if (_mrlScrollRect) _mrlScrollRect->SetPage(std::max(_rankingData->page - 1, 0), -1);
}

Routine ModalEventRanking::_OnSearchCategory() {
    _isSearchModeRank = !_isSearchModeRank;
    _UpdateSearchMode();
    co_await NextFrame();
}

// The first tap sends a request, later taps step through its hits, and the tap after the last hit
// asks again. With three hits and a reply index of 0, taps show hits 0, 1 and 2, then a new
// request goes out.
Routine ModalEventRanking::_OnSearch() {
    // Set before the scroll moves, or _ScrollPageUpdate would take the jump for ordinary paging
    // and throw the hits away.
    _isSearchTap = true;
    if (_searchIndex >= 0) {
        const int next = _searchIndex + 1;
        if (next < CountOf(_searchList)) {
            _searchIndex = next;
            // Cleared so that a block fetched for this step goes out as a plain page request.
            // _searchIndex is set by then, so _TakeReply keeps the hits when that reply brings
            // none.
            _searchRank = 0;
            _searchName.clear();
            if (_mrlScrollRect) _mrlScrollRect->SetPage(std::max(_searchList.at(next)->page - 1, 0), -1);
            co_return;
        }
        // Back to -1 before the new request, so that an empty answer clears the old hits.
        _searchIndex = -1;
    }
    const std::string text = _ifSearch ? _ifSearch->GetText() : std::string{};
    if (_isSearchModeRank) {
        // A lone sign or a number out of range asks for nothing, and says what a rank is.
        const std::optional<int> rank = SearchRankOf(text);
        if (!rank) {
            // Nothing will scroll, so the mark is taken back. Left on, it would make the next
            // ordinary page change pass for a search jump.
            _isSearchTap = false;
            Parts::UI::UICommonMessage::Create(Localize("順位は1以上の数字で入力してください。"), {},
                                               UISortOrder::MessageOnModal);
            co_return;
        }
        _searchRank = *rank;
    } else {
        _searchName = text;
    }
    _firstPage = -1;
    _loadPageNum = 1;
    // Sends the page in view, counted from 1: index 4 is number 5, which goes out as page 4 with
    // three pages.
    co_await _Request(_curPage + 1);

    const auto& hits = _rankingData->searchList;
    const int index = _rankingData->searchIndex;
    int target = _curPage;
    // An index that points outside the hits is ignored: the view stays on its page and
    // _searchIndex stays -1, so the next tap searches again.
    if (!hits.empty() && index >= 0 && index < CountOf(hits)) {
        _searchIndex = index;
        target = hits.at(index)->page - 1;
    }
    // Called even when nothing was found, because the reply just fetched still has to be laid out
    // by the page callback.
    if (_mrlScrollRect) _mrlScrollRect->SetPage(std::max(target, 0), -1);
    if (CountOf(hits) > 1)
        Parts::UI::ModalCommon::Create(_textList->Get(TextLabel::EVENT_RANKING_SEARCH_MULTI), {}, true,
                                       _sceneArg->SortOrder + 2);
    // A search that finds no one says so, where the page stayed as it was as if the tap had gone unheard; a refused
    // request has said its own word already.
    if (hits.empty() && _isReplyOk) Parts::UI::UICommonMessage::Create(_NoHitWords(), {}, UISortOrder::MessageOnModal);
}

std::string ModalEventRanking::_NoHitWords() const {
    // In a ranking of 120, a search for 50 that finds no one gets the words about shared ranks,
    // since two players on 49 leave no 50. A search for 500 gets the plain words.
    if (_isSearchModeRank) {
        // Inside the ranking a rank is missing only where players above share one.
        const bool isInside = _searchRank >= 1 && _rankingData && _searchRank <= _rankingData->rankAllNum;
        return Strings::Replace(Localize(isInside ? "#num#位の人はいません。同じポイントの人は同じ順位になります。"
                                                  : "#num#位の人はいません。"),
                                "#num#", std::to_string(_searchRank));
    }
    const std::string name = Platform::TextLayout::Literal(_searchName);
    return Strings::Replace(Localize(_sceneArg->IsOwn ? "「#name#」という名前の人はランキングにいません。"
                                                      : "「#name#」という名前のギルドはランキングにいません。"),
                            "#name#", name);
}

// Drops the row handles without destroying the rows, unlike _UpdatePage.
void ModalEventRanking::OnDestroy() {
    _clickEvent = nullptr;
    _rows.clear();
}

}  // namespace MrlApp::Scenes::Quest
