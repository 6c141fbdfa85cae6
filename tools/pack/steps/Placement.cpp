/*
 * Turns an object's layout attributes into the fields of its transform. The anchor word gives the
 * defaults, which anchorMin, anchorMax and pivot can override one by one. Margins are then worked
 * into the size and position for each axis, and values that equal the usual ones are left out of
 * the tree.
 */
#include "pack/steps/Placement.h"

#include <algorithm>

#include "pack/Values.h"
#include "platform/base/Strings.h"

namespace Pack {

namespace {

struct AnchorWord {
    std::string_view word;
    Vec2 min;
    Vec2 max;
};

const AnchorWord AnchorWords[] = {
    {"center", {0.5, 0.5}, {0.5, 0.5}}, {"top", {0.5, 1}, {0.5, 1}},     {"bottom", {0.5, 0}, {0.5, 0}},
    {"left", {0, 0.5}, {0, 0.5}},       {"right", {1, 0.5}, {1, 0.5}},   {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},           {"fill-x", {0, 0.5}, {1, 0.5}},  {"fill-y", {0.5, 0}, {0.5, 1}},
    {"top-edge", {0, 1}, {1, 1}},       {"bottom-edge", {0, 0}, {1, 0}}, {"left-edge", {0, 0}, {0, 1}},
    {"right-edge", {1, 0}, {1, 1}},
};

const AnchorWord& ReadAnchor(const Element& object) {
    const std::string word = object.Get("anchor", "center");
    const auto* found = std::ranges::find(AnchorWords, word, &AnchorWord::word);
    if (found != std::end(AnchorWords)) return *found;
    std::vector<std::string> words;
    for (const AnchorWord& anchor : AnchorWords) words.emplace_back(anchor.word);
    // The attribute is there to be found, since a missing one reads as "center", which is in the
    // table.
    throw DataError(fmt::format("unknown anchor \"{}\" (there are: {})", word, Strings::Join(words, ", ")),
                    object.Find("anchor")->where);
}

template <class T>
void WriteUnless(Json& tree, std::string_view key, const T& value, const T& usual) {
    if (value != usual) tree.Set(key, ToJsonValue(value));
}

}  // namespace

void WritePlacement(const Element& object, Json& tree) {
    const AnchorWord& anchor = ReadAnchor(object);
    const Vec2 min = object.Read("anchorMin", anchor.min);
    const Vec2 max = object.Read("anchorMax", anchor.max);
    // Follows the anchor word even where anchorMin or anchorMax overrides it: "top-edge" gives
    // (0.5, 1).
    const Vec2 pivot = object.Read("pivot", (anchor.min + anchor.max) / 2.f);
    const Edges margin = Edges::Read(object, "margin");
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};

    Vec2 size = ReadPair(object, "size");
    // Width and height each replace one side of the size.
    size = {object.Read("width", size.x), object.Read("height", size.y)};
    Vec3 position = object.Read<Vec3>("at");
    for (const int axis : {0, 1}) {
        if (min[axis] != max[axis]) {
            // On a stretched axis the size is the difference from the anchored span, so a given
            // width or height is lost. Margins of 10 and 30 give a size of -40 and, with the pivot
            // at 0.5, move the position by -10.
            size[axis] = -(low[axis] + high[axis]);
            position[axis] += Lerp(low[axis], -high[axis], pivot[axis]);
        } else if (min[axis] == 0) {
            // With a single anchor, a margin counts only at an edge and pushes inwards: 8 on the
            // right moves the object by -8. Anywhere between the edges it is ignored.
            position[axis] += low[axis];
        } else if (min[axis] == 1) {
            position[axis] -= high[axis];
        }
    }

    const Vec2 middle(0.5f);
    WriteUnless(tree, "anchorMin", min, middle);
    WriteUnless(tree, "anchorMax", max, middle);
    WriteUnless(tree, "pivot", pivot, middle);
    WriteUnless(tree, "size", size, Vec2(0));
    WriteUnless(tree, "position", position, Vec3(0));
    WriteUnless(tree, "scale", Vec3(ReadPair(object, "scale", Vec2(1)), 1), Vec3(1));
    const float angle = object.Read("angle", 0.f);
    // Brings the angle into the range from 0 up to 360: -90 becomes 270, and 720 becomes 0 and is
    // left out.
    WriteUnless(tree, "angles", Vec3(0, 0, angle - 360 * std::floor(angle / 360)), Vec3(0));
}

}  // namespace Pack
