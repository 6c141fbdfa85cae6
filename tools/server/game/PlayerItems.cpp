/*
 * Keeps a player's items in step with the list of changed items and the album. New items start in
 * InsertItem, _NewItem adds expiry and a companion, and AddItem and PlaceItem count them in the
 * album. Items are used up through TakeItem, which hands over to RemoveItem once nothing is left.
 * A removed item leaves the inventory but stays among the changed ones, so that a reply can still
 * tell of it.
 */
#include "server/game/Masters.h"
#include "server/game/Player.h"

namespace Server {

namespace {

// 32,767. Quantities are cast to 16 bits, and a larger one would not survive that.
constexpr int MaxStack = std::numeric_limits<std::int16_t>::max();
constexpr int SecondsPerMinute = 60;

}  // namespace

Ref<OwnedItem> Player::FindItem(int assetId) const {
    return Master::Lookup::First(Part<Inventory>().items, &OwnedItem::assetId, assetId);
}

// An item that exists but has moved elsewhere is refused like a missing one.
Ref<OwnedItem> Player::Item(int assetId, UserFarmItemLocate locate) const {
    const auto item = FindItem(assetId);
    if (!item || item->locate != locate) Refuse(ResponseCode::NgItemNotFound, "That item is no longer there.");
    return item;
}

// Gives a separate list of the same items, so a caller may remove items from the inventory while
// looping over it.
OwnedItems Player::ItemsAt(UserFarmItemLocate locate) const {
    return Master::Lookup::Where(Part<Inventory>().items,
                                 [locate](const OwnedItem& item) { return item.locate == locate; });
}

int Player::WarehouseCount() const {
    int count = 0;
    for (const auto& item : ItemsAt(UserFarmItemLocate::Warehouse)) {
        if (!ItemMaster(item->farmItemId).Attribute.isExclusion) count += item->quantity;
    }
    return count;
}

int Player::CountInWarehouse(int farmItemId) const {
    int count = 0;
    for (const auto& item : ItemsAt(UserFarmItemLocate::Warehouse)) {
        if (item->farmItemId == farmItemId) count += item->quantity;
    }
    return count;
}

// The inventory is searched too because InsertItem adds items without counting them in the album.
bool Player::Knows(int farmItemId) const {
    return Part<Album>().WasEverHad(AlbumType::Farm, farmItemId) ||
           std::ranges::any_of(Part<Inventory>().items,
                               [farmItemId](const auto& item) { return item->farmItemId == farmItemId; });
}

// Excluded items take no warehouse room, so just their stack size limits them. For others, with
// room for 100 and 95 held, 5 more fit and 6 are refused. AddItem does not check this itself.
void Player::RequireRoom(int farmItemId, int quantity) const {
    const bool fits = ItemMaster(farmItemId).Attribute.isExclusion ? CountInWarehouse(farmItemId) + quantity <= MaxStack
                                                                   : WarehouseCount() + quantity <= WarehouseMax();
    if (!fits) Refuse(ResponseCode::NgWarehouseFull, "The warehouse is full.");
}

OwnedItems Player::AddItem(int farmItemId, int quantity, const std::string& giver) const {
    const auto addOne = [&] {
        const auto item = _NewItem(farmItemId, UserFarmItemLocate::Warehouse);
        item->giver = giver;
        return item;
    };
    if (quantity < 1) return {};
    _CountInAlbum(AlbumType::Farm, farmItemId, quantity);
    if (!ItemMaster(farmItemId).Attribute.isQuantity) {
        // Items that do not stack become one entry each, with its own id, expiry and companion.
        OwnedItems added(quantity);
        std::ranges::generate(added, addOne);
        return added;
    }

    // Counted before addOne can put a new item in the warehouse, since it decides below whether
    // the stack's quantity is to be trusted as already held.
    const int held = CountInWarehouse(farmItemId);
    auto stack = Master::Lookup::First(ItemsAt(UserFarmItemLocate::Warehouse), &OwnedItem::farmItemId, farmItemId);
    if (!stack) stack = addOne();
    // A new item's starting quantity is not added: 5 into nothing gives 5, 5 onto 3 gives 8, and 5
    // onto 32,765 stops at 32,767.
    stack->quantity = static_cast<std::int16_t>(std::min((held > 0 ? stack->quantity : 0) + quantity, MaxStack));
    MarkChanged(stack);
    return {stack};
}

// Makes a new item and takes none from the warehouse. The cell is used as given.
Ref<OwnedItem> Player::PlaceItem(int farmItemId, UserFarmItemLocate locate, Cell cell) const {
    const auto item = _NewItem(farmItemId, locate);
    item->x = static_cast<std::int16_t>(cell.x);
    item->y = static_cast<std::int16_t>(cell.y);
    item->dir = static_cast<std::uint8_t>(cell.d);
    _CountInAlbum(AlbumType::Farm, farmItemId, 1);
    return item;
}

void Player::TakeItem(const Ref<OwnedItem>& item, int quantity, UserFarmItemDeletedFlg reason) const {
    // Checked before anything changes, so the quantity cannot go below zero.
    if (quantity < 1 || quantity > item->quantity) Refuse(ResponseCode::Ng_item_shortage, "You do not have that many.");
    _CountInAlbum(AlbumType::Farm, item->farmItemId, -quantity);
    item->quantity = static_cast<std::int16_t>(item->quantity - quantity);
    MarkChanged(item);
    if (item->quantity == 0) RemoveItem(item, reason);
}

// Spreads the amount over several entries if need be: 7 from entries of 3 and 6 takes 3, then 4,
// and leaves 2. The quantity must be positive, which Pay sees to.
void Player::_TakeFromWarehouse(int farmItemId, int quantity, UserFarmItemDeletedFlg reason) const {
    for (const auto& item : ItemsAt(UserFarmItemLocate::Warehouse)) {
        if (item->farmItemId != farmItemId) continue;
        const int taken = std::min<int>(quantity, item->quantity);
        TakeItem(item, taken, reason);
        quantity -= taken;
        if (quantity == 0) return;
    }
    Refuse(ResponseCode::Ng_item_shortage,
           fmt::format("You need more of this: {}", ItemMaster(farmItemId).Info.CommonName()));
}

Ref<OwnedItem> Player::InsertItem(int farmItemId, UserFarmItemLocate locate) const {
    auto& inventory = Part<Inventory>();
    const auto item = inventory.items.emplace_back(Make<OwnedItem>());
    item->assetId = ++inventory.lastAssetId;
    item->farmItemId = ItemMaster(farmItemId).farmItemId;
    item->locate = locate;
    item->registTime = request.now;
    // After the id is set, because the changed items are kept by assetId.
    MarkChanged(item);
    return item;
}

void Player::RemoveItem(const Ref<OwnedItem>& item, UserFarmItemDeletedFlg reason) const {
    RemoveCompanion(item);
    item->quantity = 0;
    item->deleted = reason;
    MarkChanged(item);
    // The copy matters: the parameter may refer to an element of this very list, and erasing
    // shifts elements while it still compares against that value.
    std::erase(Part<Inventory>().items, Ref(item));
}

void Player::MarkChanged(const Ref<OwnedItem>& item) const {
    item->updateTime = request.now;
    Part<Inventory>().changed.TryAdd(item->assetId, item);
}

Ref<OwnedItem> Player::_NewItem(int farmItemId, UserFarmItemLocate locate) const {
    const auto item = InsertItem(farmItemId, locate);
    const auto& info = ItemMaster(farmItemId).Info;
    // An expiration of 60 minutes gives now plus 3,600 seconds. Items without one keep the default
    // expireTime.
    if (info.expirationMinute > 0) item->expireTime = request.now + info.expirationMinute * SecondsPerMinute;
    if (info.exploreItemId > 0) {
        // Needs the inserted item, whose assetId the companion is created with.
        AddCompanion(item, info.exploreItemId);
        _CountInAlbum(AlbumType::Explore, info.exploreItemId, 1);
    }
    return item;
}

// The count is a running total that does not fall, while the quantity follows what is held and
// stops at 0. Adding 5 and taking 2 leaves a count of 5 and a quantity of 3.
void Player::_CountInAlbum(AlbumType type, int id, int change) const {
    auto& entry = Part<Album>().EntryOf(type, id);
    entry.count += std::max(change, 0);
    entry.quantity = std::max(entry.quantity + change, 0);
}

}  // namespace Server
