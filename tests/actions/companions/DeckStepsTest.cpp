/*
 * Checks deck editing, which works on a copy of the player's decks until it is saved. GetDeck,
 * SetDeck and AutoDeck read or change the copy held by Work(); EndDeck sends the changed decks
 * and, once the server accepts, brings the player's own decks up to date. Tests compare both
 * sides, the copy through Work()->Decks() and the saved state through User().Otomo->OtomoDeck,
 * because an edit must show in the first and not yet in the second.
 */
#include "actions/companions/ActionOtomo.h"
#include "actions/companions/WorkData.h"
#include "data/master/Otomo.h"
#include "data/user/UserOtomos.h"
#include "support/ActionTest.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using Locate = UserFarmItemLocate;
using Code = MirrelActionResultCode;
using No = OtomoDeckNoType;

class DeckStepsTest : public Testing::ActionTest {
public:
    DeckStepsTest() {
        // Deck 1 holds companion 21 in its first slot and every other slot is empty. An objectId
        // that is left out reads as 0, the value for an empty slot. There is no deck 3, which the
        // tests use as a missing one.
        User().Otomo->OtomoDeck = FromJson<UserOtomoDeck>(R"({
            "normals": [{"deckNo": 1, "decks": [{"no": 1, "objectId": 21}, {"no": 2}, {"no": 3}]},
                        {"deckNo": 2, "decks": [{"no": 1}, {"no": 2}, {"no": 3}]}],
            "raids": [{"deckNo": 11, "decks": [{"no": 1}, {"no": 2}, {"no": 3}, {"no": 4}, {"no": 5}]}]})");
    }
    // The edited copy outlives the action object, so without this reset the next test would start
    // from this test's edits instead of its own decks.
    ~DeckStepsTest() override { family->Work()->ResetDecks(); }

    static Ref<UserOtomo> Adopt(int id, Locate locate, int atk, int def, int vit) {
        Put(*User().Farm, id, FineGlass, 1, locate)->objectId = id;
        const auto otomo = Make<UserOtomo>();
        otomo->objectId = otomo->assetId = id;
        otomo->atkCur = atk;
        otomo->defCur = def;
        otomo->vitMax = vit;
        otomo->MItem = Make<Master::Otomo>();
        User().Otomo->Add(otomo);
        return otomo;
    }
    // Slot number to object id, of the first deck of the reader's list that has that number.
    static std::vector<int> Members(const Ref<ActionOtomo::DeckResult>& result, No deckNo) {
        // Stays empty when no deck has the number, so a missing deck cannot pass for one with
        // empty slots, which gives zeros.
        std::vector<int> ids;
        for (const auto& deck : result->Decks) {
            if (deck->deckNo != deckNo) continue;
            for (int slot = deck->minNo; slot <= deck->maxNo; ++slot)
                ids.push_back(deck->otomos.Get(slot) ? deck->otomos.Get(slot)->objectId : 0);
        }
        return ids;
    }

    const Ref<ActionOtomo> family = Make<ActionOtomo>();
};

TEST_F(DeckStepsTest, AMemberOffTheFarmsLeavesTheCopy) {
    Adopt(21, Locate::Deposit, 1, 1, 1);
    family->GetDeck(OtomoDeckType::Normal);
    const auto result = ActionOtomo::GetDeckResult(Execute(family));
    ASSERT_TRUE(result->IsOk());
    ASSERT_EQ(result->Decks.size(), 2u);
    EXPECT_EQ(result->Decks[1]->deckName, "編成2");
    EXPECT_THAT(Members(result, No::Normal1), ElementsAre(0, 0, 0));
    // Reading the decks is enough to take the member in the Deposit out of the copy, while the
    // player's saved deck still names 21.
    EXPECT_EQ(family->Work()->Decks()->normals[0]->decks[0]->objectId, 0);
    EXPECT_EQ(User().Otomo->OtomoDeck->normals[0]->decks[0]->objectId, 21);
}

