/*
 * Checks the shared game rules: countdown texts, gauges that refill over time, tap and expiry
 * limits, the farm calendar, item use and replies, item lists, and random draws. Tests that need
 * master rows load them with UseTables, put items into the user's farm with Own, and then call the
 * static helpers, which read that user and the test clock. Moving the clock or editing the profile
 * between two calls is therefore what changes an answer. Many cases sit on either side of a limit,
 * so that a shift by one shows.
 */
#include "data/master/FarmItem.h"
#include "data/response/FarmRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/rules/MasterDataUtility.h"
#include "data/rules/MirrelYear.h"
#include "data/rules/UserFarmItemPremium.h"
#include "data/rules/UserFarmItemRecovery.h"
#include "data/rules/Utility.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "support/GameDataTest.h"
#include "texts/Common.h"

namespace {

using namespace MrlApp;
using testing::ElementsAre;
using testing::IsEmpty;

using UtilityTest = Testing::GameDataTest;
constexpr int Hour = 3600;

TEST_F(UtilityTest, CountDowns) {
    // Without days, hours stop at what two digits can show: 400000 seconds is over 111 hours and
    // reads 99:59:59. Negative time counts as zero. With isHourZero false a running time drops its
    // leading zero, as in 1:15, while a time of zero keeps its full padding, three hour digits for
    // hourLen 3.
    const std::tuple<int, bool, int, bool, const char*> cases[] = {
        {90061, true, 2, true, "1d 01:01:01"}, {86400, true, 2, true, "1d 00:00:00"},
        {-5, true, 2, true, "00:00:00"},       {400000, false, 2, true, "99:59:59"},
        {75, false, 0, false, "1:15"},         {0, false, 0, false, "00:00"},
        {3661, false, 3, false, "1:01:01"},    {0, false, 3, false, "000:00:00"},
        {3661, false, 7, true, "01:01:01"}};
    for (const auto& [seconds, isDay, hourLen, isHourZero, text] : cases)
        EXPECT_EQ(Utility::GetRemainingTime(seconds, isDay, hourLen, isHourZero), text);

    // The short form takes its unit letters from the game texts, so these must exist before the
    // call.
    GameManager::GameText->AddItems(
        "common", {{TextLabel::COMMON_SEC, "s"}, {TextLabel::COMMON_MIN, "m"}, {TextLabel::COMMON_HOUR, "h"}});
    // Units that come to zero are left out, as in 1m for 60 seconds, but zero or less still reads
    // 0s.
    for (const auto& [seconds, text] : {std::pair{-70, "0s"}, {59, "59s"}, {60, "1m"}, {3660, "1h1m"}})
        EXPECT_EQ(Utility::GetRemainToRemainingTimeForItemDesc(seconds), text);
}

TEST_F(UtilityTest, GaugesGainWholeSpans) {
    constexpr int Now = 100'000;
    struct Case {
        int cur, age, curAfter, ageAfter, left;
        bool isGain;
    };
    // An age of 650 holds two whole spans of 300: the gauge goes from 5 to 7, 50 seconds stay on
    // the clock and 250 are left. A time in the future (age -40) is pulled back to now, and a
    // value above the maximum is cut to 10 without counting as a gain.
    for (const Case& c : {Case{5, 650, 7, 50, 250, true},
                          {9, 900, 10, 0, 0, true},
                          {12, 900, 10, 0, 0, false},
                          // A full gauge counts from now, whether it was full already or has just filled.
                          {10, 900, 10, 0, 0, false},
                          {9, 650, 10, 0, 0, true},
                          {5, -40, 5, 0, 300, false},
                          {5, 600, 7, 0, 300, true}}) {
        // The function rewrites cur, left and time in place. Starting left at -1 shows that it is
        // set even where nothing is gained.
        int cur = c.cur, left = -1, time = Now - c.age;
        EXPECT_EQ(Utility::CalcApTimerSv(Now, 10, 300, cur, left, time), c.isGain);
        EXPECT_THAT((std::array{cur, Now - time, left}), ElementsAre(c.curAfter, c.ageAfter, c.left));
    }
    // Here left is an input too: the first point comes after 100 seconds, and the other 650 give
    // two more with 50 over, so 250 remain. The time moves to Now itself, as the rest is kept in
    // left, whereas CalcApTimerSv keeps the rest in the time.
    int cur = 5, left = 100, time = Now - 750;
    EXPECT_TRUE(Utility::CalcApTimer(Now, 10, 300, cur, left, time));
    EXPECT_THAT((std::array{cur, left, time}), ElementsAre(8, 250, Now));
}

TEST_F(UtilityTest, TapsFreeUpByTheLocalClock) {
    UseTables(R"({"items": [{"farmItemId": 1, "Attribute": {"click": "Daily"}},
                            {"farmItemId": 2, "Attribute": {"click": "DayTime", "clickInterval": 5}},
                            {"farmItemId": 3, "Attribute": {"click": "Interval", "clickInterval": 30}}]})");
    Clock::SetZone(9 * Hour);
    const int midnight = Utility::TodayStartUT();
    // The test clock starts at 12:00 UTC, which is 21:00 in this zone, so local midnight lies 21
    // hours back.
    EXPECT_EQ(midnight, StartTime - 21 * Hour);
    // A Daily tap at 23:59 frees up a minute later. DayTime frees at the hour given by
    // clickInterval: a tap at 4:00 waits until 5:00, one at 6:00 until 5:00 the next day. Interval
    // counts minutes, and exactly 30 of them are not yet enough, hence 1801 seconds.
    for (const auto& [id, tapped, free] :
         {std::tuple{1, 24 * Hour - 60, 24 * Hour}, {2, 4 * Hour, 5 * Hour}, {2, 6 * Hour, 29 * Hour}, {3, 0, 1801}}) {
        const auto item = Own(id);
        item->clickTime = midnight + tapped;
        // One second before the limit the item must still count as tapped, which pins the limit to
        // the second.
        Utility::SetServerTime(midnight + free - 1);
        EXPECT_TRUE(Utility::IsItemClicked(item->MItem, item)) << id;
        Utility::SetServerTime(midnight + free);
        EXPECT_FALSE(Utility::IsItemClicked(item->MItem, item)) << id;
    }
}

