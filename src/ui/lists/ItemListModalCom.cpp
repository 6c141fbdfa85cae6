/*
 * Lays out item icons in pages and ties them to a sort dropdown whose choice is kept in the user's
 * options. BuildPage makes a page's icons over several frames, and DicItems keeps them by list
 * index, so that icons off the visible pages are hidden and can be shown again. A new sort choice
 * removes the display, sorts the list and updates the view, in that order.
 */
#include "ui/lists/ItemListModalCom.h"

#include "data/user/UserData.h"
#include "platform/scene/Template.h"
#include "ui/thumbnails/ItemThumbnailCom.h"

namespace MrlApp::Scenes::Explore {

namespace {

using UseType = MrlScrollRectPage::UseType;

constexpr int MaterialType = ToInt(ItemThumbnailCom::ThumnailType::material);

// By thumbnail type.
const PagedDialog::PageLayout ItemLayouts[] = {
    {1140, {220, 240}, 10, 5, {4, 8}, {8, 4}},
    {840, {160, 198}, 10, 5, {0, -16}, {8, 20}},
    {1320, {1298, 533}, 1, 1, {4, 8}, {8, 4}},
    {1140, {180, 140}, 18, 6, {4, 64}, {8, 4}},
};
const PagedDialog::PageLayout PiyoLayout{1160, {132, 132}, 24, 8, {4, 64}, {8, 4}};

}  // namespace

// Cells fill row by row: with 5 per row, cell 7 is column 2, row 1. Each page shifts the result by
// one page width.
Vec2 IconListDialog::_CellCenter(int page, int cell) const {
    const IVec2 place(Remainder(cell, _layout.perRow), Divide(cell, _layout.perRow));
    return Vec2(place * (_layout.cell + _layout.spacing) + _layout.cell / 2 + _layout.padding) +
           Vec2(_layout.width * page, 0);
}

// `i` is the page and `j` the cell on it. When ShowIconAgain succeeds, no second icon is made for
// the index.
void IconListDialog::AddItemThumnail(const Ref<IItemDataData>& itemData, int index, int i, int j) {
    if (ShowIconAgain(index)) return;
    const Handle<SceneObject> object = _prefab->Instantiate(_mrlScrollRect->content);
    const Vec2 center = _CellCenter(i, j);
    MrlScrollRect::Place(object, center.x, center.y);
    const Ref<DisplayItemData> item = SetListModalThumnail(object, itemData, index);
    SelectModeFunc(item);
    DicItems[index] = item;
}

Routine IconListDialog::BuildPage(int page) {
    // The button takes cell 0 of page 0 and moves every item on by one. With 10 cells a page, page
    // 0 then holds items 0 to 8, and page 1 starts at 10 + 0 - 1 = 9.
    const int buttonCells = isAddFuncBtn ? 1 : 0;
    if (isAddFuncBtn && page == 0) AddFuncBtnIconToPage(_mrlScrollRect, _CellCenter(0, 0).x, _CellCenter(0, 0).y);
    int made = 0;
    for (int cell = page == 0 ? buttonCells : 0; cell < _layout.perPage; ++cell) {
        const int index = page * _layout.perPage + cell - buttonCells;
        if (ShowIconAgain(index)) continue;
        // The count is read again on each pass, so a list that shrinks during a wait ends the
        // loop.
        if (index >= GetListCount()) break;
        AddIconToPage(index, page, cell);
        // Waits a frame after every second new icon to spread the cost; icons shown again do not
        // count.
        if (++made % 2 == 0) co_await NextFrame();
    }
}

void IconListDialog::_ScrollEndCallback() {
    if (!IsScrollViewReady()) return;
    for (const auto& [index, item] : DicItems) {
        // Must match the shift in BuildPage: with the button and 10 cells, item 9 gives (9 + 1) /
        // 10, page 1.
        const int page = Divide(index + (isAddFuncBtn ? 1 : 0), _layout.perPage);
        if (page < GetStartPage() || page > GetEndPage()) item->Thumbnail->GO->SetActive(false);
    }
}

int IconListDialog::GetDDIndex(int max) {
    if (!_sortOpt) return 0;
    // With `max` 4, a stored -1 or 4 is replaced by the dropdown's current index. SetModify is not
    // called for this.
    if (_sortOpt->index < 0 || _sortOpt->index >= max) _sortOpt->index = static_cast<std::int16_t>(GetDDNowIndex());
    return _sortOpt->index;
}

void IconListDialog::SaveDDIndex(int index) {
    if (!_sortOpt) return;
    _sortOpt->index = static_cast<std::int16_t>(index);
    GameManager::UserData->Option->SetModify();
}

void IconListDialog::StartSortDropDown(int index) {
    // The callback holds the choices it started with, so `chosen` still fits them if `_listbox` is
    // replaced later.
    StartDropDown(index, Bind(this, [this, choices = _listbox](int chosen) {
                      SaveDDIndex(chosen);
                      // Icons are kept by list index, so the old ones go before sorting gives
                      // those indexes to other items.
                      RemoveDisplayList();
                      SetSortTypeToList(choices->Items[chosen]->type, choices->Items[chosen]->isDescending);
                      UpdateScrollView();
                  }));
}

void ItemListModalCom::initComBuf(int thumnaliType) {
    DicItems.clear();
    _thumnaliType = thumnaliType;
    // A type outside the table leaves the page size as it was.
    if (thumnaliType >= 0 && thumnaliType < CountOf(ItemLayouts)) InitPageSize(ItemLayouts[thumnaliType]);
    SetActiveObject(Find(DDNameDDSort), false);
}

Routine ItemListModalCom::_SetupScrollView(MrlScrollRect::PageUpdate scrollPageUpdate, UseType type) {
    co_await LoadIconTemplate();
    co_await NextFrame();
    // The material type sets its own scroll use and overrides the one passed in.
    co_await StartScrollView(std::move(scrollPageUpdate), _thumnaliType == MaterialType ? UseType::OtomoMenu : type);
}

void ItemListModalCom::SetDropDownFunc() {
    // Without choices the dropdown stays hidden, as initComBuf left it.
    if (!HasChoices()) return;
    InitDDSortOption();
    StartSortDropDown(GetDDIndex(CountOf(_listbox->Items)));
    SetActiveObject(Find(DDNameDDSort), true);
}

void ItemListModalCom::_TurnPage(int step) {
    // The sound waits for a ready view, but the turn is passed on either way.
    if (IsScrollViewReady()) GameManager::PlaySE_OK();
    PagedDialog::_TurnPage(step);
}

void ItemListModalCom::_SceneDelete(bool isHome, int no) {
    // The end handler runs before the buffers are cleared and the scene is deleted, so it can
    // still read the dialog's data.
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome, no);
    ClearBuf();
    GameManager::SceneDelete(_baseSceneName);
}

