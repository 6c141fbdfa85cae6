/*
 * Checks, frame by frame, how routines, timers, watches and listener lists run and end. Diary's
 * member routines write each point they reach into notes with its frame; a test starts one with
 * StartRoutine, moves time on with Step and compares the notes. The expected frames rest on sixty
 * frames to a second of game time. What is missing from the notes, such as an end callback after a
 * stop, counts as much as what is there.
 */
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Flag : Awaitable {
    bool IsDone() const override { return isSet; }

    bool isSet = false;
};

struct Diary : Object {
    void Note(const std::string& what) { notes.push_back(fmt::format("{}@{}", what, Time::Frame() - start)); }

    Routine Waits(Ref<Flag> flag) {
        Note("start");
        // These three waits are over before they begin: a true predicate, a null Ref and a routine
        // that returns at once. None costs a frame, so "free" is noted in the same frame as
        // "start".
        co_await Until([] { return true; });
        co_await Ref<Flag>();
        co_await Nothing();
        Note("free");
        co_await EndOfFrame();
        Note("end");
        co_await NextFrame();
        Note("next");
        // 0.1 s is six frames of 1/60 s, which leads from frame 2 to frame 8. The wait of zero
        // seconds after it still costs one frame, hence 9.
        co_await Seconds(0.1f);
        Note("tenth");
        co_await Seconds(0);
        Note("zero");
        co_await flag;
        Note("flag");
    }

    Routine Nothing() { co_return; }

    Routine Fails(bool inPredicate) {
        const std::int64_t first = Time::Frame();
        // The lambda borrows first and inPredicate, which live on in the suspended routine. It is
        // false in the starting frame, so the failure comes one frame later: from the null Ref
        // inside the predicate, or from the throw below.
        co_await Until([&] { return Time::Frame() > first && (!inPredicate || Ref<Flag>()->isSet); });
        throw DataError("bad");
    }

    Routine Catches() {
        for (const bool inPredicate : {false, true}) {
            try {
                co_await Fails(inPredicate);
            } catch (const std::exception& error) {
                Note(error.what()[0] == 'b' ? "nested" : "predicate");
            }
        }
        co_await Fails(false);
        Note("unreached");
    }

    Routine Guards(bool stopsItself) {
        // Runs when the routine's locals are destroyed, so "released" shows that a stopped routine
        // was unwound and not just forgotten.
        const ScopeExit guard([this] { Note("released"); });
        // Gives the caller time to store the started job in job, which the next line needs when
        // the routine stops itself.
        co_await NextFrame();
        if (stopsItself) job->Stop();
        co_await Seconds(1);
        Note("unreached");
    }

    Routine Awaits(Ref<Diary> returns, Ref<Diary> waits) {
        co_await returns->Nothing();
        co_await NextFrame();
        Note("between");
        co_await waits->Guards(false);
        Note("unreached");
    }

    std::int64_t start = Time::Frame();
    std::vector<std::string> notes;
    Ref<Job> job;
};

// Its life ends when its owner says so, as a scene's objects do.
struct Mortal : Diary {
    void End() { EndLife(); }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, WaitsCostTheFramesTheyName) {
    const auto diary = Make<Diary>();
    const auto flag = Make<Flag>();
    const auto job = StartRoutine(nullptr, diary->Waits(flag), [diary] { diary->Note("done"); });
    Step(20);
    flag->isSet = true;
    Step();
    EXPECT_TRUE(job->IsDone());
    EXPECT_THAT(diary->notes,
                ElementsAre("start@0", "free@0", "end@1", "next@2", "tenth@8", "zero@9", "flag@21", "done@21"));
}

TEST_F(RoutineTest, ExceptionsPassUpAndFinallyReachTheLogEvenWhenItIsOff) {
    Log::SetEnabled(false);
    const auto diary = Make<Diary>();
    StartRoutine(nullptr, diary->Catches(), [diary] { diary->Note("done"); });
    Step(5);
    EXPECT_THAT(diary->notes, ElementsAre("nested@1", "predicate@2"));
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("bad")));
}

TEST_F(RoutineTest, AStopUnwindsWithoutTheEndCallback) {
    const auto diary = Make<Diary>();
    diary->job = StartRoutine(nullptr, diary->Guards(true), [diary] { diary->Note("done"); });
    auto owner = Make<Flag>();
    const Handle<Flag> watcher = owner;
    StartRoutine(owner, diary->Guards(false));
    Step(3);
    owner = nullptr;
    // The owner is gone by now, so the handle is empty and the body never begins: no third
    // "released" appears.
    StartRoutine(watcher, diary->Guards(false));
    Step(100);
    EXPECT_THAT(diary->notes, ElementsAre("released@1", "released@3"));
}

