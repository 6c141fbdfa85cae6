#pragma once

#include "title/TitleDialog.h"

namespace MrlApp::Scenes::Title {

enum class AgreementType { PrivacyPolicy, TermsOfService };
enum class AgreementResult { Disagree, Agree };

struct ModalTitleAgreementArgument : TitleDialogArgument<void(AgreementResult)> {
    ModalTitleAgreementArgument(Callback<void(AgreementResult)> closeCallback, int sortOrder, std::string text,
                                AgreementType type)
        : TitleDialogArgument(std::move(closeCallback), sortOrder), Text(std::move(text)), Type(type) {}

    std::string Text;
    AgreementType Type;
};

// Asks the player to accept the terms of service or the privacy policy.
class ModalTitleUIAgreement : public TitleDialog<ModalTitleUIAgreement, ModalTitleAgreementArgument> {
public:
    static constexpr auto SceneName = "modal_title_ui_agreement";
    static constexpr auto CanvasName = "CV_modal_title_ui_agreement";

    static void Create(const Callback<void(AgreementResult)>& callback, int sortOrder, const std::string& text,
                       AgreementType type) {
        Open(callback, sortOrder, text, type);
    }

private:
    Routine SetUp() override;
    void _Answer(AgreementResult result);
    // Once the window has grown in: placed as it still grew, the word lay across the short policy's last line.
    Routine _SayWhyAgain();

    // A decline goes back to the start, where the same window comes again: it then says why.
    static inline bool _wasDeclined = false;
};

}  // namespace MrlApp::Scenes::Title
