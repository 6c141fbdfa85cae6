#include "support/StandInPlayerTest.h"

#include "actions/AccountActions.h"
#include "actions/UserDataActions.h"
#include "actions/VersionActions.h"
#include "actions/farm/ServerFarmActions.h"
#include "common/loader/LoadConfig.h"

namespace Testing {

using namespace MrlApp;

StandInPlayerTest::StandInPlayerTest() {
    LoadMastersAndTexts();
    LoadConfig::SetApiUrl(standIn.Url());
    Run<ActionInit>("Clover");
    Run<ActionVersionAgree>(VersionAgreeType::Both);
    Run<ActionLogin>();
    Run<ActionUserDataLoad>();
}

void StandInPlayerTest::SetUpOnServer(const std::string& what) {
    standIn.Control("do " + what);
    // The control line changes the server's side, and this command brings the change to the game.
    EXPECT_EQ(Run<ActionFarmServer>()->Result->ResultCode, MirrelActionResultCode::Ok);
}

}  // namespace Testing
