/*
 * Emits particles, moves them and turns them into tinted quads. _Advance does all the motion, for
 * the frame step as well as for Simulate, and ends by measuring the box that LocalBounds reports.
 * Positions are kept in the world or in the object's own space, as worldSpace says, and drawing
 * applies the matching transform. All rolls come from one generator state that Play seeds, so a
 * fixed seed with the same settings and steps repeats the effect.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/AnimationStep.h"
#include "platform/base/Time.h"

namespace Platform {

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180;
constexpr float TurnsToRadians = 2 * std::numbers::pi_v<float>;
// A prewarm or a simulation runs at most this long at once, so that a long duration costs no more than that.
constexpr float LongestSimulation = 10;

// Small, fast and the same everywhere.
std::uint64_t NextBits(std::uint64_t& state) {
    // Relies on unsigned arithmetic, which wraps on overflow by the rules of the language.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Vec2 Turned(Vec2 vector, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {vector.x * c - vector.y * s, vector.x * s + vector.y * c};
}

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _steps = EveryAnimationStep(Bind(this, &ParticleSystem::_Step));
    // Otherwise particles left from before the pause go on where they were, as OnDisable does not
    // remove them.
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    StopAndClear(_steps);
}

void ParticleSystem::Play() {
    // Seeded anew at every Play, so with a seed other than 0 each start rolls the same values.
    _dice = seed != 0 ? static_cast<std::uint64_t>(seed) : Serial() + 1;
    _particles.clear();
    _roundTime = 0;
    _owed = 0;
    _isEmitting = true;
    // Comes before the prewarm, so the first burst ages through the simulated time like everything
    // else.
    _Emit(burst);
    // Simulate cuts this at its own limit: a round of 30 seconds is prewarmed by 10.
    if (prewarm && loop && duration > 0) Simulate(duration);
}

void ParticleSystem::Stop() { _isEmitting = false; }

// Emission is left as it is, so a playing system goes on to fill up again.
void ParticleSystem::Clear() {
    _particles.clear();
    _reach = {};
}

void ParticleSystem::Simulate(float seconds) {
    // The last pass runs only what is left, which may be less than a full step. Zero or negative
    // seconds run nothing.
    for (float left = std::min(seconds, LongestSimulation); left > 0; left -= Time::Step)
        _Advance(std::min(left, Time::Step));
}

void ParticleSystem::_Step() { _Advance(Time::Delta()); }

float ParticleSystem::_Roll(Vec2 range) {
    // The top 24 bits over 2^24 give a value from 0 to just under 1, which a float holds exactly.
    // A bit pattern is drawn even when both ends of the range are equal, so narrowing one range
    // does not shift the rolls that follow.
    const float unit = static_cast<float>(NextBits(_dice) >> 40) / static_cast<float>(1 << 24);
    return range.x + (range.y - range.x) * unit;
}

Affine ParticleSystem::_ParticleSpace() const { return worldSpace ? Affine{} : Owner()->WorldTransform(); }

void ParticleSystem::_Emit(int count) {
    // Births above the limit are dropped. The count turns negative if maxParticles was lowered
    // below the number alive, and the loop then does nothing.
    count = std::min(count, maxParticles - CountOf(_particles));
    for (int i = 0; i < count; ++i) {
        Particle& particle = _particles.emplace_back();
        const Vec2 born(_Roll({-area.x / 2, area.x / 2}), _Roll({-area.y / 2, area.y / 2}));
        const float heading = (direction + _Roll({-spread, spread})) * DegreesToRadians;
        Vec2 velocity = Vec2(std::cos(heading), std::sin(heading)) * _Roll(speed);
        // A world particle takes on the object's transform once, at birth, for position and
        // velocity; its size and angle stay as rolled.
        if (worldSpace) {
            particle.position = Owner()->ToWorld(born);
            velocity = Owner()->WorldTransform().ApplyToVector(velocity);
        } else {
            particle.position = born;
        }
        particle.velocity = velocity;
        // At least one step, so that age over life in _ForEachShown does not divide by zero.
        particle.life = std::max(_Roll(life), Time::Step);
        particle.size = _Roll(size);
        particle.angle = _Roll(angle);
        particle.spin = _Roll(spin);
        particle.flutter = _Roll(flutter);
        particle.phase = _Roll({0, 1});
        particle.color = colors.empty() ? Color::White() : colors[NextBits(_dice) % colors.size()];
    }
}

void ParticleSystem::_Advance(float seconds) {
    if (seconds <= 0) return;
    // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The floor at 0 stops a strong drag
    // from turning particles round.
    const float keep = std::max(0.f, 1 - drag * seconds);
    for (Particle& particle : _particles) {
        // Lands exactly on life despite rounding, so the particle is removed in the step in which
        // it is due and not one later.
        particle.age = AdvanceTime(particle.age, seconds, particle.life);
        particle.velocity = (particle.velocity + gravity * seconds) * keep;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before emission, so that the dead make room under maxParticles.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (_isEmitting) {
        // Fractions carry over: a rate of 10 at 60 steps a second owes a sixth of a particle each
        // step, so about every sixth step bears one.
        _owed += rate * seconds;
        const int due = FloorToInt(_owed);
        // Taken off in full even if _Emit drops some at the limit, so a full system does not make
        // up for them later in one rush.
        _owed -= static_cast<float>(due);
        _Emit(due);
        _roundTime = AdvanceTime(_roundTime, seconds, duration);
        if (duration > 0 && _roundTime >= duration) {
            if (loop) {
                // Keeps what ran over: at 5.01 of 5 seconds the next round starts at 0.01 and
                // stays in time.
                _roundTime -= duration;
                _Emit(burst);
            } else {
                _isEmitting = false;
            }
        }
    }

    if (_particles.empty()) {
        _reach = {};
        return;
    }
    float widest = 0;
    Vec2 low = _particles.front().position, high = low;
    for (const Particle& particle : _particles) {
        widest = std::max(widest, particle.size);
        low = glm::min(low, particle.position);
        high = glm::max(high, particle.position);
    }
    // The sprite's shape and the keys of size may make a particle larger than its width.
    const Vec2 margin(widest * 2);
    _reach = Rect::Between(low - margin, high + margin);
}

Rect ParticleSystem::LocalBounds() const {
    if (_particles.empty()) return {};
    // Callers expect the object's own space, so a box measured in the world is taken back through
    // the inverse transform.
    return worldSpace ? Owner()->WorldTransform().Inverse().Bounds(_reach) : _reach;
}

template <class Visit>
void ParticleSystem::_ForEachShown(Visit&& visit) const {
    // Without a sprite, or with one of no width, the quad is square, which also avoids a division
    // by zero.
    const float aspect = sprite && sprite->size.x > 0 ? sprite->size.y / sprite->size.x : 1;
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.life;
        const float width = particle.size * (sizeOverLife ? sizeOverLife.Blended(t) : 1);
        // The cosine narrows the picture: 0 turns show the full width, a quarter turn shows none,
        // and half a turn gives -1, which swaps left and right.
        const float turn = std::cos((particle.phase + particle.flutter * particle.age) * TurnsToRadians);
        const Vec2 half(width / 2 * turn, width * aspect / 2);
        // The tints multiply, so an alpha of 0 in any one of them hides the particle.
        Color tint = color * particle.color;
        if (colorOverLife) tint = tint * colorOverLife.Blended(t);
        if (alphaOverLife) tint.a *= alphaOverLife.Blended(t);
        // Left out of the drawing only; the particle still ages and counts towards maxParticles.
        if (tint.a <= 0 || half.x == 0) continue;
        const float radians = particle.angle * DegreesToRadians;
        const Quad corners{particle.position + Turned({-half.x, -half.y}, radians),
                           particle.position + Turned({half.x, -half.y}, radians),
                           particle.position + Turned({half.x, half.y}, radians),
                           particle.position + Turned({-half.x, half.y}, radians)};
        visit(corners, tint);
    }
}

std::vector<Quad> ParticleSystem::DrawnQuads() const {
    std::vector<Quad> drawn;
    // The owner has to be checked before _ParticleSpace, which uses it unchecked for particles in
    // the object's space.
    if (!Owner() || !Owner()->IsActive() || !IsEnabled()) return drawn;
    const Affine space = _ParticleSpace();
    _ForEachShown([&](const Quad& corners, const Color&) {
        Quad world;
        for (std::size_t i = 0; i < corners.size(); ++i) world[i] = space.Apply(corners[i]);
        drawn.push_back(world);
    });
    return drawn;
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    list.SetBlend(blend);
    const Affine space = _ParticleSpace();
    Texture* texture = sprite ? sprite->texture.Get() : nullptr;
    const Quad uvs = CornersOf(sprite ? sprite->Uv() : Rect{0, 0, 1, 1});
    // The corners are handed over in particle space together with their transform, whereas
    // DrawnQuads applies it itself.
    _ForEachShown([&](const Quad& corners, const Color& tint) { list.AddQuad(texture, space, corners, uvs, tint); });
}

}  // namespace Platform
