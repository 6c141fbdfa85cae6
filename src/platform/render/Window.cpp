/*
 * Shows the game's frames in an SDL window, or renders them to memory when the window is headless.
 * Draw builds a draw list and Present compares it with the frame shown last; where something
 * changed, the list is rasterised by the graphics card or in software and handed to _shown.
 * PollEvents empties SDL's queue into listeners and input, and forgets the shown frame when its
 * pixels may be lost, so that the next Present draws anew.
 */
#include "platform/render/Window.h"

#include "platform/base/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuRasteriser.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareRasteriser.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowInput.h"

namespace Platform {

namespace {

constexpr IVec2 MinWindowSize{480, 270};

struct VideoSystem {
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("reach the display");
    }
    // Each object pairs one SDL_InitSubSystem with one SDL_QuitSubSystem; a copy would quit a
    // second time.
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

void RasteriseInto(Bitmap& frame, const DrawList& drawing) {
    // The bitmap is made anew only when the size differs, so frames of one size reuse its memory.
    if (frame.Size() != drawing.TargetSize()) frame = Bitmap(drawing.TargetSize().x, drawing.TargetSize().y);
    Rasterise(drawing, frame);
}

}  // namespace

class Window::Desktop {
public:
    explicit Desktop(const std::string& title)
        : _window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                                   Screen::Height(), SDL_WINDOW_RESIZABLE)) {
        if (!_window) ThrowSdlError("open a window");
        SDL_SetWindowMinimumSize(_window.get(), MinWindowSize.x, MinWindowSize.y);
        // The window's own surface, drawn on without a card, goes straight to the display: through the driver's GL, as
        // SDL would have it, the driver's code and heap cost more than the whole game.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _gpu = GpuRasteriser::TryCreate(*_window);
        UpdateScreenSize();
    }

    void UpdateScreenSize() const {
        IVec2 size;
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        Screen::SetSize(size.x, size.y);
    }

    void RestartGpu() {
        // The old rasteriser is let go before the new one is made, because an SDL window takes one
        // renderer at a time.
        _gpu = nullptr;
        _gpu = GpuRasteriser::TryCreate(*_window);
    }

    void Present(const DrawList& drawing, std::span<const ShownFrame::Redraw> redraws) {
        // Only the card's path uses the areas; the software path below draws the whole list again.
        if (_gpu) return _gpu->Present(drawing, redraws);
        RasteriseInto(_frame, drawing);
        Texture::Presented(drawing);
        // Fetched for each frame, since SDL invalidates the window's surface when the window is
        // resized.
        SDL_Surface* shown = SDL_GetWindowSurface(_window.get());
        if (!shown) return;
        const SdlPtr<SDL_Surface> frame = SurfaceOver(_frame);
        // Copies the pixels as they are; blending would let the previous frame show through where
        // alpha is below full.
        SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame.get(), nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(_window.get());
    }

private:
    // Declared first, so it starts before the window is created and quits after the rasteriser and
    // the window are gone, also when the constructor throws.
    VideoSystem _video;
    SdlPtr<SDL_Window> _window;
    // Null: drawn in software, through _frame.
    Ref<GpuRasteriser> _gpu;
    Bitmap _frame;
};

namespace {

// Not owned: the application holds its window for the whole run.
Window* openWindow = nullptr;

}  // namespace

Window::Window(Kind kind, const std::string& title)
    : _desktop(kind == Kind::Desktop ? std::make_unique<Desktop>(title) : nullptr) {
    openWindow = this;
}

Window::~Window() {
    // A window made later has taken the pointer over, and the end of an older one must not clear
    // it.
    if (openWindow == this) openWindow = nullptr;
}

bool Window::ScreenshotOfOpen(const std::string& path) {
    if (!openWindow) return false;
    openWindow->Screenshot(path);
    return true;
}

void Window::PollEvents() {
    if (!_desktop) return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            onQuit();
        } else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
            // A device reset loses the textures too, so the rasteriser is rebuilt; a targets reset
            // loses only what was drawn into them.
            if (event.type == SDL_RENDER_DEVICE_RESET) _desktop->RestartGpu();
            _shown.Forget();
        } else if (event.type == SDL_WINDOWEVENT) {
            const int change = event.window.event;
            if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
                change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN)
                _shown.Forget();
            if (change == SDL_WINDOWEVENT_SIZE_CHANGED) _desktop->UpdateScreenSize();
            // The flag lets repeated events raise onMinimized once, and onRestored only after a
            // minimise: maximising a window that was in plain view raises nothing.
            if (change == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(_isMinimized, true)) onMinimized();
            const bool isBack = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
            if (isBack && std::exchange(_isMinimized, false)) onRestored();
        } else {
            ForwardInput(event);
        }
    }
    UpdateTextInput();
}

void Window::Draw() {
    Camera::DrawScreen(_drawing);
    _latest = &_drawing;
}

void Window::Present() {
    if (!_desktop) return RasteriseInto(_headlessFrame, *_latest);
    // After a presented frame _latest points into _shown, so a second Present without a Draw
    // between them does nothing.
    if (_latest != &_drawing) return;
    const std::vector<ShownFrame::Redraw> redraws = _shown.ChangedAreas(_drawing);
    if (redraws.empty()) return;
    _desktop->Present(_drawing, redraws);
    _shown.Take(_drawing);
    _latest = &_shown.Drawing();
    ++_presentedCount;
}

Bitmap Window::Capture() {
    // This replaces the pending drawing as well, so the next Present shows the captured scene.
    Draw();
    Bitmap frame;
    RasteriseInto(frame, _drawing);
    return frame;
}

void Window::Screenshot(const std::string& path) { Files::Write(path, Capture().EncodePng()); }

}  // namespace Platform
