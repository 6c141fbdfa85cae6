/*
 * Animates an Image's colour by one step a frame, and scales a background once at creation. The
 * image effects share a pattern: a start method sets the motion, and OnFrame hands the current
 * value to Show before advancing it. Show works from the remembered base colour, not the one on
 * screen, so brightening does not add up over frames.
 */
#include "common/effects/ImageEffects.h"

#include "common/Localize.h"
#include "platform/base/Screen.h"
#include "platform/ui/Image.h"

namespace Common::UI {

REGISTER_COMPONENT(PartsAddShine);
REGISTER_COMPONENT(PartsShine);
REGISTER_COMPONENT(PartsFadeImage);
REGISTER_COMPONENT(ImageAdjuster);

namespace {

// Limits the change to a colour channel, in either direction, to half its range.
constexpr float StrongestBrightening = 0.5f;
constexpr float CanvasAspect = static_cast<float>(Screen::DefaultWidth) / Screen::DefaultHeight;

}  // namespace

void ImageEffect::TakeColor() { _base = GetComponent<Image>()->color; }

void ImageEffect::Show(float alpha, float brightening) {
    if (!_base) TakeColor();
    GetComponent<Image>()->color = {_base->r + brightening, _base->g + brightening, _base->b + brightening, alpha};
}

void PartsAddShine::ShineStart(float start, float min, float max, float speed) {
    _clrPlus = start;
    _plusMin = min;
    _plusMax = max;
    _speed = speed;
    _run = true;
}

void PartsAddShine::ShineStop() {
    Show(_alfaBase);
    _run = false;
}

void PartsAddShine::OnFrame() {
    if (!_run) return;
    Show(_alfaBase, Clamp(std::max(_clrPlus / 255, _plusMin), -StrongestBrightening, StrongestBrightening));
    _clrPlus += _speed;
    if (_clrPlus >= _plusMax) {
        _clrPlus = _plusMax;
        _speed = -_speed;
    }
    if (_clrPlus <= _plusMin) {
        _clrPlus = _plusMin;
        _speed = -_speed;
    }
}

void PartsShine::ShineStart(float start, float min, float max, float speed) {
    _alfa = _alfaBase = start;
    _alfaMin = min;
    _alfaMax = max;
    _speed = speed;
    _run = true;
    Owner()->SetActive(true);
}

void PartsShine::ShineStop() {
    _alfa = _alfaBase;
    Show(_alfa);
    Owner()->SetActive(false);
    _run = false;
}

void PartsShine::OnFrame() {
    if (!_run) return;
    Show(std::max(_alfa, 0.f));
    _alfa += _speed;
    if (_speed > 0 && _alfa >= _alfaMax) {
        _alfa = _alfaMax;
        _speed = -_speed;
    }
    if (_speed <= 0 && _alfa <= _alfaMin) {
        // With a minimum of -0.5 and a step of 0.25, alpha falls to 0, then to -0.25, still shown
        // as 0. On reaching -0.5 it is set to 0, so the next rise does not have to climb back
        // through the negative range.
        _alfa = 0;
        _speed = -_speed;
    }
}

void PartsFadeImage::FadeStart(float speed) {
    // Taken again so that the fade uses the image's present colour, not the one it had at
    // creation.
    TakeColor();
    _alfa = 1;
    _speed = speed;
    _fadeOn = Phase::Fading;
}

void PartsFadeImage::OnFrame() {
    if (_fadeOn != Phase::Fading) return;
    Show(_alfa);
    _alfa = std::max(_alfa - _speed, 0.f);
    // A speed of 0.25 shows 1, 0.75, 0.5 and 0.25, and Done is set in the frame that shows 0.25.
    if (_alfa == 0) _fadeOn = Phase::Done;
}

void ImageAdjuster::OnCreate() {
    Log::Info(fmt::format(fmt::runtime(MrlApp::Localize("w:{}/h:{}")), Screen::Width(), Screen::Height()));
    const float aspect = Screen::Size().x / Screen::Size().y;
    float scale = 1;
    if (aspect < CanvasAspect) {
        Log::Info(fmt::format(fmt::runtime(MrlApp::Localize("調整しなきゃだ:{}:{}")), CanvasAspect, aspect));
        // A canvas aspect of 1.5 on a screen of 1.2 gives 1.25 on both axes, which keeps the
        // proportions.
        scale = CanvasAspect / aspect;
    }
    Owner()->SetLocalScale({scale, scale, Owner()->LocalScale().z});
}

}  // namespace Common::UI