TEST_F(RoutineTest, AMemberRoutineKeepsItsObjectAlive) {
    const auto flag = Make<Flag>();
    auto diary = Make<Diary>();
    const Handle<Diary> watcher = diary;
    // The exchange leaves the object to a temporary, so from the end of this statement only the
    // routine holds it.
    StartRoutine(nullptr, std::exchange(diary, nullptr)->Waits(flag));
    Step(20);
    EXPECT_TRUE(watcher);
    flag->isSet = true;
    Step();
    EXPECT_FALSE(watcher);
    EXPECT_THROW(watcher->Note(""), NullError);
}

TEST_F(RoutineTest, TimersAndWatchesEndWithTheirOwner) {
    const auto diary = Make<Diary>();
    const auto flag = Make<Flag>();
    auto owner = Make<Flag>();
    // Ticks are due at multiples of 0.025 s, not 0.025 s after the last one ran: 0.025 falls in
    // frame 2 (0.033 s), 0.05 in frame 3, 0.075 in frame 5 and 0.1 in frame 6.
    Every(owner, 0.025, [diary] { diary->Note("tick"); });
    After(owner, 1, [diary] { diary->Note("late"); });
    Watch(owner, [flag] { return flag->isSet; }, [diary](bool isSet) { diary->Note(isSet ? "on" : "off"); });
    Step(3);
    flag->isSet = true;
    Step(3);
    owner = nullptr;
    Step(100);
    EXPECT_THAT(diary->notes, ElementsAre("off@0", "tick@2", "tick@3", "on@4", "tick@5", "tick@6"));
}

// A long-lived owner, such as the game manager, must not keep what has ended alive, or a leak check that
// counts objects sees one more for every screen that came and went.
TEST_F(RoutineTest, AnOwnerLetsGoOfItsJobsAsTheyEnd) {
    const auto owner = Make<Flag>();
    const auto diary = Make<Diary>();
    const int before = Object::LiveCount();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) After(owner, 0.02, [diary] { diary->Note("late"); });
        Every(owner, 0.01, [] {})->Stop();
        StartRoutine(owner, diary->Guards(false))->Stop();
        Step(5);
        EXPECT_EQ(Object::LiveCount(), before) << "round " << round;
    }
    // Each round leaves ten "late" and one "released": the stopped routine had already run to its
    // first wait inside StartRoutine, so its guard existed.
    EXPECT_EQ(diary->notes.size(), 3u * 10 + 3);

    // A routine bound to the object it runs on, which only the routine keeps: stopping it frees its owner.
    auto self = Make<Diary>();
    const Handle<Diary> watcher = self;
    const auto job = StartRoutine(self, self->Guards(false));
    self = nullptr;
    EXPECT_TRUE(watcher);
    job->Stop();
    EXPECT_FALSE(watcher);
}

// Whoever started it, a routine never resumes on an object whose life has ended: it stops with the object whose
// member routine it runs, a nested one too, while an object whose routine has returned stops nothing.
TEST_F(RoutineTest, ARoutineEndsWithTheObjectItWorksOn) {
    const auto outer = Make<Diary>();
    const auto returned = Make<Mortal>();
    const auto waiting = Make<Mortal>();
    const auto nested = StartRoutine(nullptr, outer->Awaits(returned, waiting), [outer] { outer->Note("done"); });
    Step(2);
    returned->End();
    Step(2);
    EXPECT_FALSE(nested->IsDone());
    waiting->End();
    // True without another Step: the end of the inner object stops the routine that awaits it at
    // once.
    EXPECT_TRUE(nested->IsDone());
    Step(100);
    EXPECT_THAT(outer->notes, ElementsAre("between@1"));
    EXPECT_THAT(waiting->notes, ElementsAre("released@4"));

    const auto root = Make<Mortal>();
    const auto owned = StartRoutine(outer, root->Guards(false));
    root->End();
    EXPECT_TRUE(owned->IsDone());
    EXPECT_THAT(root->notes, ElementsAre("released@0"));
    // One that has already ended runs nothing.
    EXPECT_TRUE(StartRoutine(nullptr, root->Guards(false))->IsDone());
    EXPECT_THAT(root->notes, ElementsAre("released@0"));
}

using ListenersTest = EngineTest;

TEST_F(ListenersTest, TheListMayChangeOrDieWhileItRuns) {
    const auto diary = Make<Diary>();
    auto list = std::make_unique<Listeners<const std::string&>>();
    // In the first call this removes the second listener before its turn and adds one that has to
    // wait for a later call; its exception is reported and the third listener still runs. In the
    // second call the third destroys the list, so the added one never gets its turn.
    list->Add([&](const std::string&) {
        list->Remove(Bind(diary, &Diary::Note));
        list->Add([diary](const std::string&) { diary->Note("added"); });
        throw DataError("bad");
    });
    list->Add(Bind(diary, &Diary::Note));
    list->Add([&](const std::string& word) {
        diary->Note("kept");
        if (word == "last") list.reset();
    });
    (*list)("first");
    (*list)("last");
    EXPECT_THAT(diary->notes, ElementsAre("kept@0", "kept@0"));
    EXPECT_EQ(TakeExceptions().size(), 2u);
}

}  // namespace
}  // namespace Testing
