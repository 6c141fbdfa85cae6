#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/user/UserFwd.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class HObjectAvatar;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// What the player's own profile and another player's share: the window, the thumbnails (the opener's, or its own),
// the avatar that gestures on its stage, and buttons that may close the dialog.
class ProfileDialog : public SceneModal {
protected:
    // Returns the canvas, which stays hidden until _Show.
    Handle<SceneObject> _OpenWindow(std::string_view canvasName, const Ref<ThumbnailManager>& thumbMgr);
    Routine _PutAvatar(Ref<UserCostumes> costume);
    void _Show(const Handle<SceneObject>& canvas);
    void OnFrame() override;
    void _WireButton(const Handle<Button>& button, bool isSceneDelete, const Callback<>& action, int seNo);
    void _SceneDelete(const Callback<>& action);

    int _sortOrder = 0;
    Handle<SceneObject> _window;
    Handle<HObjectAvatar> _avatar;
    float animTime = 0;
    Ref<ThumbnailManager> _thumbMgr;
    bool _isNewThumbMgr = false;
    bool _isClosed = false;
};

}  // namespace MrlApp::Parts::UI
