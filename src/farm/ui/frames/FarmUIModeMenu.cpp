/*
 * Runs the bar that offers the buttons, messages and prices of the current farm mode. PartsOf
 * decides which buttons a mode shows, and _LayOut applies that whenever ChangeMode brings a new
 * mode. Every part button leads to _OnPress, which lets the tutorial refuse the press and
 * otherwise hands the part to the callback from SetSelectCallback. Visibility belongs to the
 * layout, but whether a button can be pressed is set separately by the price and placement methods
 * and outlives a mode change. An ordinary and a fixed message have a window each, and the fixed
 * one takes precedence.
 */
#include "farm/ui/frames/FarmUIModeMenu.h"

#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "data/GameType.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/world/FarmManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "texts/Common.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(FarmUIModeMenu);

namespace {

using ModeType = FarmUIModeMenu::ModeType;
using PartsType = FarmUIModeMenu::PartsType;

// Names of animator states; they must match those in the message window's animator.
constexpr auto OpenState = "mode_support_text_open";
constexpr auto CloseState = "mode_support_text_close";

// By PartsType.
constexpr std::array PartPaths{
    "exit_button/BTN_Exit",       "move_mode/BTN_flip",           "move_mode/BTN_cansel",
    "sale_mode/BTN_sale",         "deploy_mode/BTN_select",       "move_mode/BTN_back",
    "help_view_mode/BTN_ok",      "help_view_mode/BTN_cansel",    "cancel_button/BTN_cansel",
    "store_layout_mode/BTN_back", "store_layout_mode/BTN_flip",   "store_layout_mode/BTN_single",
    "store_layout_mode/BTN_area", "store_layout_mode/BTN_cancel", "store_layout_mode/BTN_fix"};

// Holds each name that ExitIconOf can return. A name returned there but absent here would leave
// the exit button without an icon.
constexpr std::array ExitIcons{"icn_move", "icn_strage", "icn_sale", "icn_deploy", "icn_puton", "icn_use"};

// Relies on the order of PartsType: StoreReturn and whatever is declared after it count as
// placement buttons.
bool IsPlacementPart(PartsType part) { return part >= PartsType::StoreReturn; }

// A part missing from the list is hidden. Each Single layout offers the Area button and each Area
// layout the Single one, so the player can switch between them. The StorePut and ExtPut layouts
// have no Exit and are left through their own Cancel or Confirm.
std::vector<PartsType> PartsOf(ModeType mode) {
    using enum PartsType;
    switch (mode) {
        case ModeType::None: return {};
        case ModeType::Modify: return {CmnCancel};
        case ModeType::Move:
        case ModeType::Receive:
        case ModeType::Use:
        case ModeType::WarehouseUse: return {Exit};
        case ModeType::MoveSelect: return {Exit, Reverse, Cancel};
        case ModeType::Sale: return {Exit, Sale};
        case ModeType::Attach: return {Exit, SelectWarehouse};
        case ModeType::AttachSelect: return {Exit, CmnCancel};
        case ModeType::ScenePut: return {Exit, Reverse, Return};
        case ModeType::WhPutSingle: return {Exit, StoreReturn, StoreReverce, StoreArea};
        case ModeType::WhPutArea: return {Exit, StoreReturn, StoreReverce, StoreSingle};
        case ModeType::StorePutSingle:
        case ModeType::ExtPutSingle: return {StoreReturn, StoreReverce, StoreArea, StoreCancel, StoreOk};
        case ModeType::StorePutArea:
        case ModeType::ExtPutArea: return {StoreReturn, StoreReverce, StoreSingle, StoreCancel, StoreOk};
        case ModeType::HelpReplayYesNo: return {HelpReplayOk, HelpReplayCancel};
    }
    return {};
}

std::string_view ExitIconOf(ModeType mode) {
    switch (mode) {
        case ModeType::Receive: return "icn_strage";
        case ModeType::Sale: return "icn_sale";
        case ModeType::Attach:
        case ModeType::AttachSelect: return "icn_deploy";
        case ModeType::ScenePut:
        case ModeType::WhPutSingle:
        case ModeType::WhPutArea: return "icn_puton";
        case ModeType::Use:
        case ModeType::WarehouseUse: return "icn_use";
        // Also reached by modes that show no Exit button, where the icon does not matter.
        default: return "icn_move";
    }
}

std::string MoneyText(int deny) { return Utility::GetNumString(deny, GameType::DispMaxDeny, true); }

}  // namespace

