// The store for decorations. It keeps only how many there are of each, so an entry's id is its master id.

#include "data/response/ExteriorReplies.h"
#include "server/game/Farms.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"
#include "server/game/Social.h"
#include "server/game/StoreRoom.h"

namespace Server {

namespace {

using Locate = UserFarmItemLocate;

constexpr int PageSize = 24;
// What one extension adds, for the price of one of the warehouse.
constexpr int RoomPerExtension = 50;

// The part of the player's record that holds the stored decorations. There is at most one entry
// for an id, and an entry whose last unit goes is removed, so a listed entry has at least one
// unit.
struct ChicksHouse : Object {
    static constexpr auto PartName = "chicksHouse";

    // The oldest first.
    std::vector<Ref<ResponseExteriorItem>> entries;
    FIELDS(entries);

    int Count() const {
        int count = 0;
        // Units are added up, not entries: two entries of 3 and 4 units fill 7 places.
        for (const auto& entry : entries) count += entry->quantity;
        return count;
    }

    void Add(const Master::FarmItem& master) {
        auto entry = Master::Lookup::First(entries, &ResponseExteriorItem::id, master.farmItemId);
        // A new kind goes to the end, which keeps the oldest first. A kind that was used up and
        // comes back counts as new, while one that is still there keeps its place.
        if (!entry) entry = entries.emplace_back(Make<ResponseExteriorItem>());
        entry->id = entry->fid = master.farmItemId;
        entry->category = static_cast<ExteriorCategory>(master.Info.exteriorCategory);
        ++entry->quantity;
    }

    void Take(int id, int count) {
        const auto entry = Master::Lookup::First(entries, &ResponseExteriorItem::id, id);
        // The missing entry is tested first, as the last test reads it. A count below 1 is refused
        // too, since a negative one would add units.
        if (!entry || count < 1 || count > entry->quantity)
            Refuse(ResponseCode::Ng_item_shortage, "You do not have that many.");
        // The narrowing loses nothing, because the count was just held to the entry's own
        // quantity.
        entry->quantity -= static_cast<std::int16_t>(count);
        if (entry->quantity == 0) std::erase(entries, entry);
    }
};

// The items that a request names. For taking out and selling, the uid is a master id, as the house
// knows no single items; for putting in, it is the asset id of an item that the player owns. Only
// selling reads num, and only taking out reads the cell.
struct Order : Object {
    struct Line : Cell {
        int uid = 0;
        int num = 1;
        FIELDS_AFTER(Cell, uid, num);
    };