void ItemListModalPiyo::initComBuf(int thumnaliType) {
    DicItems.clear();
    _thumnaliType = thumnaliType;
    // One layout serves every type here; the type matters later, for the scroll use.
    InitPageSize(PiyoLayout);
}

void ItemListModalPiyo::ClearBuf() {
    EndFunc_ClearData();
    PagedDialog::ClearBuf();
}

Routine ItemListModalPiyo::_SetupScrollView(MrlScrollRect::PageUpdate scrollPageUpdate) {
    co_await LoadIconTemplate();
    co_await StartScrollView(std::move(scrollPageUpdate),
                             _thumnaliType == MaterialType ? UseType::LittleRight : UseType::Normal);
}

SortType ItemListModalPiyo::LoadSortOpt(UserOption::SortType type) {
    _sortOpt = GameManager::UserData->Option->GetSort(type);
    // In memory only: the options are saved once a choice is applied.
    if (_sortOpt->index < 0) _sortOpt->index = static_cast<std::int16_t>(GetDDNowIndex());
    // A choice that the table no longer has starts from the newest, until the dropdown reports its own.
    if (!HasChoices() || _sortOpt->index >= CountOf(_listbox->Items)) return SortType::GetNew;
    return static_cast<SortType>(_listbox->Items[_sortOpt->index]->type);
}

void ItemListModalPiyo::SetDropDownFunc() {
    // LoadSortOpt has to run first for the saved choice to count; without it the dropdown starts
    // from its own index.
    if (HasChoices()) StartSortDropDown(_sortOpt ? _sortOpt->index : GetDDNowIndex());
}

void ItemListModalPiyo::_SceneDelete(bool isHome) {
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome);
    ClearBuf();
    GameManager::SceneDelete(_baseSceneName);
}

}  // namespace MrlApp::Scenes::Explore
