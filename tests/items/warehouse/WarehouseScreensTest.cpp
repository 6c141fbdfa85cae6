/*
 * Runs the warehouse screen and its delete dialog frame by frame, tapping buttons by name and
 * waiting for objects to appear or go. Items are put straight into the player's farm data, and the
 * slot list built from it supplies the slot that the dialog works on. The dialog's callback leaves
 * its result in the fixture, and the arrival of that result ends the wait.
 */
#include <gtest/gtest.h>

#include "data/GameText.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOption.h"
#include "items/warehouse/ModalWarehouseDelete.h"
#include "items/warehouse/SceneWarehouse.h"
#include "platform/base/FrameLoop.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "support/GameDataTest.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"
#include "ui/lists/SlotList.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Warehouse;

constexpr int Barrel = 6007;

class WarehouseScreensTest : public GlobalSceneTest {
public:
    WarehouseScreensTest() {
        LoadMastersAndTexts();
        // Where a deletion's change rows go.
        server.Answer("sm_update_user.php", "{}");
    }
    ~WarehouseScreensTest() override { FrameLoop::Reset(); }

    static Ref<UserFarmItem> Store(int farmItemId) {
        const auto farm = GameManager::UserData->Farm;
        // One past the farm's highest id, so that calls in a row give distinct items of the same
        // kind.
        return PutItem(*farm, farm->GetMaxAbsAssetId() + 1, farmItemId, 1, UserFarmItemLocate::Warehouse);
    }
    static Ref<SlotData> FirstSlot() {
        return Make<SlotList>(SlotList::DispType::Warehouse, SlotList::SortType::SortOrder, false, nullptr, false)
            ->GetSlotData(0);
    }
    static void AwaitActive(std::string_view path) {
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(StepUntil([path] { return static_cast<bool>(Scene::FindActive(path)); })) << path;
        Step(40);
    }

    // Opens the delete dialog on the slot, chooses how many and says yes.
    void Delete(const Ref<SlotData>& slot, int count) {
        ModalWarehouseDelete::Create(false, slot, nullptr, [this](bool isOk, int left) { answer = {isOk, left}; }, 0,
                                     {});
        AwaitActive("BTN_hai");
        const auto dropdown = Scene::FindActive("DD_num")->GetComponent<Dropdown>();
        // The dropdown counts from zero: deleting two items means choosing value 1.
        dropdown->SetValue(count - 1);
        Touches::Tap("BTN_hai");
        // The answer must be empty before a deletion starts, or this wait would end at once on the
        // previous result.
        ASSERT_TRUE(StepUntil([this] { return answer.has_value(); }));
    }

    std::optional<std::pair<bool, int>> answer;
};

TEST_F(WarehouseScreensTest, ADeletionThrowsAwayTheFirstItemsOrReportsARefusal) {
    const auto first = Store(Barrel), second = Store(Barrel), third = Store(Barrel);
    Delete(FirstSlot(), 2);
    EXPECT_EQ(answer, std::pair(true, 1));
    const auto farm = GameManager::UserData->Farm;
    EXPECT_FALSE(farm->GetWarehouseItem(first->assetId));
    EXPECT_FALSE(farm->GetWarehouseItem(second->assetId));
    EXPECT_TRUE(farm->GetWarehouseItem(third->assetId));
    EXPECT_FALSE(Scene::FindActive("modal_small_01"));

    // Gone meanwhile, as when another screen has sold it.
    answer.reset();
    // The slot is taken while the item is still held, so the dialog opens on an item that the farm
    // no longer has.
    const auto slot = FirstSlot();
    farm->Remove(third->assetId);
    Delete(slot, 1);
    EXPECT_EQ(answer, std::pair(false, 1));
    AwaitActive("modal_small_01");
}

TEST_F(WarehouseScreensTest, ASavedSortOutOfRangeFallsBackOnTheDefault) {
    Store(Barrel);
    const struct {
        int saved, shown;
    } cases[] = {{2, 2}, {9, 0}, {-1, 0}};
    for (const auto& row : cases) {
        const auto saved = GameManager::UserData->Option->GetSort(UserOption::SortType::Warehouse);
        saved->index = static_cast<std::int16_t>(row.saved);
        SceneWarehouse::Create(Make<TextList>(), {}, {}, nullptr);
        AwaitActive("CV_WarehouseUI_00");
        EXPECT_EQ(Scene::FindActive("DD_Sort")->GetComponent<Dropdown>()->Value(), row.shown) << row.saved;
        // The fallback is also written back to the saved option: 9 and -1 both become 0 there.
        EXPECT_EQ(saved->index, row.shown) << row.saved;
        Touches::Tap("BTN_Home");
        // The screen must be gone before the next row, or the wait for it would find this one.
        ASSERT_TRUE(StepUntil([] { return !Scene::FindActive("CV_WarehouseUI_00"); }));
    }
}

}  // namespace
}  // namespace Testing
