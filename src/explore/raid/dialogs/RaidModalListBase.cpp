/*
 * Runs a paged grid of boss panels over whichever raid list the current tab selects. A page change
 * goes through _ScrollPageUpdate to UpdateScrollPage, which builds the missing panels of the
 * current page and its neighbours; _ScrollEndCallback hides those further away. Panels are cached
 * in _dicItems by their index in the list, so turning back reuses them. _InitPageUpdate tells
 * whether an update or a full rebuild is running, and a rebuild waits for it to return to Wait
 * before it clears the cache.
 */
#include "explore/raid/dialogs/RaidModalListBase.h"

#include "core/GameManager.h"
#include "data/UISortOrder.h"
#include "data/user/UserRaidboss.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::Explore {

// ---- RaidDataList

void RaidDataList::SetData(std::vector<Ref<listItemData>> list) {
    _orgList = std::move(list);
    _MakeMasterData();
}

Ref<listItemData> RaidDataList::GetSlotData(int index) const {
    if (index < 0 || index >= CountOf(RefineList)) return nullptr;
    return RefineList[index].As<listItemData>();
}

// An unset _orgList means no data was given, which differs from a list that is empty. The two
// derived lists are cleared with it so that no old slot can still be read.
void RaidDataList::DataClear() {
    if (!_orgList) return;
    _orgList.reset();
    MasterList.clear();
    RefineList.clear();
}

// The entries are made anew from their positions: three items give the keys 0, 1 and 2, whatever
// numbers the given items carried.
void RaidDataList::_MakeMasterData() {
    if (!_orgList) return;
    MasterList.clear();
    for (int i = 0; i < CountOf(*_orgList); ++i) MasterList.push_back(Make<listItemData>(i));
    _UpdateDisplayList();
}

// ---- RaidModalListBase

int RaidModalListBase::GetListCount() const {
    switch (_tabPageNo) {
        case MyList: return _raidEntry ? CountOf(_raidEntry->myList) : 0;
        case EndList: return _raidEnd ? CountOf(_raidEnd->list) : 0;
        case History: return _raidHistory ? CountOf(_raidHistory->list) : 0;
        default: return 0;
    }
}

// Null for an index outside the list or a result that is not there. The empty slots that fill up
// the last page get their null boss this way.
Ref<UserRaidboss> RaidModalListBase::GetRaidData(int index) const {
    const std::vector<Ref<UserRaidboss>>* list = nullptr;
    switch (_tabPageNo) {
        case MyList: list = _raidEntry ? &_raidEntry->myList : nullptr; break;
        case EndList: list = _raidEnd ? &_raidEnd->list : nullptr; break;
        case History: list = _raidHistory ? &_raidHistory->list : nullptr; break;
        default: break;
    }
    return list && index >= 0 && index < CountOf(*list) ? (*list)[index] : nullptr;
}

// Gives the centre of the cell, with y negative downwards. With the default sizes, cell 3 of page
// 1 is in column 1 and row 1: x = 1150 + 570 + 278 + 12 = 2010 and y = -(74 + 148) = -222.
Vec2 RaidModalListBase::PanelPosition(int page, int itemNo) const {
    const float x =
        _ParPageWideth * page + (_CellSizeX + _SpacingX) * (itemNo % _HItemNum) + _CellSizeX / 2 + _PaddingLeft;
    const float y = -(_PaddingTop + _CellSizeY / 2 + (itemNo / _HItemNum) * (_CellSizeY + _SpacingY));
    return {x, y};
}

// An empty list gives -1, so a loop from GetStartPage, which is never below 0, does not run at
// all. With _curPage at -1 and a filled list, the range is page 0 alone.
int RaidModalListBase::GetEndPage() const { return std::min(_curPage + 1, _PageCount() - 1); }

void RaidModalListBase::OnDestroy() { _dicItems.clear(); }

Routine RaidModalListBase::_SetupScrollView(MrlScrollRect::PageUpdate pageUpdate, Handle<SceneObject> baseObj) {
    RemoveDisplayList();
    const Handle<SceneObject> arrows = GetGameObject(btnGuideTop, baseObj);
    _btnRight = SetAndGetPushButon(btnNameGuideR, Bind(this, &RaidModalListBase::_ActionRight), arrows);
    _btnLeft = SetAndGetPushButon(btnNameGuideL, Bind(this, &RaidModalListBase::_ActionLeft), arrows);
    _mrlScrollRect = GetPart<Parts::MrlScrollRectPage>(ScrollName, baseObj);
    _mrlScrollRect->InitializePage(_ParPageWideth, 0, std::move(pageUpdate),
                                   Bind(this, &RaidModalListBase::_ScrollEndCallback), UISortOrder::Top,
                                   Parts::MrlScrollRectPage::UseType::Normal);
    // _UpdatePageNum does nothing until the scroll is done, so the wait has to come first.
    // _scrollViewInit is set last, which makes UpdateScrollView ignore calls made during the
    // setup.
    co_await Until([this] { return _mrlScrollRect->IsDone(); });
    _UpdatePageNum(true);
    _scrollViewInit = true;
}

// Goes back to the first page and builds the panels anew. The rebuild runs as a routine of its
// own, so the new panels may not be there yet when this returns.
void RaidModalListBase::UpdateScrollView() {
    if (!_scrollViewInit) return;
    if (_sceneArg) _sceneArg->SetData(0);
    _InitScrollView();
    StartRoutine(this, ReCreateListPage());
}

void RaidModalListBase::AddPanelToPage(int index, int page, int itemNo, int templateNo) {
    CreateRaidPanel(GetRaidData(index), index, page, itemNo, templateNo);
}

