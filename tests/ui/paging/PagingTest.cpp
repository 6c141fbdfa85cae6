/*
 * Drives a MrlScrollRect with pages 400 wide through calls and swipes. The view asks for a page
 * through the update callback, which logs "h,v", and reports through the other callback that it
 * has come to rest, which is counted. Tests compare the page index, that log, the count and the
 * content's position. The index changes at once, while a glide needs frames to be stepped before
 * its position is final.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/GlobalSceneTest.h"
#include "support/Touches.h"
#include "ui/paging/MrlScrollRect.h"

namespace Testing {
namespace {

using namespace MrlApp;
using ::testing::ElementsAre;

constexpr float PageWidth = 400;

class PagingTest : public GlobalSceneTest {
public:
    PagingTest() {
        canvas->AddComponent<Canvas>();
        const auto object = SceneObject::Create("View", canvas);
        object->SetSize({PageWidth, 200});
        object->AddComponent<Image>()->color = Color::Clear();
        const auto content = SceneObject::Create("Content", object);
        // Anchor and pivot share one corner, so the content's x is 0 on page 0 and falls by 400 a
        // page.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        view = object->AddComponent<MrlScrollRect>();
        view->content = content;
        view->Initialize(
            PageWidth, 0,
            [this](int h, int v) {
                updates.push_back(fmt::format("{},{}", h, v));
                return Nothing();
            },
            [this] { ++rests; });
    }

    static Routine Nothing() { co_return; }

    float ContentX() const { return view->GetAnchoredPosition().x; }

    Handle<SceneObject> canvas = SceneObject::Create("Screen");
    Handle<MrlScrollRect> view;
    std::vector<std::string> updates;
    int rests = 0;
};

TEST_F(PagingTest, IndicesStayInRangeOrWrapRound) {
    struct Case {
        bool isRound;
        int from, add, to;
    };
    view->SetPageNum(5, 0);
    // Round paging wraps from 0 to 4 and back; otherwise the index stops at 0 and 4.
    for (const Case& row : {Case{true, 0, -1, 4}, Case{true, 4, 1, 0}, Case{false, 0, -1, 0}, Case{false, 4, 1, 4},
                            Case{false, 2, 1, 3}}) {
        view->IsRound = row.isRound;
        view->SetPage(row.from, -1);
        view->AddHScroll(row.add);
        EXPECT_EQ(view->HIndex(), row.to) << row.isRound << " " << row.from << " " << row.add;
    }

    updates.clear();
    // An index of -1 leaves its axis alone, so this call asks for no page.
    view->SetPage(-1, -1);
    EXPECT_THAT(updates, ElementsAre());
    view->SetPage(4, -1);
    // Page 4 no longer exists among two pages, so the index falls to the last one, 1, and that
    // page is filled.
    view->SetPageNum(2, 0);
    EXPECT_EQ(view->HIndex(), 1);
    EXPECT_THAT(updates, ElementsAre("4,0", "1,0"));
}

TEST_F(PagingTest, AJumpFillsThePageBeforeItPlacesTheContentAndAGlideRestsOnceOnIt) {
    view->SetPageNum(3, 0);
    view->SetPage(2, -1);
    EXPECT_EQ(ContentX(), -2 * PageWidth);
    EXPECT_EQ(rests, 2);

    // The jump has already reported rests, so count and log are cleared to observe the glide
    // alone.
    rests = 0;
    updates.clear();
    view->AddHScroll(-1);
    EXPECT_THAT(updates, ElementsAre());
    Step();
    EXPECT_THAT(updates, ElementsAre("1,0"));
    ASSERT_TRUE(StepUntil([this] { return rests > 0; }));
    EXPECT_EQ(ContentX(), -PageWidth);
    // More frames after the rest show that it is not reported a second time.
    Step(30);
    EXPECT_EQ(rests, 1);
}

TEST_F(PagingTest, AFlickOrALongEnoughDragTurnsOnePage) {
    view->SetPageNum(5, 0);
    const Vec2 middle = Touches::PointOf("View");
    struct Case {
        float by;
        int restFrames, to;
    };
    // A slow drag short of 0.4 of a page springs back; a fast one that covers more is a drag and a flick.
    for (const Case& row : {Case{-60, 0, 1}, Case{-0.39f * PageWidth, 30, 1}, Case{-0.41f * PageWidth, 30, 2},
                            Case{-0.6f * PageWidth, 0, 3}, Case{60, 0, 2}}) {
        Touches::Swipe(middle, {row.by, 0}, 3, row.restFrames);
        Step(60);
        EXPECT_EQ(view->HIndex(), row.to) << row.by;
        EXPECT_EQ(ContentX(), -PageWidth * row.to) << row.by;
    }
}

}  // namespace
}  // namespace Testing
