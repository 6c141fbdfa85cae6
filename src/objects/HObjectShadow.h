#pragma once

#include "common/Prelude.h"
#include "data/Position.h"
#include "objects/HObjectItem.h"

namespace MrlApp::Parts {

// The ground shadow of an item. It lives in the global scene, where HObjectShadowManager moves it along.
class HObjectShadow : public HObject {
public:
    static constexpr auto AssetBundleName = "downloads/common/images/shadows.ab";

    // For the start-up load and the return to the title.
    static Routine ShadowResouceInitialize();
    static void ShadowResouceDelete();
    // A size without a picture gets the first.
    static void Add(const Handle<HObjectItem>& item, ShadowType shadowType = ShadowType::Unkown);

    bool IsDone() const override { return true; }
    void UpdatePos();
    using HObject::SetPosition;
    void SetPosition(float x, float y) override { HObject::SetPosition(x + _offset.x, y + _offset.y); }
    void SetOffset(float x, float y);
    void Flip(bool isFlip) override;
    void SetOrder(int order) override;
    void SetAlpha(float a);

    FIELDS(_offset);

private:
    void _Setup(const Handle<HObjectItem>& item);

    Handle<HObjectItem> _refItem;
    PositionInt16 _offset;
};

}  // namespace MrlApp::Parts
