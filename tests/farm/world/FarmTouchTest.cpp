/*
 * Checks which object a touch finds when several colliders lie over one point of an opened farm. A
 * bench is the true target, and the test lays one collider after another over it, leaving the
 * earlier ones in place, so each check runs against a fuller stack than the last.
 */
#include "farm/world/FarmTouch.h"

#include "farm/world/FarmCamera.h"
#include "farm/world/items/IItemBase.h"
#include "farm/world/items/PartsGrid.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectItem.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

constexpr int Bench = 6001;

// A grid object that has lost the drawing it would measure a touch by.
struct Unplaced : IItemBase {
    bool IsReady() override { return true; }
    bool IsValid() const override { return true; }
    bool IsFlip() const override { return false; }
    bool IsGround() const override { return false; }
    bool IsHit(float, float) const override { return true; }
    void SetSortingOrder(int) override {}
    void ReflectDisplayRange(Vec2, Vec2) override {}
    int GetAssetId() const override { return 0; }
    int GetFarmItemId() const override { return 0; }
    int CellPriority() const override { return 0; }
    HObjectItemType GetHObjectType() const override { return {}; }
    Handle<HObjectItem> GetHObject() const override { return nullptr; }
    // GetHObject returns nullptr here, so the position cannot be had, although IsHit says yes.
    // This is what makes the object unable to answer.
    Vec2 GetPos() const override { return Vec2(GetHObject()->Owner()->Position()); }
    int GetGridX() const override { return 0; }
    int GetGridY() const override { return 0; }
    int GetSizeW() const override { return 1; }
    int GetSizeH() const override { return 1; }
    int GetSpotLen() const override { return 0; }
    int GetSpotAttr() const override { return 0; }
    int GetSpotJoin() const override { return 0; }
    int GetSpotAfter() const override { return 0; }
    int GetFenceNo() const override { return 0; }
};

class FarmTouchTest : public Testing::FarmSceneTest {
public:
    // A collider over everything else at that point.
    static Handle<SceneObject> InFront(const std::string& name, Vec2 point) {
        const auto object = SceneObject::Create(name, Farm().Owner());
        // The low z puts the collider nearer to the camera than the bench, so it is met first.
        object->SetPosition(Vec3(point, -1000));
        object->AddComponent<CircleCollider>()->radius = 10;
        return object;
    }
    static Handle<IItemBase> HitAt(Vec2 point) {
        // HitTest takes a screen point, so the world point goes through the farm's camera first.
        return Farm().FarmTouch->HitTest(Farm().FarmCamera->TargetCamera()->WorldToScreenPoint(point));
    }
};

TEST_F(FarmTouchTest, TheFirstColliderThatAnswersDecides) {
    // Owned before the farm opens, so that opening it places the bench.
    const int assetId = Own(Bench, 86, 99)->assetId;
    Open();
    const auto bench = Items().GetItem(assetId);
    const Vec2 point = bench->GetPos();
    // Brings the bench into the middle of the view; the frames after it let the move take effect
    // before points are converted.
    Farm().FarmCamera->SetPosition(point);
    Step(2);
    ASSERT_EQ(HitAt(point), bench);

    const auto unplaced = InFront("Unplaced", point);
    unplaced->AddComponent<Unplaced>();
    EXPECT_EQ(HitAt(point), bench) << "an object that cannot answer is passed over";

    InFront("Ribbon", point);
    EXPECT_EQ(HitAt(point), bench) << "a collider that belongs to no grid object is passed over";

    // The bench still lies below, so an empty result shows that the search ends at the overlay
    // instead of going on.
    InFront(PartsGrid::ObjectName, point);
    EXPECT_FALSE(HitAt(point)) << "the overlay stands for the preview, and there is none";
}

}  // namespace
