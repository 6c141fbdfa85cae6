/*
 * Plays a two-bone figure whose single animation lasts half a second, and records what it reports.
 * Listeners append event texts and a mark for each completed pass to one string, which the tests
 * read after stepping a number of frames. This checks the order of events and completions, then
 * changes made by listeners themselves, and lastly the pose and the loading of rigs.
 */
#include "platform/anim/SkeletonAnimation.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class SkeletonTest : public EngineTest {
public:
    // The name "hop skip" defines two animations with the same tracks and events. Bone root rises
    // by 30 within 0.5 seconds, and body hangs from it.
    SkeletonTest() {
        figure->rig = Rig::FromJson(Json::Parse(R"({
            "bones": [{"name": "root", "at": "10 0"}, {"name": "body", "parent": "root", "size": "40 40", "pivot": "0 0"}],
            "animations": [{"name": "hop skip", "events": "0: start; 0.25: voice; 0.5: end",
                            "tracks": [{"bone": "root", "offset": "0: 0 0; 0.5: 0 30"}]}]})"),
                                    nullptr);
        figure->onComplete.Add([this](Ref<TrackEntry>) { heard += "! "; });
        figure->onEvent.Add([this](const std::string& text, float) { heard += text + " "; });
    }

    // Returns what was heard during these frames and empties the record, so the next check starts
    // afresh.
    std::string HeardIn(int frames) {
        Step(frames);
        return std::exchange(heard, {});
    }

    Handle<SkeletonAnimation> figure = SceneObject::Create("figure")->AddComponent<SkeletonAnimation>();
    std::string heard;
};

TEST_F(SkeletonTest, ReportsEventsAndEveryPass) {
    // A label replaces the event's text, and an empty one silences it: a reported empty text would
    // leave a stray space.
    figure->labels = {{"voice", "moo"}, {"start", ""}};
    figure->SetAnimation("hop", true);
    // An unknown name yields nothing and leaves "hop" playing.
    EXPECT_FALSE(figure->SetAnimation("fly", false));
    // 62 frames hold two passes of 30.
    EXPECT_EQ(HeardIn(62), "moo end ! moo end ! ");

    figure->labels = {};
    figure->SetAnimation("hop", false);
    // The queued entry waits until "hop" has completed. Neither loops, so 100 further frames bring
    // just one pass of "skip".
    figure->AddAnimation("skip", false);
    EXPECT_EQ(HeardIn(30), "start voice end ! ");
    EXPECT_EQ(figure->CurrentEntry()->AnimationName(), "skip");
    EXPECT_EQ(HeardIn(100), "start voice end ! ");
}

TEST_F(SkeletonTest, AJumpToTheEndCompletesOnceEvenWhilePaused) {
    const auto entry = figure->SetAnimation("hop", false);
    // At a time scale of zero not even the event at time 0 is reported. Moving the time to the end
    // completes the entry once, without the events that were jumped over.
    entry->timeScale = 0;
    EXPECT_EQ(HeardIn(5), "");
    entry->trackTime = entry->AnimationEnd();
    EXPECT_EQ(HeardIn(5), "! ");
}

TEST_F(SkeletonTest, AListenerMayRewindOrReplaceTheEntry) {
    // 0.3 lies after "voice" and before "end", so the repeated stretch reports only "end". The
    // first pass takes 30 frames and the repeat 12, and 45 frames end before a third completion.
    const auto rewind = figure->onComplete.Add([](Ref<TrackEntry> entry) { entry->trackTime = 0.3f; });
    figure->SetAnimation("hop", false);
    EXPECT_EQ(HeardIn(45), "start voice end ! end ! ");

    // The entry stands near 0.35 and completes about 9 frames later. The listener's choice must
    // then win over the queued "hop".
    rewind->Stop();
    figure->AddAnimation("hop", false);
    figure->onComplete.Add([this](Ref<TrackEntry>) { figure->SetAnimation("skip", true); });
    Step(12);
    EXPECT_EQ(figure->CurrentEntry()->AnimationName(), "skip");
}

TEST_F(SkeletonTest, PosesBonesAndFitsPictures) {
    const auto picture = Make<Sprite>();
    picture->size = {200, 100};
    figure->pictures["body"] = picture;
    figure->figureScale = 2;
    figure->isMirrored = true;
    figure->SetAnimation("hop", false);
    Step(30);
    // Root is at 10 across and 30 up, doubled by the figure's scale. Mirroring does not change a
    // bone's own position.
    EXPECT_EQ(figure->FindBone("root")->position, Vec2(20, 60));
    EXPECT_FALSE(figure->FindBone("tail"));
    // The 200 by 100 picture keeps its shape inside 40 by 40, giving 40 by 20, doubled to 80 by
    // 40. From x 20 it reaches 100, and mirroring turns that into -100 to -20.
    EXPECT_EQ(figure->PoseBounds(), (Rect{-100, 60, 80, 40}));
}

TEST(RigTest, RefusesBrokenLinks) {
    // In turn: a bone that is its own parent, a name used twice, a track for a bone that is not
    // there, and an animation with neither length nor tracks.
    for (const char* json :
         {R"({"bones": [{"name": "a", "parent": "a"}]})", R"({"bones": [{"name": "a"}, {"name": "a"}]})",
          R"({"animations": [{"length": 1, "tracks": [{"bone": "a"}]}]})", R"({"animations": [{"name": "still"}]})"}) {
        EXPECT_THROW(Rig::FromJson(Json::Parse(json), nullptr), DataError) << json;
    }
}

}  // namespace
}  // namespace Testing
