/*
 * Declares the data records that the alchemy screens read, each constructed in one step from its
 * reply structure. A Shop holds its prices, prizes and rarity groups, and a prize belongs to a
 * group only by having the same Rarity value. The enums take their values from numbers in the
 * replies, so the order and the start value of their names must not change on their own.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/DataTypeValue.h"

namespace MrlApp::Types {
struct UserOtomo;
}  // namespace MrlApp::Types

namespace MrlApp::Types::Response::Alchemy {
// Names are enough here because the constructors take the replies by reference; the full
// definitions are needed where the constructors are written.
struct EventRaidPoint;
struct LotteryItem;
struct Price;
struct Prize;
struct Rarity;
struct Shop;
}  // namespace MrlApp::Types::Response::Alchemy

// What the alchemy screens read: snapshots of one top or draw reply, which a later one replaces whole.
namespace MrlApp::Parts::Alchemy {

NAMED_ENUM(AlchemyIcon, int, None, Campaign, Sale);
// Counts from 1, and the tabs of the detail dialog subtract 1 to find their icon.
NAMED_ENUM(ShopType, std::uint8_t, Jewel = 1, Piyometal, RP, Item);
NAMED_ENUM(ViewType, std::uint8_t, SaleToOffMultiple, SaleToOnMultiple);
// Ticket comes before Item, so Item is 5 here but 4 in ShopType. The two enums cannot be cast into
// each other.
NAMED_ENUM(PayType, std::uint8_t, Jewel = 1, Piyometal, RP, Ticket, Item);
NAMED_ENUM(SpecialType, std::uint8_t, Normal, LastPlatinum, BoxStock, BoxRate, DrawOthers);
NAMED_ENUM(Rarity, std::uint8_t, Normal, Platinum, Gold, Silver);

struct Price : Object {
    explicit Price(const Response::Alchemy::Price& reply);

    std::int16_t GachaPriceId = 0;
    PayType PayType{};
    SpecialType SpecialType{};
    bool IsOmake = false;
    bool IsPlural = false;
    bool IsPriceDown = false;
    int GachaPrice = 0;
    int GachaCount = 0;
    std::int16_t LimitDaily = 0;
    std::int16_t LimitCount = 0;
};

struct Prize : Object {
    explicit Prize(const Response::Alchemy::Prize& reply);

    Rarity Rarity{};
    DataType Type{};
    int Value = 0;
    int Quantity = 0;
    std::string Desc;
    // From 1 up, the detail dialog shows the held count against this limit; below 1 it shows no
    // limit text.
    int MaxQuantity = 0;
    int CurQuantity = 0;
    // From 1 up, the detail dialog shows the stock left in place of the rate.
    int MaxPrizeStock = 0;
    int RemainPrizeStock = 0;
    int ExploreItemId = 0;
    bool IsNewComer = false;
    bool IsPlatinum = false;
    // Already in percent: the detail dialog adds the sign without scaling the number.
    float Rate = 0;
    float RatePlatinum = 0;
    std::uint8_t CMFlag = 0;
    // As drawn, and fully awakened; both only when the reply gives exactly those two.
    Ref<UserOtomo> otomo;
    Ref<UserOtomo> otomoMaxArousal;
};

struct RarityGroup : Object {
    explicit RarityGroup(const Response::Alchemy::Rarity& reply);

    Rarity Rarity{};
    float Rate = 0, RateMin = 0, RateMax = 0, RateMinPlatinum = 0, RateMaxPlatinum = 0;
};

struct RPEvent : Object {
    explicit RPEvent(const Response::Alchemy::EventRaidPoint& reply);

    int EventId = 0;
    int RP = 0;
};

struct PrizeLottery : Object {
    explicit PrizeLottery(const Response::Alchemy::LotteryItem& reply);

    // The fields from here to RemainPrizeStock must keep the names they have in Prize, since one
    // template fills both records by name.
    Rarity Rarity{};
    DataType Type{};
    int Value = 0;
    int Quantity = 0;
    std::string Desc;
    int MaxQuantity = 0;
    int CurQuantity = 0;
    int MaxPrizeStock = 0;
    int RemainPrizeStock = 0;
    bool IsNew = false;
    int NowCount = 0;
};

struct Shop : Object {
    static constexpr int PriceBannerCount = 2;

    explicit Shop(const Response::Alchemy::Shop& reply);

    std::int16_t GachaShopId = 0;
    std::string Name;
    std::string Desc;
    ShopType Type{};
    std::string BannerImgPath;
    std::string LogoImgPath;
    std::int16_t EventId = 0;
    int FarmItemId = 0;
    ViewType ViewType{};
    std::int16_t Priority = 0;
    int StartTime = 0;
    // Below 1: no end.
    int EndTime = 0;
    std::vector<std::string> PriceBanners;
    std::vector<std::string> PriceDescs;
    std::vector<Ref<Price>> Prices;
    std::vector<Ref<Prize>> Prizes;
    // The order matters: the detail dialog puts its headings and their rows in this order.
    std::vector<Ref<RarityGroup>> Rarities;
};

}  // namespace MrlApp::Parts::Alchemy
