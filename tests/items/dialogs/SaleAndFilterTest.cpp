/*
 * Drives three dialogs in a test scene: the check before a sale, the choice of a quantity, and the
 * filter. Each is opened with the handler from OnEnd, which stores the argument that the dialog
 * hands back in `ended`. LeaveBy taps a button, waits for that argument and returns it as the type
 * the test expects. The filter test also reads the saved settings, because a dialog's answer and
 * what it stored are separate results.
 */
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "items/dialogs/ModalRefine.h"
#include "items/dialogs/ModalSaleCheck.h"
#include "items/dialogs/ModalSellSelectNum.h"
#include "platform/base/FrameLoop.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"
#include "ui/lists/SlotData.h"
#include "ui/thumbnails/ItemBase.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Parts::UI;
using ::testing::ElementsAre;

// The item comes from the loaded masters, and its price here has to match theirs, since the
// expected totals are computed from it.
constexpr int Barrel = 6007, BarrelPrice = 15;

class SaleAndFilterTest : public GlobalSceneTest {
public:
    SaleAndFilterTest() { LoadMastersAndTexts(); }
    // A dialog that is still open calls back as it goes.
    ~SaleAndFilterTest() override { FrameLoop::Reset(); }

    static void AwaitWindow() {
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::FindActive("Window")); }));
        Step(40);
    }
    static std::string TextOf(std::string_view path) {
        return Scene::FindActive(path)->GetComponent<Text>()->GetText();
    }
    static Handle<Dropdown> DropdownOf(std::string_view path) {
        return Scene::FindActive(path)->GetComponent<Dropdown>();
    }

    SceneArgument::Handler OnEnd() {
        return [this](Ref<SceneArgument> argument) { ended = argument; };
    }
    // Waits for the handler and not for the window to vanish. Taking the argument out with
    // std::exchange leaves `ended` empty, so that the next call in the same test waits for a new
    // answer and does not return the old one.
    template <class Argument>
    Ref<Argument> LeaveBy(std::string_view button) {
        Touches::Tap(button);
        EXPECT_TRUE(StepUntil([this] { return static_cast<bool>(ended); }));
        Step(2);
        return std::exchange(ended, {}).template As<Argument>();
    }
    void OpenFilter(RefineDispType screen) {
        ModalRefine::Create(screen, OnEnd(), 0);
        AwaitWindow();
    }

    Ref<SceneArgument> ended;
};

TEST_F(SaleAndFilterTest, TheCheckCountsASlotsChosenQuantityAndShowsPointsForAnExchange) {
    const auto slot = Make<Scenes::Warehouse::SlotData>(1, Barrel, false, -1);
    slot->SetSellQuantitiy(4);
    GameManager::UserData->Profile->point = 30;
    // Zero points means a sale and any more an exchange. The sale adds up the slot's chosen 4 and
    // the item's 2, so 6 * 15 = 90. The exchange shows its 120 points, and with the 30 already
    // owned the balance afterwards is 150.
    for (const int point : {0, 120}) {
        ModalSaleCheck::Create({slot, Make<ItemBase>(2, Barrel, 2)}, nullptr, {}, 0, OnEnd(), point);
        AwaitWindow();
        EXPECT_EQ(TextOf("cv_item_icon0/TX_num"), "4");
        // Two entries fill the icons 0 and 1, so the third must stay hidden.
        EXPECT_FALSE(Scene::FindActive("cv_item_icon2"));
        EXPECT_EQ(TextOf("total_amount/TX_num"), std::to_string(point > 0 ? point : 6 * BarrelPrice));
        if (point > 0) EXPECT_EQ(TextOf("after/TX_num"), "150");
        LeaveBy<ModalSaleCheckArgment>("BTN_iie");
    }
}

TEST_F(SaleAndFilterTest, TheQuantityStopsAtItsLimitAndComesBackOnConfirm) {
    // Ten are owned, but the last argument limits the choice to three. The starting quantity of 2
    // gives the total of 2 * 15 = 30.
    ModalSellSelectNum::Create(Make<ItemBase>(1, Barrel, 10), 2, nullptr, OnEnd(), 0, nullptr, 3);
    AwaitWindow();
    EXPECT_THAT(DropdownOf("DD_num")->Options(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(TextOf("total_amount/TX_num"), "30");
    // The dropdown is set by index, counted from zero, so 2 picks the entry "3"; the dialog
    // answers with the quantity and not with the index.
    DropdownOf("DD_num")->SetValue(2);
    EXPECT_EQ(LeaveBy<ModalSellSelectNumArgment>("BTN_kettei")->Select, 3);
}

TEST_F(SaleAndFilterTest, AnExchangeMovesInStepsAndPaysByTheStep) {
    const auto exchange = Make<ModalSellSelectNum::ExchengeData>();
    exchange->point = 8;
    exchange->have = 23;
    exchange->min = 5;
    ModalSellSelectNum::Create(Make<ItemBase>(1, Barrel, 1), 15, nullptr, OnEnd(), 0, exchange);
    AwaitWindow();
    // Of the 23 owned only whole steps of five are offered, so the list ends at 20. The starting
    // 15 is three steps at 8 points each, which makes 24.
    EXPECT_THAT(DropdownOf("DD_num")->Options(), ElementsAre("5", "10", "15", "20"));
    EXPECT_EQ(TextOf("total_amount/TX_num"), "24");
    // Less than one step leaves the single entry "0", and a large stock stops at 50.
    EXPECT_THAT(ModalSellSelectNum::CreateNumStringList_Stack(3, 5), ElementsAre("0"));
    EXPECT_EQ(ModalSellSelectNum::CreateNumStringList_Stack(999, 5).back(), "50");
}

TEST_F(SaleAndFilterTest, OnlyAConfirmationSavesTheFilter) {
    const auto saved = [] { return ModalRefine::GetRefineData(RefineDispType::Post); };
    OpenFilter(RefineDispType::Post);
    Touches::Tap("BTN_Reset");
    // Nothing was set before, so confirming a reset changes nothing and is not reported as an
    // update.
    EXPECT_FALSE(LeaveBy<ModalRefineArgment>("BTN_Kettei")->IsUpdate);

    OpenFilter(RefineDispType::Post);
    Touches::Tap("item01_Kikan/TG_02");
    Touches::Tap("item02_Category/TG_01");
    DropdownOf("DD_Keiro")->SetValue(2);
    EXPECT_TRUE(LeaveBy<ModalRefineArgment>("BTN_Kettei")->IsUpdate);
    EXPECT_EQ(saved()->GetRestrictPeriod(), RestrictPeriod::Limit);
    EXPECT_FALSE(saved()->IsCategoryFlag(RefineData::CategoryType::Other));
    // The dropdown's index 2 is stored as 3, as the stored root counts one higher.
    EXPECT_EQ(saved()->GetRoot(), 3);

    // Cancelling has to come first: it leaves the saved filter alone, so the second round still
    // finds the toggle on. The confirmed reset then clears it.
    for (const bool confirms : {false, true}) {
        OpenFilter(RefineDispType::Post);
        const auto toggle = Scene::FindActive("item02_Category/TG_01")->GetComponent<Toggle>();
        EXPECT_TRUE(toggle->IsOn());
        Touches::Tap("BTN_Reset");
        EXPECT_FALSE(toggle->IsOn());
        EXPECT_EQ(LeaveBy<ModalRefineArgment>(confirms ? "BTN_Kettei" : "BTN_Cancel")->IsUpdate, confirms);
        EXPECT_EQ(saved()->IsRefine(), !confirms);
    }
}

}  // namespace
}  // namespace Testing
