/*
 * Drives a paged scroll view that builds icons only around the current page. StartScrollView has
 * to finish before UpdateScrollView does anything; from then on the page-update routine, usually
 * _ScrollPageUpdate, calls BuildPage for the page and its neighbours and then sets the arrows.
 * _curPage and DicItems link these steps: the first tells whether a page is new, the second which
 * icons exist already.
 */
#include "ui/lists/PagedDialog.h"

#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "ui/thumbnails/ItemThumbnailCom.h"

namespace MrlApp::Scenes::Explore {

namespace {

void ShowArrow(const Handle<Button>& arrow, bool isShown) {
    if (!arrow) return;
    arrow->SetInteractable(isShown);
    arrow->Owner()->SetActive(isShown);
}

}  // namespace

void PagedDialog::InitPagerBtn() {
    _btnRight = SetAndGetPushButon(btnNameGuideR, Bind(this, &PagedDialog::_ActionRight));
    _btnLeft = SetAndGetPushButon(btnNameGuideL, Bind(this, &PagedDialog::_ActionLeft));
}

Routine PagedDialog::LoadIconTemplate() {
    return ItemThumbnailCom::LoadPrefab(_thumnaliType, Bind(this, [this](Ref<Template> prefab) { _prefab = prefab; }));
}

Routine PagedDialog::StartScrollView(MrlScrollRect::PageUpdate scrollPageUpdate, MrlScrollRectPage::UseType type) {
    _mrlScrollRect = Require<MrlScrollRectPage>(ScrollName);
    _mrlScrollRect->InitializePage(_layout.width, 0, std::move(scrollPageUpdate),
                                   Bind(this, &PagedDialog::_ScrollEndCallback), UISortOrder::FarmOnScenePager, type);
    // _UpdatePageNum does nothing until the scroll view is done, so the count has to wait for it.
    co_await Coroutines::IsDoneWait(_mrlScrollRect);
    _UpdatePageNum(true);
    _scrollViewInit = true;
}

void PagedDialog::RemoveDisplayList() {
    // With -1, the next _ScrollPageUpdate counts as a page change even for page 0, and builds the
    // icons anew.
    _curPage = -1;
    for (const auto& [index, item] : std::exchange(DicItems, {})) {
        if (item->Thumbnail->GO) item->Thumbnail->GO->Destroy();
    }
}

void PagedDialog::UpdateScrollView() {
    if (_scrollViewInit) _InitScrollView();
}

void PagedDialog::_InitScrollView() {
    if (const auto argument = GetArguments<PagedArgument>()) argument->InitPage();
    _UpdatePageNum(true);
}

// The icons and the clearing action call back into the dialog, so they would keep it alive.
void PagedDialog::OnDestroy() {
    DicItems.clear();
    ClearActionAdd = {};
}

void PagedDialog::ClearBuf() {
    // Runs first, while _textList and DicItems are still filled.
    ClearActionAdd.CallIfSet();
    _textList.clear();
    DicItems.clear();
}

int PagedDialog::GetEndPage() const {
    return IsScrollViewReady() ? std::min(_curPage + 1, _mrlScrollRect->HPageNum() - 1) : _curPage + 1;
}

void PagedDialog::_UpdatePageNum(bool isResetCurrentPage) {
    if (!IsScrollViewReady()) return;
    // Rounds up: 21 entries at 10 a page give 30 / 10 = 3 pages.
    const int pages = Divide(GetListCount() + _layout.perPage - 1, _layout.perPage);
    ShowArrow(_btnLeft, false);
    ShowArrow(_btnRight, pages > 1);
    // In one step: a count set first would start to build the old page's neighbourhood too.
    _mrlScrollRect->SetPageAndNum(pages, 0, isResetCurrentPage ? 0 : _mrlScrollRect->HIndex(), -1);
}

Routine PagedDialog::_ScrollPageUpdate(int hIndex, int) {
    if (std::exchange(_curPage, hIndex) == hIndex) co_return;
    const TouchBlock block;
    // With 5 pages, index 2 covers 1 to 3 and index 0 covers 0 and 1. The end is read again after
    // each page, so it follows a _curPage that changes during the wait.
    for (int page = GetStartPage(); page <= GetEndPage(); ++page) co_await BuildPage(page);
    UpdatePagerBtn();
}

bool PagedDialog::ShowIconAgain(int index) const {
    const Ref<DisplayItemData> item = DicItems.Get(index);
    if (item) item->Thumbnail->GO->SetActive(true);
    return static_cast<bool>(item);
}

void PagedDialog::UpdatePagerBtn() {
    if (!IsScrollViewReady()) return;
    ShowArrow(_btnLeft, _curPage > 0);
    ShowArrow(_btnRight, _curPage < _mrlScrollRect->HPageNum() - 1);
}

void PagedDialog::_TurnPage(int step) {
    if (IsScrollViewReady()) _mrlScrollRect->AddHScroll(step);
}

Routine PagedDialog::LoadDropDownText(std::string DDName) {
    // A load that brings nothing must leave no choices of an earlier one, which HasChoices would
    // report.
    _listbox = nullptr;
    co_await GameMasterData::LoadListboxData(DDName, [this](Ref<ListboxData> choices) { _listbox = choices; });
}

// Reads _listbox unchecked, so HasChoices has to hold.
void PagedDialog::StartDropDown(int index, const Callback<void(int)>& onChoice) {
    const std::vector<std::string> names = _listbox->Names();
    const auto dropdown = Require<Dropdown>(DDNameDDSort);
    dropdown->ClearOptions();
    dropdown->AddOptions(names);
    dropdown->SetValue(index);

    const auto report = [this, dropdown, onChoice, names](int chosen) {
        // An index past the last name changes neither the choice nor the label.
        if (chosen >= CountOf(names)) return;
        onChoice(chosen);
        SetTextMesh(TextDDSort, names[chosen], dropdown->Owner());
    };
    AfterFrames(this, 1, Bind(this, [this, dropdown, report] {
                    Watch(this, [dropdown] { return dropdown->Value(); }, report);
                }));
}

}  // namespace MrlApp::Scenes::Explore
