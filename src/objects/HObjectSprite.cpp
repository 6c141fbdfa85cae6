/*
 * Shows one sprite instantiated from a template and can swap it for another with a cross-fade.
 * CreateInstance keeps the template and queues the item; Initialize builds the sprite and leaves
 * the item hidden. From then on _renderer refers to the newest sprite, also during a fade, and the
 * order, colour and alpha setters write to it as well as to the item's stored values.
 */
#include "objects/HObjectSprite.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

namespace {

constexpr double FadeTick = 0.02;
constexpr int FadeSteps = 8;
constexpr float OutgoingDepth = -0.01f;

}  // namespace

Handle<HObjectSprite> HObjectSprite::CreateInstance(const Ref<Template>& prefab, const Handle<SceneObject>& parent,
                                                    Vec3 pos, int sortOrder) {
    const auto item = CreateObject<HObjectSprite>(prefab->Prototype()->name, parent, {pos.x, pos.y, 0});
    item->ObjType = HObjectItemType::FarmObject;
    item->_loadPrefab = prefab;
    item->_sortOrder = sortOrder;
    GameManager::AddInitializeObject(item);
    return item;
}

Routine HObjectSprite::Initialize() {
    Hide();
    SetScale(1, 1);
    // The exchange empties _loadPrefab, so the item does not hold on to the template after the
    // build.
    _Build(std::exchange(_loadPrefab, nullptr));
    // Set before UpdateCollider, which returns early while the item is not done.
    _isDone = true;
    UpdateCollider();
    co_await NextFrame();
}

// Replaces DrawObject and _renderer without destroying the old sprite; a caller that still needs
// the old one must keep its handle first.
void HObjectSprite::_Build(const Ref<Template>& prefab) {
    DrawObject = prefab->Instantiate(Owner());
    GameExtention::SetLocalPositionXY(DrawObject, 0, 0);
    _renderer = DrawObject->GetComponent<SpriteRenderer>();
    _renderer->sortingOrder = _sortOrder;
    DrawObject->SetActive(true);
}

void HObjectSprite::ChangeItem(const Ref<Template>& prefab, const Callback<>& complete) {
    if (!IsChanging) StartRoutine(this, _Change(prefab, complete));
}

// Both parameters are taken by value, since the routine goes on after ChangeItem's references may
// have ended.
Routine HObjectSprite::_Change(Ref<Template> prefab, Callback<> complete) {
    IsChanging = true;
    ScopeExit end([this] { IsChanging = false; });
    const auto outgoing = _renderer;
    _Build(prefab);
    _renderer->color = _color.WithAlpha(0);
    // Both sprites share position and sorting order, so a small step in z keeps them apart.
    GameExtention::AddLocalPositionZ(outgoing->Owner(), OutgoingDepth);

    // The item's alpha is read at each tick, so that one set meanwhile is where the fade ends.
    co_await Fade(FadeTick, FadeSteps, [&](float rate) {
        _renderer->color.a = rate * _color.a;
        // With an item alpha of 0.8 and a rate of 0.25, the new sprite has 0.2 and the old one
        // 0.6.
        outgoing->color = _color.WithAlpha((1 - rate) * _color.a);
    });
    outgoing->Owner()->Destroy();
    // IsChanging is still true here, so a ChangeItem made inside the callback is dropped.
    complete.CallIfSet();
}

int HObjectSprite::Order() const { return _renderer ? _renderer->sortingOrder : 0; }

void HObjectSprite::SetOrder(int order) {
    HObjectItem::SetOrder(order);
    if (_renderer) _renderer->sortingOrder = order;
}

void HObjectSprite::Flip(bool isFlip) {
    HObjectItem::Flip(isFlip);
    if (_isDone) ObjectFlip(isFlip);
}

void HObjectSprite::SetColor(float r, float g, float b) {
    HObjectItem::SetColor(r, g, b);
    if (_renderer) _renderer->color = _color;
}

void HObjectSprite::SetAlpha(float a) {
    HObjectItem::SetAlpha(a);
    if (_renderer) _renderer->color = _color;
}

void HObjectSprite::UpdateCollider() {
    if (!_isDone || !_renderer->sprite) return;
    // Centred on the origin: a sprite of 100 by 60 gives -50 to 50 across and -30 to 30 up.
    const Vec2 half = _renderer->sprite->size / 2.f;
    _Bounds = Rect::Between(-half, half);
    ViewMark.Raise();
}

}  // namespace MrlApp::Parts
