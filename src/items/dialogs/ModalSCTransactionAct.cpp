/*
 * Fills a modal window with the terms of one sale: quantity, price, payment, timing, period and
 * notes. Create copies the figures into an argument and returns the scene's load operation.
 * OnStart sets the texts once and then shows the canvas, so nothing is recalculated while the
 * window stands. Each text is a common label whose markers in braces are replaced by the sale's
 * values, and the coin flag picks other labels for the price, the payment and the second note.
 */
#include "items/dialogs/ModalSCTransactionAct.h"

#include "core/ClickEvents.h"
#include "data/rules/Utility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalSCTransactionAct);

namespace {

using namespace TextLabel;

std::string Filled(int label, std::string_view marker, std::string_view value) {
    // The marker must match the label's text exactly, braces included.
    return Strings::Replace(Utility::GetCommonText(label), marker, value);
}

std::string DateText(std::int64_t time) {
    // A time of 0 or less means none and gives an empty text instead of a date near 1970.
    return time > 0 ? Utility::UnixTimeToDate(time) + " " + Utility::UnixTimeToTime(time) : "";
}

std::string PeriodText(std::int64_t start, std::int64_t end) {
    // The end decides first: without one the period reads as none, whatever the start.
    if (end <= 0) return Utility::GetCommonText(COMMON_SCTA_PERIOD_CONTENT_NONE);
    const int label = start > 0 ? COMMON_SCTA_PERIOD_CONTENT_SE : COMMON_SCTA_PERIOD_CONTENT_E;
    // With start 0 and a set end, the label for an end alone is used and {DATE_S} is replaced by
    // an empty text. With both set, both dates are filled in.
    return Strings::Replace(Filled(label, "{DATE_S}", DateText(start)), "{DATE_E}", DateText(end));
}

}  // namespace

Ref<LoadOperation> ModalSCTransactionAct::Create(const std::string& itemName, int itemQuantity, int itemPrice,
                                                 std::optional<std::int64_t> periodS,
                                                 std::optional<std::int64_t> periodE, int sortOrder, bool isCoins) {
    const auto argument = Make<ModalSCTransactionActArgument>();
    argument->ItemName = itemName;
    argument->ItemQuantity = itemQuantity;
    argument->ItemPrice = itemPrice;
    // A missing time becomes 0, which PeriodText and DateText read as not set.
    argument->PeriodS = periodS.value_or(0);
    argument->PeriodE = periodE.value_or(0);
    argument->SortOrder = sortOrder;
    argument->IsCoins = isCoins;
    return AddScene<ModalSCTransactionAct>(argument);
}

Routine ModalSCTransactionAct::OnStart(Ref<SceneArgument> args) {
    co_await NextFrame();
    const auto argument = args.As<ModalSCTransactionActArgument>();
    // Without its argument the window has no terms to show, and the routine ends before the canvas
    // is made active.
    if (!argument) co_return;
    const auto canvas = SetUICanvas(CanvasName, argument->SortOrder);
    Make<ClickEvents>()->AddClick(0, Require<Button>("BTN_Close"), Bind(this, [this] { return CloseWithAnimation(); }));
    _SetupTexts(*argument);
    canvas->SetActive(true);
}

void ModalSCTransactionAct::_SetupTexts(const ModalSCTransactionActArgument& sale) {
    // Filled in two steps: the name here, the quantity below, both into the same label.
    const std::string goods = Filled(COMMON_SCTA_QUANTITY_CONTENT_TEXT, "{NAME}", sale.ItemName);
    Require<Text>("TX_title")->SetText(Utility::GetCommonText(COMMON_SCTA_MODAL_HEADER_TITLE));
    _SetSection("Obj_quantity", COMMON_SCTA_QUANTITY_CALUSE_TEXT,
                Strings::Replace(goods, "{QUANTITY}", std::to_string(sale.ItemQuantity)));
    _SetSection("Obj_compensation", COMMON_SCTA_COMPENSATION_CALUSE_TEXT,
                // Coins read as they do everywhere else, "1,200 coins"; gems keep their plain figure.
                sale.IsCoins
                    ? Filled(COMMON_SCTA_COMPENSATION_CONTENT_COIN, "{JEWEL}", Format::Grouped(sale.ItemPrice))
                    : Filled(COMMON_SCTA_COMPENSATION_CONTENT_TEXT, "{JEWEL}", std::to_string(sale.ItemPrice)));
    _SetSection(
        "Obj_method", COMMON_SCTA_METHOD_CALUSE_TEXT,
        Utility::GetCommonText(sale.IsCoins ? COMMON_SCTA_METHOD_CONTENT_COIN : COMMON_SCTA_METHOD_CONTENT_TEXT));
    _SetSection("Obj_timing", COMMON_SCTA_TIMING_CALUSE_TEXT, Utility::GetCommonText(COMMON_SCTA_TIMING_CONTENT_TEXT));
    // PeriodText builds the inner text first, which then goes into the {PERIOD} marker of the
    // outer label.
    _SetSection("Obj_period", COMMON_SCTA_PERIOD_CALUSE_TEXT,
                Filled(COMMON_SCTA_PERIOD_CONTENT_TEXT, "{PERIOD}", PeriodText(sale.PeriodS, sale.PeriodE)));
    _SetSection("Obj_notes", COMMON_SCTA_NOTES_CALUSE_TEXT, Utility::GetCommonText(COMMON_SCTA_NOTES_CONTENT_TEXT1),
                "TX_content1");
    // The notes have two content texts. _SetSection writes the heading and the first, and the
    // second is reached here by its path.
    Require<Text>("Obj_notes/TX_content2")
        ->SetText(
            Utility::GetCommonText(sale.IsCoins ? COMMON_SCTA_NOTES_CONTENT_COIN2 : COMMON_SCTA_NOTES_CONTENT_TEXT2));
}

void ModalSCTransactionAct::_SetSection(std::string_view name, int headingLabel, const std::string& content,
                                        std::string_view contentName) {
    // The lookups start at the section, so sections can use the same child names without getting
    // in each other's way.
    const auto section = Require(name);
    section->Require<Text>("TX_caluse")->SetText(Utility::GetCommonText(headingLabel));
    section->Require<Text>(contentName)->SetText(content);
}

}  // namespace MrlApp::Parts::UI
