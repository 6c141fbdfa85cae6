#include <chrono>
#include <ctime>

#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Resample.h"
#include "platform/render/ShownFrame.h"
#include "platform/render/SoftwareRasteriser.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Window.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

// A picture whose every texel differs from its neighbours, with some blank: any texel read amiss shows.
Bitmap Noise() {
    Bitmap noise(24, 24);
    for (int i = 0; i < CountOf(noise.Pixels()); ++i) {
        const auto shade = static_cast<std::uint8_t>(i * 53);
        noise.Pixels()[i] = i % 7 == 0 ? Pixel{} : Pixel{shade, static_cast<std::uint8_t>(255 - shade), 90, 255};
    }
    return noise;
}

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};
constexpr Pixel Black{0, 0, 0, 255};

// Red and green above, blue and white below.
Ref<Texture> FourColors() {
    Bitmap picture(2, 2);
    std::ranges::copy(std::array{Red, Green, Blue, White}, picture.Pixels().begin());
    auto texture = Make<Texture>(picture);
    texture->isSmooth = false;
    return texture;
}

// The same pixels, to the bit, and enough of them painted over the plain background that the case shows anything.
void ExpectSamePaintedPixels(const Bitmap& expected, const Bitmap& drawn, std::string_view what) {
    int wrong = 0, painted = 0;
    for (int i = 0; i < CountOf(expected.Pixels()); ++i) {
        wrong += drawn.Pixels()[i] != expected.Pixels()[i];
        painted += expected.Pixels()[i] != Pixel{60, 90, 120, 255};
    }
    EXPECT_EQ(wrong, 0) << what;
    EXPECT_GT(painted, 20) << what;
}

template <class Paint>
Bitmap Painted(int width, int height, Paint paint) {
    DrawList list;
    list.Begin({width, height});
    paint(list);
    Texture target(width, height);
    target.SetDrawing(list);
    return target.Read();
}

// As its camera finishes, before the cameras after it draw: moves one object and wakes another.
class Shuffle : public ImageEffect {
public:
    Handle<SceneObject> moved, woken;

    void OnRenderImage(DrawList&) override {
        moved->SetLocalPosition(Vec2(0, 0));
        woken->SetActive(true);
    }
};

// As a window presents: only the changed areas drawn again, each from its first command, over the last picture.
struct RedrawnFrame {
    ShownFrame shown;
    DrawList drawing;
    // What the window showed before: a first frame that drew too little would leave this.
    Bitmap picture;
    std::vector<ShownFrame::Redraw> redraws;

    // The pixels that differ from the whole picture drawn anew.
    int Present() {
        Camera::DrawScreen(drawing);
        shown.Settle(drawing);
        redraws = shown.ChangedAreas(drawing);
        Bitmap whole(drawing.TargetSize().x, drawing.TargetSize().y);
        if (picture.Size() != whole.Size()) picture = Bitmap(whole.Width(), whole.Height(), Pixel{255, 0, 255, 255});
        Rasterise(drawing, whole);
        Rasterise(drawing, picture, redraws);
        int strays = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) strays += picture.At(x, y) != whole.At(x, y);
        }
        shown.Take(drawing);
        return strays;
    }
    // How many pixels the last present drew again.
    std::int64_t PixelsDrawnAgain() const {
        std::int64_t pixels = 0;
        for (const auto& redraw : redraws)
            pixels += std::int64_t{redraw.area.right - redraw.area.left} * (redraw.area.bottom - redraw.area.top);
        return pixels;
    }
    int CommandOf(const Ref<Texture>& texture) const {
        const auto& commands = shown.Drawing().Commands();
        return static_cast<int>(std::ranges::find(commands, texture, &DrawList::Command::texture) - commands.begin());
    }
};

class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetSize(100, 100);
        camera->orthographicSize = 50;
    }

    // A transparent square picture with red and white squares in a checker from `from` up to `to` on both axes.
    static Bitmap CheckerWithin(int size, int from, int to) {
        Bitmap picture(size, size);
        for (int y = from; y < to; ++y) {
            for (int x = from; x < to; ++x) picture.At(x, y) = (x + y) % 2 ? Red : White;
        }
        return picture;
    }

    static Handle<SpriteRenderer> AddSquare(const Ref<Texture>& texture, Vec3 position = {}) {
        const auto renderer = SceneObject::Create("Square")->AddComponent<SpriteRenderer>();
        renderer->sprite = Make<Sprite>(texture);
        renderer->sprite->size = {20, 20};
        renderer->Owner()->SetLocalPosition(position);
        return renderer;
    }
    static Handle<SpriteRenderer> AddSquare(Pixel color, Vec3 position = {}) {
        return AddSquare(Make<Texture>(Bitmap(1, 1, color)), position);
    }

    // A camera far off in the world, seeing a 20 by 20 square round (5000, 0) into a clear target of that size.
    // A blue square behind everything else in the scene.
    static Handle<SpriteRenderer> AddBackground(Vec2 size) {
        const auto background = AddSquare(Blue);
        background->sprite->size = size;
        background->sortingOrder = -1;
        return background;
    }

    // A small checked figure where the lens looks, far off in the world.
    static Handle<SpriteRenderer> AddFigureBeforeLens() {
        const auto figure = AddSquare(Make<Texture>(CheckerWithin(8, 1, 7)), {5000, 0, 0});
        figure->sprite->size = {8, 8};
        return figure;
    }

    static Handle<Camera> AddLens() {
        const auto lens = SceneObject::Create("Lens")->AddComponent<Camera>();
        lens->Owner()->SetLocalPosition(Vec2(5000, 0));
        lens->orthographicSize = 10;
        lens->targetTexture = Make<Texture>(20, 20);
        lens->backgroundColor = Color::Clear();
        return lens;
    }

    Window window{Window::Kind::Headless, ""};
    Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

// A size of its own stretches the picture about its pivot, whatever size the sprite has.
TEST_F(RenderTest, ASpriteRendererWithASizeDrawsTheSpriteAtThatSize) {
    const auto square = AddSquare(Red);
    const auto capture = [&] { return window.Capture(); };
    EXPECT_EQ(capture().At(65, 50), Black);
    square->size = {40, 40};
    EXPECT_EQ(square->LocalBounds().width, 40);
    EXPECT_EQ(capture().At(65, 50), Red);
    EXPECT_EQ(capture().At(75, 50), Black);
    square->size = {0, 0};
    EXPECT_EQ(capture().At(65, 50), Black);
}

TEST_F(RenderTest, DrawsBySortingOrderThenDepthThenAge) {
    const auto first = AddSquare(Red), second = AddSquare(Green);
    const auto center = [&] { return window.Capture().At(50, 50); };
    EXPECT_EQ(center(), Green);
    second->Owner()->SetLocalPosition(Vec3(0, 0, 1));
    EXPECT_EQ(center(), Red);
    second->sortingOrder = 1;
    EXPECT_EQ(center(), Green);
    second->Owner()->layer = 5;
    camera->cullingMask = 1;
    EXPECT_EQ(center(), Red);
    first->Owner()->Destroy();
    Step();
    EXPECT_EQ(center(), Black);
}

// The sort starts from the last frame's order: whatever changes between frames, the top one is drawn last.
TEST_F(RenderTest, DrawsTheOrderOfEachFrameWhateverChangedSinceTheLast) {
    std::vector<Handle<SpriteRenderer>> squares;
    std::vector<Pixel> colors;
    const auto add = [&](int i) {
        const Pixel color{static_cast<std::uint8_t>(10 + i * 7), static_cast<std::uint8_t>(250 - i * 5), 40, 255};
        squares.push_back(AddSquare(color));
        colors.push_back(color);
    };
    for (int i = 0; i < 30; ++i) add(i);
    Random::Seed(7);
    for (int frame = 0; frame < 40; ++frame) {
        // New orders, a few new depths, and now and then one gone and one new, which moves the live renderers.
        for (const auto& square : squares) square->sortingOrder = Random::Range(0, 12);
        squares[Random::Range(0, CountOf(squares))]->Owner()->SetLocalPosition(Vec3(0, 0, Random::Range(-2, 3)));
        if (frame % 5 == 4) {
            const int gone = Random::Range(0, CountOf(squares));
            squares[gone]->Owner()->Destroy();
            squares.erase(squares.begin() + gone);
            colors.erase(colors.begin() + gone);
            add(30 + frame);
            Step();
        }
        // By order, then the nearest (smaller z), then the newest: drawn last.
        int top = 0;
        for (int i = 1; i < CountOf(squares); ++i) {
            const auto& a = *squares[i];
            const auto& b = *squares[top];
            const float za = a.Owner()->Position().z, zb = b.Owner()->Position().z;
            if (a.sortingOrder != b.sortingOrder ? a.sortingOrder > b.sortingOrder : za <= zb) top = i;
        }
        ASSERT_EQ(window.Capture().At(50, 50), colors[top]) << "frame " << frame;
    }
}

// A group of a red square behind a blue one, against a green square between their orders.
TEST_F(RenderTest, ASortingGroupDrawsItsSubtreeAsOneUnit) {
    const auto red = AddSquare(Red), green = AddSquare(Green), blue = AddSquare(Blue);
    const auto panel = SceneObject::Create("Panel");
    red->Owner()->SetParent(panel);
    blue->Owner()->SetParent(panel);
    red->sortingOrder = 0;
    green->sortingOrder = 5;
    blue->sortingOrder = 10;
    const auto center = [&] { return window.Capture().At(50, 50); };
    EXPECT_EQ(center(), Blue);

    const auto group = panel->AddComponent<SortingGroup>();
    group->sortingOrder = 1;
    EXPECT_EQ(center(), Green);
    blue->sortingOrder = -3;
    EXPECT_EQ(center(), Green);
    group->sortingOrder = 6;
    EXPECT_EQ(center(), Red);

    // An inner group is a unit of the outer one, whatever its order says elsewhere.
    const auto inner = SceneObject::Create("Inner", panel);
    blue->Owner()->SetParent(inner);
    inner->AddComponent<SortingGroup>()->sortingOrder = 99;
    EXPECT_EQ(center(), Blue);
    group->sortingOrder = 4;
    EXPECT_EQ(center(), Green);
    group->SetEnabled(false);
    EXPECT_EQ(center(), Blue);
}

TEST_F(RenderTest, FlipsTurnsAndTints) {
    const auto square = AddSquare(FourColors());
    const auto upperLeft = [&] { return window.Capture().At(45, 45); };
    EXPECT_EQ(upperLeft(), Red);
    square->flipY = true;
    EXPECT_EQ(upperLeft(), Blue);
    square->Owner()->SetLocalScale({-1, 1, 1});
    square->color = Color::Bytes(255, 128, 0);
    EXPECT_EQ(upperLeft(), (Pixel{255, 128, 0, 255}));
    square->Owner()->SetLocalScale(1);
    square->flipY = false;
    square->Owner()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(upperLeft(), (Pixel{0, 128, 0, 255}));
}

