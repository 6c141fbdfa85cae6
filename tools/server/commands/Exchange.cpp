// The point exchange: stored items for points, and points for items. Its offers are the recipes of two kinds.

#include "data/master/CraftItem.h"
#include "data/master/FarmItem.h"
#include "data/response/CraftReplies.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using Offer = Master::CraftItem;

// The values are compared with an offer's opusType in IsOn, so they must stay equal to the numbers
// in the master data.
enum class Side { ItemsForPoints = 1, PointsForItems = 2 };

constexpr int MaxTimes = 999;

// Per-player tally of how many lots of each offer have been exchanged, which is what limitNum is
// held against.
struct Exchanges : Object {
    static constexpr auto PartName = "exchanges";

    struct Entry {
        int offer = 0;
        int made = 0;
        FIELDS(offer, made);
    };

    std::vector<Entry> entries;
    FIELDS(entries);

    // A miss appends an entry with made at 0, so merely listing offers adds entries too. The
    // reference points into the vector and lasts only until a later call appends another entry.
    Entry& Of(int offer) {
        const auto entry = std::ranges::find(entries, offer, &Entry::offer);
        return entry != entries.end() ? *entry : entries.emplace_back(Entry{.offer = offer});
    }
};

// The stored item an offer takes, or the points it costs; an offer has exactly one.
const DataTypeValue& CostOf(const Offer& offer) { return *offer.Materials.at(0)->DataValue; }

// Builds the row for one lot. Amounts of points travel in a DataTypeValue's value, while an item
// has its id in value and its count in quantity; hence the two branches read different fields.
Ref<Response::CraftItem> Row(const Player& player, const Offer& offer, Side side) {
    const auto row = Make<Response::CraftItem>();
    row->opus_id = offer.opusId;
    row->view_type = offer.categoryType == 1 ? CraftViewType::Limited : CraftViewType::Normal;
    row->make_num = player.Part<Exchanges>().Of(offer.opusId).made;
    row->limit_num = offer.limitNum;
    const DataTypeValue& product = *offer.ProductItem;
    const DataTypeValue& cost = CostOf(offer);
    const auto material = row->materials.emplace_back(Make<Response::MaterialItem>());
    material->type = cost.type;
    if (side == Side::ItemsForPoints) {
        row->type = DataType::Point;
        row->quantity = product.value;
        material->id = cost.value;
        material->quantity = cost.quantity;
        // Tells whether one lot is affordable; the check for several lots is made in Exchange.
        material->is_have = player.CountInWarehouse(cost.value) >= cost.quantity;
    } else {
        row->type = product.type;
        row->id = product.value;
        row->quantity = product.quantity;
        material->quantity = cost.value;
        material->is_have = player.profile.point >= cost.value;
    }
    return row;
}

// The test for materials also guards CostOf, which reads the first one, so call this before Row or
// CostOf.
bool IsOn(const Offer& offer, Side side) {
    return offer.opusType == static_cast<int>(side) && !offer.Materials.empty();
}

Ref<Response::Craft> List(const Player& player, Side side) {
    const auto craft = Make<Response::Craft>();
    craft->normal = Make<Response::CraftItems>();
    craft->limited = Make<Response::CraftItems>();
    // Stays empty here: each offer goes to either the limited or the normal list.
    craft->special = Make<Response::CraftItems>();
    for (const auto& offer : Masters().CraftItems->Items) {
        if (!IsOn(*offer, side)) continue;
        auto& list = offer->categoryType == 1 ? craft->limited : craft->normal;
        list->crafts.push_back(Row(player, *offer, side));
        ++list->num;
    }
    return craft;
}

template <Side side>
Ref<ResponseCraft> ListOffers(Request& request) {
    const auto reply = Make<ResponseCraft>();
    reply->craft = List(Player(request), side);
    return reply;
}

// Runs the offer in "id" "times" times; fewer than once is refused, as it would take nothing and give nothing.
template <Side side>
Ref<ResponseCraftMake> Exchange(Request& request) {
    const Player player(request);
    const auto offer = Masters().CraftItems->GetItem(request.Int("id"));
    // An id from the other side is refused as well, so each command runs only its own kind of
    // offer.
    if (!offer || !IsOn(*offer, side)) Refuse(ResponseCode::Input_data_fault, "That offer is not there.");
    const int times = request.Int("times");
    if (times < 1) Refuse(ResponseCode::Input_data_fault, "Pick at least one whole lot to exchange.");
    if (times > MaxTimes) Refuse(ResponseCode::Input_data_fault, "That many cannot be exchanged.");

    auto& entry = player.Part<Exchanges>().Of(offer->opusId);
    // A limitNum of 0 or less means no limit. With a limit of 5 and 3 made, 2 more pass (5 > 5 is
    // false) and 3 more are refused.
    if (offer->limitNum > 0 && entry.made + times > offer->limitNum)
        Refuse(ResponseCode::NgMarketLimitOver, "There are not that many left.");
    const DataTypeValue& cost = CostOf(*offer);
    const DataTypeValue& product = *offer->ProductItem;
    if (side == Side::ItemsForPoints) {
        if (player.CountInWarehouse(cost.value) < cost.quantity * times)
            Refuse(ResponseCode::Input_data_fault, "You do not have enough of that item.");
        // A cost of 10 items taken 3 times pays 30 in quantity, whereas the points granted below
        // are multiplied in value with quantity left at 1.
        player.Pay({DataType::Farm, cost.quantity * times, cost.value});
        player.Grant({DataType::Point, 1, product.value * times});
    } else {
        if (player.profile.point < cost.value * times) Refuse(ResponseCode::Input_data_fault, "Not enough points.");
        // Asked before Pay, so that a refusal for lack of room comes before any points are taken.
        if (product.type == DataType::Farm) player.RequireRoom(product.value, product.quantity * times);
        player.Pay({DataType::Point, 1, cost.value * times});
        player.Grant({product.type, product.quantity * times, product.value});
    }
    // Counted before List runs, so the reply shows the new tally, and because List calls Of, which
    // may move the entries and leave this reference dangling.
    entry.made += times;

    const auto reply = Make<ResponseCraftMake>();
    reply->user_profile = Replies::UserProfile(player);
    Replies::AddItems(reply->warehouse_update_items, player.ChangedItems());
    // The whole side is listed again, since the payment can change is_have on other offers too.
    reply->craft = List(player, side);
    reply->quests = player.Part<QuestLog>().quests;
    reply->tasks = player.Part<QuestLog>().Told();
    return reply;
}

const Command ItemForPointCommand("sm_exchange_item_for_point.php", ListOffers<Side::ItemsForPoints>);
const Command ItemForPointExeCommand("sm_exchange_item_for_point_exe.php", Exchange<Side::ItemsForPoints>);
const Command PointForItemCommand("sm_exchange_point_for_item.php", ListOffers<Side::PointsForItems>);
const Command PointForItemExeCommand("sm_exchange_point_for_item_exe.php", Exchange<Side::PointsForItems>);

}  // namespace

}  // namespace Server
