/*
 * Opens the jewel history window in a whole test scene and checks how its list of used jewels
 * pages. The replies are registered on the test server before Open, so they are ready for whatever
 * the window asks. Page builds them, Rows counts what the list shows, and PagesAskedAtEnd scrolls
 * down and counts the requests that follow.
 */
#include "items/dialogs/ModalMirrelstoneUIHistory.h"
#include "platform/base/FrameLoop.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Parts::UI;

constexpr auto Outgo = "sm_jewel_history_outgo.php";

class JewelHistoryTest : public GlobalSceneTest {
public:
    JewelHistoryTest() { LoadMastersAndTexts(); }
    ~JewelHistoryTest() override { FrameLoop::Reset(); }

    // Ids run from firstId to firstId + count - 1, while `all` is the total that the reply claims
    // and may be larger: Page(12, 1, 10) claims twelve and brings ids 1 to 10. The braces are
    // doubled because fmt reads single ones as placeholders.
    static std::string Page(int all, int firstId, int count) {
        std::vector<std::string> items;
        for (int id = firstId; id < firstId + count; ++id)
            items.push_back(fmt::format(R"({{"id": {}, "use_place": 3, "use_point": 1, "note": "n{}"}})", id, id));
        return fmt::format(R"({{"count_all": {}, "items": [{}]}})", all, Strings::Join(items, ", "));
    }
    void Open() {
        const auto balances = Make<JewelBalances>();
        balances->jewelPay = 3;
        balances->jewelFree = 4;
        ModalMirrelstoneUIHistory::Create({}, 0, balances, {});
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::FindActive("Window")); }));
        Step(30);
    }
    static int Rows(std::string_view kind) {
        int rows = 0;
        for (const auto& row : Scene::FindActive("item/mask/details")->Children())
            rows += row->IsActive() && row->name == kind;
        return rows;
    }
    // Scrolls to the end, and counts the pages that this asks for.
    int PagesAskedAtEnd() {
        Step(2);
        // Drops the requests made so far, so that the count below holds only those that the scroll
        // causes.
        server.TakeRequests();
        Scene::FindActive("Scrollbar")->GetComponent<Scrollbar>()->SetValue(0);
        Step(30);
        return static_cast<int>(std::ranges::count(server.TakeRequests(), std::string(Outgo)));
    }
};

TEST_F(JewelHistoryTest, ARecordThatArrivesTwiceShowsOnceAndAWholeListAsksNoMore) {
    server.Answer("sm_jewel_history_income.php", Page(0, 1, 0));
    // Every page answers with the same ten records.
    server.Answer(Outgo, Page(12, 1, 10));
    Open();
    EXPECT_EQ(Scene::FindActive("TX_num1")->GetComponent<Text>()->GetText(), "3");
    EXPECT_EQ(Scene::FindActive("TX_num2")->GetComponent<Text>()->GetText(), "4");
    EXPECT_EQ(Rows("mirrelstone_log_get"), 0);

    Touches::Tap("contents/tab_off/tab02");
    EXPECT_EQ(Rows("mirrelstone_log_use"), 10);
    // Ten have arrived of twelve, so the end asks for one more page. It brings ids 1 to 10 again,
    // and the list stays at ten rows.
    EXPECT_EQ(PagesAskedAtEnd(), 1);
    EXPECT_EQ(Rows("mirrelstone_log_use"), 10);
    // Twenty have arrived of twelve.
    EXPECT_EQ(PagesAskedAtEnd(), 0);

    Touches::Tap("contents/tab_off/tab01");
    EXPECT_EQ(Rows("mirrelstone_log_use"), 0);
    EXPECT_EQ(Rows("mirrelstone_log_get"), 0);
}

}  // namespace
}  // namespace Testing
