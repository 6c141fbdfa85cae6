// What a player sees.

#include "drive/Touch.h"
#include "drive/View.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OpaqueTexels.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "platform/ui/web/WebView.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <tuple>

namespace Drive {

namespace {

void Wait(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()] { return View::Find(path).empty() ? "it is not visible" : ""; });
}

void Gone(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()] { return View::Find(path).empty() ? "" : "it is still visible"; });
}

void Blocked(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()] {
        const auto found = View::Find(path);
        const bool isOpen =
            std::ranges::any_of(found, [](const auto& object) { return View::ReachOf(object).point.has_value(); });
        return found.empty() ? "it is not visible" : isOpen ? "it takes taps" : "";
    });
}

// With `once` it looks at the screen as it stands: what shows only for a while cannot pass it by going.
void Count(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const int wanted = RoundToInt(arguments.Number());
    const auto counted = [path, wanted]() -> std::string {
        const int count = CountOf(View::Find(path));
        return count == wanted ? "" : fmt::format("{} are visible", count);
    };
    if (!arguments.Take("once")) return journey.Await(counted);
    if (const std::string found = counted(); !found.empty()) throw Failure(path + ": " + found);
}

void Expect(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const bool isExact = arguments.Take("is");
    const bool isAbsent = !isExact && arguments.Take("not");
    const std::string wanted = arguments.Rest();
    journey.Await([&]() -> std::string {
        std::vector<std::string> texts;
        for (const Handle<SceneObject>& object : View::Find(path)) texts.push_back(View::TextOf(*object));
        if (texts.empty()) return "it is not visible";
        const bool isThere = std::ranges::any_of(
            texts, [&](const std::string& text) { return isExact ? text == wanted : Strings::Contains(text, wanted); });
        return isThere != isAbsent ? "" : "it says \"" + Strings::Join(texts, "\", \"") + "\"";
    });
}

// On the screen, across: where a text's letter boundary stands.
float CaretX(const Text& text, int position) {
    const Rect local = text.Owner()->LocalRect();
    const Rect shown = UiQuery::ScreenRect(*text.Owner());
    const float x = text.Layout().CaretRect(position).x;
    return shown.x + x * (local.width > 0 ? shown.width / local.width : 1);
}

// Whether the caret stands within the hint's letters, rather than before or after them.
bool CaretAmongLetters(const Text& drawer, int position, const Text& hint) {
    const int letters = CountOf(hint.Layout().Glyphs());
    if (letters == 0) return false;
    const float at = CaretX(drawer, position);
    return CaretX(hint, 0) + 1 < at && at < CaretX(hint, letters) - 1;
}

// Where the next letter goes, as the blinking caret shows it: `none` for a field that nothing typed would reach.
void Caret(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string wanted = arguments.Word();
    journey.Await([&]() -> std::string {
        std::vector<std::string> seen;
        for (const Handle<SceneObject>& object : View::Find(path)) {
            const auto field = object->GetComponent<InputField>();
            if (!field || !field->textComponent) continue;
            const auto hint = field->placeholder && field->placeholder->IsActive()
                                  ? field->placeholder->GetComponent<Text>()
                                  : nullptr;
            // The field's own text, or its grey words while it is empty.
            const Handle<Text> drawer = hint && hint->caret ? hint : field->textComponent;
            const std::optional<Text::Caret>& caret = drawer->caret;
            const bool drawn = field->IsFocused() && caret;
            std::string at = drawn ? std::to_string(caret->position) : "none";
            if (drawn && hint && CaretAmongLetters(*drawer, caret->position, *hint)) at += ", among its grey words";
            if (at == wanted) return {};
            seen.push_back(at);
        }
        if (seen.empty()) return "no input field is visible";
        return "its caret is at " + Strings::Join(seen, ", ");
    });
}

// How much of its track a gauge's fill covers on the screen: what a player reads off it, whatever its value says.
// The track is the fill's parent, which a fill at the full value spans.
void Filled(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    journey.Await([path, wanted = arguments.Number()]() -> std::string {
        std::vector<std::string> shares;
        for (const Handle<SceneObject>& object : View::Find(path)) {
            const auto slider = object->GetComponent<Slider>();
            const auto& fill = slider ? slider->fill : nullptr;
            const auto track = fill ? fill->Parent() : nullptr;
            const float width = track ? UiQuery::ScreenRect(*track).width : 0;
            if (width <= 0) continue;
            const float share = fill->IsActive() ? 100 * UiQuery::ScreenRect(*fill).width / width : 0;
            if (std::abs(share - wanted) <= 2) return "";
            shares.push_back(fmt::format("{:.0f} %", share));
        }
        return shares.empty() ? "no gauge is visible" : "it is filled to " + Strings::Join(shares, ", ");
    });
}

// On the screen: a text by the letters it draws, anything else by its rectangle.
Rect DrawnRect(const SceneObject& object) {
    const auto text = object.GetComponent<Text>();
    if (!text || text->GetText().empty()) return UiQuery::ScreenRect(object);
    const Vec2 origin = object.LocalRect().Min();
    const Rect letters = text->Layout().Bounds();
    return UiQuery::WorldToScreen(object).Bounds(
        object.WorldTransform().Bounds(Rect::Between(origin + letters.Min(), origin + letters.Max())));
}

// Where a camera that draws into a texture shows a picture of the world: through the visible raw image that shows
// that texture, as alchemy's cauldron stands on the screen only as the picture its own camera took.
std::optional<Rect> ThroughRawImage(const Camera& camera, const Rect& world) {
    const Vec2 size = camera.targetTexture->Size();
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    const Rect pixels = camera.WorldToScreen().Bounds(world);
    if (pixels.Intersection(Rect::Between({0, 0}, size)).IsEmpty()) return std::nullopt;
    for (const Handle<SceneObject>& root : Scene::AllRoots()) {
        for (const Handle<RawImage>& image : root->GetComponentsInChildren<RawImage>()) {
            if (image->texture != camera.targetTexture || !UiQuery::IsVisible(*image->Owner())) continue;
            const Rect shown = UiQuery::ScreenRect(*image->Owner());
            const Rect uv = image->uvRect;
            if (uv.width == 0 || uv.height == 0) continue;
            const auto place = [&](Vec2 pixel) {
                return Vec2{shown.x + (pixel.x / size.x - uv.x) / uv.width * shown.width,
                            shown.y + (pixel.y / size.y - uv.y) / uv.height * shown.height};
            };
            return Rect::Between(place(pixels.Min()), place(pixels.Max()));
        }
    }
    return std::nullopt;
}

// Where a picture of the world lands on the screen: through the camera that draws it there, as the farm's own
// camera draws the farm, which the main one, looking elsewhere, does not, or through the raw image that shows what a
// camera drew into a texture.
Rect WorldOnScreen(const Rect& world, const SceneObject& owner) {
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    const auto cameras = Camera::AllLive();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if ((*camera)->targetTexture || !(*camera)->SeesLayer(owner.layer)) continue;
        const Rect shown = (*camera)->WorldToScreen().Bounds(world);
        if (!shown.Intersection(screen).IsEmpty()) return shown;
    }
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!(*camera)->targetTexture || !(*camera)->SeesLayer(owner.layer)) continue;
        const std::optional<Rect> shown = ThroughRawImage(**camera, world);
        if (shown && !shown->Intersection(screen).IsEmpty()) return *shown;
    }
    return UiQuery::WorldToScreen(owner).Bounds(world);
}

