/*
 * Keeps the stacks that can pay for a recovery and the uses chosen from them so far. Choose takes
 * one use from the first stack that can still give one and records it; Cancel takes the recorded
 * uses back, and Payments turns them into what is to be paid.
 */
#include "items/dialogs/RecoveryStock.h"

#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts::UI {

namespace {

// Items are counted by the piece, currencies by the refill.
Ref<DataTypeValueUid> PaymentFor(const RecoveryUseItem& stack, int uses) {
    // With a cost of 3, two uses of an item become an amount of 6, while two uses of a currency
    // pass 2 and 3 separately.
    const int cost = stack.Category->ConsumeNum;
    if (const auto owned = stack.Owned())
        return Make<DataTypeValueUid>(DataType::Farm, uses * cost, owned->farmItemId, owned->assetId);
    const bool isJewel = stack.Category->FrameType == UserFarmItemRecovery::FrameType::Jewel;
    return Make<DataTypeValueUid>(isJewel ? DataType::Jewel : DataType::Deny, uses, cost, 0);
}

}  // namespace

Ref<UserFarmItem> RecoveryUseItem::Owned() const {
    // Null for jewels and money, whose entries are of another type; callers use this to tell items
    // from currencies.
    const auto entry = Item.As<UserFarmItemRecovery::UItem>();
    return entry ? entry->UserFarmItem : nullptr;
}

int RecoveryUseItem::KindId() const {
    const auto owned = Owned();
    return owned ? owned->farmItemId : ToInt(Category->FrameType);
}

RecoveryStock::RecoveryStock(const UserFarmItemRecovery& catalogue,
                             const Ref<UserFarmItemRecovery::Category>& category) {
    // The order matters: Top takes the first usable stack, so items are spent before jewels, and
    // jewels before money.
    for (const auto& entry : catalogue.GetUserFarmItems(category))
        Items.push_back(Make<RecoveryUseItem>(category, entry, entry->UserFarmItem->quantity));
    if (const auto jewels = catalogue.GetJewelItem(category))
        Items.push_back(Make<RecoveryUseItem>(category, jewels, jewels->Have));
    if (const auto money = catalogue.GetDenyItem(category))
        Items.push_back(Make<RecoveryUseItem>(category, money, money->Have));
}

Ref<RecoveryUseItem> RecoveryStock::Top() const {
    const auto found = std::ranges::find_if(Items, [](const auto& stack) { return stack->IsConsume(); });
    return found == Items.end() ? nullptr : *found;
}

int RecoveryStock::TopCount() const {
    const auto top = Top();
    int count = 0;
    for (const auto& stack : Items) {
        // Stacks of one kind are added up: if the top item lies in stacks of 3 and 4, the count is
        // 7. Without a usable stack it is 0.
        if (top && stack->KindId() == top->KindId()) count += stack->Quantity;
    }
    return count;
}

int RecoveryStock::Choose() {
    const auto top = Top();
    if (!top) return 0;
    top->Consume();
    // One entry for each use, so a stack used twice is listed twice. Cancel and Payments rely on
    // that.
    Chosen.push_back(top);
    return top->Item->RecoveryNum;
}

void RecoveryStock::Cancel() {
    for (const auto& stack : std::exchange(Chosen, {})) stack->Cancel();
}

void RecoveryStock::Reset() {
    // Goes through every stack, where Cancel touches only the chosen ones.
    for (const auto& stack : Items) stack->Reset();
    Chosen.clear();
}

std::vector<Ref<DataTypeValueUid>> RecoveryStock::Payments() const {
    std::vector<Ref<DataTypeValueUid>> payments;
    for (RecoveryUseItems left = Chosen; !left.empty();) {
        // Held by its own reference, because the erase below removes the front element. Choices A,
        // B, A give one payment for two uses of A, then one for B.
        const Ref<RecoveryUseItem> stack = left.front();
        payments.push_back(PaymentFor(*stack, static_cast<int>(std::erase(left, stack))));
    }
    return payments;
}

int RecoveryBulkItem::GetKey() const { return GetUserFarmItem()->assetId; }

int RecoveryBulkItem::FullQuantity() const {
    int count = 0;
    for (const auto& stack : Stock.Items) count += stack->FullQuantity;
    return count;
}

}  // namespace MrlApp::Parts::UI
