/*
 * Drives the two actions that upload what waits in the player's data and merge the reply back into
 * it. Rows and flags are taken out as soon as an action starts, so a test can change the farm
 * between ASyncExecute and Finish, as a player would during a slow request. The reply then gives
 * real ids to items that were made with negative temporary ones, without undoing what happened
 * meanwhile. Refusals, mismatches and cancelled loads are checked by what is left in the data and
 * in the log.
 */
#include "api/ActionUpdate.h"

#include "common/loader/LoaderMain.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"
#include "support/GlobalSceneTest.h"
#include "support/SmallFarm.h"

namespace {

using namespace MrlApp;
using namespace Testing::SmallFarm;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Code = MirrelActionResultCode;

class ActionUpdateTest : public Testing::GlobalSceneTest {
public:
    ActionUpdateTest() { Testing::SmallFarm::Install(); }

    // The reply's members come after a header with that error code.
    void Answer(const std::string& command, std::string_view members, int code = 0) {
        // The doubled braces are plain ones in the result. A comma is written before the members,
        // so at least one must be given.
        server.Answer(
            command,
            fmt::format(R"({{"header": {{"time": {}, "svkey": "key", "error": {{"code": {}, "message": "no"}}}}, {}}})",
                        StartTime, code, members));
    }

    Code FlushUser(std::string_view members, int code = 0) {
        Answer("sm_update_user.php", members, code);
        const auto operation = Make<ActionUpdateUser>()->ASyncExecute();
        Finish(operation);
        return operation->Result->ResultCode;
    }

    // Hands back the action and not its code, because ResultUpdate is called on it after the
    // flush.
    Ref<ActionUpdateItem> FlushItems(std::string_view members, int code = 0) {
        Answer("sm_update_item.php", members, code);
        const auto action = Make<ActionUpdateItem>();
        Finish(action->ASyncExecute());
        return action;
    }

