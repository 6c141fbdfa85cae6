#pragma once

#include <memory>
#include <string>

#include "platform/base/Listeners.h"
#include "platform/render/DrawList.h"
#include "platform/render/ShownFrame.h"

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

    // Has the size of Screen. Throws std::runtime_error when it cannot be opened. `rasteriser` is the setting.
    Window(Kind kind, const std::string& title, const std::string& rasteriser = {});
    ~Window();

    // Hands pointer, key and text events to Input, and raises the events below.
    void PollEvents();
    Listeners<> onMinimized;
    Listeners<> onRestored;
    Listeners<> onQuit;

    // Builds the frame's draw list, touching no pixels.
    void Draw();
    const DrawList& LastDrawing() const { return *_latest; }
    // Rasterises the last drawing and shows it. It does not wait for the display: the caller paces the frames.
    // A window passes over a drawing that would show just what it shows, so a still screen costs no
    // rasterising; without one every call rasterises. A window without a graphics card rasterises on a thread of
    // its own while the game steps on, and shows the picture at the next call: a frame costs the longer of the
    // two, and is shown a frame later. The first frame of a new size is shown at once.
    void Present();
    // Waits for the drawing that Present handed over, if any, and shows it: on quitting, before what it draws with
    // goes.
    void FinishPresent();
    // How many drawings a window has begun to show.
    int PresentedCount() const { return _presentedCount; }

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
    ShownFrame _shown;
    const DrawList* _latest = &_drawing;
    int _presentedCount = 0;
    Bitmap _headlessFrame;
    bool _isMinimized = false;
};

}  // namespace Platform
