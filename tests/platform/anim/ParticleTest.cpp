/*
 * Runs particle systems in a headless window and checks them by count, by drawn quads, by bounds
 * and by captured pixels. Each test configures a system through Add, steps whole frames at sixty a
 * second, and compares the result with what rate, life and gravity predict. The screen and camera
 * are set so that one world unit is one pixel, which makes positions easy to convert.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Window.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class ParticleTest : public EngineTest {
protected:
    // An orthographic size of 50 is half the view's height, so a world point (x, y) appears at
    // pixel (50 + x, 50 - y).
    ParticleTest() {
        Screen::SetSize(100, 100);
        camera->orthographicSize = 50;
    }

    // The settings are applied inside AddComponent, before the system starts, so the first burst
    // already uses them.
    static Handle<ParticleSystem> Add(const Callback<void(ParticleSystem&)>& configure) {
        return SceneObject::Create("Emitter")->AddComponent<ParticleSystem>(
            [&](ParticleSystem& system) { configure(system); });
    }

    Window window{Window::Kind::Headless, ""};
    Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

TEST_F(ParticleTest, BurstsEmitsAtItsRateAndLetsItsParticlesLiveOut) {
    const auto system = Add([](ParticleSystem& system) {
        system.burst = 5;
        system.rate = 30;
        system.duration = 0.5f;
        system.loop = false;
        system.life = {1, 1};
    });
    // The burst is there before any frame. Half a second at 30 a second adds 15, making 20. After
    // one second the 5 of the burst have died and 15 remain, and the last are gone half a second
    // later.
    EXPECT_EQ(system->ParticleCount(), 5);
    Step(30);
    EXPECT_EQ(system->ParticleCount(), 20);
    EXPECT_FALSE(system->IsEmitting());
    Step(30);
    EXPECT_EQ(system->ParticleCount(), 15);
    Step(30);
    EXPECT_FALSE(system->IsAlive());

    system->loop = true;
    // A rate of 30 with a life of one second would keep about 30 alive, so it is the limit that
    // holds the count at 12.
    system->maxParticles = 12;
    system->Play();
    Step(60);
    EXPECT_EQ(system->ParticleCount(), 12);
    system->Stop();
    // Stop ends the emission but lets the living particles finish. One frame more than their life
    // of one second is enough.
    Step(61);
    EXPECT_EQ(system->ParticleCount(), 0);
}

// Falling red squares, seen by the camera, that fade out with their life and with the renderer's colour.
TEST_F(ParticleTest, FallsFadesAndIsDrawnWhereItFlies) {
    const auto system = Add([](ParticleSystem& system) {
        system.burst = 1;
        system.rate = 0;
        system.speed = {0, 0};
        system.gravity = {0, -60};
        system.size = {16, 16};
        system.life = {2, 2};
        system.colors = {Color::Bytes(255, 0, 0)};
        system.alphaOverLife = {{{0, 1}, {0.5f, 1, Ease::Linear}, {1, 0, Ease::Linear}}};
    });
    system->Owner()->SetLocalPosition(Vec2(0, 30));
    // The burst made by Add started at the origin, so the system is played again from its new
    // place. World y 30 is pixel row 20.
    system->Play();
    const auto at = [&](int x, int y) { return window.Capture().At(x, y); };
    EXPECT_EQ(at(50, 20), (Pixel{255, 0, 0, 255}));
    Step(60);
    // 30 units down from y 30 within a second; in world space it stays when its emitter moves.
    system->Owner()->SetLocalPosition(Vec2(-40, 30));
    EXPECT_EQ(at(50, 20), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(at(50, 50).r, 255);
    // After 1.5 seconds the fall is 60 * 1.5 * 1.5 / 2 = 67.5, so y is -37.5, near row 88. That is
    // 0.75 of the life, halfway down the fade, hence about half of 255.
    Step(30);
    EXPECT_NEAR(at(50, 88).r, 128, 3);
    // The renderer's colour multiplies the particle's own at drawing time, so no frame is needed
    // for it to show.
    system->color = Color::White().WithAlpha(0);
    EXPECT_EQ(at(50, 88), (Pixel{0, 0, 0, 255}));
}

// What a look at the screen measures is where each particle is drawn: in the world, with its emitter when it keeps
// to it, and nothing once it no longer shows.
TEST_F(ParticleTest, DrawnQuadsAreWhereTheParticlesShow) {
    const auto system = Add([](ParticleSystem& system) {
        system.burst = 1;
        system.rate = 0;
        system.speed = {0, 0};
        system.size = {16, 16};
        system.life = {2, 2};
        system.worldSpace = false;
        system.alphaOverLife = {{{0, 1}, {0.5f, 1, Ease::Linear}, {0.75f, 0, Ease::Linear}}};
    });
    system->Owner()->SetLocalPosition(Vec2(10, 30));
    system->Play();
    // Requires exactly one quad and returns the rectangle around its corners, starting from an
    // empty one at the first corner so that the origin is not drawn in.
    const auto box = [&] {
        const std::vector<Quad> quads = system->DrawnQuads();
        EXPECT_EQ(quads.size(), 1u);
        Rect drawn = Rect::Between(quads.at(0)[0], quads.at(0)[0]);
        for (const Vec2& corner : quads.at(0)) drawn = drawn.Union(Rect::Between(corner, corner));
        return drawn;
    };
    // A paper turned about its upright axis at birth shows narrower than its width.
    const Rect born = box();
    EXPECT_EQ(born.Center(), Vec2(10, 30));
    EXPECT_EQ(born.height, 16);
    EXPECT_GT(born.width, 0);
    EXPECT_LE(born.width, 16);
    EXPECT_EQ(window.Capture().At(60, 20), (Pixel{255, 255, 255, 255}));
    // No frame passes between the move and the next look: a particle that is not in world space
    // follows its emitter at once.
    system->Owner()->SetLocalPosition(Vec2(-20, 0));
    EXPECT_EQ(box().Center(), Vec2(-20, 0));
    // 100 frames are about 0.83 of the two seconds, past the key at 0.75 where the alpha reaches
    // zero. The particle still counts as alive.
    Step(100);
    EXPECT_TRUE(system->DrawnQuads().empty());
    EXPECT_EQ(system->ParticleCount(), 1);
}

TEST_F(ParticleTest, ASeedGivesTheSameFlightAndTheGamesDiceAreLeftAlone) {
    const auto flight = [](int seed) {
        const auto system = Add([seed](ParticleSystem& system) {
            system.burst = 3;
            system.speed = {50, 150};
            system.spread = 180;
            system.seed = seed;
        });
        Step(10);
        const Rect bounds = system->WorldBounds();
        // Each flight removes its system, so that the next one starts with the same scene.
        system->Owner()->Destroy();
        return bounds;
    };
    // The roll is what the shared generator gives first after this seed. Seeding again and flying
    // in between must still yield it, which fails if the particles draw from that generator.
    Random::Seed(7);
    const std::uint64_t roll = Random::Bits();
    Random::Seed(7);
    const Rect first = flight(11);
    EXPECT_EQ(Random::Bits(), roll);
    const Rect again = flight(11);
    EXPECT_EQ(first.x, again.x);
    EXPECT_EQ(first.width, again.width);
    EXPECT_NE(first.width, flight(12).width);
}

}  // namespace
}  // namespace Testing