TEST_F(UtilityTest, AnItemExpiresWithItsPeriod) {
    UseTables(R"({"periods": [{"id": 2, "sTime": 100, "eTime": 200}, {"id": 3}],
                  "items": [{"farmItemId": 1, "Info": {"managePeriodId": 2}}]})");
    const auto item = Own(1);
    // The end of a period still belongs to it: 200 is valid and 201 is not.
    EXPECT_FALSE(Utility::IsItemExpire(item, 200));
    EXPECT_TRUE(Utility::IsItemExpire(item, 201));
    // The item's own expiry also applies, so the earlier of the two ends decides.
    item->expireTime = 150;
    EXPECT_TRUE(Utility::IsItemExpire(item, 151));
    // Ids 0 and 1 pass without a row in the table, while 4, also without one, fails. Row 3 has no
    // times and so no limit.
    for (const auto& [id, isValid] : {std::pair{0, true}, {1, true}, {2, false}, {3, true}, {4, false}})
        EXPECT_EQ(Utility::IsValidManagePeriod(id), isValid) << id;
}

TEST_F(UtilityTest, TheFarmCalendar) {
    // A year has 120 days in four seasons of 30. Years count from 0 and days from 1: day 75 is 15
    // days past the 60 of the first two seasons, hence Autumn 16.
    for (const auto& [days, year, season, day] : {std::tuple{0, 0, Season::Spring, 1},
                                                  {75, 0, Season::Autumn, 16},
                                                  {119, 0, Season::Winter, 30},
                                                  {120, 1, Season::Spring, 1}}) {
        EXPECT_EQ(std::tuple(MirrelYear::GetYear(days), MirrelYear::GetSeason(days), MirrelYear::GetDay(days)),
                  std::tuple(year, season, day));
    }
}

TEST_F(UtilityTest, ConsumingAndRepliesChangeTheFarm) {
    UseTables(R"({"items": [{"farmItemId": 1, "Attribute": {"isQuantity": true}}]})");
    const auto stack = Own(1, 5), kept = Own(1);
    kept->posX = 7;
    // The count is taken once first, so the update flag checked below speaks of a change made
    // after it.
    user->Farm->GetWarehouseNum();
    EXPECT_TRUE(Utility::ConsumeItem(stack->assetId, 3));
    EXPECT_TRUE(user->Farm->IsWarehouseNumUpdate);
    // Consuming nothing is reported as a failure, and the stack stays at 2.
    EXPECT_FALSE(Utility::ConsumeItem(stack->assetId, 0));

    // A deleted_flg takes one piece off a stack, from 2 to 1, rather than the whole entry. Fields
    // absent from the reply keep their values, so posX stays 7, and the owned object is updated in
    // place, not replaced. Asset 99 is not owned and must not upset the rest.
    Utility::ServerResponseUpdateItemMultipleCase(FromJson<Response::UpdateExploreItem>(R"({
        "items": [{"asset_id": 1, "deleted_flg": 1}, {"asset_id": 2, "locate": 3, "pos_y": 4}, {"asset_id": 99}],
        "avatars": [{"closet_id": 8}]})"));
    EXPECT_EQ(stack->quantity, 1);
    EXPECT_EQ(user->Farm->GetFarmItem(2), kept);
    EXPECT_THAT((std::array{kept->posX, kept->posY}), ElementsAre(7, 4));
    // An empty reply must leave the costumes already received in place.
    Utility::AvatarUpdateServerResponse({});
    EXPECT_TRUE(user->Costume->IsExist(8));

    // Using up the last piece removes the entry from the farm.
    Utility::ConsumeItem(stack->assetId, 1);
    EXPECT_FALSE(user->Farm->IsExist(stack->assetId));
}

