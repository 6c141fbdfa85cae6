#pragma once

#include "common/tween/TweenBase.h"

namespace Common::Utility::Tween {

using Vector4 = std::array<float, 4>;

// A tween of up to four numbers. A subclass says what its ends are and where the value goes.
class TweenValue : public TweenBase {
public:
    // Neither resets nor starts the tween.
    void Initialize(Vector4 from, Vector4 to, const Ref<Tween::Param>& newParam);
    Vector4 GetResult() const { return IsDestroyed() ? Vector4{} : resultValue; }
    // These two take effect without a restart.
    void EditFromValue(Vector4 from) { fromValue = from; }
    void EditToValue(Vector4 to) { toValue = to; }

    void AddCompleteCallBack(const Callback<>& callback) { param->finishedCallback.Add(callback); }
    void RemoveCompleteCallBack(const Callback<>& callback) { param->finishedCallback.Remove(callback); }
    void RemoveCompleteCallBackAll() { param->finishedCallback.Clear(); }

    virtual void StartTween() { Restart(StartValue(), EndValue()); }
    virtual void StartReverseTween() { Restart(EndValue(), StartValue()); }

    // Otherwise it shows its start value and waits to be started.
    bool startSoon = true;
    FIELDS_AFTER(TweenBase, startSoon);

protected:
    static Vector4 ToVector4(Vec3 v) { return {v.x, v.y, v.z, 0}; }
    static Vector4 ToVector4(Color c) { return {c.r, c.g, c.b, c.a}; }
    static Vector4 ToVector4(Rect r) { return {r.x, r.y, r.width, r.height}; }
    static Vec3 ToVec3(const Vector4& v) { return {v[0], v[1], v[2]}; }
    static Color ToColor4(const Vector4& v) { return {v[0], v[1], v[2], v[3]}; }

    virtual Vector4 StartValue() const = 0;
    virtual Vector4 EndValue() const = 0;
    virtual void Write(const Vector4& value) = 0;
    // Before the first value is written.
    virtual void FindTargets() {}
    virtual bool ShowsStartWhileIdle() const { return true; }
    // Inside every start, before the delay.
    virtual void OnRestart() { Write(fromValue); }

    void OnBegin() override;
    void OnFrame() override;
    void Apply() override;

    // Calls FindTargets, the first time only.
    void Prepare();
    void Restart(Vector4 from, Vector4 to);
    // Calls off the starts that still wait for their delay.
    void CancelPendingStarts();

    Vector4 fromValue{};
    Vector4 toValue{};
    Vector4 resultValue{};

private:
    void _StartAfterDelay();

    std::vector<Ref<Job>> _pendingStarts;
    bool _isPrepared = false;
};

}  // namespace Common::Utility::Tween
