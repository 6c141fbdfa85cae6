/*
 * Sets up the graphic tweens and applies their values. TweenImage writes one colour both to its
 * Target and to the renderers that FindTargets gathered, while TweenImageScrollUV writes a
 * rectangle of texture coordinates.
 */
#include "common/tween/GraphicTweens.h"

#include "common/tween/TweenCurve.h"

namespace Common::Utility::Tween {

REGISTER_COMPONENT(TweenText);
REGISTER_COMPONENT(TweenImage);
REGISTER_COMPONENT(TweenRawImage);
REGISTER_COMPONENT(TweenImageScrollUV);

void TweenColor::Initialize(const Handle<Graphic>& graphic, Color from, Color to, const Ref<Tween::Param>& newParam) {
    Target = graphic;
    FromColor = from;
    ToColor = to;
    param = newParam;
}

void TweenImage::Write(const Vector4& value) {
    // Target is optional here, but TweenColor::Write uses it unchecked.
    if (Target) TweenColor::Write(value);
    for (const Handle<Renderer>& renderer : targetRenderer) {
        if (renderer) renderer->color = ToColor4(value);
    }
}

void TweenImage::FindTargets() { targetRenderer = FindRenderers(targetObject, InChildren); }

void TweenImage::OnRestart() {
    // Only the Target takes the start colour here; the renderers change with the next Write.
    if (Target) TweenColor::Write(fromValue);
}

void TweenImageScrollUV::Initialize(const Handle<RawImage>& image, Rect from, Rect to,
                                    const Ref<Tween::Param>& newParam) {
    Target = image;
    FromUV = from;
    ToUV = to;
    param = newParam;
}

void TweenImageScrollUV::Write(const Vector4& value) {
    if (Target) Target->uvRect = {value[0], value[1], value[2], value[3]};
}

}  // namespace Common::Utility::Tween