Rect FigureOnScreen(const Renderer& renderer) { return WorldOnScreen(renderer.WorldBounds(), *renderer.Owner()); }

// Each quad of a textured mesh cut to its drawn texels, in the renderer's own space: a placed thing of the farm, a
// bench or a preview of it, is a quad of a sheet with wide blank margins. A quad whose texels are not known counts
// whole; a mesh not made of quads, by its bounds.
std::vector<Rect> ShownQuads(MeshRenderer& renderer) {
    const Mesh& mesh = renderer.mesh;
    const auto& at = mesh.vertices;
    const auto& uvs = mesh.uvs;
    if (at.empty() || at.size() % 4 != 0 || uvs.size() != at.size()) return {mesh.Bounds()};
    const OpaqueTexels* texels = nullptr;
    if (renderer.texture) {
        texels = renderer.texture->OpacityOf(0);
        if (!texels) {
            renderer.texture->GetLevel(0);
            texels = renderer.texture->OpacityOf(0);
        }
    }
    std::vector<Rect> shown;
    for (std::size_t first = 0; first < at.size(); first += 4) {
        const Vec2* corners = at.data() + first;
        const Vec2* uv = uvs.data() + first;
        Rect whole = Rect::Between(corners[0], corners[0]), texture = Rect::Between(uv[0], uv[0]);
        for (int i = 1; i < 4; ++i) {
            whole = whole.Union(Rect::Between(corners[i], corners[i]));
            texture = texture.Union(Rect::Between(uv[i], uv[i]));
        }
        // The quad's uv to its place, by three of its corners: a sheet may hold a picture turned or mirrored.
        const Vec2 a = uv[1] - uv[0], b = uv[3] - uv[0];
        const float determinant = a.x * b.y - b.x * a.y;
        if (!texels || std::abs(determinant) < 1e-9f) {
            shown.push_back(whole);
            continue;
        }
        const Vec2 p = corners[1] - corners[0], q = corners[3] - corners[0];
        const auto place = [&](Vec2 point) {
            const Vec2 d = point - uv[0];
            const float s = (d.x * b.y - b.x * d.y) / determinant, t = (a.x * d.y - d.x * a.y) / determinant;
            return corners[0] + p * s + q * t;
        };
        // The uv counts from the texture's lower left corner, the texels' rows from its top.
        const Vec2 size = Vec2(texels->Size());
        const Vec2 low = texture.Min(), high = texture.Max();
        const auto [from, to] =
            texels->ShownWithin(IVec2(std::floor(low.x * size.x), std::floor((1 - high.y) * size.y)),
                                IVec2(std::ceil(high.x * size.x), std::ceil((1 - low.y) * size.y)));
        if (from.x >= to.x || from.y >= to.y) continue;
        const Vec2 shownLow(from.x / size.x, 1 - to.y / size.y), shownHigh(to.x / size.x, 1 - from.y / size.y);
        Rect part = Rect::Between(place(shownLow), place(shownLow));
        for (const Vec2& corner : {shownHigh, Vec2(shownLow.x, shownHigh.y), Vec2(shownHigh.x, shownLow.y)})
            part = part.Union(Rect::Between(place(corner), place(corner)));
        shown.push_back(part.Intersection(whole));
    }
    return shown;
}

// What a figure's pictures show on the screen, a box a picture cut to its drawn texels: the frames of her pictures
// reach far beside her and below her feet, so a box round them crosses what stands clear of her.
std::vector<Rect> ShownOnScreen(const SceneObject& object, const std::vector<std::string>& boneNames = {}) {
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    std::vector<Rect> shown;
    for (const auto& part : object.GetComponentsInChildren<SkeletonAnimation>()) {
        const SceneObject& owner = *part->Owner();
        for (const Rect& picture : part->ShownPictures(boneNames)) {
            // A rig hides a picture it does not show now, a closed eye, by moving it far off.
            const Rect rect = WorldOnScreen(owner.WorldTransform().Bounds(picture), owner);
            if (!rect.Intersection(screen).IsEmpty()) shown.push_back(rect);
        }
    }
    for (const auto& part : object.GetComponentsInChildren<SkeletonGraphic>()) {
        const SceneObject& owner = *part->Owner();
        for (const Rect& picture : part->ShownPictures(boneNames))
            shown.push_back(UiQuery::WorldToScreen(owner).Bounds(owner.WorldTransform().Bounds(picture)));
    }
    // A figure of the world drawn as quads of a sheet, which has no bones to name.
    if (!shown.empty() || !boneNames.empty()) return shown;
    for (const auto& part : object.GetComponentsInChildren<MeshRenderer>()) {
        const SceneObject& owner = *part->Owner();
        if (!owner.IsActive() || part->color.a <= 0 || !owner.WorldRect().IsEmpty()) continue;
        for (const Rect& picture : ShownQuads(*part)) {
            const Rect rect = WorldOnScreen(owner.WorldTransform().Bounds(picture), owner);
            if (!rect.Intersection(screen).IsEmpty()) shown.push_back(rect);
        }
    }
    return shown;
}

// A figure of the world, which has no rectangle of its own, by the box around the meshes that its pictures draw.
Rect FigureRect(const SceneObject& object) {
    Rect drawn;
    if (!object.WorldRect().IsEmpty()) return drawn;
    for (const auto& renderer : object.GetComponentsInChildren<Renderer>()) {
        const Rect rect = FigureOnScreen(*renderer);
        // An empty slot of a figure, as an accessory not worn, draws nothing where it lies.
        if (rect.IsEmpty()) continue;
        drawn = drawn.IsEmpty() ? rect : drawn.Union(rect);
    }
    // A skeleton on a canvas, as a burst of sparkles, by the pictures of the pose it stands in now.
    for (const auto& skeleton : object.GetComponentsInChildren<SkeletonGraphic>()) {
        const Rect pose = skeleton->PoseBounds();
        if (pose.IsEmpty()) continue;
        const SceneObject& owner = *skeleton->Owner();
        const Rect rect = UiQuery::WorldToScreen(owner).Bounds(owner.WorldTransform().Bounds(pose));
        drawn = drawn.IsEmpty() ? rect : drawn.Union(rect);
    }
    return drawn;
}

std::string Beyond(const Rect& inner, const Rect& outer, float margin) {
    const float left = inner.x - outer.x, right = outer.Max().x - inner.Max().x;
    const float bottom = inner.y - outer.y, top = outer.Max().y - inner.Max().y;
    const float least = std::min({left, right, bottom, top});
    if (least >= margin) return "";
    const char* side = least == left ? "left" : least == right ? "right" : least == top ? "top" : "bottom";
    return fmt::format("{:.0f} px from the {} edge", least, side);
}

using Objects = std::vector<Handle<SceneObject>>;
// What is wrong between what two paths name, or nothing.
using PairCheck = Callback<std::string(const Objects&, const Objects&)>;

// A list fills its cells a few a frame, so what the two paths name has to stay the same this long before the last
// of them counts as come.
constexpr int SettledFrames = 10;

