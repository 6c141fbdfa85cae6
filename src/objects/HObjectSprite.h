#pragma once

#include "common/Prelude.h"
#include "objects/HObjectItem.h"

namespace Platform {
class SpriteRenderer;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {

// A single sprite from a template that the maker holds, such as a signboard. It is hidden until it is shown.
class HObjectSprite : public HObjectItem {
public:
    static Handle<HObjectSprite> CreateInstance(const Ref<Template>& prefab, const Handle<SceneObject>& parent,
                                                Vec3 pos, int sortOrder);

    Routine Initialize() override;
    // Cross-fades. While a change runs the call is dropped, and `complete` with it.
    void ChangeItem(const Ref<Template>& prefab, const Callback<>& complete = {});

    int Order() const override;
    void SetOrder(int order) override;
    void Flip(bool isFlip) override;
    void SetColor(float r, float g, float b) override;
    void SetAlpha(float a) override;
    // Sets the bounds only.
    void UpdateCollider() override;

    Handle<SceneObject> DrawObject;
    bool IsChanging = false;

private:
    void _Build(const Ref<Template>& prefab);
    Routine _Change(Ref<Template> prefab, Callback<> complete);

    Handle<SpriteRenderer> _renderer;
    Ref<Template> _loadPrefab;
};

}  // namespace MrlApp::Parts
