/*
 * Turns a request such as fading an image into a tween component on the object concerned. The From
 * and To forms read the missing end from the target at the moment of the call and pass both ends
 * to the matching FromTo form. Alpha requests go on to the colour form, so fades and colour
 * changes use the same components. The remaining FromTo forms end in Attach, which adds the
 * component and gives it its target, ends and param.
 */
#include "common/tween/Tween.h"

#include "common/tween/GraphicTweens.h"
#include "common/tween/TransformTweens.h"

namespace Common::Utility::Tween {

namespace {

// Target is a type of its own because graphic tweens work on an Image or Text, while transform
// tweens work on the scene object, which is then passed twice.
template <class Member, class Target, class Value>
Handle<Member> Attach(const Handle<SceneObject>& object, const Target& target, Value from, Value to,
                      const Ref<Tween::Param>& param) {
    // The lambda captures by reference, so AddComponent has to run it before this call returns.
    return object->AddComponent<Member>([&](Member& tween) { tween.Initialize(target, from, to, param); });
}

}  // namespace

Tween::Param::Param(float delayTime, Ease easeType, LoopType loopType, int repeatCount, float tweenTime,
                    const Callback<>& callback)
    : delayTime(delayTime), easeType(easeType), loopType(loopType), repeatCount(repeatCount), tweenTime(tweenTime) {
    // An empty callback is not added, so the default argument leaves the list without listeners.
    if (callback) finishedCallback.Add(callback);
}

void Tween::CreateImageAlphaFromTo(const Handle<Image>& image, float from, float to, const Ref<Param>& param) {
    // Both ends keep the present red, green and blue: a red image faded from 0 to 1 runs from (1,
    // 0, 0, 0) to (1, 0, 0, 1).
    CreateImageColorFromTo(image, image->color.WithAlpha(from), image->color.WithAlpha(to), param);
}

void Tween::CreateImageAlphaFrom(const Handle<Image>& image, float from, const Ref<Param>& param) {
    // An image at alpha 0.8, called with 0, runs from 0 to 0.8. The end is read once, so a later
    // change of color does not move it.
    CreateImageAlphaFromTo(image, from, image->color.a, param);
}

void Tween::CreateImageAlphaTo(const Handle<Image>& image, float to, const Ref<Param>& param) {
    CreateImageAlphaFromTo(image, image->color.a, to, param);
}

void Tween::CreateImageColorFromTo(const Handle<Image>& image, Color from, Color to, const Ref<Param>& param) {
    // The component sits on the image's owner, while the image itself is the target.
    Attach<TweenImage>(image->Owner(), image, from, to, param);
}

void Tween::CreateImageColorFrom(const Handle<Image>& image, Color from, const Ref<Param>& param) {
    CreateImageColorFromTo(image, from, image->color, param);
}

void Tween::CreateImageColorTo(const Handle<Image>& image, Color to, const Ref<Param>& param) {
    CreateImageColorFromTo(image, image->color, to, param);
}

void Tween::CreateTextAlphaFromTo(const Handle<Text>& text, float from, float to, const Ref<Param>& param) {
    CreateTextColorFromTo(text, text->color.WithAlpha(from), text->color.WithAlpha(to), param);
}

void Tween::CreateTextAlphaFrom(const Handle<Text>& text, float from, const Ref<Param>& param) {
    CreateTextAlphaFromTo(text, from, text->color.a, param);
}

void Tween::CreateTextAlphaTo(const Handle<Text>& text, float to, const Ref<Param>& param) {
    CreateTextAlphaFromTo(text, text->color.a, to, param);
}

void Tween::CreateTextColorFromTo(const Handle<Text>& text, Color from, Color to, const Ref<Param>& param) {
    Attach<TweenText>(text->Owner(), text, from, to, param);
}

void Tween::CreateTextColorFrom(const Handle<Text>& text, Color from, const Ref<Param>& param) {
    CreateTextColorFromTo(text, from, text->color, param);
}

void Tween::CreateTextColorTo(const Handle<Text>& text, Color to, const Ref<Param>& param) {
    CreateTextColorFromTo(text, text->color, to, param);
}

// The position forms hand back the component, so a caller can edit its ends, add callbacks or
// restart it.
Handle<TweenValue> Tween::CreateTransformPositionFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                                        const Ref<Param>& param) {
    return Attach<TweenTransformPosition>(object, object, from, to, param);
}

Handle<TweenValue> Tween::CreateTransformPositionFrom(const Handle<SceneObject>& object, Vec3 from,
                                                      const Ref<Param>& param) {
    // The missing end is a local position, so from has to be given in local space too.
    return CreateTransformPositionFromTo(object, from, object->LocalPosition(), param);
}

Handle<TweenValue> Tween::CreateTransformPositionTo(const Handle<SceneObject>& object, Vec3 to,
                                                    const Ref<Param>& param) {
    return CreateTransformPositionFromTo(object, object->LocalPosition(), to, param);
}

void Tween::CreateTransformRectPositionFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                              const Ref<Param>& param) {
    // Takes local positions like the forms above, but leaves applying them to another component.
    Attach<TweenTransformRect>(object, object, from, to, param);
}

void Tween::CreateTransformRectPositionFrom(const Handle<SceneObject>& object, Vec3 from, const Ref<Param>& param) {
    CreateTransformRectPositionFromTo(object, from, object->LocalPosition(), param);
}

void Tween::CreateTransformRectPositionTo(const Handle<SceneObject>& object, Vec3 to, const Ref<Param>& param) {
    CreateTransformRectPositionFromTo(object, object->LocalPosition(), to, param);
}

void Tween::CreateTransformScaleFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to, const Ref<Param>& param) {
    Attach<TweenTransformScale>(object, object, from, to, param);
}

void Tween::CreateTransformScaleFrom(const Handle<SceneObject>& object, Vec3 from, const Ref<Param>& param) {
    CreateTransformScaleFromTo(object, from, object->LocalScale(), param);
}

void Tween::CreateTransformScaleTo(const Handle<SceneObject>& object, Vec3 to, const Ref<Param>& param) {
    CreateTransformScaleFromTo(object, object->LocalScale(), to, param);
}

void Tween::CreateTransformRotateFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                        const Ref<Param>& param) {
    Attach<TweenTransformRotate>(object, object, from, to, param);
}

void Tween::CreateTransformRotateFrom(const Handle<SceneObject>& object, Vec3 from, const Ref<Param>& param) {
    // The ends are Euler angles as they stand; no shorter arc is chosen in this call.
    CreateTransformRotateFromTo(object, from, object->LocalEulerAngles(), param);
}

void Tween::CreateTransformRotateTo(const Handle<SceneObject>& object, Vec3 to, const Ref<Param>& param) {
    CreateTransformRotateFromTo(object, object->LocalEulerAngles(), to, param);
}

}  // namespace Common::Utility::Tween
