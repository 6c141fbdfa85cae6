/*
 * Runs the purchase window for one offer, in a store form paid in deny and a shop form paid in
 * jewels. The start coroutine takes the offer from the scene argument, fills in the texts, works
 * out how many can be bought and sets up the buttons before the quantity list, whose selection
 * updates the total and the buttons' state. Buying sends the chosen quantity, shows a receipt or
 * the refusal, and closes the window. The outcome goes back through the scene argument: Result
 * says how the window was left, and ResultUserMarket holds the new offers after a successful
 * purchase.
 */
#include "shops/market/ModalStoreBuy.h"

#include "actions/farm/ShopActions.h"
#include "api/LoadUnitActions.h"
#include "common/Localize.h"
#include "core/ClickEvents.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/StoreBuyData.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/master/MarketBuy.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "items/dialogs/ModalSCTransactionAct.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "shops/market/ModalUseItem.h"
#include "texts/Common.h"
#include "texts/Store.h"
#include "tutorial/TutorialManager.h"
#include "ui/bases/ScreenOperations.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Store {

using namespace UI;
using Explore::ScreenOperations;

REGISTER_COMPONENT(ModalStoreBuy);

namespace {

constexpr int DialogOrder = UISortOrder::ItemDetail;
constexpr int MessageOrder = UISortOrder::ItemDetailOnModal;
constexpr int SecondsPerDay = 24 * 60 * 60;
constexpr int HourDigits = 3;

std::string StoreText(int label) {
    return Utility::GetText(GameManager::GameText->GetTextList(TextLabel::FILE_STORE), label);
}

// The market entry's own picture wins over the item's. Markets is read unchecked, so the tables
// must be loaded, which OnStart makes sure of before it shows the offer.
std::string ThumbnailOf(const UserMarketItem& offer, const Ref<FarmItem>& item) {
    const auto listing = GameManager::MasterData->Markets->GetItem(offer.BuyId);
    if (listing && !listing->thumbnail.empty()) return listing->thumbnail;
    const auto resource = Utility::GetItemResourceData(item);
    return resource ? resource->thumbnail : "";
}

// Bp items count as usable during a raid event only; other items of a usable type count at any
// time.
bool CanBeUsedNow(const Ref<FarmItem>& item) {
    return Utility::IsItemUseType(item) && (!Utility::IsBpItem(item) || Utility::IsRaidEvent());
}

void HoldNotices(bool isHeld) {
    if (const auto notices = GameManager::NoticeChecker()) notices->SetWait(isHeld);
}

}  // namespace

ModalStoreBuy::SceneArgument::SceneArgument(Ref<IItemDataData> data, Ref<ThumbnailManager> thumbMgr, Handler actionEnd)
    : Data(std::move(data)), ThumbMgr(std::move(thumbMgr)) {
    CallbackEnd = std::move(actionEnd);
}

// The bundle and the scene name have to be chosen together, as each form has its own pair.
void ModalStoreBuy::SceneArgument::LoadScene(bool isStore) {
    GameManager::SceneAddFromAssetBundle(isStore ? StoreAssetBundleName : ShopAssetBundleName,
                                         isStore ? "modal_store_ui_00" : "modal_shop_ui_00", this);
}

// Data of another kind than StoreBuyData gives null. OnStart reads the offer straight away, so the
// window has to be opened with StoreBuyData.
Ref<UserMarketItem> ModalStoreBuy::SceneArgument::GetUserMarketItem() const {
    const auto entry = Data.As<StoreBuyData>();
    return entry ? entry->Data : nullptr;
}

void ModalStoreBuy::CreateStore(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                                const SceneArgument::Handler& actionEnd) {
    Make<SceneArgument>(data, thumbMgr, actionEnd)->LoadScene(true);
}

void ModalStoreBuy::CreateShop(const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                               const SceneArgument::Handler& actionEnd) {
    Make<SceneArgument>(data, thumbMgr, actionEnd)->LoadScene(false);
}

// A limited offer gives its stock left, whatever the money or room. Otherwise the smaller of two
// bounds counts: with 1000 in hand, a price of 300, sets of 5 and room for 12, money allows 3 and
// room allows 2, so the result is 2. The money bound is at least 1, so that a player who is short
// still sees the price of one; a full warehouse can still bring the result to 0. Exclusion items
// take no room.
int ModalStoreBuy::CalcStockNum(const UserMarketItem& offer, const FarmItem& item, int money, int freeRoom) {
    if (offer.IsLimited()) return offer.StockLeft();
    const int byMoney = offer.price > 0 ? std::max(money / offer.price, 1) : SelectMax;
    const bool takesRoom = !item.Attribute.isExclusion && offer.quantity > 0;
    return std::min(byMoney, takesRoom ? freeRoom / offer.quantity : SelectMax);
}

