/*
 * Checks how uses are taken from stacks of recovery items, given back and turned into payments.
 * Choose takes one use, Cancel returns the latest, and Payments sums up the uses still chosen, one
 * entry for each stack or currency touched.
 */
#include "items/dialogs/RecoveryStock.h"

#include <gtest/gtest.h>

#include "data/user/UserFarmItem.h"

namespace MrlApp::Parts::UI {
namespace {

using Catalogue = UserFarmItemRecovery;

Ref<RecoveryUseItem> Stack(int assetId, int quantity) {
    const auto entry = Make<Catalogue::UItem>();
    entry->UserFarmItem = Make<UserFarmItem>(assetId);
    // Each stack is of the same item, so only the asset id tells them apart; it comes back as the
    // payment's uid.
    entry->UserFarmItem->farmItemId = 901;
    return Make<RecoveryUseItem>(Make<Catalogue::Category>(), entry, quantity);
}

TEST(RecoveryStock, CancelRefundsTheStackThatEachUseCameFrom) {
    RecoveryStock earlier;
    earlier.Items = {Stack(1, 2), Stack(2, 3)};
    RecoveryStock later = earlier;
    earlier.Choose();
    earlier.Choose();
    later.Choose();
    later.Cancel();
    // Two uses emptied the first stack, so the use that `later` took and gave back belongs to the
    // second, which holds three again.
    EXPECT_EQ(earlier.Items[0]->Quantity, 0);
    EXPECT_EQ(earlier.Items[1]->Quantity, 3);

    earlier.Choose();
    const auto payments = earlier.Payments();
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(std::pair(payments[0]->uid, payments[0]->quantity), std::pair(1, 2));
    EXPECT_EQ(std::pair(payments[1]->uid, payments[1]->quantity), std::pair(2, 1));
}

TEST(RecoveryStock, ACurrencyIsPaidByTheRefill) {
    const auto category = Make<Catalogue::Category>();
    category->FrameType = Catalogue::FrameType::Deny;
    category->ConsumeNum = 100;
    RecoveryStock money;
    money.Items = {Make<RecoveryUseItem>(category, Make<Catalogue::DenyItem>(), 350)};
    // 350 pays for three refills of 100. The last two taps find only 50 left and add nothing.
    for (int tap = 0; tap < 5; ++tap) money.Choose();

    EXPECT_EQ(money.TopCount(), 0);
    const auto payments = money.Payments();
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0]->type, DataType::Deny);
    EXPECT_EQ(payments[0]->quantity, 3);
    EXPECT_EQ(payments[0]->value, 100);
}

}  // namespace
}  // namespace MrlApp::Parts::UI
