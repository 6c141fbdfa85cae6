// Alchemy: the shops of the stand-in's setting. A draw pays its price once and draws the price's count of prizes,
// each by rate among the prizes with stock left, from that prize's package; the prizes go to the post box.

#include "data/master/PrizePackage.h"
#include "data/response/AlchemyReplies.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Resources.h"
#include "platform/render/Texture.h"
#include "server/game/Masters.h"
#include "server/game/PlayerState.h"
#include "server/game/PostBoxState.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"

namespace Server {

namespace {

using namespace Response::Alchemy;
using ShopSetting = Setting::AlchemyShop;
using PriceSetting = Setting::AlchemyPrice;

struct DrawOption : Object {
    int gacha_price_id = 0;
    int num = 0;
    FIELDS(gacha_price_id, num);
};

// The numbers are those of the setting's payType, which also goes to the game as pay_type, so the
// order here must not change: Jewel is 1, Item is 5.
enum class Pay { Jewel = 1, Piyometal, RP, Ticket, Item };

// What the player has drawn so far, kept with the player. Limits, stock left and the "new" mark
// are worked out from it and the setting.
struct Draws : Object {
    static constexpr auto PartName = "alchemy";

    // How often one price was paid: total counts every draw, today only those of the day in day.
    // The field price is the price's id, not its amount.
    struct PriceEntry {
        int price = 0;
        int total = 0;
        int day = 0;
        int today = 0;
        FIELDS(price, total, day, today);
    };
    // How many of one prize were drawn. The index is the prize's place in its shop's list, so
    // moving prizes about in the setting would hand these counts to other prizes.
    struct PrizeEntry {
        int shop = 0;
        int index = 0;
        int drawn = 0;
        FIELDS(shop, index, drawn);
    };

    // An item that a draw gave: it waits in the post box, where the album does not count it yet.
    struct Given {
        DataType type{};
        int value = 0;
        FIELDS(type, value);
    };

    std::vector<PriceEntry> prices;
    std::vector<PrizeEntry> prizes;
    std::vector<Given> given;
    FIELDS(prices, prizes, given);
};

// The alchemy of one request's player. Its methods are const but still change the player's state,
// through the references that Part gives.
class Cauldron {
public:
    explicit Cauldron(Request& request) : player(request) {}

    Ref<Response::Alchemy::Alchemy> Top() const {
        const auto alchemy = Make<Response::Alchemy::Alchemy>();
        alchemy->raid_point = player.profile.rp;
        // Even a plain look can change the state: _Row goes through _EntryOf and _PrizeEntryOf,
        // which add entries not there yet and start a new day's count.
        for (const ShopSetting& shop : Setting::Get().alchemyShops) alchemy->shops.push_back(_Row(shop));
        return alchemy;
    }

    // Draws with the price in the option's "gacha_price_id", "num" times 1 or the price's count.
    void Draw(ResponseAlchemyLottery& reply) const {
        const auto option = player.request.Record<DrawOption>("option");
        const int priceId = option->gacha_price_id;
        const int num = option->num;
        const auto [shop, price] = _Find(priceId);
        // The number is checked and then not used again. With a count of 10, both 1 and 10 lead to
        // one payment and ten prizes.
        if (num != 1 && num != price->count) Refuse(ResponseCode::Input_data_fault, "That many draws are not offered.");

        // Refers into the prices list, where a new entry could move it. Nothing up to the last use
        // of entry may add a price; the prizes that _DrawOne adds are in another list.
        Draws::PriceEntry& entry = _EntryOf(*price);
        // Limits count draws, not prizes, and 0 is no limit. With a limitCount of 3, a total of 2
        // still passes and becomes 3, and the next draw is refused. Both limits are tested before
        // anything is paid.
        if (price->limitCount > 0 && entry.total >= price->limitCount)
            Refuse(ResponseCode::NgMarketLimitOver, "You have drawn this as often as it allows.");
        if (price->limitDaily > 0 && entry.today >= price->limitDaily)
            Refuse(ResponseCode::NgMarketLimitOver, "You have drawn this as often as today allows.");
        _Pay(*shop, *price, reply);
        // Raised once for the whole draw, however many prizes it gives, and only after the payment
        // went through.
        entry.total += 1;
        entry.today += 1;

        // One prize after another, since each takes from the stock and so changes the odds of the
        // next.
        for (int i = 0; i < price->count; ++i) reply.get_items.push_back(_DrawOne(*shop));
        // The bonus comes with each draw of this price, outside rates and stock, and is listed
        // apart from the drawn prizes.
        for (const Setting::Gift& bonus : price->bonus) {
            const DataTypeValue value = bonus.Value();
            PostTo(player, value, RestrictRoute::Gacha, shop->name);
            const auto row = reply.add_items.emplace_back(Make<RewardData>());
            row->type = static_cast<std::uint8_t>(value.type);
            row->value = value.value;
            row->quantity = value.quantity;
        }
    }

