/*
 * Couples a paged view with its number strip, which loads in a routine of its own. Until the strip
 * arrives _pager is empty, and the count, page and visibility asked for meanwhile are kept in the
 * view; _PagerBeginCallback then hands them over. After that the page methods move the view first
 * and the strip second, so the strip shows the index as clamped.
 */
#include "ui/paging/MrlScrollRectPage.h"

#include "ui/paging/MrlScrollRectPager.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(MrlScrollRectPage);

void MrlScrollRectPage::InitializePage(float perPageWidth, float perPageHeight, PageUpdate actionPageUpdate,
                                       Callback<> actionScrollEnd, int pagerSortOrder, UseType type) {
    // Qualified, because this class's own Initialize does nothing.
    MrlScrollRect::Initialize(perPageWidth, perPageHeight, std::move(actionPageUpdate), std::move(actionScrollEnd));
    StartRoutine(this, MrlScrollRectPager::Create(
                           ToInt(type), Owner()->Parent(), Bind(this, [this](int page) { SetPage(page, -1); }),
                           Bind(this, &MrlScrollRectPage::_PagerBeginCallback), pagerSortOrder + 1));
}

void MrlScrollRectPage::_PagerBeginCallback(Handle<MrlScrollRectPager> pager) {
    _pager = pager;
    _ShowPager();
    _pager->SetPageNum(HPageNum());
    _ShowPage();
}

// The page that the view is on, which is not always the one that was asked for.
void MrlScrollRectPage::_ShowPage() {
    if (_pager) _pager->SetSelectPage(HIndex());
}

void MrlScrollRectPage::SetPageNum(int hPageNum, int vPageNum) {
    MrlScrollRect::SetPageNum(hPageNum, vPageNum);
    if (_pager) _pager->SetPageNum(hPageNum);
    _ShowPage();
}

void MrlScrollRectPage::SetPage(int hIndex, int vIndex) {
    MrlScrollRect::SetPage(hIndex, vIndex);
    _ShowPage();
}

void MrlScrollRectPage::SetPageAndScroll(int hIndex, int vIndex) {
    MrlScrollRect::SetPageAndScroll(hIndex, vIndex);
    _ShowPage();
}

void MrlScrollRectPage::SetPageAndNum(int hPageNum, int vPageNum, int hIndex, int vIndex) {
    MrlScrollRect::SetPageAndNum(hPageNum, vPageNum, hIndex, vIndex);
    if (_pager) _pager->SetPageNum(hPageNum);
    _ShowPage();
}

// The base class calls this for drags, flicks and the wheel too, so the strip's mark follows them.
void MrlScrollRectPage::AddHScroll(int addIndex, bool isPositionUpdate) {
    MrlScrollRect::AddHScroll(addIndex, isPositionUpdate);
    _ShowPage();
}

// Needs a loaded strip, so wait for IsDone first.
void MrlScrollRectPage::SetPagerPos(float x, float y, float z) { _pager->Owner()->SetLocalPosition({x, y, z}); }

void MrlScrollRectPage::SetPagerShown(bool isShown) {
    _isPagerShown = isShown;
    _ShowPager();
}

void MrlScrollRectPage::SetPagerHeldOff(bool isHeldOff) {
    _isPagerHeldOff = isHeldOff;
    _ShowPager();
}

void MrlScrollRectPage::_ShowPager() {
    // With two separate flags, a list that shows its strip after filling does not uncover one that
    // is held off.
    if (_pager) _pager->Owner()->SetActive(_isPagerShown && !_isPagerHeldOff);
}

// The strip is a child of the view's parent, so it would outlive the view. The handle is still
// empty if loading has not ended, which Destroy checks.
void MrlScrollRectPage::OnDestroy() { MrlScrollRectPager::Destroy(_pager); }

}  // namespace MrlApp::Parts
