// The paged list. The server hands out blocks of pages; a page and its neighbours are built from the block that
// holds them, and pages far away are dropped again.

#include "actions/PostActions.h"
#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommon.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserPost.h"
#include "items/post/PostItem.h"
#include "items/post/PostPages.h"
#include "items/post/ScenePost.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "ui/LoadTemplate.h"
#include "ui/lists/RefineData.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Post {

namespace {

constexpr auto TemplateBundle = "downloads/post/prefabs/post_list.ab";
constexpr auto TemplateName = "post_list";
constexpr float PageWidth = PageGrid::PageWidth;
constexpr int PageItemNum = PageGrid::PerPage;

}  // namespace

// The content is emptied only once IsDoneWait has passed, so what the scroll view brought along is
// gone before _UpdatePageNum sets the page count and starts at page 0.
Routine ScenePost::_SetupScrollView() {
    co_await LoadTemplate(TemplateBundle, TemplateName, Bind(this, [this](Ref<Template> prefab) { _prefab = prefab; }));
    _mrlScrollRect = Require<MrlScrollRectPage>("Scroll View");
    _mrlScrollRect->InitializePage(PageWidth, 0, Bind(this, &ScenePost::_ScrollPageUpdate),
                                   Bind(this, &ScenePost::_ScrollEndCallback), UISortOrder::FarmOnScenePager,
                                   MrlScrollRectPage::UseType::Normal);
    co_await Coroutines::IsDoneWait(_mrlScrollRect);
    for (const auto& child : _mrlScrollRect->content->Children()) child->Destroy();
    _UpdatePageNum(true);
}

Routine ScenePost::_ConnectActionUserPost(int pageNo) {
    if (pageNo < 0) pageNo = 1;
    // Callers pass a page number counted from 1 and the action takes it from 0. Asking for two
    // pages more than a block makes neighbouring blocks overlap, so the pages around a block's end
    // can be built from one reply.
    const auto action = Make<ActionUserPost>(GameManager::UserData->Profile, pageNo - 1, _LoadPageNum + 2,
                                             _RequestSort(), _RequestPeriod(), _GetCategory(), _RequestRoute());
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    // A page that did not come is no empty box: the player hears why, and the box claims nothing.
    _isPageRefused = !action->Result->IsOk();
    if (_isPageRefused) UI::ModalCommon::Create(action->Result->Message, {}, true, UISortOrder::ItemDetail);
}

// The first page, counted from 1, of the block that holds _curPage. If _LoadPageNum were 5, page 7
// would give 5 * (7 / 5) + 1 = 6. The max keeps the -1 set by _ReloadPage from counting as a page.
int ScenePost::_CalcReadMinPage() const { return _LoadPageNum * (std::max(_curPage, 0) / _LoadPageNum) + 1; }

// Turns the reply into a half-open range of pages counted from 0. With ten to a page, a reply for
// page 3 holding 23 items covers 2, 3 and 4, the division rounding up for the part-filled last
// page. An empty reply covers no page.
bool ScenePost::_IsCurrentPageFetched() const {
    const int first = std::max(_postData->page - 1, 0);
    const int pages = (CountOf(_postData->Items) + PageItemNum - 1) / PageItemNum;
    return _curPage >= first && _curPage < first + pages;
}

void ScenePost::_UpdatePage() {
    // From here on the list counts as built: _ScrollPageUpdate reads a _firstPage of 0 or more
    // that way, and _RedrawAfterReply puts it back to -1.
    _firstPage = std::max(_postData->page - 1, 0);
    const auto& items = _postData->Items;
    if (items.empty()) {
        if (_dicItems.empty()) {
            // With letters in the box, a filter that passes none is no empty box: the word says the filter hides them.
            const bool hidden = _refineData && _refineData->IsRefine();
            Require<Text>("Message")->SetText(
                Localize(hidden ? "絞り込みで手紙がすべて隠れています。絞り込みでリセットすると見えます。"
                                : "ポストは空です。"));
            Require("Message")->SetActive(!_isPageRefused);
        }
        _UpdateItemSelected();
        _UpdateArrows();
        return;
    }
    Require("Message")->SetActive(false);
    const int lastPage = std::min(_curPage + _LoadPageNum, _mrlScrollRect->HPageNum() - 1);
    // Cells past the last item of the reply still get a PostItem, with null data, so whoever reads
    // a box must test its Data.
    BuildPages(_dicItems, _firstPage, lastPage, CountOf(items), [&](int key, int page, int i, int at) {
        const Handle<SceneObject> object = _prefab->Instantiate(_mrlScrollRect->content);
        const Vec2 cell = PostBoxGrid.CellAt(page, i);
        MrlScrollRect::Place(object, cell.x, cell.y);
        return Make<PostItem>(key, at < CountOf(items) ? items[at] : nullptr, object, _thumbMgr, _RootColorTable,
                              Bind(this, &ScenePost::_ActionTapThumbnail),
                              Bind(this, &ScenePost::_ActionPressThumbnail), Bind(this, &ScenePost::_ActionReceive));
    });
    _UpdateItemSelected();
    _UpdateArrows();
}

