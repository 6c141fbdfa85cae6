#pragma once

#include "common/Prelude.h"

namespace Platform {
class Animator;
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class MirrelActionResult;
struct UpdateInfos;
enum class VersionAgreeType : int;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Title {

// The title screen. It asks the server whether this client may run, gathers the player's consent, and on the
// second tap leads into the game.
class TitleUITop : public Component {
public:
    static constexpr auto SceneName = "title_ui_top";
    static constexpr auto CanvasName = "CV_title_ui_top";

private:
    // ---- Start
    void OnBegin() override { StartRoutine(this, _Start()); }
    Routine _Start();
    Routine VersionCheck();
    Routine _LoadNotations();
    void _ShowStartFailure(const MirrelActionResult& result);
    Handle<SceneObject> _ChoosePicture(const Handle<SceneObject>& canvas) const;
    void _SetUpControls(const Handle<SceneObject>& canvas);
    void SetData();

    // ---- What must be settled before the tap
    void LoginFlow();
    void _OpenVersionUp();
    Routine _ReopenVersionUp();
    void _AskConsent(VersionAgreeType type);
    bool _NeedsPrivacyConsent() const;
    Routine SendAgree(VersionAgreeType type);
    void _SetReady();
    Routine _TellOfSaveTrouble();

    // ---- Into the game
    void _OnTitleTap();
    void _GotoGame();
    void _StartNewAccount() { StartRoutine(this, GameStart(true)); }
    Routine GameStart(bool isNewAccount);

    // ---- Side buttons
    void _OnRenkei();
    static void _OnCasheClear();
    static void OnCacheClearOK();

    Handle<Button> StartBtn;
    Handle<Animator> _Anim;
    Handle<Animator> _AnimBtn;
    Handle<Animator> _AnimVersion;
    // Null until the version check has succeeded.
    Ref<UpdateInfos> _updateInfos;
    // This visit has told of the save's trouble, and the player chose to sign in once the consent is settled.
    bool _isSaveTold = false;
    bool _isSignInAsked = false;
};

}  // namespace MrlApp::Scenes::Title