TEST_F(DeckStepsTest, SettingASlotChecksEachInput) {
    Adopt(21, Locate::Farm, 1, 1, 1);
    Adopt(22, Locate::Deposit, 1, 1, 1);
    // The rows run in order on one copy, so the order matters. 21 is refused a second time in
    // Normal1, where it already stands, but accepted in Normal2: a companion may be in two decks,
    // not twice in one. Only then does id 0 clear Normal1, which would otherwise spoil the
    // duplicate row.
    const struct {
        No deck;
        int slot;
        int id;
        Code code;
        const char* message;
    } cases[] = {
        {No::Unkown, 1, 21, Code::NgInputError, "不正なデッキタイプ"},
        {No::Normal2, 4, 21, Code::NgInputError, "不正な配置位置"},
        {No::Normal2, 1, 22, Code::NgNotFound, "おともが見つかりません"},
        {No::Normal3, 1, 21, Code::NgNotFound, "存在しないデータ"},
        {No::Normal1, 1, 21, Code::NgInputError, "既にデッキ内に同じおともがいます"},
        {No::Normal2, 3, 21, Code::Ok, "OK."},
        {No::Normal1, 1, 0, Code::Ok, "OK."},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.message);
        family->SetDeck(expected.deck, expected.slot, expected.id);
        const auto result = ActionOtomo::GetCopySetResult(Execute(family));
        EXPECT_EQ(result->ResultCode, expected.code);
        EXPECT_EQ(result->Message, expected.message);
    }
    family->GetDeck(OtomoDeckType::Normal);
    const auto decks = ActionOtomo::GetDeckResult(Execute(family));
    EXPECT_THAT(Members(decks, No::Normal1), ElementsAre(0, 0, 0));
    EXPECT_THAT(Members(decks, No::Normal2), ElementsAre(0, 0, 21));
}

TEST_F(DeckStepsTest, TheBalancedRaidTakesTheStrongestFirst) {
    Adopt(21, Locate::Farm, 10, 50, 5);
    Adopt(22, Locate::Farm, 30, 10, 5);
    Adopt(23, Locate::Farm2, 20, 40, 90);
    // The next three have the highest values throughout, so any of them would come first if its
    // location, actLimitNum or condition did not rule it out.
    Adopt(24, Locate::Deposit, 99, 99, 99);
    Adopt(25, Locate::Farm, 99, 99, 99)->MItem->actLimitNum = 1;
    // Fallen in a lost battle: the raid attack would refuse it.
    Adopt(26, Locate::Farm, 99, 99, 99)->condition = OtomoCondition::Weak;
    family->AutoDeck(No::Raid1, ActionOtomo::AutoType::Balance);
    // The expected order follows attack, 30, 20 and 10, and not the sum of the three values, where
    // 23 would lead with 150 against 65 and 45. Three candidates leave two of the five raid slots
    // at 0.
    EXPECT_THAT(Members(ActionOtomo::GetAutoSetResult(Execute(family)), No::Raid1), ElementsAre(22, 23, 21, 0, 0));
    family->AutoDeck(No::Normal2, ActionOtomo::AutoType::Toughness);
    // 23 leads with a vitMax of 90; 21 and 22 tie at 5, and 21, with the higher defence, is
    // expected first.
    EXPECT_THAT(Members(ActionOtomo::GetAutoSetResult(Execute(family)), No::Normal2), ElementsAre(23, 21, 22));
}

TEST_F(DeckStepsTest, ARefusedSaveIsSentAgainByTheNext) {
    Adopt(21, Locate::Farm, 1, 1, 1);
    Adopt(22, Locate::Farm, 1, 1, 1);
    family->EndDeck();
    const auto unchanged = ActionOtomo::GetEndDeckResult(Execute(family));
    EXPECT_TRUE(unchanged->IsOk());
    EXPECT_EQ(unchanged->Message, "する必要がありません");
    EXPECT_THAT(server.TakeRequests(), testing::Not(testing::Contains("sm_otomo_edit.php")));

    family->SetDeck(No::Normal2, 2, 22);
    Execute(family);
    server.Answer("sm_otomo_edit.php", Refusal(1001));
    family->EndDeck();
    EXPECT_EQ(ActionOtomo::GetEndDeckResult(Execute(family))->ResultCode, Code::NgServerError);
    // The refusal leaves the saved deck as it was but keeps the edit in the copy, so the second
    // EndDeck can send it without another SetDeck.
    EXPECT_EQ(User().Otomo->OtomoDeck->normals[1]->decks[1]->objectId, 0);

    server.Answer("sm_otomo_edit.php", R"({"user_profile": {"deny": 7}})");
    family->EndDeck();
    EXPECT_TRUE(ActionOtomo::GetEndDeckResult(Execute(family))->IsOk());
    // Only the changed deck is sent, but with all its slots, empty ones as 0. Deck 1 and the raids
    // are unchanged and stay out.
    EXPECT_EQ(
        LastFields(),
        R"(svkey=K edit={"normals":[{"deck_no":2,"decks":[{"no":1,"object_id":0},{"no":2,"object_id":22},{"no":3,"object_id":0}]}],"raids":[]})");
    EXPECT_EQ(User().Otomo->OtomoDeck->normals[1]->decks[1]->objectId, 22);
    EXPECT_EQ(User().Profile->deny, 7);
    // The copy is dropped: the next read starts from the saved decks again.
    EXPECT_NE(family->Work()->Decks()->normals[1], nullptr);
    EXPECT_EQ(family->Work()->Decks()->normals[1]->decks[1]->objectId, 22);
}

}  // namespace