    const Ref<UserData> user = GameManager::UserData;
};

TEST_F(ActionUpdateTest, PostsOnlyWhenThereIsSomethingToSend) {
    EXPECT_EQ(FlushUser(R"("is_update": 0)"), Code::Ok);
    EXPECT_TRUE(FlushItems(R"("update_item_data": {})")->Result->IsOk());
    EXPECT_THAT(server.TakeRequests(), IsEmpty());

    // A flag alone is enough to make the flush post, without any row. The reply's profile is taken
    // over even though is_update is 0, while the album entry, which holds nothing but "d", adds
    // nothing.
    user->Send->IsVisitorsGet = true;
    EXPECT_EQ(FlushUser(R"("is_update": 0, "user_profile": {"deny": 7}, "albums": {"farm": [{"d": [1, 1, 1]}]})"),
              Code::Ok);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php"));
    EXPECT_FALSE(user->IsExistSends());
    EXPECT_EQ(user->Profile->deny, 7);
    EXPECT_TRUE(user->Album->farm.empty());
}

TEST_F(ActionUpdateTest, KeepsRowsThatComeWhileItWaits) {
    Apply({Obtain(Seed)});
    Answer("sm_update_user.php", R"("is_update": 1, "update": [{"table": 20, "temp_uid": -1, "uid": 40}])");
    const auto operation = Make<ActionUpdateUser>()->ASyncExecute();
    EXPECT_FALSE(user->IsExistSends());
    // The seed's upload is out, so the turnip gets -2 and its rows start a new log. The reply then
    // moves the seed from -1 to 40 and must leave both the turnip and its rows alone.
    Apply({Obtain(Turnip)});
    Finish(operation);
    EXPECT_THAT(user->Farm->Items.Keys(), ElementsAre(-2, 40));
    EXPECT_THAT(TakeRows(),
                ElementsAre("20 2 62 -2 0 1: locate=2 farm_item_id=3 quantity=1", "2 2 60 1 3 0: count=1 quantity=1"));
}

// The rows logged while an upload is out hold the newer state of their items, which its reply must not undo.
TEST_F(ActionUpdateTest, AnItemReplyKeepsWhatChangedWhileItWaited) {
    Own(7, Turnip, UserFarmItemLocate::Warehouse, 5);
    const auto leave = [](int quantity) {
        const auto row = Make<UpdateFarmItem>(7, LogActionPlace::Farm, UserFarmItemLocate::Warehouse);
        row->quantity = static_cast<std::int16_t>(quantity);
        return row;
    };
    Apply({leave(4)});
    ASSERT_EQ(user->Farm->GetItem(7)->quantity, 4);
    Answer("sm_update_item.php", R"("update_item_data": {"farm_items": [{"id": 7, "fid": 3, "q": 4}]})");
    const auto operation = Make<ActionUpdateItem>()->ASyncExecute();
    // The reply answers the first row and says 4, but the player has gone on to 3 since. Taking
    // the reply's number would bring one turnip back.
    Apply({leave(3)});
    Finish(operation);
    EXPECT_TRUE(operation->Result->IsOk());
    EXPECT_EQ(user->Farm->GetItem(7)->quantity, 3);
}

// A seed that was used up while its upload was out leaves its temporary id free; the reply names the seed by it.
TEST_F(ActionUpdateTest, ATemporaryIdIsNotHandedOutAgainWhileItsUploadIsOut) {
    Apply({Obtain(Seed)});
    Answer("sm_update_item.php",
           R"("update_item_data": {"farm_items": [{"tid": -1, "id": 40, "fid": 1, "q": 1, "l": 2}]})");
    const auto operation = Make<ActionUpdateItem>()->ASyncExecute();
    const auto thrownAway =
        Make<UpdateFarmItem>(-1, LogActionPlace::Farm, UserFarmItemLocate::Warehouse, ActionFarmItemResultType::Delete);
    thrownAway->deletedFlg = UserFarmItemDeletedFlg::Throw;
    Apply({thrownAway});
    ASSERT_FALSE(user->Farm->IsExist(-1));
    // If -1 were given to the turnip here, the reply's tid -1 would turn the turnip into item 40.
    Apply({Obtain(Turnip)});
    Finish(operation);
    EXPECT_TRUE(operation->Result->IsOk());
    std::vector<std::string> items;
    for (const auto& [id, item] : user->Farm->Items) items.push_back(fmt::format("{} {}", id, item->farmItemId));
    // The turnip keeps a temporary id of its own, which its own upload maps; the seed is gone.
    EXPECT_THAT(items, ElementsAre(fmt::format("-2 {}", Turnip)));
}

TEST_F(ActionUpdateTest, ARefusalOrMismatchChangesNothing) {
    // Has to be called before every flush. The one before took the flag, and with nothing to send
    // the action would end in Ok without reading the reply.
    const auto again = [this] { user->Send->IsVisitorsGet = true; };
    again();
    // The same error 1001 ends a user update as Unexecuted and an item update as a mismatch.
    EXPECT_EQ(FlushUser(R"("user_profile": {"deny": 7})", 1001), Code::Unexecuted);
    again();
    EXPECT_EQ(FlushUser(R"("user_profile": {"deny": 7})", -2000), Code::NgCodeValidation);
    again();
    // No row was sent with the temporary id -9, so the whole reply is refused. Its profile part
    // must not be applied either, which the 100 deny at the end confirms.
    EXPECT_EQ(FlushUser(R"("is_update": 1, "update": [{"table": 20, "temp_uid": -9}], "user_profile": {"deny": 7})"),
              Code::NgServerResponseMismatch);
    again();
    EXPECT_EQ(FlushItems(R"("update_item_data": {"user_profile": {"deny": 7}})", 1001)->Result->ResultCode,
              Code::NgServerResponseMismatch);
    for (const char* data : {"null", R"({"farm_items": [{"id": 0}]})", R"({"otomos": [{"object_id": 0}]})"}) {
        again();
        EXPECT_EQ(FlushItems(fmt::format(R"("update_item_data": {})", data))->Result->ResultCode,
                  Code::NgServerResponseMismatch);
    }
    EXPECT_EQ(user->Profile->deny, 100);
}

// A flush outlasts scene changes, but a title restart drops it before it goes out.
TEST_F(ActionUpdateTest, AFlushThatATitleRestartDropsEndsFailed) {
    Answer("sm_update_user.php", R"("is_update": 0)");
    user->Send->IsVisitorsGet = true;
    const auto operation = Make<ActionUpdateUser>()->ASyncExecute();
    // The scene change leaves the operation running and it ends in Ok. LoadAllCancel further down
    // ends its operation with an error, and the item request never reaches the server.
    GameManager::Loader()->CancelForSceneChange();
    Finish(operation);
    EXPECT_EQ(operation->Result->ResultCode, Code::Ok);

    user->Send->IsVisitorsGet = true;
    const auto action = Make<ActionUpdateItem>();
    const auto dropped = action->ASyncExecute();
    GameManager::Loader()->LoadAllCancel();
    Finish(dropped);
    EXPECT_EQ(action->Result->ResultCode, Code::NgServerError);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("sm_update_user.php"));
}

