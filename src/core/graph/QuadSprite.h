#pragma once

#include "common/Prelude.h"
#include "core/graph/Material.h"

namespace Platform {
class MeshRenderer;
class Sprite;
}  // namespace Platform

namespace Common::Graph {

// Shows one sprite, a unit for each of its pixels, with the mesh renderer on its object.
class QuadSprite : public Component {
public:
    virtual void Setup(const Material& material);
    virtual void Setup(const Ref<Sprite>& sprite);
    void SetSprite(const Ref<Sprite>& sprite);

    // For the owner to call, usually once a frame: it applies the colour.
    virtual void Exec();
    virtual void SetVertex();
    // The sprite's lower left corner, in pixels of the texture.
    virtual void SetUV(float u, float v);

    float Alpha() const { return _materialColor.a; }
    void SetAlpha(float alpha) { _materialColor.a = Clamp01(alpha); }

protected:
    virtual void OnStart() {}
    virtual void OnExecute() {}

private:
    void OnBegin() override;

    Material _material;
    Handle<MeshRenderer> _meshRenderer;
    Color _materialColor;
    float _spriteW = 0;
    float _spriteH = 0;
};

}  // namespace Common::Graph
