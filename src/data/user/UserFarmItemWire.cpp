/*
 * Converts between the server's rows and an item's fields, and between the texts of counters or
 * flags and their lists of eight. The SetResponse overloads first check that the row belongs to
 * the item; the rows of farm, warehouse and deposit then share TakeRow, which overwrites the
 * common state. An update row goes on to ApplyUpdate, which changes just what the row carries and
 * works on the player's farm in DataStore, so that farm must exist by then.
 */
#include "data/user/UserFarmItem.h"

#include "common/Localize.h"
#include "data/DataStore.h"
#include "data/response/FarmRecords.h"
#include "data/response/MirrelException.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Types {

namespace {

constexpr int SlotCount = UserFarmItem::CounterSize;

template <class T>
SharedList<T> Ct2NumTable(std::string_view text, const SharedList<T>& table) {
    // Parsing goes into a local array, so a malformed text throws before the shared list is
    // touched.
    std::array<T, SlotCount> values{};
    if (!text.empty() && text != UserFarmItem::ResponseDefaultString) {
        // The width follows from the length: 64 characters make fields of 8 for counters, and 8
        // characters make fields of 1 for flags.
        const std::size_t width = text.size() / SlotCount;
        for (int i = 0; i < SlotCount; ++i) {
            const auto number = Strings::ParseInt(text.substr(i * width, width));
            if (!number || !std::in_range<T>(*number))
                throw DataError(fmt::format("malformed counters or flags: {}", text));
            // The flags "00000012" put 2 into slot 0 and 1 into slot 1.
            values[SlotCount - 1 - i] = static_cast<T>(*number);
        }
    }
    table.Values().assign(values.begin(), values.end());
    return table;
}

// A valid value fills its field exactly, so the text always has the length of the default.
template <class T>
std::string NumTable2Ct(const std::vector<T>& table, std::string_view defaultText, bool (*isValid)(int),
                        std::string_view complaint) {
    // A list of the wrong length is written as all zeros instead of being reported.
    if (CountOf(table) != SlotCount) return std::string(defaultText);
    std::string text;
    for (int i = SlotCount - 1; i >= 0; --i) {
        const int value = table[i];
        if (!isValid(value))
            throw ActionException(MirrelActionResultCode::NgCodeError, Format::Fill(Localize(complaint), value));
        // The zeros go after the sign: in a field of 8, -12 becomes "-0000012". The sign takes one
        // place, which is why the lowest counter has a digit less than the highest.
        text += fmt::format("{:0{}}", value, defaultText.size() / SlotCount);
    }
    return text;
}

// What the rows of the farm, the warehouse and the deposit have in common. It puts the item on no cell.
template <class Row>
void TakeRow(UserFarmItem& item, const Row& row, UserFarmItemLocate location) {
    // The texts come first because they may throw; the id and the other plain fields are then
    // still as they were.
    UserFarmItem::Counter2NumTable(row.qc, item.quadCts);
    UserFarmItem::Flag2NumTable(row.fc, item.foldCts);
    item.assetId = row.id;
    item.farmItemId = row.fid;
    item.locate = location;
    item.posX = item.posY = 0;
    item.dir = item.equip = 0;
    item.quantity = row.q;
    item.isPresent = row.m.empty();
    item.isLock = false;
    item.deletedFlg = row.f;
    item.clickTime = row.ct;
    item.updateTime = row.ut;
    item.expireTime = row.et;
    item.registTime = row.rt;
    item.objectId = row.oid;
}

// In an update row 0 stands for "not sent". An update therefore cannot set such a field back to 0,
// for instance to end an expiry or unlink a companion.
void TakeUnlessZero(int& field, int value) {
    if (value != 0) field = value;
}

}  // namespace

SharedList<int> UserFarmItem::Counter2NumTable(std::string_view text, const SharedList<int>& counters) {
    return Ct2NumTable(text, counters);
}

SharedList<std::uint8_t> UserFarmItem::Flag2NumTable(std::string_view text, const SharedList<std::uint8_t>& flags) {
    return Ct2NumTable(text, flags);
}

std::string UserFarmItem::GetCounterStringFromArray(const std::vector<int>& counters) {
    return NumTable2Ct(counters, CounterDefaultString, IsCounterValid, "カウンタの値が不正です:{0}");
}

std::string UserFarmItem::GetFlagStringFromArray(const std::vector<std::uint8_t>& flags) {
    return NumTable2Ct(flags, FlagDefaultString, IsFlagValid, "フラグの値が不正です:{0}");
}

