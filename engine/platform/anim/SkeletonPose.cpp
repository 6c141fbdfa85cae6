/*
 * Turns the rig and the playing entry's time into bone poses, and from these draws the figure or
 * measures it. Poses come from _Pose, which refills one static buffer shared by all skeletons, so
 * a pose must be used up before another is asked for. They are in the rig's space;
 * _FigureTransform then adds scale, offset and mirroring. Drawing and measuring choose pictures
 * alike, through _PictureOf, and pass over bones whose alpha is not above zero.
 */
#include "platform/anim/Skeleton.h"
#include "platform/render/DrawList.h"

#include <algorithm>

namespace Platform {

struct Skeleton::PosedBone {
    // Changes the bone's own values, before its parent's are applied. Several tracks on one bone
    // add up in their order, except for alpha, where the last one wins.
    void Apply(const Rig::Track& track, float time) {
        if (track.offset) local.position += track.offset.Blended(time);
        if (track.angle) local.rotation += track.angle.Blended(time);
        if (track.scale) local.scale *= track.scale.Blended(time);
        if (track.alpha) alpha = Clamp01(track.alpha.Blended(time));
        if (track.color) color = color * track.color.Blended(time);
    }

    BonePose local;
    float alpha;
    Color color;
    // To the rig's space.
    Affine transform = {};
};

namespace {

constexpr int ReachSamples = 6;
// Of the box's size on each side, for what moves between the samples.
constexpr float ReachMargin = 0.25f;

Rect PictureRect(const Rig::Bone& bone, const Sprite& picture) {
    Vec2 size = picture.size;
    // The smaller ratio keeps the shape: a 200 by 100 picture in a 100 by 100 box becomes 100 by
    // 50. The size test keeps a blank picture from dividing by zero.
    if (bone.size != Vec2(0) && size.x > 0 && size.y > 0) size *= std::min(bone.size.x / size.x, bone.size.y / size.y);
    return {-bone.pivot.x * size.x, -bone.pivot.y * size.y, size.x, size.y};
}

void Include(Rect& bounds, const Rect& more) {
    // An empty box is left out, as joining it would stretch the bounds to wherever it lies.
    if (!more.IsEmpty()) bounds = bounds.IsEmpty() ? more : bounds.Union(more);
}

// The part of a picture's rectangle where its texels show anything; the whole of it where they are not known.
Rect ShownPartOf(const Rect& rect, const Sprite& picture) {
    if (!picture.texture || picture.region.IsEmpty()) return rect;
    Texture& texture = *picture.texture;
    // A picture not drawn yet has its pixels still to be made; once looked over, they are known for good.
    const OpaqueTexels* texels = texture.OpacityOf(0);
    if (!texels) {
        texture.GetLevel(0);
        texels = texture.OpacityOf(0);
    }
    if (!texels) return rect;
    // The region counts from the texture's lower left corner, the texels' rows from its top.
    const float height = static_cast<float>(texels->Size().y);
    const Rect& region = picture.region;
    // Rounded outwards, so that texels partly inside the region count. With a height of 100, a
    // region from y 10 to 30 covers the rows 70 to 90.
    const auto [from, to] = texels->ShownWithin(IVec2(glm::floor(region.x), glm::floor(height - region.Max().y)),
                                                IVec2(glm::ceil(region.Max().x), glm::ceil(height - region.y)));
    if (from.x >= to.x || from.y >= to.y) return {};
    const Vec2 scale = rect.Size() / region.Size();
    // Back from rows to heights: row 90 of 100 is y 10, which is the lower edge of a region that
    // starts there.
    const Vec2 low = rect.Min() + (Vec2(from.x, height - to.y) - region.Min()) * scale;
    const Vec2 high = rect.Min() + (Vec2(to.x, height - from.y) - region.Min()) * scale;
    return Rect::Between(low, high);
}

}  // namespace

std::optional<BonePose> Skeleton::FindBone(std::string_view boneName) const {
    const auto index = rig ? rig->FindBone(boneName) : std::nullopt;
    if (!index) return std::nullopt;
    BonePose pose = _CurrentPose()[*index].local;
    pose.position *= figureScale;
    // Only a root takes the offset, since the bones below it get it through their parents.
    if (rig->bones[*index].parentIndex == Rig::NoParent) pose.position += figureOffset;
    return pose;
}

Rect Skeleton::PoseBounds() const { return _FigureTransform().Bounds(_BoundsOf(_CurrentPose())); }

std::vector<Rect> Skeleton::ShownPictures(const std::vector<std::string>& boneNames) const {
    // Nothing in the loop may ask for another pose, as that would refill the buffer behind this
    // reference.
    const auto& pose = _CurrentPose();
    const Affine figure = _FigureTransform();
    std::vector<Rect> shown;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (!boneNames.empty() && std::ranges::find(boneNames, rig->bones[i].name) == boneNames.end()) continue;
        const Sprite* picture = _PictureOf(rig->bones[i]);
        if (!picture || pose[i].alpha <= 0) continue;
        const Rect part = ShownPartOf(PictureRect(rig->bones[i], *picture), *picture);
        if (!part.IsEmpty()) shown.push_back(figure.Bounds(pose[i].transform.Bounds(part)));
    }
    return shown;
}

