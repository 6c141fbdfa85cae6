// My home's accessory slots, and its list of running effects.

#include "data/master/ItemFunction.h"
#include "myhome/actions/MyHomeRecords.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

namespace Wire = Response::MyHome;
using Locate = UserFarmItemLocate;
using SlotType = MrlApp::Parts::MyHome::AccessorySlotType;

constexpr int CompanionSlots = 1;
constexpr int SecondsPerMinute = 60;

// With `a_uid` it puts on, otherwise it takes off: onto the farm when it has a cell.
struct SlotChange : Object {
    FarmNo work_farm_no{};
    SlotType slot_type{};
    Locate a_locate{};
    int a_uid = 0;
    int a_ofs = 0;
    int d_uid = 0;
    // Its presence alone chooses between farm and warehouse, so a cell at x = 0 is still a cell.
    std::optional<std::int16_t> d_x;
    std::int16_t d_y = 0;
    std::uint8_t d_dir = 0;
    FIELDS(work_farm_no, slot_type, a_locate, a_uid, a_ofs, d_uid, d_x, d_y, d_dir);
};

// Nothing for an item that is no accessory.
std::optional<SlotType> SlotTypeOf(const OwnedItem& item) {
    const auto accessory = Masters().Accessories->GetItem(ItemMaster(item.farmItemId).Info.farmItemAccessoryId);
    if (!accessory) return std::nullopt;
    // Only the Otomo value is told apart; an accessory with any other equipType counts as Normal.
    return accessory->equipType == ToInt(SlotType::Otomo) ? SlotType::Otomo : SlotType::Normal;
}

// Equip is left out, so a worn accessory has to be taken off before it can go into another slot.
bool CanBePutOn(Locate locate) {
    return locate == Locate::Warehouse || locate == Locate::Farm || locate == Locate::Farm2;
}

Ref<Wire::AccessoryList> ListOf(const Player& player, SlotType type) {
    const auto list = Make<Wire::AccessoryList>();
    for (const auto& item : player.Part<Inventory>().items) {
        const bool isWorn = item->locate == Locate::Equip;
        // An empty optional is unequal to every slot type, so this also passes over items that are
        // no accessory.
        if (SlotTypeOf(*item) != type || !(isWorn || CanBePutOn(item->locate))) continue;
        const auto row = (isWorn ? list->equips : list->stocks).emplace_back(Make<Wire::Accessory>());
        row->uid = item->assetId;
        row->iid = item->farmItemId;
        row->ofs = item->equip;
    }
    return list;
}

// The defaults matter: a move to the warehouse clears the old slot and cell, and a move to a slot
// clears the cell. The casts narrow without checking, so callers must pass a slot that fits. Room
// is asked for before the item is touched, while it still stands at its old place.
void Move(const Player& player, const Ref<OwnedItem>& item, Locate locate, int slot = 0, Cell cell = {}) {
    if (locate == Locate::Warehouse) player.RequireRoom(item->farmItemId, 1);
    item->locate = locate;
    item->equip = static_cast<std::uint8_t>(slot);
    item->x = static_cast<std::int16_t>(cell.x);
    item->y = static_cast<std::int16_t>(cell.y);
    item->dir = static_cast<std::uint8_t>(cell.d);
    player.MarkChanged(item);
}

// A time-limited accessory counts down from its first wearing.
void StartClock(const Player& player, OwnedItem& item) {
    const auto accessory = Masters().Accessories->GetItem(ItemMaster(item.farmItemId).Info.farmItemAccessoryId);
    // An expireTime of 0 means the clock has not started. Taking the item off does not reset it,
    // so wearing it again gives no fresh time. With an effectTimeleft of 90, it runs out 5400
    // seconds from now.
    if (accessory && accessory->effectTimeleft > 0 && item.expireTime == 0)
        item.expireTime = static_cast<int>(player.request.now) + accessory->effectTimeleft * SecondsPerMinute;
}

// One whose time has run out is gone, worn or not.
void DropExpired(const Player& player) {
    const int now = static_cast<int>(player.request.now);
    // A copy of the list, so that removing items from the inventory does not disturb the loop.
    const OwnedItems items = player.Part<Inventory>().items;
    for (const auto& item : items) {
        // An item whose time is exactly now is already gone. Other items with an expiry are left
        // alone, since SlotTypeOf gives nothing for them.
        if (item->expireTime > 0 && item->expireTime <= now && SlotTypeOf(*item))
            player.RemoveItem(item, UserFarmItemDeletedFlg::Expire);
    }
}

