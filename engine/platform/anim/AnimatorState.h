#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Keys.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// What one state does to one object. A property without keys is left alone.
struct AnimatorTrack {
    // Remembers where an object stood before `offset` moved it.
    struct Displacement {
        Handle<SceneObject> object;
        Vec2 rest;
        Vec2 written;
    };
    using Displacements = std::vector<Displacement>;

    float EndTime() const;
    void Apply(SceneObject& object, float time, Displacements& displacements) const;

    // Null: the animator's own object.
    Handle<SceneObject> target;
    Keys<Vec2> position;
    // From wherever the scene, a layout or code has put the object.
    Keys<Vec2> offset;
    Keys<Vec2> scale;
    Keys<float> angle;
    Keys<Vec2> size;
    // Of a world renderer, or else of the object and all below it.
    Keys<float> alpha;
    Keys<Color> color;
    Keys<bool> active;
    Keys<Ref<Sprite>> sprite;
    FIELDS(target, position, offset, scale, angle, size, alpha, color, active, sprite);
};

struct AnimatorState {
    // Leaves the state as soon as that trigger or bool is set.
    struct Transition {
        std::string when;
        std::string to;
        FIELDS(when, to);
    };

    float Length() const;

    std::string name;
    // In seconds; left out, the time of the last key.
    std::optional<float> length;
    bool loop = false;
    // A trigger that leads here from any state.
    std::string trigger;
    // The state that follows when this one has played through, but not before `when` (if given) is set.
    std::string next;
    std::string when;
    std::vector<Transition> transitions;
    std::vector<AnimatorTrack> tracks;
    FIELDS(name, length, loop, trigger, next, when, transitions, tracks);
};

}  // namespace Platform
