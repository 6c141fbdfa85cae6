#pragma once

#include "common/Prelude.h"
#include "common/collections/ChangeMarks.h"
#include "farm/world/map/Footprint.h"

namespace MrlApp::Parts {
class HObjectItem;
enum class HObjectItemType : int;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Farm {

// Anything that stands on the grid: a placed item, a preview, an avatar or an area's decor.
class IItemBase : public Component {
public:
    // The first call after its drawing has loaded sets it up.
    virtual bool IsReady() = 0;
    // Set up and not deleted.
    virtual bool IsValid() const = 0;
    virtual bool IsFlip() const = 0;
    // It lies flat, under whatever shares its cells.
    virtual bool IsGround() const = 0;
    // Asked with its position minus the touch point.
    virtual bool IsHit(float x, float y) const = 0;
    // Its depth: larger is further back.
    virtual void SetSortingOrder(int order) = 0;
    // Starts fetching from memory what its depth key and its sorting order will read, ahead of them.
    virtual void PrefetchDepthKey() const {}
    // Starts fetching the object's first cache lines, where what those calls read of it lies. An address is only
    // a hint, so reaching past a smaller object does no harm.
    static void Prefetch(const IItemBase* object) {
        if (!object) return;
        const auto* bytes = reinterpret_cast<const char*>(object);
        for (int line = 0; line < PrefetchLines; ++line) __builtin_prefetch(bytes + line * CacheLine);
    }
    // Shows or hides it by the corners of the view.
    virtual void ReflectDisplayRange(Vec2 min, Vec2 max) = 0;

    // What ReflectDisplayRange goes by, for culling to keep between frames: then an object that stays as it is only
    // needs a call when the view or the camera's scale would change what it does.
    struct ViewBox {
        // Skip: the call does nothing. Corners: it is in view when they overlap the view's, edges included. Asks:
        // only the call can tell.
        enum class Kind : std::uint8_t { Skip, Corners, Asks };
        Kind kind = Kind::Asks;
        Vec2 from{}, to{};
        bool isShown = false;
        // While shown, the call sizes parts of it to the camera.
        bool keepsScale = false;
    };
    virtual ViewBox GetViewBox() const { return {}; }
    // To be raised whenever what GetViewBox gives may have changed.
    virtual void SetViewMark(const Common::ChangeMarks::Mark& mark) { _viewMark = mark; }

    virtual int GetAssetId() const = 0;
    virtual int GetFarmItemId() const = 0;
    virtual int CellPriority() const = 0;
    virtual HObjectItemType GetHObjectType() const = 0;
    virtual Handle<HObjectItem> GetHObject() const = 0;

    virtual Vec2 GetPos() const = 0;
    virtual int GetGridX() const = 0;
    virtual int GetGridY() const = 0;
    // Unflipped, and as it lies.
    virtual int GetSizeW() const = 0;
    virtual int GetSizeH() const = 0;
    int GetNowSizeW() const { return IsFlip() ? GetSizeH() : GetSizeW(); }
    int GetNowSizeH() const { return IsFlip() ? GetSizeW() : GetSizeH(); }
    Footprint GetFootprint() const { return Footprint::Of(GetGridX(), GetGridY(), IsFlip(), GetSizeW(), GetSizeH()); }

    virtual int GetSpotLen() const = 0;
    virtual int GetSpotAttr() const = 0;
    virtual int GetSpotJoin() const = 0;
    virtual int GetSpotAfter() const = 0;
    virtual int GetFenceNo() const = 0;
    SpotRule GetSpotRule() const { return {GetAssetId(), GetSpotLen(), GetSpotAttr(), GetSpotJoin(), GetFenceNo()}; }

protected:
    static constexpr int CacheLine = 64, PrefetchLines = 3;

    void ViewChanged() const { _viewMark.Raise(); }

private:
    Common::ChangeMarks::Mark _viewMark;
};

}  // namespace MrlApp::Scenes::Farm
