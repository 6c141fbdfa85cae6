#pragma once

#include <optional>

#include "platform/device/Settings.h"
#include "platform/render/Window.h"

namespace Platform {

// Brings the layer up, and takes it down again. The game loads its first scene in between.
class Application {
public:
    // Throws when the window, the local store or the built-in content cannot be opened.
    Application(const Settings& settings, Window::Kind kind, const std::string& title);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // A clean quit: the game hears of it, its scenes end, and the local store is committed.
    ~Application();

    // Runs frames in real time until the window is closed, the game asks to quit, or SIGINT or SIGTERM arrives.
    void Run();
    // The same for so many seconds at most: how a screen that is left alone costs is measured through it.
    void RunFor(double seconds);
    // What minimising and restoring the window do.
    void SetPaused(bool isPaused);

    Window& GetWindow() { return _window; }

private:
    void _Run(std::optional<double> seconds);

    Window _window;
};

}  // namespace Platform
