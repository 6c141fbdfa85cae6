/*
 * Samples the keyed properties of a track at one time, writes them to a scene object, and works
 * out how long a state lasts. A position is set outright, while an offset is added to a resting
 * place remembered in the list that the caller passes in and has to keep between calls. Color,
 * alpha and sprite go to whichever fitting components the object has.
 */
#include "platform/anim/AnimatorState.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Platform {

namespace {

// Offsets never pile up, because each is added to rest. With rest 100 and offset 10 it writes 110;
// if a layout then sets 150, that becomes the rest, and an offset of 12 gives 162.
void Displace(SceneObject& object, Vec2 offset, AnimatorTrack::Displacements& displacements) {
    const Vec2 position = object.AnchoredPosition();
    auto known = std::ranges::find_if(displacements, [&](const auto& other) { return other.object == &object; });
    // A new entry starts with rest and written alike, so the loop below finds no foreign move. The
    // iterator is taken from insert, as growth invalidates the old one.
    if (known == displacements.end()) known = displacements.insert(known, {&object, position, position});
    // Somebody else has moved it meanwhile. Layouts often set only one axis.
    for (int axis = 0; axis < 2; ++axis) {
        if (position[axis] != known->written[axis]) known->rest[axis] = position[axis];
    }
    known->written = known->rest + offset;
    object.SetAnchoredPosition(known->written);
}

// A canvas is a renderer too, but fades as the user interface does.
Handle<Renderer> WorldRenderer(const SceneObject& object) {
    return object.GetComponent<Canvas>() ? nullptr : object.GetComponent<Renderer>();
}

void SetAlpha(SceneObject& object, float alpha) {
    if (const auto renderer = WorldRenderer(object)) {
        renderer->color.a = alpha;
    } else {
        // An object without a world renderer gains a CanvasGroup the first time it is faded.
        object.GetOrAddComponent<CanvasGroup>()->alpha = alpha;
    }
}

void SetColor(const SceneObject& object, Color color) {
    if (const auto graphic = object.GetComponent<Graphic>()) graphic->color = color;
    if (const auto renderer = WorldRenderer(object)) renderer->color = color;
}

void SetSprite(const SceneObject& object, const Ref<Sprite>& sprite) {
    if (const auto image = object.GetComponent<Image>()) image->sprite = sprite;
    if (const auto renderer = object.GetComponent<SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace

float AnimatorTrack::EndTime() const {
    return std::max({position.EndTime(), offset.EndTime(), scale.EndTime(), angle.EndTime(), size.EndTime(),
                     alpha.EndTime(), color.EndTime(), active.EndTime(), sprite.EndTime()});
}

void AnimatorTrack::Apply(SceneObject& object, float time, Displacements& displacements) const {
    if (position) object.SetAnchoredPosition(position.Blended(time));
    // Comes after position, so that a keyed position that differs from the last written one is
    // taken as the new rest.
    if (offset) Displace(object, offset.Blended(time), displacements);
    if (scale) object.SetLocalScale(Vec3(scale.Blended(time), 1));
    if (angle) object.SetLocalEulerAngles({0, 0, angle.Blended(time)});
    if (size) object.SetSize(size.Blended(time));
    // Comes before alpha, because it replaces the renderer's whole color and would undo a keyed
    // alpha.
    if (color) SetColor(object, color.Blended(time));
    // An easing that overshoots can blend past 0 or 1.
    if (alpha) SetAlpha(object, Clamp01(alpha.Blended(time)));
    if (sprite) SetSprite(object, sprite.Held(time));
    // Comes last, so that game code run by the activation finds the track's other properties
    // already set.
    if (active) object.SetActive(active.Held(time));
}

float AnimatorState::Length() const {
    if (length) return *length;
    // Tracks that end at 0.25 and 0.4 give 0.4. Without any keys the length is 0, and the state
    // has run out at once.
    float lastKey = 0;
    for (const AnimatorTrack& track : tracks) lastKey = std::max(lastKey, track.EndTime());
    return lastKey;
}

}  // namespace Platform
