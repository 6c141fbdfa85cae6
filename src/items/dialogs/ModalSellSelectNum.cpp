/*
 * Opens a modal that offers a list of amounts for one item and gives the chosen number back
 * through the argument it was opened with. Create packs the request into that argument, and
 * OnStart works out the amount on hand, the unit price and the preselected number before it fills
 * the card, the dropdown and the time limit. Each new dropdown index goes through _Choose, which
 * keeps the number and renews the total. Confirming writes the number back while the modal closes.
 * With exchange data the same steps count in lots of a material and total points in place of
 * money.
 */
#include "items/dialogs/ModalSellSelectNum.h"

#include "core/dialogs/UIUtility.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "texts/Common.h"
#include "ui/thumbnails/ItemThumbnail00.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Parts::UI {

REGISTER_COMPONENT(ModalSellSelectNum);

namespace {

constexpr int MostSteps = 10;

}  // namespace

void ModalSellSelectNum::Create(const Ref<IItemDataData>& data, int num, const Ref<ThumbnailManager>& thumbMgr,
                                const SceneArgument::Handler& actionEnd, int sortOrder,
                                const Ref<ExchengeData>& exchange, int limit, bool isAmount) {
    const auto argument = Make<ModalSellSelectNumArgment>();
    argument->Data = data;
    argument->Select = num;
    argument->ThumbMgr = thumbMgr;
    argument->CallbackEnd = actionEnd;
    argument->SortOrder = sortOrder;
    argument->Exchange = exchange;
    argument->Limit = limit;
    argument->IsAmount = isAmount;
    AddScene<ModalSellSelectNum>(argument);
}

std::vector<std::string> ModalSellSelectNum::CreateNumStringList_Stack(int max, int stack) {
    // The check on stack comes first and keeps a zero from reaching the division. With max 25 and
    // stack 10 there are 2 steps, "10" and "20"; with max 150 the 15 possible steps are cut to 10,
    // ending at "100".
    const int steps = stack > 0 ? std::min(max / stack, MostSteps) : 0;
    if (steps < 1) return {"0"};
    std::vector<std::string> numbers;
    for (int step = 1; step <= steps; ++step) numbers.push_back(std::to_string(step * stack));
    return numbers;
}

Routine ModalSellSelectNum::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArg = args.As<ModalSellSelectNumArgment>();
    if (!_sceneArg) co_return;

    const Ref<IItemDataData> entry = _sceneArg->Data;
    const Ref<ExchengeData> exchange = _sceneArg->Exchange;
    const Ref<FarmItem> master = Utility::GetItemData(entry->GetId());
    // An exchange names its own material, so the warehouse is searched by that id and the entry's
    // own item is not used.
    const Ref<UserFarmItem> item = exchange
                                       ? GameManager::UserData->Farm->GetWarehouseItemByFarmItemId(exchange->materialid)
                                       : entry->GetUserFarmItem();
    // The amount on hand has three sources, and the later one wins: the entry's quantity, a Limit
    // above 0, and the exchange's own count, which replaces both.
    int have = _sceneArg->Limit > 0 ? _sceneArg->Limit : entry->GetQuantitiy();
    if (exchange) have = exchange->have;
    // With nothing held but master data known, the price comes straight from the master's market
    // entry. Otherwise ModalSaleCheck works it out, so this modal uses the same unit price as the
    // sale check.
    _price = !item && master ? master->Market.addDeny : ModalSaleCheck::UnitPrice(item, master);
    // Must be set before _ShowItem and _SetupDropdown run, as both read it.
    _selectNum = _sceneArg->Select;

    const auto canvas = SetUICanvas(CanvasName, _sceneArg->SortOrder);
    // Remembers who owns the thumbnail manager: one passed in belongs to the opener and is left
    // alone on closing, one made here is disposed of in _OnActionSelect.
    _isNewThumbMgr = !_sceneArg->ThumbMgr;
    _thumbMgr = _isNewThumbMgr ? Make<ThumbnailManager>() : _sceneArg->ThumbMgr;
    _SetupButtons();
    _ShowItem(item, master, have);
    _SetupDropdown(have);
    Require("total_amount")->SetActive(_sceneArg->IsAmount && have > 0);
    _ShowTimeLimit(item);
    canvas->SetActive(true);
}

void ModalSellSelectNum::_SetupButtons() {
    _clickEvents = Make<ClickEvents>();
    _clickEvents->AddClick(0, Require<Button>("BTN_kettei"), Bind(this, &ModalSellSelectNum::_OnActionSelect));
}

