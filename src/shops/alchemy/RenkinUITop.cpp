/*
 * Runs the alchemy screen from the request for the shop list to handing a draw's outcome to the
 * result screen. The start coroutine waits for the texts and the list, fills a banner per shop and
 * selects a first one. A tap on a banner comes back through _OnShopChange, which gives the shop to
 * the detail panel before UpdateButton lays its prices on the draw buttons. A tap on a button
 * leads to ExecuteAction, directly or through a confirmation for jewels, and RefreshShops later
 * brings the screen back. Closing goes through _SceneDelete, which takes effect once.
 */
#include "shops/alchemy/RenkinUITop.h"

#include "common/GameExtention.h"
#include "common/Localize.h"
#include "common/loader/LoadConfig.h"
#include "core//dialogs/ModalCommon.h"
#include "core/Screens.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/sound/MrlSound.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shops/alchemy/ModalRenkinUIConfirm.h"
#include "shops/alchemy/ModalRenkinUIDetail.h"
#include "shops/alchemy/RenkinDetail.h"
#include "shops/alchemy/RenkinResultUI.h"
#include "ui/DownloadImage.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Renkin {

using namespace Parts::Alchemy;
using Global::MrlSE;
using Parts::ActionAlchemy;
using Parts::UI::ModalCommon;

REGISTER_COMPONENT(RenkinBanner);
REGISTER_COMPONENT(RenkinButton);
REGISTER_COMPONENT(RenkinUITop);

