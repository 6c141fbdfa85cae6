#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Keys.h"
#include "platform/scene/Asset.h"

namespace Platform {

// The bones and animations of a kind of figure. Many figures share one and bring their own pictures.
class Rig : public Asset {
public:
    static constexpr const char* FileType = "rig";
    static constexpr int NoParent = -1;

    struct Bone {
        std::string name;
        // An earlier bone; empty for a root.
        std::string parent;
        Vec2 at{0, 0};
        float angle = 0;
        Vec2 scale{1, 1};
        // Passed on to the bones below.
        float alpha = 1;

        // The bone shows the figure's picture of this name (its own name when empty), or else `picture`.
        std::string slot;
        Ref<Sprite> picture;
        // The box that the picture is fitted into, keeping its shape; zero for its own size.
        Vec2 size{0, 0};
        // The point of the picture that lies on the bone, from (0, 0) at the lower left to (1, 1).
        Vec2 pivot{0.5f, 0.5f};
        Color color;
        FIELDS(name, parent, at, angle, scale, alpha, slot, picture, size, pivot, color);

        int parentIndex = NoParent;
    };

    // `offset` and `angle` add to the bone's own, `scale` and `color` multiply it, `alpha` replaces it.
    struct Track {
        std::string bone;
        Keys<Vec2> offset;
        Keys<float> angle;
        Keys<Vec2> scale;
        Keys<float> alpha;
        Keys<Color> color;
        FIELDS(bone, offset, angle, scale, alpha, color);

        int boneIndex = 0;
    };

    struct Animation {
        // Several names may share one motion.
        std::vector<std::string> name;
        // In seconds; left out, the time of the last key.
        float length = 0;
        Keys<std::string> events;
        std::vector<Track> tracks;
        FIELDS(name, length, events, tracks);
    };

    // Reads the FIELDS, with pictures from the source. Throws DataError, with the line.
    static Ref<Rig> FromJson(const Json& json, const Ref<AssetSource>& source);

    std::optional<int> FindBone(std::string_view boneName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
    std::vector<std::string> AnimationNames() const;

    // In drawing order, back to front.
    std::vector<Bone> bones;
    std::vector<Animation> animations;
    FIELDS(bones, animations);
};

}  // namespace Platform
