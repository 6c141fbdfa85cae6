#pragma once

#include "common/Coroutines.h"
#include "ui/paging/MrlScrollRect.h"

namespace MrlApp::Parts {

class MrlScrollRectPager;

// A paged view with a strip of page numbers, which stands at the bottom of the view's parent.
class MrlScrollRectPage : public MrlScrollRect, public IDone {
public:
    // The strip's look.
    NAMED_MEMBER_ENUM(UseType, int, Normal, Modal, LittleRight, MyHome, Hensei, OtomoMenu, UserSearch);

    // Does nothing: use InitializePage.
    void Initialize(float, float, PageUpdate, Callback<>) override {}
    void InitializePage(float perPageWidth, float perPageHeight, PageUpdate actionPageUpdate,
                        Callback<> actionScrollEnd, int pagerSortOrder, UseType type);
    // The strip has loaded.
    bool IsDone() const override { return static_cast<bool>(_pager); }

    void SetPageNum(int hPageNum, int vPageNum) override;
    void SetPage(int hIndex, int vIndex) override;
    void SetPageAndScroll(int hIndex, int vIndex) override;
    void SetPageAndNum(int hPageNum, int vPageNum, int hIndex, int vIndex) override;
    void AddHScroll(int addIndex, bool isPositionUpdate = true) override;
    void SetPagerPos(float x, float y, float z);
    // Shown by default; it may be hidden before it has loaded.
    void SetPagerShown(bool isShown);
    // Kept hidden while held off, whatever the list says: for a screen whose strip something else stands over.
    void SetPagerHeldOff(bool isHeldOff);

private:
    void OnDestroy() override;
    void _PagerBeginCallback(Handle<MrlScrollRectPager> pager);
    void _ShowPage();
    void _ShowPager();

    Handle<MrlScrollRectPager> _pager;
    bool _isPagerShown = true;
    bool _isPagerHeldOff = false;
};

}  // namespace MrlApp::Parts
