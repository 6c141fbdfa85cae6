#include "title/dialogs/ModalTitleUIAgreement.h"

#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "title/dialogs/LegalText.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUIAgreement);

Routine ModalTitleUIAgreement::SetUp() {
    const Callback<> disagree = Bind(this, [this] { _Answer(AgreementResult::Disagree); });
    OnClick("BTN_Close", CloseSound, disagree);
    OnClick("BTN_disagree", CloseSound, disagree);
    OnClick("BTN_agree", DecideSound, Bind(this, [this] { _Answer(AgreementResult::Agree); }));

    Require<Text>("TX_text")->SetText(AsLegalText(_sceneArg->Text));
    Require("sceneTitle_privacypolicy")->SetActive(_sceneArg->Type == AgreementType::PrivacyPolicy);
    Require("sceneTitle_riyoukiyaku")->SetActive(_sceneArg->Type == AgreementType::TermsOfService);
    const Handle<Button> agree = Require<Button>("BTN_agree");
    Require<Toggle>("TG_checkBox")->Observe(this, Bind(agree, &Button::SetInteractable));
    // The grey Agree answers a tap with what it waits for, in the terms as in the privacy policy.
    agree->onRefusedClick.Add(this, Bind(this, [this, agree = Handle<Button>(agree)] {
                                  UI::UICommonMessage::SayWhileGrey(
                                      agree, Localize("「内容を確認しました」にチェックを入れてから同意してください。"),
                                      _sceneArg->SortOrder + 1);
                              }));
    return {};
}

void ModalTitleUIAgreement::_Answer(AgreementResult result) {
    DeleteScene();
    std::exchange(_sceneArg->CloseCallback, nullptr).CallIfSet(result);
}

}  // namespace MrlApp::Scenes::Title
