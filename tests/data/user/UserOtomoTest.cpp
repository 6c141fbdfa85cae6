/*
 * Checks companions in their two forms: the owned one, tied to a farm item, and the battle unit
 * with its gauges, conditions and buffs. An owned companion and its farm item find each other
 * through a shared objectId, so the fixture creates both. The tests on owned companions follow
 * that link through naming, lifetime, updates and decks. The battle tests need no user and build
 * their units directly or from a server row.
 */
#include "data/UpdateFarmItem.h"
#include "data/master/FarmItem.h"
#include "data/response/ExploreRecords.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "support/UserDataTest.h"

namespace MrlApp {
namespace {

class UserOtomoTest : public Testing::UserDataTest {
public:
    // Gives the body the asset id objectId + 100, so companion 1 has farm item 101. The equal
    // objectId is the only link set here, and both halves must be added to the user for the
    // lookups to work.
    Ref<UserOtomo> Own(int objectId, UserFarmItemLocate locate = UserFarmItemLocate::Farm) {
        const auto body = Make<UserFarmItem>(objectId + 100);
        body->objectId = objectId;
        body->locate = locate;
        body->MItem = Make<FarmItem>();
        user->Farm->Add(body);
        auto otomo = Make<UserOtomo>();
        otomo->objectId = objectId;
        user->Otomo->Add(otomo);
        return otomo;
    }
};

TEST_F(UserOtomoTest, GivenNameFillsTheMarkedPart) {
    struct Case {
        const char *pattern, *given;
        bool isRenamable;
        const char* name;
    };
    const auto otomo = Own(1);
    auto& info = otomo->UserFarmItem()->MItem->Info;
    info.commonItemName = "Chick";
    // Text between a pair of # marks is replaced by the given name, and a leftover single # is
    // dropped. "$1" must come out literally, not as a reference to a matched group. An empty name
    // or an item that cannot be renamed falls back to commonItemName.
    for (const Case& c : std::initializer_list<Case>{{"#Pip# Jr", "Bo", true, "Bo Jr"},
                                                     {"#a#-#b#-#", "$1", true, "$1-$1-"},
                                                     {"#Pip# Jr", "", true, "Chick"},
                                                     {"#Pip# Jr", "Bo", false, "Chick"}}) {
        info.farmItemName = c.pattern;
        info.isAbleNameChange = c.isRenamable;
        otomo->SetOtomoName(c.given);
        EXPECT_EQ(user->Farm->GetItem(101)->Name(), c.name);
    }
}

TEST_F(UserOtomoTest, CompanionAndBodyDoNotKeepEachOtherAlive) {
    // The handles do not own their objects, so the last check can see both expire. The companion
    // keeps its body alive after the farm is cleared, but the body does not keep the companion,
    // otherwise the pair would outlive both clears.
    const Handle<UserOtomo> otomo = Own(1);
    const Handle<UserFarmItem> body = otomo->UserFarmItem();
    EXPECT_EQ(body->UserOtomo(), otomo);
    user->ClearFarm();
    EXPECT_TRUE(otomo->UserFarmItem());
    user->ClearOtomo();
    EXPECT_FALSE(otomo || body);
}

TEST_F(UserOtomoTest, ChangeKeepsOnlyWhatDiffers) {
    const auto otomo = Own(40);
    otomo->vitCur = 10;
    const auto change = Make<UpdateFarmItem>();
    change->resultType = ActionFarmItemResultType::Update;
    change->objectId = 40;
    change->condition = OtomoCondition::Good;
    change->hp = 10;
    change->recoveryCount = 2;
    // SetUpdate also edits the change it is given: values the companion already has, here hp 10
    // and condition Good, are blanked, while the new recoveryCount stays and is applied.
    EXPECT_EQ(user->Otomo->SetUpdate(change), 40);
    EXPECT_EQ(change->condition, OtomoCondition::Unknown);
    EXPECT_FALSE(change->hp);
    EXPECT_EQ(change->recoveryCount, 2);
    EXPECT_EQ(otomo->recoveryCount, 2);
    EXPECT_EQ(otomo->condition, OtomoCondition::Good);
}

TEST_F(UserOtomoTest, NormalizeEmptiesLostSlotsAndLeavesTheUnfitAtHome) {
    const auto fit = Own(1);
    Own(2)->condition = OtomoCondition::Weak;
    Own(3, UserFarmItemLocate::Deposit);
    // The slots hold a fit companion, a weak one, one in the deposit, one that is not owned, and
    // nothing.
    user->Otomo->OtomoDeck = FromJson<UserOtomoDeck>(R"({"raids":[{"deckNo":13,"decks":[
        {"objectId":1},{"objectId":2},{"objectId":3},{"objectId":4},{}]}]})");
    user->Otomo->ResetModify();
    const auto deckNo = UserOtomoDeck::Int2NoType(OtomoDeckType::Raid, 3);
    int slots = -1, otomos = -1;
    EXPECT_THAT(UserOtomoDeck::Normalize(deckNo, user->Otomo, slots, otomos), testing::ElementsAre(fit));
    // Two slots remain filled, by companions 1 and 2, but only companion 1 is fit to go. The weak
    // one keeps its slot; the deposited and the unowned ones lose theirs.
    EXPECT_EQ(std::pair(slots, otomos), std::pair(2, 1));
    const auto& deck = UserOtomoDeck::GetDeck(deckNo, user->Otomo)->decks;
    EXPECT_TRUE(!deck[1]->IsEmpty() && deck[2]->IsEmpty() && deck[3]->IsEmpty() && user->Otomo->isModify);
}