    std::vector<Line> items;
    FIELDS(items);
};

// Read from the profile that is sent to the client, so the limit enforced here is the one the
// player sees.
int Capacity(const Player& player) { return Replies::UserProfile(player)->exterior_max; }

// Builds the page that every command here answers with, from the request's own categories, sort,
// num and page. The commands that change the house call it last, so that it shows the result.
Ref<ResponseExterior> AskedPage(const Player& player) {
    const Request& request = player.request;
    const auto& house = player.Part<ChicksHouse>();
    const auto page = Make<ResponseExterior>();
    for (const int category : request.IntList("categories"))
        page->category.push_back(static_cast<ExteriorCategory>(category));
    page->sort = static_cast<SortType>(request.Int("sort"));

    const auto isAsked = [&](ExteriorCategory category) { return std::ranges::count(page->category, category) > 0; };
    // Filters into a separate list, so the sorting below leaves the stored order of the house
    // alone. Asking for the category None brings every entry.
    auto entries = Master::Lookup::Where(house.entries, [&](const ResponseExteriorItem& entry) {
        return isAsked(ExteriorCategory::None) || isAsked(entry.category);
    });
    if (page->sort == SortType::Id) std::ranges::sort(entries, {}, [](const auto& entry) { return entry->fid; });
    // The newest first is just the stored order turned round. Any sort other than these two leaves
    // the oldest first.
    if (page->sort == SortType::GetNew) std::ranges::reverse(entries);

    page->max = Capacity(player);
    // The quantity counts units against the room, while num below counts the entries left by the
    // filter, and the paging goes by those.
    page->quantity = house.Count();
    page->num = CountOf(entries);
    // "num" is a number of pages, of 24 entries each.
    page->page_num = std::clamp(request.IntOr("num", 1), 1, std::max(page->max / PageSize + 1, 1));
    // Rounded up, and never less than one page: 50 entries give (50 + 23) / 24 = 3 pages, and none
    // give 1. That also keeps the bounds of the next clamp in order.
    page->page_all = std::max((page->num + PageSize - 1) / PageSize, 1);
    page->page = std::clamp(request.Int("page"), 1, page->page_all);
    // Page 2 with a page_num of 2 starts at entry 24 and asks for 48 entries.
    page->items = Slice(entries, (page->page - 1) * PageSize, page->page_num * PageSize);
    page->extend_info = StoreRoom::Exterior(player).Offers();
    return page;
}

Ref<ResponseExteriorHouse> List(Request& request) {
    const auto reply = Make<ResponseExteriorHouse>();
    reply->exterior = AskedPage(Player(request));
    return reply;
}

Ref<ResponseExteriorHouse> Extend(Request& request) {
    const Player player(request);
    // The payment comes before the room is added, and the list is built after both, so that it
    // shows the new limit.
    player.Pay({DataType::Jewel, 1, Setting::Get().limits.warehouseStepJewel},
               {JewelUsePlace::OutgoBuyFunction, "Chick House room"});
    player.profile.exteriorExtend += RoomPerExtension;
    return List(request);
}

Ref<ResponseExteriorPick> TakeOut(Request& request) {
    const Player player(request);
    const auto to = static_cast<Locate>(request.Int("dst"));
    // The order is held by the loop itself, because the lines belong to it and must live as long
    // as the loop runs.
    for (const auto order = request.Record<Order>("items"); const auto& line : order->items) {
        // A line takes out one unit whatever its num says; several of a kind need several lines.
        player.Part<ChicksHouse>().Take(line.uid, 1);
        if (to == Locate::Warehouse)
            player.RequireRoom(line.uid, 1);
        else if (!IsOnOwnLand(player, to, line.uid, line))
            Refuse(ResponseCode::Ng_no_place, "That is not your land.");
        const auto item = player.InsertItem(line.uid, to);
        // The house keeps no positions, so the new item gets its place from the line, in the
        // warehouse as well as on the land.
        item->x = static_cast<std::int16_t>(line.x);
        item->y = static_cast<std::int16_t>(line.y);
        item->dir = static_cast<std::uint8_t>(line.d);
    }
    const auto reply = Make<ResponseExteriorPick>();
    reply->user_profile = Replies::UserProfile(player);
    Replies::AddItems(reply->farm_items, player.ChangedItems());
    reply->exterior = AskedPage(player);
    return reply;
}

Ref<ResponseExteriorSell> Sell(Request& request) {
    const Player player(request);
    for (const auto order = request.Record<Order>("items"); const auto& line : order->items) {
        // Taking comes first because it refuses a num below 1 or above the stock, so the money
        // below is worked out from a checked number: 3 units at 20 each bring 60.
        player.Part<ChicksHouse>().Take(line.uid, line.num);
        player.Grant({DataType::Deny, 1, line.num * ItemMaster(line.uid).Market.addDeny});
    }
    const auto reply = Make<ResponseExteriorSell>();
    reply->deny = player.profile.deny;
    reply->exterior = AskedPage(player);
    return reply;
}

Ref<ResponseExteriorStore> PutIn(Request& request) {
    const Player player(request);
    auto& house = player.Part<ChicksHouse>();
    const int capacity = Capacity(player);
    const auto reply = Make<ResponseExteriorStore>();
    for (const auto order = request.Record<Order>("items"); const auto& line : order->items) {
        // All lines are looked for in the one place that src names.
        const auto item = player.Item(line.uid, static_cast<Locate>(request.Int("src")));
        const auto& master = ItemMaster(item->farmItemId);
        // Besides the attribute for this store, an item must not be of the kind that is held in
        // quantities, because each line here puts in exactly one unit.
        if (master.Attribute.exterior != Master::FarmItemType::AttrStorehouseExterior || master.Attribute.isQuantity)
            Refuse(ResponseCode::NgExteriorStore, "The chicks keep only decorations.");
        if (item->expireTime > 0) Refuse(ResponseCode::NgExteriorTimeLimit, "The chicks keep only what lasts.");
        // Counted anew for each line, since the lines before it have filled the house further:
        // with one place left, the second line is refused.
        if (house.Count() >= capacity) Refuse(ResponseCode::NgExteriorFull, "The chicks' house is full.");
        house.Add(master);
        // Only the master id lives on in the house; the item itself, with its asset id and
        // position, is gone.
        player.RemoveItem(item, UserFarmItemDeletedFlg::Manager);
        reply->asset_ids.push_back(line.uid);
    }
    reply->user_profile = Replies::UserProfile(player);
    reply->exterior = AskedPage(player);
    return reply;
}

const Command ListCommand("sm_exterior.php", List);
const Command ExtendCommand("sm_exterior_extend.php", Extend);
const Command TakeOutCommand("sm_exterior_pick.php", TakeOut);
const Command SellCommand("sm_exterior_sell.php", Sell);
const Command PutInCommand("sm_exterior_store.php", PutIn);

}  // namespace

}  // namespace Server
