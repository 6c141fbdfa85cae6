/*
 * Asks the player to confirm a payment in jewels and hands the answer to the caller's callback.
 * Create fills the argument with the sale and the current balance, and OnStart wires the buttons
 * and watches the balance. A change in jewels updates the figures and shows either the Yes button
 * or the warning. The law button opens a further window about the same sale, over this one.
 */
#include "items/dialogs/ModalBuyConfirmWithSCTA.h"

#include "core/ClickEvents.h"
#include "core/dialogs/UIUtility.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalBuyConfirmWithSCTA);

namespace {

int Balance() { return GameManager::UserData->Profile->jewel; }

}  // namespace

Ref<LoadOperation> ModalBuyConfirmWithSCTA::Create(const std::string& message, const std::string& itemName,
                                                   int quantity, int price, std::optional<std::int64_t> periodStart,
                                                   std::optional<std::int64_t> periodEnd, int sortOrder,
                                                   const Callback<void(int)>& actionAnswer, bool isOverItsScreen) {
    const auto argument = Make<Argument>();
    argument->CurrentJewel = Balance();
    argument->TextMessage = message;
    argument->ItemName = itemName;
    argument->ItemQuantity = quantity;
    argument->ItemPrice = price;
    // A missing start or end of the sale period is passed on as 0.
    argument->PeriodS = periodStart.value_or(0);
    argument->PeriodE = periodEnd.value_or(0);
    argument->SortOrder = sortOrder;
    argument->ActionEnd = actionAnswer;
    argument->IsOverItsScreen = isOverItsScreen;
    return AddScene<ModalBuyConfirmWithSCTA>(argument);
}

Routine ModalBuyConfirmWithSCTA::OnStart(Ref<SceneArgument> args) {
    co_await NextFrame();
    // Must be set before the buttons and the watch, whose handlers read it without a check.
    _argument = args.As<Argument>();
    if (!_argument) co_return;
    const auto canvas = SetUICanvas(CanvasName, _argument->SortOrder);
    canvas->Require("Backdrop")->SetActive(!_argument->IsOverItsScreen);
    _SetupButtons();
    Require<Text>("TXM_message")->SetText(_argument->TextMessage);
    Watch(this, &Balance, Bind(this, &ModalBuyConfirmWithSCTA::_ShowBalance));
    canvas->SetActive(true);
}

void ModalBuyConfirmWithSCTA::_SetupButtons() {
    const auto clickEvents = Make<ClickEvents>();
    // The inner function copies the answer, since it runs on a tap long after this helper and its
    // parameters are gone.
    const auto addAnswer = [&](std::string_view name, int answer, int sound) {
        clickEvents->AddClick(0, Require<Button>(name), Bind(this, [this, answer] { return onClose(answer); }), {}, {},
                              sound);
    };
    addAnswer("BTN_Close", No, ClickEvents::CloseSound);
    addAnswer("BTN_no_yameru", No, ClickEvents::CloseSound);
    addAnswer("BTN_yes", Yes, ClickEvents::DecideSound);
    clickEvents->AddClick(0, Require<Button>("BTN_Law"), Bind(this, &ModalBuyConfirmWithSCTA::onSCTA));
}

// Yes and the warning exclude each other. At a price of 300, a balance of 500 leaves 200 and shows
// Yes, 300 leaves 0 and still shows it, and 200 leaves -100 and shows the warning.
void ModalBuyConfirmWithSCTA::_ShowBalance(int jewel) {
    _argument->CurrentJewel = jewel;
    const int after = jewel - _argument->ItemPrice;
    Require("BTN_yes")->SetActive(after >= 0);
    Require("warning_message")->SetActive(after < 0);
    UIUtility::SetBeforeAfterParams(Owner(), DataType::Jewel, jewel, after);
}

Routine ModalBuyConfirmWithSCTA::onClose(int answer) {
    // The answer is given to the closing routine as a callback instead of being sent to the caller
    // directly here.
    co_await CloseWithAnimation(Bind(this, [this, answer] { _argument->ActionEnd.CallIfSet(answer); }));
}

Routine ModalBuyConfirmWithSCTA::onSCTA() {
    const Argument& sale = *_argument;
    // An explicit order is raised by 2 to lie over this window, so 10 becomes 12; 0 stays 0.
    co_await ModalSCTransactionAct::Create(sale.ItemName, sale.ItemQuantity, sale.ItemPrice, sale.PeriodS, sale.PeriodE,
                                           sale.SortOrder > 0 ? sale.SortOrder + 2 : 0);
}

}  // namespace MrlApp::Parts::UI
