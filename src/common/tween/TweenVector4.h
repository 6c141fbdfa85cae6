/*
 * Lets code animate values that have no component of their own: the callback receives the four
 * numbers at the start and on playing frames. It is not among the FIELDS, so it has to be set from
 * code.
 */
#pragma once

#include "common/tween/TweenValue.h"

namespace Common::Utility::Tween {

// Hands its value to a callback.
class TweenVector4 : public TweenValue {
public:
    void Initialize(Callback<void(Vector4)> callback, Vector4 from, Vector4 to, const Ref<Tween::Param>& newParam);

    Callback<void(Vector4)> rateUpdateCallback;
    Vector4 FromRate{};
    Vector4 ToRate{};
    FIELDS_AFTER(TweenValue, FromRate, ToRate);

protected:
    Vector4 StartValue() const override { return FromRate; }
    Vector4 EndValue() const override { return ToRate; }
    void Write(const Vector4& value) override { rateUpdateCallback.CallIfSet(value); }
    void OnRestart() override {}
};

}  // namespace Common::Utility::Tween