// Until the check passes on all that the two paths name: passing at the first frame that both show would look at
// the first few cells of a list and miss the rest.
void AwaitSettled(Journey& journey, const std::string& first, const std::string& second, const PairCheck& check) {
    Objects lastThese, lastThose;
    int settledFor = 0;
    journey.Await([&]() -> std::string {
        Objects these = View::Find(first), those = View::Find(second);
        settledFor = these == lastThese && those == lastThose ? settledFor + 1 : 0;
        lastThese = std::move(these);
        lastThose = std::move(those);
        if (lastThese.empty()) return first + " is not visible";
        if (lastThose.empty()) return second + " is not visible";
        if (std::string found = check(lastThese, lastThose); !found.empty()) return found;
        if (settledFor < SettledFrames)
            return fmt::format("{} {} and {} {} are visible, and more may still come", CountOf(lastThese), first,
                               CountOf(lastThose), second);
        return "";
    });
}

// The object and every visible picture or text below it: an icon that hangs out of its pill's rectangle is drawn as
// much as the pill is. A figure of the world counts whole, by its own meshes.
Objects DrawnParts(const Handle<SceneObject>& object) {
    Objects parts{object};
    if (!FigureRect(*object).IsEmpty()) return parts;
    for (const Handle<Graphic>& graphic : object->GetComponentsInChildren<Graphic>()) {
        const Handle<SceneObject> owner = graphic->Owner();
        if (owner == object || graphic->color.a <= 0 || !UiQuery::IsVisible(*owner)) continue;
        // An empty label draws nothing.
        if (const auto* text = dynamic_cast<const Text*>(&*graphic); text && text->GetText().empty()) continue;
        if (std::ranges::find(parts, owner) == parts.end()) parts.push_back(owner);
    }
    return parts;
}

// "Pill/Icon" for a part below what the path named.
std::string NamedPart(const Handle<SceneObject>& named, const Handle<SceneObject>& part) {
    return part == named ? named->name : named->name + "/" + part->name;
}

// What a plain picture draws, for `apart ... drawn`: the tour's arrow, turned aslant to point up at a tab from
// between two cards, leaves the corners of its box empty, and so do the emoji in their frames.
struct DrawnPicture {
    const OpaqueTexels* texels = nullptr;
    // The sprite's texels, x from the left and rows from the top, as from and to.
    IVec2 from{0}, to{0};
    Rect local;
    // From the object's own space to the screen's.
    Affine toScreen;

    // A texel's corner on the screen.
    Vec2 At(Vec2 texel) const {
        const Vec2 share = (texel - Vec2(from)) / Vec2(to - from);
        return toScreen.Apply({local.x + share.x * local.width, local.Max().y - share.y * local.height});
    }
    bool IsTurned() const {
        constexpr float Square = 1e-3f;
        return std::abs(toScreen.xAxis.y) > Square || std::abs(toScreen.yAxis.x) > Square;
    }
};

// Only a whole picture whose texels are known, stretched over its rectangle or kept to its shape within it as the
// image draws it; a sliced frame or a picture filled in part counts by its rectangle.
std::optional<DrawnPicture> PictureOf(const SceneObject& object) {
    const auto image = object.GetComponent<Image>();
    if (!image || !image->sprite || !image->sprite->texture || image->sprite->HasBorder() || image->fillAmount < 1)
        return std::nullopt;
    const Sprite& sprite = *image->sprite;
    const OpaqueTexels* texels = sprite.texture->OpacityOf(0);
    if (!texels) {
        sprite.texture->GetLevel(0);
        texels = sprite.texture->OpacityOf(0);
    }
    if (!texels) return std::nullopt;
    const int rows = texels->Size().y;
    DrawnPicture picture{texels, IVec2(std::lround(sprite.region.x), rows - std::lround(sprite.region.Max().y)),
                         IVec2(std::lround(sprite.region.Max().x), rows - std::lround(sprite.region.y)),
                         object.LocalRect(), UiQuery::WorldToScreen(object) * object.WorldTransform()};
    if (picture.from.x >= picture.to.x || picture.from.y >= picture.to.y) return std::nullopt;
    if (const Vec2 size = sprite.size; image->preserveAspect && size.x > 0 && size.y > 0) {
        const Rect& whole = picture.local;
        const Vec2 half = size * std::min(whole.width / size.x, whole.height / size.y) / 2.f;
        picture.local = Rect::Between(whole.Center() - half, whole.Center() + half);
    }
    return picture;
}

// The box round what it draws on the screen; the whole box for a picture with too many holes.
Rect DrawnBox(const DrawnPicture& picture) {
    const auto [low, high] = picture.texels->ShownWithin(picture.from, picture.to);
    if (low.x >= high.x || low.y >= high.y) return {};
    Rect box = Rect::Between(picture.At(Vec2(low)), picture.At(Vec2(low)));
    for (const Vec2& corner : {Vec2(high), Vec2(low.x, high.y), Vec2(high.x, low.y)})
        box = box.Union(Rect::Between(picture.At(corner), picture.At(corner)));
    return box;
}

// Whether the segment from a to b passes through the rectangle's inside.
bool SegmentCrosses(Vec2 a, Vec2 b, const Rect& rect) {
    float enter = 0, leave = 1;
    const Vec2 step = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        const float low = axis == 0 ? rect.x : rect.y, high = axis == 0 ? rect.Max().x : rect.Max().y;
        if (std::abs(step[axis]) < 1e-6f) {
            if (a[axis] <= low || a[axis] >= high) return false;
            continue;
        }
        float near = (low - a[axis]) / step[axis], far = (high - a[axis]) / step[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter >= leave) return false;
    }
    return true;
}

// A turned picture's drawn texels, row by row along its own rows, against what the other shows: its box leaves
// wide empty corners there.
bool TurnedCrosses(const DrawnPicture& picture, const Rect& other) {
    if (!picture.texels->KeepsShownRuns()) return DrawnBox(picture).Overlaps(other);
    for (int y = picture.from.y; y < picture.to.y; ++y) {
        for (const OpaqueTexels::Run& run : picture.texels->ShownRuns(y)) {
            const int begin = std::max<int>(run.begin, picture.from.x), end = std::min<int>(run.end, picture.to.x);
            if (begin < end && SegmentCrosses(picture.At({begin, y + 0.5f}), picture.At({end, y + 0.5f}), other))
                return true;
        }
    }
    return false;
}

// For `drawn`, whether two parts whose rectangles meet draw anything there: a plain picture by its drawn texels, a
// text by its letters.
bool DrawnOverlaps(const SceneObject& one, const SceneObject& other, float gap) {
    const auto mine = PictureOf(one), theirs = PictureOf(other);
    const auto box = [](const SceneObject& object, const std::optional<DrawnPicture>& picture) {
        if (picture) return DrawnBox(*picture);
        return UiQuery::ShownRect(object).Intersection(DrawnRect(object));
    };
    const Rect theirBox = box(other, theirs), myBox = box(one, mine);
    const Rect around{theirBox.x - gap, theirBox.y - gap, theirBox.width + 2 * gap, theirBox.height + 2 * gap};
    if (myBox.IsEmpty() || theirBox.IsEmpty() || !myBox.Overlaps(around)) return false;
    if (mine && mine->IsTurned()) return TurnedCrosses(*mine, around);
    if (theirs && theirs->IsTurned()) {
        return TurnedCrosses(*theirs, {myBox.x - gap, myBox.y - gap, myBox.width + 2 * gap, myBox.height + 2 * gap});
    }
    return true;
}

