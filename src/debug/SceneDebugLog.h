#pragma once

#include "common/Prelude.h"

namespace Platform {
class Text;
}  // namespace Platform

namespace MrlApp::Scenes::Debug {

// An overlay of the frame rate, the heap and the developers' view log, with a clear button and switches.
class SceneDebugLog : public Component {
public:
    static void ShowToggle();
    void SetVisible(bool isVisible);

    static bool IsShow() { return _isShow; }

private:
    void OnBegin() override;
    void OnFrame() override;
    Routine _Start();

    static inline bool _isShow = false;
    bool _initialize = false;
    Handle<SceneObject> _fpsObject;
    Handle<Text> _fpsText;
    Handle<SceneObject> _logObject;
    Handle<SceneObject> _logRTContent;
    Handle<Text> _logUIText;
    int _logCount = -1;
};

}  // namespace MrlApp::Scenes::Debug
