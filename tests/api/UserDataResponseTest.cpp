/*
 * Feeds JSON in the server's form to the functions that apply replies, and checks what the user's
 * data holds afterwards. Read makes a list of rows and FromJson a single reply; the function under
 * test applies it, and Held or a direct look at the fixture's user shows the outcome. Held reads
 * GameManager::UserData while the tests write through user, so both must show the same data.
 * Within a test the steps build on each other: later expectations count on what earlier replies
 * left, so a row cannot be moved or dropped alone.
 */
#include "api/UserDataResponse.h"

#include <chrono>

#include "data/master/Costume.h"
#include "data/master/GameMasterData.h"
#include "data/response/FarmReplies.h"
#include "data/response/MirrelException.h"
#include "data/response/OtomoRecords.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/response/UpdateReplies.h"
#include "data/user/OwnerProfile.h"
#include "data/user/StoreExtendInfo.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserFarm.h"
#include "data/user/UserNotices.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserQuests.h"
#include "support/SmallFarmTest.h"

namespace {

using namespace MrlApp;
using namespace MrlApp::Parts::UserDataResponse;
using namespace Testing::SmallFarm;
using ::testing::ElementsAre;
using Locate = UserFarmItemLocate;
using UserDataResponseTest = Testing::SmallFarmTest;

template <class Row>
Rows<Row> Read(std::string_view json) {
    Rows<Row> rows;
    ReadJson(Json::Parse(json), rows);
    return rows;
}

// Each is "id:quantity@location".
std::vector<std::string> Held() {
    std::vector<std::string> texts;
    // The location is the enum's number: 3 is the farm, 2 the warehouse, and further down
    // farm_sub_items give 9 and equip_items 6. ElementsAre compares the order as well, which
    // follows the adding and not the id: 812 stands before 8 in a later test.
    for (const auto& item : GameManager::UserData->GetAllItems())
        texts.push_back(fmt::format("{}:{}@{}", item->assetId, item->quantity, ToInt(item->locate)));
    return texts;
}

TEST_F(UserDataResponseTest, MapsTemporaryIds) {
    // Each case starts from the same state: a seed with the lasting id 7, and a fox just obtained,
    // whose item and companion still have temporary ids, -8 and -1.
    const auto map = [this](std::string_view records) {
        user->ClearFarm();
        user->ClearOtomo();
        Own(7, Seed);
        Apply({Obtain(Fox)});
        return SetResponseUpdateUser(
            FromJson<Response::ResponseUpdateUser>(fmt::format(R"({{"is_update": 1, "update": [{}]}})", records)));
    };
    // Table 20 gives an item its lasting id, table 14 a companion. The unknown -99 fails unless
    // flg is 1, and uid 7 fails because the seed holds it. A companion's row must name its item in
    // temp_uid2 by the lasting id: -8 fails and 50 passes, even though the row that turns -8 into
    // 50 comes after it.
    const std::pair<const char*, bool> cases[] = {
        {R"({"table": 20, "temp_uid": -99, "uid": 50, "flg": 1}, null)", true},
        {R"({"table": 20, "temp_uid": -99, "uid": 50})", false},
        {R"({"table": 20, "temp_uid": -8, "uid": 7})", false},
        {R"({"table": 14, "temp_uid": -1, "uid": 9})", false},
        {R"({"table": 14, "temp_uid": -1, "temp_uid2": -8, "uid": 9})", false},
        {R"({"table": 2})", false},
        {R"({"table": 14, "temp_uid": -1, "temp_uid2": 50, "uid": 9}, {"table": 20, "temp_uid": -8, "uid": 50})", true},
    };
    for (const auto& [records, isMapped] : cases) EXPECT_EQ(map(records), isMapped) << records;
    // As map clears the farm first, this sees what the last case alone left: the item went from -8
    // to 50, the companion from -1 to 9, and each finds the other.
    EXPECT_THAT(Held(), ElementsAre("7:1@3", "50:1@2"));
    EXPECT_EQ(user->Farm->GetObjectId(50), 9);
    EXPECT_EQ(user->Otomo->GetOtomo(9)->assetId, 50);
}

TEST_F(UserDataResponseTest, AppliesChangedItemsAndCompanions) {
    using Item = Response::ResponseUpdateFarmItem;
    // Both counts start at 4, so that a row without "qc" (the fox's) can be told from one that
    // sends "0" (item 6).
    Own(-5, Fox)->quadCts.Values()[0] = 4;
    Own(6, Seed)->quadCts.Values()[0] = 4;
    Own(7, Seed);
    user->Otomo->Add(UserOtomo::Create(-1, -5, FoxOtomo));
    // In order: -5 becomes 812, and the next row already finds it by that id and moves it to the
    // warehouse; 6 changes its count; quantity 0 removes 7; the unknown 8 is added, as its "fid"
    // says what it is; the unknown 9 is marked as removed, which leaves nothing and is no failure.
    EXPECT_TRUE(SetResponseFarmItemUpdate(Read<Item>(R"([{"tid": -5, "id": 812, "q": 1}, {"id": 812, "q": 2, "l": 2},
    {"id": 6, "q": 1, "qc": "0"}, {"id": 7, "q": 0}, {"id": 8, "fid": 3, "q": 9, "l": 2}, {"id": 9, "f": 2}])")));
    EXPECT_THAT(Held(), ElementsAre("6:1@3", "812:2@2", "8:9@2"));
    EXPECT_EQ(user->Farm->GetItem(812)->quadCts.Values()[0], 4);
    EXPECT_EQ(user->Farm->GetItem(6)->quadCts.Values()[0], 0);
    // A row with id 0, or with the location 77, makes the call answer false instead of throwing.
    EXPECT_FALSE(SetResponseFarmItemUpdate(Read<Item>(R"([{"id": 0}])")));
    EXPECT_FALSE(SetResponseFarmItemUpdate(Read<Item>(R"([{"id": 6, "q": 1, "l": 77}])")));

    // The first row turns companion -1 into 30 and ties it to 812, the id that its item was given
    // above; the second has no "toid" and is simply added.
    EXPECT_TRUE(SetResponseOtomoUpdate(Read<Response::ResponseUpdateOtomo>(R"([
    {"toid": -1, "object_id": 30, "asset_id": 812, "explore_item_id": 1, "vit_cur": 12, "spw_cur": 3},
    {"object_id": 31, "asset_id": 8, "explore_item_id": 1}])")));
    EXPECT_THAT(user->Otomo->Items.Keys(), ElementsAre(30, 31));
    // Goes from the item to its companion, so the link must have followed both changes of id.
    EXPECT_EQ(user->Farm->GetItem(812)->UserOtomo()->vitCur, 12);
    EXPECT_TRUE(user->Otomo->GetOtomo(31)->MItem);
}

TEST_F(UserDataResponseTest, TakesOnlyTheProfileKeysThatCame) {
    user->Profile->jewel = 40;
    user->Profile->isGuildOpen = true;
    // A key that came counts even when it is 0, as for ap, while a null leaves the 40 jewels
    // alone. An is_guild_open of 2 closes a guild that was open. Two keys land under other names:
    // friendship in piyometal, and total_day_count in the owner's profile. The null event is
    // passed over.
    SetResponseProfile(FromJson<Response::ResponseUserProfile>(R"({"farm_ap_cur": 0, "deny": "lots", "jewel": null,
    "friendship": 6, "is_guild_open": 2, "tutorial_end_flg": 1, "total_day_count": 9, "events": [null, {"evp": 3}]})"));
    // The reference is read again after the second update, so it counts on updates writing into
    // this same profile and not putting a new one in its place.
    const UserProfile& profile = *user->Profile;
    EXPECT_EQ(std::tuple(profile.ap, profile.deny, profile.jewel, profile.piyometal), std::tuple(0, 100, 40, 6));
    EXPECT_TRUE(profile.isTutorialEnd && !profile.isGuildOpen);
    EXPECT_EQ(profile.events.at(0)->evp, 3);
    EXPECT_EQ(user->OwnerProf->day, 9);

    // An explicit 0 replaces the 100, and the missing jewel stays at 40.
    SetUserProfile(FromJson<Response::UserProfileUpdate>(R"({"deny": 0})"));
    EXPECT_EQ(std::tuple(profile.deny, profile.jewel), std::tuple(0, 40));
}

TEST_F(UserDataResponseTest, AppliesAlbumsQuestsAndNotices) {
    const auto albums = [](std::string_view json) { return FromJson<Response::ResponseUserAlbums>(json); };
    // The first number of "d" is the id and the second the count. Of these rows just the first is
    // taken: an id of 0, a row of two numbers, an empty row and a null are left out.
    SetResponseAlbum(albums(R"({"farm": [{"d": [1, 2, 3]}, {"d": [0, 1, 1]}, {"d": [4, 1]}, {}, null]})"));
    // An update merges: 1 goes from a count of 2 to 5, and 2 is new. The full reply below replaces
    // instead, so farm ends empty because that reply names costumes alone.
    SetResponseAlbumUpdate(albums(R"({"farm": [{"d": [1, 5, 0]}, {"d": [2, 1, 1]}]})"));
    EXPECT_THAT(user->Album->farm.Keys(), ElementsAre(1, 2));
    EXPECT_EQ(user->Album->GetFarmCount(1), 5);
    SetResponseAlbum(albums(R"({"costume": [{"d": [8, 1, 1]}]})"));
    EXPECT_TRUE(user->Album->farm.empty() && user->Album->IsExistCostume(8));

    EXPECT_TRUE(SetResponseQuest(Read<Response::ResponseUserQuest>(R"([{"quest_id": 3}])"), {}));
    // Empty lists change nothing and answer false, so quest 3 stays. With true as the third
    // argument the same empty lists mean that no quests are left, and 3 goes.
    EXPECT_FALSE(SetResponseQuest({}, {}));
    EXPECT_TRUE(user->Quest->IsExistQuest(3));
    EXPECT_TRUE(SetResponseQuest({}, {}, true));
    EXPECT_FALSE(user->Quest->IsExistQuest(3));

    const auto levelUps = Read<Response::Notice>(R"([{"type": 1, "data": "2"}, {"type": 1, "data": "2"}])");
    // The notice of type 2 counts as read after ClearNoticeAdd, so the next reply drops it. The
    // two equal level-ups become one, the empty reply leaves the list alone, and of the two added
    // at last "2" is there already. What stays is "2" and "3".
    SetResponseNotices(Read<Response::Notice>(R"([{"type": 2}])"));
    user->ClearNoticeAdd();  // as the notice queue does once it has read them
    SetResponseNotices(levelUps);
    SetResponseNotices({});
    AddResponseNotices(Read<Response::Notice>(R"([{"type": 1, "data": "2"}, {"type": 1, "data": "3"}])"));
    ASSERT_EQ(user->Notice->notices.size(), 2u);
    EXPECT_EQ(user->Notice->notices[1].As<UserNoticeNum>()->num, 3);
}

// Two replies in one frame, before the notice queue reads the list: the counts of the first, which the server tells
// only when they change, stay beside the second's.
TEST_F(UserDataResponseTest, KeepsTheNoticesOfAReplyNotYetRead) {
    SetResponseNotices(Read<Response::Notice>(R"([{"type": 27, "data": "2"}, {"type": 59, "data": "3"}])"));
    SetResponseNotices(
        Read<Response::Notice>(R"([{"type": 4}, {"type": 27, "data": "2"}, {"type": 34, "data": "1"}])"));
    std::vector<std::pair<NoticeType, std::string>> kept;
    for (const auto& notice : user->Notice->notices) kept.emplace_back(notice->type, notice->data);
    // The first reply's notices keep their places and the second's follow; the 27 that came in
    // both with the same data stands once.
    EXPECT_THAT(kept,
                ElementsAre(std::pair(NoticeType::QuestNum, "2"), std::pair(NoticeType::MissionRewardNum, "3"),
                            std::pair(NoticeType::QuestNew, ""), std::pair(NoticeType::GuildBoardUnreadNum, "1")));
    EXPECT_TRUE(user->IsNoticeAdd());

    // Once the mark is cleared the list counts as read, so the next reply replaces the four
    // notices instead of joining them.
    user->ClearNoticeAdd();
    SetResponseNotices(Read<Response::Notice>(R"([{"type": 4}])"));
    ASSERT_EQ(user->Notice->notices.size(), 1u);
    EXPECT_EQ(user->Notice->notices[0]->type, NoticeType::QuestNew);
}

TEST_F(UserDataResponseTest, AppliesWarehouseChangesAndRemovals) {
    using Short = Response::UserFarmItemUpdateShort;
    for (const int id : {1, 2, 3, 4}) Own(id, Turnip, Locate::Warehouse, 5);
    // From four stacks of 5: stack 1 becomes 6 and 5 is new; 2 goes with quantity 0; 3 becomes 2;
    // 4 is removed. The unknown ids 9 and 99 are passed over in these forms.
    SetUserWarehouse(Read<Response::UserWarehouseItemInsert>(R"([{"id": 1, "q": 6}, {"id": 5, "fid": 1, "q": 1}])"));
    SetUserWarehouse(Read<Response::UserFarmItemUpdate>(R"([{"id": 2, "q": 0}, {"id": 9, "f": 1}])"));
    SetResponseUserFarmUpdate(Read<Short>(R"([{"id": 99, "quantity": 1}, {"id": 3, "quantity": 2}])"));
    SetResponseFarmItemRemove(Read<Short>(R"([{"id": 99, "quantity": 1}, {"id": 4}])"));
    EXPECT_THAT(Held(), ElementsAre("1:6@2", "3:2@2", "5:1@2"));
    // Counts pieces, not stacks: 6 + 2 + 1.
    EXPECT_EQ(user->UpdateWarehouseNum(), 9);

    // The form that takes plain ids throws at the unknown 99. The removal of 1 before it is not
    // undone, and 3 after it is not reached.
    EXPECT_THROW(SetResponseFarmItemRemove(std::vector{1, 99, 3}), ActionException);
    EXPECT_THAT(Held(), ElementsAre("3:2@2", "5:1@2"));
}

TEST_F(UserDataResponseTest, LoadsWholeFarms) {
    Own(99, Seed);
    // A whole farm replaces what was there, so 99 goes. Farm 2 has no area and is left out, nulls
    // are passed over, and deposit_items, which is no list, yields nothing. Item 4 came without a
    // quantity and counts as 1.
    SetResponseUserFarm(FromJson<Response::ResponseFarm>(R"({
    "farm_infos": [{"farm_no": 2}, {"farm_no": 1, "farm_area": {"areas": [192]}, "extend": {"pay_items": [null, {}]}}],
    "farm_items": [{"id": 1, "fid": 1, "q": 1}, null], "farm_sub_items": [{"id": 2, "fid": 1, "q": 1}],
    "warehouse_items": [{"id": 3, "fid": 3, "q": 7}], "equip_items": [{"id": 4, "fid": 5}], "deposit_items": 5})"));
    EXPECT_THAT(Held(), ElementsAre("1:1@3", "2:1@9", "3:7@2", "4:1@6"));
    ASSERT_EQ(user->Farm->userFarmInfos.size(), 1u);
    EXPECT_EQ(user->Farm->GetUserFarmInfo(FarmNo::Main)->extend->payItems.size(), 1u);

    // A damaged row leaves its farm as it was; the others are taken.
    SetResponseUserFarmInfo(Read<Response::ResponseUserFarmInfo>(
        R"([{"farm_no": 1, "season": 3, "farm_area": []}, {"farm_no": 2, "season": 2, "farm_area": {"areas": [7]}}])"));
    ASSERT_EQ(user->Farm->userFarmInfos.size(), 2u);
    EXPECT_EQ(user->Farm->GetUserFarmInfo(FarmNo::Main)->farmAreas, std::vector{192});
    EXPECT_EQ(user->Farm->GetUserFarmInfo(FarmNo::Sub)->farmAreas, std::vector{7});

    using Item = Response::ResponseUserFarmItem;
    // Rows apply in order, so the second row for id 1, marked as removed, takes away what the
    // first one added.
    SetResponseOwnerFarm(Read<Item>(R"([{"id": 1, "fid": 1}, {"id": 2, "fid": 1}, {"id": 1, "fid": 1, "f": 2}])"),
                         Locate::Farm);
    EXPECT_THAT(user->OwnerFarm->Items.Keys(), ElementsAre(2));
    EXPECT_TRUE(user->OwnerFarm->GetItem(2)->isOther);
    EXPECT_THAT([] { SetUserFarmItems(Read<Item>(R"([{"id": 8, "fid": 404}])")); },
                ::testing::ThrowsMessage<ActionException>(::testing::StrEq("There is no such farm item: 404")));
}

TEST_F(UserDataResponseTest, TakesShortRowsHelpAndStorageSteps) {
    using Short = Response::UserFarmItemUpdateShort;
    Own(1, Seed)->clickTime = 5;
    Own(2, Turnip, Locate::Warehouse, 4);
    // A "ct" of 0 does not reset clickTime, which stays at 5, unlike the profile's zeros. The
    // removed flag takes away 2, and the unknown 9 adds nothing, as a short row cannot say what
    // the item is.
    SetResponseFarm(Read<Short>(R"([{"id": 1, "quantity": 1, "ct": 0}, {"id": 2, "deleted_flg": 2}, {"id": 9}])"));
    EXPECT_THAT(Held(), ElementsAre("1:1@3"));
    EXPECT_EQ(user->Farm->GetItem(1)->clickTime, 5);

    // Help from other players changes, removes and adds items on the main farm.
    Own(3, Seed);
    SetUserFarmItemHelps(Read<Response::ResponseUserFarmItemHelp>(
        R"([{"id": 1, "fid": 2, "q": 1, "op_type": 1}, {"id": 3, "f": 1}, {"id": 4, "fid": 1, "q": 1}])"));
    EXPECT_THAT(Held(), ElementsAre("1:1@3", "4:1@3"));
    EXPECT_EQ(user->Farm->GetItem(1)->farmItemId, Sprout);

    const auto info = Make<StoreExtendInfo>();
    const auto reply = FromJson<Response::ResponseStoreExtendInfo>(
        R"({"max": 40, "extends": [{"fid": 3, "iid": 1, "value": 5, "jewel": 20, "rt": 2}, null]})");
    // Applying the reply twice sets max to 40 again but adds its one step each time, the null
    // being passed over. A caller that loads anew needs a fresh info.
    SetResponseStoreExtendInfo(reply, info);
    SetResponseStoreExtendInfo(reply, info);
    EXPECT_EQ(info->max, 40);
    ASSERT_EQ(info->extends.size(), 2u) << "steps are appended";
    EXPECT_EQ(std::tuple(info->extends[1]->value, info->extends[1]->jewel, info->extends[1]->remainTimes),
              std::tuple(5, 20, 2));
}

TEST_F(UserDataResponseTest, LoadsCompanionsAndAvatars) {
    using Otomo = Response::UserOtomo;
    // Two rows for the same companion leave one, with the values of the later row: 9, not 5.
    SetResponseOwnerOtomo(Read<Otomo>(R"([{"object_id": 30, "asset_id": 8, "explore_item_id": 1, "vit_cur": 5},
    {"object_id": 30, "asset_id": 8, "explore_item_id": 1, "vit_cur": 9}])"));
    EXPECT_THAT(user->OwnerOtomo->Items.Keys(), ElementsAre(30));
    EXPECT_TRUE(user->OwnerOtomo->GetOtomo(30)->isOther);
    EXPECT_EQ(user->OwnerOtomo->GetOtomo(30)->vitCur, 9);

    SetUserOtomoAdd(Read<Otomo>(R"([{"object_id": 31, "asset_id": 9, "explore_item_id": 1, "vit_cur": 7}])"));
    SetUserOtomoAdd(Read<Otomo>(R"([{"object_id": 31, "asset_id": 9, "explore_item_id": 1, "vit_cur": 1}])"));
    // Changes 31 in place. The row for 77 is passed over, as an update does not create companions.
    SetUserOtomo(Read<Otomo>(R"([{"object_id": 31, "vit_cur": 4, "condition_state": 2}, {"object_id": 77}])"));
    EXPECT_THAT(user->Otomo->Items.Keys(), ElementsAre(31));
    const UserOtomo& own = *user->Otomo->GetOtomo(31);
    EXPECT_EQ(std::tuple(own.vitCur, ToInt(own.condition), own.isOther), std::tuple(4, 2, false));

    // Costume 11 must be in the table before the avatars are read: a costume that the table lacks
    // throws, as 12 does below.
    GameManager::MasterData->Avatars =
        FromJson<Master::AvatarTable>(R"({"Items": [{"costumeId": 11}], "distributions": [64]})");
    using Avatar = Response::ResponseFarmAvatar;
    SetResponseFarmAvatars(Read<Avatar>(R"([{"farm_avatar": [{"closet_id": 2, "costume_item_id": 11}], "pos_x": 4},
    {"farm_avatar": [], "name": "nobody"}, {"farm_avatar": [{"closet_id": 1, "costume_item_id": 11}], "name": "Ann"}])"));
    // An empty reply keeps the avatars that are there. The one in the middle has no costumes and
    // was left out, so Ann stands at index 1.
    SetResponseFarmAvatars({});
    const auto& avatars = user->OwnerProf->FarmCostumes;
    ASSERT_EQ(avatars.size(), 2u);
    EXPECT_EQ(std::tuple(avatars[0]->name, avatars[0]->posX, avatars[1]->name), std::tuple("", 4, "Ann"));
    EXPECT_TRUE(avatars[0]->GetCostume(2)->MItem);

    EXPECT_THAT([] { SetResponseFarmAvatars(Read<Avatar>(R"([{"farm_avatar": [{"costume_item_id": 12}]}])")); },
                ::testing::ThrowsMessage<ActionException>(::testing::StrEq("There is no such costume: 12")));
    EXPECT_TRUE(avatars.empty()) << "the list was emptied before the damaged avatar";
}

// Only reports: how long it takes depends on the build and the machine.
TEST_F(UserDataResponseTest, TimesTheLargestFarm) {
    constexpr int Side = 80;
    Response::ResponseFarm reply;
    for (int i = 0; i < Side * Side; ++i) {
        // Places the items row by row: i = 85 gives x 5 and y 1. "qc" is i padded with zeros to 64
        // digits, so that the texts are long and differ. The doubled braces are fmt's way of
        // writing single ones.
        reply.farm_items.push_back(FromJson<Response::ResponseUserFarmItem>(fmt::format(
            R"({{"id": {}, "fid": 1, "x": {}, "y": {}, "q": 1, "qc": "{:064}", "fc": "00000001", "ut": {}}})", i + 1,
            i % Side, i / Side, i, StartTime)));
    }
    // Goes through text once more, so that parsing is timed on the whole reply and not item by
    // item.
    const std::string text = ToJson(reply);

    using Timer = std::chrono::steady_clock;
    const auto start = Timer::now();
    const auto read = FromJson<Response::ResponseFarm>(text);
    const auto parsed = Timer::now();
    SetResponseUserFarm(read);
    const auto ms = [](auto span) { return std::chrono::duration<double, std::milli>(span).count(); };
    // The 6,400 in the text is written out and has to follow Side. The second time is taken while
    // the arguments are worked out, after the farm was applied.
    fmt::print("6,400 items: {:.0f} ms to parse, {:.0f} ms to apply\n", ms(parsed - start), ms(Timer::now() - parsed));
    EXPECT_EQ(user->Farm->GetFarmItemsCount(), Side * Side);
}

}  // namespace
