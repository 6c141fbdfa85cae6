/*
 * Tweens the colour or the texture rectangle of a graphic. Each class packs its two end states
 * into a Vector4 for TweenValue and unpacks the current value in Write. TweenImage widens
 * TweenColor to world renderers, and TweenText and TweenRawImage only give inherited behaviour a
 * component type of their own.
 */
#pragma once

#include "common/tween/TweenValue.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

// The tweens of one graphic of the user interface.
namespace Common::Utility::Tween {

class TweenColor : public TweenValue {
public:
    void Initialize(const Handle<Graphic>& graphic, Color from, Color to, const Ref<Tween::Param>& newParam);

    Handle<Graphic> Target;
    Color FromColor;
    Color ToColor;
    FIELDS_AFTER(TweenValue, Target, FromColor, ToColor);

protected:
    Vector4 StartValue() const override { return ToVector4(FromColor); }
    Vector4 EndValue() const override { return ToVector4(ToColor); }
    // Needs a live Target; a subclass that allows none must check before it calls this.
    void Write(const Vector4& value) override { Target->color = ToColor4(value); }
};

class TweenText : public TweenColor {};

// May colour world renderers too, or instead.
class TweenImage : public TweenColor {
public:
    Handle<SceneObject> targetObject;
    // All the renderers of targetObject, not only the first.
    bool InChildren = false;
    FIELDS_AFTER(TweenColor, targetObject, InChildren);

protected:
    void Write(const Vector4& value) override;
    void FindTargets() override;
    void OnRestart() override;

private:
    // Gathered by FindTargets from targetObject. Entries may go null later, so Write checks each.
    std::vector<Handle<Renderer>> targetRenderer;
};

class TweenRawImage : public TweenImage {};

class TweenImageScrollUV : public TweenValue {
public:
    void Initialize(const Handle<RawImage>& image, Rect from, Rect to, const Ref<Tween::Param>& newParam);

    Handle<RawImage> Target;
    // Position, then size: {0, 0, 1, 1} is the whole texture, and {0.5, 0, 1, 1} is the same view
    // shifted by half its width.
    Rect FromUV{0, 0, 1, 1};
    Rect ToUV{0, 0, 1, 1};
    FIELDS_AFTER(TweenValue, Target, FromUV, ToUV);

protected:
    Vector4 StartValue() const override { return ToVector4(FromUV); }
    Vector4 EndValue() const override { return ToVector4(ToUV); }
    void Write(const Vector4& value) override;
};

}  // namespace Common::Utility::Tween