void RaidModalListBase::CreateRaidPanel(const Ref<UserRaidboss>& boss, int index, int page, int itemNo,
                                        int templateNo) {
    const Handle<SceneObject> panel = _panelTemplateList.at(templateNo)->Instantiate(_mrlScrollRect->content);
    const Vec2 at = PanelPosition(page, itemNo);
    // PanelPosition counts y negative downwards while Place is handed the positive distance, hence
    // the changed sign: -222 becomes 222.
    MrlScrollRect::Place(panel, at.x, -at.y);
    const auto data = Make<RaidPanelData>();
    data->RaidData = boss;
    data->Index = index;
    data->PanelObj = panel;
    // Entered before SetBossPanelInfo runs, so the derived dialog can already find the panel in
    // DicItems while it draws it.
    _dicItems[index] = data;
    SetBossPanelInfo(panel, index);
}

void RaidModalListBase::_SceneDelete(bool, int) {
    RemoveDisplayList();
    GameManager::SceneDelete(GetSceneName());
}

// Ignored during a rebuild, which does its own update, and when the page has not changed.
Routine RaidModalListBase::_ScrollPageUpdate(int h, int) {
    if (_InitPageUpdate == RaidListUpdate::ReCreate || h == _curPage) co_return;
    _curPage = h;
    _InitPageUpdate = RaidListUpdate::Update;
    co_await UpdateScrollPage();
}

// Fills whole pages, including slots past the end of the list. With 8 entries and 6 per page,
// indexes 0 to 7 get template 2 with their boss, and 8 to 11 get template 0 with a null boss.
// Touches stay blocked meanwhile because the building spreads over several frames.
Routine RaidModalListBase::UpdateScrollPage() {
    TouchBlock block(UISortOrder::Top);
    const int count = GetListCount();
    for (int page = GetStartPage(); page <= GetEndPage(); ++page) {
        int built = 0;
        for (int j = 0; j < _PageItemNum; ++j) {
            const int index = page * _PageItemNum + j;
            // A panel built earlier is only shown again, not redrawn. Changed boss data therefore
            // needs a rebuild through ReCreateListPage.
            if (const auto found = _dicItems.Get(index)) {
                SetActiveObject(found->PanelObj, true);
                continue;
            }
            CreateRaidPanel(GetRaidData(index), index, page, j, index < count ? 2 : 0);
            // Two panels a frame keep a page turn smooth.
            if (++built % 2 == 0) co_await NextFrame();
        }
    }
    UpdatePagerBtn();
    block.Release();
    // Set last, once panels and arrows are done, because ReCreateListPage takes Wait as the sign
    // that it may go on.
    _InitPageUpdate = RaidListUpdate::Wait;
}

// The first wait lets a running update finish; otherwise it would go on adding panels to a cache
// that has just been cleared. The second ends once the new panels stand.
Routine RaidModalListBase::ReCreateListPage() {
    co_await Until([this] { return _InitPageUpdate == RaidListUpdate::Wait; });
    _InitPageUpdate = RaidListUpdate::ReCreate;
    RemoveDisplayList();
    StartRoutine(this, UpdateScrollPage());
    co_await Until([this] { return _InitPageUpdate == RaidListUpdate::Wait; });
}

// Hides panels outside the built range without destroying them. On page 2 of five, with 6 per
// page, the range is pages 1 to 3, so indexes 6 to 23 stay visible.
void RaidModalListBase::_ScrollEndCallback() {
    const int low = _PageItemNum * GetStartPage(), high = _PageItemNum * (GetEndPage() + 1);
    for (const auto& [index, item] : _dicItems) {
        if (index < low || index >= high) SetActiveObject(item->PanelObj, false);
    }
}

// Setting the page to -1 makes the next page report count as a change, even for page 0. The map is
// emptied before the panels are destroyed, so it does not list them while they go.
void RaidModalListBase::RemoveDisplayList() {
    _curPage = -1;
    for (const auto& [index, item] : std::exchange(_dicItems, {})) {
        if (item->PanelObj) item->PanelObj->Destroy();
    }
}

void RaidModalListBase::_InitScrollView() {
    if (_sceneArg) _sceneArg->InitPage();
    _UpdatePageNum(true);
}

namespace {
void ShowArrow(const Handle<Button>& arrow, bool isShown) {
    if (!arrow) return;
    arrow->SetInteractable(isShown);
    arrow->Owner()->SetActive(isShown);
}
}  // namespace

void RaidModalListBase::_UpdatePageNum(bool reset) {
    if (!_mrlScrollRect || !_mrlScrollRect->IsDone()) return;
    const int pages = _PageCount();
    _mrlScrollRect->SetPageAndNum(pages, 0, reset ? 0 : _mrlScrollRect->HIndex(), -1);
    ShowArrow(_btnLeft, false);
    ShowArrow(_btnRight, pages >= 2);
}

// Of three pages, the first shows only the right arrow, the second both and the last only the
// left. The test for two pages matters while _curPage is -1, when a single page would otherwise
// pass the first test.
void RaidModalListBase::UpdatePagerBtn() {
    const int pages = _PageCount();
    ShowArrow(_btnLeft, _curPage > 0);
    ShowArrow(_btnRight, _curPage < pages - 1 && pages >= 2);
}

// The arrows only ask the scroll to move. _curPage is not touched here; it changes in
// _ScrollPageUpdate.
void RaidModalListBase::_ActionLeft() {
    GameManager::PlaySE_OK();
    if (_mrlScrollRect) _mrlScrollRect->AddHScroll(-1, true);
}

void RaidModalListBase::_ActionRight() {
    GameManager::PlaySE_OK();
    if (_mrlScrollRect) _mrlScrollRect->AddHScroll(1, true);
}

}  // namespace MrlApp::Scenes::Explore
