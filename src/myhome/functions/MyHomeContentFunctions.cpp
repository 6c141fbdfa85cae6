/*
 * Shows the player's time-limited effects as a grid of cells that scrolls sideways by pages.
 * Opening the tab reads the list if none is held and switches on its one page, which clears the
 * old cells and sets up the scroll. The scroll's callbacks then build the cells near the page in
 * view, a column per frame, and hide those further off. Each filled cell counts down its own
 * effect; when the time is up, UpdateFunctions reads the list again and the page is rebuilt from
 * its start.
 */
#include "myhome/functions/MyHomeContentFunctions.h"

#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "myhome/Conf.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Myhome.h"
#include "ui/paging/MrlScrollRect.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::MyHome {

using Parts::ActionMyHome;
using Parts::MyHome::UserLimitItemFunction;

REGISTER_COMPONENT(MyHomeContentFunctions);

namespace {

constexpr int DetailOrder = UISortOrder::ItemDetail;
constexpr int PagerOrder = 500;
// The direct children left on in a blank cell, and below in a filled one; the others are switched
// off. The match is by exact name, so the spelling has to be that of the prefab.
constexpr std::array EmptyNames{"ItemBg", "IMG_blank"};
constexpr std::array UserFunctionTopNames{"ItemBg", "canvus_group"};

template <std::size_t N>
bool IsNamed(const Handle<SceneObject>& object, const std::array<const char*, N>& names) {
    return std::ranges::any_of(names, [&](const char* name) { return object->name == name; });
}

}  // namespace

// ---- A cell

MyHomeFunctionItemSlot::MyHomeFunctionItemSlot(MyHomeFunctionsCategoryListPage& page, Handle<SceneObject> baseObj,
                                               Ref<UserLimitItemFunction> userFunction)
    : ParentPage(page), _baseObj(std::move(baseObj)), _userFunction(std::move(userFunction)) {
    _canvasGroup = _baseObj->Find("canvus_group");
    _isVisible = true;
    UpdateSlot();
    if (!_userFunction) return;
    if (const auto gesture = _baseObj->Find<LongPressGesture>("ItemBg"))
        _longPressJob = gesture->onLongPressed.Add(_baseObj, Bind(this, &MyHomeFunctionItemSlot::_LongPressedHandler));
}

void MyHomeFunctionItemSlot::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    UpdateSlot();
}

// Hiding only switches the object off. Showing draws the contents again, so UpdateUserFunction
// runs more than once for the same cell.
void MyHomeFunctionItemSlot::UpdateSlot() {
    if (_isVisible) _userFunction ? UpdateUserFunction() : UpdateEmpty();
    _baseObj->SetActive(_isVisible);
}

void MyHomeFunctionItemSlot::UpdateEmpty() {
    for (const auto& child : _baseObj->Children()) child->SetActive(IsNamed(child, EmptyNames));
}

void MyHomeFunctionItemSlot::UpdateUserFunction() {
    if (_canvasGroup) {
        // All parts go off first, and then only those this cell has something for are switched on
        // again.
        for (const auto& child : _canvasGroup->Children()) child->SetActive(false);
        if (const auto name = _canvasGroup->Find<Text>("TX_ItemName")) {
            name->SetText(_userFunction->MstFarmItem ? _userFunction->MstFarmItem->Info.CommonName() : std::string());
            name->Owner()->SetActive(true);
        }
        if (const auto info = _canvasGroup->Find("Info")) {
            _textLimitTimer = info->Find<Text>("TX_infoNum");
            _UpdateLimitTimer();
            // Without this, a cell that is hidden and shown again would register a second
            // countdown beside the first.
            StopAndClear(_timerJob);
            _timerJob = ParentPage.ParentContent.RegistEveryTimer(
                _baseObj, Bind(this, &MyHomeFunctionItemSlot::_UpdateLimitTimer));
            // It may stand in a row of the card's lines: those above it show too.
            for (auto object = info; object && object != _canvasGroup; object = object->Parent())
                object->SetActive(true);
        }
        if (const auto image = _canvasGroup->Find<RawImage>("IMG_Item")) {
            image->Owner()->SetActive(true);
            if (const auto resource = Utility::GetItemResourceData(_userFunction->MstFarmItem))
                ParentPage.ParentContent.Scene().Thumbnail()->LoadImage(image, resource->thumbnail);
        }
    }
    for (const auto& child : _baseObj->Children()) child->SetActive(IsNamed(child, UserFunctionTopNames));
}