Routine ModalStoreBuy::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<SceneArgument>();
    if (!_sceneArg) co_return;
    // The screen that offered it has closed while it loaded, and has taken the market's tables with it.
    if (!GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Market)) {
        _SceneDelete(ResultType::Close);
        co_return;
    }
    SetUICanvas(_canvasObj->GetComponent<Canvas>(), DialogOrder);
    _offer = _sceneArg->GetUserMarketItem();
    _item = Utility::GetItemData(_offer->farmItemId);
    // Read once, on opening. _Receipt later sets this value against the balance after the
    // purchase, so it must not be refreshed in between.
    _money = _HeldMoney();

    _ShowOffer();
    _SetupStock();
    // Goes before _UpdateDropdown, which ends by enabling or greying _btnBuy and _btnPut and would
    // pass over handles that are not set yet. _SetupStock has to come earlier too, as it supplies
    // the number of choices.
    _SetupButtons();
    _dropdown = Require<Dropdown>("DD_num");
    _dropdown->onValueChanged.Add(this, Bind(this, &ModalStoreBuy::_Select));
    _UpdateDropdown();
    // The lambda holds a handle rather than a bare this, so a call after the window has gone gives
    // no sight instead of reaching a deleted object.
    UICommonMessage::KeepInSight(
        this, [buy = Handle<ModalStoreBuy>(this)] { return buy ? buy->_WordSight() : std::nullopt; });
    GameManager::TutorialMgr()->StartTutorial(Tutorial::SceneNo::Modal_Store_BuyItem, Tutorial::LocateBelow(Owner()));
    _canvasObj->SetActive(true);
}

int ModalStoreBuy::_HeldMoney() const {
    const UserProfile& profile = *GameManager::UserData->Profile;
    return _isStore ? profile.deny : profile.jewel;
}

void ModalStoreBuy::_SetText(std::string_view path, std::string text) const {
    Require<Text>(path)->SetText(std::move(text));
}

void ModalStoreBuy::_ShowOffer() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    const std::string fill = Utility::GetCommonText(TextLabel::COMMON_FMT_MIN_MAX);
    _SetText("TX_SousuuNum", ScreenOperations::ReplaceTextMinMax(fill, profile.warehouseNum, profile.warehouseMax));
    _SetText("TX_itemName", _item->Info.CommonName());
    _SetText("TX_ExplanatoryText", Utility::ReplaceText(_item->Info.Desc.desc));
    _sceneArg->ThumbMgr->LoadImage(Require<RawImage>("IMG_Item"), ThumbnailOf(*_offer, _item));
    _SetText("price/TX_num", Format::Grouped(_offer->price));
    _SetText("possession/TX_num",
             std::to_string(GameManager::UserData->Farm->GetWarehouseItemHaveNum(_offer->farmItemId)));
    Require("warning")->SetActive(_IsMoneyLack());
    // Short of money, the balance stands alone beside the warning: an arrow to the 0 that no purchase would leave
    // read as a balance the player would have after it.
    for (const char* after : {"before_after/arrow", "before_after/after"}) Require(after)->SetActive(!_IsMoneyLack());

    if (_isStore) {
        Require("price/TX_num_discount")->SetActive(_offer->price != _offer->priceOrigin);
        // The difference is negative for a reduced offer: a price of 80 against an original 100
        // passes -20 to the text.
        _SetText("price/TX_num_discount", ScreenOperations::ReplaceTextNum(StoreText(TextLabel::STORE_DISCOUNT_PRICE),
                                                                           _offer->price - _offer->priceOrigin));
    }
    Require("TXM_num_set")->SetActive(_offer->quantity > 1);
    _SetText("TXM_num_set",
             ScreenOperations::ReplaceTextNum(Utility::GetCommonText(TextLabel::COMMON_FMT_NUM), _offer->quantity));
    Require("TimeLimit")->SetActive(_offer->endTime > 0);
    if (_offer->endTime > 0) {
        // endTime is the first second at which the offer is over, so the last valid one is shown.
        // An end at exactly midnight gives a time on the day before.
        _SetText("TimeLimit/TX_TimeLimit", Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_UNTIL), "#time#",
                                                            Utility::UnixTimeToDateAndTime(_offer->endTime - 1)));
    }
}