Rect Skeleton::Reach() const {
    if (!_current) return PoseBounds();
    if (!_current->_reach) {
        Rect bounds;
        // Both ends are included, which makes seven poses: a 3-second animation is measured every
        // half second from 0 to 3.
        for (int i = 0; i <= ReachSamples; ++i) {
            Include(bounds, _BoundsOf(_Pose(&_current->_animation, _current->AnimationEnd() * i / ReachSamples)));
        }
        const Vec2 margin = bounds.Size() * ReachMargin;
        _current->_reach = Rect::Between(bounds.Min() - margin, bounds.Max() + margin);
    }
    // The kept box is in the rig's space, so scale, offset and mirroring can change without
    // measuring again.
    return _FigureTransform().Bounds(*_current->_reach);
}

void Skeleton::DrawPose(DrawList& list, const Affine& toWorld, Color tint) const {
    const Affine figure = toWorld * _FigureTransform();
    const auto& pose = _CurrentPose();
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Rig::Bone& bone = rig->bones[i];
        const Sprite* picture = _PictureOf(bone);
        if (!picture || pose[i].alpha <= 0) continue;
        // The alpha already includes the parents' share, while the colour is the bone's own and is
        // not passed down.
        const Color color = tint * pose[i].color * Color::White().WithAlpha(pose[i].alpha);
        list.AddSprite(*picture, figure * pose[i].transform, PictureRect(bone, *picture), color);
    }
}

const std::vector<Skeleton::PosedBone>& Skeleton::_Pose(const Rig::Animation* playing, float time) const {
    static std::vector<PosedBone> pose;
    pose.clear();
    if (!rig) return pose;

    for (const Rig::Bone& bone : rig->bones)
        pose.push_back({{bone.at, bone.scale, bone.angle}, bone.alpha, bone.color});
    if (playing) {
        // All tracks come before the transforms below, because a child's transform builds on its
        // parent's finished one.
        for (const Rig::Track& track : playing->tracks) pose.at(track.boneIndex).Apply(track, time);
    }
    for (std::size_t i = 0; i < pose.size(); ++i) {
        PosedBone& bone = pose[i];
        bone.transform = Affine::From(bone.local.position, bone.local.rotation, bone.local.scale);
        // The parent has a lower index, which LinkBones ensures, so its transform and alpha are
        // final by now. Alpha multiplies down the chain: 0.5 under 0.5 shows at 0.25.
        if (const int parent = rig->bones[i].parentIndex; parent != Rig::NoParent) {
            bone.transform = pose[parent].transform * bone.transform;
            bone.alpha *= pose[parent].alpha;
        }
    }
    return pose;
}

const std::vector<Skeleton::PosedBone>& Skeleton::_CurrentPose() const {
    return _current ? _Pose(&_current->_animation, _current->_PoseTime()) : _Pose(nullptr, 0);
}

const Sprite* Skeleton::_PictureOf(const Rig::Bone& bone) const {
    const Ref<Sprite>* own = pictures.Find(bone.slot);
    // A null picture in the figure's own map falls back to the rig's. The result may still be
    // null, for a bone that shows nothing.
    return (own && *own ? *own : bone.picture).Get();
}

Rect Skeleton::_BoundsOf(const std::vector<PosedBone>& pose) const {
    Rect bounds;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Sprite* picture = _PictureOf(rig->bones[i]);
        if (picture && pose[i].alpha > 0)
            Include(bounds, pose[i].transform.Bounds(PictureRect(rig->bones[i], *picture)));
    }
    return bounds;
}

Affine Skeleton::_FigureTransform() const {
    const Vec2 mirror(isMirrored ? -1 : 1, 1);
    // The offset is mirrored as well, so the figure flips about the object's origin: an offset of
    // (3, 1) becomes (-3, 1).
    return Affine::From(figureOffset * mirror, 0, figureScale * mirror);
}

}  // namespace Platform
