#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/IItemDataData.h"
#include "data/rules/UserFarmItemRecovery.h"

// What the recovery dialogs choose from, and what has been chosen. Nothing here touches the player's data.
namespace MrlApp::Parts::UI {

// One stack of items, or a currency's balance. A choice is one use of it, and is kept as a reference to it.
struct RecoveryUseItem : Object {
    RecoveryUseItem(Ref<UserFarmItemRecovery::Category> category, Ref<UserFarmItemRecovery::Item> item, int quantity)
        : Category(std::move(category)), Item(std::move(item)), FullQuantity(quantity), Quantity(quantity) {}

    // Null for a currency.
    Ref<UserFarmItem> Owned() const;
    // The master item id, or a currency's frame type.
    int KindId() const;

    bool IsConsume() const { return Quantity >= Category->ConsumeNum; }
    void Consume() { Quantity -= Category->ConsumeNum; }
    void Cancel() { Quantity = std::min(Quantity + Category->ConsumeNum, FullQuantity); }
    void Reset() { Quantity = FullQuantity; }

    const Ref<UserFarmItemRecovery::Category> Category;
    const Ref<UserFarmItemRecovery::Item> Item;
    const int FullQuantity;
    // What the choices have left.
    int Quantity;
};

using RecoveryUseItems = std::vector<Ref<RecoveryUseItem>>;

// Stacks that are used up in order, and the uses chosen from them.
struct RecoveryStock {
    RecoveryStock() = default;
    RecoveryStock(const UserFarmItemRecovery& catalogue, const Ref<UserFarmItemRecovery::Category>& category);

    // The first stack that can pay for a use; null when none can.
    Ref<RecoveryUseItem> Top() const;
    // What is left of the top stack's kind.
    int TopCount() const;
    // Chooses one use of the top stack, and gives what it recovers: 0 when there is none.
    int Choose();
    // Gives each chosen use back to the stack that it came from.
    void Cancel();
    // Also undoes what others have chosen from these stacks.
    void Reset();
    // One for each stack chosen from, in the order of first choice.
    std::vector<Ref<DataTypeValueUid>> Payments() const;

    RecoveryUseItems Items;
    RecoveryUseItems Chosen;
};

// The stacks of one kind of item: a cell of the item list.
struct RecoveryBulkItem : IItemDataData {
    explicit RecoveryBulkItem(UserFarmItemRecovery::Type type) : RecoveryType(type) {}

    int GetKey() const override;
    int GetId() const override { return Stock.Items.at(0)->KindId(); }
    DataType GetDataType() const override { return DataType::Farm; }
    int GetQuantitiy() const override { return Stock.TopCount(); }
    Ref<UserFarmItem> GetUserFarmItem() const override { return Stock.Items.at(0)->Owned(); }
    int FullQuantity() const;
    int RecoveryNum() const { return Stock.Items.at(0)->Item->RecoveryNum; }

    const UserFarmItemRecovery::Type RecoveryType;
    RecoveryStock Stock;
};

}  // namespace MrlApp::Parts::UI
