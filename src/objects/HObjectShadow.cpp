/*
 * Creates ground shadows from templates held between ShadowResouceInitialize and
 * ShadowResouceDelete. Add picks a template, instantiates it under the manager's object, links
 * shadow and item to each other and registers the shadow, after which the manager's late frame
 * keeps calling UpdatePos.
 */
#include "objects/HObjectShadow.h"

#include "core/GameManager.h"
#include "objects/HObjectShadowManager.h"
#include "objects/drawing/ResourceLease.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Parts {

REGISTER_COMPONENT(HObjectShadow);

namespace {

constexpr int ShadowOrder = 2;

ResidentTemplates templates(HObjectShadow::AssetBundleName);

// Pads the number to two digits: Size01 asks for "shadows_01", Size52 for "shadows_52".
Ref<Template> TemplateOf(ShadowType type) { return templates.Find(fmt::format("shadows_{:02}", ToInt(type))); }

}  // namespace

Routine HObjectShadow::ShadowResouceInitialize() { return templates.Load(); }

void HObjectShadow::ShadowResouceDelete() { templates.Release(); }

void HObjectShadow::Add(const Handle<HObjectItem>& item, ShadowType shadowType) {
    if (shadowType == ShadowType::Unkown) shadowType = item->ShadowType();
    // Tested after Unkown is resolved, because the item itself may answer None.
    if (shadowType == ShadowType::None) return;
    auto data = TemplateOf(shadowType);
    if (!data) data = TemplateOf(ShadowType::Size01);

    const auto manager = GameManager::ShadowMgr();
    const auto object = data->Instantiate(manager->Owner());
    // Parked here until the manager's next late frame puts it under the item.
    object->SetPosition(OutOfPosition);
    const auto shadow = object->GetComponent<HObjectShadow>();
    shadow->_Setup(item);
    manager->Add(shadow);
}

void HObjectShadow::_Setup(const Handle<HObjectItem>& item) {
    _refItem = item;
    Owner()->SetLocalScale(item->Owner()->LocalScale());
    item->SetShadow(this);
    SetOrder(ShadowOrder);
}

void HObjectShadow::UpdatePos() {
    if (_refItem) SetPosition(_refItem->GetPosition());
}

void HObjectShadow::SetOffset(float x, float y) {
    // Kept as whole 16-bit numbers: 12.7 is stored as 12.
    _offset = {static_cast<std::int16_t>(TruncateToInt(x)), static_cast<std::int16_t>(TruncateToInt(y))};
}

void HObjectShadow::Flip(bool isFlip) {
    HObject::Flip(isFlip);
    ObjectFlip(isFlip);
}

void HObjectShadow::SetOrder(int order) { GetComponent<SpriteRenderer>()->sortingOrder = order; }

void HObjectShadow::SetAlpha(float a) { GetComponent<SpriteRenderer>()->color.a = a; }

}  // namespace MrlApp::Parts