namespace {

constexpr int ConfirmOrder = UISortOrder::ItemDetailOnModal;
// Caps handed to GetNumString for the amount held. SetPossessionNum starts from JewelCap, so RP,
// tickets and items share it, and changes the cap for Piyometal alone.
constexpr int JewelCap = 99'999;
constexpr int PiyometalCap = 999'999;
// The slot takes the numbers from 1 to BannerTemplateCount, so the lookups run from banner1 to
// banner6.
constexpr auto BannerPath = "Scroll View_Banner/Viewport/Content/banner{}";

// Lookups by path may find nothing and callers pass the handle on unchecked, so an absent object
// is skipped here.
void ShowIf(const Handle<SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

int WarehouseCount(int itemId) { return GameManager::UserData->Farm->GetWarehouseItemHaveNum(itemId); }

std::string ItemThumbnail(int itemId) { return Utility::GetUtilityItemData(DataType::Farm, itemId, 1)->Thumbnail; }

}  // namespace

// ---- A banner

void RenkinBanner::Initialize() {
    // SetShop calls this again on each refresh, and the flag keeps a second OnChange handler from
    // being added to the toggle.
    if (std::exchange(_isInitialized, true)) return;
    SelectFrame = Owner()->Find("RIMG_banner/IMG_select_frame");
    _RIMG_banner = Find<RawImage>("RIMG_banner");
    _Tgl = Owner()->GetComponent<Toggle>();
    if (_Tgl) _Tgl->onValueChanged.Add(this, Bind(this, &RenkinBanner::OnChange));
}

void RenkinBanner::SetShopData(const Ref<Shop>& shop, const ShopChange& action) {
    ShopData = shop;
    ChangeCallback = action;
    LoadBannerImage(Common::Loader::LoadConfig::DownloadURL + shop->BannerImgPath);
}

void RenkinBanner::LoadBannerImage(const std::string& path) {
    if (_RIMG_banner) DownloadImage::LoadImage(_RIMG_banner, path);
}

void RenkinBanner::OnChange(bool isOn) {
    // A tap arrives with IsSelect still false and reports the shop. When SetSelectActive switches
    // the toggle on, IsSelect is already true and nothing is reported, so a selection made by code
    // does not loop back into _OnShopChange.
    if (isOn && !IsSelect) {
        ChangeCallback.CallIfSet(ShopData);
    } else if (!isOn) {
        // Clearing the flag when the toggle goes off lets the next tap on this banner report its
        // shop again.
        IsSelect = false;
    }
}

void RenkinBanner::SetSelectActive(bool isSelect) {
    if (!SelectFrame) return;
    SelectFrame->SetActive(isSelect);
    if (!isSelect) return;
    // Set before the toggle is switched: if SetIsOn raises OnChange at once, a flag that was still
    // false would make the change look like a tap.
    IsSelect = true;
    if (_Tgl) _Tgl->SetIsOn(true);
}

// ---- A draw button

void RenkinButton::Initialize(const ClickCallback& callback, const Ref<ThumbnailManager>& thumbMgr) {
    _Callback = callback;
    _thumbMgr = thumbMgr;
    IconGem = Owner()->Find("IMG_icon_ravedaravo");
    IconTicket = Owner()->Find("IMG_icon_renkinTicket");
    IconPiyo = Owner()->Find("IMG_icon_piyometal");
    IconRP = Owner()->Find("IMG_icon_RP");
    IconItem = Find<RawImage>("RIMG_icon_item");
    LimitedImage = Owner()->Find("IMG_icon_platinum");
    HalfPriceImage = Owner()->Find("IMG_icon_half");
    NumText = Find<Text>("TXM_renkin");
    PriceText = Find<Text>("TX_num");
    Owner()->GetComponent<Button>()->onClick.Add(this, Bind(this, &RenkinButton::_OnClick));
    // The grey draw says what it lacks, where a tap with too few tickets or points went unanswered.
    Owner()->GetComponent<Button>()->onRefusedClick.Add(this, Bind(this, &RenkinButton::_OnShort));
}

// Answers a tap on a greyed button. An item price is worded with its numbers if its master data is
// found, and otherwise falls through to the general item sentence in the switch. A jewel price
// ends silently in the default case, as UpdateButton does not grey jewel buttons.
void RenkinButton::_OnShort() {
    if (!_Price) return;
    std::string_view why;
    // The item is named with what the draw takes and what is held, as the draw button shows only its picture.
    if (_Price->PayType == PayType::Item) {
        const auto master = Utility::GetItemData(_itemId);
        if (master) {
            GameManager::PlaySE(MrlSE::se0003);
            std::string words = Localize("#name#が足りません。この錬金には#num#個いりますが、倉庫には#have#個です。");
            words = Strings::Replace(words, "#num#", std::to_string(_Price->GachaPrice));
            words = Strings::Replace(words, "#have#", std::to_string(WarehouseCount(_itemId)));
            // The name goes in last, so that nothing inside it can be taken for #num# or #have#.
            words = Strings::Replace(words, "#name#", master->Info.CommonName());
            Parts::UI::UICommonMessage::Create(words, {}, UISortOrder::ItemDetail);
            return;
        }
    }
    switch (_Price->PayType) {
        case PayType::Ticket: why = "錬金チケットが足りません。"; break;
        case PayType::Piyometal: why = "ひよこメダルが足りません。"; break;
        case PayType::RP: why = "レイドポイントが足りません。"; break;
        case PayType::Item: why = "この錬金に使うアイテムが足りません。"; break;
        default: return;
    }
    GameManager::PlaySE(MrlSE::se0003);
    Parts::UI::UICommonMessage::Create(Localize(why), {}, UISortOrder::ItemDetail);
}

// Has to run before a button is reused. SetType would correct the pay icons by itself, but
// SetLimitImage and SetHalfPriceImage can only switch a badge on, so one from the previous shop
// would stay.
void RenkinButton::ResetBtn() {
    for (const auto& object : {IconGem, IconTicket, IconPiyo, IconRP, LimitedImage, HalfPriceImage})
        ShowIf(object, false);
    if (IconItem) ShowIf(IconItem->Owner(), false);
}

void RenkinButton::SetType(PayType type) {
    ShowIf(IconGem, type == PayType::Jewel);
    ShowIf(IconTicket, type == PayType::Ticket);
    ShowIf(IconPiyo, type == PayType::Piyometal);
    ShowIf(IconRP, type == PayType::RP);
    if (IconItem) ShowIf(IconItem->Owner(), type == PayType::Item);
}

void RenkinButton::SetText(int num, int price) {
    if (NumText) NumText->SetText(Format::Fill(Localize("<size=44>{0}</size>回錬金"), num));
    if (PriceText) PriceText->SetText(std::to_string(price));
}

// Needs a non-null price. The item id matters for item prices: it picks the picture here, and
// _OnShort looks up the name and the stored count with it.
void RenkinButton::SetData(const Ref<Shop>& shop, const Ref<Price>& price, int itemId) {
    _Shop = shop;
    _Price = price;
    _itemId = itemId;
    SetType(price->PayType);
    SetText(price->GachaCount, price->GachaPrice);
    if (price->SpecialType == SpecialType::LastPlatinum) SetLimitImage();
    if (price->PayType == PayType::Item && IconItem && _thumbMgr) _thumbMgr->LoadImage(IconItem, ItemThumbnail(itemId));
}

void RenkinButton::SetLimitImage() { ShowIf(LimitedImage, true); }

void RenkinButton::SetHalfPriceImage() { ShowIf(HalfPriceImage, true); }

void RenkinButton::SetEnable(bool isEnable) { Owner()->GetComponent<Button>()->SetInteractable(isEnable); }

void RenkinButton::_OnClick() {
    GameManager::PlaySE(MrlSE::se0000);
    _Callback.CallIfSet(_Shop, _Price);
}

// ---- The screen

void RenkinUITop::Create(const Callback<>& actionEnd, int sortOrder, StartRenkinType startType, int defaultRenkinId) {
    const auto argument = Make<SceneRenkinArgument>();
    argument->SortOrder = sortOrder;
    argument->StartType = startType;
    argument->StartId = defaultRenkinId;
    argument->CallbackEnd = actionEnd;
    AddScene<RenkinUITop>(argument);
}

// Jewels fall to the default and give false, so a caller has to treat them apart. Holding exactly
// the price is enough: 10 tickets pay a price of 10.
bool RenkinUITop::CheckPrice(PayType type, int price, int itemId) {
    const auto& profile = *GameManager::UserData->Profile;
    switch (type) {
        case PayType::Piyometal: return profile.piyometal >= price;
        case PayType::RP: return profile.rp >= price;
        case PayType::Ticket: return profile.gachaTicket >= price;
        case PayType::Item: return WarehouseCount(itemId) >= price;
        default: return false;
    }
}

void RenkinUITop::SortShops(std::vector<Ref<Shop>>& shops) {
    // The sort is stable, so shops of equal Priority keep the order in which they arrived.
    std::stable_sort(shops.begin(), shops.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
}

// An id match beats a type match wherever it stands. With shops 5 (RP), 7 (RP) and 9 (Item) and an
// RP start, id 0 gives index 1 and id 9 gives index 2. A Default start whose id is not listed
// looks for Jewel shops. An empty list gives 0 as well, so the caller must check for shops before
// using the index.
int RenkinUITop::ChooseFirstShop(const std::vector<Ref<Shop>>& shops, StartRenkinType startType, int startId) {
    if (shops.empty() || (startType == StartRenkinType::Default && startId == 0)) return 0;
    const ShopType wanted = startType == StartRenkinType::RP          ? ShopType::RP
                            : startType == StartRenkinType::Piyometal ? ShopType::Piyometal
                            : startType == StartRenkinType::Item      ? ShopType::Item
                                                                      : ShopType::Jewel;
    int chosen = 0;
    bool isIdMatched = false;
    for (int i = 0; i < CountOf(shops); ++i) {
        if (shops[i]->GachaShopId == startId) {
            chosen = i;
            isIdMatched = true;
        } else if (!isIdMatched && shops[i]->Type == wanted) {
            chosen = i;
        }
    }
    return chosen;
}

Routine RenkinUITop::OnStart(Ref<SceneArgument> args) {
    SetSceneName(SceneName, CanvasName);
    co_await GameManager::Ready();
    co_await Until([] { return Farm::IsFarmFadeOutEnd(); });

    _sceneArg = args.As<SceneRenkinArgument>();
    if (!_sceneArg) _sceneArg = Make<SceneRenkinArgument>();
    EndCallback = _sceneArg->CallbackEnd;
    // Paired with the Remove in _SceneDelete.
    GameManager::GameText->Load(TextLabel::FILE_ALCHEMY);
    co_await Until([] { return GameManager::GameText->IsLoaded(TextLabel::FILE_ALCHEMY); });
    co_await Utility::SyncLoading();

    _MrlAlchemyAction = Make<ActionAlchemy>(GameManager::UserData->Profile);
    if (!_thumbMgr) _thumbMgr = Make<ThumbnailManager>();
    const auto canvas = Require<Canvas>(CanvasName);
    canvas->sortingOrder = UISortOrder::FarmOnScene;
    renkinDetail = Owner()->GetOrAddComponent<RenkinDetail>();
    co_await renkinDetail->Initialize(_thumbMgr);
    // The panel decides through IsPayTypeFillter which prices get a button, so a price change
    // there has to rebuild the buttons.
    renkinDetail->SetPriceChangeCallback(Bind(this, &RenkinUITop::UpdateButton));

    _MrlAlchemyAction->Top();
    const auto operation = _MrlAlchemyAction->ASyncExecute();
    co_await operation;
    const auto result = ActionAlchemy::GetTopResult(operation);
    if (!result->IsOk()) {
        _LeaveEmpty(result->Message);
        co_return;
    }

    SetPushButon("BTN_detail", Bind(this, &RenkinUITop::_OnOpenDetail));
    for (int no = 1; no <= BannerTemplateCount; ++no) {
        const auto banner = Owner()->Find(fmt::format(BannerPath, no));
        // Absent templates are skipped, but at least one has to be found, because SetShop clones
        // the first when shops outnumber banners.
        if (banner) BannerList.push_back(banner->GetOrAddComponent<RenkinBanner>());
    }
    ShopList = result->Shops;
    SortShops(ShopList);
    _icons[PayType::Jewel] = Owner()->Find("possession_num/IMG_icon_ravedaravo");
    _icons[PayType::Ticket] = Owner()->Find("possession_num/IMG_icon_renkinTicket");
    _icons[PayType::Piyometal] = Owner()->Find("possession_num/IMG_icon_piyometal");
    _icons[PayType::RP] = Owner()->Find("possession_num/IMG_icon_RP");
    _itemIcon = Find<RawImage>("possession_num/RIMG_icon_item");
    _icons[PayType::Item] = _itemIcon ? _itemIcon->Owner() : nullptr;
    _TX_Num = Find<Text>("possession_num/TX_Num");
    _IMG_overflow_plusObj = Owner()->Find("possession_num/TX_Num/IMG_overflow_plus");
    for (int no = 1; no <= ButtonCount; ++no) {
        const auto button = Owner()->Require(fmt::format("BTN_renkin{}", no))->GetOrAddComponent<RenkinButton>();
        button->Initialize(Bind(this, &RenkinUITop::_OnExecuteRenkin), _thumbMgr);
        RenkinBtnList.push_back(button);
    }
    SetPushButon("ScreenTitle/BTN_Home", Bind(this, &RenkinUITop::OnGotoFarm));
    SetPushButon("ScreenTitle/BTN_Help", Bind(this, &RenkinUITop::OnOpenHelp));

    // Nothing to choose from: the way back is all there is.
    if (ShopList.empty()) {
        _LeaveEmpty({});
        co_return;
    }
    SetShop();
    // _SceneDelete is bound directly, so closing through this callback does not run EndCallback,
    // unlike OnGotoFarm. _SceneDelete clears the registration again.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &RenkinUITop::_SceneDelete));
    const int first = ChooseFirstShop(ShopList, _sceneArg->StartType, _sceneArg->StartId);
    _OnShopChange(ShopList.at(first));

    // Comes after the first shop has filled the banners and buttons. The farm, whose fade-out the
    // start waited for, is faded back in along with it.
    canvas->Owner()->SetActive(true);
    SetPushEnable(true);
    Farm::FarmFadeIn();
}

void RenkinUITop::_LeaveEmpty(const std::string& message) {
    if (!message.empty()) ModalCommon::Create(message);
    // The fade-in at the end of OnStart is not reached when the start leaves early, so the farm
    // has to be brought back here.
    Farm::FarmFadeIn();
    EndCallback.CallIfSet();
    _SceneDelete();
}

// Matches banners to shops by index, which _OnShopChange relies on. With 6 templates and 8 shops,
// two copies of the first banner are added and kept; if a refresh then brings 5 shops, the last 3
// banners are hidden.
void RenkinUITop::SetShop() {
    for (int i = 0; i < CountOf(ShopList); ++i) {
        if (i >= CountOf(BannerList)) {
            const auto template_ = BannerList.at(0)->Owner();
            const auto copy = template_->Clone(template_->Parent());
            BannerList.push_back(copy->GetOrAddComponent<RenkinBanner>());
        }
        const auto& banner = BannerList[i];
        banner->Owner()->SetActive(true);
        banner->Initialize();
        banner->SetShopData(ShopList[i], Bind(this, &RenkinUITop::_OnShopChange));
        // A banner may now stand for another shop, so its old mark goes; _OnShopChange marks the
        // chosen one afterwards.
        banner->IsSelect = false;
        ShowIf(banner->SelectFrame, false);
    }
    for (int i = CountOf(ShopList); i < CountOf(BannerList); ++i) BannerList[i]->Owner()->SetActive(false);
}

void RenkinUITop::_OnShopChange(Ref<Shop> shop) {
    // A repeated report of the shop already shown is dropped, which spares the panel and the
    // buttons a rebuild.
    if (!shop || shop == CurrentShop) return;
    CurrentShop = shop;
    // Goes before UpdateButton, which asks the panel about the pay type of each price.
    renkinDetail->SetShopData(shop);
    const auto found = std::find(ShopList.begin(), ShopList.end(), shop);
    currentShopIndex = found == ShopList.end() ? 0 : static_cast<int>(found - ShopList.begin());
    for (int i = 0; i < std::min(CountOf(ShopList), CountOf(BannerList)); ++i) {
        if (i != currentShopIndex) BannerList[i]->SetSelectActive(false);
    }
    if (currentShopIndex < CountOf(BannerList)) BannerList[currentShopIndex]->SetSelectActive(true);
    UpdateButton(shop);
}

// Lays the prices that pass the panel's filter on the buttons in order and hides the buttons left
// over. If one price passes, the second button is hidden; if three pass, the third is left out.
void RenkinUITop::UpdateButton(Ref<Shop> shop) {
    if (!shop) return;
    int buttonIndex = 0;
    PayType possession = PayType::Jewel;
    for (const auto& price : shop->Prices) {
        if (buttonIndex >= CountOf(RenkinBtnList)) break;
        if (!renkinDetail->IsPayTypeFillter(price->PayType)) continue;
        const auto& button = RenkinBtnList[buttonIndex++];
        button->ResetBtn();
        button->SetData(shop, price, shop->FarmItemId);
        if (price->IsPriceDown) button->SetHalfPriceImage();
        button->Owner()->SetActive(true);
        // The jewel test is needed because CheckPrice returns false for jewels and would keep
        // those buttons grey at any balance. The other types go grey when short, and a tap then
        // reaches _OnShort.
        button->SetEnable(price->PayType == PayType::Jewel ||
                          CheckPrice(price->PayType, price->GachaPrice, shop->FarmItemId));
        // The last price laid out decides which balance is displayed; with none, it stays Jewel.
        possession = price->PayType;
    }
    for (int i = buttonIndex; i < CountOf(RenkinBtnList); ++i) RenkinBtnList[i]->Owner()->SetActive(false);
    SetPossessionNum(possession, shop->FarmItemId);
}

void RenkinUITop::SetPossessionNum(PayType type, int itemId) {
    for (const auto& [payType, icon] : _icons) ShowIf(icon, payType == type);
    const auto& profile = *GameManager::UserData->Profile;
    int amount = 0, cap = JewelCap;
    switch (type) {
        case PayType::Jewel: amount = profile.jewel; break;
        case PayType::Piyometal: amount = profile.piyometal, cap = PiyometalCap; break;
        case PayType::RP: amount = profile.rp; break;
        case PayType::Ticket: amount = profile.gachaTicket; break;
        case PayType::Item:
            amount = WarehouseCount(itemId);
            if (_itemIcon) _thumbMgr->LoadImage(_itemIcon, ItemThumbnail(itemId));
            break;
    }
    if (_TX_Num) _TX_Num->SetText(Utility::GetNumString(amount, cap, true, _IMG_overflow_plusObj));
}

void RenkinUITop::_OnExecuteRenkin(Ref<Shop> shop, Ref<Price> price) {
    // A draw shares the gate with Home: two fingers in one frame could otherwise leave for the farm and ask too.
    if (!price || _isClosed || !CheckPushEnable()) return;
    // Other payments start at once and open the gate first, as ExecuteAction blocks touches
    // itself. For jewels the gate stays closed until the confirmation calls back.
    if (price->PayType != PayType::Jewel) {
        SetPushEnable(true);
        StartRoutine(this, ExecuteAction(price));
        return;
    }
    ModalRenkinUIConfirm::Create(_MrlAlchemyAction,
                                 Bind(this,
                                      [this](Ref<SceneArgument>) {
                                          SetPushEnable(true);
                                          UpdateButton(CurrentShop);
                                      }),
                                 Bind(this,
                                      [this](Ref<Price> confirmed) {
                                          SetPushEnable(true);
                                          StartRoutine(this, ExecuteAction(confirmed));
                                      }),
                                 ConfirmOrder, shop, price);
}

Routine RenkinUITop::ExecuteAction(Ref<Price> price) {
    GameManager::SetTouchDisable(true);
    GameManager::NoticeChecker()->SetWait(true);
    const bool isSingle =
        price->PayType == PayType::Jewel || price->PayType == PayType::Ticket || price->PayType == PayType::Item;
    // Jewel, ticket and item draws send a count of 1, the rest send GachaCount. A price with
    // GachaCount 10 goes out as 1 when paid in jewels and as 10 when paid in RP.
    _MrlAlchemyAction->Lottery(price->GachaPriceId, isSingle ? 1 : price->GachaCount);
    const auto operation = _MrlAlchemyAction->ASyncExecute();
    co_await operation;
    const auto result = ActionAlchemy::GetLotteryResult(operation);
    if (!result->IsOk()) {
        // A failure lifts the touch block before the message appears, so that it can be answered.
        // On success the block and the notice hold are both still in force when the result screen
        // is created.
        GameManager::SetTouchDisable(false);
        ModalCommon::Create(result->Message);
        GameManager::NoticeChecker()->SetWait(false);
        co_return;
    }
    // The answer's list replaces ShopList here, but the banners and CurrentShop keep the earlier
    // shops until RefreshShops lays the new ones out.
    ShopList = result->Shops;
    SortShops(ShopList);
    // The result screen gets null in place of a price that the new list no longer offers.
    const Ref<Price> handedOn = RenkinResultUI::IsPriceOffered(ShopList, *price) ? price : nullptr;
    RenkinResultUI::Create(_MrlAlchemyAction, handedOn, price->PayType, result->Lotteries, result->Rewards,
                           Bind(this, &RenkinUITop::RefreshShops), {}, _sceneArg->SortOrder + 2, {}, {}, CurrentShop,
                           Bind(this, &RenkinUITop::OnResultLoadComplete), Bind(this, &RenkinUITop::_SceneDelete));
    Registry::Get(Keys::SetHubMenuActive)(false);
}

// The screen is switched off rather than deleted, so its state is still there when RefreshShops
// switches it on.
void RenkinUITop::OnResultLoadComplete() { Owner()->SetActive(false); }

void RenkinUITop::RefreshShops(std::optional<std::vector<Ref<Shop>>> shops) {
    if (shops) {
        ShopList = std::move(*shops);
        SortShops(ShopList);
    }
    Owner()->SetActive(true);
    if (ShopList.empty()) {
        _LeaveEmpty({});
        return;
    }
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, &RenkinUITop::_SceneDelete));
    // The list may have shrunk: index 4 with 3 shops left becomes 2. The empty case has to return
    // before this, or the bound would be -1 and at() would throw.
    currentShopIndex = std::min(currentShopIndex, CountOf(ShopList) - 1);
    SetShop();
    _OnShopChange(ShopList.at(currentShopIndex));
}

