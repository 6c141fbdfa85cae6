/*
 * Works the dress-up tab by taps and checks the clothes worn, the requests sent and the messages
 * shown. The tab is a copy of the one in a tutorial dialog, placed under a canvas in a small room
 * that plays the part of my home. Enabling the tab asks the server for the closet, and disabling
 * it saves the outfit if it has changed. Both are routines that a test has to run to their end
 * before it looks at the outcome.
 */
#include "core/ClickEvents.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "myhome/Conf.h"
#include "myhome/avatar/MyHomeContentAvatar.h"
#include "objects/DrawnObjectTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/Touches.h"
#include "tutorial/ModalTutorial01.h"
#include "tutorial/ModalTutorial02.h"

namespace {

using namespace MrlApp;
namespace Home = Scenes::MyHome;
using testing::Contains;
using testing::ElementsAre;
using Testing::Touches::Tap;

// Stands for my home around the dress-up tab.
class Room : public Component, public Home::ISceneMyHome {
public:
    Handle<SceneObject> GO() const override { return Owner(); }
    bool IsMyHomeScene() const override { return true; }
    Ref<Home::SceneArgument> SceneArgument() const override { return _argument; }
    Ref<Parts::ClickEvents> ClickEvents() const override { return _clicks; }
    Routine OnHome() override { return {}; }
    Routine Load() {
        return LoadResources(this, {Home::PrefabNo::ChangeItem, Home::PrefabNo::AvatarScrollViewContents});
    }

private:
    // Gives back the prefabs that Load took for this component.
    void OnDestroy() override { ReleaseResources(); }

    Ref<Home::SceneArgument> _argument = Make<Home::SceneArgument>(Home::Mode::Normal, Home::TabType::Avatar);
    Ref<Parts::ClickEvents> _clicks = Make<Parts::ClickEvents>();
};

// The closet has 16 clothes, from uid 100 on, and 12 hairs; it lacks the default eyes.
class DressUpTest : public Testing::DrawnObjectTest {
public:
    DressUpTest() {
        // Numbers the uids upwards from firstUid, one for each id: rows(200, 5, {5001, 5002})
        // gives uids 200 and 201. The doubled braces are how fmt writes a single one.
        const auto rows = [](int firstUid, int part, std::vector<int> ids) {
            std::vector<std::string> list;
            for (const int id : ids)
                list.push_back(fmt::format(R"({{"uid": {}, "aid": {}, "parts_type": {}}})", firstUid++, id, part));
            return Strings::Join(list, ",");
        };
        // The parentheses matter: they make 15 copies of 4001, where braces would make a list of
        // two numbers. With 4033 added last, uids 100 to 114 are alike and 115 is the odd one.
        std::vector clothes(15, 4001);
        clothes.push_back(4033);
        closet =
            fmt::format(R"({{"costumes": {{"body": [{}], "eye": [{}], "hair": [{}], "clothe": [{}], "goods": [{}]}}}})",
                        rows(1, 1, {1001}), rows(2, 2, {2002}), rows(10, 3, std::vector(12, 3002)),
                        rows(100, 4, clothes), rows(200, 5, {5001, 5002}));
        // The answer has to be in place before the tab is enabled, since that is when the closet
        // is requested.
        server.Answer("sm_myhome_get_costume.php", closet);
        BorrowTab();
        Finish(room->Load());
        Finish(tab->ContentEnable(true));
        Rest();
        // Forgets the requests made while setting up, so that a test sees only its own.
        server.TakeRequests();
    }

    // The layout is the first-look dialog's, without the list that is open in it.
    void BorrowTab() {
        Tutorial::ModalTutorial01::Create({}, 0);
        Step(30);
        GameManager::SceneDelete(Tutorial::ModalTutorial01::SceneName);
        Tutorial::ModalTutorial02::Create({}, 0);
        Step(60);
        const auto original = Scene::FindActive(Home::Conf::ContentAvatarName);
        // The original is closed before it is cloned, so the copy is made from a tab that is not
        // shown.
        Finish(original->GetComponent<Home::ContentBase>()->ContentEnable(false));
        const auto canvas = SceneObject::Create("Canvas", room->Owner());
        canvas->AddComponent<Canvas>();
        SceneObject::Create(Home::Conf::AvatarCameraName, room->Owner());
        tab = original->Clone(canvas)->GetComponent<Home::MyHomeContentAvatar>();
        // The copy belongs to the room before the dialog that it came from is deleted.
        tab->SetScene(room);
        GameManager::SceneDelete(Tutorial::ModalTutorial02::SceneName);
        Step(2);
    }

    // Gives an action time to start before asking whether touches are still disabled; asking
    // straight away might find them not disabled yet.
    void Rest() {
        Step(45);
        ASSERT_TRUE(StepUntil([this] { return !room->TouchDisable(); }));
    }

    void Press(std::string_view path) {
        Tap(path);
        Rest();
    }

    // Renames the slot that shows this uid so that it can be tapped by name. Slots without a
    // costume are passed over, and the new name stays on the slot after the tap.
    void Pick(int uid) {
        for (const auto& cell : tab->Owner()->GetComponentsInChildren<Home::MyHomeAvatarItemSlot>()) {
            if (cell->Costume && cell->Costume->UID == uid) cell->Owner()->name = fmt::format("uid{}", uid);
        }
        Press(fmt::format("uid{}", uid));
    }

