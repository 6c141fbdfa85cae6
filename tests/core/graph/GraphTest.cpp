/*
 * Checks the geometry that the curve and quad components hand to their renderers: a line's points
 * and width, and a mesh's texture coordinates and alpha.
 */
#include "core/graph/BezierCurve.h"
#include "core/graph/Quad2DObject.h"
#include "core/graph/QuadSprite.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Common::Graph;
using ::testing::ElementsAre;
using GraphTest = EngineTest;

TEST_F(GraphTest, CurveRunsFromHeadToTail) {
    const auto curve = SceneObject::Create("Curve")->AddComponent<BezierCurve>();
    curve->Begin();
    curve->TopPoint = {50, 100, 0};
    curve->TailPoint = {100, 0, 0};
    // Two segments give points at 0, 1/2 and 1. With the head at the origin the middle one is half
    // the top point plus a quarter of the tail: (25 + 25, 50 + 0) = (50, 50). The tail is then
    // listed once more.
    curve->SetCurveCount(2);
    curve->SetLineWeight(150);
    curve->End();
    const auto line = curve->GetComponent<LineRenderer>();
    EXPECT_THAT(line->points, ElementsAre(Vec3(), Vec3(50, 50, 0), curve->TailPoint, curve->TailPoint));
    EXPECT_EQ(line->width, 100);
    // A negative count still draws a line, straight from head to tail.
    curve->SetCurveCount(-3);
    curve->Flash();
    EXPECT_THAT(line->points, ElementsAre(Vec3(), curve->TailPoint));
}

TEST_F(GraphTest, QuadsMapTheirRegionUpright) {
    const auto sprite = Make<Sprite>(Make<Texture>(64, 32));
    sprite->region = {16, 8, 32, 8};
    const auto quadSprite = SceneObject::Create("Sprite")->AddComponent<QuadSprite>();
    quadSprite->Setup(sprite);
    const auto quad = Quad2DObject::CreateQuad2dObject({}, {}, {32, 8}, {})->GetComponent<Quad2DObject>();
    quad->SetMaterial({.mainTexture = sprite->texture});
    quad->SetUV(16, 8, 32, 8);
    quad->SetAlpha(0.5f);
    Step();
    // Set after the frame has run, so Exec is called directly instead of waiting for another
    // frame.
    quadSprite->SetAlpha(0.5f);
    quadSprite->Exec();

    for (const auto& renderer : {quadSprite->GetComponent<MeshRenderer>(), quad->GetComponent<MeshRenderer>()}) {
        EXPECT_EQ(renderer->color.a, 0.5f);
        // Times the texture size, a coordinate becomes a pixel. The region's centre is (32, 12),
        // so a vertex at (-16, -4) must map to pixel (16, 8), which is (0.25, 0.25). Equal signs
        // on both axes mean that nothing is mirrored.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(renderer->mesh.uvs.at(i) * Vec2(64, 32), sprite->region.Center() + renderer->mesh.vertices.at(i));
    }
}

}  // namespace
}  // namespace Testing
