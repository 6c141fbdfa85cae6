/*
 * Opens the dialog for handing in items to a task and checks the amounts it shows and the answer
 * it gives. Hold() stocks the warehouse and must come before Open(), which builds the task and
 * keeps the callback's argument in answer. A tap on either button then fills answer, which the
 * tests read after a few steps.
 */
#include "quests/ModalSupply.h"

#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/GameDataTest.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using Scenes::Quest::ModalSupply;
using Scenes::Quest::ModalSupplyArgment;
using testing::HasSubstr;

constexpr int Carrot = 7001;

class ModalSupplyTest : public Testing::GlobalSceneTest {
public:
    ModalSupplyTest() {
        LoadMastersAndTexts();
        GameManager::GameText->Load(TextLabel::FILE_QUEST);
        Settle();
    }

    // Each holding gets a fresh asset id, which stays in assetId so that the test can remove it
    // again. A quantity of 0 adds nothing.
    void Hold(int quantity) {
        if (quantity > 0)
            Testing::PutItem(*GameManager::UserData->Farm, ++assetId, Carrot, quantity, UserFarmItemLocate::Warehouse);
    }

    // The task needs eight carrots and has three.
    void Open() {
        const auto task = Make<TaskData>();
        task->taskId = 6;
        task->type = TaskType::ItemSupply;
        task->targteType = TaskTargetType::Id;
        task->targetId = Carrot;
        task->progress = 3;
        task->target = 8;
        ModalSupply::Create(4, task, nullptr,
                            [this](Ref<SceneArgument> argument) { answer = argument.As<ModalSupplyArgment>(); });
        Step(40);
    }

    static std::string Shown(const char* path) {
        const auto object = Scene::FindActive(path);
        return object ? object->GetComponent<Text>()->GetText() : "hidden";
    }

    Ref<ModalSupplyArgment> answer;
    int assetId = 900;
};

// As many as the task still needs, or as are held: the held count and the progress now, and after in red.
TEST_F(ModalSupplyTest, HandsInWhatIsNeededOrWhatIsHeld) {
    struct Case {
        int held;
        const char* heldAfter;
        const char* progressAfter;
        int supplied;
    };
    // The task lacks 8 - 3 = 5. Of 12 held, 5 go and 7 stay, and progress reaches 8; of 2 held,
    // both go, and progress reaches 5.
    for (const Case& each : {Case{12, "7", "8", 5}, Case{2, "0", "5", 2}}) {
        Hold(each.held);
        Open();
        EXPECT_EQ(Shown("total_syojisuu/TX_num1"), std::to_string(each.held)) << each.held;
        EXPECT_THAT(Shown("total_syojisuu/TX_num2"), HasSubstr(each.heldAfter));
        EXPECT_EQ(Shown("total_nouhinsuu/TX_num1"), "3/8");
        // The colour closes before the slash: the new progress is tinted, the target is not.
        EXPECT_THAT(Shown("total_nouhinsuu/TX_num2"), HasSubstr(std::string(each.progressAfter) + "</color>/8"));
        Testing::Touches::Tap("BTN_nouhin");
        Step(3);
        ASSERT_TRUE(answer);
        EXPECT_TRUE(answer->IsSupply);
        EXPECT_EQ(answer->Quantitiy, each.supplied);
        // Without this the second case would start with carrots left from the first. Clearing
        // answer makes the next ASSERT_TRUE prove that the second dialog replied.
        GameManager::UserData->Farm->Remove(assetId);
        answer = nullptr;
    }
}

TEST_F(ModalSupplyTest, NothingHeldLeavesOnlyTheWayOut) {
    Open();
    EXPECT_EQ(Shown("total_syojisuu/TX_num1"), "0");
    const auto supply = Scene::FindActive("BTN_nouhin")->GetComponent<Button>();
    // The button is still on show with nothing held, but it takes no tap.
    EXPECT_FALSE(supply->IsInteractable());
    Testing::Touches::Tap("BTN_Cansel");
    Step(3);
    // Backing out also passes an argument, so the caller tells the two ways apart by IsSupply and
    // not by a null.
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->IsSupply);
    EXPECT_EQ(answer->Quantitiy, 0);
}

}  // namespace
