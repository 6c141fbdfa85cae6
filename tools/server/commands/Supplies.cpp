// Items that take effect on the server, and the other ways to refill a gauge or enlarge a store.

#include "data/enums/FarmEnums.h"
#include "data/master/ItemFunction.h"
#include "data/response/FarmReplies.h"
#include "server/game/Farms.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"
#include "server/game/StoreRoom.h"

namespace Server {

namespace {

using Parts::UseItemExtendType;
using Parts::UseItemRecoveryType;

constexpr int SecondsPerMinute = 60;

// What refills one gauge, or the feed store.
struct Meter {
    // Both ways of refilling hang on this field: TakeEffect finds the meter by it when an item is
    // used, and PayForRefill reads an item's strength for it when the item is offered as payment.
    FunctionType gain;
    // The function that says what the premium currency buys.
    int functionId;
    ResponseCode whenFull;
    // Names what is full, since the refusal reaches the player as it stands.
    const char* fullWords;
    // Empty for the feed store, which lives in the profile as a plain number. IsFull, Add and
    // TakeEffect all branch on this, so a new gauge needs a value here and the feed store must
    // stay without one.
    std::optional<GaugeKind> gauge;
    // The profile's count of adverts watched for this gauge, as a pointer to a member. Null means
    // that adverts do not refill it, and PayForRefill then refuses such a payment for want of a
    // price.
    DailyCount Profile::* adverts;

