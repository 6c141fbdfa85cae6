/*
 * Lays out a grid over pages and keeps a map from index to item, while the owner's callbacks make,
 * show, hide and refresh the items. An index runs on through the pages: it is the page times
 * PageItemNum plus the cell.
 */
#pragma once

#include "common/Prelude.h"
#include "platform/ui/Button.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Parts {

class ClickEvents;

// A paged grid whose owner supplies the items. Only those of the current page and its neighbours are made.
class MrlScrollRectPageManager : public Component {
public:
    // The owner derives from this. The base versions do nothing and report inactive, so without an
    // IsActive override ActiveItemsUpdate passes the item over.
    class Item : public Object {
    public:
        explicit Item(int index) : Index(index) {}

        virtual void SetActive(bool /*isActive*/) {}
        virtual bool IsActive() const { return false; }

        const int Index;
    };
    using ItemCallback = Callback<void(int index, Ref<Item> item)>;

    Handle<SceneObject> Content;
    int PaddingLeft = 8, PaddingTop = 4;
    int SpacingX = 8, SpacingY = 4;
    int CellSizeX = 220, CellSizeY = 240;
    // Five by two cells give 10 per page, so index 13 is cell 3 of page 1.
    int HItemNum = 5, VItemNum = 2;
    FIELDS(_mrlScrollRect, Content, PaddingLeft, PaddingTop, SpacingX, SpacingY, CellSizeX, CellSizeY, HItemNum,
           VItemNum, _btnLeft, _btnRight, _ScrollPageType);

    // The cell's centre is as MrlScrollRect::Place takes it. Null leaves the cell empty.
    Callback<Ref<Item>(int index, Handle<SceneObject> content, float x, float y)> OnCreateItem;
    // Called just before SetActive(true) on an item made earlier; the fill that makes an item does
    // not call it.
    ItemCallback OnActiveItem;
    ItemCallback OnNonActiveItem;
    ItemCallback OnUpdateItem;
    Callback<int()> OnPageNum;
    // The owner destroys its items here.
    Callback<> OnRemoveList;

    Routine Initialize(int sortOrder, Ref<ClickEvents> clickEvents, int clickLayerNo);
    virtual float ParPageWidth() const { return static_cast<float>(HItemNum * (CellSizeX + SpacingX)); }
    virtual int PageItemNum() const { return HItemNum * VItemNum; }
    virtual Ref<Item> GetItem(int index) const { return _dicItems.Get(index); }
    virtual void ActiveItemsUpdate();

    // Call this before _UpdatePageNum when the list's contents change; otherwise the items already
    // made are reused.
    void _RemoveDisplayList();
    void _UpdatePageNum(bool isResetCurrentPage = true);
    void _ActionLeft() { _mrlScrollRect->AddHScroll(-1); }
    void _ActionRight() { _mrlScrollRect->AddHScroll(1); }

private:
    Routine _OnLeft();
    Routine _OnRight();
    Routine _ScrollPageUpdate(int hIndex, int);
    Routine _FillPage(int page);
    void _ScrollEndCallback();

    Handle<MrlScrollRectPage> _mrlScrollRect;
    Handle<Button> _btnLeft;
    Handle<Button> _btnRight;
    MrlScrollRectPage::UseType _ScrollPageType = MrlScrollRectPage::UseType::Normal;
    OrderedMap<int, Ref<Item>> _dicItems;
    int _curPage = -1;
    // Set after the first fill and never cleared, so later refills leave the strip shown.
    bool _isFilled = false;
};

}  // namespace MrlApp::Parts
