/*
 * Shows a sprite by cutting its region out of a texture and laying it on a quad of the same size.
 * Setup binds the renderer and the texture, then SetSprite sets the corners and UVs. The colour is
 * kept apart from the material and reaches the renderer through Exec.
 */
#include "core/graph/QuadSprite.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"

namespace Common::Graph {

REGISTER_COMPONENT(QuadSprite);

void QuadSprite::Setup(const Material& material) {
    _material = material;
    _meshRenderer = Owner()->GetOrAddComponent<MeshRenderer>();
    _meshRenderer->texture = material.mainTexture;
    _meshRenderer->color = material.color;
}

void QuadSprite::Setup(const Ref<Sprite>& sprite) {
    // The texture has to be in place first, since SetUV divides by its size.
    Setup(Material{.mainTexture = sprite->texture});
    SetSprite(sprite);
}

// Leaves the texture as it is, so a sprite swapped in here must lie on the one given to Setup.
void QuadSprite::SetSprite(const Ref<Sprite>& sprite) {
    _spriteW = sprite->region.width;
    _spriteH = sprite->region.height;
    SetVertex();
    SetUV(sprite->region.x, sprite->region.y);
}

void QuadSprite::OnBegin() {
    // Overwrites an alpha set before this point.
    _materialColor = _material.color;
    OnStart();
}

void QuadSprite::Exec() {
    OnExecute();
    if (_meshRenderer) _meshRenderer->color = _materialColor;
}

void QuadSprite::SetVertex() {
    const float x = _spriteW / 2, y = _spriteH / 2;
    _meshRenderer->mesh.vertices = {{-x, y}, {x, -y}, {x, y}, {-x, -y}};
    _meshRenderer->mesh.triangles = QuadTriangles;
}

void QuadSprite::SetUV(float u, float v) {
    const Vec2 size = _material.mainTexture->Size();
    // A region 20 wide at x = 10 in a texture 100 wide runs from 0.1 to 0.3.
    const float right = u + _spriteW, top = v + _spriteH;
    _meshRenderer->mesh.uvs = {Vec2(u, top) / size, Vec2(right, v) / size, Vec2(right, top) / size, Vec2(u, v) / size};
}

}  // namespace Common::Graph
