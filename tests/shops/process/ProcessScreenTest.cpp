/*
 * Opens the process screen with a stored sort index and checks that the dropdown shows it, or
 * shows 0 when the index is out of range. The corrected value must also be written back to the
 * option, so a bad index does not return with the next visit.
 */
#include <gtest/gtest.h>

#include "data/user/UserData.h"
#include "data/user/UserOption.h"
#include "platform/base/FrameLoop.h"
#include "platform/ui/Dropdown.h"
#include "shops/process/ProcessManager.h"
#include "support/GlobalSceneTest.h"

namespace Testing {
namespace {

using namespace MrlApp;

class ProcessScreenTest : public GlobalSceneTest {
public:
    ProcessScreenTest() {
        LoadMastersAndTexts();
        server.Answer("sm_craft.php", "{}");
    }
    ~ProcessScreenTest() override { FrameLoop::Reset(); }
};

TEST_F(ProcessScreenTest, ASavedSortOutOfRangeFallsBackOnTheDefault) {
    const struct {
        int saved, shown;
    } cases[] = {{3, 3}, {9, 0}, {-1, 0}, {5, 5}};
    for (const auto& row : cases) {
        // A shared handle to the stored option, so the check after opening sees what the screen
        // wrote into it.
        const auto saved = GameManager::UserData->Option->GetSort(UserOption::SortType::Progress);
        saved->index = static_cast<std::int16_t>(row.saved);
        Scenes::Process::ProcessManager::Create({});
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::FindActive("CV_process_ui_00/DD_Sort")); }));
        Step(40);
        EXPECT_EQ(Scene::FindActive("DD_Sort")->GetComponent<Dropdown>()->Value(), row.shown) << row.saved;
        EXPECT_EQ(saved->index, row.shown) << row.saved;
        GameManager::SceneDelete(Scenes::Process::ProcessManager::SceneName);
        // The scene must be gone before the next case, whose wait would otherwise be met by the
        // old dropdown.
        ASSERT_TRUE(StepUntil([] { return !GameManager::GetSceneNode(Scenes::Process::ProcessManager::SceneName); }));
    }
}

}  // namespace
}  // namespace Testing