void FarmUIModeMenu::Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin) {
    const auto argument = Make<FarmUIModeMenuArgument>(farmMgr);
    argument->CallbackBegin = actionBegin;
    AddScene<FarmUIModeMenu>(argument);
}

// Without its argument the bar stops here, with no buttons wired and its canvas not switched on.
Routine FarmUIModeMenu::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _argument = args.As<FarmUIModeMenuArgument>();
    if (!_argument) co_return;
    // Whether the player keeps the message unfolded. _OnToggleMessage stores it with GameManager,
    // so a newly created bar takes it over; true is the default when nothing is stored.
    _isOpenMessage = GameManager::GetVolatilityData<bool>(VolatilityKey::FarmFrameMessage, true);
    _animMessage = Require<Animator>("message_win");

    _clickEvents = Make<ClickEvents>();
    // All parts are wired, including those hidden at the moment, since _LayOut only switches
    // visibility. Every path in PartPaths must therefore lead to an object with a Button.
    for (const PartsType part : EnumValues<PartsType>())
        _clickEvents->AddClick(0, _Part(part)->GetComponent<Button>(), Bind(this, &FarmUIModeMenu::_OnPress), {}, part);
    _clickEvents->AddClick(0, Require<Button>("message_win/BTN_support"),
                           Bind(this, &FarmUIModeMenu::_OnToggleMessage));
    // The grey Sell, Confirm and placing's Back say what they wait for, where a tap went unanswered.
    _SayWhenGrey(PartsType::Sale, "売るものを選んでから売却してください。");
    _SayWhenGrey(PartsType::StoreOk, "何か置いてから確定してください。");
    _SayWhenGrey(PartsType::StoreReturn, "まだ取り消せる配置がありません。");
    // ChangeMode lays out only on a change, so the first layout has to be made here, before the
    // canvas is shown.
    _LayOut();
    Require("CV_ModeMenu_ui_00")->SetActive(true);
}

void FarmUIModeMenu::OnDestroy() {
    // Null if no item was ever shown, as SetSelectItem creates it on first use.
    if (_thumbMgr) _thumbMgr->Dispose();
    // Lets go of whatever the callback has captured.
    _actionSelect = nullptr;
}

// The enum value is the index into PartPaths, so the two must stay in the same order. A value past
// the end throws from at().
Handle<SceneObject> FarmUIModeMenu::_Part(PartsType part) const { return Require(PartPaths.at(ToInt(part))); }

void FarmUIModeMenu::_SetInteractable(PartsType part, bool isOn) {
    _Part(part)->GetComponent<Button>()->SetInteractable(isOn);
}

// The lambda keeps only the pointer, so words must live as long as the button, as a string literal
// does. The text is localized at each tap.
void FarmUIModeMenu::_SayWhenGrey(PartsType part, const char* words) {
    const Handle<Button> button = _Part(part)->GetComponent<Button>();
    button->onRefusedClick.Add(
        this, [button, words] { UI::UICommonMessage::SayWhileGrey(button, Localize(words), UISortOrder::ItemDetail); });
}

void FarmUIModeMenu::ChangeMode(ModeType type) {
    // exchange stores the new mode and returns the old one, so _LayOut already sees the new mode.
    // Setting the same mode again does nothing: Sale followed by Sale keeps the price and button
    // as they are.
    if (std::exchange(_mode, type) != type) _LayOut();
}

void FarmUIModeMenu::_LayOut() {
    const std::vector<PartsType> shown = PartsOf(_mode);
    for (const PartsType part : EnumValues<PartsType>()) _Part(part)->SetActive(std::ranges::count(shown, part) > 0);
    Require("store_layout_mode")->SetActive(std::ranges::any_of(shown, IsPlacementPart));
    Require("totalPrice")->SetActive(_mode == ModeType::Sale);
    // Each new sale starts at 0, which also greys the Sale button until something has a price.
    if (_mode == ModeType::Sale) SetSalePrice(0);
    _ShowExitIcon();
}

