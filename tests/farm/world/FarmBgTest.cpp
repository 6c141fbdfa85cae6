#include "farm/world/FarmBg.h"

#include "data/user/UserFarm.h"
#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

// A side's rope, where it is drawn on the farm.
struct Rope {
    Vec2 from, to;
    std::string area;
};

class FarmBgTest : public Testing::FarmSceneTest {
public:
    // Each side piece's rope runs corner to corner of its picture, eight cells along.
    static std::vector<Rope> Ropes() {
        std::vector<Rope> ropes;
        for (const auto& area : Farm().FarmBg->BoundaryTop()->Children()) {
            for (const auto& piece : area->Children()) {
                if (!piece->name.starts_with("bound_line")) continue;
                const Affine& world = piece->WorldTransform();
                ropes.push_back({world.Apply(Vec2(-96, 48)), world.Apply(Vec2(96, -48)), area->name});
            }
        }
        return ropes;
    }
};

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Whether two ropes cross inside both, not merely meeting at an end.
bool IsCrossing(const Rope& one, const Rope& other) {
    const Vec2 d1 = one.to - one.from, d2 = other.to - other.from;
    const float denominator = Cross(d1, d2);
    if (std::abs(denominator) < 1e-3f) return false;
    const Vec2 gap = other.from - one.from;
    const float along1 = Cross(gap, d2) / denominator, along2 = Cross(gap, d1) / denominator;
    constexpr float End = 0.02f;
    return along1 > End && along1 < 1 - End && along2 > End && along2 < 1 - End;
}

TEST_F(FarmBgTest, RopesRoundLandThatTurnsInwardsMeetWithoutCrossing) {
    // Land shaped as a step, as More land makes it: an L, with a third area on, and one joined at a corner only.
    struct Case {
        std::vector<int> areas;
        std::size_t sides;
    };
    for (const Case& land :
         {Case{{190, 191}, 6}, Case{{175, 190, 191}, 8}, Case{{175, 176, 190, 191, 192}, 10}, Case{{174, 190}, 8}}) {
        User().Farm->userFarmInfos.front()->farmAreas = land.areas;
        Open();
        const auto ropes = Ropes();
        EXPECT_EQ(ropes.size(), land.sides) << testing::PrintToString(land.areas);
        for (std::size_t i = 0; i < ropes.size(); ++i) {
            for (std::size_t j = i + 1; j < ropes.size(); ++j) {
                EXPECT_FALSE(IsCrossing(ropes[i], ropes[j]))
                    << "ropes of areas " << ropes[i].area << " and " << ropes[j].area << " cross, land "
                    << testing::PrintToString(land.areas);
            }
        }
    }
}

}  // namespace
