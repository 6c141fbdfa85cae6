/*
 * Runs a dialog with large pages: initComBuf picks the layout by thumbnail type, _SetupScrollView
 * loads the icon template and starts the scroll view, and UpdatePagerBtn sets the arrows and then
 * hands the current page to UpDatePage. BuildPage makes no icons; it only shows again those
 * already in DicItems.
 */
#include "ui/lists/ModalPageCom.h"

#include "ui/thumbnails/ItemThumbnailCom.h"

namespace MrlApp::Scenes::Explore {

namespace {

// By thumbnail type.
const PagedDialog::PageLayout PageLayouts[] = {
    {.width = 1140, .cell = {220, 240}},
    {.width = 840, .cell = {160, 198}},
    {.width = 1320, .cell = {1298, 533}, .perPage = 1, .perRow = 1, .spacing = {0, 0}},
};

}  // namespace

ModalPageCom::ModalPageCom() {
    InitPageSize({.width = 1320, .cell = {1298, 553}, .perPage = 1, .perRow = 1, .spacing = {11, 4}});
}

void ModalPageCom::initComBuf(int thumnaliType) {
    DicItems.clear();
    _thumnaliType = thumnaliType;
    // A type outside the table keeps the layout set before, at first the constructor's.
    if (thumnaliType >= 0 && thumnaliType < CountOf(PageLayouts)) InitPageSize(PageLayouts[thumnaliType]);
}

Routine ModalPageCom::_SetupScrollView(MrlScrollRect::PageUpdate scrollPageUpdate, int pageMax) {
    using enum MrlScrollRectPage::UseType;
    co_await LoadIconTemplate();
    const bool isMaterial = _thumnaliType == ToInt(ItemThumbnailCom::ThumnailType::material);
    co_await StartScrollView(std::move(scrollPageUpdate), isMaterial ? LittleRight : Hensei);
    _mrlScrollRect->SetPageNum(pageMax, 0);
    // The arrows were set for the count of the list.
    PagedDialog::UpdatePagerBtn();
}

Routine ModalPageCom::BuildPage(int page) {
    int missing = 0;
    for (int cell = 0; cell < _layout.perPage; ++cell) {
        // Waits a frame at every second missing icon: a page of 10 with none made takes 5 frames,
        // a page of 1 takes none.
        if (!ShowIconAgain(page * _layout.perPage + cell) && ++missing % 2 == 0) co_await NextFrame();
    }
}

void ModalPageCom::SetSelectPage(int pageNo) {
    if (!_mrlScrollRect) return;
    // Set before the scroll, so a _ScrollPageUpdate for this page finds nothing to do; the arrows
    // are therefore updated below.
    _curPage = pageNo;
    _mrlScrollRect->SetPage(pageNo, -1);
    UpdatePagerBtn();
}

void ModalPageCom::UpdatePagerBtn() {
    PagedDialog::UpdatePagerBtn();
    UpDatePage(_curPage);
}

void ModalPageCom::SetDropDownFunc() {
    if (!HasChoices()) return;
    StartDropDown(GetDDNowIndex(), Bind(this, [this](int index) { _dd_index = index; }));
    InitDropDownName();
}

void ModalPageCom::InitDropDownName() {
    if (HasChoices()) SetTextMesh(TextDDSort, _listbox->Items.front()->sortName, Find(DDNameDDSort));
}

void ModalPageCom::_SceneDelete(bool isHome) {
    if (_sceneArg) _sceneArg->ActionEnd.CallIfSet(isHome, 0);
    ClearBuf();
    GameManager::SceneDelete(_baseSceneName);
}

}  // namespace MrlApp::Scenes::Explore