// What was in the slot goes to the warehouse.
void PutOn(const Player& player, const SlotChange& change) {
    const auto item = player.Item(change.a_uid, change.a_locate);
    const int slots =
        change.slot_type == SlotType::Otomo ? CompanionSlots : LevelMaster(player.profile.level).maxEquipSlot;
    // Slots count from 0: with a maxEquipSlot of 3 the valid ones are 0, 1 and 2, and a companion
    // can only go into 0.
    if (SlotTypeOf(*item) != change.slot_type || !CanBePutOn(item->locate) || change.a_ofs < 0 || change.a_ofs >= slots)
        Refuse(ResponseCode::NgRequestInvalid, "That does not fit this slot.");

    // Taken before the move. Afterwards the new item would be in this list too, match its own slot
    // and be sent straight to the warehouse.
    const OwnedItems worn = player.ItemsAt(Locate::Equip);
    // The new item moves first, so if it came from the warehouse it has left before room is asked
    // for the one it replaces.
    Move(player, item, Locate::Equip, change.a_ofs);
    StartClock(player, *item);
    for (const auto& other : worn) {
        // The slot is compared before the item id, so a second copy may replace the first in the
        // same slot. With item 7 in slot 0, another 7 is accepted for slot 0 but refused for slot
        // 1.
        if (SlotTypeOf(*other) == change.slot_type && other->equip == change.a_ofs) {
            Move(player, other, Locate::Warehouse);
        } else if (other->farmItemId == item->farmItemId) {
            Refuse(ResponseCode::NgEquipOverLimitId);
        }
    }
}

void TakeOff(const Player& player, const SlotChange& change) {
    const auto item = player.Item(change.d_uid, Locate::Equip);
    if (!change.d_x) return Move(player, item, Locate::Warehouse);
    // Asked only when a cell is given, as the warehouse needs no farm. Past this point every open
    // farm but Sub is stored as Farm.
    if (!player.Part<Land>().Find(change.work_farm_no))
        Refuse(ResponseCode::NgRequestInvalid, "That farm is not open.");
    Move(player, item, change.work_farm_no == FarmNo::Sub ? Locate::Farm2 : Locate::Farm, 0,
         {*change.d_x, change.d_y, change.d_dir});
}

Ref<Wire::ResponseMyHomeGetAccessory> GetAccessories(Request& request) {
    const Player player(request);
    // Comes first, so that the lists below no longer hold accessories whose time has run out.
    DropExpired(player);
    const auto reply = Make<Wire::ResponseMyHomeGetAccessory>();
    reply->user_profile = Replies::UserProfile(player);
    reply->accessories = Make<Wire::Accessories>();
    reply->accessories->normal = ListOf(player, SlotType::Normal);
    reply->accessories->otomo = ListOf(player, SlotType::Otomo);
    return reply;
}

Ref<Wire::ResponseMyHomeSetAccessory> ChangeSlot(Request& request) {
    const Player player(request);
    const auto change = request.Record<SlotChange>("option");
    change->a_uid != 0 ? PutOn(player, *change) : TakeOff(player, *change);
    const auto reply = Make<Wire::ResponseMyHomeSetAccessory>();
    // Gathered after the change, so that it covers both the item asked for and one pushed out of
    // its slot.
    reply->update_data = Replies::ItemChanges(player);
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

Ref<Wire::ResponseMyHomeGetLimitItems> GetEffects(Request& request) {
    auto& effects = request.Part<TimedEffects>().all;
    // `effects` refers to the stored part itself, so what is erased here is also gone from the
    // state once the request commits. An effect that ends exactly now counts as over.
    std::erase_if(effects, [&](const auto& effect) { return effect->expire_time <= request.now; });
    const auto reply = Make<Wire::ResponseMyHomeGetLimitItems>();
    reply->user_profile = Replies::UserProfile(Player(request));
    reply->time_limit_items = effects;
    return reply;
}

// For journeys: "effect ITEM MINUTES" starts that item's first effect, running out after so many minutes.
void StartEffect(Request& request, const std::vector<std::string>& words) {
    // Both values stay empty unless there are exactly two words, so the one check below covers a
    // wrong count as well as words that are no numbers.
    const std::optional<int> item = words.size() == 2 ? Strings::ParseInt(words[0]) : std::nullopt;
    const std::optional<int> minutes = words.size() == 2 ? Strings::ParseInt(words[1]) : std::nullopt;
    if (!item || !minutes) throw DataError("effect takes an item and minutes");
    const auto functions = Masters().FarmItemFunctions->GetItem(ItemMaster(*item).Info.farmItemFunctionId);
    if (!functions || functions->Functions.empty()) throw DataError("that item has no effect");
    auto& effects = request.Part<TimedEffects>().all;
    const auto effect = effects.emplace_back(Make<Wire::TimeLimitItem>());
    effect->uid = CountOf(effects);
    effect->iid = *item;
    effect->function_id = functions->Functions.front()->functionId;
    effect->regist_time = static_cast<int>(request.now);
    // With 5 minutes given, the effect ends 300 seconds after now. Nothing here bars zero or
    // negative minutes: such an effect is over at once, and GetEffects erases it on its next run.
    effect->expire_time = static_cast<int>(request.now) + *minutes * SecondsPerMinute;
}

// These objects tie the handlers to their names as they are built at startup. The handlers sit in
// an unnamed namespace, so code in other source files cannot call them by name.
const SetUpAction EffectSetUp("effect", StartEffect);
const Command AccessoriesCommand("sm_myhome_get_accessories.php", GetAccessories);
const Command SlotCommand("sm_myhome_set_accessories.php", ChangeSlot);
const Command EffectsCommand("sm_myhome_get_limit_items.php", GetEffects);

}  // namespace

}  // namespace Server