// By the rectangles that the masks and the screen leave of them: a text's box counts, not only its letters, unless
// the step asks for its letters; with `drawn`, what each part draws, a plain picture by its drawn texels.
void Apart(Journey& journey, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const bool isByLetters = arguments.Take("letters");
    const bool isDrawn = arguments.Take("drawn");
    // Waiting passes while one of them slides away: `once` looks at the screen as it stands, at rest.
    const bool isOnce = arguments.Take("once");
    // Touching is not apart where a word meets a button: GAP pixels must lie between them.
    const float gap = arguments.Number(0);
    const auto overlap = [isByLetters, isDrawn, gap](const Objects& these, const Objects& those) -> std::string {
        // A text below what the path names counts by its letters: a label's box wider than its word draws nothing
        // where it reaches out.
        const auto area = [isByLetters](const SceneObject& object, bool isNamed) {
            if (const Rect figure = FigureRect(object); !figure.IsEmpty()) return figure;
            const Rect shown = UiQuery::ShownRect(object);
            return isByLetters || !isNamed ? shown.Intersection(DrawnRect(object)) : shown;
        };
        for (const Handle<SceneObject>& one : these) {
            for (const Handle<SceneObject>& other : those) {
                if (one->IsWithin(other) || other->IsWithin(one)) continue;
                for (const Handle<SceneObject>& mine : DrawnParts(one)) {
                    for (const Handle<SceneObject>& theirsPart : DrawnParts(other)) {
                        const Rect drawn = area(*mine, mine == one), theirs = area(*theirsPart, theirsPart == other);
                        if (drawn.IsEmpty() || theirs.IsEmpty()) continue;
                        const Rect around = {drawn.x - gap, drawn.y - gap, drawn.width + 2 * gap,
                                             drawn.height + 2 * gap};
                        if (!around.Overlaps(theirs)) continue;
                        if (isDrawn && !DrawnOverlaps(*mine, *theirsPart, gap)) continue;
                        return fmt::format(
                            "{} ({:.0f} {:.0f} {:.0f}x{:.0f}) overlaps {} ({:.0f} {:.0f} {:.0f}x{:.0f}), or "
                            "comes within {} pixels of it",
                            NamedPart(one, mine), drawn.x, drawn.y, drawn.width, drawn.height,
                            NamedPart(other, theirsPart), theirs.x, theirs.y, theirs.width, theirs.height, gap);
                    }
                }
            }
        }
        return "";
    };
    if (!isOnce) return AwaitSettled(journey, first, second, overlap);
    const Objects these = View::Find(first), those = View::Find(second);
    if (these.empty()) throw Failure(first + " is not visible");
    if (those.empty()) throw Failure(second + " is not visible");
    if (const std::string found = overlap(these, those); !found.empty()) throw Failure(found);
}

// A list right under its tabs: each object of the first starts below the foot of the lowest of the second, and no
// more than GAP pixels below it, so that no empty band lies between them. With `letters`, a text of the first starts
// where its letters do: a tall box can stand right under a picture and still draw its words far below it.
void Under(Journey& journey, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const bool isByLetters = arguments.Take("letters");
    const float gap = arguments.Number();
    const auto area = [isByLetters](const SceneObject& object) {
        const Rect shown = UiQuery::ShownRect(object);
        return isByLetters ? shown.Intersection(DrawnRect(object)) : shown;
    };
    AwaitSettled(journey, first, second, [gap, area](const Objects& these, const Objects& those) -> std::string {
        // Rectangles count y up from the screen's foot.
        float foot = std::numeric_limits<float>::max();
        for (const Handle<SceneObject>& other : those) foot = std::min(foot, UiQuery::ShownRect(*other).y);
        for (const Handle<SceneObject>& one : these) {
            const float band = foot - area(*one).Max().y;
            if (band < 0)
                return fmt::format("{} reaches {:.0f} px above the foot of what stands over it", one->name, -band);
            if (band > gap)
                return fmt::format("{} starts {:.0f} px below the foot of what stands over it", one->name, band);
        }
        return "";
    });
}

// A grid at its panel's left: each object of the first starts right of the left edge of the second, and no more
// than GAP pixels right of it, so that no empty column lies at the panel's left.
void AtLeft(Journey& journey, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const float gap = arguments.Number();
    AwaitSettled(journey, first, second, [gap](const Objects& these, const Objects& those) -> std::string {
        float edge = std::numeric_limits<float>::max();
        for (const Handle<SceneObject>& other : those) edge = std::min(edge, UiQuery::ShownRect(*other).x);
        for (const Handle<SceneObject>& one : these) {
            const float band = UiQuery::ShownRect(*one).x - edge;
            if (band < 0) return fmt::format("{} starts {:.0f} px left of the edge it stands in", one->name, -band);
            if (band > gap) return fmt::format("{} starts {:.0f} px right of the edge it stands in", one->name, band);
        }
        return "";
    });
}

// Looking once, as both stand: what a curtain hides is drawn below it.
void Over(Journey&, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const auto orderOf = [](const std::string& path) {
        const Objects found = View::Find(path);
        if (found.empty()) throw Failure(path + " is not visible");
        const auto canvas = found.front()->GetComponentInParent<Canvas>();
        if (!canvas) throw Failure(path + " is on no canvas");
        return canvas->sortingOrder;
    };
    const int above = orderOf(first), below = orderOf(second);
    if (above <= below) throw Failure(fmt::format("{} is drawn at {}, not over {} at {}", first, above, second, below));
}

// Every visible text at or below it draws its letters within its own rectangle, give or take a pixel.
void Fits(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()]() -> std::string {
        const auto found = View::Find(path);
        if (found.empty()) return "it is not visible";
        for (const Handle<SceneObject>& object : found) {
            for (const Handle<Text>& text : object->GetComponentsInChildren<Text>()) {
                const SceneObject& owner = *text->Owner();
                if (text->GetText().empty() || !UiQuery::IsVisible(owner)) continue;
                const std::string beyond = Beyond(DrawnRect(owner), UiQuery::ScreenRect(owner), -1);
                if (!beyond.empty()) return fmt::format("{} runs out of its box, {}", owner.name, beyond);
            }
        }
        return "";
    });
}

// Waits until the visible texts with words at or below every path of the line pass the check; a path that shows
// nothing, or paths that show no words, are named instead.
void AwaitTexts(Journey& journey, Arguments& arguments,
                std::function<std::string(const std::vector<Handle<Text>>&)> check) {
    std::vector<std::string> paths{arguments.Word()};
    while (!arguments.IsEmpty()) paths.push_back(arguments.Word());
    journey.Await([paths, check = std::move(check)]() -> std::string {
        std::vector<Handle<Text>> texts;
        for (const std::string& path : paths) {
            const auto found = View::Find(path);
            if (found.empty()) return fmt::format("{} is not visible", path);
            for (const Handle<SceneObject>& object : found) {
                for (const Handle<Text>& text : object->GetComponentsInChildren<Text>()) {
                    if (!text->GetText().empty() && UiQuery::IsVisible(*text->Owner())) texts.push_back(text);
                }
            }
        }
        if (texts.empty()) return "no words are visible there";
        return check(texts);
    });
}

