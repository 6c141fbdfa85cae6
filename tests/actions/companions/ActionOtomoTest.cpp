/*
 * Runs companion actions against a scripted server and checks the typed results, the exact fields
 * sent and the player data left afterwards. Calls on family queue steps, Execute runs them as one
 * operation, and the static Get...Result readers pick each step's result out of it. An answer
 * therefore has to be registered before the Execute that needs it. Several tests run the same
 * family twice, since a step left over from a refused run would show up only in the next one.
 */
#include "actions/companions/ActionOtomo.h"

#include "actions/companions/WorkData.h"
#include "api/UpdateManager.h"
#include "data/UpdateFarmItem.h"
#include "data/master/FarmItem.h"
#include "data/master/Otomo.h"
#include "data/user/StoreExtendInfo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSkill.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using Locate = UserFarmItemLocate;
using ListType = ActionOtomo::ListType;

class ActionOtomoTest : public Testing::ActionTest {
public:
    static constexpr int MaxLevel = 10;

    // The companion and its body share their number.
    static Ref<UserOtomo> Adopt(int id, Locate locate, int level = 1) {
        // Both sides get the same objectId, so a test can go from a companion to its body with
        // UserFarmItem() and set a price or position there.
        Put(*User().Farm, id, FineGlass, 1, locate)->objectId = id;
        const auto otomo = Make<UserOtomo>();
        otomo->objectId = otomo->assetId = id;
        otomo->lv = level;
        otomo->MItem = Make<Master::Otomo>();
        otomo->MItem->maxLv = MaxLevel;
        User().Otomo->Add(otomo);
        return otomo;
    }
    // Runs one list by itself and flattens it to asset ids in the order returned, so ElementsAre
    // checks the order as well as the filter.
    std::vector<int> Listed(ListType type) {
        family->GetOtomos(type);
        const auto result = ActionOtomo::GetOtomosResult(Execute(family));
        EXPECT_TRUE(result->IsOk());
        std::vector<int> ids;
        for (const auto& entry : result->Items()) ids.push_back(entry->userFarmItem->assetId);
        return ids;
    }

    const Ref<ActionOtomo> family = Make<ActionOtomo>();
};

TEST_F(ActionOtomoTest, EachListHasItsOwnFilter) {
    // The entries differ so that each filter has something to drop. 21 is at MaxLevel and so
    // missing from Strengthen, but it is the one with a skill; isNoStrengthen bars 23; 24 sits in
    // the Warehouse and appears in no list; 25 is a plain item without a companion, which only the
    // Deposit list shows.
    const auto first = Adopt(21, Locate::Farm, MaxLevel);
    first->Skills = {Make<UserSkill>()};
    first->UserFarmItem()->MItem->Market.addDeny = 10;
    Adopt(22, Locate::Deposit)->MItem->isLimitBreak = true;
    const auto third = Adopt(23, Locate::Farm2, 0);
    third->MItem->isNoStrengthen = true;
    Adopt(24, Locate::Warehouse);
    Put(*User().Farm, 25, FineGlass, 1, Locate::Deposit);
    server.Answer("sm_otomo_deposit_extend.php", R"({"extend_info": {"max": 30}})");

    EXPECT_THAT(Listed(ListType::All), ElementsAre(21, 22, 23));
    EXPECT_THAT(Listed(ListType::Strengthen), ElementsAre(22));
    EXPECT_THAT(Listed(ListType::SkillRankup), ElementsAre(21));
    EXPECT_THAT(Listed(ListType::Rankup), ElementsAre(22));
    // At level 0 a companion fetches nothing.
    EXPECT_THAT(Listed(ListType::Sell), ElementsAre(21, 22));
    EXPECT_THAT(Listed(ListType::Deposit), ElementsAre(22, 25));
    EXPECT_EQ(LastFields(), "svkey=K otomo_param={}");
}

TEST_F(ActionOtomoTest, AFullDepositMovesNothingAndLeavesTheFamilyUsable) {
    const auto body = Adopt(21, Locate::Farm)->UserFarmItem();
    body->posX = 90;
    body->posY = 91;
    server.Answer("sm_otomo_change_locate.php", Refusal(1300));
    family->GetOtomos(ListType::All);
    // All three steps share one run. The refused move also empties the listing queued before it,
    // which then has a count of 0 and the message "no", so a caller must check the result before
    // using the list.
    family->Store({body});
    family->Selling({body});
    const auto operation = Execute(family);
    EXPECT_EQ(ActionOtomo::GetStoreResult(operation)->ResultCode, MirrelActionResultCode::NgOtomoStoreFull);
    EXPECT_EQ(ActionOtomo::GetOtomosResult(operation)->Count(), 0);
    EXPECT_EQ(ActionOtomo::GetOtomosResult(operation)->Message, "no");
    EXPECT_EQ(LastFields(), R"(svkey=K pick={"locate":8,"materials":[{"asset_id":21,"x":90,"y":91,"d":0}]})");
    EXPECT_EQ(body->locate, Locate::Farm);

    server.Answer("sm_otomo_change_locate.php", R"({"update_data": {"items": [{"asset_id": 21, "locate": 9}]}})");
    family->PickSub({body});
    EXPECT_TRUE(ActionOtomo::GetPickSubResult(Execute(family))->IsOk());
    EXPECT_EQ(body->locate, Locate::Farm2);
    // Covers both runs: the sale queued behind the refused move is neither sent then nor carried
    // over into the PickSub run.
    EXPECT_THAT(server.TakeRequests(), testing::Not(testing::Contains("sm_otomo_sell.php")));
}

