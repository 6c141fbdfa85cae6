/*
 * Opens the status window in a test scene with a range of numbers and checks which icon shows,
 * which texts appear and how often the closing callback runs. A test goes through Open, reads the
 * scene, then taps a button through Close. The counter `ended` is shared by all the windows of one
 * test, so it adds up over them.
 */
#include "items/dialogs/ModalOtomoStatusInfo.h"
#include "platform/base/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"

namespace Testing {
namespace {

using namespace MrlApp;
using namespace MrlApp::Parts::UI;

class OtomoStatusInfoTest : public GlobalSceneTest {
public:
    OtomoStatusInfoTest() { LoadMastersAndTexts(); }
    ~OtomoStatusInfoTest() override { FrameLoop::Reset(); }

    void Open(int no) {
        ModalOtomoStatusInfo::Create({"Weak", "Too worn out to explore.", "2 turns", no}, [this] { ++ended; }, 0);
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Scene::FindActive("Window")); }));
        Step(30);
    }
    // The icons that show, by name.
    static std::string Shown() {
        // The names are joined without a separator: no icon gives an empty string, and two icons
        // at once give a name that matches no expected one.
        std::string shown;
        for (const std::string_view icon : ModalOtomoStatusInfo::AllIcons())
            if (Scene::FindActive(fmt::format("Icon/{}", icon))) shown += icon;
        return shown;
    }
    void Close(std::string_view button) {
        Touches::Tap(button);
        // The old window has to be gone before the next Open, whose own wait would otherwise find
        // it and return too early.
        ASSERT_TRUE(StepUntil([] { return !Scene::FindActive("Window"); }));
    }

    int ended = 0;
};

TEST_F(OtomoStatusInfoTest, TheNumberShowsOneIconOrNoneAndTheOpenerFillsTheTexts) {
    // The numbers do not follow the icon names everywhere: 34 shows state04_3 and 32 shows
    // state04_4. Numbers within the range can have no icon, such as 12 and 24, as do -1 and 41 at
    // its ends.
    const std::pair<int, const char*> cases[] = {
        {0, "attack_up"},  {3, "guard_down"}, {5, "speed_down"}, {8, "sp_guard_up"}, {11, "sp_speed_down"},
        {12, ""},          {15, ""},          {20, "state01_1"}, {23, "state01_2"},  {24, ""},
        {27, ""},          {30, ""},          {34, "state04_3"}, {32, "state04_4"},  {37, ""},
        {40, "state04_9"}, {41, ""},          {-1, ""},
    };
    for (const auto& [no, icon] : cases) {
        Open(no);
        EXPECT_EQ(Shown(), icon) << no;
        Close("BTN_OK");
    }
    Open(39);
    EXPECT_EQ(Shown(), "state04_8");
    EXPECT_EQ(Scene::FindActive("TX_status_name")->GetComponent<Text>()->GetText(), "Weak");
    EXPECT_EQ(Scene::FindActive("TX_turn")->GetComponent<Text>()->GetText(), "2 turns");
    EXPECT_EQ(Scene::FindActive("BTN_OK/TXM_ok")->GetComponent<Text>()->GetText(), "OK");
    Close("BTN_Close");
    // One callback for each window: eighteen from the table and one for number 39.
    EXPECT_EQ(ended, std::size(cases) + 1);
}

TEST_F(OtomoStatusInfoTest, OnlyTheFirstPressCloses) {
    Open(1);
    const Vec2 ok = Touches::PointOf("BTN_OK");
    const Vec2 close = Touches::PointOf("BTN_Close");
    // Two fingers lift in one frame, before the scene can go.
    Input::PointerDown({0, ok});
    Input::PointerDown({1, close});
    Step();
    Input::PointerUp({0, ok});
    Input::PointerUp({1, close});
    ASSERT_TRUE(StepUntil([] { return !Scene::FindActive("Window"); }));
    // Further frames give a second callback the time to arrive, if the other press had caused one.
    Step(5);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace Testing
