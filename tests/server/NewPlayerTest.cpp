// The client's own actions against the stand-in.

#include "actions/AccountActions.h"
#include "actions/BonusActions.h"
#include "actions/UserDataActions.h"
#include "actions/VersionActions.h"
#include "actions/farm/MarketActions.h"
#include "actions/farm/VisitActions.h"
#include "common/loader/LoadConfig.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserLoginBonus.h"
#include "data/user/UserProfile.h"
#include "support/GlobalSceneTest.h"
#include "support/LocalStandIn.h"

namespace {

using namespace MrlApp;

// Runs the client's actions one after another against a local server that lives as long as the
// fixture.
struct NewPlayerTest : Testing::GlobalSceneTest {
    template <class Action, class... Arguments>
    static Ref<Action> Run(Arguments... arguments) {
        const auto action = Make<Action>(arguments...);
        Finish(action->ASyncExecute());
        // Result codes are compared by value, and those up to Ok count as success. A failure is
        // recorded without ending the test, and the action is returned either way so that callers
        // can read its reply.
        EXPECT_LE(ToInt(action->Result->ResultCode), ToInt(MirrelActionResultCode::Ok)) << action->Result->Message;
        return action;
    }

    Testing::LocalStandIn standIn;
};

TEST_F(NewPlayerTest, RegistersBuysAndVisits) {
    LoadMastersAndTexts();
    LoadConfig::SetApiUrl(standIn.Url());
    const auto user = GameManager::UserData;
    Run<ActionCheck>();
    Run<ActionInit>("Clover");
    Run<ActionVersionAgree>(VersionAgreeType::Both);
    Run<ActionLogin>();
    Run<ActionUserDataLoad>();
    EXPECT_EQ(user->Profile->ApCur(), user->Profile->ApMax());
    EXPECT_EQ(user->Costume->Items.size(), 4u);
    EXPECT_GT(user->Farm->GetFarmItemsCount(), 40);
    EXPECT_TRUE(Run<ActionLoginBonusGet>()->loginBonuses->isNowGet);

    // Offer 1 is stocked as item 1010, one per unit bought, so three units add 3.
    const int seeds = user->Farm->GetWarehouseItemHaveNum(1010);
    Run<ActionMarketBuy>(1, 3);
    EXPECT_EQ(user->Farm->GetWarehouseItemHaveNum(1010), seeds + 3);
    // Compares the client's own copy of the balance with the one the server holds.
    EXPECT_EQ(std::to_string(user->Profile->deny), standIn.Control("get profile.deny"));

    Run<ActionOtherFarm>(user->Profile, "3");
    EXPECT_EQ(user->OwnerProf->nickname, "Bramble");
    EXPECT_GT(user->OwnerFarm->GetFarmItemsCount(), 40);
}

}  // namespace