TEST_F(UtilityTest, WarehouseListsLeaveOutWhatWasUsed) {
    UseTables(R"({"items": [{"farmItemId": 1, "use": {"isExplore": true, "type": "RevivalRate"}},
                            {"farmItemId": 2, "use": {"isExplore": true, "type": "Trapping"}}]})");
    const auto herbs = Own(1, 5), trap = Own(2);
    // A copy with the same asset id stands for the pieces already picked; its quantity is what
    // gets taken off.
    const auto used = Make<UserFarmItem>(*herbs);
    used->quantity = 2;
    const auto list = Utility::GetWarehouseItemList(GetWarehouseItemListType::Battle, {trap, used});
    ASSERT_EQ(list.size(), 1u);
    // 5 owned less 2 picked. The list holds copies, so the owned stack must still read 5
    // afterwards.
    EXPECT_EQ(list[0]->quantity, 3);
    EXPECT_EQ(herbs->quantity, 5);
    // The trap is the one item for this list, and it is wholly picked.
    EXPECT_THAT(Utility::GetWarehouseItemList(GetWarehouseItemListType::Capture, {trap, used}), IsEmpty());
}

TEST_F(UtilityTest, FoodAndExperience) {
    UseTables(
        R"({"items": [{"farmItemId": 1, "Info": {"foodCost": -5}}, {"farmItemId": 2, "Info": {"foodCost": 16}}]})");
    Own(1, 1, UserFarmItemLocate::Farm);
    Own(2, 1, UserFarmItemLocate::Farm);
    // This one is not placed on the farm and must not add to the cost, which stays 16 - 5 = 11.
    // Food of exactly 11 is enough.
    Own(2);
    user->Profile->food = 10;
    EXPECT_TRUE(Utility::IsShortFoodNextMoveday());
    user->Profile->food = 11;
    EXPECT_FALSE(Utility::IsShortFoodNextMoveday());

    user->Profile->farmExpAddTimesAll = 150;
    EXPECT_EQ(Utility::GetAddExp(user->Profile, 3), 3);
    user->Profile->isTutorialEnd = true;
    // 150% of 3 is 4.5 and rounds to 5. Until the tutorial is over the bonus is not applied.
    EXPECT_EQ(Utility::GetAddExp(user->Profile, 3), 5);
}

TEST_F(UtilityTest, RecoveryAndPremiumItemsLandInTheirRows) {
    UseTables(R"({
        "itemFunctions": [{"functionId": 22, "functionType": "ApGain", "effectValue": 40, "priceJewel": 7},
                          {"functionId": 5, "functionType": "ExploreAuto", "expirationMinute": 4320}],
        "presets": {"tea": {"function": {"Functions": [{"functionId": 22}]}}},
        "items": [{"farmItemId": 1, "like": "tea", "Info": {"managePeriodId": 2}},
                  {"farmItemId": 2, "like": "tea"}, {"farmItemId": 3, "like": "tea"},
                  {"farmItemId": 4, "like": "tea", "function": {"functionCtrl": 1}},
                  {"farmItemId": 5, "function": {"Functions": [{"functionId": 22, "effectValue": 30}]}},
                  {"farmItemId": 6, "function": {"Functions": [{"functionId": 22}, {"functionId": 22}]}},
                  {"farmItemId": 7, "function": {"Functions": [{"functionId": 5}]}}]})");
    for (int id = 1; id <= 7; ++id) Own(id);
    user->Profile->jewel = 12;

    const auto ap = UserFarmItemRecovery::Create(UserFarmItemRecovery::Type::AP);
    std::vector<int> ids;
    for (const auto& entry : ap->GetAllUserFarmItems()) ids.push_back(entry->UserFarmItem->farmItemId);
    // The item with a period comes first, then the plain ones with the later id ahead, and the one
    // with functionCtrl last. Item 5 has another effectValue, 6 has two functions and 7 is no
    // recovery item, so none of them appears.
    EXPECT_THAT(ids, ElementsAre(1, 3, 2, 4));
    EXPECT_EQ(ap->GetUserFarmItems(ap->Categories.at(2)).size(), 3u);
    // The jewel price comes from the function's priceJewel, and the amount at hand below from the
    // profile.
    EXPECT_EQ(ap->Categories.at(5)->ConsumeNum, 7);
    EXPECT_EQ(ap->GetJewelItem()->Have, 12);
    EXPECT_FALSE(ap->GetDenyItem());

    const auto premium = UserFarmItemPremium::Create(UserFarmItemPremium::Type::OmaTan);
    EXPECT_EQ(premium->Categories.at(1)->TopId, 947);
    // Of the seven items, the one with the ExploreAuto function is found here.
    EXPECT_EQ(premium->GetUserFarmItems(premium->Categories.at(1)).size(), 1u);
}

