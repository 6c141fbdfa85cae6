/*
 * Runs the dialog that trades points for a chosen number of units of one offer. Create parks the
 * offer and the callback in statics and adds the scene; OnStart then finds the parts, fills in the
 * offer, builds the count dropdown and refreshes the figures. Each change of the dropdown goes
 * through SelectGetCnt to UpdatePageInfo, which recomputes cost, balance and grey covers. Buying
 * sends the requests from a coroutine, and both buying and closing end in EndFunc_CloseExhange,
 * which deletes the scene and reports back.
 */
#include "items/point/PtModalItemExchange.h"

#include "actions/CraftActions.h"
#include "common/Localize.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/sound/MrlSound.h"
#include "data/TextLabel.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RawImage.h"
#include "texts/Common.h"
#include "texts/Exchange.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Point {

using namespace TextLabel;
using Parts::Utility;

namespace {

// The arrow between the balance before and after.
constexpr auto PartsUseArrow = "arrow";

}  // namespace

REGISTER_COMPONENT(PtModalItemExchange);

// The scene is added with an empty SceneArgument, so the statics are the way the offer reaches
// OnStart and must be set before AddScene. `data` must not be null, since SetItemInfo dereferences
// it unchecked. A second call while a window is open replaces the offer under it.
void PtModalItemExchange::Create(const Ref<UserCraftItem>& data, const EndAction& actionHome,
                                 const Handle<SceneObject>& parentCanvas) {
    _itemData = data;
    _actionEnd = actionHome;
    _parentCanvas = parentCanvas;
    AddScene<PtModalItemExchange>(Make<SceneArgument>());
}

// Takes the smallest of the limits that apply. With 1000 points at 150 each the points allow 6; a
// limit of 5 with 2 already made leaves 3; a warehouse at 98 of 100 leaves 2, which is returned. A
// price of 0 gives 0 and avoids the division. The stock limit counts from 1 up, and a smaller
// numLimited means no limit. The inner max keeps an overdrawn stock or an overfull warehouse from
// making the result negative.
int PtModalItemExchange::LargestCount(int point, int usePoint, const UserCraftItem& offer, bool countsInWarehouse,
                                      int warehouseNum, int warehouseMax) {
    int n = usePoint == 0 ? 0 : point / usePoint;
    n = std::min(n, CFG_UpCntMax);
    if (offer.numLimited >= 1) n = std::min(n, std::max(0, offer.numLimited - offer.numMake));
    if (countsInWarehouse) n = std::min(n, std::max(0, warehouseMax - warehouseNum));
    return n;
}

// Spending down to exactly 0 points is allowed; a balance of -1 is not. An offer limited to 5 with
// 5 made is sold out, while one with numLimited 0 never fails the stock test. GreyReason names
// these same conditions, so a new one here needs its own message there.
bool PtModalItemExchange::IsDisabled(int after, const UserCraftItem& offer, int warehouseNum, int warehouseMax) {
    return warehouseNum >= warehouseMax || after < 0 ||
           (offer.numLimited >= 1 && offer.numLimited - offer.numMake <= 0);
}

