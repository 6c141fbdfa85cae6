/*
 * Fades a tree of objects, either through one canvas group or sprite by sprite. FindTargets
 * collects what to fade below Top, and Write puts the current alpha on it while isPlay is set.
 */
#include "common/tween/AlphaTweens.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"

namespace Common::Utility::Tween {

REGISTER_COMPONENT(TweenTransformAlphaChildren);
REGISTER_COMPONENT(TweenTransformSpriteAlphaChildren);

void TweenTreeAlpha::Initialize(const Handle<SceneObject>& object, float from, float to,
                                const Ref<Tween::Param>& newParam) {
    targetParent = object;
    FromAlpha = from;
    ToAlpha = to;
    param = newParam;
}

void TweenTransformAlphaChildren::Write(const Vector4& value) {
    if (isPlay && canvasGroup) canvasGroup->alpha = value[0];
}

void TweenTransformAlphaChildren::FindTargets() { canvasGroup = Top()->GetOrAddComponent<CanvasGroup>(); }

void TweenTransformAlphaChildren::OnRestart() {
    FindTargets();
    // Set directly, since Write would ignore the value if isPlay were not set.
    canvasGroup->alpha = fromValue[0];
}

void TweenTransformSpriteAlphaChildren::Write(const Vector4& value) {
    if (!isPlay) return;
    for (std::size_t i = 0; i < spriteGroup.size(); ++i) {
        // A sprite recorded at alpha 0.5 gets 0.25 for a value of 0.5. Sprites that are gone keep
        // their slot, so the indices of both lists still match.
        if (spriteGroup[i]) spriteGroup[i]->color.a = colorGroup[i].a * value[0];
    }
}

void TweenTransformSpriteAlphaChildren::FindTargets() {
    spriteGroup = Top()->GetComponentsInChildren<SpriteRenderer>();
    colorGroup.clear();
    for (const auto& sprite : spriteGroup) colorGroup.push_back(sprite->color);
}

}  // namespace Common::Utility::Tween