void ModalSellSelectNum::_ShowItem(const Ref<UserFarmItem>& item, const Ref<FarmItem>& master, int have) {
    const auto card = Require("CV_ItemThumbnail_00");
    _itemThumbnail = Make<ItemThumbnail00>(card, _thumbMgr, ItemThumbnail00::KeyAction{}, ItemThumbnail00::KeyAction{});
    std::string name;
    if (item) {
        // The card shows the preselected number, or everything on hand when none was given: Select
        // 0 with 7 on hand shows 7.
        _itemThumbnail->SetWarehouseData(item, _selectNum > 0 ? _selectNum : have);
        name = item->Name();
    } else if (master) {
        // Without a held item there is no warehouse data for the card, so the picture and the name
        // are taken from master data.
        if (const auto look = Utility::GetItemResourceData(master, Season::Unknown))
            _thumbMgr->LoadImage(card->Require<RawImage>("IMG_Item"), look->thumbnail);
        name = master->Info.CommonName();
    }
    for (const char* label : {"TX_itemName", "TX_ItemName"}) Require<Text>(label)->SetPlainText(name);
}

void ModalSellSelectNum::_SetupDropdown(int have) {
    // An exchange goes in lots of its minimum. A minimum of 1 or less needs no lots and gets the
    // plain list.
    const int step = _sceneArg->Exchange ? _sceneArg->Exchange->min : 1;
    const auto numbers = step > 1 ? CreateNumStringList_Stack(have, step) : Utility::CreateNumStringListAll(have);
    const auto dropdown = Require<Dropdown>("DD_num");
    dropdown->ClearOptions();
    dropdown->AddOptions(numbers);
    // The options are texts, so the preselection is matched as text. With a minimum of 5 and 23 on
    // hand the list is 5, 10, 15, 20, and a preselected 10 gives index 1. A number that is not in
    // the list leaves the dropdown's value as it is.
    const auto chosen = std::ranges::find(numbers, std::to_string(_selectNum));
    if (chosen != numbers.end()) dropdown->SetValue(static_cast<int>(chosen - numbers.begin()));
    // The callback keeps its own copy of the list, so an index is read against the same texts that
    // filled the dropdown, even after this method has returned.
    Watch(
        this, [dropdown] { return dropdown->Value(); },
        Bind(this, [this, numbers](int index) { _Choose(std::stoi(numbers.at(index))); }));
}

// For an exchange with min 5 and point 20, choosing 15 gives 15 / 5 * 20 = 60 points; for a sale
// at a unit price of 30, choosing 4 gives 120.
void ModalSellSelectNum::_Choose(int num) {
    _selectNum = num;
    const Ref<ExchengeData>& exchange = _sceneArg->Exchange;
    UIUtility::SetBeforeAfterOneParams(Require("total_amount"), exchange ? DataType::Point : DataType::Deny,
                                       exchange ? exchange->PointsFor(num) : num * _price);
}

void ModalSellSelectNum::_ShowTimeLimit(const Ref<UserFarmItem>& item) {
    // A time of 0 stands for no limit, which also covers the case without a held item; the limit
    // is then hidden and no countdown starts.
    const std::int64_t expireTime = item ? item->expireTime : 0;
    Require("Erase_limit")->SetActive(expireTime > 0);
    if (expireTime <= 0) return;
    const std::string until = Utility::GetCommonText(TextLabel::COMMON_UNTIL);
    Require<Text>("TX_limit")->SetText(Strings::Replace(until, "#time#", Utility::UnixTimeToDateAndTime(expireTime)));
    // Holds the expiry time by value, so the countdown does not depend on the item. It stops at 0
    // once the time has passed.
    Watch(
        this, [expireTime] { return std::max(static_cast<int>(expireTime - Utility::NowUT()), 0); },
        [label = Require<Text>("TX_Time")](int left) {
            label->SetText(Utility::GetRemainingTime(left, true, 2, true));
        });
}

Routine ModalSellSelectNum::_OnActionSelect() {
    // Touches stay blocked while it closes, so that the number cannot change after it was confirmed.
    co_await CloseWithAnimation(Bind(this, [this] {
        // This is the argument object that Create filled, so the opener finds the answer in
        // Select.
        _sceneArg->SetSelect(_selectNum);
        if (_isNewThumbMgr) _thumbMgr->Dispose();
        _itemThumbnail = nullptr;
    }));
}

}  // namespace MrlApp::Parts::UI