TEST_F(UtilityTest, TextsAndDisplayRecords) {
    // Web markup is turned into the game's own: underlines go, a break becomes a newline, a font
    // colour becomes a colour tag, and "click" reads "tap".
    EXPECT_EQ(Utility::ReplaceText("<u>a</u><br><font color=red>click</font>"), "a\n<color=red>tap</color>");
    // A limit of -1 means none; above a real limit the text is the limit with a plus sign.
    EXPECT_EQ(Utility::GetNumString(1234, -1, true), "1,234");
    EXPECT_EQ(Utility::GetNumString(150, 99, false), "99+");
    // Steps of one up to 10, then tens, and last the exact number if it is no full step. This list
    // ends at 100, while the one from CreateNumStringListAll goes on: 200 and 250 bring it to 21
    // entries.
    EXPECT_EQ(Strings::Join(Utility::CreateNumStringList(37), " "), "1 2 3 4 5 6 7 8 9 10 20 30 37");
    EXPECT_EQ(Utility::CreateNumStringList(500).back(), "100");
    EXPECT_EQ(Utility::CreateNumStringListAll(250).size(), 21u);

    EXPECT_EQ(Utility::GetUtilityItemData(DataType::Deny, 500, 0, true)->Name, "500 coins");
    EXPECT_EQ(Utility::GetUtilityItemData(DataType::Deny, 10000, 0, true)->Name, "10,000 coins");
    // An amount of zero gives the bare name without a number.
    EXPECT_EQ(Utility::GetUtilityItemData(DataType::Deny, 0, 0, true)->Name, "Coins");
    EXPECT_EQ(Utility::GetUtilityItemData(DataType::Package, 1)->Max, -1);
}

TEST_F(UtilityTest, ABpItemSaysItIsOfNoUseOutsideARaid) {
    UseTables(R"({"itemFunctions": [{"functionId": 1, "functionType": "BpGain"}],
                  "items": [{"farmItemId": 1, "function": {"Functions": [{"functionId": 1}]}}],
                  "events": [{"eventId": 1, "eventType": "ExploreRaid", "sTime": "2025-06-15", "eTime": "2025-06-16"}]})");
    // A lambda, so that the text is made anew at each call and follows the clock.
    const auto note = [] { return Utility::GetFarmItemDescAddText(Utility::GetItemData(1), nullptr, false, true); };
    EXPECT_EQ(note(), "");
    // Twelve hours on, the clock is inside the event's window. The note hangs on an open
    // ExploreRaid event: before that the text is empty.
    Time::Skip(12 * Hour);
    EXPECT_EQ(note(), Utility::GetCommonText(TextLabel::COMMON_DETAIL_DESC_USE_TO_IMPOSSIBLE_BP));
}

