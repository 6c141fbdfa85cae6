/*
 * Plays four keyed curves, one for each channel, and writes the outcome to the renderers found on
 * the target object. SyncParamTime fits the curves to the ends and the pass length, and Apply
 * samples them at the current time.
 */
#include "common/tween/TweenCurve.h"

#include "platform/render/Renderer.h"

namespace Common::Utility::Tween {

REGISTER_COMPONENT(TweenCurve);

namespace {

constexpr float ShortestPass = 0.1f;

}  // namespace

std::vector<Handle<Renderer>> FindRenderers(const Handle<SceneObject>& object, bool all) {
    if (!object) return {};
    auto renderers = object->GetComponentsInChildren<Renderer>();
    if (!all && !renderers.empty()) renderers.resize(1);
    return renderers;
}

void TweenCurve::SyncParamTime() {
    // Comes first, because syncCurve reads the tween time.
    SetTweenTime(std::max(TweenTime(), ShortestPass));
    syncCurve(curveX, From[0], To[0]);
    syncCurve(curveY, From[1], To[1]);
    syncCurve(curveZ, From[2], To[2]);
    syncCurve(curveW, From[3], To[3]);
}

void TweenCurve::syncCurve(Curve& curve, float from, float to) const {
    auto& keys = curve.keys;
    // An inner key at or past the end would break the order of keys: with a pass of 2 s and keys
    // at 0, 2.5 and 3, the curve becomes a straight line.
    if (keys.size() < 2 || (keys.size() > 2 && keys[keys.size() - 2].time >= TweenTime())) {
        curve = Curve::Line(0, from, TweenTime(), to);
        return;
    }
    for (Curve::Key& key : keys) key = {key.time, key.value};
    keys.front() = {0, from};
    keys.back() = {TweenTime(), to};
}

void TweenCurve::Apply() {
    const float time = TweenTime() * Rate();
    resultValue = {curveX.Evaluate(time), curveY.Evaluate(time), curveZ.Evaluate(time), curveW.Evaluate(time)};
}

void TweenCurve::Write(const Vector4& value) {
    for (const Handle<Renderer>& renderer : targetMaterials) {
        if (!renderer) continue;
        const bool isAlphaOnly = tweenTargetType == TweenTargetType::RendererAlpha;
        renderer->color = isAlphaOnly ? renderer->color.WithAlpha(value[3]) : ToColor4(value);
    }
}

void TweenCurve::FindTargets() {
    targetMaterials = FindRenderers(tweenTargetType == TweenTargetType::UIAlpha ? nullptr : targetObject, InChildren);
}

void TweenCurve::OnRestart() {
    // Searched again because Prepare does so only once, and the children may have changed since.
    FindTargets();
    Write(resultValue);
}

}  // namespace Common::Utility::Tween