// Every visible text at or below it draws at one size: a row of tabs whose longer word was shrunk to fit reads
// unevenly.
void OneSize(Journey& journey, Arguments& arguments) {
    AwaitTexts(journey, arguments, [](const std::vector<Handle<Text>>& texts) -> std::string {
        std::vector<std::pair<std::string, float>> sizes;
        for (const Handle<Text>& text : texts) sizes.emplace_back(text->ShownText(), text->Layout().FontSize());
        for (const auto& [words, size] : sizes) {
            if (std::abs(size - sizes.front().second) > 0.5f)
                return fmt::format("\"{}\" draws at {:.1f} and \"{}\" at {:.1f}", sizes.front().first,
                                   sizes.front().second, words, size);
        }
        return "";
    });
}

// Every visible text at or below it draws at its own size: best fit shrank none of them to fit, as a banner's words
// that read at half its size. With `once` it looks at the screen as it stands: a wait would pass once the next,
// shorter words came.
void OwnSize(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const bool isOnce = arguments.Take("once");
    const auto shrunk = [path]() -> std::string {
        bool isAny = false;
        for (const Handle<SceneObject>& object : View::Find(path)) {
            for (const Handle<Text>& text : object->GetComponentsInChildren<Text>()) {
                if (text->GetText().empty() || !UiQuery::IsVisible(*text->Owner())) continue;
                isAny = true;
                const float drawn = text->Layout().FontSize();
                if (drawn < text->fontSize - 0.5f)
                    return fmt::format("\"{}\" draws at {:.1f} of its {:.1f}", text->ShownText(), drawn,
                                       text->fontSize);
            }
        }
        return isAny ? "" : "no words are visible there";
    };
    if (!isOnce) return journey.Await(shrunk);
    if (const std::string found = shrunk(); !found.empty()) throw Failure(path + ": " + found);
}

// Every visible text at or below the paths drawn in one hand: the same weight, and all outlined or none, as the words
// of one row.
void OneLook(Journey& journey, Arguments& arguments) {
    AwaitTexts(journey, arguments, [](const std::vector<Handle<Text>>& texts) -> std::string {
        struct Look {
            std::string words;
            bool bold;
            bool outlined;
        };
        std::vector<Look> looks;
        for (const Handle<Text>& text : texts) looks.push_back({text->ShownText(), text->bold, text->outlineWidth > 0});
        const auto describe = [](const Look& look) {
            return fmt::format("\"{}\" {}{}", look.words, look.bold ? "bold" : "plain",
                               look.outlined ? " outlined" : "");
        };
        for (const Look& look : looks) {
            if (look.bold != looks.front().bold || look.outlined != looks.front().outlined)
                return fmt::format("{} beside {}", describe(looks.front()), describe(look));
        }
        return "";
    });
}

// Every visible text at or below the paths drawn in one colour, by its own and the groups above it: a field's value
// in the ink of words typed into a field beside it, not in its pale hint's.
void OneInk(Journey& journey, Arguments& arguments) {
    AwaitTexts(journey, arguments, [](const std::vector<Handle<Text>>& texts) -> std::string {
        const auto inkOf = [](const Text& text) {
            Color ink = text.color;
            ink.a *= CanvasGroup::AlphaAt(*text.Owner());
            return ink;
        };
        const auto describe = [](const Text& text, const Color& ink) {
            return fmt::format("\"{}\" ({:.0f} {:.0f} {:.0f} at {:.0f} %)", text.ShownText(), 255 * ink.r, 255 * ink.g,
                               255 * ink.b, 100 * ink.a);
        };
        const Color first = inkOf(*texts.front());
        for (const Handle<Text>& text : texts) {
            const Color ink = inkOf(*text);
            const float off = std::max({std::abs(ink.r - first.r), std::abs(ink.g - first.g), std::abs(ink.b - first.b),
                                        std::abs(ink.a - first.a)});
            if (off > 2.f / 255) return describe(*texts.front(), first) + " beside " + describe(*text, ink);
        }
        return "";
    });
}

// How many lines the longest visible text at or below it runs to: a box that wraps a line of its own shows as one more.
void Lines(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    journey.Await([path, wanted = RoundToInt(arguments.Number())]() -> std::string {
        const auto found = View::Find(path);
        if (found.empty()) return "it is not visible";
        int most = 0;
        for (const Handle<SceneObject>& object : found) {
            for (const Handle<Text>& text : object->GetComponentsInChildren<Text>()) {
                if (text->GetText().empty() || !UiQuery::IsVisible(*text->Owner())) continue;
                most = std::max(most, text->LineCount());
            }
        }
        return most == wanted ? "" : fmt::format("its longest text runs to {} lines", most);
    });
}

// No visible text at or below it leaves one word alone on a line that its box wrapped, as "day." under a full line.
void NoLoneWord(Journey& journey, Arguments& arguments) {
    journey.Await([path = arguments.Word()]() -> std::string {
        const auto found = View::Find(path);
        if (found.empty()) return "it is not visible";
        for (const Handle<SceneObject>& object : found) {
            for (const Handle<Text>& text : object->GetComponentsInChildren<Text>()) {
                if (text->GetText().empty() || !UiQuery::IsVisible(*text->Owner())) continue;
                const auto& glyphs = text->Layout().Glyphs();
                const auto& lines = text->Layout().Lines();
                for (int number = 1; number < CountOf(lines); ++number) {
                    const TextLayout::Line& line = lines[number];
                    // A line that the text itself began is its writer's choice.
                    if (line.glyphCount == 0 || glyphs.at(line.firstGlyph - 1).character == U'\n') continue;
                    const auto begin = glyphs.begin() + line.firstGlyph, end = begin + line.glyphCount;
                    const auto isBlank = [](const TextLayout::Glyph& glyph) {
                        return glyph.character == U' ' || glyph.character == U'\n';
                    };
                    const auto gap = std::find_if(begin, end, isBlank);
                    if (std::all_of(gap, end, isBlank))
                        return fmt::format("{} leaves a word alone on its line {}", text->Owner()->name, number + 1);
                }
            }
        }
        return "";
    });
}

// Each of the first, as `measure` sees it, lies within one of the second, at least MARGIN pixels from its edges; one
// that it can't see fails with `unseen`, and `what` names it in a failure.
void AwaitWithin(Journey& journey, Arguments& arguments, std::function<std::optional<Rect>(const SceneObject&)> measure,
                 std::string unseen, std::string what) {
    const std::string inner = arguments.Word();
    const std::string outer = arguments.Word();
    const float margin = arguments.Number(0);
    AwaitSettled(journey, inner, outer,
                 [outer, margin, measure = std::move(measure), unseen = std::move(unseen), what = std::move(what)](
                     const Objects& these, const Objects& those) -> std::string {
                     for (const Handle<SceneObject>& one : these) {
                         const std::optional<Rect> drawn = measure(*one);
                         if (!drawn) return one->name + unseen;
                         std::string why = "it lies outside";
                         for (const Handle<SceneObject>& other : those) {
                             const Rect around = UiQuery::ScreenRect(*other);
                             if (!around.Overlaps(*drawn)) continue;
                             why = Beyond(*drawn, around, margin);
                             if (why.empty()) break;
                         }
                         if (!why.empty())
                             return fmt::format("{} is not within {}: {}", fmt::format(fmt::runtime(what), one->name),
                                                outer, why);
                     }
                     return "";
                 });
}

// Each of the first lies within one of the second, at least MARGIN pixels from its edges.
void Inside(Journey& journey, Arguments& arguments) {
    AwaitWithin(
        journey, arguments, [](const SceneObject& object) -> std::optional<Rect> { return DrawnRect(object); }, "",
        "{}");
}