TEST_F(UserOtomoTest, HeroSkillKeepsTheLastListThatARankChanged) {
    const auto master = FromJson<OtomoSpecial>(R"({"refSkillIds":[1],"Ranks":[
        {"rank":1},{"rank":2,"changeRefSkillIds":[2]},{"rank":3},{"rank":4,"changeRefSkillIds":[4]}]})");
    // Rank 3 brings no list of its own and so keeps the one from rank 2; rank 1 uses the master's
    // base list.
    const std::array expected{1, 2, 2, 4};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(Make<UserOtomoSpecial>(master, master->Ranks[i])->RefSkillIds(), testing::ElementsAre(expected[i]));
    }
}

using Unit = UserBattleOtomo;

TEST(UserBattleOtomoTest, ImportsTheServersTexts) {
    const auto unit =
        Make<Unit>(*FromJson<Response::UserBattleOtomo>(R"({"cond_state":8,"cond_turn":1,"cond_skill":"12_99999",
        "buffs":["102_3_50","@101_2",""],"param_change":"3_20_2,1_2,14_-10_1,0_1_1"})"));
    EXPECT_EQ(ToJson(unit->Condition), R"({"condition":8,"turn":1,"skillId":12,"value":0})");
    EXPECT_EQ(unit->GetBuff(SkillBuffType::DamageCut)->GetParam(0), 50);
    EXPECT_EQ(ToJson(unit->Buffs.at(1)), R"({"isEnable":true,"isNextTurn":false,"state":101,"turn":2,"values":[]})");
    EXPECT_EQ(unit->GetBuff(SkillBuffType::Revive, true), unit->Buffs.at(2));
    // Two of the four texts survive: "1_2" has too few parts and "0_1_1" starts with 0.
    EXPECT_EQ(unit->ParamChanges.size(), 2u);
    EXPECT_EQ(unit->GetSameVectorParamChange(3, 1)->value, 20);
    EXPECT_EQ(unit->GetSameVectorParamChange(14, 0)->value, -10);
    EXPECT_FALSE(unit->GetSameVectorParamChange(4, -1));
}

TEST(UserBattleOtomoTest, OnlySomeConditionsWearOff) {
    using enum OtomoCondition;
    const auto unit = Make<Unit>();
    for (const auto& [condition, after] :
         {std::pair(Weak, Weak), {Forget, Good}, {ApraxiaA, Good}, {ApraxiaB, ApraxiaB}, {DOT, Good}}) {
        // The unit is reused, so SetCondition must also replace a condition that did not wear off,
        // such as Weak from the first case.
        unit->SetCondition(condition, 2);
        unit->Condition->NextTurn();
        EXPECT_EQ(unit->Condition->condition, condition);
        unit->Condition->NextTurn();
        EXPECT_EQ(unit->Condition->condition, after);
    }
}

TEST(UserBattleOtomoTest, CopyHasItsOwnGaugesButTheSameSkills) {
    const auto unit = Make<Unit>(UnitType::Enemy, "Crow", 3, 40, 100);
    unit->Vit->acc = 20;
    unit->Vit->etc = -5;
    const auto copy = Make<Unit>(*unit);
    // The limit is 100 + 20 - 5 = 115, so adding 200 to 40 stops there. Only the copy's gauge
    // moves, whereas the skill pushed next shows up in the original's list as well.
    copy->Vit->AddCur(200);
    copy->skills.push_back(Make<UserSkill>());
    EXPECT_EQ(copy->Name(), "Crow");
    EXPECT_NE(copy->GetHashCode(), unit->GetHashCode());
    EXPECT_EQ(unit->Vit->cur, 40);
    EXPECT_EQ(unit->skills.size(), 1u);

    // Holding the gauge from before the call shows that SameUnitCopy writes into the existing
    // object instead of swapping in another.
    const auto vit = unit->Vit;
    unit->SameUnitCopy(*copy);
    EXPECT_EQ(vit->cur, 115);
    // With true as the second argument the upper limit of 115 no longer applies, but values below
    // 0 are still raised to 0.
    vit->SetCur(200, true);
    EXPECT_EQ(vit->cur, 200);
    vit->SetCur(-5, true);
    EXPECT_EQ(vit->cur, 0);
}

TEST(UserBattleOtomoTest, FormChangeWaitsRunsAndEnds) {
    const auto unit = Make<Unit>();
    unit->InitFormChange(true);
    unit->FormChangeResetCount(1);
    EXPECT_EQ(unit->fcState, Unit::FormChangeState::ChangeNo);
    unit->FormChangeCountDown();
    EXPECT_EQ(unit->fcState, Unit::FormChangeState::ChangeOk);
    // Two turns are set, so the first countdown returns false and the second returns true, which
    // signals the end of the changed form.
    unit->FormChangeExecSetCount(2);
    EXPECT_FALSE(unit->FormChangeExecCountDown());
    unit->CheckFormChangeState();
    EXPECT_EQ(unit->fcState, Unit::FormChangeState::ChangeNow);
    EXPECT_TRUE(unit->FormChangeExecCountDown());
}

}  // namespace
}  // namespace MrlApp
