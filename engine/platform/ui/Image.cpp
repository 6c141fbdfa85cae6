/*
 * Draws a sprite or a plain rectangle, whole or partly filled. Draw works out the colour and the
 * rectangle, leaves early if nothing would show, and then picks one of three ways: whole, whole
 * under a clip for a straight fill, or a fan of triangles for a radial one.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(Image);

namespace {

Rect FilledPart(Rect rect, Image::FillMethod method, float amount) {
    using enum Image::FillMethod;
    // Right and Top move the origin so that the far edge stays put: a width of 100 filled to 0.25
    // from the right starts 75 further on and is 25 wide.
    if (method == Right) rect.x += rect.width * (1 - amount);
    if (method == Top) rect.y += rect.height * (1 - amount);
    (method == Left || method == Right ? rect.width : rect.height) *= amount;
    return rect;
}

}  // namespace

void Image::Draw(DrawList& list, Color tint) {
    const Color shade = color * tint;
    const Rect rect = _ShownRect();
    const Affine& toWorld = Owner()->WorldTransform();
    // Written as a negation so that a fill amount that is not a number is turned away too.
    if (shade.a <= 0 || !(fillAmount > 0) || rect.IsEmpty() || !list.IsVisible(toWorld.Bounds(rect))) return;

    if (fillAmount >= 1) {
        _DrawWhole(list, rect, shade);
    } else if (fillMethod == FillMethod::Radial) {
        _DrawSector(list, rect, shade);
    } else {
        // Clipping cuts the picture; drawing it into the smaller rectangle would squeeze it
        // instead.
        list.PushClip(toWorld.Bounds(FilledPart(rect, fillMethod, fillAmount)));
        _DrawWhole(list, rect, shade);
        list.PopClip();
    }
}

Rect Image::_ShownRect() const {
    const Rect rect = Owner()->LocalRect();
    if (!preserveAspect || !sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return rect;
    // The smaller ratio fits both sides: a sprite of 200 by 100 in a square of 100 is scaled by
    // 0.5 and shown as 100 by 50, centred.
    const Vec2 half = sprite->size * std::min(rect.width / sprite->size.x, rect.height / sprite->size.y) / 2.f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

void Image::_DrawWhole(DrawList& list, const Rect& rect, Color shade) const {
    const Affine& toWorld = Owner()->WorldTransform();
    if (!sprite) {
        list.AddRect(nullptr, toWorld, rect, {0, 0, 1, 1}, shade);
    } else if (sprite->HasBorder()) {
        list.AddSliced(*sprite, toWorld, rect, shade);
    } else {
        list.AddSprite(*sprite, toWorld, rect, shade);
    }
}

void Image::_DrawSector(DrawList& list, const Rect& rect, Color shade) const {
    // A fan whose rim points fall on the corners and the middles of the sides.
    constexpr int Wedges = 8;
    const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
    const auto rim = [this](int wedge) {
        // The cap ends the last wedge at the fill: at 0.3 the loop draws wedges 0 to 2, and the
        // third stops at 0.3 of a turn rather than 0.375.
        const float angle = 2 * std::numbers::pi_v<float> * std::min(fillAmount, static_cast<float>(wedge) / Wedges);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the longer component pushes the point from the circle out to a square of
        // side 1: an eighth of a turn gives (0.5, 0.5), a corner.
        return direction / std::max(std::abs(direction.x), std::abs(direction.y)) / 2.f;
    };
    for (int wedge = 0; wedge < fillAmount * Wedges; ++wedge) {
        // The same offsets serve the rectangle and the texture, so each part of the picture stays
        // where the whole image would have it.
        const auto corners = [&](const Rect& box) {
            return std::array{box.Center(), box.Center() + rim(wedge) * box.Size(),
                              box.Center() + rim(wedge + 1) * box.Size()};
        };
        list.AddTriangles(sprite ? sprite->texture.Get() : nullptr, Owner()->WorldTransform(), corners(rect),
                          corners(uv), std::array{0, 1, 2}, shade);
    }
}

}  // namespace Platform
