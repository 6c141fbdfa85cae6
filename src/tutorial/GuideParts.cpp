#include "tutorial/GuideParts.h"

#include <cmath>
#include <numbers>

#include "platform/base/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace MrlApp::Parts::Tutorial {

REGISTER_COMPONENT(InfoTextCtrl);
REGISTER_COMPONENT(IconCtrl);
REGISTER_COMPONENT(WipeImage);

namespace {

constexpr Vec2 ReferenceCentre{Screen::DefaultWidth / 2, Screen::DefaultHeight / 2};
// The cursor is drawn pointing down.
constexpr float CursorTurn = 90;
constexpr int WipeSegments = 96;
// So far inside the screen's edges a hand keeps, in canvas units.
constexpr float IconMargin = 4;
// How far below a button's upper edge a hand that points down at it presses, in screen pixels.
constexpr float RimInset = 4;
// How high up a button at the screen's top a hand turned to point at it across touches it, as a share of its
// height: the hand's back stands above its finger, and the screen's edge is near.
constexpr float BesideTipHeight = 0.4f;

Vec2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void InfoTextCtrl::SetText(const std::string& text, Vec2 pos) {
    const auto words = Owner()->GetComponentInChildren<Text>(true);
    words->SetText(text);
    // No wider than its longest line needs, so that a few short lines fit within a dialog; a long one still wraps at
    // the full width. The words are the box's one laid-out child, so the rest of its width is padding.
    if (_fullWidth == 0) _fullWidth = Owner()->Size().x;
    if (const auto box = Owner()->GetComponent<LayoutGroup>()) {
        constexpr float Slack = 2;
        const float padding = box->PreferredSize(0) - words->Owner()->Size().x;
        _wordsWidth = std::min(_fullWidth, std::ceil(words->PreferredWidth()) + padding + Slack);
        _widthShare = 1;
        Owner()->SetSize({_wordsWidth, Owner()->Size().y});
        // Laid out at once, so that the box that is placed has the new words' lines, not the last step's.
        LayoutController::LayOutNow(Owner());
    }
    MoveTo(pos);
    Owner()->SetActive(true);
}

void InfoTextCtrl::MoveTo(Vec2 pos) {
    Owner()->SetAnchoredPosition({pos.x - ReferenceCentre.x, ReferenceCentre.y - pos.y});
}

void InfoTextCtrl::SetWidthShare(float share) {
    // About a dozen of its letters to a line.
    constexpr float NarrowestWidth = 360;
    if (_wordsWidth == 0 || share == _widthShare) return;
    _widthShare = share;
    Owner()->SetSize({std::max(std::min(NarrowestWidth, _wordsWidth), _wordsWidth * share), Owner()->Size().y});
    LayoutController::LayOutNow(Owner());
}

Rect InfoTextCtrl::ScreenBounds() const {
    Rect bounds = UiQuery::ScreenRect(*Owner());
    for (int i = 0; i < Owner()->ChildCount(); ++i) {
        const SceneObject& part = *Owner()->Child(i);
        if (part.IsActiveSelf()) bounds = bounds.Union(UiQuery::ScreenRect(part));
    }
    return bounds;
}

void IconCtrl::SetIcon(IconType iconType, Vec2 position, float rotationZ) {
    const bool isKnown = iconType >= IconType::None && iconType < IconType::TypeMax;
    const int shown = isKnown ? ToInt(iconType) - ToInt(IconType::None) : 0;
    for (int i = 0; i < Owner()->ChildCount(); ++i) Owner()->Child(i)->SetActive(i == shown);
    Owner()->SetAnchoredPosition(position);
    Owner()->SetLocalEulerAngles({0, 0, rotationZ});
}

void IconCtrl::SetIcon(IconType iconType, Vec2 targetPos, float rotate, float radius, const Rect& target) {
    const float unit = Owner()->GetComponentInParent<Canvas>()->ScaleFactor();
    const Vec2 offset = Direction(rotate) * radius;
    if (iconType == IconType::Cursor) return SetIcon(iconType, (targetPos - offset) / unit, rotate + CursorTurn);
    // By a button at the screen's top, the market's house, a hand hanging below its tip lay on the row of tabs under
    // it: there it stands level beside the button, on the step's side, turned to point at it across.
    if (!target.IsEmpty() && offset.x != 0 && target.Max().y >= Screen::Size().y - target.height) {
        const bool isRight = offset.x < 0;
        const Vec2 tip{isRight ? target.Max().x - RimInset : target.x + RimInset,
                       target.y + target.height * BesideTipHeight};
        return SetIcon(iconType, tip / unit, isRight ? 90.f : -90.f);
    }
    SetIcon(iconType, (targetPos - offset) / unit, 0);
    // A hand hangs below its tip: under a button at the screen's foot (Place, Done, Farm) only its fingertip showed.
    // There it points down at the button's upper rim, above its word, and keeps within the screen's sides.
    const Rect screen = Rect::Between(Vec2{IconMargin}, Screen::Size() / unit - IconMargin);
    Rect rest = _RestRect();
    if (rest.IsEmpty()) return;
    Vec2 tip = Owner()->AnchoredPosition();
    float turn = 0;
    if (rest.y < screen.y) {
        const float rim = target.IsEmpty() ? targetPos.y + offset.y : target.Max().y - RimInset;
        tip = Vec2{targetPos.x - offset.x, rim} / unit;
        turn = 180;
        SetIcon(iconType, tip, turn);
        rest = _RestRect();
    }
    tip.x += std::max(0.f, screen.x - rest.x) - std::max(0.f, rest.Max().x - screen.Max().x);
    tip.y -= std::max(0.f, rest.Max().y - screen.Max().y);
    SetIcon(iconType, tip, turn);
}

// The shown icon's rectangle on its canvas as it stands at rest: its animation shrinks it about its tip, which stands
// at the icon's place.
Rect IconCtrl::_RestRect() const {
    const Rect shown = ScreenBounds();
    const Handle<SceneObject> icon = _Shown();
    if (shown.IsEmpty() || !icon) return {};
    const float unit = Owner()->GetComponentInParent<Canvas>()->ScaleFactor();
    const Vec3 scale = icon->LocalScale();
    const float grown = std::max(std::abs(scale.x), std::abs(scale.y));
    const Vec2 tip = UiQuery::ScreenRect(*Owner()).Min();
    const Vec2 min = tip + (shown.Min() - tip) / grown, max = tip + (shown.Max() - tip) / grown;
    return Rect::Between(min / unit, max / unit);
}

Handle<SceneObject> IconCtrl::_Shown() const {
    for (int i = 0; i < Owner()->ChildCount(); ++i)
        if (Owner()->Child(i)->IsActiveSelf()) return Owner()->Child(i);
    return nullptr;
}

Rect IconCtrl::ScreenBounds() const {
    for (int i = 0; i < Owner()->ChildCount(); ++i) {
        const SceneObject& icon = *Owner()->Child(i);
        if (icon.IsActiveSelf()) return UiQuery::ScreenRect(icon);
    }
    return {};
}

// A ring whose outer edge lies beyond the screen.
void WipeImage::Draw(DrawList& list, Color tint) {
    const float outer = radius + glm::length(center) + glm::length(Screen::Size()) * 2;
    std::vector<Vec2> points;
    std::vector<int> indices;
    for (int i = 0; i < WipeSegments; ++i) {
        const Vec2 direction = Direction(360.f * static_cast<float>(i) / WipeSegments);
        points.insert(points.end(), {center + direction * radius, center + direction * outer});
        const int here = i * 2, next = (i + 1) % WipeSegments * 2;
        indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    list.AddTriangles(nullptr, UiQuery::WorldToScreen(*Owner()).Inverse(), points, {}, indices, color * tint);
}

}  // namespace MrlApp::Parts::Tutorial
