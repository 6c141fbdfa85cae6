/*
 * Checks that an account and its farm survive a sudden end of the game. The test creates a player,
 * buys from the market, opens the save again and compares the player's state as text. Launch has
 * to come before the actions, since it opens the store and creates the user data that they work
 * on.
 */
#include <filesystem>

#include "actions/AccountActions.h"
#include "actions/UserDataActions.h"
#include "actions/farm/MarketActions.h"
#include "common/loader/LoadConfig.h"
#include "data/user/GameUserData.h"
#include "data/user/RecordLists.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserTutorial.h"
#include "platform/device/Device.h"
#include "platform/storage/LocalStore.h"
#include "support/GlobalSceneTest.h"
#include "support/LocalStandIn.h"

namespace {

using namespace MrlApp;

// The real actions against the stand-in and the sample game.
struct AccountLifeTest : Testing::GlobalSceneTest {
    AccountLifeTest() {
        LoadMastersAndTexts();
        Common::Loader::LoadConfig::SetApiUrl(standIn.Url());
    }
    // The save would otherwise carry its account into the next run.
    ~AccountLifeTest() override { std::filesystem::remove(savePath); }

    static UserData& User() { return *GameManager::UserData; }

    // As after a kill: nothing is left but what was committed.
    void Launch() const {
        LocalStore::Open(savePath);
        GameManager::UserData = Make<UserData>();
        GameUserData::Load(GameManager::UserData);
    }

    // Any result code up to Ok passes. A failure is reported with the action's message, and the
    // test goes on.
    static void Succeed(const Ref<MirrelActionBase>& action) {
        Finish(action->ASyncExecute());
        EXPECT_LE(action->Result->ResultCode, MirrelActionResultCode::Ok) << action->Result->Message;
    }

    static void LogIn() {
        Succeed(Make<ActionLogin>());
        Succeed(Make<ActionUserDataLoad>());
        EXPECT_TRUE(User().Tutorial->IsTutorialManagerOk);
    }

    // The map sorts the items by asset id, so the order in which the farm lists them does not
    // matter. Asset 7, being 3 of item 12 at 4,5, reads "7:12x3@4,5".
    static std::string Player() {
        std::map<int, std::string> items;
        for (const auto& item : User().Farm->GetAllItems())
            items[item->assetId] = fmt::format("{}x{}@{},{}", item->farmItemId, item->quantity, item->posX, item->posY);
        const UserProfile& profile = *User().Profile;
        std::string text =
            fmt::format("{} {} {} {}", profile.memberId, profile.nickname, profile.deny, User().Otomo->Items.size());
        for (const auto& [assetId, item] : items) text += fmt::format(" {}:{}", assetId, item);
        return text;
    }

    Testing::LocalStandIn standIn;
    const std::string savePath = Device::DataFolder() + "/account-life.db";
};

TEST_F(AccountLifeTest, ThePlayerAndTheFarmOutliveAKill) {
    Launch();
    Succeed(Make<ActionInit>("Clover"));
    LogIn();
    EXPECT_EQ(User().Profile->nickname, "Clover");
    EXPECT_GT(User().Farm->GetFarmItemsCount(), 0);

    const auto market = Make<ActionMarket>();
    Succeed(market);
    const int money = User().Profile->deny;
    // The offer must be unlocked and affordable, and must cost something, or the balance could not
    // show that the purchase took place.
    const auto offer = FirstWhere(market->userMarket->Items, [money](const UserMarketItem& each) {
        return each.isLock == 0 && each.price > 0 && each.price <= money;
    });
    Succeed(Make<ActionMarketBuy>(offer->BuyId, 1));
    EXPECT_EQ(User().Profile->deny, money - offer->price);
    // Taken after the purchase, so that the comparison covers the money spent and the farm as it
    // then stands.
    const std::string before = Player();

    // No ActionInit this time: the login has to work with the account that the save holds.
    Launch();
    LogIn();
    EXPECT_EQ(Player(), before);
}

}  // namespace
