#pragma once

#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"

namespace Platform {

// Flat triangles. Either winding shows.
struct Mesh {
    std::vector<Vec2> vertices;
    // One for each vertex, within 0 to 1.
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    FIELDS(vertices, uvs, triangles);

    Rect Bounds() const;
};

// Shows a mesh with a texture, or in plain colour without one.
class MeshRenderer : public Renderer {
public:
    Mesh mesh;
    Ref<Texture> texture;
    FIELDS_AFTER(Renderer, mesh, texture);

    Rect LocalBounds() const override { return mesh.Bounds(); }
    void Draw(DrawList& list) override;
};

}  // namespace Platform