void ScenePost::_UpdateArrows() { ShowPageGuides(*this, _curPage, _mrlScrollRect); }

// Before the first build the page is drawn from the data already held. After that, built pages are
// shown as they are, and only a page without boxes costs a request. The touch block lives in the
// coroutine, so it also covers the wait for the reply.
Routine ScenePost::_ScrollPageUpdate(int hIndex, int) {
    const bool isBuilt = _firstPage >= 0;
    if (hIndex == _curPage && isBuilt) co_return;
    _curPage = hIndex;
    const TouchBlock block(UISortOrder::ItemDetailBack);
    if (isBuilt) {
        if (_UpdatePageItems()) co_return;
        co_await _ConnectActionUserPost(_CalcReadMinPage());
        _UpdatePageNum(false);
    }
    _UpdatePage();
}

bool ScenePost::_UpdatePageItems() {
    if (!ShowBuiltPages(_dicItems, _curPage, _mrlScrollRect->HPageNum(), PageItemNum)) return false;
    _UpdateItemSelected();
    _UpdateArrows();
    return true;
}

// Works on keys, which run on across pages. On page 4 with ten to a page, keys 30 to 59 stay
// visible; if _DeletePageNum were 3, keys 10 to 79 would be kept, hidden where out of sight, and
// the rest destroyed.
void ScenePost::_ScrollEndCallback() {
    const int shownFrom = PageItemNum * (_curPage - 1), shownTo = PageItemNum * (_curPage + 2);
    const int keptFrom = PageItemNum * (_curPage - _DeletePageNum),
              keptTo = PageItemNum * (_curPage + _DeletePageNum + 1);
    // Keys are gathered first because erasing inside the loop could invalidate the iterator it
    // stands on.
    std::vector<int> dropped;
    for (const auto& [key, item] : _dicItems) {
        if (key < shownFrom || key >= shownTo) item->GO->SetActive(false);
        if (key < keptFrom || key >= keptTo) dropped.push_back(key);
    }
    for (const int key : dropped) {
        _dicItems.at(key)->GO->Destroy();
        _dicItems.erase(key);
    }
}

void ScenePost::_UpdatePageNum(bool isResetCurrentPage) {
    if (!_mrlScrollRect) return;
    // The inner max matters for an empty box: std::clamp needs an upper bound no lower than the
    // lower one, and pageAll - 1 would be -1.
    const int page = isResetCurrentPage ? 0 : std::clamp(_curPage, 0, std::max(_postData->pageAll - 1, 0));
    _mrlScrollRect->SetPageAndNum(_postData->pageAll, 0, page, -1);
    _UpdateArrows();
}

void ScenePost::_ReloadPage(bool isStartPage, bool isUpdatePageNum) {
    for (const auto& [key, item] : std::exchange(_dicItems, {})) item->GO->Destroy();
    if (!_mrlScrollRect) return;
    for (const auto& child : _mrlScrollRect->content->Children()) child->Destroy();
    if (isStartPage) {
        // With -1 here, a later _ScrollPageUpdate for page 0 is not passed over as the page
        // already shown.
        _curPage = -1;
        _mrlScrollRect->SetPageAndNum(_mrlScrollRect->HPageNum(), 0, 0, -1);
    }
    if (isUpdatePageNum) _UpdatePageNum(false);
}

}  // namespace MrlApp::Scenes::Post
