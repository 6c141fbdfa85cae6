/*
 * Moves, scales, mirrors and fades a scene object through its local transform.
 */
#include "objects/HObject.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "core/camera/CameraCtrl.h"

namespace MrlApp::Parts {

Routine HObject::Initialize() { co_await NextFrame(); }

void HObject::SetPosition(float x, float y) {
    GameExtention::SetLocalPositionXY(Owner(), x, y);
    ViewMark.Raise();
}

void HObject::SetScale(float x, float y) { GameExtention::SetLocalScaleXY(Owner(), x, y); }

void HObject::ObjectFlip(bool isFlip) {
    // Taking the absolute width first makes a repeated call harmless: a width of -0.5 flipped
    // again stays -0.5.
    const float width = std::abs(Owner()->LocalScale().x);
    GameExtention::SetLocalScaleX(Owner(), isFlip ? -width : width);
}

void HObject::SetDepth(float depth) { GameExtention::SetLocalPositionZ(Owner(), depth); }

float HObject::CameraScale() {
    const auto control = GameManager::CurrentCameraCtrl();
    return control->Camera()->orthographicSize / control->CameraOrthographicSize();
}

Routine HObject::Fade(double tickSeconds, int steps, Callback<void(float)> report) {
    const double start = Time::Now();
    for (int tick = 0; tick <= steps; ++tick) {
        // Each wait aims at a time counted from the start, so late frames don't add up. Ten steps
        // of 0.025 s give eleven reports, the last about 0.275 s in.
        co_await Seconds(start + (tick + 1) * tickSeconds - Time::Now());
        report(static_cast<float>(tick) / static_cast<float>(steps));
    }
}

}  // namespace MrlApp::Parts
