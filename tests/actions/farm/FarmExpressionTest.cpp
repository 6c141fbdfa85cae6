/*
 * Evaluates short rule strings against three sets of counters, the item's own and up to two
 * parents, and checks both the values read and the codes of what is refused. Prepare binds a
 * string to the fixed counters at the end of the fixture, so each expected number can be worked
 * out by hand from them. FailureOf turns a thrown ActionException into its code, which lets a
 * refusal be compared like a value.
 */
#include "actions/farm/FarmExpression.h"

#include "data/response/MirrelException.h"
#include "support/GameDataTest.h"

namespace {

using namespace MrlApp;
using Code = MirrelActionResultCode;

struct FarmExpressionTest : Testing::GameDataTest {
    FarmExpression Prepare(const std::string& body, bool hasParents = true) const {
        return {
            {.isEmpty = false, .body = body}, self, hasParents ? &parent1 : nullptr, hasParents ? &parent2 : nullptr};
    }

    template <class Work>
    static Code FailureOf(Work work) {
        try {
            work();
        } catch (const ActionException& error) {
            return error.ResultCode;
        }
        return Code::Ok;
    }

    const FarmCounter self{{10, 11, 12, 13}, {0, 3}};
    const FarmCounter parent1{{100, 101}, {5}};
    const FarmCounter parent2{{200}, {7}};
};

TEST_F(FarmExpressionTest, ReadsCountersOfAllThreeSets) {
    // With self, "ct#fl1" reads fl1 first, which is 3, and then ct3, which is 13. "intval(ct1/2)"
    // cuts 5.5 to 5.
    const std::pair<const char*, int> cases[] = {
        {"CT1+pct1", 112},    {"p1ct0+p2ct0", 300}, {"fl1+pfl0+p2fl0", 15}, {"ct#fl1", 13},
        {"intval(ct1/2)", 5}, {"randi(0)+ct0", 10}, {"self?ct0:ct1", 10},   {"otomo_level+mpid(77)+ct0", 10},
    };
    for (const auto& [body, value] : cases) EXPECT_EQ(Prepare(body).EvaluateInt(), value) << body;
}

TEST_F(FarmExpressionTest, AssignsToCopies) {
    const auto result = Prepare("ct0=ct0+1,FL2=1,pct1=ct0,item=del,ct3==1,ct2=rate(100)+rate(0)").GetUpdateCounters();
    // Assignments run from left to right, so pct1 takes the new ct0, 11. "ct3==1" is a comparison
    // and leaves 13.
    EXPECT_EQ(result.farmCounter, FarmCounter({11, 11, 1, 13}, {0, 3, 1}));
    EXPECT_EQ(result.farmCounter1->counters[1], 11);
}

TEST_F(FarmExpressionTest, RefusesWhatItCannotRead) {
    for (const char* body : {"ct1+pct1>0", "p2ct0>0", "ct8>0", "ct#fl9>0", "rate(50)>0", "mpid(x)>0", "1+1"})
        EXPECT_EQ(FailureOf([&] { Prepare(body, false).Evaluate(); }), Code::NgExpression) << body;

    // Without parents, assigning pct0 is a code error, while ct9, beyond the set, is an expression
    // error.
    const std::pair<const char*, Code> assignments[] = {
        {"ct0=100000000", Code::NgDataError},  {"fl0=10", Code::NgDataError},
        {"pct0=1", Code::NgCodeError},         {"ct9=1", Code::NgExpression},
        {"ct0=rate(101)", Code::NgExpression}, {"ct0=rate(5)+pct0", Code::NgCodeError},
    };
    for (const auto& [body, code] : assignments)
        EXPECT_EQ(FailureOf([&] { Prepare(body, false).GetUpdateCounters(); }), code) << body;
}

TEST_F(FarmExpressionTest, AnAmountIsANumberOrReadsACounter) {
    EXPECT_EQ(FarmExpression::GetIntegerValueReplaceCounter("12", self), 12);
    EXPECT_EQ(FarmExpression::GetIntegerValueReplaceCounter(FarmExpression::GetNumOfPrizePackage("PKCT0"), self), 10);
    EXPECT_EQ(FarmExpression::GetNumOfPrizePackage("pk"), "1");
    EXPECT_EQ(FailureOf([&] { FarmExpression::GetIntegerValueReplaceCounter("1+1", self); }), Code::NgDataError);
}

}  // namespace