TEST_F(RenderTest, CullsBatchesAndDecodesOnlyWhatIsRasterised) {
    const auto broken = Make<Texture>(IVec2(4, 4), []() -> Bitmap { throw DataError("corrupt"); });
    for (const float x : {-30.f, 0.f, 59.f, 61.f, 5000.f}) AddSquare(broken, {x, 0, 0});
    window.Draw();
    EXPECT_EQ(window.LastDrawing().Commands().size(), 2u);
    EXPECT_EQ(window.LastDrawing().Vertices().size(), 3u * 4);
    EXPECT_THAT(TakeExceptions(), ::testing::IsEmpty());
    window.Present();
    window.Present();
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

// What a window shows again only where the screen would change: a drawing like the last one is passed over, whatever
// changes the picture (a point, a colour, the order, a texture's pixels, the size, a lost screen) is shown, and every
// pixel that changed lies in the areas drawn again.
TEST_F(RenderTest, AShownFrameDrawsAgainAllThatChangedAndNothingElse) {
    const auto texture = FourColors();
    const auto square = AddSquare(texture);
    const auto other = AddSquare(Blue, {10, 0, 0});
    const auto far = AddSquare(Green, {35, 30, 0});
    const auto later = AddSquare(Make<Texture>(IVec2(2, 2), [] { return Bitmap(2, 2, Green); }), {-30, 0, 0});
    later->Owner()->SetActive(false);
    ShownFrame shown;
    DrawList drawing;
    Bitmap picture;
    std::int64_t drawnAgain = 0;
    // As a window presents: rasterised, which loads what is drawn for the first time, and then taken as shown.
    const auto isShown = [&] {
        Camera::DrawScreen(drawing);
        std::vector<ShownFrame::Area> areas;
        for (const ShownFrame::Redraw& redraw : shown.ChangedAreas(drawing)) areas.push_back(redraw.area);
        if (areas.empty()) return false;
        Bitmap frame(drawing.TargetSize().x, drawing.TargetSize().y);
        Rasterise(drawing, frame);
        drawnAgain = 0;
        for (const ShownFrame::Area& area : areas) drawnAgain += (area.right - area.left) * (area.bottom - area.top);
        int strays = 0;
        for (int y = 0; picture.Size() == frame.Size() && y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                const bool isWithin = std::ranges::any_of(areas, [&](const ShownFrame::Area& area) {
                    return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
                });
                strays += frame.At(x, y) != picture.At(x, y) && !isWithin;
            }
        }
        EXPECT_EQ(strays, 0) << "pixels that changed outside the areas drawn again";
        picture = std::move(frame);
        shown.Take(drawing);
        return true;
    };
    EXPECT_TRUE(isShown());
    EXPECT_FALSE(isShown());
    Step();
    EXPECT_FALSE(isShown());

    const std::pair<std::string_view, Callback<void()>> changes[] = {
        {"moved by a hair", [&] { square->Owner()->SetLocalPosition(Vec2(0.001f, 0)); }},
        {"moved", [&] { square->Owner()->SetLocalPosition(Vec2(-7, 3)); }},
        {"two apart moved",
         [&] {
             square->Owner()->SetLocalPosition(Vec2(-9, 2));
             far->Owner()->SetLocalPosition(Vec2(33, 31));
         }},
        {"tinted", [&] { other->color = Color::Bytes(0, 0, 254); }},
        {"drawn over", [&] { square->sortingOrder = 1; }},
        {"its pixels written", [&] { texture->Write(Bitmap(1, 1, Green), 1, 1); }},
        {"hidden", [&] { other->Owner()->SetActive(false); }},
        {"a picture that loads as it is first drawn", [&] { later->Owner()->SetActive(true); }},
        {"a larger screen", [] { Screen::SetSize(120, 100); }},
        {"the screen lost", [&] { shown.Forget(); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_TRUE(isShown()) << what;
        // A square that moved is drawn again around where it was and is, not the whole screen.
        if (what.starts_with("moved") || what.starts_with("two")) EXPECT_LT(drawnAgain, 100 * 100 / 2) << what;
        Step();
        EXPECT_FALSE(isShown()) << what;
    }
}

// A window draws only the changed areas again, over what it showed, from each area's first command, on a few
// threads: each frame must come out as drawing the whole list afresh does, to the bit.
TEST_F(RenderTest, DrawingTheChangedAreasOverTheLastFrameGivesTheWholeFrame) {
    Screen::SetSize(640, 480);
    camera->orthographicSize = 240;
    const Bitmap noise = Noise();
    const auto smooth = Make<Texture>(noise);
    const auto hard = Make<Texture>(noise);
    hard->isSmooth = false;
    const auto square = [&](const Ref<Texture>& texture, Vec2 at, Vec2 size) {
        const auto renderer = AddSquare(texture, Vec3(at, 0));
        renderer->sprite->size = size;
        return renderer;
    };
    // Every area cuts its rows, whose texels must step on from where the whole row starts.
    const auto background = square(smooth, {3.3f, -1.7f}, {613, 457});
    background->sortingOrder = -1;
    const auto oneToOne = square(smooth, {-200, 100}, {24, 24});
    const auto stretched = square(smooth, {-100, 90}, {70, 50});
    const auto turned = square(hard, {0, 0}, {60, 60});
    turned->Owner()->SetLocalEulerAngles({0, 0, 30});
    const auto tinted = square(hard, {120, -60}, {48, 24});
    tinted->color = Color::Bytes(255, 200, 100, 160);
    const auto glow = square(smooth, {100, -50}, {40, 40});
    glow->blend = BlendMode::Additive;
    const auto plain = AddSquare(Pixel{30, 60, 90, 128}, {-150, -150, 0});
    const auto appearing = square(smooth, {200, 150}, {30, 30});
    appearing->Owner()->SetActive(false);
    const auto cover = AddSquare(Black, {-250, -180, 0});
    cover->sprite->size = {120, 120};
    cover->sortingOrder = 5;

    ShownFrame shown;
    DrawList drawing;
    Bitmap alone, shared;
    const auto expectAsDrawnWhole = [&](const char* what, const auto& redrawsOf) {
        Camera::DrawScreen(drawing);
        const std::vector<ShownFrame::Redraw> redraws = redrawsOf();
        Bitmap whole(drawing.TargetSize().x, drawing.TargetSize().y);
        Rasterise(drawing, whole);
        if (alone.Size() != whole.Size()) alone = shared = Bitmap(whole.Width(), whole.Height(), Red);
        Rasterise(drawing, alone, redraws);
        Rasterise(drawing, shared, redraws, 3);
        int wrong = 0, wrongShared = 0;
        for (int i = 0; i < CountOf(whole.Pixels()); ++i) {
            wrong += alone.Pixels()[i] != whole.Pixels()[i];
            wrongShared += shared.Pixels()[i] != whole.Pixels()[i];
        }
        EXPECT_EQ(wrong, 0) << what;
        EXPECT_EQ(wrongShared, 0) << what << ", on three threads";
        shown.Take(drawing);
    };
    const auto changedAreas = [&] { return shown.ChangedAreas(drawing); };
    expectAsDrawnWhole("the first frame", changedAreas);

    const std::pair<const char*, Callback<void()>> changes[] = {
        {"moved by a hair", [&] { oneToOne->Owner()->SetLocalPosition(Vec2(-200.3f, 100.2f)); }},
        {"moved", [&] { stretched->Owner()->SetLocalPosition(Vec2(-90, 80)); }},
        {"turned further", [&] { turned->Owner()->SetLocalEulerAngles({0, 0, 41}); }},
        {"recoloured", [&] { tinted->color = Color::Bytes(90, 255, 255, 200); }},
        {"glowing elsewhere", [&] { glow->Owner()->SetLocalPosition(Vec2(130, -40)); }},
        {"a plain colour moved", [&] { plain->Owner()->SetLocalPosition(Vec2(-140, -160)); }},
        {"appearing", [&] { appearing->Owner()->SetActive(true); }},
        {"covered by a later opaque square", [&] { cover->Owner()->SetLocalPosition(Vec2(-150, -150)); }},
        {"moved under the cover", [&] { plain->Owner()->SetLocalPosition(Vec2(-145, -155)); }},
        {"all of them at once",
         [&] {
             oneToOne->Owner()->SetLocalPosition(Vec2(-201, 99));
             turned->Owner()->SetLocalPosition(Vec2(250, 10));
             tinted->color = Color::Bytes(255, 255, 255, 255);
             appearing->Owner()->SetLocalPosition(Vec2(-20, -200));
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        Step();
        expectAsDrawnWhole(what, changedAreas);
    }

    // Under an opaque square nothing before it shows, so an area there may start from it.
    const auto coverCommand = [&] {
        const auto& commands = drawing.Commands();
        const auto found = std::ranges::find(commands, cover->sprite->texture.Get(),
                                             [](const auto& command) { return command.texture.Get(); });
        return static_cast<int>(found - commands.begin());
    };
    plain->Owner()->SetLocalPosition(Vec2(-148, -152));
    Step();
    expectAsDrawnWhole("drawn from the cover on", [&] {
        const Vec2 center = Screen::Size() / 2.f + Vec2(-150, 150);
        return std::vector<ShownFrame::Redraw>{{{static_cast<int>(center.x) - 50, static_cast<int>(center.y) - 50,
                                                 static_cast<int>(center.x) + 50, static_cast<int>(center.y) + 50},
                                                coverCommand()}};
    });
    // All of a frame that moved, in pieces around the cover as a pan's are cut, and one more that overlaps others:
    // each band of rows draws its part of every piece in turn.
    stretched->Owner()->SetLocalPosition(Vec2(-60, 40));
    turned->Owner()->SetLocalPosition(Vec2(120, 60));
    Step();
    expectAsDrawnWhole("in pieces around the cover", [&] {
        const IVec2 size(Screen::Size()), center = size / 2 + IVec2(-150, 150);
        const int left = center.x - 50, top = center.y - 50, right = center.x + 50, bottom = center.y + 50;
        return std::vector<ShownFrame::Redraw>{{{left, top, right, bottom}, coverCommand()},
                                               {{0, 0, size.x, top}, 0},
                                               {{0, bottom, size.x, size.y}, 0},
                                               {{0, top, left, bottom}, 0},
                                               {{right, top, size.x, bottom}, 0},
                                               {{100, 20, 400, 300}, 0}};
    });
    // A screen that lost its picture is drawn whole, as is a larger one.
    shown.Forget();
    expectAsDrawnWhole("forgotten", changedAreas);
    Screen::SetSize(700, 520);
    Step();
    expectAsDrawnWhole("larger", changedAreas);
}

// A span along rows of texels draws only the pixels that may read a texel that is not zero. Drawn with a texture
// whose blank texels are known and with one of the same texels whose are not (a camera's target), each case must
// give the same pixels, to the bit: smaller, larger, flipped, tinted, glowing, a little off the pixel grid, and with
// texels at the picture's edges, gaps of one and two columns and a row of more runs than are cut out one by one.
TEST_F(RenderTest, APictureWithBlankMarginsDrawsAsTheWholeSpansWould) {
    constexpr int width = 64, height = 24;
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto shade = static_cast<std::uint8_t>(x * 37 + y * 11);
            const bool isShown = (y == 3 && x % 2 == 0) ||                           // a run a texel, more than enough
                                 (y > 6 && y < 17 && x > 20 && x < 40) ||            // a body in the margins
                                 (y > 8 && y < 12 && (x == 0 || x == width - 1)) ||  // at both edges
                                 (y == 20 && (x == 10 || x == 12 || x == 15)) ||     // gaps of one and two
                                 (y == height - 1 && x == 30) || (y == 0 && x == 5);
            if (isShown) picture.At(x, y) = Pixel{shade, static_cast<std::uint8_t>(200 - shade / 2), 70, 255};
            if (isShown && (x + y) % 5 == 0) picture.At(x, y) = Pixel{40, 20, 10, 90};
        }
    }
    // The same texels drawn into a target, whose blank texels are not looked for.
    const auto known = Make<Texture>(picture);
    const auto unknown = Make<Texture>(width, height);
    {
        DrawList copy;
        copy.Begin({width, height});
        const auto hard = Make<Texture>(picture);
        hard->isSmooth = false;
        copy.AddRect(hard.Get(), {}, {0, 0, width, height}, {0, 0, 1, 1}, Color::Bytes(255, 255, 255, 255));
        unknown->SetDrawing(copy);
    }
    const Bitmap texels = unknown->Read();
    const auto same = Make<Texture>(texels);
    ASSERT_NE(same->KnownOpacityOf(0), nullptr);
    ASSERT_EQ(unknown->KnownOpacityOf(0), nullptr) << "a target's blank texels would be looked for each frame";

    struct Case {
        const char* what;
        Rect rect, uv;
        Color color;
        BlendMode blend = BlendMode::Alpha;
    };
    const Color white = Color::Bytes(255, 255, 255, 255);
    const Case cases[] = {
        {"at three quarters", {10.3f, 5.2f, 48, 18}, {0, 0, 1, 1}, white},
        {"at half", {3.7f, 40.1f, 32, 12}, {0, 0, 1, 1}, white},
        {"flipped and smaller", {60.25f, 60.5f, 45, 17}, {1, 0, -1, 1}, white},
        {"larger", {0.4f, 70.6f, 150, 50}, {0, 0, 1, 1}, white},
        {"flipped and larger", {80.1f, 0.3f, 90, 31}, {1, 0, -1, 1}, white},
        {"tinted", {100.5f, 40.5f, 57, 21}, {0, 0, 1, 1}, Color::Bytes(255, 180, 90, 200)},
        {"glowing", {20.2f, 100.7f, 70, 26}, {0, 0, 1, 1}, white, BlendMode::Additive},
        {"repeated past its edges", {120.3f, 90.1f, 80, 20}, {-0.5f, 0, 2, 1}, white},
    };
    for (const Case& c : cases) {
        const auto draw = [&](const Ref<Texture>& texture) {
            DrawList list;
            list.Begin({200, 130});
            list.AddRect(nullptr, {}, {0, 0, 200, 130}, {0, 0, 1, 1}, Color::Bytes(60, 90, 120, 255));
            list.SetBlend(c.blend);
            list.AddRect(texture.Get(), {}, c.rect, c.uv, c.color);
            Bitmap frame(200, 130);
            Rasterise(list, frame);
            return frame;
        };
        const Bitmap expected = draw(unknown), drawn = draw(same);
        ExpectSamePaintedPixels(expected, drawn, c.what);
    }
}

// A turned span, or one unsmoothed at any size, draws only its pieces whose texels may not all be zero, told from
// blocks of blank texels. Drawn with a texture whose blank texels are known and with one of the same texels whose
// are not, each case must give the same pixels, to the bit. The picture's texels that show stand alone on the first
// row and column of a block, on its last, and at the picture's edges, so a piece cut a pixel short, started a pixel
// off or read without the filter's neighbours or clamping loses or moves one.
TEST_F(RenderTest, ATurnedPictureWithBlankPartsDrawsAsTheWholeSpansWould) {
    constexpr int width = 48, height = 40;
    Bitmap picture(width, height);
    const auto show = [&](int x, int y, std::uint8_t alpha = 255) {
        const auto shade = static_cast<std::uint8_t>(x * 29 + y * 13);
        picture.At(x, y) =
            alpha == 255 ? Pixel{shade, static_cast<std::uint8_t>(220 - shade / 3), 60, 255} : Pixel{30, 10, 20, alpha};
    };
    for (int y = 17; y < 23; ++y) {
        for (int x = 26; x < 35; ++x) show(x, y, (x + y) % 4 == 0 ? 100 : 255);  // a body across four blocks
    }
    // Alone on the first row or column of a block, on its last, and at the picture's edges and corners.
    constexpr std::pair<int, int> alone[] = {{8, 8},          {15, 15},       {16, 31},        {7, 24},
                                             {40, 7},         {0, 0},         {width - 1, 12}, {20, height - 1},
                                             {0, height - 1}, {width - 1, 0}, {31, 32},        {33, 32}};
    for (const auto [x, y] : alone) show(x, y);
    show(24, 3, 40);
    const auto unknown = Make<Texture>(width, height);
    {
        DrawList copy;
        copy.Begin({width, height});
        const auto hard = Make<Texture>(picture);
        hard->isSmooth = false;
        copy.AddRect(hard.Get(), {}, {0, 0, width, height}, {0, 0, 1, 1}, Color::Bytes(255, 255, 255, 255));
        unknown->SetDrawing(copy);
    }
    const auto known = Make<Texture>(unknown->Read());
    ASSERT_TRUE(std::ranges::equal(known->GetLevel(0).pixels.Pixels(), unknown->GetLevel(0).pixels.Pixels()));
    ASSERT_NE(known->KnownOpacityOf(0), nullptr);
    ASSERT_EQ(unknown->KnownOpacityOf(0), nullptr);

    const Color white = Color::Bytes(255, 255, 255, 255);
    struct Case {
        const char* what;
        float degrees, scale;
        bool isSmooth = true;
        Rect uv = {0, 0, 1, 1};
        Color color = Color::Bytes(255, 255, 255, 255);
        BlendMode blend = BlendMode::Alpha;
    };
    const Case cases[] = {
        {"turned", 30, 1},
        {"swaying", 2, 1.03f},
        {"a quarter turn", 90, 1.5f},
        {"smaller", 45, 0.6f},
        {"larger", -20, 2.7f},
        {"flipped", 15, 1.2f, true, {1, 0, -1, 1}},
        {"flipped both ways", 200, 1.4f, true, {1, 1, -1, -1}},
        {"tinted", 60, 1.1f, true, {0, 0, 1, 1}, Color::Bytes(255, 180, 90, 200)},
        {"glowing", 120, 1.3f, true, {0, 0, 1, 1}, white, BlendMode::Additive},
        {"repeated past its edges", 10, 1.6f, true, {-0.4f, -0.3f, 1.8f, 1.7f}},
        {"unsmoothed", 35, 1.8f, false},
        {"unsmoothed upright", 0, 1.7f, false, {0, 0, 1, 1}, Color::Bytes(200, 255, 255, 255)},
        {"unsmoothed, smaller, glowing, clamped", -70, 0.7f, false, {-0.5f, 0, 2, 1}, white, BlendMode::Additive},
    };
    for (const Case& c : cases) {
        const auto draw = [&](const Ref<Texture>& texture) {
            texture->isSmooth = c.isSmooth;
            DrawList list;
            list.Begin({160, 160});
            list.AddRect(nullptr, {}, {0, 0, 160, 160}, {0, 0, 1, 1}, Color::Bytes(60, 90, 120, 255));
            list.SetBlend(c.blend);
            list.AddRect(texture.Get(), Affine::From({80.3f, 79.6f}, c.degrees, Vec2(c.scale)),
                         {-width / 2.f, -height / 2.f, width, height}, c.uv, c.color);
            Bitmap frame(160, 160);
            Rasterise(list, frame);
            return frame;
        };
        const Bitmap expected = draw(unknown), drawn = draw(known);
        ExpectSamePaintedPixels(expected, drawn, c.what);
    }
}

// A window keeps the picture of what stays alike frame after frame, up to the first triangle that changes, also
// within a command, and draws a changed area from that on: each frame must still come out as drawing the whole list
// afresh does, to the bit, on one thread and on three, when what is kept changes (moved, turned, recoloured, a
// triangle appearing among it), when what changes first moves on or back, when the list changes its shape, where an
// area starts from an opaque cover past the kept part, and when the screen is lost or resized. A pan keeps nothing.
TEST_F(RenderTest, DrawingOverTheKeptPictureOfTheStillTrianglesGivesTheWholeFrame) {
    using Split = ShownFrame::Split;
    // Two pixels a unit: large enough that an area drawn whole is shared by three threads.
    Screen::SetSize(640, 480);
    camera->orthographicSize = 120;
    const Bitmap noise = Noise();
    const auto smooth = Make<Texture>(noise);
    const auto hard = Make<Texture>(noise);
    hard->isSmooth = false;
    const auto square = [&](const Ref<Texture>& texture, Vec2 at, Vec2 size, int order) {
        const auto renderer = AddSquare(texture, Vec3(at, 0));
        renderer->sprite->size = size;
        renderer->sortingOrder = order;
        return renderer;
    };
    square(smooth, {1.3f, -0.7f}, {307, 229}, -1);
    square(smooth, {-80, 50}, {70, 50}, 0);
    const auto turned = square(hard, {0, 0}, {60, 60}, 0);
    turned->Owner()->SetLocalEulerAngles({0, 0, 30});
    const auto tinted = square(hard, {40, -30}, {48, 24}, 0);
    tinted->color = Color::Bytes(255, 200, 100, 160);
    const auto glow = square(smooth, {30, -40}, {40, 40}, 0);
    glow->blend = BlendMode::Additive;
    const auto appearing = square(smooth, {-20, 60}, {30, 30}, 0);
    appearing->Owner()->SetActive(false);
    // The mover is drawn in one command with a still square before it, and a third after it.
    const auto shared = Make<Texture>(noise);
    const auto twin = square(shared, {-50, 10}, {40, 40}, 2);
    const auto mover = square(shared, {-60, 20}, {30, 30}, 2);
    const auto after = square(shared, {-30, -10}, {20, 20}, 2);
    const auto cover = AddSquare(Black, {90, -60, 0});
    cover->sprite->size = {80, 80};
    cover->sortingOrder = 3;
    const auto under = AddSquare(Pixel{30, 60, 90, 128}, {90, -60, 0});
    under->sortingOrder = 4;

    ShownFrame shown;
    DrawList drawing;
    StillPrefix onOne, onThree;
    Bitmap alone, threads;
    std::vector<ShownFrame::Redraw> redraws;
    // Where a renderer's command starts in the list shown last, and so many triangles into it.
    const auto startOf = [&](const auto& renderer, int triangles = 0) {
        const auto& commands = shown.Drawing().Commands();
        const auto found = std::ranges::find(commands, renderer->sprite->texture.Get(),
                                             [](const auto& command) { return command.texture.Get(); });
        return Split{static_cast<int>(found - commands.begin()), found->firstIndex + 3 * triangles};
    };
    // As a window presents; gives up to where its kept picture holds the list.
    const auto present = [&](const std::string& what) {
        Step();
        Camera::DrawScreen(drawing);
        shown.Settle(drawing);
        redraws = shown.ChangedAreas(drawing);
        const Split unchanged = shown.UnchangedPart(drawing);
        Bitmap whole(drawing.TargetSize().x, drawing.TargetSize().y);
        Rasterise(drawing, whole);
        if (alone.Size() != whole.Size()) alone = threads = Bitmap(whole.Width(), whole.Height(), Red);
        onOne.Rasterise(drawing, alone, redraws, unchanged);
        onThree.Rasterise(drawing, threads, redraws, unchanged, 3);
        int wrong = 0, wrongShared = 0;
        for (int i = 0; i < CountOf(whole.Pixels()); ++i) {
            wrong += alone.Pixels()[i] != whole.Pixels()[i];
            wrongShared += threads.Pixels()[i] != whole.Pixels()[i];
        }
        EXPECT_EQ(wrong, 0) << what;
        EXPECT_EQ(wrongShared, 0) << what << ", on three threads";
        EXPECT_EQ(onOne.Kept(), onThree.Kept()) << what;
        shown.Take(drawing);
        return onOne.Kept();
    };
    const auto move = [&](const auto& renderer, Vec2 by) {
        renderer->Owner()->SetLocalPosition(renderer->Owner()->LocalPosition() + Vec3(by, 0));
    };
    // The mover and what moves under the cover, each frame a little.
    const auto presentWhileTheyMove = [&](const std::string& what, int frames) {
        Split kept;
        for (int i = 0; i < frames; ++i) {
            move(mover, {0.7f, 0.3f});
            move(under, {0.45f, -0.2f});
            kept = present(what + ", frame " + std::to_string(i));
        }
        return kept;
    };
    constexpr int frames = StillPrefix::StillFrames;
    present("the first frame");
    EXPECT_EQ(presentWhileTheyMove("still but for the mover", frames - 1), Split{})
        << "kept before the list stood still long enough";
    EXPECT_EQ(presentWhileTheyMove("kept", 1), startOf(mover, 2)) << "up to the mover, within its command";
    EXPECT_EQ(presentWhileTheyMove("drawn over the kept picture", 3), startOf(mover, 2));
    EXPECT_TRUE(std::ranges::any_of(redraws, [&](const auto& redraw) {
        return redraw.firstCommand == startOf(cover).command;
    })) << "an area within the cover, which lies past the kept part, starts from it";

    tinted->color = Color::Bytes(90, 255, 255, 200);
    // Only what was drawn before it is still alike in the last frames: the turned square in its command.
    EXPECT_EQ(presentWhileTheyMove("a kept command recoloured", 1), startOf(tinted, 2));
    EXPECT_EQ(presentWhileTheyMove("kept again", frames), startOf(mover, 2));
    turned->Owner()->SetLocalEulerAngles({0, 0, 41});
    EXPECT_EQ(presentWhileTheyMove("a kept square turned further", 1), startOf(turned));
    EXPECT_EQ(presentWhileTheyMove("kept again", frames), startOf(mover, 2));
    // What changes first moves back, into the kept command and within it.
    move(twin, {1.5f, -0.5f});
    EXPECT_EQ(presentWhileTheyMove("the triangles before the mover moved", 1), startOf(twin));
    EXPECT_EQ(presentWhileTheyMove("kept again", frames), startOf(mover, 2));
    // And on: with the mover still, more stands still, the cover among it: the area within it starts from the
    // kept picture.
    for (int i = 0; i < frames + 2; ++i) {
        move(under, {-0.3f, 0.25f});
        present("only under the cover, frame " + std::to_string(i));
    }
    EXPECT_EQ(onOne.Kept(), startOf(under));
    // Triangles that appear, or go, change the list's shape.
    appearing->Owner()->SetActive(true);
    EXPECT_LT(presentWhileTheyMove("a command among the kept ones", 1), startOf(mover, 2));
    EXPECT_EQ(presentWhileTheyMove("kept again", frames), startOf(mover, 2));
    after->Owner()->SetActive(false);
    EXPECT_EQ(presentWhileTheyMove("the last triangles of the mover's command gone", 1), startOf(mover, 2));
    // What lies before the mover's command stood still in the last frames too, so it is kept again at once.
    twin->Owner()->SetActive(false);
    EXPECT_EQ(presentWhileTheyMove("the first triangles of the mover's command gone", 1), startOf(mover));
    EXPECT_EQ(presentWhileTheyMove("kept again", frames), startOf(mover));
    shown.Forget();
    EXPECT_EQ(present("the screen lost"), Split{});
    presentWhileTheyMove("kept again", frames);
    Screen::SetSize(700, 520);
    EXPECT_EQ(present("larger"), Split{});
    for (int i = 0; i < frames * 2; ++i) {
        camera->Owner()->SetLocalPosition(Vec3(i * 0.5f, 0, 0));
        EXPECT_EQ(present("panned, frame " + std::to_string(i)), Split{});
    }
}

// What an opaque shape hides is not drawn again: a move wholly under it adds no area, and an area within it is drawn
// from it on. Whatever changes, the areas drawn again from their first commands over the last picture give the whole
// new one, also where the shape's edges filter with the transparent texels around it in its atlas.
TEST_F(RenderTest, AShownFrameDrawsNothingThatAnOpaqueShapeHides) {
    // Opaque squares in a checker, within a transparent border, drawn 6.25 times as large.
    const auto coverTexture = Make<Texture>(CheckerWithin(16, 4, 12));
    const auto cover = AddSquare(coverTexture);
    cover->sprite->region = {4, 4, 8, 8};
    cover->sprite->size = {50, 50};
    cover->sortingOrder = 2;
    const auto background = AddBackground(Vec2(100, 100));
    const auto under = AddSquare(Green), partly = AddSquare(Green, {-25, 0, 0}),
               beside = AddSquare(Green, {-36, 36, 0});
    const auto above = AddSquare(Make<Texture>(Bitmap(1, 1, Black)), {10, -10, 0});
    above->sprite->size = {10, 10};
    above->sortingOrder = 3;

    RedrawnFrame frame;
    const auto& redraws = frame.redraws;
    const auto present = [&] { return frame.Present(); };
    const auto commandOf = [&](const Ref<Texture>& texture) { return frame.CommandOf(texture); };
    EXPECT_EQ(present(), 0);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0].firstCommand, commandOf(background->sprite->texture)) << "the clear is hidden";

    enum Expected { NoArea, FromTheBackground, FromTheCover, Drawn };
    const std::tuple<std::string_view, Callback<void()>, Expected> changes[] = {
        {"moved under it", [&] { under->Owner()->SetLocalPosition(Vec2(4, 3)); }, NoArea},
        {"moved beside it", [&] { beside->Owner()->SetLocalPosition(Vec2(-35, 35)); }, FromTheBackground},
        {"moved partly under it", [&] { partly->Owner()->SetLocalPosition(Vec2(-27, 1)); }, FromTheBackground},
        {"moved over it", [&] { above->Owner()->SetLocalPosition(Vec2(12, -8)); }, FromTheCover},
        {"the cover moved", [&] { cover->Owner()->SetLocalPosition(Vec2(3, 2)); }, FromTheBackground},
        {"moved under it that moved", [&] { under->Owner()->SetLocalPosition(Vec2(2, 5)); }, NoArea},
        {"the cover turned translucent", [&] { cover->color = Color::White().WithAlpha(0.5f); }, Drawn},
        {"moved under it, translucent", [&] { under->Owner()->SetLocalPosition(Vec2(3, 3)); }, FromTheBackground},
        {"opaque again", [&] { cover->color = Color::White(); }, Drawn},
        {"a texel of it made transparent", [&] { coverTexture->Write(Bitmap(1, 1), 7, 7); }, Drawn},
        {"moved under its hole", [&] { under->Owner()->SetLocalPosition(Vec2(2, 4)); }, FromTheBackground},
        {"its hole filled", [&] { coverTexture->Write(Bitmap(1, 1, Red), 7, 7); }, Drawn},
        {"moved under it, filled", [&] { under->Owner()->SetLocalPosition(Vec2(4, 3)); }, NoArea},
        {"the cover turned", [&] { cover->Owner()->SetLocalEulerAngles({0, 0, 30}); }, Drawn},
        {"moved under it, turned", [&] { under->Owner()->SetLocalPosition(Vec2(2, 3)); }, FromTheBackground},
    };
    for (const auto& [what, change, expected] : changes) {
        change();
        EXPECT_EQ(present(), 0) << what << ": pixels that differ from the whole picture";
        if (expected == NoArea) {
            EXPECT_THAT(redraws, ::testing::IsEmpty()) << what;
            continue;
        }
        ASSERT_THAT(redraws, ::testing::Not(::testing::IsEmpty())) << what;
        const int first = expected == FromTheCover ? commandOf(coverTexture) : commandOf(background->sprite->texture);
        for (const auto& redraw : redraws) {
            if (expected != Drawn) EXPECT_EQ(redraw.firstCommand, first) << what;
        }
    }
}

