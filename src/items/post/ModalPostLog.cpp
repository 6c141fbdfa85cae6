/*
 * Shows the history of what left the post box as horizontally scrolled pages, fetched in blocks.
 * OnStart gets the first block before anything is shown, takes its texts, wires the buttons and
 * starts _SetupScrollView, which loads the cell template and readies the scroller. From then on
 * the scroller drives it: _ScrollPageUpdate reuses pages already in _dicItems, or fetches the
 * block around the new page and lets _UpdatePage build it, and _ScrollEndCallback hides what is
 * out of reach. These steps share _curPage, _firstPage and _historyData.
 */
#include "items/post/ModalPostLog.h"

#include "actions/PostActions.h"
#include "common/loader/LoadUnit.h"
#include "core/dialogs/ModalCommon.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "items/dialogs/ModalItemDetail.h"
#include "items/post/PostItem.h"
#include "items/post/PostPages.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "texts/Post.h"
#include "ui/LoadTemplate.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Post {

using namespace UI;

REGISTER_COMPONENT(ModalPostLog);

namespace {

constexpr auto TemplateBundle = "downloads/post/prefabs/post_log.ab";
constexpr auto TemplateName = "post_log";
constexpr float PageWidth = PageGrid::PageWidth;
constexpr int PageItemNum = PageGrid::PerPage;
constexpr float LongPressTime = 0.65f;

}  // namespace

void ModalPostLog::Create(const Ref<ThumbnailManager>& thumbMgr, const std::vector<Color>& colorList) {
    const auto argument = Make<ModalPostLogArgument>();
    argument->ThumbMgr = thumbMgr;
    argument->ColorList = colorList;
    AddScene<ModalPostLog>(argument);
}

int ModalPostLog::UseText(PostToUse use) {
    switch (use) {
        case PostToUse::Receive: return TextLabel::POST_ROUTE_GET;
        case PostToUse::Sell: return TextLabel::POST_ROUTE_SELL;
        case PostToUse::Task: return TextLabel::POST_ROUTE_TASK;
        // A use without a case of its own gets the deletion text.
        default: return TextLabel::POST_ROUTE_DELETE;
    }
}

Routine ModalPostLog::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalPostLogArgument>();
    if (!_sceneArg) co_return DeleteScene();
    // Without a first answer there is no history to show: an empty one would say that nothing ever left.
    co_await _ConnectActionUserPostHistory(1);
    if (!_isFetched) co_return _SceneDelete();

    const Ref<GameText> store = GameManager::GameText;
    // Load may give no unit, and then there is nothing to wait for.
    if (const auto unit = store->Load(TextLabel::FILE_POST)) co_await Until([unit] { return unit->IsDone(); });
    _textList = Make<TextList>();
    // The texts are taken before Remove drops the file from the shared store; later post texts
    // come from _textList.
    _textList->Texts = store->GetTextList(TextLabel::FILE_POST)->Texts;
    store->Remove(TextLabel::FILE_POST);

    const auto canvas = SetUICanvas(CanvasName, _SortOrder);
    const auto add = [this](const char* name, MrlSE sound, auto action) {
        Require<Button>(name)->onClick.Add(this, Bind(this, [this, sound, action] {
                                               GameManager::PlaySE(sound);
                                               action(this);
                                           }));
    };
    add("BTN_Guide_R", MrlSE::se0001, [](ModalPostLog* self) { self->_mrlScrollRect->AddHScroll(1); });
    add("BTN_Guide_L", MrlSE::se0001, [](ModalPostLog* self) { self->_mrlScrollRect->AddHScroll(-1); });
    add("BTN_Close", MrlSE::se0002, [](ModalPostLog* self) { self->_SceneDelete(); });
    // Not awaited: the canvas can be shown while the template still loads, and the pages follow.
    StartRoutine(this, _SetupScrollView());
    canvas->SetActive(true);
}