// ---- Stock and quantity

void ModalStoreBuy::_SetupStock() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    _stockNum = CalcStockNum(*_offer, *_item, _money, profile.warehouseMax - profile.warehouseNum);
    // Offers without a limit hide the stock display and need no countdown, though _stockNum is set
    // for them as well, since the quantity list uses it.
    Require("NumberOfStock")->SetActive(_offer->limitNum > 0);
    if (_offer->limitNum < 1) return;

    _SetText("TX_Num1", std::to_string(_stockNum));
    const bool isRestocked = _offer->limitType != MarketLimitType::Normal;
    for (const char* name : {"TX_Num2", "TX_arrival"}) Require(name)->SetActive(isRestocked);
    // _UpdateStockTime writes the text at once and returns whether time is left, so the countdown
    // starts only when there is something to count.
    if (isRestocked && _UpdateStockTime()) StartRoutine(this, _CountDown());
}

bool ModalStoreBuy::_UpdateStockTime() {
    const int remaining = _offer->num == 0 ? 0 : Utility::CalcRemainingTime(_offer->limitTime);
    const std::string days = Utility::GetCommonText(TextLabel::COMMON_DAY);
    if (remaining < 1) {
        // Nothing bought, nothing to restock: the dash alone, as once a countdown ends, where "-d" read as no word.
        _SetText("TX_Num2", Utility::GetCommonText(TextLabel::COMMON_DASH));
    } else if (_offer->limitType == MarketLimitType::Time) {
        _SetText("TX_Num2", Utility::GetRemainingTime(remaining, false, HourDigits, true));
    } else {
        // Days are rounded up: 86400 seconds left give 1 day, and 86401 give 2.
        _SetText("TX_Num2", std::to_string((remaining - 1) / SecondsPerDay + 1) + days);
    }
    return remaining > 0;
}

Routine ModalStoreBuy::_CountDown() {
    do {
        // The wait comes first because _SetupStock has just written the current time.
        co_await Seconds(1);
    } while (_UpdateStockTime());
    // When the time runs out the window counts the full limit as available again and refills the
    // quantity list, without asking for the offer anew.
    _stockNum = _offer->limitNum;
    _SetText("TX_Num1", std::to_string(_stockNum));
    _SetText("TX_Num2", Utility::GetCommonText(TextLabel::COMMON_DASH));
    _UpdateDropdown();
}

void ModalStoreBuy::_UpdateDropdown() {
    const std::vector<std::string> names = Utility::CreateNumStringList(_stockNum);
    _choices.clear();
    for (const std::string& name : names) _choices.push_back(Strings::ParseInt(name).value());
    _dropdown->ClearOptions();
    _dropdown->AddOptions(names);
    // Keeps the quantity chosen before when the list is rebuilt after a restock: with choices 1,
    // 2, 3 and 2 selected, the index is 1. The search needs the choices in ascending order. The
    // value is set without notice and _Select is called directly, so the total is updated even if
    // the index stays the same.
    _dropdown->SetValueWithoutNotify(
        static_cast<int>(std::ranges::lower_bound(_choices, _selectNum) - _choices.begin()));
    _Select(_dropdown->Value());
}

void ModalStoreBuy::_Select(int index) {
    // Indexes run parallel to the dropdown's options, which _UpdateDropdown fills from the same
    // names; at() throws on an index outside them.
    _selectNum = _choices.at(index);
    _UpdateBeforeAfter();
}

void ModalStoreBuy::_UpdateBeforeAfter() {
    // The balance after the purchase stops at 0: with 500 in hand and a total of 700, it shows 0
    // and not -200.
    UIUtility::SetBeforeAfterParams(_canvasObj, _isStore ? DataType::Deny : DataType::Jewel, _money,
                                    std::max(_money - _TotalPrice(), 0));
    _SetText("TotalPrice/TX_num", Format::Grouped(_TotalPrice()));
    // Buying needs money and stock, while placing is tied to the money alone.
    if (_btnBuy) _btnBuy->SetInteractable(!_IsMoneyLack() && _stockNum > 0);
    if (_btnPut) _btnPut->SetInteractable(!_IsMoneyLack());
}

// ---- Buttons

