#pragma once

#include <cstdint>
#include <vector>

#include "platform/anim/Keys.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

// Small pictures that are born, fly and fade by themselves: confetti, sparks, smoke. A renderer of the world,
// drawn through the draw list among the others, all its particles in one batch. It moves in the Animate phase
// by scaled game time, and rolls dice of its own, so the game's rolls do not depend on what is on screen.
//
// Its `color` tints every particle, and is the way to fade all of them at once. A pair of numbers is a range
// that each particle takes a value of at its birth; the keys "over life" run from 0 at birth to 1 at death.
class ParticleSystem : public Renderer {
public:
    // ---- Emission
    // Null draws plain quads.
    Ref<Sprite> sprite;
    BlendMode blend = BlendMode::Alpha;
    // Plays whenever it becomes live, from the start.
    bool playOnAwake = true;
    // Seconds of one round of emission; 0 or less never ends.
    float duration = 5;
    bool loop = true;
    // A looping system starts as if a round had already passed.
    bool prewarm = false;
    // Each second, and at once at the start of every round.
    float rate = 10;
    int burst = 0;
    int maxParticles = 200;
    // Born anywhere in a box of this size around the object.
    Vec2 area{0, 0};
    // Particles keep to where they were born when the object moves; otherwise they move with it.
    bool worldSpace = true;

    // ---- Motion
    Vec2 life{1, 1};
    Vec2 speed{100, 100};
    // Degrees anticlockwise from the right, and how far either side a particle may set off.
    float direction = 90;
    float spread = 0;
    // Units a second squared, y up.
    Vec2 gravity{0, 0};
    // The share of its speed that a particle loses in a second.
    float drag = 0;
    // Width in units; the height follows the sprite's shape.
    Vec2 size{10, 10};
    Vec2 angle{0, 0};
    // Degrees a second.
    Vec2 spin{0, 0};
    // Turns a second about the particle's upright axis, as paper that tumbles as it falls.
    Vec2 flutter{0, 0};

    // ---- Look
    // One is picked for each particle; none is white.
    std::vector<Color> colors;
    Keys<float> sizeOverLife;
    Keys<Color> colorOverLife;
    Keys<float> alphaOverLife;
    // The dice's seed; 0 takes one from the renderer's serial.
    int seed = 0;

    FIELDS_AFTER(Renderer, sprite, blend, playOnAwake, duration, loop, prewarm, rate, burst, maxParticles, area,
                 worldSpace, life, speed, direction, spread, gravity, drag, size, angle, spin, flutter, colors,
                 sizeOverLife, colorOverLife, alphaOverLife, seed);

    // From the start of a round, with no particles.
    void Play();
    // Emits no more; the particles live out their lives.
    void Stop();
    void Clear();
    bool IsEmitting() const { return _isEmitting; }
    // Emitting, or with particles left.
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return CountOf(_particles); }
    // Runs on for that many seconds at once, at most 10, in frames of the fixed step.
    void Simulate(float seconds);

    // The corners in the world of each particle as it is drawn now, an unseen one left out: what a look at the
    // screen measures of the effect, where its bounds reach over every particle's widest turn.
    std::vector<Quad> DrawnQuads() const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float size = 1;
        float angle = 0;
        float spin = 0;
        float flutter = 0;
        // Turns already made about the upright axis at birth.
        float phase = 0;
        Color color;
    };

    // Each particle that shows, with its corners in the space the particles move in and its tint.
    template <class Visit>
    void _ForEachShown(Visit&& visit) const;

    void _Step();
    void _Advance(float seconds);
    void _Emit(int count);
    float _Roll(Vec2 range);
    Affine _ParticleSpace() const;

    std::vector<Particle> _particles;
    std::uint64_t _dice = 0;
    float _roundTime = 0;
    float _owed = 0;
    bool _isEmitting = false;
    // Around the particles, in the space they move in.
    Rect _reach;
    Ref<Job> _steps;
};

}  // namespace Platform
