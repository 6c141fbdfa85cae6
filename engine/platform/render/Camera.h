#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace Platform {

class DrawList;

// An orthographic view of the world, centred on its object and turned with it. It sees every z.
class Camera : public Component {
public:
    NAMED_MEMBER_ENUM(ClearMode, std::uint8_t, SolidColor, Nothing);
    static constexpr int AllLayers = -1;

    ~Camera() override;

    // Half the visible height, in world units.
    float orthographicSize = 375;
    // Cameras draw by rising depth.
    float depth = 0;
    ClearMode clearMode = ClearMode::SolidColor;
    Color backgroundColor = Color::Black();
    // Bit n: it sees the objects of layer n.
    int cullingMask = AllLayers;
    // With a target texture: it draws into it at the end of every so many steps, from the first step it is live. A
    // picture that the screen shows at a lower rate than the steps run is then not rasterised for frames that show
    // it no differently.
    int stepsPerPicture = 1;
    FIELDS(orthographicSize, depth, clearMode, backgroundColor, cullingMask, stepsPerPicture);

    // With one, the camera draws into it at the end of its steps, and not onto the screen.
    Ref<Texture> targetTexture;

    // The live camera whose object has the tag "MainCamera", if any.
    static Handle<Camera> Main();
    // By rising depth.
    static std::vector<Handle<Camera>> AllLive();

    // Of the target texture or the screen.
    Vec2 PixelSize() const;
    bool SeesLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> (layer & 31)) & 1; }
    Affine WorldToScreen() const;
    // The box around what it sees.
    Rect WorldView() const;

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

    // Draws into the target texture now, even while the camera is not live.
    void Render();
    // What the end of every step calls: Render, once stepsPerPicture steps have passed since it last did.
    void RenderOnItsStep();
    // Builds the screen's picture: every live camera without a target texture, then the overlays.
    static void DrawScreen(DrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Bounds are gathered for the renderers of `seenLayers`.
    void _Draw(DrawList& list, unsigned seenLayers) const;

    // The step at whose end it last drew into the target; none while it is not live.
    std::optional<std::int64_t> _pictureStep;
};

// On a camera's object: changes the picture after that camera has drawn.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(DrawList& image) = 0;
};

}  // namespace Platform
