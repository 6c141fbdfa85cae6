/*
 * Runs the jewel shop: it fetches the offers, fills the grid with them and opens the buy dialog on
 * a tap. The end of that dialog comes back to _ActionStoreBuyEnd, which puts a purchase into
 * _buyList before the cells are built anew. OfferScreen does the shared work and calls the
 * overrides here for what differs.
 */
#include "shops/market/SceneShop.h"

#include "actions/farm/ShopActions.h"
#include "data/user/UserProfile.h"
#include "shops/market/ModalStoreBuy.h"
#include "shops/market/ModalUseItem.h"
#include "shops/market/ShopBanners.h"
#include "shops/market/StoreBuyList.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Scenes::Shop {

using Store::ModalStoreBuy;

REGISTER_COMPONENT(SceneShop);

void SceneShop::Create(const HomeAction& actionHome) { AddScene<SceneShop>(Make<SceneShopArgument>(actionHome)); }

Routine SceneShop::OnStart(Ref<SceneArgument>) {
    co_await _Prepare();
    const auto action = Make<ActionShop>();
    // The action outlives the fetch because its banner list is read further down.
    co_await _FetchOffers(action, _RefineType());

    _SetupControls(HelpId::Shop_Info);
    _WatchAmount("Ravedaravo/TX_Num", &UserProfile::jewel, ModalStoreBuy::JewelDisplayMax);
    _UpdateDropdown(_listbox, UserOption::SortType::Shop);
    co_await Require<ShopBanners>("Banners")->Setup(action->GetPRBannerList());
    co_await _SetupScrollView();
    _Reveal(CanvasName);
}

void SceneShop::_FillCell(ItemData& cell) { cell.Thumbnail->SetStoreData(_OfferAt(cell.Index), false); }

void SceneShop::_ActionTapThumbnail(int key) {
    ModalStoreBuy::CreateShop(_ReadOffer(key), _thumbMgr, Bind(this, &SceneShop::_ActionStoreBuyEnd));
}

void SceneShop::_ActionStoreBuyEnd(Ref<SceneArgument> sceneArg) {
    if (_isClosed || !_mrlScrollRect) return;
    const auto dialog = sceneArg.As<ModalStoreBuy::SceneArgument>();
    // `dialog` is null when the use-item dialog was the one that ended; that is no purchase, but
    // it still redraws the cells.
    const bool hasBought = dialog && dialog->Result == ModalStoreBuy::ResultType::Buy;
    if (hasBought) _buyList->SetData(dialog->ResultUserMarket);
    if (hasBought || sceneArg.As<Store::ModalUseItem::SceneArgument>()) _Redisplay(false);
}

Ref<ActionMarket> SceneShop::_MakeReadAction(const std::vector<int>& ids) const { return Make<ActionShopRead>(ids); }

// The shop closes either way; the home callback, if set, only runs first.
void SceneShop::_SceneDelete(bool isCallActionHome) {
    if (const auto argument = GetArguments<SceneShopArgument>(); argument && isCallActionHome)
        argument->ActionHome.CallIfSet(true);
    _Close();
}

}  // namespace MrlApp::Scenes::Shop