    // Public, as the commands build the profile in their replies from it.
    const Player player;

private:
    // Gives pointers into the setting, which keeps owning both. Prices are searched across the
    // shops by id alone, and the first match wins, so a price id must be used only once in the
    // whole setting.
    std::pair<const ShopSetting*, const PriceSetting*> _Find(int priceId) const {
        for (const ShopSetting& shop : Setting::Get().alchemyShops) {
            for (const PriceSetting& price : shop.prices) {
                if (price.id == priceId) return {&shop, &price};
            }
        }
        Refuse(ResponseCode::Input_data_fault, "There is no such draw.");
    }

    void _Pay(const ShopSetting& shop, const PriceSetting& price, ResponseAlchemyLottery& reply) const {
        const Occasion occasion{JewelUsePlace::OutgoOther, shop.name};
        switch (static_cast<Pay>(price.payType)) {
            // Mind the order in the braces: for these four the price stands last, after a 1, while
            // for the farm item below the price comes second and the item's id last.
            case Pay::Jewel: return player.Pay({DataType::Jewel, 1, price.price}, occasion);
            case Pay::Piyometal: return player.Pay({DataType::FriendShip, 1, price.price}, occasion);
            case Pay::RP: return player.Pay({DataType::Rp, 1, price.price}, occasion);
            case Pay::Ticket: return player.Pay({DataType::GachaTicket, 1, price.price}, occasion);
            // Leaves the switch for the code below, which only a price paid in farm items reaches.
            case Pay::Item: break;
            default: Refuse(ResponseCode::Input_data_fault, "That draw has no price.");
        }
        // The rows say how much each stack gave.
        std::vector<std::pair<Ref<OwnedItem>, int>> before;
        // Taken before paying, as the payment may be spread over several stacks and changes their
        // quantities. Holding the Ref keeps a stack readable even if it is used up.
        for (const auto& item : player.ItemsAt(UserFarmItemLocate::Warehouse)) {
            if (item->farmItemId == shop.farmItemId) before.emplace_back(item, item->quantity);
        }
        player.Pay({DataType::Farm, price.price, shop.farmItemId}, occasion);
        for (const auto& [item, quantity] : before) {
            // A stack marked as deleted has nothing left, whatever its quantity still says. If
            // stacks of 3 and 5 pay a price of 4 and the first is emptied, the rows say 3 and 1.
            const int spent = quantity - (item->deleted == UserFarmItemDeletedFlg::None ? item->quantity : 0);
            // Stacks the payment did not touch get no row.
            if (spent <= 0) continue;
            const auto row = reply.del_items.emplace_back(Make<UserFarmItemUpdateShort>());
            row->id = item->assetId;
            row->fid = item->farmItemId;
            row->quantity = static_cast<std::int16_t>(spent);
            row->deleted_flg = item->deleted;
        }
    }