// A sprite that moves changes the screen only where its picture shows: its blank margins add no area. Whatever moves,
// scaled and filtered or hard-edged, turned or not, the areas drawn again give the whole new picture.
TEST_F(RenderTest, AMovingSpriteIsDrawnAgainOnlyWhereItsPictureShows) {
    // A 4 by 4 picture in the corner of a blank 32 by 32, drawn three times as large.
    const auto picture = Make<Texture>(CheckerWithin(32, 2, 6));
    const auto sprite = AddSquare(picture);
    sprite->sprite->size = {96, 96};
    AddBackground(Vec2(100, 100));

    RedrawnFrame frame;
    EXPECT_EQ(frame.Present(), 0);
    const auto drawnAgain = [&] { return frame.PixelsDrawnAgain(); };
    const std::tuple<std::string_view, Callback<void()>, bool> changes[] = {
        {"moved by a hair", [&] { sprite->Owner()->SetLocalPosition(Vec2(0.3f, 0)); }, true},
        {"moved", [&] { sprite->Owner()->SetLocalPosition(Vec2(-5, 4)); }, true},
        {"hard-edged and moved", [&] { picture->isSmooth = false, sprite->Owner()->SetLocalPosition(Vec2(3, -2)); },
         true},
        {"smooth and moved", [&] { picture->isSmooth = true, sprite->Owner()->SetLocalPosition(Vec2(1, 1)); }, true},
        {"turned", [&] { sprite->Owner()->SetLocalEulerAngles({0, 0, 20}); }, false},
        {"turned further", [&] { sprite->Owner()->SetLocalEulerAngles({0, 0, 25}); }, true},
        {"turned back and moved",
         [&] { sprite->Owner()->SetLocalEulerAngles({}), sprite->Owner()->SetLocalPosition(Vec2(2, 2)); }, false},
        {"moved again", [&] { sprite->Owner()->SetLocalPosition(Vec2(2.5f, 2)); }, true},
    };
    for (const auto& [what, change, isSmall] : changes) {
        change();
        EXPECT_EQ(frame.Present(), 0) << what << ": pixels that differ from the whole picture";
        EXPECT_THAT(frame.redraws, ::testing::Not(::testing::IsEmpty())) << what;
        // Its picture is 12 by 12 pixels of its 96 by 96, drawn where it was and where it is.
        if (isSmall) EXPECT_LT(drawnAgain(), 2 * 24 * 24) << what;
    }
    // A picture gone blank changes the screen where it showed, and then nothing more as it moves.
    picture->Write(Bitmap(4, 4), 2, 2);
    EXPECT_EQ(frame.Present(), 0);
    sprite->Owner()->SetLocalPosition(Vec2(-3, 0));
    EXPECT_EQ(frame.Present(), 0);
    EXPECT_THAT(frame.redraws, ::testing::IsEmpty());
}

