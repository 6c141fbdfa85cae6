/*
 * Gives action tests a loaded game, a known player and a server whose requests can be read back.
 * The constructor loads the master data, puts small test tables in place and then sets up the
 * player, and a test may change that player before it runs an action. Execute runs an action to
 * its end, and LastFields unpacks what was sent, so expectations can be written as plain text.
 */
#include "support/ActionTest.h"

#include "api/GameAPIUtility.h"
#include "api/MirrelSerializer.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserQuests.h"
#include "platform/net/WebForm.h"
#include "support/GameDataTest.h"

namespace Testing {

using namespace MrlApp;

ActionTest::ActionTest() {
    GameManager::MasterData->Load(GameMasterData::LoadType::Explore);
    LoadMastersAndTexts();
    // The load has to be finished before the test tables are put in. EXPECT is used because a
    // constructor can't hold the ASSERT form.
    EXPECT_TRUE(StepUntil([] { return GameManager::MasterData->IsLoaded(GameMasterData::LoadType::Explore); }));
    GameDataTest::UseTables(R"({"costumes": [{"costumeId": 1}], "items": [
        {"farmItemId": 1, "Attribute": {"isQuantity": true, "give": 1}},
        {"farmItemId": 2, "Attribute": {"isQuantity": true}, "use": {"isExplore": true, "type": "UpSearchIsland", "value": 5}},
        {"farmItemId": 3, "use": {"isExplore": true, "type": "UpSearchIsland", "value": 9, "targetType": 2}},
        {"farmItemId": 4, "use": {"isExplore": true, "type": "UpSearchIsland", "value": 9, "targetType": 3}}],
        "oceans": [{"oceanId": 2, "Islands": [{"islandId": 1, "CheckPoints": [{"checkpointId": 7, "useEp": 10}]}]}]})");
    ResetPlayer();
    // Drops the requests made during setup, so a test that compares the whole list sees just its
    // own.
    server.TakeRequests();
}

// The new UserData must be in place before the fields are filled, or the values would go to the
// player being replaced. The key "K" set here is the svkey that LastFields shows.
void ActionTest::ResetPlayer() {
    GameManager::ResetVolatilityData();
    GameManager::UserData = Make<UserData>();
    GameUserData::Load(GameManager::UserData);
    User().Account->user_key = "U";
    User().Account->svkey = "K";
    User().Profile->isValid = true;
    User().Profile->nickname = "Clover";
    User().Profile->deny = 100;
    User().Profile->jewel = 20;
    Put(*User().Farm, Stack, Turnip, 5);
    // Called once the stack has been put in, so that the warehouse number takes it into account.
    User().UpdateWarehouseNum(true);
    User().Quest->AddQuest(FromJson<UserQuest>(R"({"questId": 9})"));
    User().Otomo->Add(FromJson<UserOtomo>(R"({"objectId": 8})"));
}

// Returns the item, so a caller can set further fields on it in the same statement.
Ref<UserFarmItem> ActionTest::Put(UserFarm& farm, int assetId, int farmItemId, int quantity,
                                  UserFarmItemLocate locate) {
    return PutItem(farm, assetId, farmItemId, quantity, locate);
}

std::string ActionTest::Refusal(int code) {
    // Doubled braces are fmt's way to write a single one; the lone pair takes the code.
    return fmt::format(R"({{"header": {{"error": {{"code": {}, "message": "no"}}}}}})", code);
}

Ref<MirrelOperation> ActionTest::Execute(const Ref<MirrelActionBase>& action) {
    const auto operation = action->ASyncExecute();
    Finish(operation);
    return operation;
}

std::string ActionTest::LastFields() {
    // The body is a form whose one field of interest holds a second form, packed as gzip text. The
    // value is copied out because the parsed form is a temporary.
    const std::string wrapped = WebForm::Parse(server.LastBody()).Find(GameAPIUtility::RequestKeySerializeData).value();
    const auto form =
        WebForm::Parse(Common::Utility::MirrelSerializer::DeserializeText(wrapped, SerializeType::JsonGzip));
    std::vector<std::string> fields;
    for (const auto& [name, value] : form.Fields()) {
        // Stops at the time field instead of skipping it, since its value changes from run to run.
        // Fields after it are left out as well.
        if (name == GameAPIUtility::RequestKeyTime) break;
        fields.push_back(name + "=" + value);
    }
    return Strings::Join(fields, " ");
}

}  // namespace Testing