// The letters of each of the first stand centred under one of the second's, within SLACK pixels across: a
// description under its title.
void Centred(Journey& journey, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const float slack = arguments.Number(2);
    AwaitSettled(journey, first, second, [slack](const Objects& these, const Objects& those) -> std::string {
        for (const Handle<SceneObject>& one : these) {
            const Rect drawn = DrawnRect(*one);
            std::string why = fmt::format("{} has nothing to stand under", one->name);
            for (const Handle<SceneObject>& other : those) {
                const Rect under = DrawnRect(*other);
                const float off = (drawn.x + drawn.width / 2) - (under.x + under.width / 2);
                if (std::abs(off) <= slack) {
                    why.clear();
                    break;
                }
                why =
                    fmt::format("{} ({:.0f} {:.0f}x{:.0f}) stands {:.0f} pixels off the middle of {} ({:.0f} {:.0f})",
                                one->name, drawn.x, drawn.width, drawn.height, off, other->name, under.x, under.width);
            }
            if (!why.empty()) return why;
        }
        return "";
    });
}

// Whether one of the object's figures has every bone named, whatever it shows on them now.
bool HasBones(const SceneObject& object, const std::vector<std::string>& boneNames) {
    const auto hasAll = [&](const Skeleton& skeleton) {
        return std::ranges::all_of(boneNames,
                                   [&](const std::string& name) { return skeleton.FindBone(name).has_value(); });
    };
    for (const auto& part : object.GetComponentsInChildren<SkeletonAnimation>())
        if (hasAll(*part)) return true;
    for (const auto& part : object.GetComponentsInChildren<SkeletonGraphic>())
        if (hasAll(*part)) return true;
    return false;
}

// No object of the second crosses what the first's figures show, by their pictures' drawn texels (see ShownOnScreen):
// the second by its shown pictures where it is a figure too, else by its rectangle or, with `letters`, its letters.
// With `only`, the figures count only their pictures on the bones named, as her head and not the light behind a banner;
// a figure that shows nothing on bones it has stands clear. With `once unseen`, a first that is not visible or shows
// nothing on the screen, as a wanderer gone out of the view, stands clear too.
void ShownApart(Journey& journey, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const bool isByLetters = arguments.Take("letters");
    // A burst that spreads over her and fades would pass a wait once it has gone: `once` looks as it stands.
    const bool isOnce = arguments.Take("once");
    const bool isUnseenClear = isOnce && arguments.Take("unseen");
    std::vector<std::string> bones;
    if (arguments.Take("only"))
        while (!arguments.IsEmpty()) bones.push_back(arguments.Word());
    const PairCheck crossing = [=](const Objects& these, const Objects& those) -> std::string {
        for (const Handle<SceneObject>& one : these) {
            const std::vector<Rect> figure = ShownOnScreen(*one, bones);
            // Bones that the figure has but shows nothing on now, as a spoon faded out, cross nothing.
            if (figure.empty() && !bones.empty() && HasBones(*one, bones)) continue;
            if (figure.empty() && isUnseenClear) continue;
            if (figure.empty()) return one->name + " shows no picture";
            for (const Handle<SceneObject>& other : those) {
                std::vector<Rect> theirs = ShownOnScreen(*other, bones);
                // A bone misnamed must not pass for one that stands clear.
                if (theirs.empty() && !ShownOnScreen(*other).empty())
                    return other->name + " shows no picture on those bones";
                if (theirs.empty()) {
                    const Rect shown = UiQuery::ShownRect(*other);
                    theirs.push_back(isByLetters ? shown.Intersection(DrawnRect(*other)) : shown);
                }
                for (const Rect& picture : figure) {
                    for (const Rect& area : theirs) {
                        if (one == other || !picture.Overlaps(area)) continue;
                        return fmt::format(
                            "{} ({:.0f} {:.0f} {:.0f}x{:.0f}) crosses what {} shows ({:.0f} {:.0f} "
                            "{:.0f}x{:.0f})",
                            other->name, area.x, area.y, area.width, area.height, one->name, picture.x, picture.y,
                            picture.width, picture.height);
                    }
                }
            }
        }
        return "";
    };
    if (!isOnce) return AwaitSettled(journey, first, second, crossing);
    const Objects these = View::Find(first), those = View::Find(second);
    if (these.empty() && isUnseenClear) return;
    if (these.empty()) throw Failure(first + " is not visible");
    if (those.empty()) throw Failure(second + " is not visible");
    if (const std::string found = crossing(these, those); !found.empty()) throw Failure(found);
}

// What the first's figures show lies within one of the second's rectangles, MARGIN pixels clear of its edges.
void ShownInside(Journey& journey, Arguments& arguments) {
    AwaitWithin(
        journey, arguments,
        [](const SceneObject& object) -> std::optional<Rect> {
            const std::vector<Rect> figure = ShownOnScreen(object);
            if (figure.empty()) return std::nullopt;
            Rect drawn = figure.front();
            for (const Rect& picture : figure) drawn = drawn.Union(picture);
            return drawn;
        },
        " shows no picture", "what {} shows");
}

// Each visible text of the first draws its letters within GAP pixels of what one of the second's figures shows: a
// battle's number by the unit it hit.
void ShownNear(Journey& journey, Arguments& arguments) {
    const std::string first = arguments.Word();
    const std::string second = arguments.Word();
    const float gap = arguments.Number(0);
    AwaitSettled(journey, first, second, [=](const Objects& these, const Objects& those) -> std::string {
        for (const Handle<SceneObject>& one : these) {
            const Rect letters = DrawnRect(*one);
            float nearest = std::numeric_limits<float>::max();
            for (const Handle<SceneObject>& other : those) {
                const std::vector<Rect> figure = ShownOnScreen(*other);
                if (figure.empty()) continue;
                Rect drawn = figure.front();
                for (const Rect& picture : figure) drawn = drawn.Union(picture);
                const float dx = std::max({0.f, drawn.x - letters.Max().x, letters.x - drawn.Max().x});
                const float dy = std::max({0.f, drawn.y - letters.Max().y, letters.y - drawn.Max().y});
                nearest = std::min(nearest, std::max(dx, dy));
            }
            if (nearest > gap) return fmt::format("{} lies {:.0f} px from what {} shows", one->name, nearest, second);
        }
        return "";
    });
}

// The canvas that draws it on its own, or none for what no canvas draws.
Handle<Canvas> SortedCanvasOf(const SceneObject& object) {
    Handle<Canvas> canvas = object.GetComponentInParent<Canvas>();
    while (canvas && !canvas->IsSorted()) {
        const Handle<SceneObject> parent = canvas->Owner()->Parent();
        canvas = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    }
    return canvas;
}

std::optional<int> DrawOrderOf(const SceneObject& object) {
    const Handle<Canvas> canvas = SortedCanvasOf(object);
    return canvas ? std::optional(canvas->sortingOrder) : std::nullopt;
}

// Where it comes in the drawing: two dialogs of one order are drawn as they came, the later over the earlier.
std::optional<std::tuple<int, float, std::uint64_t>> DrawDepthOf(const SceneObject& object) {
    const Handle<Canvas> canvas = SortedCanvasOf(object);
    if (!canvas) return std::nullopt;
    return std::tuple(canvas->sortingOrder, -canvas->Owner()->Position().z, canvas->Serial());
}