// A picture whose pixels change, as a camera's target does while the figure that it sees moves, is drawn again where
// it shows, and where it showed, and nowhere else: a dialog that shows a moving figure costs what the figure does, not
// the whole screen. Under an opaque square drawn after it, it changes nothing.
TEST_F(RenderTest, APictureWhosePixelsChangeIsDrawnAgainOnlyWhereItShows) {
    Screen::SetSize(400, 300);
    camera->orthographicSize = 150;
    AddBackground(Vec2(400, 300));
    const auto written = Make<Texture>(Noise());
    AddSquare(written, {-100, 50, 0});
    // A figure far off in the world, seen into a target that the screen shows three times as large.
    const auto lens = AddLens();
    const auto figure = AddFigureBeforeLens();
    const auto view = AddSquare(lens->targetTexture, {100, 0, 0});
    view->sprite->size = {60, 60};
    const auto cover = AddSquare(Black, {100, -100, 0});
    cover->sprite->size = {80, 80};
    cover->sortingOrder = 2;

    RedrawnFrame frame;
    Step();
    EXPECT_EQ(frame.Present(), 0);
    // A 20 by 20 square reaches 24 by 24 pixels, the view 64 by 64. The camera draws into its target in every step.
    const std::tuple<std::string_view, Callback<void()>, std::int64_t> changes[] = {
        {"its pixels written", [&] { written->Write(Bitmap(2, 2, Red), 3, 3); }, 24 * 24 + 64 * 64},
        {"the figure that the camera sees moved", [&] { figure->Owner()->SetLocalPosition(Vec2(5003, 2)); }, 64 * 64},
        {"the figure turned", [&] { figure->Owner()->SetLocalEulerAngles({0, 0, 30}); }, 64 * 64},
        {"the view moved as its figure moved",
         [&] {
             view->Owner()->SetLocalPosition(Vec2(110, 10));
             figure->Owner()->SetLocalPosition(Vec2(4998, -1));
         },
         2 * 64 * 64},
        {"the view moved under the cover as its figure moved",
         [&] {
             view->Owner()->SetLocalPosition(Vec2(100, -100));
             figure->Owner()->SetLocalPosition(Vec2(5002, 1));
         },
         64 * 64},
        {"its figure moved under the cover", [&] { figure->Owner()->SetLocalPosition(Vec2(4999, 3)); }, 0},
        {"its figure gone", [&] { figure->Owner()->SetActive(false); }, 0},
        {"out again, with its figure back",
         [&] {
             view->Owner()->SetLocalPosition(Vec2(-40, -20));
             figure->Owner()->SetActive(true);
         },
         64 * 64},
    };
    for (const auto& [what, change, most] : changes) {
        change();
        Step();
        EXPECT_EQ(frame.Present(), 0) << what << ": pixels that differ from the whole picture";
        EXPECT_LE(frame.PixelsDrawnAgain(), most) << what;
    }
}