UserFarmItem::UserFarmItem(const Response::ResponseUserFarmItem& row, const Ref<FarmItem>& master,
                           UserFarmItemLocate location)
    : MItem(master) {
    // The fresh item has id 0 and an unknown location, so the checks in SetResponse let any row
    // through.
    SetResponse(row, location);
}

UserFarmItem::UserFarmItem(const Response::ResponseUpdateFarmItem& row, const Ref<FarmItem>& master) : MItem(master) {
    SetResponse(row);
}

UserFarmItem::UserFarmItem(const Response::ResponseUserWarehouseItem& row, const Ref<FarmItem>& master)
    : MItem(master) {
    SetResponse(row);
}

UserFarmItem::UserFarmItem(const Response::ResponseUserDepositItem& row, const Ref<FarmItem>& master) : MItem(master) {
    SetResponse(row);
}

UserFarmItem::UserFarmItem(const Response::ResponseUserEquipItem& row, const Ref<FarmItem>& master) : MItem(master) {
    SetResponse(row);
}

void UserFarmItem::SetResponse(const Response::ResponseUserFarmItem& row, UserFarmItemLocate location) {
    // An item already placed elsewhere ignores a farm row, whereas warehouse and deposit rows
    // overwrite `locate`.
    if (!_Accepts(row.id) || (locate != UserFarmItemLocate::Unknown && locate != location)) return;
    TakeRow(*this, row, location);
    // These follow TakeRow, which has just set position and direction to 0.
    posX = row.x;
    posY = row.y;
    dir = row.d;
    isHelped = row.ih == 1;
    isCared = row.ic == 1;
    isMadeFood = row.im == 1;
}

void UserFarmItem::SetResponse(const Response::ResponseUserWarehouseItem& row) {
    if (_Accepts(row.id)) TakeRow(*this, row, UserFarmItemLocate::Warehouse);
}

void UserFarmItem::SetResponse(const Response::ResponseUserDepositItem& row) {
    if (_Accepts(row.id)) TakeRow(*this, row, UserFarmItemLocate::Deposit);
}

void UserFarmItem::SetResponse(const Response::ResponseUserEquipItem& row) {
    if (!_Accepts(row.id)) return;
    Counter2NumTable(row.quad_cts, quadCts);
    Flag2NumTable(row.fold_cts, foldCts);
    assetId = row.id;
    farmItemId = row.fid;
    locate = UserFarmItemLocate::Equip;
    posX = row.pos_x;
    posY = row.pos_y;
    dir = 0;
    equip = row.equip;
    // This row brings no quantity, so a piece of equipment counts as one.
    quantity = 1;
    isPresent = true;
    isLock = false;
    deletedFlg = UserFarmItemDeletedFlg::None;
    clickTime = row.ct;
    expireTime = row.et;
    updateTime = registTime = 0;
    objectId = row.oid;
}

void UserFarmItem::SetResponse(const Response::ResponseUpdateFarmItem& row) {
    if (!_Accepts(row.id)) return;
    // Only an item without an id takes its location from the row. For others `row.l` is ignored,
    // since a move has to go through UserFarm::ChangeLocate to keep the indexes right.
    if (IsEmpty()) {
        // No farm takes an item without these two.
        assetId = row.id;
        locate = row.l;
    }
    ApplyUpdate(row);
}

void UserFarmItem::ApplyUpdate(const Response::ResponseUpdateFarmItem& row) {
    const auto farm = DataStore::UserData->Farm;
    quantity = row.q;
    // The quantity changes here without passing through the farm's methods, so the cached
    // warehouse sum must be marked stale by hand.
    farm->IsWarehouseNumUpdate = true;
    if (quantity < 1) {
        // Afterwards the farm no longer holds this item, so the method returns without touching it
        // again. The rest of the row is dropped.
        farm->Remove(assetId);
        return;
    }
    deletedFlg = row.f;
    TakeUnlessZero(farmItemId, row.fid);
    // An empty text leaves the counters alone, while "0" clears them all.
    if (!row.qc.empty()) Counter2NumTable(row.qc, quadCts);
    if (!row.fc.empty()) Flag2NumTable(row.fc, foldCts);
    // An update can switch this on but not off.
    if (row.m.empty()) isPresent = true;
    TakeUnlessZero(clickTime, row.ct);
    TakeUnlessZero(updateTime, row.ut);
    TakeUnlessZero(expireTime, row.et);
    TakeUnlessZero(registTime, row.rt);
    TakeUnlessZero(objectId, row.oid);
}

}  // namespace MrlApp::Types