// Dropped before it was posted, a flush has sent nothing: its rows come back ahead of those logged since.
TEST_F(ActionUpdateTest, AFlushDroppedBeforeItWasPostedPutsItsRowsBack) {
    Apply({Obtain(Seed)});
    user->Send->IsVisitorsGet = true;
    const auto dropped = Make<ActionUpdateItem>()->ASyncExecute();
    EXPECT_FALSE(user->IsExistSends());
    Apply({Obtain(Turnip)});
    GameManager::Loader()->LoadAllCancel();
    Finish(dropped);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    EXPECT_TRUE(user->Send->IsVisitorsGet);
    // The seed's rows come first and the turnip's last. The AP row between them comes from neither
    // item: it was added when the flush collected its rows, and it goes back with them. The turnip
    // has -2, as the seed still holds -1.
    EXPECT_THAT(TakeRows(),
                ElementsAre("20 2 62 -1 0 1: locate=2 farm_item_id=1 quantity=1", "2 2 60 1 1 0: count=1 quantity=1",
                            "1 1 70 0 0 0: add_ap=0 farm_ap_cur=10",
                            "20 2 62 -2 0 1: locate=2 farm_item_id=3 quantity=1", "2 2 60 1 3 0: count=1 quantity=1"));
}

TEST_F(ActionUpdateTest, SurvivesMissingNullAndMistypedParts) {
    Apply({Obtain(Seed)});
    // Puts each odd value under every key in turn. A part of the wrong type has to be passed over
    // without failing the flush, so the seed keeps its temporary id and the profile its 100 deny.
    for (const char* value : {"null", "7", R"("text")", "[]", "{}", "[null, 7, []]"}) {
        SCOPED_TRACE(value);
        std::string members = R"("is_update": 1)";
        for (const char* key : {"update", "user_profile", "farm_infos", "farm_items", "otomos", "albums", "counts",
                                "collections", "quests", "tasks", "visitors"})
            members += fmt::format(R"(, "{}": {})", key, value);
        user->Send->IsVisitorsGet = true;
        EXPECT_EQ(FlushUser(members), Code::Ok);
        user->Send->IsVisitorsGet = true;
        // The outer two pairs of braces give one plain pair around the members. The text is later
        // inserted as an argument, so its own braces are not read as format fields.
        EXPECT_TRUE(FlushItems(fmt::format(R"("update_item_data": {{{}}})", members))->Result->IsOk());
    }
    EXPECT_EQ(user->Profile->deny, 100);
    EXPECT_TRUE(user->Farm->IsExist(-1));
}

TEST_F(ActionUpdateTest, PutsRealIdsIntoAFarmResult) {
    Own(7, Seed);
    const UpdateFarmItemList rows{Obtain(Fox), Make<UpdateFarmItem>(7, LogActionPlace::Farm, UserFarmItemLocate::Farm)};
    Apply(rows);
    const auto action = FlushItems(R"("update_item_data": {
    "farm_items": [null, {"tid": -8, "id": 5123, "q": 1}, {"tid": 7, "id": 9, "q": 1}],
    "otomos": [{"toid": -1, "object_id": 60, "asset_id": 5123, "explore_item_id": 1}]})");
    EXPECT_TRUE(action->Result->IsOk());
    // The caller's rows still hold temporary ids until this call. The otomos entry for -1 carries
    // both real ids, 60 and 5123, and the fox's row gets them. The seed's 7 is already a real id,
    // so the entry with tid 7 must not turn it into 9.
    action->ResultUpdate(rows);
    EXPECT_EQ(rows[0]->assetId, 5123);
    EXPECT_EQ(rows[0]->objectId, 60);
    EXPECT_EQ(rows[1]->assetId, 7);
}

}  // namespace