void FarmUIModeMenu::_ShowExitIcon() {
    // ExitIconOf returns a string_view, so the names are compared by content and not by pointer.
    for (const auto* icon : ExitIcons) _Part(PartsType::Exit)->Require(icon)->SetActive(icon == ExitIconOf(_mode));
}

void FarmUIModeMenu::SetSelectCallback(const SelectAction& callback) {
    // A null callback is ignored, so a change of mode can keep the present one.
    if (callback) _actionSelect = callback;
}

Routine FarmUIModeMenu::_OnPress(std::any part) {
    co_await NextFrame();
    // The part must have been registered as a PartsType, or the cast throws.
    const auto pressed = std::any_cast<PartsType>(part);
    // The placement bar's buttons come without an object, but for its Back, which left the tour's placing for the
    // warehouse with nothing pointing the way on, and its Area: seeds laid out by an area are no sowing the tour
    // counts, and its Done then asked to sow the seeds first while the bar said they were sown.
    const bool isNamed =
        !IsPlacementPart(pressed) || pressed == PartsType::StoreReturn || pressed == PartsType::StoreArea;
    // A true answer means that the tutorial has refused the press, and the mode's callback never
    // hears of it.
    if (_tutoRestrictModeAction && _tutoRestrictModeAction(isNamed ? _Part(pressed) : nullptr)) co_return;
    _actionSelect.CallIfSet(pressed);
}

// Overrides what the layout chose, until the next change of mode sets it again.
void FarmUIModeMenu::SetActiveCancel(bool isOn) { _Part(PartsType::CmnCancel)->SetActive(isOn); }

void FarmUIModeMenu::SetSalePrice(int deny) {
    Require<Text>("TMX_totalPriceNum")->SetText("+" + MoneyText(deny));
    // The price decides whether selling is possible: 1500 enables the Sale button and 0 greys it.
    UpdateSale(deny > 0);
}

void FarmUIModeMenu::UpdateSale(bool isEnable) { _SetInteractable(PartsType::Sale, isEnable); }

// Switches the player's coins and the price bar together; only placing from the market shows them.
void FarmUIModeMenu::_ShowPrices(bool isShown) {
    Require("Denny")->SetActive(isShown);
    Require("IMG_PriceBar")->SetActive(isShown);
}

void FarmUIModeMenu::InitWhPuty() {
    _ShowPrices(false);
    // An earlier placement may have left it off. Here it leads back to the warehouse.
    _SetInteractable(PartsType::StoreReturn, true);
}

// Reads the coins from the profile when called, so it has to be called again after they change.
void FarmUIModeMenu::UpdateDeny() {
    _ShowPrices(true);
    UI::UIUtility::SetBeforeAfterOneParams(Require("Denny"), DataType::Deny, GameManager::UserData->Profile->deny);
}

// The total also drives the buttons through SetExtBtn, so 0 greys Back and Confirm.
void FarmUIModeMenu::SetTotalPrice(int num) {
    Require<Text>("TX_priceNum")->SetText(MoneyText(num));
    SetExtBtn(num);
}

// The coins stay: they show what the purchase cost. The guide to dragging goes too, as nothing is dragged while the
// question asks, and comes back with the bar.
void FarmUIModeMenu::ShowStoreBar(bool isShown) {
    const auto layout = Require("store_layout_mode");
    layout->Require("Row")->SetActive(isShown);
    layout->Require("IMG_PriceBar")->SetActive(isShown);
    const auto guide = _animMessage->Owner();
    // The guide's state is remembered on hiding, so that the bar's return does not open a guide
    // that was not showing. Pair each hide with one show: a second hide in a row would find the
    // guide already off and record that instead.
    if (!isShown) {
        _isMessageHeld = guide->IsActiveSelf();
        guide->SetActive(false);
    } else if (_isMessageHeld) {
        _isMessageHeld = false;
        guide->SetActive(true);
    }
}

void FarmUIModeMenu::InitExtPuty() {
    _ShowPrices(false);
    // Nothing has been placed yet, so there is nothing to take back or confirm.
    SetExtBtn(0);
}

