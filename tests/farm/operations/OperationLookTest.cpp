/*
 * Checks what a farm action shows: the motion and effect chosen for the work, and the row of
 * figures made from the updates it brings. The first test runs WorkMotion::Of over a table of
 * items and operations. The fixture behind the others prepares one update for the work and one for
 * its produce, and writes the effect list out as one string, so that order, values, delay and
 * height are compared together.
 */
#include "core/GameManager.h"
#include "data/master/FarmItem.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "farm/operations/GainEffect.h"
#include "farm/operations/WorkMotion.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

TEST(WorkMotionTest, TheItemsAttributeGoesBeforeTheOperation) {
    using enum OperationType;
    constexpr auto Plant = FarmItemType::ItemCategoryPlant, Animal = FarmItemType::ItemCategoryAnimal;
    // Watering a plant gives "water" with fm0001, but the same call on a plant with AttrCropCheer
    // gives "cheer" with no effect: the attribute is decided before the category and the
    // operation.
    const struct {
        std::uint8_t harvest;
        std::int16_t category;
        OperationType operation;
        std::string animation;
        EffectNo effect;
    } cases[] = {
        {0, Plant, Watering, "water", EffectNo::fm0001},
        {0, Animal, Watering, "use1", EffectNo::fm0203},
        {0, Plant, Remove, "remove", EffectNo::fm0002},
        {0, Animal, Remove, "remove", EffectNo::None},
        {FarmItemType::AttrCropCheer, Plant, Watering, "cheer", EffectNo::None},
        {FarmItemType::AttrCropNoFrame, Plant, Harvest, "", EffectNo::None},
        // Nursing a companion is no operation of its item.
        {FarmItemType::AttrCropCheer, Animal, Unknown, "recover", EffectNo::cm0001},
    };
    for (const auto& c : cases) {
        const auto item = Make<FarmItem>();
        item->Attribute.harvest = c.harvest;
        item->Info.itemCategory = c.category;
        const auto action = c.operation == Unknown ? ActionFarmType::FarmRecoverHP : ActionFarmType::FarmOperate;
        const WorkMotion motion = WorkMotion::Of(*item, action, c.operation);
        EXPECT_EQ(motion.animation, c.animation);
        EXPECT_EQ(motion.effect, c.effect) << c.animation;
    }
}

class GainEffectTest : public Testing::GameDataTest {
protected:
    GainEffectTest() {
        GameManager::UserData->Profile->apMaxBase = 30;
        work->addExp = 3;
        work->addDeny = 20;
        work->addAp = -1;
        work->ap = 12;
        produce->assetId = Own(7001)->assetId;
        produce->locateInfo = UserFarmItemLocate::Warehouse;
        produce->resultType = ActionFarmItemResultType::Insert;
        produce->addQuantity = 2;
    }

    static std::string Describe(const GainEffect::List& effects) {
        std::string text;
        for (const auto& effect : effects) {
            text += fmt::format("{}({}) after {:.1f} at {}; ", EnumName(effect.effectNo),
                                fmt::join(effect.parameters, ","), effect.delay, effect.position.y);
        }
        return text;
    }

    // Members are initialised before the constructor's body runs, so both updates exist when it
    // fills them, although they are declared below it.
    const Ref<UpdateFarmItem> work = Make<UpdateFarmItem>();
    const Ref<UpdateFarmItem> produce = Make<UpdateFarmItem>();
};

TEST_F(GainEffectTest, NumbersFollowOneAnotherAndAGaugeGetsItsThreeValues) {
    // The figures take turns 0.5 apart: exp at 0.0, deny at 0.5, produce at 1.0. The gauge takes
    // no turn, so it starts at 0.0 too, and it carries the AP, its maximum and the change.
    EXPECT_EQ(Describe(GainEffect::OfOperation({work, produce}, {0, 500}, {0, 0})),
              "AddExp(3) after 0.0 at 500; AddDenny(20) after 0.5 at 500; APGauge(12,30,-1) after 0.0 at 80; "
              "Harvest(1,7001,2) after 1.0 at 500; ");
}

TEST_F(GainEffectTest, ABatchShowsOnlyWhatWasStoredAndStacksItsGauges) {
    produce->addAp = 1;
    produce->ap = 5;
    // The work's update names no Warehouse, so its exp, deny and gauge are missing here. The
    // second produce comes 0.1 after the first, and its gauge stands 40 further along, at 120
    // instead of 80, so the two do not overlap.
    EXPECT_EQ(Describe(GainEffect::OfBatch({work, produce, produce}, {0, 0})),
              "Harvest(1,7001,2,1) after 0.0 at -40; APGauge(5,30,1) after 0.0 at 80; "
              "Harvest(1,7001,2,1) after 0.1 at -40; APGauge(5,30,1) after 0.1 at 120; ");
}

}  // namespace
