/*
 * Paints the picture elements and packs them as textures, with a sprite for each picture that
 * marks its part of the texture. Gradients are collected first, because a picture is built with
 * them at hand. Join then sorts the pictures into groups by bundle and texture, PackGroup lays
 * each group out on pages, and PackPage adds a page's texture and its sprites. Pages refer to
 * pictures by their index in the group, so a group's order must not change after the layout.
 */
#include <fmt/core.h>

#include "pack/Step.h"
#include "pack/pictures/Atlas.h"
#include "pack/pictures/Picture.h"
#include "platform/assets/AssetDecoder.h"
#include "platform/assets/BundleIndex.h"

namespace Pack {

namespace {

// A group without a chosen name goes on to another page when this is full.
constexpr int MaxAtlasSide = 2048;
// A named sheet must fit on one page, so it may be larger.
constexpr int MaxSheetSide = 4096;

// Pictures that share their textures.
struct Group {
    std::string bundle;
    std::string texture;
    // The source chose the texture's name, so there can be only one.
    bool isNamed = false;
    // Never empty once Join is done with the group, so its first picture can give the group's
    // place.
    std::vector<Picture> pictures;
};

Gradients TakeGradients(Packer& packer) {
    Gradients gradients;
    for (const Declaration& defs : packer.TakeElements("defs")) {
        for (const Element& gradient : defs.element.children) {
            packer.Try(gradient.where, [&] {
                if (gradient.tag != "linearGradient" && gradient.tag != "radialGradient")
                    gradient.Fail("expected a gradient");
                // Ids are shared by all the files, so the same id in two of them is a fault and
                // the first gradient stays.
                if (!gradients.emplace(gradient.Require("id"), gradient).second) gradient.Fail("this id is taken");
            });
        }
    }
    return gradients;
}

void Join(OrderedMap<std::string, Group>& groups, Declaration declaration, const Gradients& gradients) {
    const Element& element = declaration.element;
    // A picture marked as a texture gives it its own name, and otherwise the sheet does. With
    // neither, it shares a texture with the other such pictures of its file and bundle.
    const std::string named = element.Read("texture", false) ? element.Require("name") : element.Get("sheet");
    const std::string texture = named.empty() ? fmt::format("{} in {}", declaration.file, declaration.bundle) : named;
    // This moves the element away, so its attributes have to be read above. It also comes before
    // the group is made, so that a picture that fails here leaves no empty group behind.
    Picture picture(std::move(declaration.element), gradients);

    // The line break keeps the two names apart: bundle "a" with "bc" must not meet bundle "ab"
    // with "c".
    const std::string key = declaration.bundle + "\n" + texture;
    groups.TryAdd(key, {.bundle = declaration.bundle, .texture = texture, .isNamed = !named.empty()});
    groups.at(key).pictures.push_back(std::move(picture));
}

// Empty when the picture is faulty.
std::string PaintedPng(Packer& packer, const Picture& picture) {
    std::string png;
    packer.Try(picture.where,
               [&] { png = packer.Cached(picture.CacheKey(), [&] { return picture.Paint().EncodePng(); }); });
    return png;
}

// Empty when any of its pictures is faulty.
std::string PagePng(Packer& packer, const Group& group, const AtlasPage& page) {
    // A lone picture's PNG is used as it is, with no pasting or second encoding.
    if (page.places.size() == 1) return PaintedPng(packer, group.pictures.at(page.places.front().index));

    // Holds the page size and each picture's position and own key, so a change to one picture
    // makes a new page while the others still come from the cache.
    std::string key = fmt::format("atlas {} {}", page.size.x, page.size.y);
    for (const auto& [index, at] : page.places)
        key += fmt::format("\n{} {} {}", at.x, at.y, group.pictures.at(index).CacheKey());
    return packer.Cached(key, [&] {
        Bitmap bitmap(page.size.x, page.size.y);
        bool isWhole = true;
        for (const auto& [index, at] : page.places) {
            const std::string png = PaintedPng(packer, group.pictures.at(index));
            // After a fault the loop still paints the remaining pictures, so that their faults are
            // reported too, but pastes no more. The flag also keeps the empty PNG from being
            // decoded.
            isWhole &= !png.empty();
            if (isWhole) AtlasPage::Paste(bitmap, Bitmap::Decode(png), at);
        }
        return isWhole ? bitmap.EncodePng() : std::string();
    });
}

std::string SpriteBytes(const Picture& picture, const std::string& texture, IVec2 at, int pageHeight) {
    // Positions on a page count down from the top and sprite rectangles up from the bottom. On a
    // page 256 high, a picture 64 high at y 10 has its lower edge at 256 - 10 - 64 = 182.
    const Vec2 lowerLeft(at.x, pageHeight - at.y - picture.pixels.y);
    const Edges& border = picture.border;
    return ToJson(SpriteFile{texture,
                             Rect::Between(lowerLeft, lowerLeft + Vec2(picture.pixels)),
                             picture.size,
                             picture.pivot,
                             {border.left, border.bottom, border.right, border.top}});
}

void PackPage(Packer& packer, const Group& group, const AtlasPage& page, const std::string& texture) {
    // A stand-in for a faulty page spares every user of its sprites an error of its own.
    std::string png = PagePng(packer, group, page);
    packer.Add({.bundle = group.bundle,
                .type = FileType::Texture,
                .name = texture,
                .bytes = png.empty() ? Bitmap(1, 1).EncodePng() : std::move(png),
                .where = group.pictures.front().where,
                .isListed = group.isNamed});
    for (const auto& [index, at] : page.places) {
        const Picture& picture = group.pictures.at(index);
        // Only a named texture is listed and given as the parent, as the other names are made up
        // from the file, bundle and page number.
        packer.Add({.bundle = group.bundle,
                    .type = FileType::Sprite,
                    .name = picture.name,
                    .bytes = SpriteBytes(picture, texture, at, page.size.y),
                    .where = picture.where,
                    .parent = group.isNamed ? texture : ""});
    }
}

void PackGroup(Packer& packer, const Group& group) {
    // Kept in the order of the pictures, because the layout answers with indices into this list.
    std::vector<IVec2> sizes;
    for (const Picture& picture : group.pictures) sizes.push_back(picture.pixels);
    const std::vector<AtlasPage> pages = AtlasPage::LayOut(sizes, group.isNamed ? MaxSheetSide : MaxAtlasSide);
    if (group.isNamed && pages.size() > 1) throw DataError(fmt::format("the sheet \"{}\" is overfull", group.texture));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        PackPage(packer, group, pages[i],
                 group.isNamed ? group.texture : fmt::format("{}, page {}", group.texture, i + 1));
    }
}

void PackPictures(Packer& packer) {
    const Gradients gradients = TakeGradients(packer);
    OrderedMap<std::string, Group> groups;
    for (Declaration& declaration : packer.TakeElements("picture")) {
        packer.Try(declaration.element.where, [&] { Join(groups, std::move(declaration), gradients); });
    }
    for (const auto& [key, group] : groups) {
        packer.Try(group.pictures.front().where, [&] { PackGroup(packer, group); });
    }
}

const Step Pictures("pictures", Stage::Build, PackPictures);

}  // namespace

}  // namespace Pack
