#pragma once

#include "common/Prelude.h"

namespace Platform {
class MeshRenderer;
}

namespace Common::Graph {

struct Material;

// A coloured rectangle around its object.
class Quad2DObject : public Component {
public:
    static Handle<SceneObject> CreateQuad2dObject(const Handle<SceneObject>& parent, Vec3 pos, Vec2 size, Color color);

    void Setup(float w, float h, Color color);
    virtual void CreateMesh(float w, float h);
    void SetVertex(float w, float h);
    // In pixels of the material's texture.
    void SetUV(float u, float v, float w, float h);
    void SetMaterial(const Material& material);

    // These show from the next frame.
    void SetColor(Color color) { myColor = color; }
    void SetColor(float r, float g, float b, float a) { myColor = {r, g, b, a}; }
    void SetAlpha(float a) { myColor.a = a; }

protected:
    virtual void OnUpdate() {}

    Handle<MeshRenderer> meshRenderer;
    Color myColor;

private:
    void OnFrame() override;
};

}  // namespace Common::Graph