// Until every visible object of the first lies under one of the second that covers it and is drawn in front of it:
// what a curtain or a dimming panel hides, whether or not it also keeps touches off.
// Until each visible object of it draws solid, by its own colour and the groups above it, so that no word or picture
// under it shows through: a common message over the words of a dialog.
void Opaque(Journey& journey, Arguments& arguments) {
    // The most it showed, since a message that never came solid is gone by the time the wait gives up.
    auto most = std::make_shared<std::optional<float>>();
    journey.Await([path = arguments.Word(), most]() -> std::string {
        const auto found = View::Find(path);
        const auto problem = [&most] {
            return *most ? fmt::format("it was drawn at {:.0f} % alpha at most", 100 * **most) : "it is not visible";
        };
        if (found.empty()) return problem();
        for (const Handle<SceneObject>& one : found) {
            const auto graphic = one->GetComponent<Graphic>();
            if (!graphic) return fmt::format("{} draws nothing of its own", one->name);
            const float alpha = graphic->color.a * CanvasGroup::AlphaAt(*one);
            *most = std::max(alpha, most->value_or(0));
            if (alpha < 0.99f) return problem();
        }
        return "";
    });
}

// How far two colours stand apart in lightness: the lighter's relative luminance over the darker's, each plus 0.05,
// from 1 (alike) to 21 (black on white).
float ContrastOf(Pixel one, Pixel other) {
    const auto luminance = [](Pixel pixel) {
        const auto linear = [](std::uint8_t channel) {
            const float value = channel / 255.f;
            return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
    };
    // minmax of two values hands back references, so the luminances are kept first.
    const float first = luminance(one), second = luminance(other);
    const float darker = std::min(first, second), lighter = std::max(first, second);
    return (lighter + 0.05f) / (darker + 0.05f);
}

// Until what each visible object at it draws stands out from what lies under it: over the pixels that it changes,
// the mean contrast of each against the colour that showed there without it. A stamp in red on a red picture is
// near 1.
void Contrast(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const float wanted = arguments.Number();
    journey.Await([&journey, path, wanted]() -> std::string {
        const auto found = View::Find(path);
        if (found.empty()) return "it is not visible";
        Window& window = journey.application.GetWindow();
        for (const Handle<SceneObject>& one : found) {
            const Bitmap drawn = window.Capture();
            // Drawn clear for a moment, as if it were not there: nothing of the scene is told.
            std::vector<std::pair<Handle<Graphic>, float>> hidden;
            for (const Handle<Graphic>& graphic : one->GetComponentsInChildren<Graphic>()) {
                hidden.emplace_back(graphic, graphic->color.a);
                graphic->color.a = 0;
            }
            const Bitmap under = window.Capture();
            for (const auto& [graphic, alpha] : hidden) graphic->color.a = alpha;
            const Rect shown = UiQuery::ShownRect(*one);
            const int left = std::max(0, static_cast<int>(std::floor(shown.Min().x)));
            const int right = std::min(drawn.Width(), static_cast<int>(std::ceil(shown.Max().x)));
            const int top = std::max(0, Screen::Height() - static_cast<int>(std::ceil(shown.Max().y)));
            const int bottom = std::min(drawn.Height(), Screen::Height() - static_cast<int>(std::floor(shown.Min().y)));
            double sum = 0;
            int changed = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    const Pixel a = drawn.At(x, y), b = under.At(x, y);
                    if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 2) continue;
                    sum += ContrastOf(a, b);
                    ++changed;
                }
            }
            if (changed == 0) return fmt::format("{} changes no pixel", one->name);
            const double mean = sum / changed;
            if (mean < wanted)
                return fmt::format("{} stands out from what lies under it by {:.2f} on average, over {} pixels",
                                   one->name, mean, changed);
        }
        return "";
    });
}

void Behind(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string coverPath = arguments.Word();
    journey.Await([path, coverPath]() -> std::string {
        const auto found = View::Find(path);
        const auto covers = View::Find(coverPath);
        if (found.empty()) return "it is not visible";
        if (covers.empty()) return coverPath + " is not visible";
        for (const Handle<SceneObject>& one : found) {
            const Rect shown = UiQuery::ShownRect(*one);
            const auto order = DrawOrderOf(*one);
            const auto depth = DrawDepthOf(*one);
            const bool isCovered = std::ranges::any_of(covers, [&](const Handle<SceneObject>& cover) {
                const Rect around = UiQuery::ScreenRect(*cover);
                const auto coverDepth = DrawDepthOf(*cover);
                return around.Contains(shown.Min()) && around.Contains(shown.Max()) && depth && coverDepth &&
                       *coverDepth > *depth;
            });
            if (!isCovered)
                return fmt::format("{} (drawn at {}) is not under {}", one->name, order.value_or(0), coverPath);
        }
        return "";
    });
}

// Until a sprite, an image or a raw image drawn at or below it shows the picture of that name, or for a picture from
// the web the one at an address that ends so: which scenery a battle stands before, which banner a card shows. With
// `lit`, a raw image must show it in its own colours, not darkened to a shadow. With `once`, the screen as it stands:
// a banner's word that comes after its ribbon would pass a wait.
void Picture(Journey& journey, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string wanted = arguments.Word();
    const bool isLit = arguments.Take("lit");
    const bool isOnce = arguments.Take("once");
    const auto shows = [path, wanted, isLit]() -> std::string {
        const auto found = View::Find(path);
        if (found.empty()) return "it is not visible";
        std::vector<std::string> drawn;
        const auto isIt = [&](const std::string& name) {
            drawn.push_back(name);
            return name == wanted || name.ends_with("/" + wanted);
        };
        for (const Handle<SceneObject>& object : found) {
            for (const Handle<SpriteRenderer>& renderer : object->GetComponentsInChildren<SpriteRenderer>()) {
                if (renderer->sprite && renderer->Owner()->IsActive() && isIt(renderer->sprite->name)) return "";
            }
            for (const Handle<Image>& image : object->GetComponentsInChildren<Image>()) {
                if (image->sprite && UiQuery::IsVisible(*image->Owner()) && isIt(image->sprite->name)) return "";
            }
            // A figure on a canvas, such as a look on a card, by the pictures of its slots.
            for (const Handle<SkeletonGraphic>& figure : object->GetComponentsInChildren<SkeletonGraphic>()) {
                if (!UiQuery::IsVisible(*figure->Owner())) continue;
                for (const auto& [slot, picture] : figure->pictures) {
                    if (picture && isIt(picture->name)) return "";
                }
            }
            // A figure of the world, as the cauldron of alchemy's production, by the pictures that it shows now: a
            // rig holds pictures that only some of its animations bring out.
            for (const Handle<SkeletonAnimation>& figure : object->GetComponentsInChildren<SkeletonAnimation>()) {
                if (!figure->Owner()->IsActive() || !figure->rig) continue;
                for (const Rig::Bone& bone : figure->rig->bones) {
                    const Ref<Sprite>* own = figure->pictures.Find(bone.slot.empty() ? bone.name : bone.slot);
                    const Ref<Sprite>& picture = own && *own ? *own : bone.picture;
                    if (picture && !figure->ShownPictures({bone.name}).empty() && isIt(picture->name)) return "";
                }
            }
            for (const Handle<RawImage>& image : object->GetComponentsInChildren<RawImage>()) {
                if (!image->texture || !UiQuery::IsVisible(*image->Owner()) || !isIt(image->texture->name)) continue;
                const Color shade = image->color;
                if (!isLit || std::min({shade.r, shade.g, shade.b}) > 0.9f) return "";
                drawn.back() += " as a shadow";
            }
        }
        return drawn.empty() ? "it draws no picture" : "it draws " + Strings::Join(drawn, ", ");
    };
    if (!isOnce) return journey.Await(shows);
    if (const std::string found = shows(); !found.empty()) throw Failure(path + ": " + found);
}

