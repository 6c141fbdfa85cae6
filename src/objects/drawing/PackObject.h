#pragma once

#include "common/Prelude.h"
#include "objects/drawing/DrawObject.h"
#include "objects/drawing/PackObjectsComponent.h"

namespace Platform {
class MeshRenderer;
}

namespace MrlApp::Parts {

class LoadUnitTemplate;
class ResourceLease;

// The back end of still pictures: one sprite of a packed sheet on a quad. A sprite that the sheet lacks is a blank.
class PackObject : public DrawObject {
public:
    static constexpr auto AssetBundleName = "downloads/common/packs.ab";

    // The sprite's touch bits as they lie in the atlas, a byte each, in rows from the top.
    struct HitMapBits {
        int width = 0, height = 0;
        float ofsX = 0, ofsY = 0;
        bool isRotate = false;
        std::vector<std::uint8_t> bits;
    };

    // For the start-up load and the return to the title.
    static Routine ResouceInitialize();
    static void ResouceDelete();
    static std::string SheetName(int packNo) { return fmt::format("{:04}.prefab", packNo); }
    // Whether the bundle holds the sheet of that name.
    static bool HasSheet(const std::string& sheetName);

    // Takes at least a frame and ends hidden.
    Routine Initialize(Handle<SceneObject> parent, Ref<LoadUnitTemplate> unit, int resNo, bool isFlip);

    Handle<SceneObject> GO() const override;
    void Dispose() override;

    Color GetColor() const override;
    void SetColor(float r, float g, float b) override;
    void SetAlpha(float a) override;
    int Order() const override;
    void SetOrder(int order) override;
    float Depth() const override;
    void SetDepth(float depth) override;
    bool IsFlip() const override { return _isFlip; }
    void Flip(bool isFlip) override;
    void SetScale(float x, float y) override;

    // A still picture only remembers the label.
    void PlayAnimation(const std::string& label, bool /*loop*/) override { _playName = label; }
    std::string PlayAnimationName() const override { return _playName; }

    // Neither takes the scale into account.
    Rect GetBounds(bool isOrg) const override;
    bool IsHit(float dx, float dy) const override;
    HitMapBits GetHitMapBits() const;

private:
    void _ShowSprite(const Ref<PackObjectsComponent>& sheet, int resNo);

    Handle<MeshRenderer> _meshRenderer;
    Ref<ResourceLease> _lease;
    // Null for a blank.
    Ref<PackObjectsComponent> _packComponent;
    Pack _pack;
    // The sprite's centre in the atlas, from the upper left.
    int _tcX = 0, _tcY = 0;
    Vec2 _scale{1, 1};
    bool _isFlip = false;
    std::string _playName;
};

}  // namespace MrlApp::Parts
