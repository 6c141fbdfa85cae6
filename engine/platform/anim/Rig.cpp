/*
 * Reads a rig from JSON and resolves its names into indexes, so that posing can go by index.
 * FromJson fills the fields, links the bones, then links each animation's tracks to them. A name
 * that does not fit throws a DataError with its line, so a returned rig is fully linked. The
 * decoder leads here from a file's raw bytes.
 */
#include "platform/anim/Rig.h"

#include <fmt/core.h>

#include "platform/assets/AssetDecoder.h"
#include "platform/render/Sprite.h"

namespace Platform {

namespace {

class PictureContext final : public ReadContext {
public:
    explicit PictureContext(Ref<AssetSource> source) : _source(std::move(source)) { isStrict = true; }

    Ref<Object> Resolve(const Json& name, const ObjectKind& kind) override {
        // Without a source, too, the name counts as unknown, so a missing picture stops the load.
        if (const Ref<Asset> found = _source ? _source->FindAsset(name.AsString(), kind) : nullptr) return found;
        throw DataError(fmt::format("unknown picture \"{}\"", name.AsString()), name.Line());
    }

private:
    Ref<AssetSource> _source;
};

int LineOf(const Json& list, std::size_t index) {
    return index < list.Items().size() ? list.Items()[index].Line() : list.Line();
}

void LinkBones(Rig& rig, const Json& sources) {
    for (int index = 0; index < CountOf(rig.bones); ++index) {
        Rig::Bone& bone = rig.bones[index];
        const int line = LineOf(sources, index);
        // FindBone gives the first match, so a bone that finds another index than its own repeats
        // an earlier name.
        if (rig.FindBone(bone.name) != index) throw DataError(fmt::format("a second bone \"{}\"", bone.name), line);
        if (bone.slot.empty()) bone.slot = bone.name;
        if (bone.parent.empty()) continue;
        bone.parentIndex = rig.FindBone(bone.parent).value_or(index);
        // A missing parent falls back to the bone's own index, so this one test also catches a
        // bone that names itself or a later one: bone 2 with parent 4 is refused. Posing goes
        // through the bones once and needs parents first.
        if (bone.parentIndex >= index) throw DataError(fmt::format("no earlier bone \"{}\"", bone.parent), line);
    }
}

void LinkAnimation(const Rig& rig, Rig::Animation& animation, int line) {
    float lastKey = animation.events.EndTime();
    for (Rig::Track& track : animation.tracks) {
        const auto bone = rig.FindBone(track.bone);
        if (!bone) throw DataError(fmt::format("unknown bone \"{}\"", track.bone), line);
        track.boneIndex = *bone;
        lastKey = std::max({lastKey, track.offset.EndTime(), track.angle.EndTime(), track.scale.EndTime(),
                            track.alpha.EndTime(), track.color.EndTime()});
    }
    // Events count too: with the last track key at 1.2 and an event at 1.5, the length becomes
    // 1.5.
    if (animation.length == 0) animation.length = lastKey;
    // Playback divides by the length. The negated test refuses NaN as well as zero and less.
    if (!(animation.length > 0)) throw DataError("an animation needs a length", line);
}

const AssetDecoder Rigs(Rig::FileType, [](AssetFile file) -> Ref<Asset> {
    return Rig::FromJson(Json::Parse(file.bytes), file.source);
});

}  // namespace

Ref<Rig> Rig::FromJson(const Json& json, const Ref<AssetSource>& source) {
    const auto rig = Make<Rig>();
    PictureContext context(source);
    ReadJson(json, *rig, context);
    LinkBones(*rig, json["bones"]);
    for (std::size_t index = 0; index < rig->animations.size(); ++index) {
        LinkAnimation(*rig, rig->animations[index], LineOf(json["animations"], index));
    }
    return rig;
}

std::optional<int> Rig::FindBone(std::string_view boneName) const {
    const auto found = std::ranges::find(bones, boneName, &Bone::name);
    return found == bones.end() ? std::nullopt : std::optional<int>(found - bones.begin());
}

const Rig::Animation* Rig::FindAnimation(std::string_view animationName) const {
    const auto found = std::ranges::find_if(animations, [&](const Animation& animation) {
        return std::ranges::find(animation.name, animationName) != animation.name.end();
    });
    // Points into `animations`, so it holds only while the rig lives and that list is unchanged.
    return found == animations.end() ? nullptr : &*found;
}

std::vector<std::string> Rig::AnimationNames() const {
    std::vector<std::string> names;
    for (const Animation& animation : animations)
        names.insert(names.end(), animation.name.begin(), animation.name.end());
    return names;
}

}  // namespace Platform