    std::vector<int> Worn() const {
        std::vector<int> uids;
        for (const auto& costume : tab->outfit.Worn(AvatarPartsType::All)) uids.push_back(costume->UID);
        return uids;
    }

    const Handle<Room> room = SceneObject::Create("Room")->AddComponent<Room>();
    Handle<Home::MyHomeContentAvatar> tab;
    std::string closet;
};

TEST_F(DressUpTest, ListsTurnPagesAndPutOnAndTakeOff) {
    Press("BTN_nugu");
    // The default outfit put together from the closet: body 1 and the first of the equal hairs and
    // clothes. No eyes are listed, because the closet's only pair is not the default one.
    EXPECT_THAT(Worn(), ElementsAre(1, 10, 100));

    Press("tab_off/tab05");
    EXPECT_FALSE(Scene::FindActive("BTN_Guide_L"));
    // Uid 115 is the last of the 16 clothes and lies beyond the first page.
    Press("BTN_Guide_R");
    Pick(115);
    EXPECT_THAT(Worn(), ElementsAre(1, 10, 115));
    Pick(115);
    // Taking off the clothes brings back the default ones, uid 100, instead of leaving none.
    EXPECT_THAT(Worn(), ElementsAre(1, 10, 100));

    Press("tab_off/tab06");
    Pick(200);
    Pick(201);
    EXPECT_EQ(tab->Require<Text>("TX_num_limit")->GetText(), "2/6");
    Press("tab_off/tab01");
    Pick(200);
    // Here a pick takes the item off, and the other one stays on.
    EXPECT_THAT(Worn(), ElementsAre(1, 10, 100, 201));
    // The next one has closed the gap.
    const auto spare = tab->Require("uid200");
    // The position is read through a handle fetched before this pick, because the pick renames the
    // slot that now shows 201, which may be the very one called uid200.
    Pick(201);
    EXPECT_EQ(tab->Require("uid201")->AnchoredPosition(), spare->AnchoredPosition());
}

TEST_F(DressUpTest, NothingIsSentAfterARestoreEvenWhenTheChangesOverlap) {
    tab->outfit.Strip();
    // Not waited for on purpose: the next change starts while this one may still be under way.
    tab->UpdateAvatar();
    tab->outfit.Add({tab->outfit.MyCostumes.at(AvatarPartsType::Goods).at(0)});
    Finish(tab->UpdateAvatar());
    Press("tab_off/tab03");
    Press("TG_color05");
    Press("BTN_modosu");
    // Closing would save a changed outfit. After the restore it counts as unchanged, so the tab
    // closes without a request.
    Finish(tab->ContentEnable(false));
    EXPECT_THAT(server.TakeRequests(), testing::Not(Contains("sm_myhome_set_costume.php")));
    EXPECT_FALSE(tab->IsShown() || room->SceneArgument()->IsAvatarModify);
}

TEST_F(DressUpTest, ARefusedSaveSaysWhyAndStays) {
    Press("BTN_nugu");
    server.Answer("sm_myhome_set_costume.php", R"({"header": {"error": {"code": 1006, "message": "Not today"}}})");
    Finish(tab->ContentEnable(false));
    Rest();
    EXPECT_TRUE(tab->IsShown() && !room->SceneArgument()->IsAvatarModify);
    EXPECT_EQ(Scene::FindActive("TX_Message00")->GetComponent<Text>()->GetText(), "Not today");

    server.Answer("sm_myhome_set_costume.php", R"({"user_avatar": [{"closet_id": 1, "costume_item_id": 1001}]})");
    // No new change is needed for the second try, since the outfit still counts as unsaved after
    // the refusal. This time the costumes in the reply also reach the player's data.
    Finish(tab->ContentEnable(false));
    EXPECT_TRUE(!tab->IsShown() && room->SceneArgument()->IsAvatarModify);
    EXPECT_TRUE(GameManager::UserData->Costume->IsExist(1));
}

TEST_F(DressUpTest, AClosetThatCannotBeReadSaysWhyAndIsAskedForAgain) {
    Finish(tab->ContentEnable(false));
    // Starts over with a fresh copy of the tab; the first one was closed unchanged.
    BorrowTab();
    server.Answer("sm_myhome_get_costume.php", R"({"header": {"error": {"code": 1006, "message": "Not today"}}})");
    Finish(tab->ContentEnable(true));
    Rest();
    EXPECT_FALSE(tab->IsShown());
    EXPECT_EQ(Scene::FindActive("TX_Message00")->GetComponent<Text>()->GetText(), "Not today");

    server.Answer("sm_myhome_get_costume.php", closet);
    Finish(tab->ContentEnable(true));
    Rest();
    EXPECT_TRUE(tab->IsShown());
    const auto requests = server.TakeRequests();
    // One request for the failed try and one for the next. The one from the constructor was
    // cleared there.
    EXPECT_EQ(std::ranges::count(requests, "sm_myhome_get_costume.php"), 2);
}

}  // namespace