    // Compares with >= because a value may lie above its maximum, and that counts as full too.
    bool IsFull(const Player& player) const {
        return gauge ? player.GaugeOf(*gauge).value >= player.GaugeMax(*gauge)
                     : player.profile.food >= player.FoodMax();
    }
    // Feed is capped here: with 95 in a store for 100, adding 10 gives 100 and the other 5 are
    // gone. For a gauge the whole sum goes to SetGauge. The player is const, yet its profile can
    // be written through it.
    void Add(const Player& player, int amount) const {
        if (gauge)
            player.SetGauge(*gauge, player.GaugeOf(*gauge).value + amount);
        else
            player.profile.food = std::min(player.profile.food + amount, player.FoodMax());
    }
};

// In the order of UseItemRecoveryType.
constexpr std::array Meters{
    Meter{FunctionType::ApGain, 22, ResponseCode::NgApMax, "Your AP is full already.", GaugeKind::Ap,
          &Profile::apAdverts},
    Meter{FunctionType::EpGain, 26, ResponseCode::NgEpMax, "Your EP is full already.", GaugeKind::Ep,
          &Profile::epAdverts},
    Meter{FunctionType::BpGain, 41, ResponseCode::NgBpMax, "Your BP is full already.", GaugeKind::Bp,
          &Profile::bpAdverts},
    Meter{FunctionType::FoodGain, 29, ResponseCode::NgFoodMax, "Your feed store is full already.", std::nullopt,
          nullptr},
};

// Since this does not return, functions such as StrengthOf may end in it without giving a value.
[[noreturn]] void RefuseUse() { Refuse(ResponseCode::NgFuncitemUnusable, "That cannot be used here."); }

// What pays for a store's room is spent from that store's own +: the refusal says where, since the shop offers
// the use right after buying one.
void RefuseRoomPayment(const Master::FarmItemFunction& effects, int farmItemId) {
    // Refuses only an item whose effects all pay for room. The first effect of another kind
    // returns and lets the use go on, and so does an item with no effects. One that has both kinds
    // of room is told "the Chick House or the companion deposit".
    std::vector<std::string> stores;
    for (const auto& effect : effects.Functions) {
        const FunctionType type = Masters().ItemFunctions->GetItem(effect->functionId)->functionType;
        if (type == FunctionType::ExteriorExpandItemUse)
            stores.emplace_back("the Chick House");
        else if (type == FunctionType::OtomoStoreExpand)
            stores.emplace_back("the companion deposit");
        else
            return;
    }
    if (stores.empty()) return;
    Refuse(ResponseCode::NgFuncitemUnusable,
           fmt::format("Spend the {} in {}, with the + beside their places.", ItemMaster(farmItemId).Info.CommonName(),
                       fmt::join(stores, " or ")));
}

// An item without an entry in the effects table is refused here, so callers may use the result
// without checking it.
const Master::FarmItemFunction& EffectsOf(int farmItemId) {
    const auto effects = Masters().FarmItemFunctions->GetItem(ItemMaster(farmItemId).Info.farmItemFunctionId);
    if (!effects) RefuseUse();
    return *effects;
}

FunctionType TypeOf(const Master::FarmItemFunction::FunctionData& effect) {
    return Masters().ItemFunctions->GetItem(effect.functionId)->functionType;
}

// How much of that effect one such item has.
int StrengthOf(int farmItemId, FunctionType type) {
    // The first effect of the type counts, and later ones of the same type are not added to it. An
    // item without that type is refused, as when one made for EP is offered to refill AP.
    for (const auto& effect : EffectsOf(farmItemId).Functions) {
        if (TypeOf(*effect) == type) return effect->effectValue;
    }
    RefuseUse();
}

// One that is running already lasts that much longer. Gives its end.
int StartTimedEffect(const Player& player, const OwnedItem& item, int functionId, int minutes) {
    // There is one record for each function, not for each item. A second item with the same
    // function finds the first one's record, takes over its item ids and start time, and moves its
    // end.
    auto& effects = player.Part<TimedEffects>().all;
    auto effect = Master::Lookup::First(effects, &Response::MyHome::TimeLimitItem::function_id, functionId);
    if (!effect) effect = effects.emplace_back(Make<Response::MyHome::TimeLimitItem>());
    effect->uid = item.assetId;
    effect->iid = item.farmItemId;
    effect->function_id = functionId;
    effect->regist_time = player.request.now;
    // Time left over is kept: at 1000, with an end at 1600, ten minutes more give 2200. An end
    // that has passed counts as now, so with an end at 400 the same item gives 1600.
    return effect->expire_time = std::max(effect->expire_time, player.request.now) + minutes * SecondsPerMinute;
}

// Refills come first and return from within the search. What is left is timed or lasting and goes
// through the switch, which writes to the profile or opens the second farm.
void TakeEffect(const Player& player, const OwnedItem& item, const Master::FarmItemFunction::FunctionData& effect) {
    const FunctionType type = TypeOf(effect);
    if (const auto meter = std::ranges::find(Meters, type, &Meter::gain); meter != Meters.end()) {
        if (meter->IsFull(player)) Refuse(meter->whenFull, meter->fullWords);
        // What the store has no room for would be lost with the item, unasked: the item stays, and the words say
        // why. A refill from the gauge's own dialog, which warns of the loss first, may still overflow.
        if (const int room = player.FoodMax() - player.profile.food; !meter->gauge && effect.effectValue > room) {
            Refuse(ResponseCode::NgFoodOver, fmt::format("Your feed store has room for only {} more.", room));
        }
        return meter->Add(player, effect.effectValue);
    }

    Profile& profile = player.profile;
    // The duration belongs to the item, so each timed effect of one item runs for the same number
    // of minutes.
    const int minutes = EffectsOf(item.farmItemId).expirationMinute;
    // The end is kept twice, in the TimedEffects record and in the profile field set below, and
    // both must come from this one call to agree. An item without a duration leaves no record and
    // gives 0.
    const int until = minutes > 0 ? StartTimedEffect(player, item, effect.functionId, minutes) : 0;
    switch (type) {
        case FunctionType::SlotExpand: profile.warehouseExtend += effect.effectValue; break;
        case FunctionType::ApMaxExpand: profile.apExtend += effect.effectValue; break;
        case FunctionType::FoodMaxExpand: profile.foodExtend += effect.effectValue; break;
        case FunctionType::WateringAuto: profile.wateringAutoUntil = until; break;
        case FunctionType::ExploreAuto: profile.exploreAutoUntil = until; break;
        case FunctionType::MoveSpeedup: profile.moveSpeedupUntil = until; break;
        // One percent is kept, so the newest item's value replaces the earlier one, even where the
        // earlier one still had time to run.
        case FunctionType::FarmExperienceRate:
            profile.expBonusPercent = effect.effectValue;
            profile.expBonusUntil = until;
            break;
        case FunctionType::EnableFarmSub:
            if (player.Part<Land>().Find(FarmNo::Sub))
                Refuse(ResponseCode::NgNeedNot, "You have a second farm already.");
            OpenFarm(player, FarmNo::Sub);
            break;
        // Any type without a case is refused. That includes the two that pay for a store's room,
        // which get this far when the item also has an effect of another kind.
        default: RefuseUse();
    }
}

// Call this after everything has been paid and granted: it copies the profile and the list of
// changed items as they stand at that moment.
template <class Reply>
Ref<Reply> SpendingReply(const Player& player) {
    const auto reply = Make<Reply>();
    reply->user_profile = Replies::UserProfile(player);
    Replies::AddItems(reply->farm_items, player.ChangedItems());
    return reply;
}

// The steps depend on their order. The item is looked up and checked, marked as changed, put into
// effect, and only then taken, so a refusal from TakeEffect comes before the item is spent.
Ref<ResponseFarmUseItem> UseItem(Request& request) {
    const Player player(request);
    const auto item = player.FindItem(request.Int("uid"));
    if (!item) Refuse(ResponseCode::NgItemNotFound, "That item is no longer there.");
    const auto& effects = EffectsOf(item->farmItemId);
    RefuseRoomPayment(effects, item->farmItemId);
    // The client takes the first changed item for the used one.
    player.MarkChanged(item);
    for (const auto& effect : effects.Functions) TakeEffect(player, *item, *effect);
    // An item that is not used up stays where it is and remembers when it was last used. Any other
    // loses one from its quantity.
    if (effects.isNotDelete)
        item->clickTime = request.now;
    else
        player.TakeItem(item, 1, UserFarmItemDeletedFlg::ItemUse);

    const auto reply = SpendingReply<ResponseFarmUseItem>(player);
    // Keeps just the used item, which the early MarkChanged put at the front. Other items that the
    // effects may have changed are left out of this list.
    reply->farm_items.resize(1);
    reply->owner_profile = Replies::OwnerProfile(player, player);
    reply->farm_infos = Replies::FarmInfos(player);
    return reply;
}

// The shape of the "items" value in a refill request, which may hold several payments of different
// kinds.
struct Payments : Object {
    std::vector<Ref<DataTypeValueUid>> items;
    FIELDS(items);
};

// Takes the payment, and says how much it buys.
int PayForRefill(const Player& player, const Meter& meter, const DataTypeValueUid& payment) {
    // The offer holds the prices in both currencies and the amount that one purchase or one advert
    // gives. A payment in items uses the item's own strength instead.
    const auto& offer = *Masters().ItemFunctions->GetItem(meter.functionId);
    const int times = payment.quantity;
    // The quantity comes from the client and is multiplied below. At the upper bound of 32767 the
    // product still fits a 32-bit int for any price up to 65538.
    if (times < 1 || times > std::numeric_limits<std::int16_t>::max())
        Refuse(ResponseCode::Input_data_fault, "a quantity is out of range");
    // Here the payment's value is the id of a farm item. Two items with a strength of 30 buy 60.
    if (payment.type == DataType::Farm) {
        player.Pay(payment);
        return times * StrengthOf(payment.value, meter.gain);
    }
    if (payment.type == DataType::Ad && meter.adverts) {
        // Adverts are counted by day and separately for each gauge, against one limit that all
        // share. One payment counts as one advert and gives the amount once, whatever its quantity
        // says.
        DailyCount& watched = player.profile.*meter.adverts;
        const int today = DayOf(player.request.now);
        if (watched.On(today) >= Setting::Get().limits.advertsPerDay)
            Refuse(ResponseCode::NgAdRecoverCountOver, "There are no more adverts today.");
        watched.Add(today);
        return offer.effectValue;
    }
    // The price stays 0 for any other kind of payment, and also where the offer has no price in
    // that currency. Both are refused below, so nothing can be had for free.
    const int price = payment.type == DataType::Jewel  ? offer.priceJewel
                      : payment.type == DataType::Deny ? offer.priceDeny
                                                       : 0;
    if (price == 0) RefuseUse();
    // The cost is worked out from the offer, and the client chooses only the currency and how many
    // times. At a price of 10, three times cost 30 and give three times the offer's amount.
    player.Pay({payment.type, 1, times * price}, {JewelUsePlace::OutgoBuyFunction, offer.name});
    return times * offer.effectValue;
}

Ref<ResponseFarmUseItem> Refill(Request& request) {
    const Player player(request);
    // Turns the request's type into an index, with AP as 0. This is why the rows of Meters must
    // follow the enum: a row out of place would fill the wrong gauge.
    const int position = request.Int("type") - ToInt(UseItemRecoveryType::AP);
    if (position < 0 || position >= CountOf(Meters)) Refuse(ResponseCode::Input_data_fault, "there is no such gauge");
    const Meter& meter = Meters[position];
    // Asked once, before the first payment. Later payments in the same request are still taken
    // when an earlier one has filled the gauge, and feed beyond the maximum is then cut off by
    // Add.
    if (meter.IsFull(player)) Refuse(meter.whenFull, meter.fullWords);
    // Declaring the record inside the loop's head keeps it alive while its items are visited.
    for (const auto payments = request.Record<Payments>("items"); const auto& payment : payments->items)
        meter.Add(player, PayForRefill(player, meter, *payment));
    return SpendingReply<ResponseFarmUseItem>(player);
}

// The warehouse grows by a fixed step at a fixed price. The other two stores sell room through
// StoreRoom, which lists offers to choose from.
Ref<ResponseFarmUseItemExtend> EnlargeStore(Request& request) {
    const Player player(request);
    const auto type = static_cast<UseItemExtendType>(request.Int("type"));
    const auto& limits = Setting::Get().limits;
    auto info = Make<ResponseStoreExtendInfo>();
    if (type == UseItemExtendType::Warehouse) {
        // Tests the same figure that the profile reply gives the client, so both agree on when
        // there is nothing left to buy.
        if (Replies::UserProfile(player)->warehouse_extend_rt < 1)
            Refuse(ResponseCode::NgOver, "The warehouse is as large as it gets.");
        player.Pay({DataType::Jewel, 1, limits.warehouseStepJewel},
                   {JewelUsePlace::OutgoBuyFunction, "Warehouse room"});
        player.profile.warehouseExtend += limits.warehouseStep;
        // Read after the step has been added, so that the client gets the new size.
        info->max = player.WarehouseMax();
    } else {
        if (type != UseItemExtendType::Exterior && type != UseItemExtendType::OtomoStore)
            Refuse(ResponseCode::Input_data_fault, "there is no such store");
        const auto room =
            type == UseItemExtendType::Exterior ? StoreRoom::Exterior(player) : StoreRoom::OtomoStore(player);
        // `add` counts steps of the offer, not room.
        room.Extend(request.Int("id"), request.Int("add"));
        // The offers are listed after the purchase, so they show what can be bought next.
        info = room.Offers();
    }
    const auto reply = SpendingReply<ResponseFarmUseItemExtend>(player);
    reply->extend_info = info;
    return reply;
}

const Command UseItemCommand("sm_farm_use_item.php", UseItem);
const Command RefillCommand("sm_farm_use_item_recovery.php", Refill);
const Command EnlargeCommand("sm_farm_use_item_extend.php", EnlargeStore);

}  // namespace

}  // namespace Server