Routine PtModalItemExchange::OnStart(Ref<SceneArgument>) {
    co_await GameManager::Ready();
    SetModalSceneData(SceneName, CanvasName, ThisModalOrder);
    // The labels must be loaded before SetItemInfo asks for them through GetGameText.
    co_await GetTextUnitData(FILE_EXCHANGE);
    // Pushes stay off until the window is filled and shown, so a tap cannot start an exchange with
    // the price or count still unset.
    SetPushEnable(false);
    SetPushButon(BtnClose, Bind(this, &PtModalItemExchange::BtnFuncClose), CanvasName);
    SetPushButon(BtnYameru, Bind(this, &PtModalItemExchange::BtnFuncClose), PartsBtnGroup);
    SetPushButon(BtnBuy, Bind(this, &PtModalItemExchange::BtnFuncExcahnge), BtnBuyTop);
    // The grey covers say why they wait, where a tap on them went unanswered.
    for (const char* cover : {BtnBuyOff, BtnLayoutOff})
        if (const auto button = GetGameObject(cover)->GetComponent<Button>())
            button->onClick.Add(this, Bind(this, [this] {
                                    GameManager::PlaySE(MrlSE::se0003);
                                    Parts::UI::UICommonMessage::Create(GreyReason(), {}, UISortOrder::MessageOnModal);
                                }));
    // The order from here matters: InitInfoObject finds the parts the others write to, SetItemInfo
    // sets _usePoint, InitDropdown needs that price for its limit, and UpdatePageInfo needs both
    // the price and the count.
    InitInfoObject();
    // A word over the window leaves the points held, the cost and the balance or the shortfall in sight.
    Parts::UI::UICommonMessage::KeepInSight(this, [self = Handle<PtModalItemExchange>(this)] {
        std::optional<Parts::UI::WordSight> sight;
        const auto canvas = self ? self->GetGameObject(CanvasName) : nullptr;
        if (!canvas || !canvas->IsActive()) return sight;
        sight.emplace();
        for (const char* name : {PartsTotalPoint, PartsIconPrice, PartsWarning, PartsUsePoint})
            sight->Keep(self->GetGameObject(name).Get());
        for (const char* name : {PartsBtnGroup, PartsTtlBar}) sight->Avoid(self->GetGameObject(name).Get());
        return sight;
    });
    SetItemInfo();
    InitDropdown();
    UpdatePageInfo();
    SetActiveObject(CanvasName, true);
    SetPushEnable(true);
}

void PtModalItemExchange::InitInfoObject() {
    _pageInfo = Make<PageInfoObj>();
    _pageInfo->text_point_total = GetGameObject(TextTotalPoint, PartsTotalPoint);
    const auto balance = GetGameObject(PartsUsePoint);
    // The before and after texts share one object name, so the parent given with each lookup is
    // what tells them apart.
    _pageInfo->text_point_bf = GetGameObject(TextUsePoint, PartsUseBf, balance);
    _pageInfo->text_point_af = GetGameObject(TextUsePoint, PartsUseAf, balance);
    _pageInfo->obj_overflow_bf = GetGameObject(PartsOverflow, PartsUseBf);
    _pageInfo->obj_overflow_af = GetGameObject(PartsOverflow, PartsUseAf);
    _pageInfo->obj_warning = GetGameObject(PartsWarning);
    const auto buttons = GetGameObject(PartsBtnGroup);
    _pageInfo->obj_btn_layout_off = GetGameObject(BtnLayoutOff, BtnLayoutTop, buttons);
    _pageInfo->obj_btn_buy_off = GetGameObject(BtnBuyOff, BtnBuyTop, buttons);
    _pageInfo->dd_getNum = GetDropDownComponent(PartsGetCntDD, PartsPrice);
    // The handler receives the position in the dropdown, not the count; SelectGetCnt translates it
    // through _getCntList.
    Watch(
        this, [dropdown = _pageInfo->dd_getNum] { return dropdown->Value(); },
        Bind(this, &PtModalItemExchange::SelectGetCnt));
}