// A failed fetch keeps what was shown and says why, as the post box does.
Routine ModalPostLog::_ConnectActionUserPostHistory(int pageNo) {
    // Callers count pages from 1 and the request takes one less: page 6 goes out as 5, with 5 + 2
    // = 7 as the last argument.
    const auto action = Make<ActionUserPostHistory>(GameManager::UserData->Profile, pageNo - 1, _LoadPageNum + 2);
    co_await action->ASyncExecute();
    if (action->Result->IsOk()) {
        _historyData = action->GetUserPostHistory();
        _isFetched = true;
        co_return;
    }
    GameManager::PlaySE(MrlSE::se0003);
    if (!action->Result->Message.empty()) ModalCommon::Create(action->Result->Message, {}, true, _SortOrderDetail);
}

Routine ModalPostLog::_SetupScrollView() {
    co_await LoadTemplate(TemplateBundle, TemplateName, Bind(this, [this](Ref<Template> prefab) { _prefab = prefab; }));
    const std::string caption = _textList->Get(TextLabel::POST_HISTORY_CAPTION);
    Require<Text>("TX_Caption")->SetText(Strings::Replace(caption, "#num#", std::to_string(UserPost::ExpirDayCount)));
    _mrlScrollRect = Require<MrlScrollRectPage>("Scroll View");
    _mrlScrollRect->InitializePage(PageWidth, 0, Bind(this, &ModalPostLog::_ScrollPageUpdate),
                                   Bind(this, &ModalPostLog::_ScrollEndCallback), _SortOrder,
                                   MrlScrollRectPage::UseType::Modal);
    co_await Coroutines::IsDoneWait(_mrlScrollRect);
    // The answer's page counts from 1 and the scroller's from 0; max keeps a page of 0 from
    // becoming -1.
    _mrlScrollRect->SetPageAndNum(_historyData->pageAll, 0, std::max(_historyData->page - 1, 0), -1);
    _UpdateArrows();
}

void ModalPostLog::_UpdatePage() {
    // A value from 0 up also marks the pages as built, so the next _ScrollPageUpdate tries to
    // reuse them before it fetches, even after an empty answer.
    _firstPage = std::max(_historyData->page - 1, 0);
    const auto& items = _historyData->Items;
    // The empty notice needs both: no items in this answer and no cells built earlier.
    Require("TX_Empty")->SetActive(items.empty() && _dicItems.empty());
    if (items.empty()) return _UpdateArrows();
    // Clamped to the last page there is: with 3 pages and _curPage 0 it is min(5, 2) = 2.
    const int lastPage = std::min(_curPage + _LoadPageNum, _mrlScrollRect->HPageNum() - 1);
    BuildPages(_dicItems, _firstPage, lastPage, CountOf(items), [&](int key, int page, int i, int at) {
        const auto item = Make<ItemData>();
        item->Index = key;
        item->GO = _prefab->Instantiate(_mrlScrollRect->content);
        const Vec2 cell = PostLogGrid.CellAt(page, i);
        MrlScrollRect::Place(item->GO, cell.x, cell.y);
        // A place past the last entry keeps a null Data, which _SetupItem draws as an empty cell.
        if (at < CountOf(items)) item->Data = items[at];
        _SetupItem(*item);
        const auto press = item->GO->Require("RIMG_Thumbnail")->GetOrAddComponent<LongPressGesture>();
        press->timeToPress = LongPressTime;
        press->onLongPressed.Add(item->GO, Bind(this, [this, item] {
                                     GameManager::PlaySE(MrlSE::se0000);
                                     _ActionPressThumbnail(item);
                                 }));
        return item;
    });
    _UpdateArrows();
}

