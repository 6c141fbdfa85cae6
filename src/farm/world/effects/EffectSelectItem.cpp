/*
 * Swaps a selected item for a picture of itself that can be tinted. On makes a marker beside the
 * item, and once the marker begins it asks for a snapshot; when that arrives, _Build lays two
 * quads, the picture over its outline, and hides the real item. _Pulse then recolours both every
 * frame. Off and Delete bring the item back, also when the snapshot has not come yet.
 */
#include "farm/world/effects/EffectSelectItem.h"

#include "core/graph/Material.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTools.h"
#include "platform/render/MeshRenderer.h"

namespace MrlApp::Scenes::Farm::Effect {

namespace {

constexpr auto NameSuffix = "_Select";
constexpr int Thick = 2;
constexpr float LineDepth = 0.01f;
constexpr Color BaseBodyColor{1, 0.9f, 0.8f};
constexpr Color BaseLineColor{1, 0.5f, 0.3f};
constexpr float BodyPulse = 0.3f;
constexpr float LinePulse = 0.4f;

Color Darkened(Color color, float amount) {
    return {Clamp01(color.r - amount), Clamp01(color.g - amount), Clamp01(color.b - amount)};
}

}  // namespace

EffectSelectItem::Resource::Resource() {
    for (int y = -Thick; y <= Thick; ++y) {
        for (int x = -Thick; x <= Thick; ++x) {
            // A round pen: with a radius of 2 it keeps 13 of the 25 offsets, (2, 0) among them but
            // not (2, 1).
            if (x * x + y * y <= Thick * Thick) _reach.emplace_back(x, y);
        }
    }
}

Bitmap EffectSelectItem::Resource::Outline(const Bitmap& picture) const {
    Bitmap outline(picture.Width(), picture.Height(), {255, 255, 255, 0});
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint8_t alpha = picture.At(x, y).a;
            if (alpha == 0) continue;
            for (const IVec2& offset : _reach) {
                // Offsets past the border fall back onto the edge pixels, so the outline is never
                // larger than the picture and is cut short where the picture touches its border.
                const IVec2 at = glm::clamp(IVec2(x, y) + offset, IVec2(0), picture.Size() - 1);
                // The strongest alpha in reach wins, whatever the order of the pixels, so a faint
                // pixel cannot thin the line that a solid one has drawn.
                outline.At(at.x, at.y).a = std::max(outline.At(at.x, at.y).a, alpha);
            }
        }
    }
    return outline;
}

Handle<SceneObject> EffectSelectItem::On(const Handle<FarmManager>& farmMgr, const Handle<SceneObject>& targetItem) {
    const auto object = SceneObject::Create(targetItem->name + NameSuffix, targetItem->Parent());
    // Setup must be done by the time OnBegin runs, which does nothing without a farm and a target.
    object->AddComponent<EffectSelectItem>()->Setup(farmMgr, targetItem);
    return object;
}

void EffectSelectItem::Off(const Handle<SceneObject>& targetItem) {
    targetItem->SetActive(true);
    // The marker is found by the item's name and parent, so neither may change while the item is
    // selected.
    if (const auto marker = targetItem->Parent()->FindDirectChild(targetItem->name + NameSuffix))
        marker->GetComponent<EffectSelectItem>()->Delete();
}

void EffectSelectItem::Setup(const Handle<FarmManager>& farmMgr, const Handle<SceneObject>& targetItem) {
    _farmMgr = farmMgr;
    _targetItem = targetItem;
}

void EffectSelectItem::Delete() {
    // A snapshot that is still to come must not hide it again.
    if (const auto target = std::exchange(_targetItem, nullptr)) target->SetActive(true);
    // Switched off first, so that it is out of sight however soon the destruction is carried out.
    Owner()->SetActive(false);
    Owner()->Destroy();
}

void EffectSelectItem::OnBegin() {
    if (!_farmMgr || !_targetItem || _targetItem == Owner()) return;
    StartRoutine(this,
                 FarmTools::CreateItemSnapCoroutine(_farmMgr, _targetItem, Bind(this, &EffectSelectItem::_Build)));
}

void EffectSelectItem::_Build(const Ref<Texture>& snapshot) {
    // Either the selection was taken back in the meantime or no picture could be had; the real
    // item then simply stays visible.
    if (!_targetItem || !snapshot) return;
    // Made for the first marker and kept on the farm manager, so later ones reuse the pen.
    if (!_farmMgr->SelectItemResource) _farmMgr->SelectItemResource = Make<Resource>();
    const Bitmap outline = _farmMgr->SelectItemResource.As<Resource>()->Outline(snapshot->Read());
    _line = _AddQuad("Line", Make<Texture>(outline), LineDepth);
    _body = _AddQuad("Body", snapshot, 0);
    _Pulse();
    Owner()->SetLocalPosition(_targetItem->LocalPosition());
    _targetItem->SetActive(false);
}

Handle<MeshRenderer> EffectSelectItem::_AddQuad(std::string name, const Ref<Texture>& texture, float depth) const {
    const auto object = SceneObject::Create(std::move(name), Owner());
    object->SetLocalPosition(Vec3(0, 0, depth));
    const auto quad = object->AddComponent<MeshRenderer>();
    // One pixel is one unit, centred on the marker: a 64 by 32 texture reaches from (-32, -16) to
    // (32, 16).
    const Vec2 half = texture->Size() / 2.f;
    quad->mesh = {{-half, half, {half.x, -half.y}, {-half.x, half.y}},
                  {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
                  ::Common::Graph::QuadTriangles};
    quad->texture = texture;
    // Both quads share this order, so only their depth sets them apart. The outline is filled
    // inside as well, and would cover the picture if it lay in front.
    quad->sortingOrder = FarmType::SortingOrderItem;
    return quad;
}

void EffectSelectItem::_Pulse() const {
    // Frames go by before the snapshot arrives, and there is nothing to colour until then.
    if (!_body) return;
    // From 0 up to a half and back, every two seconds.
    const float pulse = (1 - std::abs(static_cast<float>(std::fmod(Time::Now(), 2)) - 1)) / 2;
    // At the peak of 0.5 the body loses 0.15 from each channel, giving (0.85, 0.75, 0.65), and the
    // line loses 0.2. The clock is a common one, so markers pulse in step.
    _body->color = Darkened(BaseBodyColor, BodyPulse * pulse);
    _line->color = Darkened(BaseLineColor, LinePulse * pulse);
}

}  // namespace MrlApp::Scenes::Farm::Effect
