#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Rig.h"
#include "platform/base/Listeners.h"

namespace Platform {

class DrawList;

// One playing of an animation.
class TrackEntry : public Object {
public:
    TrackEntry(Ref<Rig> rig, const Rig::Animation& animation, std::string name, bool loop);

    const std::string& AnimationName() const { return _name; }
    // The length of one pass, in seconds.
    float AnimationEnd() const { return _animation.length; }
    bool IsComplete() const { return trackTime >= AnimationEnd(); }

    bool loop;
    float timeScale = 1;
    // Seconds played. A jump skips the events on the way; one to the end completes the entry, paused or not.
    float trackTime = 0;

private:
    friend class Skeleton;
    float _PoseTime() const;
    int _Passes() const;

    // Keeps `_animation` alive.
    Ref<Rig> _rig;
    const Rig::Animation& _animation;
    std::string _name;
    float _delay = 0;
    int _reportedPasses = 0;
    std::optional<Rect> _reach;
};

// A bone in its parent's space.
struct BonePose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
};

// A figure: a rig, its pictures and one track of animation. It is the common half of the components
// SkeletonAnimation (world) and SkeletonGraphic (user interface), whose own colour tints it.
class Skeleton {
public:
    bool IsValid() const { return static_cast<bool>(rig); }

    // Replaces what plays and what is queued. Null, with nothing changed, for a name the rig lacks.
    Ref<TrackEntry> SetAnimation(std::string_view animationName, bool isLooping);
    // Plays `delay` seconds after the entry before it has completed, or at once when nothing plays.
    Ref<TrackEntry> AddAnimation(std::string_view animationName, bool isLooping, float delay = 0);
    const Ref<TrackEntry>& CurrentEntry() const { return _current; }

    // In the current pose, with `figureScale` and `figureOffset` but without mirroring.
    std::optional<BonePose> FindBone(std::string_view boneName) const;
    // Around the pictures of the current pose, in the object's space.
    Rect PoseBounds() const;
    // Around what each picture of the current pose draws, its blank margins left out, in the object's space: where
    // the figure shows, a box a picture. With bone names, only the pictures on those bones.
    std::vector<Rect> ShownPictures(const std::vector<std::string>& boneNames = {}) const;

    // At the end of every pass.
    Listeners<Ref<TrackEntry>> onComplete;
    // An event's text, and its time within the animation.
    Listeners<const std::string&, float> onEvent;
    bool isMirrored = false;

    Ref<Rig> rig;
    // By slot name.
    OrderedMap<std::string, Ref<Sprite>> pictures;
    // This figure's own texts for the rig's events, such as its voice. An empty one drops the event.
    OrderedMap<std::string, std::string> labels;
    float figureScale = 1;
    // Where the rig's origin lies on the object, before mirroring.
    Vec2 figureOffset{0, 0};
    // What plays from the start, if anything.
    std::string animation;
    bool loop = true;

protected:
    ~Skeleton() = default;

    void PlayStartAnimation();
    void DropListeners();
    // One frame on.
    void Advance();
    void DrawPose(DrawList& list, const Affine& toWorld, Color tint) const;
    // A generous box around the playing animation, worked out once for each entry.
    Rect Reach() const;

private:
    struct PosedBone;

    Ref<TrackEntry> _MakeEntry(std::string_view animationName, bool isLooping) const;
    void _RaiseEvents(const Ref<TrackEntry>& entry, float from, float to);

    // Valid until the next call on any skeleton.
    const std::vector<PosedBone>& _Pose(const Rig::Animation* playing, float time) const;
    const std::vector<PosedBone>& _CurrentPose() const;
    const Sprite* _PictureOf(const Rig::Bone& bone) const;
    Rect _BoundsOf(const std::vector<PosedBone>& pose) const;
    Affine _FigureTransform() const;

    Ref<TrackEntry> _current;
    std::vector<Ref<TrackEntry>> _queue;
};

}  // namespace Platform
