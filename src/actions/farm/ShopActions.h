/*
 * Reuses the market's actions for the shop, overriding only the banner list and the coroutines
 * that choose the server command.
 */
#pragma once

#include "actions/farm/MarketActions.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

// The shop is the market's twin that sells for the premium currency.
class ActionShop : public ActionMarket {
public:
    std::vector<Ref<PRBanner>> GetPRBannerList() const override;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

class ActionShopBuy : public ActionMarketBuy {
public:
    using ActionMarketBuy::ActionMarketBuy;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// Differs from its base in the command name alone: the inherited _MarkRead makes the whole
// routine, returned as it is.
class ActionShopRead : public ActionMarketRead {
public:
    using ActionMarketRead::ActionMarketRead;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation>) override { return _MarkRead("sm_shop_read.php"); }
};

}  // namespace MrlApp::Parts
