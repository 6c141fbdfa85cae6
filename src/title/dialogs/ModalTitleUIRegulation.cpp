/*
 * Shows the legal notations as a list of buttons and, for a chosen one, a page with title and
 * text. One table ties each page to its button and text ids: SetUp wires the buttons from it, and
 * SetView finds the page's words in it.
 */
#include "title/dialogs/ModalTitleUIRegulation.h"

#include "data/GameText.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "texts/Title.h"
#include "title/dialogs/LegalText.h"

namespace MrlApp::Scenes::Title {

REGISTER_COMPONENT(ModalTitleUIRegulation);

namespace {

using namespace TextLabel;
using namespace TextLabelManual;
using ViewType = ModalTitleUIRegulation::ViewType;

// The two ids belong to different lookups: the title's goes to TitleText, the body's to the file
// of various notations.
struct Page {
    ViewType type;
    const char* button;
    int titleId;
    int bodyId;
};

// A new page needs a row here and a button of that name in the scene.
constexpr std::array Pages{
    Page{ViewType::Riyoukiyaku, "BTN_agreement", TITLE_TERMS_OF_SERVICE_TITLE, VN_TERMS_OF_SERVICE},
    Page{ViewType::Privacypolicy, "BTN_policy", TITLE_PRIVACYPOLICY_TITLE, VN_PRIVACY_POLICY},
    Page{ViewType::Right, "BTN_right", TITLE_COPYRIGHT_TITLE, VN_COPYRIGHT},
    Page{ViewType::LawSettlement, "BTN_PaymentMethod", TITLE_PAYMENT_METHOD_TITLE, VN_PAYMENT_METHOD},
    Page{ViewType::LawBusiness, "BTN_TradeLaw", TITLE_TRADE_LAW_TITLE, VN_TRADE_LAW},
};

}  // namespace

Routine ModalTitleUIRegulation::SetUp() {
    // Awaited first, because the dialog may open straight on a page, whose title is read at once.
    co_await BorrowTitleTexts(this);
    CloseOnClick("BTN_Close");
    OnClick("BTN_back", DecideSound, Bind(this, [this] { SetView(RegulationViewType::List, ViewType::List); }));
    for (const Page& page : Pages) {
        OnClick(page.button, DecideSound,
                Bind(this, [this, type = page.type] { SetView(RegulationViewType::Detail, type); }));
    }
    SetView(_sceneArg->FirstView, _sceneArg->Page);
    // Decided once from the first view; SetView does not change it later.
    Require("BTN_back")->SetActive(_sceneArg->FirstView == RegulationViewType::List);
}

void ModalTitleUIRegulation::SetView(RegulationViewType menuType, ViewType type) {
    const bool isDetail = menuType == RegulationViewType::Detail;
    for (const auto name : {"title_list", "content_list"}) Require(name)->SetActive(!isDetail);
    for (const auto name : {"title_detail", "content_detail"}) Require(name)->SetActive(isDetail);
    if (!isDetail) return;

    // A type without a row, such as Notice, gets an empty title and text, so the words of the page
    // before do not stay.
    const auto page = std::ranges::find(Pages, type, &Page::type);
    const bool isKnown = page != Pages.end();
    // Set anew for each page, so that it does not open where the last one was left.
    Require<Scrollbar>("Scrollbar")->SetValue(1);
    Require<Text>("TX_title")->SetText(isKnown ? TitleText(page->titleId) : "");
    Require<Text>("TX_text")->SetText(
        isKnown ? AsLegalText(GameManager::GameText->GetText(FILE_VARIOUS_NOTATIONS, page->bodyId)) : "");
}

}  // namespace MrlApp::Scenes::Title
