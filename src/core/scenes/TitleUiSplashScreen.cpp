/*
 * Runs the opening splash by steering an Animator on the title canvas. A routine sets the canvas
 * up, starts the animation and waits for the logo's out state before it asks for the title scene.
 * Taps reach the same Animator through a button, so the routine sees a skipped logo just as it
 * sees one that ran its course.
 */
#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace MrlApp::Scenes::Logo {

namespace {

constexpr auto CanvasName = "CV_title_ui_top";
constexpr int SplashOrder = 900;

constexpr auto Off = "title_splash_screen_off";
constexpr auto AttentionIn = "title_splash_screen_attention_in";
constexpr auto AttentionNeutral = "title_splash_screen_attention_neutral";
constexpr auto AttentionOut = "title_splash_screen_attention_out";
constexpr auto LogoIn = "title_splash_screen_logo_in";
constexpr auto LogoNeutral = "title_splash_screen_logo_neutral";
constexpr auto LogoOut = "title_splash_screen_logo_out";

}  // namespace

// Shows a word of caution and then the logo; a tap skips each. The title follows.
class TitleUiSplashScreen : public Component {
    void OnBegin() override { StartRoutine(this, _Play()); }

    Routine _Play() {
        const auto canvas = Require<Canvas>(CanvasName);
        canvas->sortingOrder = SplashOrder;

        const auto screen = canvas->Require("BG_white")->AddComponent<Button>();
        // White and a scale of 1 keep the background from changing while it is pressed.
        screen->pressedColor = Color::White();
        screen->pressedScale = 1;
        screen->onClick.Add(Bind(this, &TitleUiSplashScreen::_OnTapScreen));

        _Anim = canvas->GetComponent<Animator>();
        _Anim->Play(Off);
        _Anim->SetBool("start", true);
        // The wait ends on entering the out state, not on its end.
        co_await Until([this] { return _Anim->IsState(LogoOut); });
        GameManager::SceneChange(SceneId::SceneTitle);
    }

    // A tap in the off state or in an out state does nothing, so an out animation is not
    // restarted.
    void _OnTapScreen() {
        if (_Anim->IsState(AttentionIn) || _Anim->IsState(AttentionNeutral)) {
            _Anim->Play(AttentionOut);
        } else if (_Anim->IsState(LogoIn) || _Anim->IsState(LogoNeutral)) {
            _Anim->Play(LogoOut);
        }
    }

    Handle<Animator> _Anim;
};

REGISTER_COMPONENT(TitleUiSplashScreen);

}  // namespace MrlApp::Scenes::Logo
