/*
 * Starts effects over an opened farm, steps the scene frame by frame, and checks what they show,
 * how high they rise and when they are gone. Effects are held through handles that turn false once
 * their object is removed, so a test asks the handle itself whether an effect has ended. The
 * attach and selection tests go further and check what an effect leaves behind among the farm's
 * items.
 */
#include "farm/world/FarmCamera.h"
#include "farm/world/effects/EffectFarmAttachManager.h"
#include "farm/world/effects/EffectSelectItem.h"
#include "farm/world/effects/PickEffects.h"
#include "farm/world/items/PartsItem.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "support/ActionTest.h"
#include "support/FarmSceneTest.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;
using namespace MrlApp::Scenes::Farm::Effect;

namespace {

constexpr int Barrel = 6007, Pot = 6010, Carrot = 7001;

class FarmEffectsTest : public Testing::FarmSceneTest {
public:
    // Two frames pass before the effect is returned, so its labels are read after it has run. What
    // the parameters mean depends on the effect number.
    static Handle<SceneObject> Show(UIEffectNo effectNo, const std::vector<int>& parameters) {
        const auto effect = PartsUIEffect::Create(&Farm(), effectNo, 0, 2047, -2200, parameters);
        Step(2);
        return effect;
    }
    // Empty while it is hidden.
    static std::string Label(const Handle<SceneObject>& effect, std::string_view name) {
        // Only the text's own active flag is asked, so a label under a hidden parent still returns
        // its text.
        const auto text = effect->Require<Text>(name);
        return text->Owner()->IsActiveSelf() ? text->GetText() : "";
    }
    static Ref<UpdateFarmItem> Row(ActionFarmItemResultType type, int assetId, UserFarmItemLocate where) {
        const auto row = Make<UpdateFarmItem>();
        row->resultType = type;
        row->assetId = assetId;
        row->locateInfo = where;
        return row;
    }
};

TEST_F(FarmEffectsTest, GainsShowTheirNumbersAndGoWhileAPriceStays) {
    Open();
    // The gauge is given the value after the gain: 80 of 100 with a gain of 20 starts at 80 - 20 =
    // 60 and has counted up to 80 by the later check.
    const auto gauge = Show(UIEffectNo::APGauge, {80, 100, 20});
    EXPECT_EQ(Label(gauge, "TXM_Time"), "60/100");
    // A hidden label reads as empty, so joining both signs also proves that the other one is
    // hidden.
    EXPECT_EQ(Label(gauge, "TXM_plus_num") + Label(gauge, "TXM_minus_num"), "+20");
    const auto loss = Show(UIEffectNo::AddExp, {-5}), nothing = Show(UIEffectNo::AddExp, {0});
    EXPECT_EQ(Label(loss, "TXM_minus_num") + Label(loss, "TXM_plus_num"), "-5");
    EXPECT_EQ(Label(nothing, "TXM_plus_num"), "+0");
    const auto one = Show(UIEffectNo::Harvest, {1, Carrot, 1}), three = Show(UIEffectNo::Harvest, {1, Carrot, 3, 1});
    EXPECT_EQ(Label(one, "TXM_num"), "");
    EXPECT_EQ(Label(three, "TXM_num"), "+3");
    const auto price = Show(UIEffectNo::SalePrice, {123'456'789});
    // 123,456,789 is shown capped at 99,999,999.
    EXPECT_THAT(Label(price, "TMX_PriceNum"), ::testing::StartsWith("99,999,999"));

    Step(60);
    EXPECT_EQ(Label(gauge, "TXM_Time"), "80/100");
    Step(80);
    EXPECT_FALSE(gauge || loss || one || three);
    // The price is still there after the frames that ended the gains, and goes only when told to,
    // some frames later.
    price->GetComponent<EffectSalePrice>()->Remove();
    EXPECT_TRUE(StepUntil([&] { return !price; }));
}

// A crop just below the top bar: its "+3" rises no higher than the bar's lower edge, and one low on the screen
// starts at its crop.
TEST_F(FarmEffectsTest, AGainFloatsUpBelowTheTopBar) {
    Open();
    const auto camera = Farm().FarmCamera->TargetCamera();
    // Screen y runs upwards. With a height of 750 the bar's edge is at 630, the first crop at 620
    // and the second at 250.
    const float height = static_cast<float>(Screen::Height()), barEdge = height * (1 - 120.f / 750);
    for (const float fromTop : {130.f, 500.f}) {
        const Vec2 crop = camera->ScreenToWorldPoint({400, height - fromTop});
        const auto effect = PartsUIEffect::Create(&Farm(), UIEffectNo::AddExp, 0, crop.x, crop.y, {3});
        const auto number = effect->Require("Number");
        float highest = 0;
        for (int frame = 0; frame < 130 && effect; ++frame) {
            Step(1);
            // The step may have removed the effect, so the handle is asked again before the number
            // is touched.
            if (effect && number->IsActiveSelf()) highest = std::max(highest, UiQuery::ScreenRect(*number).Max().y);
        }
        // Without this, a number that never showed would leave 0 and pass the upper limit below.
        EXPECT_GT(highest, 0) << fromTop;
        EXPECT_LE(highest, barEdge + 1) << fromTop;
        if (fromTop == 500.f) EXPECT_GT(highest, height - fromTop + 150) << "it rose from its crop";
    }
}

TEST_F(FarmEffectsTest, AnAttachThatUsesUpItsTargetStillDropsItsProductsOnce) {
    using enum ActionFarmItemResultType;
    constexpr auto Warehouse = UserFarmItemLocate::Warehouse, OnFarm = UserFarmItemLocate::Farm;
    const int pot = Own(Pot, 86, 99)->assetId;
    Open();
    // Added after the farm has opened, so only the user data knows the barrel and the carrots
    // until the effect handles the rows.
    const int barrel = Own(Barrel, 88, 99)->assetId;
    const int carrots = Testing::ActionTest::Put(*User().Farm, 50, Carrot, 2, Warehouse)->assetId;

    // The rows delete the target itself, insert an asset 404 that the user does not own, and name
    // the carrots twice.
    const auto effect = Make<EffectFarmAttachManager>(
        &Farm(), Items().GetItem(pot),
        UpdateFarmItemList{Row(Delete, pot, OnFarm), Row(Insert, barrel, OnFarm), Row(Insert, 404, OnFarm),
                           Row(Insert, carrots, Warehouse), Row(Update, carrots, Warehouse)});
    ASSERT_TRUE(StepUntil([&] { return effect->IsEnd; }));
    // Two rows for the same carrots still make one drop.
    EXPECT_EQ(Farm().Require("CV_UIEffect")->ChildCount(), 1);
    Step(30);
    ASSERT_EQ(Items().Items().size(), 1u);
    EXPECT_EQ(Items().Items()[0]->GetAssetId(), barrel);
}

TEST_F(FarmEffectsTest, ASelectionMarkerStandsInForItsItemUntilItIsTakenOff) {
    Own(Barrel, 86, 99);
    Open();
    Items().GetItem(1)->SetEveryCheck(true);
    Step(2);
    const auto item = Items().GetItem(1)->Owner();
    // Taken before the marker exists, to compare with where the marker is put.
    const Vec3 place = item->LocalPosition();
    const auto marker = EffectSelectItem::On(&Farm(), item);
    // The marker fills in later; the item is checked as hidden once the marker has something to
    // show.
    ASSERT_TRUE(StepUntil([&] { return marker->ChildCount() > 0; }));
    EXPECT_FALSE(item->IsActive());
    EXPECT_EQ(marker->LocalPosition(), place);

    // Off is given the item, not the marker, and finds the marker from it.
    EffectSelectItem::Off(item);
    Step();
    EXPECT_TRUE(item->IsActive());
    EXPECT_FALSE(marker);
}

}  // namespace
