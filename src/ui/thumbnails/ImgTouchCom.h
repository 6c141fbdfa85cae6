#pragma once

#include "common/Prelude.h"

namespace MrlApp::Parts {

// Taps and long presses on any picture, reported with a key. The first one after a flick is swallowed.
class ImgTouchCom : public Component {
public:
    using KeyAction = Callback<void(int)>;

    void InitTouchData(const Handle<SceneObject>& go, int key, KeyAction actionTap, KeyAction actionPress);
    // Leaves it ready to be wired again.
    void DestoryTouch();

    Handle<SceneObject> GO;
    int ItemKey = -1;

private:
    void InitTouch();
    void _OnPress(const KeyAction& action);

    KeyAction _actionTap;
    KeyAction _actionPress;
    std::vector<Ref<Job>> _handlers;
    bool _isFlick = false;
};

}  // namespace MrlApp::Parts