void ModalStoreBuy::_SetupButtons() {
    _clickEvents = Make<ClickEvents>();
    // Shows or hides the button, ties the click to a member coroutine with its sound, and returns
    // the handle, so that Buy and Place can be greyed later.
    const auto add = [this](const char* path, Routine (ModalStoreBuy::*press)(), MrlSE sound, bool isShown = true) {
        const auto button = Find<Button>(path);
        if (button) button->Owner()->SetActive(isShown);
        _clickEvents->AddClick(0, button, Bind(this, press), {}, {}, sound);
        return button;
    };
    add("WindowTitle/BTN_Close", &ModalStoreBuy::_OnClose, MrlSE::se0002);
    add("WindowTitle/Law12-6/BTN_Law", &ModalStoreBuy::_OnSCTA, MrlSE::se0000);
    add("LayoutGroup_BTN/BTN_close_L", &ModalStoreBuy::_OnClose, MrlSE::se0002);
    // Short of money, the shop form hides Buy, while the store form keeps it on view and lets
    // _UpdateBeforeAfter grey it. Placing is offered in the store form alone.
    _btnBuy = add("LayoutGroup_BTN/BTN_buy", &ModalStoreBuy::_OnBuy, MrlSE::se0000, _isStore || !_IsMoneyLack());
    _btnPut = add("LayoutGroup_BTN/BTN_goLayout", &ModalStoreBuy::_OnPut, MrlSE::se0000, _isStore && _CanBePut());
    // A grey Buy or Place on farm says why, where a tap on it went unanswered.
    for (const Handle<Button>& button : {_btnBuy, _btnPut}) {
        if (!button) continue;
        button->onRefusedClick.Add(this, Bind(this, [this, button] {
                                       // The reason is worked out at the tap and not when the
                                       // handler is added, so it follows a restock or a change of
                                       // quantity.
                                       UICommonMessage::SayWhileGrey(button, _GreyReason(), DialogOrder + 2);
                                   }));
    }
}

// A word over the window leaves the price, the total and the coins before and after, or the shortfall, in sight.
std::optional<WordSight> ModalStoreBuy::_WordSight() const {
    const auto& modals = SceneModal::Modals();
    // Another window on top means that this one has no say in where the word goes. The empty test
    // has to come first, as back() needs an element.
    if (modals.empty() || modals.back() != this) return std::nullopt;
    WordSight sight;
    for (const char* name : {"price", "TotalPrice", "warning", "before_after"}) sight.Keep(Find(name).Get());
    for (const char* name : {"LayoutGroup_BTN", "WindowTitle"}) sight.Avoid(Find(name).Get());
    return sight;
}

std::string ModalStoreBuy::_GreyReason() const {
    // The window's own words beside the price, in coins or gems.
    if (_IsMoneyLack()) return Require<Text>("warning")->GetText();
    // The order settles the reason by elimination. For an unlimited offer with a price,
    // CalcStockNum's money bound is at least 1, so a count of 0 can come only from the warehouse
    // room.
    if (_offer->IsLimited()) return Localize("在庫がありません。入荷をお待ちください。");
    return Localize("倉庫がいっぱいです。空きを作ってから購入してください。");
}

// The item has to be both movable and placeable. On a sub farm it must also be a storehouse or an
// exterior item, with no expiry and no valid manage period.
bool ModalStoreBuy::_CanBePut() const {
    if (!_item->Attribute.isShift || !_item->Spot.isPut) return false;
    if (!Farm::IsMySubFarmShown()) return true;
    return (_item->Attribute.isStoreHouse || _item->Attribute.exterior != 0) && _item->Info.expirationMinute == 0 &&
           !Utility::IsValidIdManagePeriodId(_item->Info.managePeriodId);
}

Routine ModalStoreBuy::_OnClose() {
    co_await NextFrame();
    _SceneDelete(ResultType::Close);
}

Routine ModalStoreBuy::_OnPut() {
    co_await NextFrame();
    if (Farm::IsMyFarmShown()) {
        // Nothing is bought here: the window closes with ResultType::Put, and the argument carries
        // that choice out. Away from the player's own farm a message appears instead and the
        // window stays open.
        _SceneDelete(ResultType::Put);
    } else {
        ModalCommon::Create(Utility::GetCommonText(TextLabel::COMMON_MODAL_CANT_RUN_MY_FARM), {}, false, MessageOrder);
    }
}

