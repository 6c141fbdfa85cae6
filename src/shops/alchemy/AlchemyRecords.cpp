/*
 * Builds the alchemy records from the reply structures, so the screens read enums and lists
 * instead of raw reply fields. A Shop converts its nested prices, prizes and rarity groups while
 * it is constructed, and TakeShared fills what line-up prizes and drawn prizes have in common.
 * Number codes are cast straight to enums, so a code without a name keeps its number.
 */
#include "shops/alchemy/AlchemyRecords.h"

#include "actions/UserDataActions.h"
#include "data/response/AlchemyReplies.h"

namespace MrlApp::Parts::Alchemy {

namespace {

constexpr std::size_t OtomoForms = 2;

// Skips null rows and keeps the order of the rest, so code that walks a shop's lists meets no null
// record.
template <class Record, class Row>
std::vector<Ref<Record>> Convert(const std::vector<Ref<Row>>& rows) {
    std::vector<Ref<Record>> records;
    for (const auto& row : rows) {
        if (row) records.push_back(Make<Record>(*row));
    }
    return records;
}

// What a prize of the line-up and a prize drawn both hold. The two replies list the four counts in different orders,
// so they are taken by name.
template <class Record, class Reply>
void TakeShared(Record& prize, const Reply& reply) {
    prize.Rarity = static_cast<Rarity>(reply.rarity);
    prize.Type = static_cast<DataType>(reply.type);
    prize.Value = reply.value;
    prize.Quantity = reply.quantity;
    prize.Desc = reply.desc;
    prize.MaxQuantity = reply.max_quantity;
    prize.CurQuantity = reply.cur_quantity;
    prize.MaxPrizeStock = reply.max_prize_stock;
    // The reply calls the remaining stock `ret_prize_stock`; the limit it counts against is
    // `max_prize_stock`.
    prize.RemainPrizeStock = reply.ret_prize_stock;
}

}  // namespace

// A member named like its enum hides the enum inside the class, so the casts have to write
// Alchemy::PayType and Alchemy::SpecialType.
Price::Price(const Response::Alchemy::Price& reply)
    : GachaPriceId(reply.gacha_price_id),
      PayType(static_cast<Alchemy::PayType>(reply.pay_type)),
      SpecialType(static_cast<Alchemy::SpecialType>(reply.sp_type)),
      IsOmake(reply.is_omake),
      IsPlural(reply.is_plural),
      IsPriceDown(reply.is_price_down),
      GachaPrice(reply.gacha_price),
      GachaCount(reply.gacha_count),
      LimitDaily(reply.limit_daily),
      LimitCount(reply.limit_count) {}

Prize::Prize(const Response::Alchemy::Prize& reply)
    : ExploreItemId(reply.explore_item_id),
      IsNewComer(reply.is_new_comer),
      IsPlatinum(reply.is_platinum),
      Rate(reply.rate),
      RatePlatinum(reply.rate2),
      CMFlag(reply.cm_flg) {
    // Runs in the body, after the members' default values are set, and overwrites those defaults.
    TakeShared(*this, reply);
    // A list of one or three entries, or one with a null among its two, leaves both forms null.
    // Index 0 is taken as the drawn form and index 1 as the awakened one, so the order in the
    // reply matters.
    if (reply.otomos.size() != OtomoForms || !reply.otomos[0] || !reply.otomos[1]) return;
    otomo = ActionUserOtomo::SetUserOtomo(reply.otomos[0]);
    otomoMaxArousal = ActionUserOtomo::SetUserOtomo(reply.otomos[1]);
}

RarityGroup::RarityGroup(const Response::Alchemy::Rarity& reply)
    : Rarity(static_cast<Alchemy::Rarity>(reply.rarity)),
      Rate(reply.rate),
      RateMin(reply.rate_min),
      RateMax(reply.rate_max),
      RateMinPlatinum(reply.rate2_min),
      RateMaxPlatinum(reply.rate2_max) {}

RPEvent::RPEvent(const Response::Alchemy::EventRaidPoint& reply) : EventId(reply.event_id), RP(reply.raid_point) {}

PrizeLottery::PrizeLottery(const Response::Alchemy::LotteryItem& reply)
    : IsNew(reply.is_new), NowCount(reply.now_count) {
    TakeShared(*this, reply);
}

Shop::Shop(const Response::Alchemy::Shop& reply)
    : GachaShopId(reply.gacha_shop_id),
      Name(reply.gacha_name),
      Desc(reply.gacha_desc),
      Type(static_cast<ShopType>(reply.gacha_type)),
      BannerImgPath(reply.gacha_banner_img),
      LogoImgPath(reply.gacha_logo_img),
      EventId(reply.event_id),
      FarmItemId(reply.farm_item_id),
      ViewType(static_cast<Alchemy::ViewType>(reply.view_type)),
      Priority(reply.priority),
      StartTime(reply.s_date),
      EndTime(reply.e_date),
      PriceDescs(reply.price_descs),
      Prices(Convert<Price>(reply.prices)),
      Prizes(Convert<Prize>(reply.prizes)),
      Rarities(Convert<RarityGroup>(reply.rarities)) {
    // The limit is an upper one: three banners keep the first two, and one banner gives a list of
    // one. Check the size before reading by index. The price texts are not cut in this way.
    const std::size_t banners = std::min<std::size_t>(reply.price_banners.size(), PriceBannerCount);
    PriceBanners.assign(reply.price_banners.begin(),
                        reply.price_banners.begin() + static_cast<std::ptrdiff_t>(banners));
}

}  // namespace MrlApp::Parts::Alchemy