// Seconds left over are dropped: 7384 seconds give 2 hours and 3 minutes. From 59 down to 0 the
// result is 0 and 0, still a value; only a time already past gives nullopt, which the caller takes
// as expired.
std::optional<std::pair<int, int>> MyHomeFunctionItemSlot::HoursAndMinutes(int expireTime, int now) {
    const int remaining = expireTime - now;
    if (remaining < 0) return std::nullopt;
    return std::pair{remaining / 3600, remaining / 60 % 60};
}

void MyHomeFunctionItemSlot::_UpdateLimitTimer() {
    if (!_userFunction) return;
    const auto left = HoursAndMinutes(_userFunction->ExpireTime, Utility::NowUT());
    if (!left) {
        // The exchange lets a cell report its expiry once, however many ticks follow. A rebuilt
        // cell starts with a fresh flag, which is why UpdateFunctions also filters by key.
        if (!std::exchange(_isExpired, true)) ParentPage.ParentContent.UpdateFunctions(_userFunction->GetKey());
        return;
    }
    // Tested after the expiry, so a cell without a label still reports that its time is up.
    if (!_textLimitTimer) return;
    std::string text = ParentPage.ParentContent.Scene().GetText(TextLabel::MYHOME_FUNCTIONS_FORMAT_HOURS);
    text = Strings::Replace(text, "#hour#", std::to_string(left->first));
    _textLimitTimer->SetText(Strings::Replace(text, "#min#", std::to_string(left->second)));
}

void MyHomeFunctionItemSlot::_LongPressedHandler() {
    if (!_userFunction) return;
    Registry::Get(Keys::ShowItemFunctionDetail)(_userFunction, ParentPage.ParentContent.Scene().Thumbnail(),
                                                DetailOrder);
}

// Ends the jobs and drops the effect, so a handler that still runs late returns at once. The scene
// object is left to OnPage, which destroys it.
void MyHomeFunctionItemSlot::Destroy() {
    StopAndClear(_timerJob);
    StopAndClear(_longPressJob);
    _userFunction = nullptr;
}

// ---- The page

MyHomeFunctionsCategoryListPage::MyHomeFunctionsCategoryListPage(const Handle<MyHomeContentFunctions>& parentContent)
    : MyHomeCategoryPage(parentContent, 1), ParentContent(*parentContent) {
    _canvasTop = parentContent->Owner();
    _scrollViewContentGO = _canvasTop->Find(Conf::ScrollViewContentName);
    _scrollBtnLeft = _canvasTop->Find(Conf::ScrollViewGuideBtnLName);
    _scrollBtnRight = _canvasTop->Find(Conf::ScrollViewGuideBtnRName);
}

int MyHomeFunctionsCategoryListPage::_Count() const {
    return CountOf(ParentContent.MyFunctionData()->UserLimitItemFunctions);
}

// One page past the current one, but not past the last: with 3 pages, page 0 gives 1 and page 2
// gives 2. With no effects it stays at 0, so one page of blank cells is still built.
int MyHomeFunctionsCategoryListPage::EndPage() const {
    return std::min(_curPage + 1, std::max(CalcPageNum(_Count()) - 1, 0));
}

void MyHomeFunctionsCategoryListPage::_ReleaseCells() {
    for (const auto& [index, slot] : _itemSlots) slot->Destroy();
    _itemSlots.clear();
}

Routine MyHomeFunctionsCategoryListPage::OnPage() {
    // A build still under way belongs to the old list.
    ++_generation;
    ParentContent.ClearEveryTimer();
    // The map has to be emptied along with the objects destroyed below, or _ScrollPageUpdate would
    // find old cells by index and show them instead of building new ones.
    _ReleaseCells();
    for (const auto& child : _scrollViewContentGO->Children()) {
        // The pager of the scroll is no cell.
        if (!child->GetComponent<Canvas>()) child->Destroy();
    }
    co_await _SetupScrollView(0);
    // Blank cells alone would read as a screen still loading.
    if (const auto none = _canvasTop->Find("NoEffect")) none->SetActive(_Count() == 0);
    co_await NextFrame();
}