    Ref<LotteryItem> _DrawOne(const ShopSetting& shop) const {
        // The rates need not add up to 100: the roll is made against the sum of those with stock
        // left. A sold-out prize thus passes its share on to the others in proportion.
        float total = 0;
        for (int i = 0; i < CountOf(shop.prizes); ++i) {
            if (_Left(shop, i) != 0) total += shop.prizes.at(i).rate;
        }
        // From here on at least one prize has stock, which the choice below relies on to end with
        // a valid index.
        if (total <= 0) Refuse(ResponseCode::NgMarketLimitOver, "The cauldron is empty.");
        const float roll = Random::Range(0.0f, total);
        float reached = 0;
        int chosen = -1;
        // Each prize owns a stretch as long as its rate. With rates 70, 25 and 5, a roll of 96
        // passes 70 and 95 and takes the third. With the first sold out, the total is 30, and a
        // roll of 26 passes 25 and again takes the third.
        for (int i = 0; i < CountOf(shop.prizes) && chosen < 0; ++i) {
            if (_Left(shop, i) == 0) continue;
            reached += shop.prizes.at(i).rate;
            if (roll < reached) chosen = i;
        }
        // Catches a roll that is not below the last sum, such as one equal to total: the last
        // prize with stock is taken, so that chosen is never still -1 below.
        for (int i = CountOf(shop.prizes) - 1; chosen < 0 && i >= 0; --i) {
            if (_Left(shop, i) != 0) chosen = i;
        }
        const Setting::AlchemyPrize& prize = shop.prizes.at(chosen);
        // This reference is read again for the reply, so no other prize entry may be added before
        // that.
        Draws::PrizeEntry& drawn = _PrizeEntryOf(shop, chosen);
        drawn.drawn += 1;
        const auto package = Masters().PrizePackages->GetItem(prize.package);
        if (!package) throw DataError(fmt::format("alchemy prize package {} is missing", prize.package));
        // A second lot: the rates above chose the package, and this picks what comes out of it.
        const auto value = package->Lot();
        if (!value) throw DataError(fmt::format("alchemy prize package {} is empty", prize.package));
        PostTo(player, *value, RestrictRoute::Gacha, shop.name);

        const auto row = Make<LotteryItem>();
        row->rarity = static_cast<std::uint8_t>(prize.rarity);
        row->type = static_cast<std::uint8_t>(value->type);
        row->value = value->value;
        row->quantity = value->quantity;
        row->desc = prize.desc;
        row->max_prize_stock = prize.stock;
        // An endless prize has 0 here, as does one just sold out; max_prize_stock tells the two
        // apart.
        row->ret_prize_stock = prize.stock > 0 ? prize.stock - drawn.drawn : 0;
        // Must be called just once for a prize, because the call itself records the item as given.
        row->is_new = _IsFirstOfItsKind(*value);
        row->now_count = drawn.drawn;
        return row;
    }

    // New is an item the player never had: not held or placed before, and not given by an earlier draw, whose
    // prizes wait in the post box. Money and points are never new.
    bool _IsFirstOfItsKind(const DataTypeValue& prize) const {
        AlbumType album{};
        if (prize.type == DataType::Farm)
            album = AlbumType::Farm;
        else if (prize.type == DataType::Costume)
            album = AlbumType::Costume;
        else
            return false;
        // Farm items and costumes may share numbers, so the type is compared along with the value.
        auto& given = player.Part<Draws>().given;
        const bool before = std::ranges::any_of(
            given, [&](const Draws::Given& item) { return item.type == prize.type && item.value == prize.value; });
        if (before) return false;
        // Recorded before the inventory and album are asked, whatever they answer. If one draw
        // gives the same costume twice, the second finds the first here and is not new.
        given.push_back({.type = prize.type, .value = prize.value});
        // Starting items and what the farm made reach the album only as the game reports them: what is held counts too.
        const bool held = prize.type == DataType::Farm &&
                          std::ranges::any_of(player.Part<Inventory>().items,
                                              [&](const auto& item) { return item->farmItemId == prize.value; });
        return !held && !player.Part<Album>().WasEverHad(album, prize.value);
    }

