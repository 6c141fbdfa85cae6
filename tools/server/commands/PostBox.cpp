// The post box holds what the game sends until the player takes it, and remembers what became of it. A page of
// the box is asked for by a 1-based "page" (0 reads as 1) and "num", a number of pages of ten.

#include "data/response/PostReplies.h"
#include "server/game/Masters.h"
#include "server/game/PostBoxState.h"
#include "server/game/Replies.h"
#include "server/game/Social.h"

namespace Server {

namespace {

constexpr int PerPage = 10;
constexpr int MostPages = 10;
constexpr int MostTickets = 999;
constexpr int SecondsPerDay = 24 * 60 * 60;
// An entry this close to its end counts as about to expire.
constexpr int WarningSeconds = 3 * SecondsPerDay;

struct Gift {
    DataType type;
    int value;
    int quantity;
    RestrictRoute route;
    const char* sender;
    // 0 for none.
    int daysLeft;
};

// What a new player finds: one present from each of the game's own offices. Each comes once; what comes again (the
// login bonus of each day) is sent by what earns it.
constexpr Gift Welcome[] = {
    {DataType::Farm, 7001, 3, RestrictRoute::Reward, "Farm Office", 0},
    {DataType::Deny, 0, 500, RestrictRoute::Loginbonus, "Login Bonus", 14},
    {DataType::Farm, 6007, 1, RestrictRoute::Present, "Clover's Neighbour", 0},
    {DataType::Jewel, 0, 5, RestrictRoute::Manage, "Mirrel Team", 30},
    {DataType::Farm, 7301, 2, RestrictRoute::Explore, "Harbour Master", 0},
    {DataType::GachaTicket, 0, 1, RestrictRoute::Gacha, "Lucky Draw", 7},
    {DataType::Farm, 2050, 2, RestrictRoute::Reward, "Chick House", 0},
    {DataType::Exp, 0, 50, RestrictRoute::Raid, "Raid Hall", 2},
    {DataType::Farm, 6001, 1, RestrictRoute::Jewel, "Gem Shop", 0},
    {DataType::FriendShip, 0, 20, RestrictRoute::Farm, "Farm Guild", 0},
    {DataType::Farm, 7002, 5, RestrictRoute::Other, "Market Stall", 1},
    {DataType::Point, 0, 30, RestrictRoute::Reward, "Exchange Office", 0},
};

// The welcome came when the farm was made, before anything that the player has earned since, though it goes into the
// box after those on its first opening.
// COPIES of it fill a box of many pages, as a player who has let the post pile up has.
void Seed(PostBox& box, int now, int copies = 1) {
    box.isSeeded = true;
    const int welcomed = box.welcomeTime > 0 ? std::min(box.welcomeTime, now) : now;
    const int count = copies * CountOf(Welcome);
    for (int i = 0; i < count; ++i) {
        const Gift& gift = Welcome[i % CountOf(Welcome)];
        // One an hour, the last as the farm was made. Of a kind, the one that came later runs out later, as one that
        // runs out a set time after its arrival would; counted from the opening, so that none has run out at it.
        const int earlier = count - 1 - i;
        const int arrived = welcomed - earlier * 60 * 60;
        box.parcels.push_back({++box.lastId, gift.type, gift.value, gift.quantity, gift.route, gift.sender, arrived,
                               gift.daysLeft > 0 ? now + gift.daysLeft * SecondsPerDay - earlier * 60 : 0});
    }
}

bool IsItem(const Parcel& parcel) { return parcel.type == DataType::Farm; }
// An item's or a costume's parcel names it by its value; a currency's value is its amount.
bool IsNamed(const Parcel& parcel) { return IsItem(parcel) || parcel.type == DataType::Costume; }

// The box after what has run out has gone into the history.
PostBox& OpenBox(const Player& player) {
    auto& box = player.Part<PostBox>();
    const int now = player.request.now;
    if (!box.isSeeded) Seed(box, now);
    std::erase_if(box.parcels, [&](const Parcel& parcel) {
        if (parcel.expireTime == 0 || parcel.expireTime > now) return false;
        box.history.push_back({parcel, PostToUse::Delete, parcel.expireTime});
        return true;
    });
    return box;
}

// What waits in the box now. A box that has never been opened is not seeded for it, so that its gifts arrive when it
// is first opened; it will hold all of them then.
int WaitingCount(const Player& player) {
    const auto& box = player.Part<PostBox>();
    const int now = player.request.now;
    const auto kept = std::ranges::count_if(
        box.parcels, [now](const Parcel& parcel) { return parcel.expireTime == 0 || parcel.expireTime > now; });
    return static_cast<int>(kept) + (box.isSeeded ? 0 : CountOf(Welcome));
}

// The entries that the request's filters let through, in its order.
std::vector<const Parcel*> Asked(const PostBox& box, const Request& request) {
    const auto period = static_cast<RestrictPeriod>(request.IntOr("period", 1));
    const auto category = static_cast<RestrictCategory>(request.IntOr("category", 1));
    const auto route = static_cast<RestrictRoute>(request.IntOr("route", 1));
    std::vector<const Parcel*> asked;
    for (const Parcel& parcel : box.parcels) {
        if (period == RestrictPeriod::Normal && parcel.expireTime > 0) continue;
        if (period == RestrictPeriod::Limit && parcel.expireTime == 0) continue;
        if (category == RestrictCategory::Item && !IsItem(parcel)) continue;
        if (category == RestrictCategory::Other && IsItem(parcel)) continue;
        if (route != RestrictRoute::All && route != RestrictRoute::Unknown && parcel.route != route) continue;
        asked.push_back(&parcel);
    }
    const auto by = [&](auto key) { std::ranges::stable_sort(asked, {}, key); };
    const auto kind = [](const Parcel* p) { return std::pair(ToInt(p->type), p->value); };
    // What never expires comes last both ways.
    const auto ending = [](const Parcel* p) { return p->expireTime > 0 ? p->expireTime : INT_MAX; };
    // By arrival; of those that came at once, the one put in first comes first both ways.
    const auto arrival = [](const Parcel* p) { return p->registTime; };
    switch (static_cast<PostSort>(request.IntOr("sort", 0))) {
        case PostSort::Old: by(arrival); break;
        case PostSort::Item: by(kind); break;
        case PostSort::ItemDesc:
            by(kind);
            std::ranges::reverse(asked);
            break;
        case PostSort::Expire: by(ending); break;
        case PostSort::ExpireDesc:
            by([](const Parcel* p) { return p->expireTime > 0 ? -p->expireTime : INT_MAX; });
            break;
        default: by([](const Parcel* p) { return -p->registTime; }); break;
    }
    return asked;
}

Ref<Response::UserPost> Row(const Parcel& parcel) {
    const auto row = Make<Response::UserPost>();
    row->id = parcel.id;
    row->type = parcel.type;
    row->value = IsNamed(parcel) ? parcel.value : parcel.quantity;
    row->quantity = static_cast<std::int16_t>(IsNamed(parcel) ? parcel.quantity : 1);
    row->route = parcel.route;
    row->sender = parcel.sender;
    row->regist_time = parcel.registTime;
    row->expire_time = parcel.expireTime;
    return row;
}

Ref<ResponsePostInfo> AskedPage(const Player& player) {
    const Request& request = player.request;
    const PostBox& box = OpenBox(player);
    const auto asked = Asked(box, request);
    const auto info = Make<ResponsePostInfo>();
    info->warehouse_max = player.WarehouseMax();
    info->warehouse_num = player.WarehouseCount();
    for (const Parcel& parcel : box.parcels) {
        if (parcel.expireTime == 0 || parcel.expireTime - request.now > WarningSeconds) continue;
        ++(parcel.type == DataType::Jewel ? info->expire_warning_mp_num : info->expire_warning_num);
    }
    info->num_all = CountOf(box.parcels);
    info->num = CountOf(asked);
    info->page_all = (info->num + PerPage - 1) / PerPage;
    info->page_num = std::clamp(request.IntOr("num", 1), 1, MostPages);
    info->page = std::clamp(request.IntOr("page", 1), 1, std::max(info->page_all, 1));
    info->period = static_cast<RestrictPeriod>(request.IntOr("period", 1));
    info->category = static_cast<RestrictCategory>(request.IntOr("category", 1));
    info->route = static_cast<RestrictRoute>(request.IntOr("route", 1));
    info->sort = static_cast<PostSort>(request.IntOr("sort", 0));
    for (const Parcel* parcel : Slice(asked, (info->page - 1) * PerPage, info->page_num * PerPage))
        info->posts.push_back(Row(*parcel));
    return info;
}

// The entries that "ids" names, or with "is_all" every one that the filters let through, in the box's order.
std::vector<int> Chosen(const PostBox& box, const Request& request) {
    std::vector<int> ids;
    if (request.Int("is_all") == 1) {
        for (const Parcel* parcel : Asked(box, request)) ids.push_back(parcel->id);
        return ids;
    }
    for (const int id : request.IntList("ids")) {
        const bool isThere = std::ranges::any_of(box.parcels, [id](const Parcel& p) { return p.id == id; });
        if (!isThere) Refuse(ResponseCode::Input_data_fault, "That is not in the post box.");
        if (std::ranges::count(ids, id) == 0) ids.push_back(id);
    }
    if (ids.empty()) Refuse(ResponseCode::Input_data_fault, "Nothing was chosen.");
    return ids;
}

Parcel Take(PostBox& box, int id, PostToUse use, int now) {
    const auto found = std::ranges::find(box.parcels, id, &Parcel::id);
    const Parcel parcel = *found;
    box.parcels.erase(found);
    box.history.push_back({parcel, use, now});
    return parcel;
}

// Whether it fits now; one that does not is refused, unless everything is being taken.
bool Fits(const Player& player, const Parcel& parcel, bool isAll) {
    if (parcel.type == DataType::GachaTicket && player.profile.gachaTicket + parcel.quantity > MostTickets) {
        if (!isAll) Refuse(ResponseCode::NgGachaTicketOver, "You cannot hold any more tickets.");
        return false;
    }
    if (!IsItem(parcel)) return true;
    if (!isAll) {
        player.RequireRoom(parcel.value, parcel.quantity);
        return true;
    }
    try {
        player.RequireRoom(parcel.value, parcel.quantity);
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

Ref<ResponsePostReceive> Receive(Request& request) {
    const Player player(request);
    PostBox& box = OpenBox(player);
    const bool isAll = request.Int("is_all") == 1;
    const auto reply = Make<ResponsePostReceive>();
    reply->receive_info = Make<ResponsePostReceiveInfo>();
    reply->receive_info->is_all_receive = 1;
    OwnedItems added;
    for (const int id : Chosen(box, request)) {
        const Parcel& waiting = *std::ranges::find(box.parcels, id, &Parcel::id);
        if (!Fits(player, waiting, isAll)) {
            reply->receive_info->is_all_receive = 0;
            continue;
        }
        const Parcel parcel = Take(box, id, PostToUse::Receive, request.now);
        if (IsItem(parcel)) {
            for (const auto& item : player.AddItem(parcel.value, parcel.quantity, parcel.sender)) added.push_back(item);
        } else {
            player.Grant({parcel.type, 1, IsNamed(parcel) ? parcel.value : parcel.quantity},
                         {JewelUsePlace::Post, parcel.sender});
        }
        const int amount = parcel.quantity;
        auto& received = reply->receive_info->receive_items;
        const auto same = std::ranges::find(received, parcel.type, [](const auto& row) { return row->type; });
        if (same != received.end()) {
            (*same)->quantity += amount;
        } else {
            const auto row = received.emplace_back(Make<ResponseUserPostReceiveItem>());
            row->type = parcel.type;
            row->quantity = amount;
        }
    }
    for (const auto& item : added) {
        if (const auto companion = player.FindCompanion(item->objectId)) reply->otomos.push_back(companion);
        reply->warehouse_insert_items.push_back(Replies::ItemRow<UserWarehouseItemInsert>(*item));
    }
    reply->user = Replies::ShortProfile(player);
    reply->post = AskedPage(player);
    return reply;
}

Ref<ResponsePostSell> Sell(Request& request) {
    const Player player(request);
    PostBox& box = OpenBox(player);
    if (request.Int("is_all") == 1) Refuse(ResponseCode::Input_data_fault, "Choose what to sell.");
    for (const int id : Chosen(box, request)) {
        const Parcel& waiting = *std::ranges::find(box.parcels, id, &Parcel::id);
        if (!IsItem(waiting)) Refuse(ResponseCode::Input_data_fault, "Only items can be sold.");
        const int price = ItemMaster(waiting.value).Market.addDeny;
        if (price < 1) Refuse(ResponseCode::Input_data_fault, "That cannot be sold.");
        const Parcel parcel = Take(box, id, PostToUse::Sell, request.now);
        player.Grant({DataType::Deny, 1, price * parcel.quantity});
    }
    const auto reply = Make<ResponsePostSell>();
    reply->user = Replies::ShortProfile(player);
    reply->post = AskedPage(player);
    return reply;
}

Ref<ResponsePostHistory> History(Request& request) {
    const Player player(request);
    const PostBox& box = OpenBox(player);
    std::vector<const Used*> used;
    // The newest first.
    for (auto it = box.history.rbegin(); it != box.history.rend(); ++it) used.push_back(&*it);
    const auto reply = Make<ResponsePostHistory>();
    reply->page_all = (CountOf(used) + PerPage - 1) / PerPage;
    reply->page_num = std::clamp(request.IntOr("num", 1), 1, MostPages);
    reply->page = std::clamp(request.IntOr("page", 1), 1, std::max(reply->page_all, 1));
    for (const Used* entry : Slice(used, (reply->page - 1) * PerPage, reply->page_num * PerPage)) {
        const auto row = reply->histories.emplace_back(Make<PostHistoryItem>());
        const auto shown = Row(entry->parcel);
        row->id = shown->id;
        row->type = shown->type;
        row->value = shown->value;
        row->quantity = shown->quantity;
        row->route = shown->route;
        row->sender = shown->sender;
        row->use = entry->use;
        row->update_time = entry->time;
    }
    return reply;
}

Ref<ResponsePost> List(Request& request) {
    const auto reply = Make<ResponsePost>();
    reply->post = AskedPage(Player(request));
    return reply;
}

// The post button's count.
const ReplyHook PostCountHook([](Request& request, ResponseBase& reply) {
    const Player player(request);
    player.TellCount(reply, NoticeType::PostItemNum, WaitingCount(player));
});

const Command ListCommand("sm_post.php", List);
const Command ReceiveCommand("sm_post_receive.php", Receive);
const Command SellCommand("sm_post_sell.php", Sell);
const Command HistoryCommand("sm_post_history.php", History);

// `post ITEM [QUANTITY] [TIMES]`: parcels from the farm office. An ITEM that names a currency (`Stone`) sends that
// amount of it instead.
// `post-welcome COPIES`: the welcome, not yet delivered, comes so many times over.
const SetUpAction PostWelcomeAction("post-welcome", [](Request& request, const std::vector<std::string>& arguments) {
    const Player player(request);
    auto& box = player.Part<PostBox>();
    if (box.isSeeded) throw std::invalid_argument("the welcome has come already");
    Seed(box, request.now, std::stoi(arguments.at(0)));
});

const SetUpAction PostAction("post", [](Request& request, const std::vector<std::string>& arguments) {
    const Player player(request);
    PostBox& box = OpenBox(player);
    // `post ITEM [QUANTITY [TIMES]]`, `post CURRENCY [AMOUNT [TIMES]]`, or `post Costume ID`.
    const auto currency = ParseEnum<DataType>(arguments.at(0));
    if (currency == DataType::Costume) {
        box.parcels.push_back({++box.lastId, DataType::Costume, std::stoi(arguments.at(1)), 1, RestrictRoute::Reward,
                               "Farm Office", request.now, 0});
        return;
    }
    const int item = currency ? 0 : std::stoi(arguments.at(0));
    if (!currency) ItemMaster(item);
    const int quantity = arguments.size() > 1 ? std::stoi(arguments[1]) : 1;
    const int times = arguments.size() > 2 ? std::stoi(arguments[2]) : 1;
    for (int i = 0; i < times; ++i) {
        box.parcels.push_back({++box.lastId, currency.value_or(DataType::Farm), item, quantity, RestrictRoute::Reward,
                               "Farm Office", request.now, 0});
    }
});

}  // namespace

}  // namespace Server
