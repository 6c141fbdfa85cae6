/*
 * Checks that the sign board and the cursor on an area's decoration can be added and removed
 * repeatedly without doubling or harm to each other. The test finds the decoration under the farm
 * by its area number, waits until it is ready and counts its children by name after each change.
 */
#include "farm/world/items/PartsFarmObj.h"

#include "objects/HObjectSprite.h"
#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

// Next to the owned land, and for sale.
constexpr int ForSale = 189;

class PartsFarmObjTest : public Testing::FarmSceneTest {
public:
    // Null when the farm has no object for that area or the object lacks the component.
    static Handle<PartsFarmObj> Decor(int areaNo) {
        const auto object = Farm().Owner()->FindDirectChild(fmt::format("area{}", areaNo));
        return object ? object->GetComponent<PartsFarmObj>() : nullptr;
    }
    static int Named(const PartsFarmObj& decor, std::string_view name) {
        const auto children = decor.Owner()->Children();
        return static_cast<int>(
            std::ranges::count_if(children, [&](const auto& child) { return child->name == name; }));
    }
};

TEST_F(PartsFarmObjTest, EachMarkerComesOnceAndGoesOnlyWhenThere) {
    Open();
    const auto decor = Decor(ForSale);
    ASSERT_TRUE(decor);
    ASSERT_TRUE(StepUntil([&] { return decor->IsReady(); }));
    EXPECT_EQ(Named(*decor, "sign_board"), 1);
    EXPECT_EQ(Named(*decor, "cursor"), 0) << "the player cannot pay yet";
    EXPECT_TRUE(decor->GetSignBoard());
    // Adding a sign that is there and removing a cursor that is not must both leave this count as
    // it is.
    const int children = decor->Owner()->ChildCount();

    decor->AddSignBoard();
    decor->RemovePossibleExtend();
    Step(1);
    EXPECT_EQ(decor->Owner()->ChildCount(), children);

    decor->AddPossibleExtend();
    decor->AddPossibleExtend();
    Step(1);
    EXPECT_EQ(Named(*decor, "cursor"), 1);
    decor->RemovePossibleExtend();
    Step(1);
    EXPECT_EQ(Named(*decor, "cursor"), 0);
    EXPECT_EQ(Named(*decor, "sign_board"), 1);

    // Emptied, it takes no more markers.
    decor->Delete();
    decor->AddSignBoard();
    decor->AddPossibleExtend();
    Step(1);
    EXPECT_TRUE(decor->IsDelete());
    EXPECT_EQ(Named(*decor, "sign_board") + Named(*decor, "cursor"), 0);
}

}  // namespace
