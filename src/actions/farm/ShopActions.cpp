/*
 * Loads the shop and buys from it: each coroutine sends one command, takes over its reply and sets
 * the result to Ok as its last step.
 */
#include "actions/farm/ShopActions.h"

#include "actions/Command.h"
#include "data/response/MarketReplies.h"

namespace MrlApp::Parts {

std::vector<Ref<PRBanner>> ActionShop::GetPRBannerList() const {
    return GameManager::UserData->GetPRBannerList(BannerType::Shop);
}

Routine ActionShop::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<Response::ResponseShop>("sm_shop.php");
    // On a server error this leaves early, so neither the market nor the banners are taken over
    // and Ok is not set.
    if (checkServerError(reply)) co_return;
    SetMarket(reply->market);
    UserDataResponse::SetBanner(reply->banners);
    Result->SetOk();
}

Routine ActionShopBuy::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply =
        co_await Send<Response::ResponseShopBuy>("sm_shop_buy.php", {{"id", id}, {"quantity", quantity}});
    checkError(reply);
    SetMarket(reply->market);
    TakeIfSent(GameManager::UserData->Profile->jewel, *reply, reply->jewel);
    SetWarehouseResult(reply->warehouse_insert_items);
    GameManager::UserData->Profile->SetModify();
    SaveProfile();
    Result->SetOk();
}

}  // namespace MrlApp::Parts