// A dialog over most of a figure that a camera shows, its top and its left side out: the figure's picture changes in
// every step, and is drawn again only where it shows, in pieces around the dialog, not as its whole square.
TEST_F(RenderTest, APicturePartlyUnderAnOpaqueShapeIsDrawnAgainOnlyWhereItShows) {
    Screen::SetSize(400, 300);
    camera->orthographicSize = 150;
    AddBackground(Vec2(400, 300));
    const auto lens = AddLens();
    const auto figure = AddFigureBeforeLens();
    // 240 by 240 pixels, 244 with the filter's reach; the dialog hides 120 by 200 of them.
    const auto view = AddSquare(lens->targetTexture, {-50, 0, 0});
    view->sprite->size = {240, 240};
    const auto dialog = AddSquare(Black, {60, -30, 0});
    dialog->sprite->size = {220, 220};
    dialog->sortingOrder = 2;

    RedrawnFrame frame;
    Step();
    EXPECT_EQ(frame.Present(), 0);
    // Where the dialog moves, what it hid before is drawn again too.
    const std::tuple<std::string_view, Callback<void()>, bool> changes[] = {
        {"the figure moved", [&] { figure->Owner()->SetLocalPosition(Vec2(5003, 2)); }, true},
        {"the figure turned", [&] { figure->Owner()->SetLocalEulerAngles({0, 0, 30}); }, true},
        {"the dialog moved a little", [&] { dialog->Owner()->SetLocalPosition(Vec2(62, -28)); }, false},
        {"the figure moved back", [&] { figure->Owner()->SetLocalPosition(Vec2(4999, -1)); }, true},
    };
    for (const auto& [what, change, isBesideTheDialog] : changes) {
        change();
        Step();
        EXPECT_EQ(frame.Present(), 0) << what << ": pixels that differ from the whole picture";
        EXPECT_THAT(frame.redraws, ::testing::Not(::testing::IsEmpty())) << what;
        if (isBesideTheDialog) EXPECT_LE(frame.PixelsDrawnAgain(), 244 * 244 - 110 * 190) << what;
    }
}

