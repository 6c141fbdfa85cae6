/*
 * Makes touch masks out of finished art: one hit map for each named figure, and one template for
 * each numbered sheet of pictures. Both kinds of asset are added with a short recipe as their
 * bytes and a derive function, which looks up the art in the asset source and returns a second
 * function that computes the real content. Hit maps are added one by one, but the pack elements
 * are first gathered by sheet number, since a sheet's template needs all its pictures together.
 */
#include <map>

#include "objects/drawing/PackObject.h"
#include "objects/drawing/SpineComponents.h"
#include "pack/Step.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/AssetDecoder.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Template.h"

namespace Pack {

namespace {

using MrlApp::Parts::HitBits;
using MrlApp::Parts::HitMap;
using MrlApp::Parts::PackObject;
using MrlApp::Parts::PackObjectsComponent;

// Raise it when the same art should give other touch data.
constexpr int MaskVersion = 1;
// Fainter pixels, such as a painted shadow, take no touch.
constexpr int SolidAlpha = 96;
// An animation is solid wherever one of these poses is.
constexpr int PoseSamples = 3;

// `density` pixels to a bit, each way.
HitBits BitsOf(const Bitmap& picture, int density, HitBits::BitOrder order) {
    // Reads one pixel for each bit, the first of its block, with no averaging: at density 2, bit
    // (3, 1) is set by pixel (6, 2). The division drops a partial block at the far edge, which
    // keeps the reads inside the picture.
    return HitBits::Build(picture.Size() / density, order,
                          [&](int x, int y) { return picture.At(x * density, y * density).a >= SolidAlpha; });
}

template <class T>
Ref<T> Need(const Ref<AssetSource>& source, const std::string& name) {
    // Throws where the asset is missing, so callers use the result without a null check.
    if (const Ref<T> asset = source->Find<T>(name)) return asset;
    throw DataError(fmt::format("unknown {} \"{}\"", TypeName(typeid(T)), name));
}

// ---- <hit-map name figure>

// A figure outside any scene.
struct Model final : Skeleton {
    // Takes only what is needed to draw, so the animations set below run on this model's own
    // tracks and leave the figure as it was.
    explicit Model(const Skeleton& figure) {
        rig = figure.rig;
        pictures = figure.pictures;
        figureScale = figure.figureScale;
        figureOffset = figure.figureOffset;
    }

    template <class Visit>
    void ForEachPose(const Rig::Animation& animation, Visit visit) {
        const Ref<TrackEntry> entry = SetAnimation(animation.name.at(0), false);
        for (int sample = 0; sample < PoseSamples; ++sample) {
            // The poses lie at 0, 1/3 and 2/3 of the length and never at its end: a length of 1.5
            // is sampled at 0, 0.5 and 1.
            entry->trackTime = animation.length * static_cast<float>(sample) / PoseSamples;
            visit();
        }
    }

