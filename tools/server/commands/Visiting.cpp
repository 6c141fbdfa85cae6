/*
 * Serves what one player asks about another: visiting a farm or sub farm, marking a favorite,
 * viewing a profile and sending a present. A handler turns the request into Player views, makes
 * its checks and changes where it has some, and then builds the reply. Profiles are filled in
 * after the changes, so they are made from the new state. The Command constants at the end pair
 * the handlers with PHP file names.
 */
#include "data/response/OwnerFarmReplies.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"
#include "server/game/Social.h"
#include "server/game/Village.h"

namespace Server {

namespace {

using Locate = UserFarmItemLocate;

// The first visit of the day to each farm pays, up to a limit.
DataTypeValue Visit(const Player& player, const Player& owner) {
    const int today = DayOf(player.request.now);
    auto& relations = player.Part<Relations>();
    // The player's own farm and one already visited give an empty value, and no visit is recorded.
    if (player.Is(owner) || Standing(player, owner).hasVisited) return {};
    // The visit is recorded before the limit is checked, so one that pays nothing still counts as
    // made. With a limit of 3, the fourth farm of the day is added to visits but yields an empty
    // bonus.
    relations.EditWith(owner).visits.Add(today);
    if (relations.visitBonuses.On(today) >= Relations::VisitBonuses) return {};

    relations.visitBonuses.Add(today);
    const DataTypeValue bonus = Setting::Get().bonuses.visit.Value();
    player.Send(bonus, "Visit bonus");
    player.DeliverCurrencies();
    return bonus;
}

Ref<ResponseOwnerFarm> GetFarm(Request& request) {
    const Player player(request);
    const Player owner = Village::Host(request);
    const auto reply = Make<ResponseOwnerFarm>();
    reply->visit = Make<ResponseVisit>();
    // Visit has to run before UserProfile, which would otherwise be built from the player as they
    // were before the bonus.
    reply->visit->bonus = Replies::Amount(Visit(player, owner));
    reply->user_profile = Replies::UserProfile(player);
    reply->owner_profile = Replies::OwnerProfile(owner, player);
    reply->owner_avatar = owner.Part<Closet>().outfit;
    reply->owner_farm_infos = Replies::FarmInfos(owner);
    Replies::AddItems(reply->owner_farm_items, owner.ItemsAt(Locate::Farm));
    Replies::AddItems(reply->owner_farm_sub_items, owner.ItemsAt(Locate::Farm2));
    reply->owner_otomos = owner.Part<Companions>().all;
    return reply;
}

Ref<ResponseOwnerFarm> GetSubFarm(Request& request) {
    const Player owner = Village::Host(request);
    if (!owner.Part<Land>().Find(FarmNo::Sub)) Refuse(ResponseCode::NgNotFound, "This farmer has no sub farm.");
    const auto reply = Make<ResponseOwnerFarm>();
    reply->user_profile = Replies::UserProfile(Player(request));
    Replies::AddItems(reply->owner_farm_items, owner.ItemsAt(Locate::Farm2));
    reply->owner_otomos = owner.Part<Companions>().all;
    return reply;
}

Ref<ResponseOtherFavoriteEdit> EditFavorite(Request& request) {
    const Player player(request);
    const Player owner = Village::Owner(request);
    if (player.Is(owner)) Refuse(ResponseCode::NgCannnot, "That is your own farm.");
    // Any number but 1 clears the mark, so the same request sent twice leaves the same state.
    player.Part<Relations>().EditWith(owner).isFavorite = request.Int("is_add") == 1;
    const auto reply = Make<ResponseOtherFavoriteEdit>();
    reply->owner_profile = Replies::OwnerProfile(owner, player);
    return reply;
}

Ref<ResponseOwnerProfileDetail> GetProfile(Request& request) {
    const Player owner = Village::Host(request);
    const auto reply = Make<ResponseOwnerProfileDetail>();
    reply->member_id = owner.MemberId();
    reply->otomos = owner.Part<Companions>().all;
    reply->otomo_decks = owner.Part<Companions>().decks;
    reply->accessories = Make<MyHome::Accessories>();
    reply->accessories->normal = Make<MyHome::AccessoryList>();
    reply->accessories->otomo = Make<MyHome::AccessoryList>();
    const OwnedItems worn = owner.ItemsAt(Locate::Equip);
    Replies::AddItems(reply->owner_farm_items, worn);
    for (const auto& item : worn) {
        // The row is a second handle to the object just added, so the fields set below land in the
        // list. Worn items thus appear twice in the reply: as items and as these rows.
        const auto row = reply->accessories->normal->equips.emplace_back(Make<MyHome::Accessory>());
        row->uid = item->assetId;
        row->iid = item->farmItemId;
        row->ofs = item->equip;
    }
    return reply;
}

// A give-once item can go only while it has no giver. A rule other than the two named here bars
// the item.
bool CanBeGiven(const OwnedItem& item) {
    const int rule = ItemMaster(item.farmItemId).Attribute.give;
    return rule == Master::FarmItemType::AttrGiveFree ||
           (rule == Master::FarmItemType::AttrGiveOnce && item.giver.empty());
}

Ref<ResponsePresentSend> SendPresent(Request& request) {
    const Player player(request);
    const Player owner = Village::Owner(request);
    const auto item = player.Item(request.Int("uid"), Locate::Warehouse);
    if (!CanBeGiven(*item)) Refuse(ResponseCode::NgPresent, "That cannot be given away.");
    if (Standing(player, owner).presentsLeft < 1)
        Refuse(ResponseCode::NgPresent, "You cannot give this farmer a present now.");

    // The checks all come before this first change, so a refused present costs the sender nothing.
    player.Part<Relations>().EditWith(owner).presents.Add(DayOf(request.now));
    // The handle keeps the item readable after the last one is taken; Send, the diary entry and
    // the reply still use it.
    player.TakeItem(item, 1, UserFarmItemDeletedFlg::Present);
    owner.Send({DataType::Farm, 1, item->farmItemId}, {}, player.MemberId());
    owner.Part<Diary>().Write(
        Diary::Present, request.now, "A present",
        fmt::format("{} gave you this: {}", player.profile.nickname, ItemMaster(item->farmItemId).Info.CommonName()));

    const auto reply = Make<ResponsePresentSend>();
    reply->user_profile = Replies::UserProfile(player);
    reply->owner_profile = Replies::OwnerProfile(owner, player);
    Replies::AddItems(reply->farm_items, {item});
    return reply;
}

const Command FarmCommand("sm_other_farm.php", GetFarm);
const Command SubFarmCommand("sm_other_farm_sub.php", GetSubFarm);
const Command FavoriteCommand("sm_other_favorite_edit.php", EditFavorite);
const Command ProfileCommand("sm_other_profile_get.php", GetProfile);
const Command PresentCommand("sm_present_send.php", SendPresent);

}  // namespace

}  // namespace Server