TEST_F(UtilityTest, ItemChecksFollowTheFunctionTypes) {
    UseTables(R"({
        "itemFunctions": [{"functionId": 1, "functionType": "ApGain"}, {"functionId": 2, "functionType": "BpMag"},
                          {"functionId": 3, "functionType": "OtomoStoreExpand"}],
        "items": [{"farmItemId": 1, "function": {"Functions": [{"functionId": 1}]}},
                  {"farmItemId": 2, "function": {"Functions": [{"functionId": 2}]}},
                  {"farmItemId": 3, "function": {"isSetFarm": 1, "Functions": [{"functionId": 1}]}},
                  {"farmItemId": 4, "function": {"Functions": [{"functionId": 3}]}},
                  {"farmItemId": 5, "function": {"isUsable": true, "Functions": [{"functionId": 3}]}},
                  {"farmItemId": 6, "function": {"Functions": [{"functionId": 1}]}, "accessory": {"overlapLimit": 1}},
                  {"farmItemId": 7, "use": {"isFarm": true, "type": "RecoveryHpFixed"}}]})");
    struct Case {
        int id;
        bool isRecovery, isBp, isUseType, isUsable;
    };
    // isSetFarm (3) and an accessory part (6) each rule an ApGain item out of every check. Items 4
    // and 5 share a function type, and the isUsable mark alone makes 5 usable. Item 7 has a use
    // but no function, so IsUseTo alone accepts it.
    for (const Case& c : {Case{1, true, false, true, true},
                          {2, false, true, true, true},
                          {3, false, false, false, false},
                          {4, false, false, false, false},
                          {5, false, false, false, true},
                          {6, false, false, false, false},
                          {7, false, false, false, false}}) {
        const auto item = Utility::GetItemData(c.id);
        EXPECT_THAT((std::array{Utility::IsRecoveryItem(item), Utility::IsBpItem(item), Utility::IsItemUseType(item),
                                MasterDataUtility::IsUsable(c.id)}),
                    ElementsAre(c.isRecovery, c.isBp, c.isUseType, c.isUsable))
            << c.id;
    }
    EXPECT_TRUE(MasterDataUtility::IsUseTo(7));
    // An id without a row answers false instead of failing.
    EXPECT_FALSE(MasterDataUtility::IsUseTo(1) || MasterDataUtility::IsUseTo(99));
}

TEST_F(UtilityTest, TheLastLoginInWords) {
    using namespace TextLabel;
    // Each limit belongs to the next wording: 86,399 seconds still reads as one day, 86,400
    // already as three. A login in the future counts as the most recent.
    const std::pair<int, int> spans[] = {
        {-5, COMMON_LASTLOGIN_TIME_1DAY},          {86'399, COMMON_LASTLOGIN_TIME_1DAY},
        {86'400, COMMON_LASTLOGIN_TIME_3DAY},      {259'200, COMMON_LASTLOGIN_TIME_1WEEK},
        {604'800, COMMON_LASTLOGIN_TIME_2WEEK},    {1'209'600, COMMON_LASTLOGIN_TIME_1MONTH},
        {2'591'999, COMMON_LASTLOGIN_TIME_1MONTH}, {2'592'000, COMMON_LASTLOGIN_TIME_1MONTH_OVER}};
    OrderedMap<int, std::string> words;
    // Each label's text is its own number, so a match proves which label was picked. Labels that
    // occur twice just overwrite the same text.
    for (const auto& [elapsed, label] : spans) words[label] = std::to_string(label);
    GameManager::GameText->AddItems("common", words);
    for (const auto& [elapsed, label] : spans)
        EXPECT_EQ(Utility::GetAccessTime(Utility::NowUT() - elapsed), std::to_string(label)) << elapsed;
}

TEST_F(UtilityTest, DrawsAreFair) {
    std::array<int, 3> picks{};
    // The weights give the chance of each index, and at() throws should a draw fall outside the
    // list.
    for (int i = 0; i < 2000; ++i) ++picks.at(Utility::RandomRateValue(std::vector{0, 1, 1}));
    EXPECT_EQ(picks[0], 0);
    // With 2000 even draws the spread is about 22, so a margin of 100 will hardly ever fail by
    // chance.
    EXPECT_NEAR(picks[2], 1000, 100);
    // With no weight at all the first index is given; -1 is kept for an empty list.
    EXPECT_EQ(Utility::RandomRateValue(std::vector{0, 0}), 0);
    EXPECT_EQ(Utility::RandomRateValue(std::vector<int>{}), -1);

    EXPECT_EQ(Utility::Randi(0), 0);
    // Randi(2) draws from 1 to 2, and two calls in a row must differ for this to hold.
    EXPECT_THAT((std::array{Utility::Randi(2), Utility::Randi(2)}), testing::UnorderedElementsAre(1, 2));

    for (int i = 0; i < 200; ++i) {
        // The argument's type sets the scale: an int is out of 100, a float out of 1.
        EXPECT_TRUE(Utility::Rate(100) && Utility::Rate(1.0f));
        EXPECT_FALSE(Utility::Rate(0) || Utility::Rate(0.0f));
    }
    const int first = Utility::UniqueID();
    // The starting number is not assumed, just that the next id is one higher.
    EXPECT_EQ(Utility::UniqueID(), first + 1);
    EXPECT_EQ(Utility::EnumJoin(std::vector{DataType::Farm, DataType::Jewel, DataType::Exp}), "1,4,7");
    EXPECT_EQ(Utility::EnumJoin(std::vector<DataType>{}), "");
}

}  // namespace
