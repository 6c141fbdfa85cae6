#pragma once

#include "common/Prelude.h"

// Effects on the Image of their own object. Their speeds are steps a frame.
namespace Common::UI {

class ImageEffect : public Component {
protected:
    void OnCreate() override { TakeColor(); }
    // Remembers the image's colour as the base.
    void TakeColor();
    void Show(float alpha, float brightening = 0);

private:
    // Nothing until it is taken: an effect may be stopped before its object was ever active.
    std::optional<Color> _base;
};

// Pulses the brightness, in units of 1/255.
class PartsAddShine : public ImageEffect {
public:
    void ShineStart(float start, float min, float max, float speed);
    void ShineStop();

    float _alfaBase = 1;
    FIELDS(_alfaBase);

private:
    void OnFrame() override;

    float _clrPlus = 0;
    float _plusMin = 0;
    float _plusMax = 0;
    float _speed = 1;
    bool _run = false;
};

// Pulses the alpha. A negative minimum is a rest between pulses.
class PartsShine : public ImageEffect {
public:
    // These also show and hide the object.
    void ShineStart(float start, float min, float max, float speed);
    void ShineStop();

private:
    void OnFrame() override;

    float _alfa = 0;
    float _alfaBase = 0;
    float _alfaMin = 0;
    float _alfaMax = 0;
    float _speed = 0;
    bool _run = false;
};

// Fades the image from alpha 1 to the last step above 0; the caller then hides it.
class PartsFadeImage : public ImageEffect {
public:
    void FadeStart(float speed);
    bool IsDone() const { return _fadeOn == Phase::Done; }

private:
    enum class Phase { Idle, Fading, Done };

    void OnFrame() override;

    float _alfa = 1;
    float _speed = 0.01f;
    Phase _fadeOn = Phase::Idle;
};

// Enlarges a wide background so that it covers a screen that is narrower than the canvas.
class ImageAdjuster : public Component {
protected:
    void OnCreate() override;
};

}  // namespace Common::UI
