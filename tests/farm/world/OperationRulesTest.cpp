// What a tap finds out about an item before anything is done to it.

#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "farm/world/OperationRules.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Scenes::Farm;

// Period 2 is over, period 3 has no end.
class OperationRulesTest : public Testing::GameDataTest {
public:
    bool IsHarvestable(std::string_view condition) {
        UseTables(fmt::format(R"({{"periods": [{{"id": 2, "sTime": 100, "eTime": 200}}, {{"id": 3}}],
            "items": [{{"farmItemId": 1, "operations": [{{"opType": "Harvest", "Con": "{}", "ItemChange": -1}}]}}]}})",
                              condition));
        const auto item = Own(1, 1, UserFarmItemLocate::Farm);
        return FarmTools::IsItemOperation(Utility::GetOperationData(item->MItem->Info.farmItemOperationId),
                                          OperationType::Harvest, item);
    }
};

TEST_F(OperationRulesTest, APeriodInAConditionMayBeWrittenWithBlanks) {
    const struct {
        std::string_view condition;
        bool isHarvestable;
    } cases[] = {
        {"mpid(3)==1", true},
        {"mpid( 3 )==1", true},
        {"mpid(  3)==1 && mpid(2 )==0", true},
        {"mpid( 2 )==1", false},
        // Not a period at all, so the condition cannot be read.
        {"mpid( x )==1", false},
        {"mpid(3 3)==1", false},
        {"mpid(99999999999)", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsHarvestable(c.condition), c.isHarvestable) << c.condition;
}

}  // namespace