Routine MyHomeFunctionsCategoryListPage::_SetupScrollView(int startPage) {
    // No real page has this number, so the scroll's next report, even for page 0, is not dropped
    // as a repeat.
    _curPage = -1;
    // Set up once: each set-up brings a pager of its own.
    if (!_mrlScrollRect) {
        _mrlScrollRect = _canvasTop->Require<Parts::MrlScrollRectPage>(Conf::ScrollViewName);
        _mrlScrollRect->InitializePage(PageWidth, PageHeight,
                                       Bind(this, &MyHomeFunctionsCategoryListPage::_ScrollPageUpdate),
                                       Bind(this, &MyHomeFunctionsCategoryListPage::_ScrollEndCallback), PagerOrder,
                                       Parts::MrlScrollRectPage::UseType::Normal);
    }
    co_await Until([scroll = _mrlScrollRect] { return scroll->IsDone(); });
    _UpdatePageNum(true);
    if (startPage > 0) _mrlScrollRect->SetPage(std::min(startPage, CalcPageNum(_Count()) - 1), 0);
    auto& clicks = *ParentContent.Scene().ClickEvents();
    // A reload comes here again without OffPage, so each click is removed before it is added. The
    // step travels as std::any and has to stay an int for the cast in _OnGuide.
    for (const auto& [button, step] : {std::pair{_scrollBtnLeft, -1}, std::pair{_scrollBtnRight, 1}}) {
        if (!button) continue;
        clicks.RemoveClick(Conf::BtnLayer1, button->GetComponent<Button>());
        clicks.AddClick(Conf::BtnLayer1, button->GetComponent<Button>(),
                        Bind(this, &MyHomeFunctionsCategoryListPage::_OnGuide), {}, step, Conf::SelectSound);
    }
    co_await NextFrame();
}

Routine MyHomeFunctionsCategoryListPage::_OnGuide(std::any step) {
    _mrlScrollRect->AddHScroll(std::any_cast<int>(step), true);
    co_await NextFrame();
}

void MyHomeFunctionsCategoryListPage::_UpdatePageNum(bool isResetCurrentPage) {
    const int pages = CalcPageNum(_Count());
    if (isResetCurrentPage) {
        _mrlScrollRect->SetPageAndNum(pages, 0, 0, 0);
    } else {
        _mrlScrollRect->SetPageNum(pages, 0);
    }
    _UpdateGuides();
}

// With 3 pages, page 0 shows only the right button, page 1 both and page 2 only the left. A single
// page shows neither.
void MyHomeFunctionsCategoryListPage::_UpdateGuides() {
    const int pages = CalcPageNum(_Count());
    if (_scrollBtnLeft) _scrollBtnLeft->SetActive(_curPage > 0);
    if (_scrollBtnRight) _scrollBtnRight->SetActive(_curPage < pages - 1);
}

Routine MyHomeFunctionsCategoryListPage::_ScrollPageUpdate(int hIndex, int) {
    if (hIndex == _curPage) co_return;
    _curPage = hIndex;
    const int generation = _generation;
    const ContentBase::BusyBlock block(&ParentContent);
    const auto prefab = ParentContent.Scene().GetPrefab(PrefabNo::CommonItemThumbnail);
    const auto& functions = ParentContent.MyFunctionData()->UserLimitItemFunctions;
    // EndPage() is read on each pass, so a build that is still waiting follows a further scroll.
    // Two builds can overlap; the lookup in _itemSlots keeps them from making the same cell twice.
    for (int page = StartPage(); page <= EndPage(); ++page) {
        for (int column = 0; column < HItemNum; ++column) {
            for (int row = 0; row < VItemNum; ++row) {
                // Cells are built by column, but the list runs along the rows. With, say, 4
                // columns and 2 rows, page 1, row 1, column 2 is 8 + 4 + 2 = 14.
                const int index = PageItemNum * page + row * HItemNum + column;
                if (const auto* built = _itemSlots.Find(index)) {
                    (*built)->SetVisible(true);
                    continue;
                }
                if (!prefab || !_scrollViewContentGO) continue;
                const auto cell = prefab->Instantiate(_scrollViewContentGO);
                // Past the end of the list the effect is null, which makes a blank cell and fills
                // out the last page.
                const auto effect = index < CountOf(functions) ? functions[index] : nullptr;
                _itemSlots[index] = Make<MyHomeFunctionItemSlot>(*this, cell, effect);
                // Adding half a cell makes both values point at the cell's centre, counted from
                // the left and top edges; each page shifts it by PageWidth.
                Parts::MrlScrollRect::Place(
                    cell, PageWidth * page + (CellSizeX + SpacingX) * column + CellSizeX / 2 + PaddingLeft,
                    PaddingTop + CellSizeY / 2 + (CellSizeY + SpacingY) * row);
            }
            co_await NextFrame();
            // OnPage may have run during the wait. Going on would put cells of the old list among
            // those of the new one.
            if (generation != _generation) co_return;
        }
    }
    _UpdateGuides();
}

