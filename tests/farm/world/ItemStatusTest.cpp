/*
 * Checks how an item's state and icons follow from its master record, the player's copy of it, an
 * optional companion and the situation around it. Each row of a table supplies pieces of JSON and
 * a few flags; the loop builds the objects from them, calls ItemStatus::Of once and compares both
 * results.
 */
#include "farm/world/items/ItemStatus.h"

#include <gmock/gmock.h>

#include "data/master/FarmItem.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

namespace {

using State = PartsItem::FarmStateType;
using Icon = StateIcon;

// Rows name the fields that differ from these defaults. Designated initializers must keep the
// order of declaration, so a new field has to go where the rows can still name it in turn.
struct Case {
    const char* what;
    // Fields of the master item's records.
    std::string attribute;
    // With -1 the item has no icon of its own, and the icons come from its needs.
    std::string info = R"("operationIcon": -1)";
    ItemStatus::Situation situation = {};
    bool isCared = false;
    // With a condition it is a companion.
    std::optional<OtomoCondition> condition = {};
    bool isHurt = false;
    State state = State::None;
    // Compared as a list, so the order of the icons counts as well.
    std::vector<Icon> icons = {};
};

// Pieces without braces, so that a row can join several with commas.
const std::string Thirsty = R"("isWaterFlg": true)", Ripe = R"("isHarvestFlg": true)", Starving = R"("isHunger": true)";
// A row's info replaces the default as a whole, so Plant has to repeat the -1. Its category is
// what turns the icon for thirst from Fishfood into Water.
const std::string Plant = R"("operationIcon": -1, "itemCategory": 1)", Usable = R"("operationIcon": 34)";

TEST(ItemStatusTest, FollowsTheRecordsAndTheSituation) {
    using enum OtomoCondition;
    // Rows that differ in one field show what takes precedence. A ripe, hurt companion is in state
    // Crop, but with isOtomoOperation its state is Damage; a click on a ripe item leaves neither
    // state nor icons.
    const std::vector<Case> cases{
        {.what = "dry crop", .attribute = Thirsty, .info = Plant, .state = State::Water, .icons = {Icon::Water}},
        {.what = "hungry fish", .attribute = Thirsty, .state = State::Water, .icons = {Icon::Fishfood}},
        {.what = "withered crop",
         .attribute = R"("isWithered": true, "isWitheredFlg": true)",
         .info = Plant,
         .state = State::Witered,
         .icons = {Icon::Remove}},
        {.what = "ripe and starving",
         .attribute = Ripe + "," + Starving,
         .state = State::CropAndStarvation,
         .icons = {Icon::Starvation, Icon::Dummy}},
        {.what = "its own icon replaces the need's",
         .attribute = Ripe + "," + Starving,
         .info = R"("operationIcon": 8)",
         .state = State::CropAndStarvation,
         .icons = {Icon::Milk}},
        {.what = "no help here keeps the age only",
         .attribute = Ripe + R"(, "olden": 1)",
         .situation = {.isHelpable = false},
         .state = State::Crop,
         .icons = {Icon::Baby}},
        {.what = "failed condition", .attribute = Ripe, .situation = {.isOperable = false}, .state = State::Crop},
        {.what = "clicked", .attribute = Ripe, .situation = {.isClicked = true}},
        {.what = "usable even where there is no help",
         .attribute = "",
         .info = Usable,
         .situation = {.isHelpable = false, .isUsable = true},
         .icons = {Icon::Function}},
        {.what = "not usable", .attribute = "", .info = Usable},
        {.what = "cared", .attribute = Thirsty, .isCared = true, .state = State::Mascot, .icons = {Icon::Harvest}},
        {.what = "chick",
         .attribute = R"("isPiyoFlg": true)",
         .situation = {.isPiyoCared = true},
         .state = State::Piyo,
         .icons = {Icon::Harvest}},
        {.what = "forgetful and ripe", .attribute = Ripe, .condition = Forget, .icons = {Icon::Dummy, Icon::Forget}},
        {.what = "hurt and ripe",
         .attribute = Ripe,
         .condition = Good,
         .isHurt = true,
         .state = State::Crop,
         .icons = {Icon::Dummy}},
        {.what = "hurt and ripe, care first",
         .attribute = Ripe + R"(, "isOtomoOperation": true)",
         .condition = Good,
         .isHurt = true,
         .state = State::Damage,
         .icons = {Icon::Dummy}},
        {.what = "hurt and starving",
         .attribute = Starving,
         .condition = Good,
         .isHurt = true,
         .state = State::DamageAndStarvation,
         .icons = {Icon::Starvation}},
        {.what = "weak",
         .attribute = "",
         .condition = Weak,
         .isHurt = true,
         .state = State::Weak,
         .icons = {Icon::Weak}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // The dry crop becomes {"Attribute": {"isWaterFlg": true}, "Info": {"operationIcon": -1,
        // "itemCategory": 1}}. An empty attribute still gives a valid empty object.
        const auto master =
            FromJson<FarmItem>(R"({"Attribute": {)" + each.attribute + R"(}, "Info": {)" + each.info + "}}");
        const auto item = Make<UserFarmItem>();
        item->isCared = each.isCared;
        // Stays null for a plain item, which is how Of is told that there is no companion.
        const auto otomo = each.condition ? Make<UserOtomo>() : nullptr;
        if (otomo) {
            otomo->condition = *each.condition;
            otomo->vitMax = 10;
            // One point short of the maximum is enough to count as hurt.
            otomo->vitCur = each.isHurt ? 9 : 10;
        }
        const ItemStatus status = ItemStatus::Of(*master, *item, otomo, each.situation);
        EXPECT_EQ(status.state, each.state);
        EXPECT_EQ(status.icons, each.icons);
    }
}

}  // namespace
