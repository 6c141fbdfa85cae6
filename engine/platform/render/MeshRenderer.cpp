/*
 * Passes a mesh to the draw list under its owner's transform, and finds its bounds from all
 * vertices, used by a triangle or not.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"

namespace Platform {

REGISTER_COMPONENT(MeshRenderer);

Rect Mesh::Bounds() const {
    if (vertices.empty()) return {};
    Vec2 min = vertices.front(), max = min;
    for (const Vec2& vertex : vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    return Rect::Between(min, max);
}

void MeshRenderer::Draw(DrawList& list) {
    // Without uvs a texture cannot be placed, so the mesh shows in plain colour even when one is
    // set.
    Texture* shown = mesh.uvs.empty() ? nullptr : texture.Get();
    list.AddTriangles(shown, Owner()->WorldTransform(), mesh.vertices, mesh.uvs, mesh.triangles, color);
}

}  // namespace Platform