// Cells out of range are hidden, not destroyed, so scrolling back only shows them again. The end
// is exclusive: with 8 cells a page and pages 0 to 1 in range, cells 0 to 15 stay.
void MyHomeFunctionsCategoryListPage::_ScrollEndCallback() {
    const int start = PageItemNum * StartPage();
    const int end = PageItemNum * EndPage() + PageItemNum;
    for (const auto& [index, slot] : _itemSlots) {
        if (index < start || index >= end) slot->SetVisible(false);
    }
}

void MyHomeFunctionsCategoryListPage::OffPage() {
    auto& clicks = *ParentContent.Scene().ClickEvents();
    for (const auto& button : {_scrollBtnLeft, _scrollBtnRight}) {
        if (button) clicks.RemoveClick(Conf::BtnLayer1, button->GetComponent<Button>());
    }
    _ReleaseCells();
}

// ---- The tab

Routine MyHomeContentFunctions::_GetMyFunctions() {
    if (!_myHomeAction) _myHomeAction = Make<ActionMyHome>(GameManager::UserData->Profile);
    _myHomeAction->GetLimitItems();
    const auto operation = _myHomeAction->ASyncExecute();
    co_await operation;
    const auto result = ActionMyHome::GetGetLimitItemsResult(operation);
    // A failed read keeps the old list, and _UpdateFunctions recognises it by the unchanged
    // pointer.
    if (result->IsOk()) _myFunctionData = result;
    co_return;
}

Routine MyHomeContentFunctions::OnContentEnable() {
    if (!_isInitialize) {
        const auto action = _myHomeAction ? _myHomeAction : Make<ActionMyHome>(GameManager::UserData->Profile);
        _myHomeAction = action;
        action->GetLimitItems();
        const auto operation = action->ASyncExecute();
        co_await operation;
        const auto result = ActionMyHome::GetGetLimitItemsResult(operation);
        if (!result->IsOk()) co_return;
        _myFunctionData = result;
        _categoryPages = {Make<MyHomeFunctionsCategoryListPage>(this)};
    }
    // Shown first, so that the scroll finds its size.
    Owner()->SetActive(true);
    co_await _categoryPages.front()->On();
    _isInitialize = true;
}

Routine MyHomeContentFunctions::OnContentDisable() {
    ClearEveryTimer();
    for (const auto& page : _categoryPages) {
        if (page->IsActive) page->Off();
    }
    Owner()->SetActive(false);
    co_await NextFrame();
}

void MyHomeContentFunctions::UpdateFunctions(int expiredKey) {
    // Several cells, or a cell built again, can report the same key; only the first report counts.
    // The key is noted even while a reload runs, and that reload then answers for it.
    if (std::ranges::find(_expiredKeys, expiredKey) != _expiredKeys.end()) return;
    _expiredKeys.push_back(expiredKey);
    for (const auto& page : _categoryPages) page->SetResetPage();
    if (_isReloading) return;
    StartRoutine(this, _UpdateFunctions());
}

Routine MyHomeContentFunctions::_UpdateFunctions() {
    _isReloading = true;
    const ScopeExit done([this] { _isReloading = false; });
    const BusyBlock block(this);
    // Held for the comparison after the read, and also to keep the old list in being for a page
    // build that still refers to it until the page is switched on anew.
    const auto before = _myFunctionData;
    co_await _GetMyFunctions();
    if (_myFunctionData == before || _categoryPages.empty()) co_return;
    co_await _categoryPages.front()->On();
}

}  // namespace MrlApp::Scenes::MyHome
