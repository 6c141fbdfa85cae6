// The item card's setter for the market's offers, kept beside them so that the kit reads no feature's data.
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/MarketBuy.h"
#include "data/rules/Utility.h"
#include "shops/market/StoreBuyData.h"
#include "texts/Common.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Parts {

void ItemThumbnail00::SetStoreData(const Ref<Scenes::Store::StoreBuyData>& data, bool isDeny) {
    SetItemKey(data ? data->GetKey() : 0);
    const Ref<FarmItem> master = data ? Utility::GetItemData(data->GetId()) : nullptr;
    if (!master) return SetNullData();

    const UserMarketItem& offer = *data->Data;
    const auto& offers = GameManager::MasterData->Markets;
    const Ref<MarketBuy> entry = offers ? offers->GetItem(ItemKey) : nullptr;
    Fill(master->Info.CommonName());
    _UpdateBg(master);
    _UpdateThumbnail(entry && !entry->thumbnail.empty() ? entry->thumbnail : _ThumbnailOf(master));
    SetIconNew(offer.isNew);
    SetPrice(true, isDeny, offer.price);
    if (offer.IsLimited()) SetLimitNum(offer.StockLeft());
    SetHaveNum(_StoredCount(offer.farmItemId));
    // Named for where it counts: a companion resting in the deposit, or one on the farm, is not in it.
    SetText("TX_Have", Localize("倉庫"));
    ShowQuantity(TextLabel::COMMON_FMT_NUM, offer.quantity);
}

}  // namespace MrlApp::Parts
