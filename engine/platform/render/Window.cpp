#include "platform/render/Window.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include "platform/base/Files.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawingThread.h"
#include "platform/render/GpuRasteriser.h"
#include "platform/render/Sdl.h"
#include "platform/render/SoftwareRasteriser.h"
#include "platform/render/Texture.h"
#include "platform/render/WindowInput.h"

namespace Platform {

namespace {

constexpr IVec2 MinWindowSize{480, 270};

// Drawn without a card, the pictures that the screens show are decoded into memory, megabytes each, and let go of and
// decoded again as the screens come and go. Once the allocator has freed one such block it puts blocks of up to 32 MB
// in its heap, where they leave holes among what stays that it never hands back: a long play held 50 to 90 MB free
// there. Each block of at least this size gets a mapping of its own instead, handed back once freed; such blocks are
// made seldom, and their page faults cost little beside decoding a picture.
constexpr int LargeBlockBytes = 1 << 20;

struct VideoSystem {
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("reach the display");
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A window larger than the display would cut off the edges of every screen, where the title's version and a
// dialog's close button lie: it opens at the largest size of the same shape that the display holds.
IVec2 OpeningSize() {
    const IVec2 wanted{Screen::Width(), Screen::Height()};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return wanted;
    const float scale = std::min({1.0f, static_cast<float>(usable.w) / static_cast<float>(wanted.x),
                                  static_cast<float>(usable.h) / static_cast<float>(wanted.y)});
    return {std::max(MinWindowSize.x, static_cast<int>(static_cast<float>(wanted.x) * scale)),
            std::max(MinWindowSize.y, static_cast<int>(static_cast<float>(wanted.y) * scale))};
}

void RasteriseInto(Bitmap& frame, const DrawList& drawing) {
    if (frame.Size() != drawing.TargetSize()) frame = Bitmap(drawing.TargetSize().x, drawing.TargetSize().y);
    Rasterise(drawing, frame);
}

}  // namespace

class Window::Desktop {
public:
    Desktop(const std::string& title, const std::string& rasteriser)
        : _rasteriser(rasteriser),
          _window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, OpeningSize().x,
                                   OpeningSize().y, SDL_WINDOW_RESIZABLE)) {
        if (!_window) ThrowSdlError("open a window");
        SDL_SetWindowMinimumSize(_window.get(), MinWindowSize.x, MinWindowSize.y);
        _StartGpu();
        // Else SDL would show the window's surface through a GL texture of its own: the whole frame each time and
        // never a part of it, and the driver's code and heap, which cost more memory than the whole game.
        if (!_gpu) {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
        }
        UpdateScreenSize();
    }

    void UpdateScreenSize() const {
        IVec2 size;
        SDL_GetWindowSize(_window.get(), &size.x, &size.y);
        Screen::SetSize(size.x, size.y);
    }

    void RestartGpu() {
        if (!_gpu) return;
        _gpu = nullptr;
        _StartGpu();
    }

    // `unchanged`: up to where the list draws what the last drawing did. The card draws it at once; our own
    // rasteriser on the drawing thread, while the game steps on, and Show shows it. `drawing` must stay as it is
    // until then.
    void Present(const DrawList& drawing, std::span<const ShownFrame::Redraw> redraws, ShownFrame::Split unchanged) {
        if (_gpu) return _gpu->Present(drawing, redraws);
        const ShownFrame::Redraw whole{{0, 0, drawing.TargetSize().x, drawing.TargetSize().y}};
        _areas.assign(redraws.begin(), redraws.end());
        if (_frame.Size() != drawing.TargetSize()) {
            _frame = Bitmap(drawing.TargetSize().x, drawing.TargetSize().y);
            _areas.assign(1, whole);
        }
        // Each thread woken costs the processor some time of its own, which pays where the whole frame is drawn,
        // also in pieces (a pan's, cut around an opaque shape).
        std::int64_t drawn = 0;
        for (const ShownFrame::Redraw& redraw : _areas)
            drawn += std::int64_t{redraw.area.right - redraw.area.left} * (redraw.area.bottom - redraw.area.top);
        const bool isWhole = drawn >= std::int64_t{_frame.Width()} * _frame.Height();
        const int threads = isWhole ? _threads : std::min(_threads, PartThreads);
        Texture::ReadyToDraw(drawing);
        _drawn = &drawing;
        _drawer.Start(
            [this, &drawing, unchanged, threads] { _still.Rasterise(drawing, _frame, _areas, unchanged, threads); });
    }

    // Once the drawing that Present handed over is done, copies what it drew into the window and shows it; or only
    // waits for it, where it is `stale`.
    void Show(bool isStale = false) {
        if (!_drawer.IsStarted()) return;
        _drawer.Finish();
        Texture::Presented(*std::exchange(_drawn, nullptr));
        if (isStale) return;
        SDL_Surface* shown = SDL_GetWindowSurface(_window.get());
        if (!shown) return;
        // A surface made anew, as after a resize, holds nothing yet.
        if (std::exchange(_shownSurface, shown) != shown || IVec2(shown->w, shown->h) != _shownSize)
            _areas.assign(1, ShownFrame::Redraw{{0, 0, _frame.Width(), _frame.Height()}});
        _shownSize = {shown->w, shown->h};
        std::vector<SDL_Rect> rects;
        for (const ShownFrame::Redraw& redraw : _areas) {
            const DrawList::Clip& area = redraw.area;
            const SDL_Rect rect{area.left, area.top, area.right - area.left, area.bottom - area.top};
            const SDL_Rect bounds{0, 0, std::min(shown->w, _frame.Width()), std::min(shown->h, _frame.Height())};
            SDL_Rect within;
            if (!SDL_IntersectRect(&rect, &bounds, &within)) continue;
            _CopyInto(*shown, within);
            rects.push_back(within);
        }
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(_window.get(), rects.data(), CountOf(rects));
    }

private:
    void _StartGpu() {
        _gpu = _rasteriser == "software" ? nullptr : GpuRasteriser::TryCreate(*_window, _rasteriser == "gpu");
    }