TEST_F(ActionOtomoTest, ARefusedFlushEndsTheRunAndKeepsNothingForTheNext) {
    const auto otomo = Adopt(21, Locate::Farm);
    const auto spending = Make<UpdateFarmItem>(LogActionPlace::Move);
    spending->addDeny = -1;
    // Leaves a change waiting that goes to the server ahead of the rename. When sm_update_user.php
    // is refused, it stays the only request of the run, and the rename reports NgServerError
    // without having been sent.
    UpdateManager::UpdateFarmItemsApplyUserData({spending});
    server.Answer("sm_update_user.php", Refusal(1006));
    family->ChangeName(otomo, "Rex");
    const auto refused = ActionOtomo::GetChangeNameResult(Execute(family));
    EXPECT_EQ(refused->ResultCode, MirrelActionResultCode::NgServerError);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php"));
    EXPECT_TRUE(family->SubActions.empty());

    ResetPlayer();
    family->GetOtomos(ListType::All);
    EXPECT_TRUE(ActionOtomo::GetOtomosResult(Execute(family))->IsOk());
    EXPECT_THAT(server.TakeRequests(), testing::Not(testing::Contains("sm_otomo_change_name.php")));
}

TEST_F(ActionOtomoTest, AnEmptyNameIsSentButNoNameIsNot) {
    const auto otomo = Adopt(21, Locate::Farm);
    family->ChangeName(otomo, std::nullopt);
    EXPECT_EQ(ActionOtomo::GetChangeNameResult(Execute(family))->ResultCode, MirrelActionResultCode::NgInputError);

    // The answer's name differs from the empty one sent, which shows that otomoName is taken from
    // changes.after and not from the argument.
    server.Answer("sm_otomo_change_name.php", R"({"after_otomo": {"object_id": 21}, "changes": {"after": "Rex"}})");
    family->ChangeName(otomo, "");
    Execute(family);
    EXPECT_EQ(LastFields(), R"(svkey=K name_change={"target":21,"name":""})");
    EXPECT_EQ(otomo->otomoName, "Rex");
}

TEST_F(ActionOtomoTest, SoldCompanionsLeaveTheRoster) {
    const auto first = Adopt(21, Locate::Farm, 4), second = Adopt(22, Locate::Deposit, 6);
    first->UserFarmItem()->MItem->Market.addDeny = 10;
    // The answer reports only the two items as deleted; the companions tied to them have to leave
    // the roster as well, which the empty Otomos() checks.
    server.Answer("sm_otomo_sell.php", R"({"user_profile": {"deny": 150}, "update_data": {"items": [
        {"asset_id": 21, "deleted_flg": 1}, {"asset_id": 22, "deleted_flg": 1}]}})");
    family->Selling({first->UserFarmItem(), second->UserFarmItem()});
    Execute(family);
    EXPECT_THAT(LastFields(), testing::HasSubstr(R"({"add_deny":50,"materials":[{"asset_id":21,"quantity":1},)"));
    EXPECT_EQ(User().Profile->deny, 150);
    EXPECT_TRUE(family->Otomos().empty());
}

TEST_F(ActionOtomoTest, EditedDecksAreACopyThatOutlastsTheCache) {
    User().Otomo->OtomoDeck = FromJson<UserOtomoDeck>(R"({"raids": [{"deckNo": 11, "decks": [{"objectId": 8}]}]})");
    // Makes a new action on each call, so an edit that is still seen cannot have been kept in a
    // single ActionOtomo.
    const auto firstSlot = [] { return Make<ActionOtomo>()->Work()->Decks()->raids.at(0)->decks.at(0); };
    firstSlot()->objectId = 9;
    ActionOtomo::ClearCache();
    EXPECT_EQ(firstSlot()->objectId, 9);
    // After the reset the slot reads 8 again: the edit to 9 never reached the player's own
    // OtomoDeck, from which the new copy is taken.
    family->Work()->ResetDecks();
    EXPECT_EQ(firstSlot()->objectId, 8);
}

}  // namespace
