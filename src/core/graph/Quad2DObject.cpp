/*
 * Draws a coloured rectangle through a mesh renderer on its own object. Setup creates the mesh,
 * and must come before the vertices, UVs or material are set. Later colour changes gather in
 * myColor, which OnFrame copies to the renderer after OnUpdate, so a subclass can still change the
 * colour for that frame.
 */
#include "core/graph/Quad2DObject.h"

#include "core/graph/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Common::Graph {

REGISTER_COMPONENT(Quad2DObject);

Handle<SceneObject> Quad2DObject::CreateQuad2dObject(const Handle<SceneObject>& parent, Vec3 pos, Vec2 size,
                                                     Color color) {
    const Handle<SceneObject> object = SceneObject::Create("Quad2DObject", parent);
    object->SetLocalPosition(pos);
    object->AddComponent<Quad2DObject>()->Setup(size.x, size.y, color);
    return object;
}

void Quad2DObject::Setup(float w, float h, Color color) {
    CreateMesh(w, h);
    myColor = color;
    // Or a quad made late in a frame would flash white.
    if (meshRenderer) meshRenderer->color = color;
}

void Quad2DObject::CreateMesh(float w, float h) {
    meshRenderer = Owner()->GetOrAddComponent<MeshRenderer>();
    meshRenderer->mesh = {};
    SetVertex(w, h);
}

void Quad2DObject::SetVertex(float w, float h) {
    // Centred on the object: 4 by 2 spans -2 to 2 and -1 to 1. QuadTriangles and SetUV rely on
    // this corner order: lower left, upper right, lower right, upper left.
    meshRenderer->mesh.vertices = {{-w / 2, -h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}};
    meshRenderer->mesh.triangles = QuadTriangles;
}

void Quad2DObject::SetUV(float u, float v, float w, float h) {
    // Needs a texture, so SetMaterial comes first.
    const Vec2 size = meshRenderer->texture->Size();
    meshRenderer->mesh.uvs = {Vec2(u, v) / size, Vec2(u + w, v + h) / size, Vec2(u + w, v) / size,
                              Vec2(u, v + h) / size};
}

// Takes only the texture; the material's colour is ignored, as myColor sets the tint.
void Quad2DObject::SetMaterial(const Material& material) { meshRenderer->texture = material.mainTexture; }

void Quad2DObject::OnFrame() {
    OnUpdate();
    if (meshRenderer) meshRenderer->color = myColor;
}

}  // namespace Common::Graph