void PtModalItemExchange::SetItemInfo() {
    const UserCraftItem& offer = *_itemData;
    const UserProfile& profile = *GameManager::UserData->Profile;
    // Stays null for an offer that is not a farm item, which therefore shows no expiry.
    const Ref<FarmItem> master = offer.type == DataType::Farm ? Utility::GetItemData(offer.id) : nullptr;
    const auto shown = Utility::GetUtilityItemData(offer.type, offer.id, 1);
    SetActiveObject(BtnLayoutTop, false);
    SetTextMesh(TextWarning, GetGameText(EXCHANGE_ITEM_WARNING), PartsWarning);
    SetTextMesh(TextTitle, GetGameText(EXCHANGE_ITEM_TITLE), PartsTtlBar);
    SetTextMesh(
        TextWarehouse,
        ReplaceTextMinMax(Utility::GetCommonText(COMMON_FMT_MIN_MAX), profile.warehouseNum, profile.warehouseMax),
        PartsWarehouse);
    ThumbMgr()->LoadImage(GetRawImageComponent(ImgThumnail, PartsIconTop), shown->Thumbnail);
    SetTextMesh(TextItemName, shown->Name);
    SetTextMesh(TextSetumei, shown->Desc);
    SetTextMesh(TextIconWare, std::to_string(GameManager::UserData->Farm->GetWarehouseItemHaveNum(offer.id)),
                PartsIconWare);
    SetTextMesh(TextIconSet, ReplaceTextNum(Utility::GetCommonText(COMMON_FMT_NUM), offer.quantity));

    // The price of one unit is the quantity of the last material, or 0 when the offer has none.
    // The cap on the next line touches just the text; the sums use the full value.
    _usePoint = offer.Materials.empty() ? 0 : offer.Materials.back()->quantity;
    SetTextMesh(TextIconPoint, Format::Grouped(std::min(_usePoint, DisplayMax)), PartsIconPrice);

    const bool hasPeriod = master && master->Info.expirationMinute > 0;
    SetActiveObject(PartsLimit, hasPeriod);
    // The moment an item received now would expire.
    if (hasPeriod)
        SetTextMesh(TextLimit,
                    GetTimeString(Clock::UnixSeconds() + master->Info.expirationMinute * 60, "yyyy MM/dd HH:mm") +
                        GetGameText(EXCHANGE_ITEM_LIMITEND));

    const bool hasStock = offer.numLimited >= 1;
    SetActiveObject(PartsStock, hasStock);
    if (hasStock) {
        SetTextMesh(TextStockNum, std::to_string(offer.numLimited), PartsStock);
        SetTextMesh(TextStockTtl, GetGameText(EXCHANGE_ITEM_STOCKNUM), PartsStock);
        SetActiveObject(TextArrivalNum, false, PartsStock);
        SetActiveObject(TextArrival, false, PartsStock);
    }
    SetTextMesh(_pageInfo->text_point_bf, std::to_string(profile.point));
    SetActiveObject(_pageInfo->obj_overflow_bf, profile.point > DisplayMax);
}

void PtModalItemExchange::InitDropdown() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    const Ref<FarmItem> master = _itemData->type == DataType::Farm ? Utility::GetItemData(_itemData->id) : nullptr;
    // Farm items marked isExclusion, and offers of other types, do not have their count held down
    // by the room left in the warehouse.
    const bool countsInWarehouse = master && !master->Attribute.isExclusion;
    const int n = LargestCount(profile.point, _usePoint, *_itemData, countsInWarehouse, profile.warehouseNum,
                               profile.warehouseMax);
    const auto dropdown = _pageInfo->dd_getNum;
    dropdown->ClearOptions();
    _getCntList.clear();
    // When not even one unit can be had, the list still offers 1, so the window can show the price
    // of one and how the balance falls short.
    std::vector<std::string> choices = n > 0 ? Utility::CreateNumStringList(n) : std::vector<std::string>{"1"};
    for (const auto& choice : choices) _getCntList.push_back(std::stoi(choice));
    dropdown->AddOptions(choices);
    // The first option is taken to be 1, so the choices have to start there. Nothing is redrawn
    // here; OnStart calls UpdatePageInfo next.
    _itemGetCnt = 1;
    dropdown->SetValueWithoutNotify(0);
}