Handle<WebView> ShownWebView() {
    for (Renderer* renderer : Renderer::AllLive()) {
        auto* view = dynamic_cast<WebView*>(renderer);
        if (view && view->IsVisible()) return view;
    }
    return nullptr;
}

void Page(Journey& journey, Arguments& arguments) {
    journey.Await([wanted = arguments.Rest()]() -> std::string {
        const Handle<WebView> view = ShownWebView();
        if (!view) return "no web view is visible";
        return Strings::Contains(view->PageText(), wanted) ? "" : "the page says: " + view->PageText();
    });
}

// The whole page stands in the view, with nothing below its edge to scroll to.
void PageWhole(Journey& journey, Arguments&) {
    journey.Await([]() -> std::string {
        const Handle<WebView> view = ShownWebView();
        if (!view) return "no web view is visible";
        const float hidden = view->HiddenHeight();
        return hidden <= 0 ? "" : fmt::format("{:.0f} of the page's pixels lie below the view", hidden);
    });
}

// Where the particles of the emitters at or below an object are drawn on the screen, each by the box round its
// corners as it is turned now: confetti has no rectangle, and an emitter's bounds reach over all the sky it falls in.
std::vector<Rect> ParticlesOnScreen(const SceneObject& object) {
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    std::vector<Rect> drawn;
    for (const auto& system : object.GetComponentsInChildren<ParticleSystem>()) {
        const SceneObject& owner = *system->Owner();
        const bool isOnCanvas = static_cast<bool>(owner.GetComponentInParent<Canvas>());
        for (const Quad& corners : system->DrawnQuads()) {
            Rect world = Rect::Between(corners[0], corners[0]);
            for (const Vec2& corner : corners) world = world.Union(Rect::Between(corner, corner));
            const Rect rect = isOnCanvas ? UiQuery::WorldToScreen(owner).Bounds(world) : WorldOnScreen(world, owner);
            if (!rect.Intersection(screen).IsEmpty()) drawn.push_back(rect);
        }
    }
    return drawn;
}

// Once the effect draws particles on the screen, none of them comes within GAP pixels of what the figure's pictures
// show (see ShownOnScreen), and with `throughout` none does for so many frames more: confetti falls on, so a wait
// for a moment when no paper happens to cross her would pass where a player sees it fall over her face.
void ParticlesApart(Journey& journey, Arguments& arguments) {
    const std::string figurePath = arguments.Word();
    const std::string effectPath = arguments.Word();
    const float gap = arguments.StartsWithNumber() ? arguments.Number() : 0;
    const int throughout = arguments.Take("throughout") ? RoundToInt(arguments.Number()) : 0;
    const auto particles = [&] {
        std::vector<Rect> drawn;
        for (const Handle<SceneObject>& effect : View::Find(effectPath))
            for (const Rect& rect : ParticlesOnScreen(*effect)) drawn.push_back(rect);
        return drawn;
    };
    journey.Await(
        [&]() -> std::string { return particles().empty() ? effectPath + " draws no particle on the screen" : ""; });
    const auto crossing = [&]() -> std::string {
        const Objects figures = View::Find(figurePath);
        if (figures.empty()) return figurePath + " is not visible";
        const std::vector<Rect> drawn = particles();
        for (const Handle<SceneObject>& figure : figures) {
            const std::vector<Rect> shown = ShownOnScreen(*figure);
            if (shown.empty()) return figure->name + " shows no picture";
            for (const Rect& picture : shown) {
                const Rect near{picture.x - gap, picture.y - gap, picture.width + 2 * gap, picture.height + 2 * gap};
                for (const Rect& particle : drawn) {
                    if (!near.Overlaps(particle)) continue;
                    return fmt::format(
                        "a particle of {} ({:.0f} {:.0f} {:.0f}x{:.0f}) crosses what {} shows ({:.0f} "
                        "{:.0f} {:.0f}x{:.0f}), of {} particles drawn",
                        effectPath, particle.x, particle.y, particle.width, particle.height, figure->name, picture.x,
                        picture.y, picture.width, picture.height, CountOf(drawn));
                }
            }
        }
        return "";
    };
    if (const std::string found = crossing(); !found.empty()) throw Failure(found);
    for (int frame = 0; frame < throughout; ++frame) {
        journey.Step();
        if (const std::string found = crossing(); !found.empty())
            throw Failure(fmt::format("{} after {} frames", found, frame + 1));
    }
}

void Follow(Journey& journey, Arguments& arguments) {
    std::optional<Rect> link;
    journey.Await([&, wanted = arguments.Rest()] {
        const Handle<WebView> view = ShownWebView();
        link = view ? view->RevealLink(wanted) : std::nullopt;
        return link ? "" : "there is no such link";
    });
    Touch::AwaitPoint(journey, "WebViewArea");
    Touch::Tap(journey, link->Center());
}

const StepDefinition Steps[] = {
    {"wait PATH", Wait},
    {"gone PATH", Gone},
    {"ready PATH", [](Journey& journey, Arguments& arguments) { Touch::AwaitPoint(journey, arguments.Word()); }},
    {"blocked PATH", Blocked},
    {"count PATH N [once]", Count},
    {"over PATH PATH", Over},
    {"under PATH PATH [letters] GAP", Under},
    {"at-left PATH PATH GAP", AtLeft},
    {"filled PATH N", Filled},
    {"apart PATH PATH [letters] [drawn] [once] [GAP]", Apart},
    {"fits PATH", Fits},
    {"lines PATH N", Lines},
    {"one-size PATH [PATH...]", OneSize},
    {"own-size PATH [once]", OwnSize},
    {"one-look PATH [PATH...]", OneLook},
    {"one-ink PATH [PATH...]", OneInk},
    {"no-lone-word PATH", NoLoneWord},
    {"inside PATH PATH [MARGIN]", Inside},
    {"centred PATH PATH [SLACK]", Centred},
    {"shown-apart PATH PATH [letters] [once [unseen]] [only BONE...]", ShownApart},
    {"shown-inside PATH PATH [MARGIN]", ShownInside},
    {"shown-near PATH PATH GAP", ShownNear},
    {"particles-apart FIGURE PATH [GAP] [throughout FRAMES]", ParticlesApart},
    {"behind PATH PATH", Behind},
    {"opaque PATH", Opaque},
    {"contrast PATH MIN", Contrast},
    {"picture PATH NAME [lit] [once]", Picture},
    {"expect PATH [is|not] TEXT", Expect},
    {"caret PATH N|none", Caret},
    {"page TEXT", Page},
    {"page-whole", PageWhole},
    {"follow TEXT", Follow},
    {"shot NAME", [](Journey& journey, Arguments& arguments) { journey.Screenshot(arguments.Word()); }},
    {"tree", [](Journey&, Arguments&) { fmt::print("{}", View::Describe()); }},
};

}  // namespace

}  // namespace Drive
