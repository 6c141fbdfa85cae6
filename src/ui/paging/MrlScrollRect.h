#pragma once

#include "common/Prelude.h"
#include "platform/ui/ScrollView.h"

namespace Platform {
class FlickGesture;
}  // namespace Platform

namespace MrlApp::Parts {

// A scroll view that moves by whole pages. Its content has its pivot at the top left.
//
// A page change either glides (the new page is filled while the content moves) or jumps (it is filled
// first). Both end with the rest callback. A negative index leaves its axis alone.
class MrlScrollRect : public ScrollView {
public:
    // Fills the page at (horizontal, vertical).
    using PageUpdate = Callback<Routine(int, int)>;

    MrlScrollRect();

    // Only the first call counts.
    virtual void Initialize(float perPageWidth, float perPageHeight, PageUpdate actionPageUpdate,
                            Callback<> actionScrollEnd);

    // These three jump.
    virtual void SetPageNum(int hPageNum, int vPageNum);
    virtual void SetPage(int hIndex, int vIndex);
    virtual void SetPageAndNum(int hPageNum, int vPageNum, int hIndex, int vIndex);
    // These glide. After SetPageAndScroll the next flick is swallowed.
    virtual void SetPageAndScroll(int hIndex, int vIndex);
    virtual void SetScroll(int hIndex, int vIndex);
    virtual void AddHScroll(int addIndex, bool isPositionUpdate = true);
    virtual void AddVScroll(int addIndex, bool isPositionUpdate = true);

    void SetHIndex(int index, bool isPositionUpdate) { _SetIndex(0, index, isPositionUpdate); }
    void SetVIndex(int index, bool isPositionUpdate) { _SetIndex(1, index, isPositionUpdate); }
    int HIndex() const { return _index.x; }
    int VIndex() const { return _index.y; }
    int HPageNum() const { return _pageNum.x; }
    int VPageNum() const { return _pageNum.y; }
    bool IsDragging() const { return _dragging; }
    // Still on its way to the page that it turns to: its entries are not yet where a finger would find them.
    bool IsGliding() const;
    Vec2 GetAnchoredPosition() const { return content->AnchoredPosition(); }

    // Puts a child of the content that far right of, and below, the first page's top left corner.
    static void Place(const Handle<SceneObject>& item, float x, float y);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    // The last horizontal page leads on to the first.
    bool IsRound = false;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;

    bool _Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void _AddScroll(int axis, int addIndex);
    void _SetIndex(int axis, int index, bool isPositionUpdate);
    Vec2 _GetSnapPosition() const;
    void _AdjustContentSize();
    void _AdjustPosition();
    void _Glide();
    void _UpdateIndex();
    void _FlickHandler();

    IVec2 _index{0, 0};
    IVec2 _pageNum{0, 0};
    Vec2 _perPage{0, 0};
    PageUpdate _actionPageUpdate;
    Callback<> _actionScrollEnd;
    Vec2 _targetPosition{0, 0};
    Handle<FlickGesture> _flickGesture;
    bool _isInitialize = false;
    bool _dragging = false;
    // The drag has turned the page, so the flick that ends it must not.
    bool _draggChange = false;
    bool _isPositionUpdate = false;
};

}  // namespace MrlApp::Parts