void FarmUIModeMenu::SetExtBtn(int num) {
    _SetInteractable(PartsType::StoreReturn, num > 0);
    _SetInteractable(PartsType::StoreOk, num > 0);
}

void FarmUIModeMenu::StartMessage(const std::string& message) {
    // A fixed message keeps its place; the new text is dropped, not queued.
    if (Require("message_win_fixed")->IsActiveSelf()) return;
    Require<Text>("message_win/TX_message")->SetText(message);
    _animMessage->Owner()->SetActive(true);
    Require("IMG_supportClose")->SetActive(_isOpenMessage);
    // A message the player has folded stays folded: its text is replaced, but the window does not
    // open. One already in the open state is not played again, which would make it jump with each
    // new text.
    if (_isOpenMessage && !_animMessage->IsState(OpenState)) _animMessage->Play(OpenState);
}

void FarmUIModeMenu::EndMessage() {
    // The window stays active while it folds or unfolds, because _OnToggleMessage is waiting for
    // that animation to end.
    if (!_isMessageMoving) _animMessage->Owner()->SetActive(false);
}

Routine FarmUIModeMenu::_OnToggleMessage() {
    _isOpenMessage = !_isOpenMessage;
    GameManager::SetVolatilityData<bool>(VolatilityKey::FarmFrameMessage, _isOpenMessage);
    _animMessage->Play(_isOpenMessage ? OpenState : CloseState);
    // Set before the first wait, so EndMessage sees it from the moment the animation starts.
    _isMessageMoving = true;
    // A hidden animator stands still.
    co_await Until([this] { return !_animMessage->IsLive() || _animMessage->NormalizedTime() >= 1; });
    _isMessageMoving = false;
    Require("IMG_supportClose")->SetActive(_isOpenMessage);
}

void FarmUIModeMenu::StartFixMessage(const std::string& message) {
    // The ordinary message gives way first, and StartMessage refuses a new one until
    // EndFixMessage.
    EndMessage();
    // It may carry another player's name.
    Require<Text>("message_win_fixed/TX_message")->SetPlainText(message);
    Require("message_win_fixed")->SetActive(true);
}

void FarmUIModeMenu::EndFixMessage() { Require("message_win_fixed")->SetActive(false); }

// Returns the screen area that the visible message windows cover, or an empty Rect if neither is
// visible. With both visible it is the smallest rectangle around the two.
Rect FarmUIModeMenu::HintOnScreen() const {
    Rect hint;
    for (const char* name : {"message_win", "message_win_fixed"}) {
        const auto window = Require(name);
        if (!UiQuery::IsVisible(*window)) continue;
        const Rect shown = UiQuery::ScreenRect(*window);
        // The first window replaces the empty Rect instead of being joined to it, so that the
        // empty one cannot stretch the result.
        hint = hint.IsEmpty() ? shown : hint.Union(shown);
    }
    return hint;
}

// isSelect chooses between two separate displays: the chosen item, shown without a number, and the
// stock, shown with num. The other display is left as it is; RemoveSelectItem clears both.
void FarmUIModeMenu::SetSelectItem(bool isSelect, int farmItemId, int num) {
    const auto display = Require(isSelect ? "select_item" : "stock_item");
    const UserData& user = *GameManager::UserData;
    // The picture depends on the season of the farm on screen, which on a visit is its owner's and
    // not the player's.
    const Season season = _argument->FarmMgr->IsMyFarm() ? user.Profile->season() : user.OwnerProf->season();
    if (const auto resource = Utility::GetItemResourceData(Utility::GetItemData(farmItemId), season)) {
        if (!_thumbMgr) _thumbMgr = Make<ThumbnailManager>();
        _thumbMgr->LoadImage(display->Require<RawImage>("RIMG_item"), resource->thumbnail);
    }
    if (!isSelect) {
        const std::string format = Utility::GetCommonText(TextLabel::COMMON_FMT_NUM2);
        display->Require<Text>("TXM_num")->SetText(Strings::Replace(format, "#num#", std::to_string(num)));
    }
    display->SetActive(true);
}

void FarmUIModeMenu::RemoveSelectItem() {
    Require("select_item")->SetActive(false);
    Require("stock_item")->SetActive(false);
}

}  // namespace MrlApp::Scenes::Farm
