// Needs a display and xdotool, so it is a program of its own: see tests/CMakeLists.txt.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "common/Prelude.h"
#include "platform/app/Application.h"
#include "platform/base/FrameLoop.h"
#include "platform/base/ScopeExit.h"
#include "platform/base/Screen.h"
#include "platform/device/Device.h"
#include "platform/device/SystemInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawingThread.h"
#include "platform/render/Sdl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiQuery.h"

// SDL unloads the graphics driver and D-Bus when it quits. What their globals hold would then look leaked.
extern "C" int dlclose(void*) noexcept { return 0; }

namespace Testing {
namespace {

using namespace Platform;

// The rasteriser that CTest chose for this run, as the game's settings would give it.
Settings RunSettings() {
    Settings settings;
    if (const char* chosen = std::getenv("MIRREL_RASTERISER")) settings.rasteriser = chosen;
    return settings;
}

void Send(const std::string& words) {
    const std::string command = "xdotool search --sync --name '^Mirrel$' " + words;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void Click(std::string_view name) {
    const Vec2 point = UiQuery::ScreenRect(*Scene::FindActive(name)).Center();
    Send(fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", point.x, Screen::Height() - point.y));
}

// One frame, as the game runs it; whether the window showed a new picture.
bool StepFrame(Window& window) {
    window.PollEvents();
    FrameLoop::Step();
    window.Draw();
    const int before = window.PresentedCount();
    window.Present();
    return window.PresentedCount() > before;
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MIRREL_SANITIZED
#endif
#endif

bool RunUntil(Window& window, const Callback<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limit) {
        StepFrame(window);
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(WindowTest, ClicksTypingAndAResizeReachTheGallery) {
    Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
    Window& window = application.GetWindow();
    Scene::Load("Gallery");
    ASSERT_TRUE(RunUntil(window, [] { return Time::Now() > 0.5; }));

    Send("windowmove 0 0 windowsize 1000 800 windowfocus");
    ASSERT_TRUE(RunUntil(window, [] { return Screen::Size() == Vec2(1000, 800); }));

    const auto hints = Scene::FindActive("TG_Hints")->GetComponent<Toggle>();
    Click("TG_Hints");
    EXPECT_TRUE(RunUntil(window, [hints] { return !hints->IsOn(); }));

    const auto field = Scene::FindActive("IF_Name")->GetComponent<InputField>();
    Click("IF_Name");
    ASSERT_TRUE(RunUntil(window, [field] { return field->IsFocused(); }));
    window.PollEvents();
    ASSERT_EQ(std::system("xdotool type Cloverr && xdotool key BackSpace Return"), 0);
    EXPECT_TRUE(RunUntil(window, [field] { return !field->IsFocused(); }));
    EXPECT_EQ(field->GetText(), "Clover");
}

// A screen on which nothing moves is rasterised once; whatever changes it, or uncovers the window, is drawn in the
// frame that it happens in, and shown by the next present.
TEST(WindowTest, AStillScreenIsShownOnceAndEveryChangeInItsFrame) {
    Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
    Window& window = application.GetWindow();
    Scene::Load("Gallery");
    const auto frame = [&] { return StepFrame(window); };
    // Until the dialogs have popped open and nothing moves.
    const auto settle = [&] {
        int still = 0;
        for (int i = 0; i < 600 && still < 30; ++i) still = frame() ? 0 : still + 1;
        return still == 30;
    };
    ASSERT_TRUE(settle());
    const int shown = window.PresentedCount();
    ASSERT_GT(shown, 0);

    const auto hints = Scene::FindActive("TG_Hints")->GetComponent<Toggle>();
    hints->SetIsOn(false);
    EXPECT_TRUE(frame());
    ASSERT_TRUE(settle());

    window.PollEvents();
    Send("windowunmap --sync %1 windowmap --sync %1");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(frame());
    EXPECT_FALSE(frame());
}

// The window's surface in the frame's order of colours; null where the graphics card draws the window.
SdlPtr<SDL_Surface> ShownPixels() {
    SDL_Window* shown = SDL_GetWindowFromID(1);
    if (!shown || SDL_GetRenderer(shown)) return nullptr;
    SDL_Surface* surface = SDL_GetWindowSurface(shown);
    return SdlPtr<SDL_Surface>(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
}

Pixel ShownAt(const SDL_Surface& pixels, IVec2 point) {
    return reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(pixels.pixels) +
                                          point.y * pixels.pitch)[point.x];
}

// A window whose camera shows a square of one picture in its middle.
struct ShownSquare {
    explicit ShownSquare(Bitmap picture) : texture(Make<Texture>(std::move(picture))) {
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = Screen::Height() / 2.f;
        const auto square = SceneObject::Create("Square")->AddComponent<SpriteRenderer>();
        square->sprite = Make<Sprite>(texture);
        square->sprite->size = {200, 200};
    }

    Application application{RunSettings(), Window::Kind::Desktop, "Mirrel"};
    Window& window = application.GetWindow();
    Ref<Texture> texture;
    IVec2 middle = IVec2(Screen::Size() / 2.f);
};

// The game steps on while the window draws the last frame, and the picture is shown at the next present: what the
// step changes meanwhile in a texture that the frame draws shows in the frame after, never in the one being drawn,
// however late its drawing starts.
TEST(WindowTest, WhatAStepChangesInATextureWhileAFrameIsDrawnShowsInTheFrameAfter) {
    static constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    struct Case {
        std::string_view what;
        // The texture's side: a large one is drawn from its smaller level, which a change lets go of.
        int side;
        void (*change)(Texture& texture);
    };
    const Case cases[] = {
        {"its pixels written", 16, [](Texture& texture) { texture.Write(Bitmap(16, 16, Blue)); }},
        {"its smaller level let go of", 512, [](Texture& texture) { texture.Write(Bitmap(512, 512, Blue)); }},
        {"drawn into", 16,
         [](Texture& texture) {
             DrawList list;
             list.Begin({16, 16});
             list.AddClear(Color::Bytes(0, 0, 255));
             texture.SetDrawing(list);
         }},
    };
    DrawingThread::HoldOff(std::chrono::milliseconds(50));
    const ScopeExit noLongerHeld([] { DrawingThread::HoldOff({}); });
    for (const Case& test : cases) {
        ShownSquare shown(Bitmap(test.side, test.side, Red));
        ASSERT_TRUE(StepFrame(shown.window)) << test.what;
        test.change(*shown.texture);
        StepFrame(shown.window);
        const auto before = ShownPixels();
        if (!before) GTEST_SKIP() << "the graphics card draws this window, not into its surface";
        EXPECT_EQ(ShownAt(*before, shown.middle), Red) << test.what;
        StepFrame(shown.window);
        EXPECT_EQ(ShownAt(*ShownPixels(), shown.middle), Blue) << test.what;
    }
}

// The glyph atlas writes new letters into the page that the drawing under way reads: the write is kept aside, so
// that the step does not wait for the drawing, and shows in the frame after.
TEST(WindowTest, AWriteIntoATextureBeingDrawnDoesNotWaitForTheDrawing) {
    static constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Green{0, 255, 0, 255};
    constexpr auto HeldOff = std::chrono::milliseconds(200);
    DrawingThread::HoldOff(HeldOff);
    const ScopeExit noLongerHeld([] { DrawingThread::HoldOff({}); });
    ShownSquare shown(Bitmap(16, 16, Red));
    Window& window = shown.window;
    const auto& texture = shown.texture;
    const IVec2 middle = shown.middle;

    // The first present, of a new size, is shown at once; the second is drawn while the game steps on.
    ASSERT_TRUE(StepFrame(window));
    texture->Write(Bitmap(16, 16, Blue));
    ASSERT_TRUE(StepFrame(window));
    if (!ShownPixels()) GTEST_SKIP() << "the graphics card draws this window, not into its surface";
    const auto start = std::chrono::steady_clock::now();
    texture->Write(Bitmap(8, 8, Green), 4, 4);
    EXPECT_LT(std::chrono::steady_clock::now() - start, HeldOff / 2);
    StepFrame(window);
    EXPECT_EQ(ShownAt(*ShownPixels(), middle), Blue);
    StepFrame(window);
    EXPECT_EQ(ShownAt(*ShownPixels(), middle), Green);
    EXPECT_EQ(texture->Read().At(0, 0), Blue);
}

// A camera draws into its target in every step. Where the window shows that target, the step does not wait for the
// drawing under way, which shows the target's last picture; the present after shows the new one.
TEST(WindowTest, ACameraDrawsIntoATargetThatIsBeingDrawnWithoutWaitingForTheDrawing) {
    static constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    constexpr auto HeldOff = std::chrono::milliseconds(200);
    DrawingThread::HoldOff(HeldOff);
    const ScopeExit noLongerHeld([] { DrawingThread::HoldOff({}); });
    Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
    Window& window = application.GetWindow();
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = Screen::Height() / 2.f;
    camera->cullingMask = 1;
    // Far off, on a layer of its own: a camera that draws a red square into its target.
    const auto lens = SceneObject::Create("Lens")->AddComponent<Camera>();
    lens->Owner()->SetLocalPosition(Vec2(5000, 0));
    lens->orthographicSize = 8;
    lens->cullingMask = 2;
    lens->targetTexture = Make<Texture>(16, 16);
    const auto seenPicture = Make<Texture>(Bitmap(4, 4, Red));
    const auto seen = SceneObject::Create("Seen")->AddComponent<SpriteRenderer>();
    seen->Owner()->layer = 1;
    seen->Owner()->SetLocalPosition(Vec2(5000, 0));
    seen->sprite = Make<Sprite>(seenPicture);
    seen->sprite->size = {40, 40};
    const auto shown = SceneObject::Create("Shown")->AddComponent<SpriteRenderer>();
    shown->sprite = Make<Sprite>(lens->targetTexture);
    shown->sprite->size = {200, 200};
    const IVec2 middle = IVec2(Screen::Size() / 2.f);

    ASSERT_TRUE(StepFrame(window));
    ASSERT_TRUE(StepFrame(window));
    const auto before = ShownPixels();
    if (!before) GTEST_SKIP() << "the graphics card draws this window, not into its surface";
    EXPECT_EQ(ShownAt(*before, middle), Red);
    seenPicture->Write(Bitmap(4, 4, Blue));
    window.PollEvents();
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Step();
    EXPECT_LT(std::chrono::steady_clock::now() - start, HeldOff / 2);
    window.Draw();
    window.Present();
    EXPECT_EQ(ShownAt(*ShownPixels(), middle), Red);
    StepFrame(window);
    EXPECT_EQ(ShownAt(*ShownPixels(), middle), Blue);
}

// What a test does in the game's next step, as the game's own code would.
std::function<void()> atNextStep;
const FrameSystem NextStep(FramePhase::Update, [] {
    if (const auto action = std::exchange(atNextStep, nullptr)) action();
});

// However the game is quit, the window finishes the drawing that it handed over, and shows it, before the game hears
// of it and its scenes and pictures go: a drawing held off past the last present still reads only what stands.
TEST(WindowTest, QuittingEndsTheDrawingBeforeTheGameGoes) {
    static constexpr Pixel Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
    struct Case {
        std::string_view how;
        void (*quit)();
        // Met before the step, as events are; else within it.
        bool isEvent;
    };
    const Case cases[] = {
        {"the window closed",
         [] {
             SDL_Event event{};
             event.type = SDL_QUIT;
             SDL_PushEvent(&event);
         },
         true},
        {"the game asks", &Device::RequestQuit, false},
        // Last: the signal stays caught for the rest of the run.
        {"a signal", [] { std::raise(SIGTERM); }, false},
    };
    DrawingThread::HoldOff(std::chrono::milliseconds(50));
    const ScopeExit noLongerHeld([] { DrawingThread::HoldOff({}); });
    for (const Case& test : cases) {
        std::optional<Pixel> shownOnQuit;
        {
            Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
            const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
            camera->orthographicSize = Screen::Height() / 2.f;
            const auto texture = Make<Texture>(Bitmap(16, 16, Red));
            const auto square = SceneObject::Create("Square")->AddComponent<SpriteRenderer>();
            square->sprite = Make<Sprite>(texture);
            square->sprite->size = {200, 200};
            const IVec2 middle = IVec2(Screen::Size() / 2.f);
            const auto shown = [middle]() -> std::optional<Pixel> {
                const auto pixels = ShownPixels();
                return pixels ? std::optional(ShownAt(*pixels, middle)) : std::nullopt;
            };
            ASSERT_TRUE(StepFrame(application.GetWindow())) << test.how;
            StepFrame(application.GetWindow());
            if (!shown()) GTEST_SKIP() << "the graphics card draws this window, not into its surface";
            ASSERT_EQ(shown(), Red) << test.how;
            // The last step changes the picture, whose drawing the loop hands over as it ends.
            if (test.isEvent) test.quit();
            atNextStep = [&texture, &test] {
                texture->Write(Bitmap(16, 16, Blue));
                if (!test.isEvent) test.quit();
            };
            // Heard as the application goes, after the rest of this block.
            Device::OnQuit().Add([&shownOnQuit, shown] { shownOnQuit = shown(); });
            application.Run();
        }
        EXPECT_EQ(shownOnQuit, Blue) << test.how;
    }
}

// The window's own pixels, where its surface keeps its colours in another order than the frame, are the frame's.
TEST(WindowTest, TheWindowShowsWhatTheWholeListDraws) {
    Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
    Window& window = application.GetWindow();
    Scene::Load("Gallery");
    const auto frame = [&] { StepFrame(window); };
    for (int i = 0; i < 120; ++i) frame();
    // A change in part of the screen, drawn and copied only there.
    Scene::FindActive("TG_Hints")->GetComponent<Toggle>()->SetIsOn(false);
    frame();
    // Drawn while the game stepped on, shown at the next present.
    frame();

    SDL_Window* shown = SDL_GetWindowFromID(1);
    ASSERT_NE(shown, nullptr);
    if (SDL_GetRenderer(shown)) GTEST_SKIP() << "the graphics card draws this window, not into its surface";
    SDL_Surface* surface = SDL_GetWindowSurface(shown);
    ASSERT_NE(surface, nullptr);
    const SdlPtr<SDL_Surface> pixels(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_NE(pixels, nullptr);
    const Bitmap expected = window.Capture();
    ASSERT_EQ(IVec2(pixels->w, pixels->h), expected.Size());
    int apart = 0;
    for (int y = 0; y < expected.Height(); ++y) {
        const auto* row =
            reinterpret_cast<const Pixel*>(static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch);
        for (int x = 0; x < expected.Width(); ++x) {
            const Pixel want = expected.Row(y)[x], got = row[x];
            apart += want.r != got.r || want.g != got.g || want.b != got.b;
        }
    }
    EXPECT_EQ(apart, 0);
}

// How many of the window's pixels differ from the whole list drawn afresh; -1 where the card draws the window.
int ShownApartFromCapture(Window& window) {
    const auto pixels = ShownPixels();
    if (!pixels) return -1;
    const Bitmap expected = window.Capture();
    EXPECT_EQ(IVec2(pixels->w, pixels->h), expected.Size());
    int apart = 0;
    for (int y = 0; y < std::min(expected.Height(), pixels->h); ++y) {
        for (int x = 0; x < std::min(expected.Width(), pixels->w); ++x) {
            const Pixel want = expected.Row(y)[x], got = ShownAt(*pixels, {x, y});
            apart += want.r != got.r || want.g != got.g || want.b != got.b;
        }
    }
    return apart;
}

// A picture drawn smaller at the same scale for a while is drawn from a copy resampled to that size, made while some
// other part of the screen is drawn again: the window draws it again from the copy wherever it shows, not only
// within the areas that changed, or the rest would keep showing it filtered from the larger picture.
TEST(WindowTest, APictureDrawnFromItsResampledCopyIsShownSoAllOver) {
    Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
    Window& window = application.GetWindow();
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = Screen::Height() / 2.f;
    // Drawn before the picture, and see-through: the areas that it changes are drawn from the start of the list, the
    // picture's command among them, though not where the picture lies.
    const auto mover = SceneObject::Create("Mover")->AddComponent<SpriteRenderer>();
    mover->sprite = Make<Sprite>(Make<Texture>(Bitmap(4, 4, Pixel{100, 0, 0, 128})));
    mover->sprite->size = {20, 20};
    // Stripes one texel wide, which filtering and resampling blend differently.
    Bitmap stripes(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x)
            stripes.At(x, y) = (x + y) % 3 == 0 ? Pixel{40, 90, 200, 255} : Pixel{250, 230, 60, 255};
    }
    const auto picture = SceneObject::Create("Picture")->AddComponent<SpriteRenderer>();
    picture->sprite = Make<Sprite>(Make<Texture>(std::move(stripes)));
    picture->sprite->size = {180, 180};
    picture->Owner()->SetLocalPosition(Vec2(-200, 0));
    for (int i = 0; i < 2 * Texture::ScaledAfterPresents; ++i) {
        mover->Owner()->SetLocalPosition(Vec2(200, -150 + 5 * (i % 60)));
        StepFrame(window);
    }
    // Still: the last picture is shown at the next present, and nothing is drawn after it.
    StepFrame(window);
    StepFrame(window);
    const int apart = ShownApartFromCapture(window);
    if (apart < 0) GTEST_SKIP() << "the graphics card draws this window, not into its surface";
    EXPECT_EQ(apart, 0);
}

// A window made larger or smaller shows a frame of its new size in the frame that finds the size, not the last
// frame cut off or bare where it grew, a step later.
TEST(WindowTest, AResizedWindowShowsAFrameOfItsSizeAtOnce) {
    static constexpr Pixel Red{255, 0, 0, 255}, Green{0, 160, 0, 255};
    for (const IVec2& size : {IVec2(1400, 880), IVec2(900, 600)}) {
        Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
        Window& window = application.GetWindow();
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = Screen::Height() / 2.f;
        camera->backgroundColor = Color::Bytes(Green.r, Green.g, Green.b);
        // In the middle, wherever that is.
        const auto square = SceneObject::Create("Square")->AddComponent<SpriteRenderer>();
        square->sprite = Make<Sprite>(Make<Texture>(Bitmap(16, 16, Red)));
        square->sprite->size = {40, 40};
        for (int i = 0; i < 10; ++i) StepFrame(window);
        if (!ShownPixels()) GTEST_SKIP() << "the graphics card draws this window, not into its surface";

        window.PollEvents();
        Send(fmt::format("windowmove %1 0 0 windowsize --sync %1 {} {}", size.x, size.y));
        ASSERT_TRUE(RunUntil(window, [size] { return IVec2(Screen::Size()) == size; })) << size.x;
        const auto shown = ShownPixels();
        ASSERT_NE(shown, nullptr);
        ASSERT_EQ(IVec2(shown->w, shown->h), size);
        EXPECT_EQ(ShownAt(*shown, size / 2), Red) << size.x << " x " << size.y;
        for (const IVec2& corner : {IVec2(0, 0), size - 1, IVec2(size.x - 1, 0), IVec2(0, size.y - 1)})
            EXPECT_EQ(ShownAt(*shown, corner), Green)
                << size.x << " x " << size.y << " at " << corner.x << ", " << corner.y;
    }
}

// On a display smaller than the game's screen (a 1280 x 800 laptop) the whole window stays in view, in the game's
// shape, so that nothing at its edges is cut off. CTest also runs this on such a display.
TEST(WindowTest, TheWindowOpensWithinTheDisplay) {
    Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
    Window& window = application.GetWindow();
    for (int i = 0; i < 10; ++i) StepFrame(window);
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    EXPECT_LE(Screen::Width(), usable.w);
    EXPECT_LE(Screen::Height(), usable.h);
    const float shape = static_cast<float>(Screen::DefaultWidth) / static_cast<float>(Screen::DefaultHeight);
    EXPECT_NEAR(Screen::Size().x / Screen::Size().y, shape, 0.01f);
}

// Without a card the pictures' pixels are in memory, and a long play lets go of megabytes of them among what it keeps:
// they go back to the system, also once the allocator has freed a block larger than they are.
TEST(WindowTest, PicturesLetGoOfWithoutACardGoBackToTheSystem) {
#ifdef MIRREL_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps what is freed for a while";
#endif
    Application application(RunSettings(), Window::Kind::Desktop, "Mirrel");
    SDL_Window* shown = SDL_GetWindowFromID(1);
    ASSERT_NE(shown, nullptr);
    if (SDL_GetRenderer(shown)) GTEST_SKIP() << "the graphics card holds this window's pictures";
    // As a long play's first large picture does.
    Make<Texture>(Bitmap(2600, 2600, Pixel{1, 2, 3, 255}));
    constexpr int Pictures = 8, Side = 1024;
    std::vector<Ref<Texture>> pictures;
    std::vector<std::string> kept;
    for (int i = 0; i < Pictures; ++i) {
        pictures.push_back(Make<Texture>(Bitmap(Side, Side, Pixel{1, 2, 3, 255})));
        kept.emplace_back(4096, 'k');
    }
    const std::int64_t before = SystemInfo::ResidentBytes();
    pictures.clear();
    constexpr std::int64_t Bytes = std::int64_t{Pictures} * Side * Side * sizeof(Pixel);
    EXPECT_GT(before - SystemInfo::ResidentBytes(), Bytes * 3 / 4);
}

}  // namespace
}  // namespace Testing
