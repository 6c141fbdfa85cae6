/*
 * Walks through the dialog that presents rewards one after another. Open() hands over a list and
 * an occasion, each tap on OK moves to the next reward, and the callback raises the ends counter
 * once the dialog is over. The tests read the name line, the count and the ribbon between the
 * taps, so the order of the rewards and of the taps must match.
 */
#include "quests/ModalGetItem.h"

#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace {

using namespace MrlApp;
using Scenes::Quest::ModalGetItem;
using testing::HasSubstr;

class ModalGetItemTest : public Testing::GlobalSceneTest {
public:
    ModalGetItemTest() {
        LoadMastersAndTexts();
        // This balance already includes the gain. The dialog counts back from it: a reward of 500
        // reads as 11,500 before and 12,000 after.
        GameManager::UserData->Profile->deny = 12000;
    }

    void Open(std::vector<Ref<DataTypeValue>> rewards, ModalGetItem::InfoType type) {
        ModalGetItem::Create(
            std::move(rewards), type, [this](Ref<SceneArgument>) { ++ends; }, "For bringing in the harvest");
        Step(40);
    }

    static std::string Shown(const char* name) {
        const auto object = Scene::FindActive(name);
        return object ? object->GetComponent<Text>()->GetText() : "hidden";
    }

    // Adds up over all dialogs opened in one test, so a second dialog is expected to bring it to
    // 2.
    int ends = 0;
};

TEST_F(ModalGetItemTest, EachOkShowsTheNextReward) {
    Open({Make<DataTypeValue>(DataType::Deny, 500, 0), Make<DataTypeValue>(DataType::Farm, 1, 7001),
          Make<DataTypeValue>(DataType::ShopUnlock, 1, 6001)},
         ModalGetItem::InfoType::Reward);
    EXPECT_EQ(Shown("TX_message3"), "(11,500 → 12,000)");
    EXPECT_THAT(Shown("TXM_num"), HasSubstr("500"));
    EXPECT_TRUE(Scene::FindActive("ribbon_reward"));
    Testing::Touches::Tap("BTN_OK");
    // The second reward is a single Farm item, which shows no count.
    EXPECT_EQ(Shown("TXM_num"), "hidden");
    Testing::Touches::Tap("BTN_OK");
    EXPECT_THAT(Shown("TX_message3"), HasSubstr("ench"));
    // An unlock brings its own ribbon in place of the occasion's, even though the dialog was
    // opened for Reward.
    EXPECT_TRUE(Scene::FindActive("ribbon_store_open") && !Scene::FindActive("ribbon_reward"));
    EXPECT_EQ(ends, 0);
    Testing::Touches::Tap("BTN_OK");
    Step(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(ModalGetItemTest, ClosingSkipsTheRestAndNoRewardsEndAtOnce) {
    const auto money = Make<DataTypeValue>(DataType::Deny, 1, 500);
    Open({money, money}, ModalGetItem::InfoType::Login);
    EXPECT_THAT(Shown("TX_message3"), testing::Not(HasSubstr("12,000")));
    Testing::Touches::Tap("BTN_Close");
    Step(2);
    EXPECT_EQ(ends, 1);

    // With nothing to show, the callback comes without a tap, and the background behind the dialog
    // must not stay up.
    Open({}, ModalGetItem::InfoType::Rank);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(GameManager::BackTransBGObject()->IsActive());
}

// The line under the name: before and after, unless the occasion already counted the gain.
TEST_F(ModalGetItemTest, TheLineUnderTheNameDependsOnTheOccasion) {
    const auto profile = GameManager::UserData->Profile;
    profile->exp = 300;
    profile->evp = 9;
    struct Case {
        ModalGetItem::InfoType type;
        DataType reward;
        int value;
        const char* line;
    };
    using enum ModalGetItem::InfoType;
    // The numbers follow from the profile set above: 300 - 40 = 260 for Exp and 9 - 5 = 4 for Evp.
    // At Login the Exp line gives no numbers, while the Evp line still does.
    const Case cases[]{
        {Present, DataType::Deny, 500, "All yours now!"},
        {Present, DataType::Exp, 40, "(260 → 300)"},
        {Present, DataType::Goods, 3, "(0 → 3)"},
        {Present, DataType::CraftUnlock, 6001, "You can now craft"},
        {Present, DataType::Farm, 7001, "All yours now!"},
        {Login, DataType::Exp, 40, "All yours now!"},
        {Login, DataType::Evp, 5, "(4 → 9)"},
    };
    // One dialog serves each occasion. The inner loop picks its cases in table order, so shown[i]
    // describes the reward on screen after i taps on OK, and the last tap ends the dialog.
    for (const auto& type : {Present, Login}) {
        std::vector<Case> shown;
        std::vector<Ref<DataTypeValue>> rewards;
        for (const Case& one : cases) {
            if (one.type != type) continue;
            shown.push_back(one);
            rewards.push_back(Make<DataTypeValue>(one.reward, 1, one.value));
        }
        Open(rewards, type);
        for (const Case& one : shown) {
            SCOPED_TRACE(one.line);
            EXPECT_THAT(Shown("TX_message3"), HasSubstr(one.line));
            const bool isUnlock = one.reward == DataType::CraftUnlock;
            EXPECT_EQ(static_cast<bool>(Scene::FindActive("ribbon_recipe_release")), isUnlock);
            EXPECT_EQ(static_cast<bool>(Scene::FindActive("ribbon_present")), !isUnlock && type == Present);
            Testing::Touches::Tap("BTN_OK");
        }
        Step(2);
    }
    EXPECT_EQ(ends, 2);
}

}  // namespace
