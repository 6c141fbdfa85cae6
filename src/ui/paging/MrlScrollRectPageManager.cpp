/*
 * Fills a sideways paged grid through the owner's callbacks and reuses the items it has made.
 * _UpdatePageNum asks for the page count and turns the view, the view calls _ScrollPageUpdate to
 * fill the page and its neighbours, and at rest _ScrollEndCallback switches off items further
 * away, judged by _curPage. OnPageNum and OnCreateItem must be set before Initialize, which
 * already starts the first fill.
 */
#include "ui/paging/MrlScrollRectPageManager.h"

#include "common/GameExtention.h"
#include "core/ClickEvents.h"
#include "data/rules/Utility.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(MrlScrollRectPageManager);

Routine MrlScrollRectPageManager::Initialize(int sortOrder, Ref<ClickEvents> clickEvents, int clickLayerNo) {
    GameExtention::ClearChildAll(Content);
    _mrlScrollRect->InitializePage(ParPageWidth(), 0, Bind(this, &MrlScrollRectPageManager::_ScrollPageUpdate),
                                   Bind(this, &MrlScrollRectPageManager::_ScrollEndCallback), sortOrder,
                                   _ScrollPageType);
    _mrlScrollRect->SetPagerShown(false);
    co_await Coroutines::IsDoneWait(_mrlScrollRect);
    _UpdatePageNum();
    if (!clickEvents) co_return;
    clickEvents->AddClick(clickLayerNo, _btnLeft, Bind(this, &MrlScrollRectPageManager::_OnLeft));
    clickEvents->AddClick(clickLayerNo, _btnRight, Bind(this, &MrlScrollRectPageManager::_OnRight));
}

Routine MrlScrollRectPageManager::_OnLeft() {
    _ActionLeft();
    co_await NextFrame();
}

Routine MrlScrollRectPageManager::_OnRight() {
    _ActionRight();
    co_await NextFrame();
}

void MrlScrollRectPageManager::ActiveItemsUpdate() {
    for (const Ref<Item>& item : _dicItems.Values()) {
        // Items that are switched off are passed over; OnActiveItem is the chance to refresh them
        // when they return.
        if (item->IsActive()) OnUpdateItem.CallIfSet(item->Index, item);
    }
}

void MrlScrollRectPageManager::_RemoveDisplayList() {
    // No page has this index, so the next _ScrollPageUpdate fills even the page it was last on.
    _curPage = -1;
    OnRemoveList.CallIfSet();
    _dicItems.clear();
}

void MrlScrollRectPageManager::_UpdatePageNum(bool isResetCurrentPage) {
    const int pages = OnPageNum ? OnPageNum() : 0;
    // Before the page is filled, which may hide one of them again at once.
    for (const Handle<Button>& arrow : {_btnLeft, _btnRight}) arrow->Owner()->SetActive(_isFilled && pages > 1);
    _mrlScrollRect->SetPageNum(pages, 0);
    if (isResetCurrentPage) _mrlScrollRect->SetPage(0, -1);
}

Routine MrlScrollRectPageManager::_ScrollPageUpdate(int hIndex, int) {
    // Set before the first wait, so a second request for the same page, such as SetPage right
    // after SetPageNum in _UpdatePageNum, ends here instead of filling it twice.
    if (std::exchange(_curPage, hIndex) == hIndex) co_return;
    {
        const TouchBlock block;
        const int last = std::min(hIndex + 1, _mrlScrollRect->HPageNum() - 1);
        for (int page = std::max(hIndex - 1, 0); page <= last; ++page) co_await _FillPage(page);
    }
    // Taps are held off while the first pages are made and their pictures load, so the strip and the arrows, a
    // grey arrow among them, would say nothing then: they come with the list.
    if (!_isFilled) {
        co_await Utility::SyncLoading();
        _isFilled = true;
        _mrlScrollRect->SetPagerShown(true);
    }
    // Read from _curPage, not hIndex, since another page may have been asked for during the waits.
    _btnLeft->Owner()->SetActive(_curPage > 0);
    _btnRight->Owner()->SetActive(_curPage < _mrlScrollRect->HPageNum() - 1);
}

Routine MrlScrollRectPageManager::_FillPage(int page) {
    int made = 0;
    for (int cell = 0; cell < PageItemNum(); ++cell) {
        const int index = page * PageItemNum() + cell;
        if (const Ref<Item> item = GetItem(index)) {
            OnActiveItem.CallIfSet(index, item);
            item->SetActive(true);
        } else if (OnCreateItem) {
            // With the default sizes, cell 6 is column 1, row 1: x is 228 + 110 + 8 = 346 and y is
            // 4 + 120 + 244 = 368.
            const int x = Remainder(cell, HItemNum) * (CellSizeX + SpacingX) + CellSizeX / 2 + PaddingLeft;
            const int y = PaddingTop + CellSizeY / 2 + Divide(cell, HItemNum) * (CellSizeY + SpacingY);
            if (const Ref<Item> created = OnCreateItem(index, Content, ParPageWidth() * page + x, y))
                _dicItems[index] = created;
            // Making two items per frame spreads the cost; reused items do not count.
            if (++made % 2 == 0) co_await NextFrame();
        }
    }
}

void MrlScrollRectPageManager::_ScrollEndCallback() {
    for (const int index : _dicItems.Keys()) {
        const int page = Divide(index, PageItemNum());
        // On page 3, pages 2 to 4 stay on. Items already off pass through here again at each rest,
        // so OnNonActiveItem must bear repeats.
        if (std::abs(page - _curPage) <= 1 && page < _mrlScrollRect->HPageNum()) continue;
        const Ref<Item> item = GetItem(index);
        OnNonActiveItem.CallIfSet(index, item);
        item->SetActive(false);
    }
}

}  // namespace MrlApp::Parts