    // -1 for no end.
    int _Left(const ShopSetting& shop, int index) const {
        const Setting::AlchemyPrize& prize = shop.prizes.at(index);
        // With a stock of 10 and 4 drawn this is 6, and at 10 drawn it is 0. A stock of 0 gives
        // -1, so callers that ask whether a prize can be drawn compare with 0 rather than test for
        // more than 0.
        return prize.stock > 0 ? prize.stock - _PrizeEntryOf(shop, index).drawn : -1;
    }

    // Finds the price's entry or adds one, and brings its day up to date. The reference holds only
    // until another price is added. Entries are kept by price id without the shop.
    Draws::PriceEntry& _EntryOf(const PriceSetting& price) const {
        auto& entries = player.Part<Draws>().prices;
        auto found = std::ranges::find(entries, price.id, &Draws::PriceEntry::price);
        Draws::PriceEntry& entry =
            found != entries.end() ? *found : entries.emplace_back(Draws::PriceEntry{.price = price.id});
        const int today = DayOf(player.request.now);
        // There is no reset at midnight: the first look on another day clears today's count, so
        // whoever reads today must come through here. The total is kept. A newly added entry gets
        // its day in the same way.
        if (entry.day != today) entry.day = today, entry.today = 0;
        return entry;
    }

    // Finds or adds, like _EntryOf; the reference likewise holds only until another prize entry is
    // added.
    Draws::PrizeEntry& _PrizeEntryOf(const ShopSetting& shop, int index) const {
        auto& entries = player.Part<Draws>().prizes;
        const auto found = std::ranges::find_if(
            entries, [&](const Draws::PrizeEntry& entry) { return entry.shop == shop.id && entry.index == index; });
        if (found != entries.end()) return *found;
        return entries.emplace_back(Draws::PrizeEntry{.shop = shop.id, .index = index});
    }

