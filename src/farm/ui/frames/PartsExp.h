#pragma once

#include "common/Prelude.h"

namespace Platform {
class Slider;
class Text;
}  // namespace Platform

namespace MrlApp::Scenes::Farm {

// The farm level, and a bar that counts up to the player's experience and rolls over at each level.
// It looks after itself for as long as the status object lives.
class PartsExp : public Object {
public:
    explicit PartsExp(const Handle<SceneObject>& go);

private:
    void _UpdateBar(int cur, int max);
    // False at the last level, where the bar is full for good.
    bool _ShowLevel();
    Routine _Watch();
    Routine _CountTo(int endExp);

    Handle<Text> _tmpLv;
    Handle<Slider> _sliderExp;
    // As shown.
    int _curLv = 0;
    int _curExp = 0;
    // Where that level begins, and the next.
    int _stExp = 0;
    int _nextExp = 0;
};

}  // namespace MrlApp::Scenes::Farm