// With 1000 points and 3 units at 200, the total is 600 and the balance 400. At 400 a unit the
// total is 1200 and the balance -200, which brings up the warning and hides the after side with
// its arrow.
void PtModalItemExchange::UpdatePageInfo() {
    const UserProfile& profile = *GameManager::UserData->Profile;
    const int total = _itemGetCnt * _usePoint;
    const int after = profile.point - total;
    SetTextMesh(_pageInfo->text_point_total, std::to_string(total));
    SetTextMesh(_pageInfo->text_point_af, std::to_string(after));
    SetActiveObject(_pageInfo->obj_overflow_af, after > DisplayMax);
    SetActiveObject(_pageInfo->obj_warning, after < 0);
    // A balance below nothing can never be: while the points fall short, the warning stands in for it.
    const auto balance = GetGameObject(PartsUsePoint);
    SetActiveObject(GetGameObject(PartsUseAf, balance), after >= 0);
    SetActiveObject(GetGameObject(PartsUseArrow, balance), after >= 0);
    const bool isDisabled = IsDisabled(after, *_itemData, profile.warehouseNum, profile.warehouseMax);
    SetActiveObject(_pageInfo->obj_btn_layout_off, isDisabled);
    SetActiveObject(_pageInfo->obj_btn_buy_off, isDisabled);
}

// Meant for a tap on a grey cover, so it assumes IsDisabled holds. Points are tested first, then
// stock, and a full warehouse is what remains; with several causes at once the first is the one
// named.
std::string PtModalItemExchange::GreyReason() const {
    const UserProfile& profile = *GameManager::UserData->Profile;
    if (profile.point - _itemGetCnt * _usePoint < 0) return GetGameText(EXCHANGE_ITEM_WARNING);
    if (_itemData->numLimited >= 1 && _itemData->numLimited - _itemData->numMake <= 0)
        return Localize("この交換はもう在庫がありません。");
    return Localize("倉庫がいっぱいです。空きを作ってから交換してください。");
}

void PtModalItemExchange::SelectGetCnt(int idx) {
    // A position outside the list leaves the count as it was. The sound plays just when the count
    // really changes, but the figures are refreshed either way.
    if (idx >= 0 && idx < CountOf(_getCntList)) {
        const bool isChange = _itemGetCnt != _getCntList[idx];
        _itemGetCnt = _getCntList[idx];
        if (isChange) GameManager::PlaySE_OK();
    }
    UpdatePageInfo();
}

void PtModalItemExchange::BtnFuncExcahnge() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_OK();
    StartRoutine(this, ConnectFunc_Exchange());
}

Routine PtModalItemExchange::ConnectFunc_Exchange() {
    std::string text = GetGameText(EXCHANGE_ITEM_EXCHANGE_END);
    bool isErr = false;
    const auto shown = Utility::GetUtilityItemData(_itemData->type, _itemData->id, 1);
    // Both balances are worked out before any request is sent, so the message covers the whole
    // order: 3 units at 200 from 1000 points read as 1,000 and 400.
    const int before = GameManager::UserData->Profile->point;
    const int after = before - _itemGetCnt * _usePoint;
    // Each unit is a separate request for a quantity of 1, awaited before the next begins.
    for (int i = 0; i < _itemGetCnt; ++i) {
        const auto action = Make<Parts::ActionExchangePointForItemExe>(_itemData->OpusId, 1);
        co_await action->ASyncExecute();
        if (action->Result->IsOk()) {
            text = ReplaceTextName(text, shown->Name);
            text = ReplaceTextNum(text, _itemGetCnt);
            text = ReplaceTextMinMax(text, Format::Grouped(before), Format::Grouped(after));
        } else {
            isErr = true;
            text = action->Result->Message;
        }
    }
    EndFunc_CloseExhange(true, text, isErr);
}

void PtModalItemExchange::BtnFuncClose() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE_Cansel();
    EndFunc_CloseExhange(false, "", false);
}

void PtModalItemExchange::EndFunc_CloseExhange(bool isExchange, std::string msg, bool isErr) {
    // The callback is copied first because its receiver may call Create again, which overwrites
    // _actionEnd while the call is still running. Nothing of the window itself is used after
    // SceneDelete.
    const EndAction action = _actionEnd;
    GameManager::SceneDelete(SceneName);
    action.CallIfSet(isExchange, std::move(msg), isErr);
}

}  // namespace MrlApp::Scenes::Point
