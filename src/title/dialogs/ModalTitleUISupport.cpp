/*
 * Hooks up the support menu: SetUp gives the buttons their handlers once, and from then on the
 * taps alone drive it. The notice, regulation and contact buttons open their dialogs directly,
 * while the official site first goes through a yes/no question.
 */
#include "title/dialogs/ModalTitleUISupport.h"

#include "actions/VersionActions.h"
#include "common/Localize.h"
#include "core/dialogs/ModalCommonYesNoMedium.h"
#include "core/dialogs/ModalWebview.h"
#include "core/dialogs/UICommonMessage.h"
#include "platform/device/Device.h"
#include "texts/Title.h"
#include "title/dialogs/ModalTitleUIContactUs.h"
#include "title/dialogs/ModalTitleUIRegulation.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUISupport);

Routine ModalTitleUISupport::SetUp() {
    using Regulation = ModalTitleUIRegulation;
    const auto infos = GameManager::UpdateInfos;
    // Taken once and copied into the handlers, which run long after SetUp has returned and its
    // locals are gone.
    const int order = NextOrder();
    OnClick("BTN_notice", DecideSound, [=] { UI::ModalWebview::Create(infos->urlInfomation, {}, order); });
    OnClick("BTN_regulation", DecideSound,
            [=] { Regulation::Create(order, Regulation::RegulationViewType::List, Regulation::ViewType::List); });
    OnClick("BTN_officialSite", DecideSound, [=] {
        // With no browser to open the site, the Yes says so, as Link account does, where it went unanswered.
        const auto open = [infos, order] {
            // The message goes two orders past the question: with order 10, the question is at 10
            // and the message at 12.
            if (!Device::OpenUrl(infos->urlOfficial))
                UI::UICommonMessage::Create(Localize("ブラウザを開けませんでした。"), {}, order + 2);
        };
        UI::ModalCommonYesNoMedium::Create(TitleText(TextLabel::TITLE_SUPPORT_OPENBROWSER), open, nullptr, true, order);
    });
    OnClick("BTN_contact", DecideSound, [=] { ModalTitleUIContactUs::Create(order); });
    CloseOnClick("BTN_Close");
    return {};
}

}  // namespace MrlApp::Scenes::Title
