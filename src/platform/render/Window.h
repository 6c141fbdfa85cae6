#pragma once

#include <memory>
#include <string>

#include "platform/base/Listeners.h"
#include "platform/render/DrawList.h"

namespace Platform {

// Shows the game and feeds it the mouse and keyboard. Frames run just as well without one.
class Window {
public:
    enum class Kind {
        // Resizable. Drawn by the graphics card where there is one.
        Desktop,
        // No display and no events: only for screenshots.
        Headless,
    };

    // Has the size of Screen. Throws std::runtime_error when it cannot be opened.
    Window(Kind kind, const std::string& title);
    ~Window();

    // Hands pointer, key and text events to Input, and raises the events below.
    void PollEvents();
    Listeners<> onMinimized;
    Listeners<> onRestored;
    Listeners<> onQuit;

    // Builds the frame's draw list, touching no pixels.
    void Draw();
    const DrawList& LastDrawing() const { return _drawing; }
    // Rasterises the last drawing and shows it. It does not wait for the display: the caller paces the frames.
    void Present();

    // Draws the scene as it is now.
    Bitmap Capture();
    // The same, into a PNG file.
    void Screenshot(const std::string& path);
    // Of the window that is open, if any. False without one.
    static bool ScreenshotOfOpen(const std::string& path);

private:
    class Desktop;

    std::unique_ptr<Desktop> _desktop;
    DrawList _drawing;
    Bitmap _headlessFrame;
    bool _isMinimized = false;
};

}  // namespace Platform