// Letters typed into a field are drawn in one command, which gains or loses a quad at its end with each key: only that
// letter and the caret are drawn again, not the whole line.
TEST_F(RenderTest, ALetterTypedIsDrawnAgainAloneAndNotItsWholeLine) {
    Screen::SetSize(400, 300);
    camera->orthographicSize = 150;
    AddBackground(Vec2(400, 300));
    const auto glyphs = Make<Texture>(Noise());
    std::vector<Handle<SpriteRenderer>> letters;
    for (int i = 0; i < 30; ++i) {
        letters.push_back(AddSquare(glyphs, {-180.f + 12 * i, 50, 0}));
        letters.back()->sprite->size = {10, 10};
        letters.back()->Owner()->SetActive(i < 20);
    }
    const auto caret = AddSquare(Black);
    caret->sprite->size = {2, 10};
    caret->sortingOrder = 1;
    const auto caretAfter = [&](int typed) { caret->Owner()->SetLocalPosition(Vec2(-186.f + 12 * typed, 50)); };
    caretAfter(20);

    RedrawnFrame frame;
    EXPECT_EQ(frame.Present(), 0);
    // A letter reaches 14 by 14 pixels, the caret 6 by 14 where it was and where it is.
    const std::tuple<std::string_view, Callback<void()>> changes[] = {
        {"a letter typed", [&] { letters[20]->Owner()->SetActive(true), caretAfter(21); }},
        {"another", [&] { letters[21]->Owner()->SetActive(true), caretAfter(22); }},
        {"one erased", [&] { letters[21]->Owner()->SetActive(false), caretAfter(21); }},
        {"the caret out", [&] { caret->Owner()->SetActive(false); }},
        {"the caret lit again", [&] { caret->Owner()->SetActive(true); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(frame.Present(), 0) << what << ": pixels that differ from the whole picture";
        EXPECT_THAT(frame.redraws, ::testing::Not(::testing::IsEmpty())) << what;
        EXPECT_LE(frame.PixelsDrawnAgain(), 14 * 14 + 2 * 6 * 14) << what;
    }
    // A letter changed in the middle of the line shows anew there, and the rest of the line stays.
    glyphs->Write(Bitmap(1, 1, Red), 0, 0);
    EXPECT_EQ(frame.Present(), 0) << "the letters' picture written: pixels that differ from the whole picture";
    letters[5]->sprite->size = {9, 10};
    EXPECT_EQ(frame.Present(), 0) << "a letter in the middle: pixels that differ from the whole picture";
    EXPECT_LE(frame.PixelsDrawnAgain(), 14 * 14) << "a letter in the middle";
}

// A point that moves by hundredths of a pixel a frame is shown where it was until it has moved the settling distance
// since, or stands still, and then drawn where it is; one that moves more, or takes another colour, is drawn where it
// is at once.
TEST_F(RenderTest, APointIsShownWhereItWasUntilItHasMovedTheSettlingDistance) {
    const auto sprite = AddSquare(Make<Texture>(Noise()));
    AddBackground(Vec2(100, 100));
    RedrawnFrame frame;
    EXPECT_EQ(frame.Present(), 0);
    const auto shownAt = [&] {
        return frame.shown.Drawing().Vertices()[frame.shown.Drawing().Commands()[2].firstVertex];
    };
    const Vec2 start = shownAt().position;
    // A pixel is a unit here.
    const float step = ShownFrame::SettleDistance * 0.3f;
    const auto moveTo = [&](float x, float y) { sprite->Owner()->SetLocalPosition(Vec2(x, y) * step); };
    const std::tuple<std::string_view, Callback<void()>, bool> changes[] = {
        {"a step", [&] { moveTo(1, 0); }, false},
        {"two", [&] { moveTo(2, -1); }, false},
        {"three", [&] { moveTo(3, -2); }, false},
        {"four", [&] { moveTo(4, -2); }, true},
        {"a step back", [&] { moveTo(3, -2); }, false},
        {"standing there", [] {}, true},
        {"still standing", [] {}, false},
        {"a step on", [&] { moveTo(4, -2); }, false},
        {"and another colour", [&] { sprite->color = Color::Bytes(255, 200, 100, 255); }, true},
        {"ten steps on", [&] { moveTo(13, -2); }, true},
    };
    for (const auto& [what, change, isDrawn] : changes) {
        change();
        EXPECT_EQ(frame.Present(), 0) << what << ": pixels that differ from the whole picture of what is shown";
        EXPECT_EQ(frame.redraws.empty(), !isDrawn) << what;
    }
    EXPECT_NEAR(shownAt().position.x - start.x, 13 * step, 1e-4f) << "where it is drawn now";
}

// A shape that comes, goes or takes another picture between two of a texture's shapes splits or joins their command:
// the screen is drawn again only where the commands between those alike at both ends draw and drew, and where what
// moved in those alike is and was, never whole.
TEST_F(RenderTest, AShapeThatSplitsOrJoinsTheCommandsIsDrawnAgainOnlyWhereItIsAndWas) {
    Screen::SetSize(400, 300);
    camera->orthographicSize = 150;
    const auto noise = Make<Texture>(Noise());
    AddBackground(Vec2(400, 300));
    const auto left = AddSquare(noise, {-150, 0, 0}), middle = AddSquare(Green), right = AddSquare(noise, {150, 0, 0});
    left->sortingOrder = 1;
    middle->sortingOrder = 2;
    right->sortingOrder = 3;
    const auto cover = AddSquare(Black, {0, 100, 0});
    cover->sortingOrder = 4;

    RedrawnFrame frame;
    EXPECT_EQ(frame.Present(), 0);
    const auto drawnAgain = [&] { return frame.PixelsDrawnAgain(); };
    // A 20 by 20 square reaches 24 by 24 pixels. The two squares of the same picture beside it are in the commands
    // that change.
    constexpr std::int64_t Square = 24 * 24;
    const std::tuple<std::string_view, Callback<void()>, std::int64_t> changes[] = {
        {"gone", [&] { middle->Owner()->SetActive(false); }, 3 * Square},
        {"back", [&] { middle->Owner()->SetActive(true); }, 3 * Square},
        {"another picture", [&] { middle->sprite = Make<Sprite>(noise), middle->sprite->size = {20, 20}; }, 3 * Square},
        {"its own again, and the one after it moved",
         [&] {
             middle->sprite = Make<Sprite>(Make<Texture>(Bitmap(1, 1, Green))), middle->sprite->size = {20, 20};
             right->Owner()->SetLocalPosition(Vec2(140, 10));
         },
         5 * Square},
        {"gone, and the cover after it moved",
         [&] {
             middle->Owner()->SetActive(false);
             cover->Owner()->SetLocalPosition(Vec2(10, 90));
         },
         5 * Square},
        {"back under the cover",
         [&] {
             middle->Owner()->SetActive(true);
             middle->Owner()->SetLocalPosition(Vec2(10, 90));
             middle->sprite->size = {12, 12};
         },
         2 * Square},
    };
    for (const auto& [what, change, most] : changes) {
        change();
        EXPECT_EQ(frame.Present(), 0) << what << ": pixels that differ from the whole picture";
        EXPECT_THAT(frame.redraws, ::testing::Not(::testing::IsEmpty())) << what;
        EXPECT_LE(drawnAgain(), most) << what;
    }
}

// An area that reaches into an opaque shape is drawn in two pieces, when that saves enough: the part within from the
// shape on, the part outside from what lies under it.
TEST_F(RenderTest, AnAreaAcrossAnOpaqueShapesEdgeIsDrawnInPieces) {
    Screen::SetSize(600, 400);
    camera->orthographicSize = 200;
    const auto background = AddSquare(Blue), cover = AddSquare(White), over = AddSquare(Green, {-200, 0, 0});
    background->sprite->size = {600, 400};
    background->sortingOrder = -1;
    cover->sprite->size = {400, 300};
    cover->sortingOrder = 2;
    over->sprite->size = {200, 200};
    over->sortingOrder = 3;
    RedrawnFrame frame;
    EXPECT_EQ(frame.Present(), 0);
    over->Owner()->SetLocalPosition(Vec2(-197, 2));
    EXPECT_EQ(frame.Present(), 0);
    std::vector<int> firstCommands;
    for (const auto& redraw : frame.redraws) firstCommands.push_back(redraw.firstCommand);
    EXPECT_THAT(firstCommands, ::testing::UnorderedElementsAre(frame.CommandOf(background->sprite->texture),
                                                               frame.CommandOf(cover->sprite->texture)));
}

// A picture's opacity is known once its pixels are made, and stays known when the card holds them and they are let go
// of; a write or a drawing into it gives it anew.
TEST_F(RenderTest, ATexturesOpacityOutlivesItsPixelsAndFollowsThem) {
    Bitmap opaque(8, 8, Red);
    opaque.At(6, 1) = {};
    const auto decoded = Make<Texture>(IVec2(8, 8), [&] { return opaque; });
    EXPECT_EQ(decoded->OpacityOf(0), nullptr) << "not decoded yet";
    decoded->GetLevel(1);
    decoded->SetUpload(0, Make<Object>());
    decoded->SetUpload(1, Make<Object>());
    ASSERT_NE(decoded->OpacityOf(0), nullptr);
    ASSERT_NE(decoded->OpacityOf(1), nullptr);
    const auto isOpaque = [&](int level, IVec2 from, IVec2 to) {
        return decoded->OpacityOf(level)->IsOpaque(from, to);
    };
    EXPECT_TRUE(isOpaque(0, {0, 0}, {8, 1}));
    EXPECT_TRUE(isOpaque(0, {0, 1}, {6, 8}));
    EXPECT_TRUE(isOpaque(0, {7, 0}, {8, 8}));
    EXPECT_FALSE(isOpaque(0, {5, 0}, {7, 2}));
    EXPECT_FALSE(isOpaque(0, {0, 0}, {9, 1})) << "outside";
    EXPECT_FALSE(isOpaque(0, {2, 2}, {2, 3})) << "empty";
    EXPECT_FALSE(isOpaque(1, {3, 0}, {4, 1})) << "filtered from the hole";
    EXPECT_TRUE(isOpaque(1, {0, 0}, {3, 4}));

    decoded->Write(Bitmap(1, 1, Red), 6, 1);
    ASSERT_NE(decoded->OpacityOf(0), nullptr);
    EXPECT_TRUE(isOpaque(0, {0, 0}, {8, 8}));
    EXPECT_EQ(decoded->OpacityOf(1), nullptr) << "the smaller level is made again when drawn";

    DrawList drawing;
    drawing.Begin({8, 8});
    drawing.AddClear(Color::Clear());
    decoded->SetDrawing(drawing);
    EXPECT_EQ(decoded->OpacityOf(0), nullptr) << "still to be drawn";
    decoded->GetLevel(0);
    ASSERT_NE(decoded->OpacityOf(0), nullptr);
    EXPECT_FALSE(isOpaque(0, {0, 0}, {1, 1}));
}

// Once the graphics card holds a level, a decoded picture lets its pixels go and is decoded again when read; one that
// was written, or that failed to decode, keeps what it has.
TEST_F(RenderTest, AnUploadedPictureIsDecodedAgainWhenRead) {
    int loads = 0;
    const auto decoded = Make<Texture>(IVec2(2, 2), [&loads] {
        ++loads;
        return Bitmap(2, 2, Red);
    });
    EXPECT_EQ(decoded->Read().At(1, 1), Red);
    EXPECT_EQ(decoded->Read().At(1, 1), Red);
    EXPECT_EQ(loads, 1);
    decoded->GetLevel(1);
    decoded->SetUpload(0, Make<Object>());
    decoded->SetUpload(1, Make<Object>());
    EXPECT_NE(decoded->UploadOf(0), nullptr);
    EXPECT_EQ(decoded->Read().At(1, 1), Red);
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(decoded->GetLevel(1).pixels.At(0, 0), Red);

    const auto written = Make<Texture>(IVec2(2, 2), [&loads] {
        ++loads;
        return Bitmap(2, 2, Red);
    });
    written->Write(Bitmap(1, 1, Green), 1, 1);
    written->SetUpload(0, Make<Object>());
    EXPECT_EQ(written->Read().At(1, 1), Green);
    EXPECT_EQ(written->Read().At(0, 0), Red);
    EXPECT_EQ(loads, 3);

    const auto broken = Make<Texture>(IVec2(2, 2), []() -> Bitmap { throw DataError("corrupt"); });
    EXPECT_EQ(broken->Read().At(0, 0), Pixel{});
    broken->SetUpload(0, Make<Object>());
    EXPECT_EQ(broken->Read().At(0, 0), Pixel{});
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

// Drawn in memory, with no card to hold them, a level that no shown list has drawn for a while lets its pixels go when
// it can make them again, and draws the same when drawn again; what the shown list draws, or what was written, stays.
TEST_F(RenderTest, PixelsNotDrawnForAWhileGoAndComeBackTheSame) {
    Bitmap gradient(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) gradient.At(x, y) = Pixel{static_cast<std::uint8_t>(x * 32), 0, 255, 255};
    }
    std::array<int, 2> loads{};
    const auto decodedAs = [&](int index) {
        return Make<Texture>(IVec2(8, 8), [&loads, &gradient, index] {
            ++loads.at(index);
            return gradient;
        });
    };
    const Ref<Texture> unused = decodedAs(0), shown = decodedAs(1);
    const Ref<Texture> written = Make<Texture>(gradient);
    const auto drawingOf = [](std::initializer_list<Texture*> textures) {
        DrawList list;
        list.Begin({24, 8});
        float left = 0;
        for (Texture* texture : textures) list.AddRect(texture, {}, {left++ * 8, 0, 8, 8}, {0, 0, 1, 1}, {});
        return list;
    };
    const DrawList all = drawingOf({unused.Get(), shown.Get(), written.Get()});
    const DrawList onlyShown = drawingOf({shown.Get()});
    const auto drawn = [&] {
        Bitmap frame(24, 8);
        Rasterise(all, frame);
        return frame;
    };
    const Bitmap first = drawn();
    const Bitmap smaller = unused->GetLevel(1).pixels;
    const Texture::Held before = Texture::PixelsHeld();

    for (int present = 0; present < Texture::UnusedPresents / 2; ++present) Texture::Presented(onlyShown);
    EXPECT_EQ(Texture::PixelsHeld().bytes, before.bytes) << "nothing goes before its time";
    for (int present = 0; present < Texture::UnusedPresents; ++present) Texture::Presented(onlyShown);
    const Texture::Held after = Texture::PixelsHeld();
    EXPECT_EQ(before.bytes - after.bytes, 8 * 8 * 4 + 4 * 4 * 4) << "the unused picture and its smaller level";
    EXPECT_EQ(after.remakeableBytes, before.remakeableBytes - (before.bytes - after.bytes));

    EXPECT_EQ(unused->GetLevel(1).pixels.Pixels().size(), smaller.Pixels().size());
    EXPECT_TRUE(std::ranges::equal(unused->GetLevel(1).pixels.Pixels(), smaller.Pixels()));
    EXPECT_TRUE(std::ranges::equal(drawn().Pixels(), first.Pixels()));
    EXPECT_EQ(loads, (std::array{2, 1}));
    EXPECT_EQ(written->Read().At(5, 0), gradient.At(5, 0));
}

TEST_F(RenderTest, SlicesLeaveNoSeamsAndNoDoubleEdges) {
    Sprite panel(Make<Texture>(Bitmap(12, 12, White)));
    panel.border = {4, 4, 4, 4};
    for (const float degrees : {0.f, 17.f, 45.f}) {
        const Bitmap picture = Painted(40, 40, [&](DrawList& list) {
            list.AddSliced(panel, Affine::From({20.5f, 20.5f}, degrees, {5, 5}), {-7, -7, 14, 14},
                           Color::White().WithAlpha(0.5f));
        });
        EXPECT_EQ(std::ranges::count(picture.Pixels(), 128, &Pixel::a), 40 * 40) << degrees;
    }
}

TEST_F(RenderTest, FilteringLeavesNoDarkFringe) {
    Bitmap edge(2, 1);
    edge.At(0, 0) = White;
    const Bitmap picture = Painted(
        16, 1, [&](DrawList& list) { list.AddRect(Make<Texture>(edge).Get(), {}, {0, 0, 16, 1}, {0, 0, 1, 1}, {}); });
    EXPECT_NEAR(picture.At(8, 0).a, 112, 2);
    EXPECT_EQ(picture.At(8, 0).r, 255);
}

// Each pixel of a span is its texel over what was there, as the sums say, however the span's pixels fall into the
// groups of four that are blended at once: blank, opaque, translucent and mixed groups, tinted or not, glowing or
// not, of every length up to three groups and a rest, over translucent and opaque pixels.
TEST_F(RenderTest, EachPixelOfASpanIsItsTexelBlendedOverWhatWasThere) {
    constexpr int width = 16;
    constexpr std::array<std::uint8_t, width> alphas{0, 0, 0, 0, 255, 255, 255, 255, 128, 1, 254, 255, 0, 77, 0, 200};
    Bitmap row(width, 1);
    for (int x = 0; x < width; ++x)
        row.At(x, 0) = {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(250 - x * 9), 180, alphas[x]};
    const auto texture = Make<Texture>(row);
    texture->isSmooth = false;
    const Bitmap& texels = texture->GetLevel(0).pixels;
    Bitmap under(width + 4, 1);
    for (int x = 0; x < under.Width(); ++x) {
        const auto alpha = static_cast<std::uint8_t>(x % 3 ? 255 : 90 + x);
        under.At(x, 0) = Pixel{static_cast<std::uint8_t>(x * 13), 200, static_cast<std::uint8_t>(255 - x * 11), alpha}
                             .Premultiplied();
    }
    // A product of two channels over 255, rounded.
    const auto mixed = [](int from, int to) { return static_cast<int>(std::lround(from * to / 255.0)); };
    struct Case {
        Color color;
        BlendMode blend;
    };
    const Case cases[] = {
        {Color::White(), BlendMode::Alpha},
        {Color::Bytes(255, 200, 100, 160), BlendMode::Alpha},
        {Color::White(), BlendMode::Additive},
        {Color::Bytes(90, 255, 40, 230), BlendMode::Additive},
    };
    for (const Case& c : cases) {
        for (const int start : {0, 1, 3}) {
            for (const int length : {1, 3, 4, 5, 8, 11, 13}) {
                DrawList list;
                list.Begin(under.Size());
                list.SetBlend(c.blend);
                list.AddRect(texture.Get(), {}, {static_cast<float>(start), 0, static_cast<float>(length), 1},
                             {0, 0, length / static_cast<float>(width), 1}, c.color);
                const Pixel tint = list.Vertices().front().color;
                Bitmap picture = under;
                Rasterise(list, picture);
                int wrong = 0;
                for (int x = 0; x < under.Width(); ++x) {
                    const Pixel before = under.At(x, 0);
                    Pixel expected = before;
                    if (x >= start && x < start + length && texels.At(x - start, 0).a > 0) {
                        const Pixel texel = texels.At(x - start, 0);
                        std::array source{texel.r, texel.g, texel.b, texel.a};
                        const std::array tints{tint.r, tint.g, tint.b, tint.a};
                        const std::array shown{before.r, before.g, before.b, before.a};
                        std::array<int, 4> after{};
                        for (int i = 0; i < 4; ++i) source[i] = static_cast<std::uint8_t>(mixed(source[i], tints[i]));
                        for (int i = 0; i < 4; ++i) {
                            after[i] = c.blend == BlendMode::Additive ? std::min(shown[i] + source[i], 255)
                                                                      : source[i] + mixed(shown[i], 255 - source[3]);
                        }
                        expected = {static_cast<std::uint8_t>(after[0]), static_cast<std::uint8_t>(after[1]),
                                    static_cast<std::uint8_t>(after[2]), static_cast<std::uint8_t>(after[3])};
                    }
                    wrong += picture.At(x, 0) != expected;
                }
                EXPECT_EQ(wrong, 0) << "tint " << int{tint.r} << " " << int{tint.a} << ", blend " << int(c.blend)
                                    << ", from " << start << " for " << length;
            }
        }
    }
}

// Drawn smaller or flipped, upright, each pixel mixes the four texels nearest its centre, clamped at the picture's
// edges, whether it starts on the pixel grid or off it (by 64ths, as corners are snapped) and whether it is the whole
// picture or a part. Within a channel's rounding.
TEST_F(RenderTest, APictureDrawnSmallerMixesTheFourTexelsNearestEachPixel) {
    const Bitmap noise = Noise();
    const auto texture = Make<Texture>(noise);
    struct Case {
        Rect rect, uv;
    };
    const Case cases[] = {
        {{0, 0, 23, 23}, {0, 0, 1, 1}},
        {{2.375f, 1.75f, 20, 19}, {0, 0, 1, 1}},
        {{1.5f, 0.25f, 13, 15}, {0, 0, 1, 1}},
        {{0.625f, 2.125f, 11, 20}, {0.25f, 0, 0.5f, 1}},
        {{3.25f, 3, 9.5f, 5}, {0.5f, 0, 0.5f, 1}},
        // Flipped, whole or in part, and flipped larger.
        {{1.5f, 0.25f, 13, 15}, {1, 0, -1, 1}},
        {{0.625f, 2.125f, 11, 20}, {0.75f, 0, -0.5f, 1}},
        {{2.375f, 1.75f, 31, 19}, {1, 0, -1, 1}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Begin({40, 30});
        list.AddRect(texture.Get(), {}, c.rect, c.uv, {});
        Bitmap picture(40, 30);
        Rasterise(list, picture);
        const auto texelAt = [&](float position, float from, float size, float uvFrom, float uvSize, int texels) {
            return std::clamp((uvFrom + (position - from) / size * uvSize) * texels - 0.5f, 0.f, texels - 1.f);
        };
        int wrong = 0;
        // World rows run up from the target's foot; the picture's first row is at its top.
        const float top = picture.Height() - (c.rect.y + c.rect.height);
        for (int y = static_cast<int>(top) + 1; y < static_cast<int>(top + c.rect.height) - 1; ++y) {
            for (int x = static_cast<int>(c.rect.x) + 1; x < static_cast<int>(c.rect.x + c.rect.width) - 1; ++x) {
                const float u = texelAt(x + 0.5f, c.rect.x, c.rect.width, c.uv.x, c.uv.width, noise.Width());
                const float v = texelAt(y + 0.5f, top, c.rect.height, c.uv.y, c.uv.height, noise.Height());
                const int left = static_cast<int>(u), top = static_cast<int>(v);
                const int right = std::min(left + 1, noise.Width() - 1), bottom = std::min(top + 1, noise.Height() - 1);
                const float across = u - left, down = v - top;
                const Pixel drawn = picture.At(x, y);
                for (int channel = 0; channel < 4; ++channel) {
                    const auto at = [&](int tx, int ty) {
                        const Pixel texel = noise.At(tx, ty);
                        return static_cast<float>(std::array{texel.r, texel.g, texel.b, texel.a}[channel]);
                    };
                    const float above = at(left, top) + (at(right, top) - at(left, top)) * across;
                    const float below = at(left, bottom) + (at(right, bottom) - at(left, bottom)) * across;
                    const float expected = above + (below - above) * down;
                    const float got = std::array{drawn.r, drawn.g, drawn.b, drawn.a}[channel];
                    wrong += std::abs(got - expected) > 2.5f;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.rect.x << " " << c.rect.y << " " << c.rect.width << " " << c.rect.height;
    }
}

// A picture that a window draws at one scale present after present is drawn from a copy resampled to that scale:
// each pixel is the copy's texel under its centre, whole or in part, flipped or not. Drawn while the scale changes,
// it is filtered from its own texels, as a picture drawn once is.
TEST_F(RenderTest, APictureDrawnAtOneScaleForAWhileIsDrawnFromACopyAtThatScale) {
    Bitmap noise(40, 40);
    for (int i = 0; i < CountOf(noise.Pixels()); ++i) {
        const auto shade = static_cast<std::uint8_t>(i * 53);
        noise.Pixels()[i] = i % 7 == 0 ? Pixel{} : Pixel{shade, static_cast<std::uint8_t>(255 - shade), 90, 255};
    }
    constexpr int Side = 48;
    const auto drawn = [](const DrawList& list) {
        Bitmap frame(Side, Side);
        Rasterise(list, frame);
        return frame;
    };
    const auto listOf = [](Texture* texture, Rect rect, Rect uv) {
        DrawList list;
        list.Begin({Side, Side});
        list.AddRect(texture, {}, rect, uv, {});
        return list;
    };
    struct Case {
        Rect rect, uv;
    };
    const Case cases[] = {
        {{3.25f, 2.25f, 32, 32}, {0, 0, 1, 1}},
        {{1.625f, 4.125f, 30, 34}, {1, 0, -1, 1}},
        {{2.375f, 1.375f, 16, 34}, {0.5f, 0, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        const auto texture = Make<Texture>(noise);
        const DrawList list = listOf(texture.Get(), c.rect, c.uv);
        const Bitmap filtered = drawn(list);
        for (int present = 0; present <= Texture::ScaledAfterPresents; ++present) {
            drawn(list);
            Texture::Presented(list);
        }
        const Bitmap picture = drawn(list);
        const IVec2 size(static_cast<int>(std::round(c.rect.width / std::abs(c.uv.width))),
                         static_cast<int>(std::round(c.rect.height / std::abs(c.uv.height))));
        const Bitmap copy = Resample(noise, size);
        // World rows run up from the target's foot; the picture's first row is at its top.
        const float top = Side - (c.rect.y + c.rect.height);
        int wrong = 0;
        for (int y = static_cast<int>(top) + 1; y < static_cast<int>(top + c.rect.height); ++y) {
            for (int x = static_cast<int>(c.rect.x) + 1; x < static_cast<int>(c.rect.x + c.rect.width); ++x) {
                const float u = c.uv.x + (x + 0.5f - c.rect.x) / c.rect.width * c.uv.width;
                const float v = c.uv.y + (y + 0.5f - top) / c.rect.height * c.uv.height;
                wrong += picture.At(x, y) != copy.At(static_cast<int>(u * size.x), static_cast<int>(v * size.y));
            }
        }
        EXPECT_EQ(wrong, 0) << c.rect.x << " " << c.rect.width;
        EXPECT_FALSE(std::ranges::equal(picture.Pixels(), filtered.Pixels())) << c.rect.x << " " << c.rect.width;
    }

    // Zooming, a different size each present.
    const auto zoomed = Make<Texture>(noise), fresh = Make<Texture>(noise);
    for (int present = 0; present <= 2 * Texture::ScaledAfterPresents; ++present) {
        drawn(listOf(zoomed.Get(), {3.25f, 2.25f, 32.f - present % 2, 32}, {0, 0, 1, 1}));
        Texture::Presented(DrawList());
    }
    const Rect last{3.25f, 2.25f, 32, 32};
    EXPECT_TRUE(std::ranges::equal(drawn(listOf(zoomed.Get(), last, {0, 0, 1, 1})).Pixels(),
                                   drawn(listOf(fresh.Get(), last, {0, 0, 1, 1})).Pixels()));
}

// However many pictures a screen draws at one scale, their copies take no more than their share of memory.
TEST_F(RenderTest, TheCopiesAtADrawnScaleStayWithinTheirMemory) {
    constexpr int Side = 1100, Pictures = 6;
    std::vector<Ref<Texture>> textures;
    DrawList list;
    list.Begin({48, 48});
    for (int i = 0; i < Pictures; ++i) {
        textures.push_back(Make<Texture>(Bitmap(Side, Side)));
        list.AddRect(textures.back().Get(), {}, {0, 0, Side * 0.9f, Side * 0.9f}, {0, 0, 1, 1}, {});
    }
    const auto copies = [&] {
        const Texture::Held held = Texture::PixelsHeld();
        return std::pair(held.levels - Pictures, held.bytes - std::int64_t{Pictures} * Side * Side * 4);
    };
    const auto [levelsBefore, bytesBefore] = copies();
    for (int present = 0; present <= Texture::ScaledAfterPresents + Pictures; ++present) {
        Bitmap frame(48, 48);
        Rasterise(list, frame);
        Texture::Presented(list);
    }
    const auto [levels, bytes] = copies();
    // Each copy is 3.9 MB: four fit.
    EXPECT_EQ(levels - levelsBefore, 4);
    EXPECT_LE(bytes - bytesBefore, Texture::MostScaledBytes);
}

TEST_F(RenderTest, RepeatsAndClips) {
    const Bitmap picture = Painted(6, 2, [&](DrawList& list) {
        list.PushClip({0, 0, 5, 2});
        list.PushClip({-10, 1, 100, 100});
        list.AddRect(FourColors().Get(), {}, {0, 0, 6, 2}, {-0.5f, 1, 3, 1}, {});
    });
    EXPECT_THAT(std::span(picture.Row(0), 6), ::testing::ElementsAre(Green, Red, Green, Red, Green, Pixel{}));
    EXPECT_EQ(picture.At(0, 1), Pixel{});
}

TEST_F(RenderTest, SurvivesWildGeometry) {
    const auto mesh = SceneObject::Create("Mesh")->AddComponent<MeshRenderer>();
    mesh->mesh = {.vertices = {{0, 0}, {9, 0}, {0, 9}}, .triangles = {0, 1, 7}};
    window.Capture();
    EXPECT_EQ(TakeExceptions().size(), 1u);

    const auto texture = Make<Texture>(Bitmap(3, 3, Red));
    for (const float wild : {NAN, INFINITY, 1e30f, -1e30f, 1e-30f}) {
        Painted(8, 8, [&](DrawList& list) {
            list.AddRect(texture.Get(), {}, {1, 1, wild, 5}, {0, 0, 1, 1}, {});
            list.AddRect(texture.Get(), {}, {1, 1, 5, 5}, {wild, 0, 1, wild}, {});
            list.AddQuad(texture.Get(), {}, CornersOf({0, 0, 5, 5}), CornersOf({0, 0, wild, wild}), {});
        });
    }
}

TEST_F(RenderTest, ACameraSeesWhatTheCamerasBeforeItChanged) {
    // The second sees only layer 1, and draws over the first.
    camera->cullingMask = 1;
    const auto second = SceneObject::Create("Second")->AddComponent<Camera>();
    second->orthographicSize = 50;
    second->depth = 1;
    second->clearMode = Camera::ClearMode::Nothing;
    second->cullingMask = 2;
    const auto green = AddSquare(Green, {-30, 0, 0});
    const auto red = AddSquare(Red, {500, 0, 0});
    const auto blue = AddSquare(Blue, {30, 0, 0});
    red->Owner()->layer = blue->Owner()->layer = 1;
    blue->Owner()->SetActive(false);
    const auto shuffle = camera->Owner()->AddComponent<Shuffle>();
    shuffle->moved = red->Owner();
    shuffle->woken = blue->Owner();

    const Bitmap picture = window.Capture();
    EXPECT_EQ(picture.At(20, 50), Green);
    EXPECT_EQ(picture.At(50, 50), Red);
    EXPECT_EQ(picture.At(80, 50), Blue);
}

TEST_F(RenderTest, CameraConvertsAndDrawsIntoATexture) {
    Screen::SetSize(200, 100);
    camera->orthographicSize = 100;
    camera->Owner()->SetLocalPosition(Vec2(1000, -500));
    EXPECT_EQ(camera->ViewportToWorldPoint({0, 0}), Vec2(800, -600));
    EXPECT_EQ(camera->ScreenToWorldPoint({150, 100}), Vec2(1100, -400));
    EXPECT_EQ(camera->WorldToScreenPoint({1100, -400}), Vec2(150, 100));

    const int textures = Texture::LiveCount();
    camera->targetTexture = Make<Texture>(40, 40);
    camera->backgroundColor = Color::Clear();
    AddSquare(Red, {1000, -500, 0});
    AddSquare(camera->targetTexture, {1000, -500, 0});
    Step();
    EXPECT_EQ(camera->targetTexture->Read().At(20, 20), Red);
    EXPECT_EQ(camera->targetTexture->Read().At(0, 0), Pixel{});
    EXPECT_EQ(window.Capture().At(100, 50), Black);

    Step();
    for (const auto& root : Scene::AllRoots()) root->Destroy();
    Step();
    window.Draw();
    EXPECT_EQ(Texture::LiveCount(), textures);
}

// A camera that draws its target every other step leaves the picture as it is in the steps between, whatever moves,
// and draws again at once when it is switched on again.
TEST_F(RenderTest, ACameraWithStepsPerPictureDrawsItsTargetOnlyOnItsSteps) {
    const auto lens = AddLens();
    lens->stepsPerPicture = 2;
    const auto figure = AddSquare(Red, {4995, 0, 0});
    figure->sprite->size = {4, 4};
    const auto isRedAt = [&](int x) { return lens->targetTexture->Read().At(x, 10) == Red; };
    const auto moveTo = [&](float x) { figure->Owner()->SetLocalPosition(Vec2(x, 0)); };

    Step();
    EXPECT_TRUE(isRedAt(5));
    moveTo(5005);
    Step();
    EXPECT_TRUE(isRedAt(5));
    EXPECT_FALSE(isRedAt(15));
    Step();
    EXPECT_FALSE(isRedAt(5));
    EXPECT_TRUE(isRedAt(15));

    moveTo(4995);
    lens->SetEnabled(false);
    lens->SetEnabled(true);
    Step();
    EXPECT_TRUE(isRedAt(5));
}

// A camera draws into its target in every step: the target draws each new list into the pixels that it has, and
// shows no more of its last picture than before, also through another target that it shows.
TEST_F(RenderTest, ATargetDrawnIntoAgainKeepsItsPixelsAndShowsOnlyTheNewDrawing) {
    struct Case {
        std::string_view what;
        // Into a target that shows red, and the other target, which shows this one.
        void (*draw)(DrawList& list, Texture& other);
        Pixel left, right;
    };
    const Case cases[] = {
        {"cleared", [](DrawList& list, Texture&) { list.AddClear(Color::Bytes(0, 255, 0)); }, Green, Green},
        {"drawn over nothing",
         [](DrawList& list, Texture&) {
             list.AddRect(nullptr, {}, {0, 0, 8, 16}, {0, 0, 1, 1}, Color::Bytes(255, 255, 255));
         },
         White, Pixel{}},
        // Blurred first, so that the rest of the list is drawn over what is drawn already.
        {"showing a target that shows it",
         [](DrawList& list, Texture& other) {
             list.AddClear(Color::Bytes(0, 255, 0));
             list.AddBlur(1);
             list.AddRect(&other, {}, {0, 0, 8, 16}, {0, 0, 1, 1}, Color::Bytes(255, 255, 255));
         },
         Red, Green},
    };
    for (const Case& test : cases) {
        const auto target = Make<Texture>(16, 16), other = Make<Texture>(16, 16);
        DrawList list;
        list.Begin({16, 16});
        list.AddClear(Color::Bytes(255, 0, 0));
        target->SetDrawing(list);
        const Pixel* const pixels = target->GetLevel(0).pixels.Pixels().data();
        list.Begin({16, 16});
        list.AddRect(target.Get(), {}, {0, 0, 16, 16}, {0, 0, 1, 1}, Color::Bytes(255, 255, 255));
        other->SetDrawing(list);

        list.Begin({16, 16});
        test.draw(list, *other);
        target->SetDrawing(list);
        const Bitmap drawn = target->Read();
        EXPECT_EQ(drawn.At(2, 8), test.left) << test.what;
        EXPECT_EQ(drawn.At(13, 8), test.right) << test.what;
        EXPECT_EQ(target->GetLevel(0).pixels.Pixels().data(), pixels) << test.what;
    }
}

TEST_F(RenderTest, PicksEveryColliderFrontFirst) {
    const auto box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
    box->size = {20, 20};
    box->offset = {-10, 0};
    box->Owner()->SetLocalScale({-1, 1, 1});
    const auto circle = SceneObject::Create("Circle")->AddComponent<CircleCollider>();
    circle->radius = 10;
    circle->Owner()->SetLocalPosition(Vec3(0, 0, 5));
    const auto diamond = SceneObject::Create("Diamond")->AddComponent<PolygonCollider>();
    diamond->points = {{-10, 0}, {0, 5}, {10, 0}, {0, -5}};

    using ::testing::ElementsAre;
    EXPECT_THAT(Collider::PickAll({5, 0}), ElementsAre(diamond, box, circle));
    EXPECT_THAT(Collider::PickAll({-7, 3}), ElementsAre(circle));
    box->Owner()->SetLocalScale(0);
    box->offset = {0, 0};
    circle->Owner()->SetActive(false);
    EXPECT_THAT(Collider::PickAll({5, 0}), ElementsAre(diamond));
}

TEST(BitmapTest, DecodesWholePicturesAndRefusesTheRest) {
    using namespace std::string_literals;
    const std::string png = FourColors()->Read().EncodePng();
    EXPECT_THAT(Texture::FromEncoded(png)->Read().Pixels(), ::testing::ElementsAre(Red, Green, Blue, White));
    const std::string gif = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2\x44\1\0;"s;
    EXPECT_EQ(Bitmap::Decode(gif).At(0, 0), Red);

    std::string hugePng = png, hugeGif = gif;
    hugePng[17] = hugeGif[25] = '\x7F';
    for (const std::string& bad : {""s, "<html>"s, png.substr(0, png.size() / 2), gif.substr(0, gif.size() - 3),
                                   hugePng, hugeGif, "\xFF\xD8\xFF\xE0\0\1"s})
        EXPECT_THROW(Bitmap::Decode(bad), DataError);
}

// Prints figures and asserts nothing: run it with --gtest_also_run_disabled_tests.
TEST_F(RenderTest, DISABLED_Benchmark) {
    constexpr int FrameCount = 200, MovingCount = 2000, OffScreenCount = 6000;
    Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
    camera->orthographicSize = 375;
    Bitmap noise(64, 64);
    for (int i = 0; i < CountOf(noise.Pixels()); ++i)
        noise.Pixels()[i] = {static_cast<std::uint8_t>(i * 37), 90, 40, 200};
    const auto texture = Make<Texture>(noise);
    std::vector<SceneObject*> moving;
    for (int i = 0; i < MovingCount; ++i) moving.push_back(AddSquare(texture)->Owner().Get());

    const auto report = [&](const char* what, auto work) {
        const std::clock_t start = std::clock();
        for (int frame = 0; frame < FrameCount; ++frame) work(frame);
        fmt::print("{}: {:.2f} ms a frame\n", what, 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / FrameCount);
    };
    const auto moveAndDraw = [&](int frame) {
        for (int i = 0; i < MovingCount; ++i)
            moving[i]->SetLocalPosition(
                Vec3((i * 37 + frame) % 1300 - 650, (i * 91 + frame) % 700 - 350, (i * 91 + frame) % 700));
        Step();
        window.Draw();
    };
    report("2,000 moving sprites", moveAndDraw);
    report("rasterising them in software", [&](int) { window.Present(); });
    for (int i = 0; i < OffScreenCount; ++i) AddSquare(texture, {2000 + i, 0, 0});
    report("with 6,000 more off the screen", moveAndDraw);

    // A dialog over a title, as the first start shows: a picture stretched over the screen, a dim, a panel, and
    // small pictures at their own size.
    for (SceneObject* object : moving) object->SetActive(false);
    const auto layer = [&](const Ref<Texture>& picture, Vec2 size, int order) {
        const auto renderer = AddSquare(picture);
        renderer->sprite->size = size;
        renderer->sortingOrder = order;
        return renderer;
    };
    Bitmap sky(16, 10);
    for (int i = 0; i < CountOf(sky.Pixels()); ++i)
        sky.Pixels()[i] = {static_cast<std::uint8_t>(i * 11), 150, 220, 255};
    layer(Make<Texture>(sky), {1340, 760}, 0);
    layer(Make<Texture>(Bitmap(1, 1, {0, 0, 0, 128})), {1334, 750}, 1);
    layer(Make<Texture>(Bitmap(90, 70, {250, 240, 220, 255})), {1200, 640}, 2);
    for (int i = 0; i < 400; ++i) AddSquare(texture, {(i % 40) * 28 - 560, (i / 40) * 50 - 250, 0})->sortingOrder = 3;
    Step();
    window.Draw();
    DrawList drawing;
    Camera::DrawScreen(drawing);
    Bitmap frame(drawing.TargetSize().x, drawing.TargetSize().y);
    const ShownFrame::Redraw whole{{0, 0, frame.Width(), frame.Height()}};
    for (const int threads : {1, 4}) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < FrameCount / 4; ++i) Rasterise(drawing, frame, std::span(&whole, 1), threads);
        fmt::print("a dialog over the title on {} threads: {:.2f} ms a frame\n", threads,
                   std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                       (FrameCount / 4));
    }
}

}  // namespace
}  // namespace Testing