    // Straight into the window's pixels where it keeps them as the frame does, or with only red and blue apart.
    void _CopyInto(SDL_Surface& shown, const SDL_Rect& rect) const {
        const std::uint32_t format = shown.format->format;
        const bool isSame = format == SDL_PIXELFORMAT_RGBA32 || format == SDL_PIXELFORMAT_XBGR8888;
        const bool isSwapped = format == SDL_PIXELFORMAT_BGRA32 || format == SDL_PIXELFORMAT_XRGB8888;
        if (!isSame && !isSwapped) {
            const SdlPtr<SDL_Surface> frame = SurfaceOver(_frame);
            SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
            SDL_Rect source = rect, target = rect;
            SDL_BlitSurface(frame.get(), &source, &shown, &target);
            return;
        }
        if (SDL_MUSTLOCK(&shown)) SDL_LockSurface(&shown);
        const int width = rect.w;
        for (int y = rect.y; y < rect.y + rect.h; ++y) {
            const auto* __restrict from = reinterpret_cast<const std::uint32_t*>(_frame.Row(y) + rect.x);
            auto* __restrict to =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(shown.pixels) + y * shown.pitch) + rect.x;
            if (isSame) {
                std::memcpy(to, from, width * sizeof(Pixel));
                continue;
            }
            SwapRedAndBlue(from, to, width);
        }
        if (SDL_MUSTLOCK(&shown)) SDL_UnlockSurface(&shown);
    }

    // A whole frame takes one thread some 10 ms or more, and a full farm's 80: several share a large area, so that
    // what moves all over the screen keeps up. Half the processors, so that a busy machine's other work has its own.
    static constexpr int MostThreads = 8;
    // For the changed areas of a frame.
    static constexpr int PartThreads = 4;

    VideoSystem _video;
    std::string _rasteriser;
    SdlPtr<SDL_Window> _window;
    // Null: drawn in software, through _frame.
    Ref<GpuRasteriser> _gpu;
    Bitmap _frame;
    // What the first triangles of a still screen draw, so that its changed areas need not draw them again.
    StillPrefix _still;
    int _threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, MostThreads);
    // The window's surface that was last drawn into, which holds _frame outside the areas drawn again.
    SDL_Surface* _shownSurface = nullptr;
    IVec2 _shownSize{0, 0};
    // The list being drawn into _frame, and the areas that it draws again, until shown.
    const DrawList* _drawn = nullptr;
    std::vector<ShownFrame::Redraw> _areas;
    // Last, so that it is done before what it draws with goes.
    DrawingThread _drawer;
};

namespace {

// Not owned: the application holds its window for the whole run.
Window* openWindow = nullptr;

}  // namespace

Window::Window(Kind kind, const std::string& title, const std::string& rasteriser)
    : _desktop(kind == Kind::Desktop ? std::make_unique<Desktop>(title, rasteriser) : nullptr) {
    openWindow = this;
}

Window::~Window() {
    if (openWindow == this) openWindow = nullptr;
    // First, as its drawing may still read the shown list.
    _desktop = nullptr;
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
            if (event.type == SDL_RENDER_DEVICE_RESET) _desktop->RestartGpu();
            _shown.Forget();
        } else if (event.type == SDL_WINDOWEVENT) {
            const int change = event.window.event;
            if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED ||
                change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN)
                _shown.Forget();
            if (change == SDL_WINDOWEVENT_SIZE_CHANGED) _desktop->UpdateScreenSize();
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
    if (_latest != &_drawing) return;
    // A window of a new size would show the last frame cut off, or bare where it grew, until a frame of its size
    // is in it: that one is shown at once instead, not a step later.
    const bool isResized = _drawing.TargetSize() != _shown.Drawing().TargetSize();
    // What the last call drew while the game stepped: from here on the shown list and its textures are this
    // thread's again.
    _desktop->Show(isResized);
    _shown.Settle(_drawing);
    const std::vector<ShownFrame::Redraw> redraws = _shown.ChangedAreas(_drawing);
    if (redraws.empty()) return;
    const ShownFrame::Split unchanged = _shown.UnchangedPart(_drawing);
    _shown.Take(_drawing);
    _latest = &_shown.Drawing();
    ++_presentedCount;
    _desktop->Present(_shown.Drawing(), redraws, unchanged);
    if (isResized) _desktop->Show();
}

void Window::FinishPresent() {
    if (_desktop) _desktop->Show();
}

Bitmap Window::Capture() {
    Draw();
    Bitmap frame;
    RasteriseInto(frame, _drawing);
    return frame;
}

void Window::Screenshot(const std::string& path) { Files::Write(path, Capture().EncodePng()); }

}  // namespace Platform