void RenkinUITop::OnGotoFarm() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0002);
    EndCallback.CallIfSet();
    _SceneDelete();
}

void RenkinUITop::OnOpenHelp() {
    if (!CheckPushEnable()) return;
    GameManager::PlaySE(MrlSE::se0000);
    // The gate stays closed while the help is open. Without the callback that opens it, Home and
    // the draw buttons would not answer afterwards.
    HelpModalList::Create(HelpId::Renkin_Info, Bind(this, [this] { SetPushEnable(true); }), UISortOrder::ItemDetail);
}

void RenkinUITop::_OnOpenDetail() {
    if (ShopList.empty()) return;
    ModalRenkinUIDetail::Create(_thumbMgr, {}, UISortOrder::ItemDetail, ShopList, currentShopIndex);
}

void RenkinUITop::_SceneDelete() {
    // Home, the hub, the result screen and _LeaveEmpty can all lead here, and the flag lets the
    // first call through. It also stops _OnExecuteRenkin from starting a draw on a closing screen.
    if (std::exchange(_isClosed, true)) return;
    Registry::Get(Keys::SetHubSelectCallback)(nullptr);
    GameManager::GameText->Remove(TextLabel::FILE_ALCHEMY);
    DeleteScene();
}

void RenkinUITop::OnDestroy() {
    // Covers a destruction that did not come through _SceneDelete. The buttons and the panel share
    // the thumbnail manager, so it is disposed of with the screen and not earlier.
    _isClosed = true;
    if (_thumbMgr) _thumbMgr->Dispose();
}

}  // namespace MrlApp::Scenes::Renkin
