/*
 * Shows a legal text and takes the player's answer. SetUp fills the window, ties the Agree button
 * to the check box and leads the buttons into _Answer, which closes the window and passes the
 * result to the callback. A decline is kept in a static flag that outlives the window, so the next
 * one to open explains why it is back.
 */
#include "title/dialogs/ModalTitleUIAgreement.h"

#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "title/dialogs/LegalText.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUIAgreement);

namespace {

// The window's motion as it opens.
constexpr auto OpenState = "Modal_Open";

}  // namespace

Routine ModalTitleUIAgreement::SetUp() {
    // Closing the window counts as a decline, so the caller gets an answer that way too.
    const Callback<> disagree = Bind(this, [this] { _Answer(AgreementResult::Disagree); });
    OnClick("BTN_Close", CloseSound, disagree);
    OnClick("BTN_disagree", CloseSound, disagree);
    OnClick("BTN_agree", DecideSound, Bind(this, [this] { _Answer(AgreementResult::Agree); }));

    Require<Text>("TX_text")->SetText(AsLegalText(_sceneArg->Text));
    Require("sceneTitle_privacypolicy")->SetActive(_sceneArg->Type == AgreementType::PrivacyPolicy);
    Require("sceneTitle_riyoukiyaku")->SetActive(_sceneArg->Type == AgreementType::TermsOfService);
    const Handle<Button> agree = Require<Button>("BTN_agree");
    // The box drives the button directly: its state is handed to SetInteractable as it is.
    Require<Toggle>("TG_checkBox")->Observe(this, Bind(agree, &Button::SetInteractable));
    // The grey Agree answers a tap with what it waits for, in the terms as in the privacy policy.
    agree->onRefusedClick.Add(this, Bind(this, [this, agree = Handle<Button>(agree)] {
                                  UI::UICommonMessage::SayWhileGrey(
                                      agree, Localize("「内容を確認しました」にチェックを入れてから同意してください。"),
                                      _sceneArg->SortOrder + 1);
                              }));
    // Its words leave the terms' own lines, the box and the buttons in sight, below the lines where the text is short.
    UI::UICommonMessage::KeepInSight(this, [dialog = Handle<ModalTitleUIAgreement>(this)] {
        std::optional<UI::WordSight> sight;
        // The window may be gone when this is asked, so it holds a handle and then returns an
        // empty sight.
        if (!dialog) return sight;
        sight.emplace();
        sight->Keep(dialog->Require("TX_text").Get());
        for (const auto* name :
             {"TG_checkBox", "BTN_agree", "BTN_disagree", "sceneTitle_riyoukiyaku", "sceneTitle_privacypolicy"})
            sight->Avoid(dialog->Require(name).Get());
        return sight;
    });
    // Reading and clearing in one step gives one explanation for one decline.
    if (std::exchange(_wasDeclined, false)) StartRoutine(this, _SayWhyAgain());
    return {};
}

Routine ModalTitleUIAgreement::_SayWhyAgain() {
    const auto motion = Require(CanvasName)->Require("Window")->GetComponent<Animator>();
    // One frame passes before the first check. The wait then lasts while the window is inactive or
    // its opening motion is short of 1, its end; without an animator it ends after that frame.
    do co_await NextFrame();
    while (motion && (!motion->Owner()->IsActive() || (motion->IsState(OpenState) && motion->NormalizedTime() < 1)));
    UI::UICommonMessage::Create(Localize("同意いただけないとゲームを遊べません。"), {}, _sceneArg->SortOrder + 1);
}

void ModalTitleUIAgreement::_Answer(AgreementResult result) {
    // Set before the callback runs, because a window opened from there reads it in SetUp. An Agree
    // clears it.
    _wasDeclined = result == AgreementResult::Disagree;
    DeleteScene();
    // The callback is taken out before it is called, so a second answer finds none to call.
    std::exchange(_sceneArg->CloseCallback, nullptr).CallIfSet(result);
}

}  // namespace MrlApp::Scenes::Title
