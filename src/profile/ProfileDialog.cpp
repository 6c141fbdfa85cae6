/*
 * Holds the steps the profile dialogs build on: open the canvas, put an avatar on the stage, wire
 * the buttons and close. _OpenWindow goes first, since it sets the window, the thumbnail manager
 * and the flag that says who owns that manager. Closing runs through _SceneDelete, whose _isClosed
 * latch also silences the buttons wired here.
 */
#include "profile/ProfileDialog.h"

#include "core/sound/MrlSound.h"
#include "myhome/avatar/AvatarStage.h"
#include "objects/HObjectAvatar.h"
#include "objects/HObjectAvatarLoadConfig.h"
#include "platform/ui/Button.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

Handle<SceneObject> ProfileDialog::_OpenWindow(std::string_view canvasName, const Ref<ThumbnailManager>& thumbMgr) {
    const auto canvas = SetUICanvas(canvasName, _sortOrder);
    _window = canvas->Require("Window");
    // A manager passed in stays the opener's. One made here belongs to this dialog, and
    // _SceneDelete disposes of it.
    _isNewThumbMgr = !thumbMgr;
    _thumbMgr = _isNewThumbMgr ? Make<ThumbnailManager>() : thumbMgr;
    return canvas;
}

Routine ProfileDialog::_PutAvatar(Ref<UserCostumes> costume) {
    if (_avatar) _avatar->Delete();
    const HObjectAvatar::LoadConfig look(costume, true);
    _avatar = HObjectAvatar::CreateInstance(Owner(), {}, look);
    co_await Scenes::MyHome::PutOnStage(_avatar);
}

void ProfileDialog::_Show(const Handle<SceneObject>& canvas) {
    canvas->SetActive(true);
    // One below the canvas: a sort order of 50 passes 49.
    GameManager::SetBackTransBG(true, _sortOrder - 1);
}

void ProfileDialog::OnFrame() { Scenes::MyHome::StepGestures(_avatar, animTime); }

void ProfileDialog::_WireButton(const Handle<Button>& button, bool isSceneDelete, const Callback<>& action, int seNo) {
    if (!button) return;
    button->onClick.Add(this, Bind(this, [this, isSceneDelete, action, seNo] {
                            if (_isClosed) return;
                            GameManager::PlaySE(SoundNumber(seNo));
                            if (isSceneDelete)
                                _SceneDelete(action);
                            else
                                action();
                        }));
}

void ProfileDialog::_SceneDelete(const Callback<>& action) {
    // The first call wins, so a second one neither disposes of the thumbnails again nor repeats
    // the action.
    if (std::exchange(_isClosed, true)) return;
    if (_isNewThumbMgr) _thumbMgr->Dispose();
    GameManager::SetBackTransBG(false);
    DeleteScene();
    action.CallIfSet();
}

}  // namespace MrlApp::Parts::UI
