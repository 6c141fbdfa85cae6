/*
 * Declares the entry points for starting tweens from code and the settings they run on. A caller
 * fills a Param and passes it with a target; the function adds a component that keeps a reference
 * to that Param. TweenBase reads the times, loop type and repeat count from it while playing, so
 * changing them also affects a tween that is already running.
 */
#pragma once

#include "common/Prelude.h"
#include "platform/anim/Easing.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace Common::Utility::Tween {

// Only declared, because TweenValue.h includes this header by way of TweenBase.h; including it
// here would close a circle.
class TweenValue;

// Attaches tween components at run time; each starts by itself. Where only one end is given, the
// other is the target's present value.
class Tween {
public:
    // None plays a single pass, whatever the repeat count.
    NAMED_MEMBER_ENUM(LoopType, int, None, Loop, PingPong);
    using Ease = Platform::Ease;

    // Held by reference: tweens given the same Param share its times and listeners, so
    // SetTweenTime on one changes the others too.
    struct Param : Object {
        Param() = default;
        Param(float delayTime, Ease easeType, LoopType loopType, int repeatCount, float tweenTime,
              const Callback<>& callback = {});

        // With the defaults a tween waits 0.25 s and plays one pass of 2.5 s, 2.75 s in all.
        float delayTime = 0.25f;
        // Copied into the tween when it is initialized, so a later change waits for the next
        // Initialize.
        Ease easeType = Ease::Linear;
        // With repeatCount 3 and passes of 2.5 s, Loop plays three passes in 7.5 s and PingPong
        // six in 15 s, delay aside.
        LoopType loopType = LoopType::Loop;
        // There and back counts as one; 0 or less repeats without end.
        int repeatCount = 1;
        float tweenTime = 2.5f;
        FIELDS(delayTime, easeType, loopType, repeatCount, tweenTime);

        // Not among the FIELDS above, so listeners are added from code. They are called on the
        // frame after the last pass.
        Listeners<> finishedCallback;
    };

    // The target has to exist at the call, since its colour, owner or transform is read right
    // away.
    static void CreateImageAlphaFromTo(const Handle<Image>& image, float from, float to, const Ref<Param>& param);
    static void CreateImageAlphaFrom(const Handle<Image>& image, float from, const Ref<Param>& param);
    static void CreateImageAlphaTo(const Handle<Image>& image, float to, const Ref<Param>& param);

    static void CreateImageColorFromTo(const Handle<Image>& image, Color from, Color to, const Ref<Param>& param);
    static void CreateImageColorFrom(const Handle<Image>& image, Color from, const Ref<Param>& param);
    static void CreateImageColorTo(const Handle<Image>& image, Color to, const Ref<Param>& param);

    static void CreateTextAlphaFromTo(const Handle<Text>& text, float from, float to, const Ref<Param>& param);
    static void CreateTextAlphaFrom(const Handle<Text>& text, float from, const Ref<Param>& param);
    static void CreateTextAlphaTo(const Handle<Text>& text, float to, const Ref<Param>& param);

    static void CreateTextColorFromTo(const Handle<Text>& text, Color from, Color to, const Ref<Param>& param);
    static void CreateTextColorFrom(const Handle<Text>& text, Color from, const Ref<Param>& param);
    static void CreateTextColorTo(const Handle<Text>& text, Color to, const Ref<Param>& param);

    static Handle<TweenValue> CreateTransformPositionFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                                            const Ref<Param>& param);
    static Handle<TweenValue> CreateTransformPositionFrom(const Handle<SceneObject>& object, Vec3 from,
                                                          const Ref<Param>& param);
    static Handle<TweenValue> CreateTransformPositionTo(const Handle<SceneObject>& object, Vec3 to,
                                                        const Ref<Param>& param);

    static void CreateTransformRectPositionFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                                  const Ref<Param>& param);
    static void CreateTransformRectPositionFrom(const Handle<SceneObject>& object, Vec3 from, const Ref<Param>& param);
    static void CreateTransformRectPositionTo(const Handle<SceneObject>& object, Vec3 to, const Ref<Param>& param);

    static void CreateTransformScaleFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                           const Ref<Param>& param);
    static void CreateTransformScaleFrom(const Handle<SceneObject>& object, Vec3 from, const Ref<Param>& param);
    static void CreateTransformScaleTo(const Handle<SceneObject>& object, Vec3 to, const Ref<Param>& param);

    static void CreateTransformRotateFromTo(const Handle<SceneObject>& object, Vec3 from, Vec3 to,
                                            const Ref<Param>& param);
    static void CreateTransformRotateFrom(const Handle<SceneObject>& object, Vec3 from, const Ref<Param>& param);
    static void CreateTransformRotateTo(const Handle<SceneObject>& object, Vec3 to, const Ref<Param>& param);
};

}  // namespace Common::Utility::Tween
