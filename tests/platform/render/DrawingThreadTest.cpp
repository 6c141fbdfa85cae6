#include "platform/render/DrawingThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

using namespace Platform;

// The thread that handed a drawing over waits for it where it would touch what the drawing reads; the drawing itself,
// and any other thread, go on at once. What the drawing throws comes out of Finish, and the thread draws on after it.
TEST(DrawingThreadTest, OnlyTheThreadThatHandedADrawingOverWaitsForItAndHearsWhatItThrew) {
    DrawingThread drawer;
    std::atomic<bool> isDone = false, otherWaited = true;
    drawer.Start([&] {
        DrawingThread::Await();
        std::thread other([&] {
            DrawingThread::Await();
            otherWaited = isDone.load();
        });
        other.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        isDone = true;
    });
    DrawingThread::Await();
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(otherWaited);
    drawer.Finish();
    EXPECT_FALSE(drawer.IsStarted());

    drawer.Start([] { throw std::runtime_error("out of memory"); });
    EXPECT_THROW(drawer.Finish(), std::runtime_error);
    bool isDrawn = false;
    drawer.Start([&] { isDrawn = true; });
    drawer.Finish();
    EXPECT_TRUE(isDrawn);
}

}  // namespace