    HitMap::Hit HitOf(const Rig::Animation& animation) {
        // The poses are run through twice, first to learn how far they reach together and then to
        // draw them over each other on one canvas of that size. The optional starts empty so that
        // the union begins with the first pose's bounds and not with a rectangle at the origin.
        std::optional<Rect> reach;
        ForEachPose(animation, [&] { reach = reach.value_or(PoseBounds()).Union(PoseBounds()); });
        // Rounds outwards to whole pixels so that no edge is cut off: a reach from -10.4 to 5.2
        // becomes -11 to 6, which is 17 pixels. A reach with no extent still gets a canvas of one
        // pixel.
        const Vec2 corner = glm::floor(reach->Min());
        const IVec2 size = glm::max(glm::ceil(reach->Max()) - corner, 1.f);

        DrawList list;
        list.Begin(size);
        // The shift by the corner moves the reach to start at the canvas's origin. The rectangle
        // returned with the bits keeps the unshifted coordinates.
        ForEachPose(animation, [&] { DrawPose(list, {.origin = -corner}, Color::White()); });
        const auto canvas = Make<Texture>(size.x, size.y);
        canvas->SetDrawing(list);
        return {animation.name, Rect::Between(corner, corner + Vec2(size)), BitsOf(canvas->Read(), 1, HitMap::Order)};
    }
};

std::string HitMapBytes(const Skeleton& figure) {
    Model model(figure);
    std::vector<HitMap::Hit> hits;
    for (const Rig::Animation& animation : model.rig->animations) hits.push_back(model.HitOf(animation));
    return Json(Json::Members{{"hits", ToJsonValue(hits)}}).Dump();
}

void PackHitMap(Packer& packer, const Declaration& declaration) {
    const Element& element = declaration.element;
    element.Allow("name figure");
    PackedAsset asset{.bundle = declaration.bundle,
                      .type = HitMap::FileType,
                      .name = element.Require("name"),
                      .bytes = std::to_string(MaskVersion),
                      .where = element.where,
                      .isListed = false};
    // The name is copied into the function, which can run after the declaration is gone. The inner
    // function likewise holds its own reference to the figure.
    asset.derive = [name = element.Require("figure")](const Ref<AssetSource>& source) {
        const Ref<SkeletonAnimation> figure =
            Need<Template>(source, name)->Prototype()->GetComponent<SkeletonAnimation>();
        return [figure] { return HitMapBytes(*figure); };
    };
    packer.Add(std::move(asset));
}

// ---- <pack sheet id picture>

using SheetSprites = std::map<int, Ref<Sprite>>;

// Pixels to a unit, judged by the width alone: a region 200 wide for a size of 100 gives 2. A
// sprite shown at more than twice its pixels rounds to 0, which SheetBytes refuses.
int DensityOf(const Sprite& sprite) { return RoundToInt(sprite.region.width / sprite.size.x); }

MrlApp::Parts::Pack PackOf(int id, const Sprite& sprite) {
    // The corners are laid around the middle of the sprite whatever its pivot, so a 40 by 20
    // sprite runs from (-20, -10) to (20, 10). Where that middle lies in the sprite's local space
    // is given apart, as the centre.
    const Quad verts = CornersOf(Rect::Between(sprite.size / -2.f, sprite.size / 2.f)), uvs = CornersOf(sprite.Uv());
    const Vec2 centre = sprite.LocalRect().Center();
    return {{verts.begin(), verts.end()},
            {uvs.begin(), uvs.end()},
            id,
            centre.x,
            centre.y,
            static_cast<std::int16_t>(RoundToInt(sprite.size.x)),
            static_cast<std::int16_t>(RoundToInt(sprite.size.y))};
}

std::string SheetBytes(const SheetSprites& sprites) {
    // The map is sorted, so the picture with the lowest id sets the texture and density that the
    // others must match.
    const Sprite& first = *sprites.begin()->second;
    const int density = DensityOf(first);
    std::vector<MrlApp::Parts::Pack> packs;
    for (const auto& [id, sprite] : sprites) {
        // The sheet has one material and one mask, so a sprite from another texture or scale would
        // not fit them. A density of 0 must be stopped here, as the sizes below are divided by it.
        if (sprite->texture != first.texture || DensityOf(*sprite) != density || density < 1) {
            throw DataError(
                fmt::format("\"{}\" needs the sheet and the whole-numbered scale of \"{}\"", sprite->name, first.name));
        }
        packs.push_back(PackOf(id, *sprite));
    }
    const Json fields =
        Json::Members{{"packs", ToJsonValue(packs)},
                      {"material", first.texture->name},
                      {"texWidth", first.texture->Width() / density},
                      {"texHeight", first.texture->Height() / density},
                      {"hitMaps", ToJsonValue(BitsOf(first.texture->Read(), density, PackObjectsComponent::Order))}};
    Json components = Json::Array();
    components.Append(Json::Members{{"type", "PackObjectsComponent"}, {"fields", fields}});
    return Json(Json::Members{{"components", components}}).Dump();
}

struct Sheet {
    // The place of the first pack element that names this sheet.
    Location where = 0;
    // By sprite id.
    std::map<int, std::string> pictures;
};

void PackSheet(Packer& packer, int number, const Sheet& sheet) {
    // Lists the mask version, then each id with its picture, such as "1 3 cup 7 jug". The map
    // sorts the ids, so the order of the elements in the source makes no difference to it.
    std::string recipe = std::to_string(MaskVersion);
    for (const auto& [id, picture] : sheet.pictures) recipe += fmt::format(" {} {}", id, picture);
    PackedAsset asset{.bundle = PackObject::AssetBundleName,
                      .type = FileType::Template,
                      .name = PackObject::SheetName(number),
                      .bytes = Json(recipe).Dump(),
                      .where = sheet.where};
    // Finding the sprites comes before any mask is made, so an unknown picture fails in this outer
    // function. The inner one keeps the sprites alive through its own copy of the map.
    asset.derive = [sheet](const Ref<AssetSource>& source) {
        SheetSprites sprites;
        for (const auto& [id, picture] : sheet.pictures) sprites[id] = Need<Sprite>(source, picture);
        return [sprites] { return SheetBytes(sprites); };
    };
    packer.Add(std::move(asset));
}

void PackDrawnObjects(Packer& packer) {
    for (const Declaration& declaration : packer.TakeElements("hit-map")) {
        packer.Try(declaration.element.where, [&] { PackHitMap(packer, declaration); });
    }

    std::map<int, Sheet> sheets;
    for (const Declaration& declaration : packer.TakeElements("pack")) {
        const Element& element = declaration.element;
        packer.Try(element.where, [&] {
            element.Allow("sheet id picture");
            // An existing sheet is left as it is, with its first place. An element without a sheet
            // or id counts as number 0.
            Sheet& sheet = sheets.try_emplace(element.Read("sheet", 0), Sheet{.where = element.where}).first->second;
            // A repeated id leaves the first picture in its place and faults only this element.
            if (!sheet.pictures.emplace(element.Read("id", 0), element.Require("picture")).second)
                element.Fail("this id is taken");
        });
    }
    for (const auto& [number, sheet] : sheets) PackSheet(packer, number, sheet);
}

const Step DrawnObjects("drawn objects", Stage::Build, PackDrawnObjects);

}  // namespace

}  // namespace Pack
