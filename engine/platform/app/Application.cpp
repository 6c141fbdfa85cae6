#include "platform/app/Application.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioOutput.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/Time.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/storage/LocalStore.h"

namespace Platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto FrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::FramesPerSecond;
constexpr auto PausedPollInterval = std::chrono::milliseconds(50);
// A slow machine draws fewer frames than it steps. Beyond this many, the game itself slows down.
constexpr int MaxStepsPerDrawing = 6;
// Left alone for so long, the window shows every second step: what moves on a still screen (animals, clouds) moves
// as before, and costs half as much to draw. The next input brings every step back.
constexpr auto RestAfter = std::chrono::seconds(2);

volatile std::sig_atomic_t isSignalled = 0;

}  // namespace

Application::Application(const Settings& settings, Window::Kind kind, const std::string& title)
    : _window(kind, title, settings.rasteriser) {
    Settings::Current() = settings;
    Log::SetVerbose(settings.verbose);
    Device::SetHeadless(kind == Window::Kind::Headless);
    Device::MakeDataFolder();
    LocalStore::Open(Device::DataFolder() + "/save.db");
    Resources::BuiltIn();
    Scene::SetSource(Resources::Everything());
    if (!Device::IsHeadless()) AudioOutput::Open();
    if (!settings.openUrl.empty()) Device::ReceiveUrl(settings.openUrl);

    _window.onMinimized.Add([this] { SetPaused(true); });
    _window.onRestored.Add([this] { SetPaused(false); });
    _window.onQuit.Add(&Device::RequestQuit);
}

Application::~Application() {
    // The window may still be drawing the last frame, from pictures that the game is about to let go of.
    Guarded([this] { _window.FinishPresent(); });
    Device::NotifyQuit();
    Guarded(LocalStore::Commit);
    FrameLoop::Reset();
    AudioOutput::Close();
}

void Application::SetPaused(bool isPaused) {
    Device::SetPaused(isPaused);
    AudioOutput::SetPaused(isPaused);
    // A paused game may be ended without another word.
    if (isPaused) Guarded(LocalStore::Commit);
}

void Application::Run() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isSignalled = 1; });
    _Run(std::nullopt);
}

void Application::RunFor(double seconds) { _Run(seconds); }

void Application::_Run(std::optional<double> seconds) {
    auto due = SteadyClock::now();
    const auto end =
        due + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds.value_or(0)));
    std::int64_t events = Input::EventCount();
    auto lastEvent = due;
    while (!isSignalled && !Device::IsQuitRequested() && (!seconds || SteadyClock::now() < end)) {
        _window.PollEvents();
        if (Device::IsPaused()) {
            std::this_thread::sleep_for(PausedPollInterval);
            due = SteadyClock::now();
            continue;
        }

        for (int steps = 0; steps < MaxStepsPerDrawing && due <= SteadyClock::now(); ++steps) {
            FrameLoop::Step();
            due += FrameLength;
        }
        due = std::max(due, SteadyClock::now() - FrameLength);
        if (std::exchange(events, Input::EventCount()) != events) lastEvent = SteadyClock::now();
        Guarded([this] { _window.Draw(); });
        // Without a window nothing is shown: the drive rasterises only for its shots.
        if (!Device::IsHeadless()) _window.Present();
        // Resting, the next two steps are drawn together: a touch meanwhile waits a step longer to be seen.
        const bool isResting = SteadyClock::now() - lastEvent >= RestAfter;
        std::this_thread::sleep_until(isResting ? due + FrameLength : due);
    }
}

}  // namespace Platform