Routine ModalStoreBuy::_OnSCTA() {
    // Times of 0 or less mean that the offer has no such bound, and they are passed on as no
    // value.
    const auto ifSet = [](int time) { return time > 0 ? std::optional<std::int64_t>(time) : std::nullopt; };
    const auto loading =
        ModalSCTransactionAct::Create(_item->Info.CommonName(), _selectNum, _TotalPrice(), ifSet(_offer->saleTime),
                                      ifSet(_offer->endTime), MessageOrder, _isStore);
    co_await Until([&] { return !loading || loading->IsDone(); });
}

Routine ModalStoreBuy::_OnBuy() {
    co_await (_isStore ? _ConnectMarketBuy() : _ConnectShopBuy());
    // The window closes with ResultType::Buy after a refusal too. ResultUserMarket, which _Connect
    // sets on success, tells the two apart.
    _SceneDelete(ResultType::Buy);
}

Routine ModalStoreBuy::_ConnectMarketBuy() {
    HoldNotices(true);
    // Lifts the hold on notices if the purchase is refused. After a success the receipt's callback
    // takes over that duty, and Dismiss keeps the guard from releasing the notices while the
    // receipt is still up.
    ScopeExit release([] { HoldNotices(false); });
    co_await _Connect(Make<ActionMarketBuy>(_offer->BuyId, _selectNum));
    if (!_sceneArg->ResultUserMarket) co_return;
    UICommonMessage::Create(_Receipt(), [](Ref<Scenes::SceneArgument>) { HoldNotices(false); }, MessageOrder);
    release.Dismiss();
}

Routine ModalStoreBuy::_ConnectShopBuy() {
    const auto action = Make<ActionShopBuy>(_offer->BuyId, _selectNum);
    // _Connect takes the action by its market type, so the shop action is kept here to read the
    // bought items from it afterwards.
    co_await _Connect(action);
    if (!_sceneArg->ResultUserMarket) co_return;
    // The empty test protects the front() below. An item that can be used now gets the use window
    // in place of the receipt, and CallbackEnd is handed on to it.
    if (!action->GetBuyItems().empty() && CanBeUsedNow(_item)) {
        ModalUseItem::Create(action->GetBuyItems().front(), _ItemsBought(), _money, _HeldMoney(), _sceneArg->ThumbMgr,
                             _sceneArg->CallbackEnd);
    } else {
        UICommonMessage::Create(_Receipt(), {}, MessageOrder);
    }
}

// Takes the new offers, or shows the refusal.
Routine ModalStoreBuy::_Connect(Ref<ActionMarketBuy> action) {
    // The receipt names the quantity, which must not change meanwhile.
    _dropdown->SetInteractable(false);
    // The action's Result is read after the loading wait, once the request has run. The dropdown
    // is not enabled again, since _OnBuy closes the window whether or not the purchase succeeds.
    LoadUnitActions::Queue(action);
    co_await Utility::SyncLoading();
    if (action->Result->IsOk()) {
        GameManager::PlaySE(MrlSE::se0014);
        _sceneArg->ResultUserMarket = action->userMarket;
    } else {
        UICommonMessage::Create(action->Result->Message, {}, MessageOrder);
    }
}

std::string ModalStoreBuy::_Receipt() const {
    const int cap = _isStore ? DenyDisplayMax : JewelDisplayMax;
    std::string text = ScreenOperations::ReplaceTextNum(StoreText(TextLabel::STORE_BUY_ITEMS), _ItemsBought());
    text = Strings::Replace(text, "#name#", _item->Info.CommonName());
    text = Strings::Replace(text, "#kind#",
                            Utility::GetCommonText(_isStore ? TextLabel::COMMON_DENY : TextLabel::COMMON_JEWEL));
    // _money still holds the balance from the opening, while _HeldMoney reads the profile as it is
    // now. If 1200 was held then and 900 is held now, the receipt names those two numbers.
    text = Strings::Replace(text, "#before#", Utility::GetNumString(_money, cap, false));
    text = Strings::Replace(text, "#after#", Utility::GetNumString(_HeldMoney(), cap, false));
    // A bought companion waits in the warehouse and joins only once placed: the party's list does not offer it before.
    if (_item->IsOtomo()) text += "\n" + Localize("倉庫で待っています。牧場に置くと、おともの仲間になります。");
    return text;
}

void ModalStoreBuy::_SceneDelete(ResultType result) {
    // Stored before the scene is deleted, so that the argument already carries the result when the
    // window goes.
    _sceneArg->Result = result;
    DeleteScene();
}

}  // namespace MrlApp::Scenes::Store