void ModalPostLog::_SetupItem(const ItemData& item) {
    const Handle<SceneObject>& go = item.GO;
    const bool isItem = static_cast<bool>(item.Data);
    go->Require("base_normal")->SetActive(isItem);
    go->Require("base_empty")->SetActive(!isItem);
    // Find rather than Require, so a part that the template lacks is passed over in this loop.
    for (const char* name : {"RIMG_Thumbnail", "IMG_Root", "IMG_Icon_root", "TX_ItemName", "TX_Time", "TXM_num"}) {
        if (const auto part = go->Find(name)) part->SetActive(isItem);
    }
    if (!isItem) return;
    const UserPostHistoryItem& data = *item.Data;
    const auto shown = Utility::GetUtilityItemData(data.type, data.itemId, data.quantity, true);
    go->Require<Text>("TX_ItemName")->SetText(shown->Name);
    if (!shown->Thumbnail.empty())
        _sceneArg->ThumbMgr->LoadImage(go->Require<RawImage>("RIMG_Thumbnail"), shown->Thumbnail);
    const bool isCount = !shown->IsAddNum && data.quantity > 0;
    go->Require("TXM_num")->SetActive(isCount);
    if (isCount) {
        const std::string format = Utility::GetCommonText(TextLabel::COMMON_FMT_NUM2);
        go->Require<Text>("TXM_num")->SetText(Strings::Replace(format, "#num#", Format::Grouped(data.quantity)));
    }
    const auto root = go->Require("IMG_Root");
    root->GetComponent<Image>()->color = PostItem::RouteColor(_sceneArg->ColorList, data.route);
    root->Require<Text>("TX_Root")->SetPlainText(data.sender);
    const auto time = go->Require<Text>("TX_Time");
    time->SetText(Utility::UnixTimeToDateAndTime(data.updateTime) + " " + _textList->Get(UseText(data.use)));
    // The pill may widen as far as the time's letters, which stand at the right of their box.
    const Rect box = time->Owner()->WorldRect();
    // The box is measured in world units and the preferred width in local ones, so scale converts:
    // a box 200 wide in the world and 100 locally gives 2, and letters of 30 take 60, starting 60
    // left of the right edge. The floor of 1 keeps a box without width from dividing by zero.
    const float scale = box.width / std::max(time->Owner()->LocalRect().width, 1.f);
    // When the letters are wider than their box, max stops the limit at the box's left edge.
    PostItem::FitRoute(root, std::max(box.x, box.Max().x - time->PreferredWidth() * scale));
}

Routine ModalPostLog::_ScrollPageUpdate(int hIndex, int) {
    // On the first call nothing is built yet, so the pages come from the block that OnStart
    // fetched, without a second request.
    const bool isBuilt = _firstPage >= 0;
    if (hIndex == _curPage && isBuilt) co_return;
    _curPage = hIndex;
    // Lives to the end of the routine, so it also covers the wait for the server.
    const TouchBlock block(UISortOrder::Top);
    if (isBuilt) {
        if (_UpdatePageItems()) co_return;
        // Rounds down to the start of the block of five, counted from 1: _curPage 7 gives 5 * 1 +
        // 1 = 6.
        co_await _ConnectActionUserPostHistory(_LoadPageNum * (_curPage / _LoadPageNum) + 1);
    }
    _UpdatePage();
}

bool ModalPostLog::_UpdatePageItems() {
    // An empty history has no cells to build, so true here prevents a fetch at each page change.
    if (_historyData->Items.empty()) return true;
    if (!ShowBuiltPages(_dicItems, _curPage, _mrlScrollRect->HPageNum(), PageItemNum)) return false;
    _UpdateArrows();
    return true;
}

void ModalPostLog::_ScrollEndCallback() {
    const PageWindow window(_curPage, _mrlScrollRect->HPageNum(), PageItemNum);
    for (const auto& [key, item] : _dicItems) {
        // Hidden cells stay in _dicItems, so that they can be shown again without a fetch.
        if (!window.Holds(key)) item->GO->SetActive(false);
    }
}

void ModalPostLog::_UpdateArrows() { ShowPageGuides(*this, _curPage, _mrlScrollRect); }

void ModalPostLog::_ActionPressThumbnail(Ref<ItemData> data) {
    // An empty place has no entry to show in detail.
    if (data->Data) ModalItemDetail::CreateCommon(data, _sceneArg->ThumbMgr, {}, false, _SortOrderDetail);
}

void ModalPostLog::_SceneDelete() {
    if (IsDestroyed()) return;
    _dicItems.clear();
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Post