    Ref<Shop> _Row(const ShopSetting& shop) const {
        const auto row = Make<Shop>();
        row->gacha_shop_id = static_cast<std::int16_t>(shop.id);
        row->gacha_name = shop.name;
        row->gacha_desc = shop.desc;
        row->gacha_type = static_cast<std::uint8_t>(shop.type);
        row->gacha_banner_img = shop.banner;
        row->gacha_logo_img = shop.logo;
        row->farm_item_id = shop.farmItemId;
        row->priority = static_cast<std::int16_t>(shop.priority);
        row->price_banners = shop.priceBanners;
        row->price_descs = shop.priceDescs;
        for (const PriceSetting& price : shop.prices) {
            const auto line = row->prices.emplace_back(Make<Price>());
            line->gacha_price_id = static_cast<std::int16_t>(price.id);
            line->sp_type = static_cast<std::uint8_t>(price.spType);
            line->pay_type = static_cast<std::uint8_t>(price.payType);
            line->is_omake = price.isOmake;
            line->is_plural = price.isPlural;
            line->is_price_down = price.isPriceDown;
            line->gacha_price = price.price;
            line->gacha_count = price.count;
            // Fetched before the limits are worked out, so that on a new day the daily one shows
            // in full again.
            const Draws::PriceEntry& entry = _EntryOf(price);
            // The game is told what remains, not the limit: a limitDaily of 3 with one draw today
            // sends 2. A price without a limit sends 0.
            line->limit_daily = static_cast<std::int16_t>(price.limitDaily > 0 ? price.limitDaily - entry.today : 0);
            line->limit_count = static_cast<std::int16_t>(price.limitCount > 0 ? price.limitCount - entry.total : 0);
        }
        float total = 0;
        // Sold-out prizes count here too, unlike in _DrawOne, so the rates shown do not move as
        // stock runs out.
        for (const auto& prize : shop.prizes) total += prize.rate;
        OrderedMap<int, Ref<Rarity>> rarities;
        for (int i = 0; i < CountOf(shop.prizes); ++i) {
            const Setting::AlchemyPrize& prize = shop.prizes.at(i);
            const auto package = Masters().PrizePackages->GetItem(prize.package);
            // A package can hold several things, and the list shows its first one. A package that
            // is absent or empty leaves the line without an item here, where _DrawOne would throw.
            const auto shown = package && !package->Prizes.empty() ? package->Prizes.front()->PrizeItem : nullptr;
            const auto line = row->prizes.emplace_back(Make<Response::Alchemy::Prize>());
            line->rarity = static_cast<std::uint8_t>(prize.rarity);
            if (shown) {
                line->type = static_cast<std::uint8_t>(shown->type);
                line->value = shown->value;
                line->quantity = shown->quantity;
            }
            line->desc = prize.desc;
            line->max_prize_stock = prize.stock;
            // Turns the -1 of an endless prize into 0, as in the reply to a draw.
            line->ret_prize_stock = std::max(_Left(shop, i), 0);
            // As a percentage of the sum: a rate of 3 among rates that add up to 12 shows as 25.
            // The test avoids dividing by zero in a shop without prizes or rates.
            line->rate = total > 0 ? prize.rate * 100 / total : 0;
            line->rate2 = prize.platinumRate;
            line->cm_flg = static_cast<std::uint8_t>(prize.cmFlag);
            auto& group = rarities[prize.rarity];
            // The map makes an empty Ref for a rarity met for the first time; it needs its object
            // before the rate is added.
            if (!group) {
                group = Make<Rarity>();
                group->rarity = static_cast<std::uint8_t>(prize.rarity);
            }
            group->rate += line->rate;
        }
        for (const auto& group : rarities.Values()) {
            // Set only now that the rates are summed. There is one rate per rarity, so the range
            // has the same value at both ends.
            group->rate_min = group->rate_max = group->rate;
            row->rarities.push_back(group);
        }
        return row;
    }
};

Ref<ResponseAlchemyTop> Top(Request& request) {
    const Cauldron cauldron(request);
    const auto reply = Make<ResponseAlchemyTop>();
    reply->alchemy = cauldron.Top();
    reply->user_profile = Replies::UserProfile(cauldron.player);
    return reply;
}

Ref<ResponseAlchemyLottery> Lottery(Request& request) {
    const Cauldron cauldron(request);
    const auto reply = Make<ResponseAlchemyLottery>();
    // Draws before the shops are listed, so that the reply's limits and stock already count this
    // draw, and the profile is taken after the payment.
    cauldron.Draw(*reply);
    reply->alchemy = cauldron.Top();
    reply->user_profile = Replies::UserProfile(cauldron.player);
    return reply;
}

// The shops' pictures: "renkin/banner_01.png" under the download address is the picture "banner_01" of the stand-in's
// bundle.
Outgoing GetPicture(Request&, const std::string& file) {
    constexpr std::string_view Extension = ".png";
    // A name without the ending is looked up as it stands.
    const std::string name = file.ends_with(Extension) ? file.substr(0, file.size() - Extension.size()) : file;
    const auto texture = Resources::OpenPacked("downloads/server/renkin.ab", ContentFolder())->Load<Texture>(name);
    if (!texture) return {.status = 404, .body = "not found"};
    // The picture is packed as a texture, so it is encoded to PNG anew for each request.
    return {.contentType = "image/png", .body = texture->Read().EncodePng()};
}

const Command AlchemyTopCommand("sm_alchemy_top.php", Top);
const Command AlchemyLotteryCommand("sm_alchemy_lottery.php", Lottery);
// Below the download address, where the shops' paths point.
const Endpoint PictureEndpoint("/assets/renkin/", GetPicture);

}  // namespace

}  // namespace Server
