#include <array>

#include "data/DataLinkage.h"
#include "data/response/AccountReplies.h"
#include "data/response/BonusReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/ProfileReplies.h"
#include "platform/net/Base64.h"
#include "platform/render/Bitmap.h"
#include "server/game/Setting.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A day in seconds, the unit Time::Skip takes here.
constexpr int Day = 24 * 60 * 60;

struct StandInAccounts : Testing::WireTest {
    Ref<ResponseFarm> Farm() { return Post<ResponseFarm>("sm_user_farm"); }
    Ref<ResponseCheck> Check() { return Post<ResponseCheck>("sm_version_check", {{"user_key", phone.userKey}}); }

    // Leaves out the counts and marks of the farm's buttons, which every farm load tells again.
    static std::vector<NoticeType> NoticesOf(const Ref<ResponseBase>& reply) {
        std::vector<NoticeType> types;
        // A type listed here disappears from the results of NoticesOf. A new notice that comes
        // with every farm load belongs in this list, or the tests that expect an exact set of
        // notices will fail.
        static constexpr std::array Counts{NoticeType::PostItemNum,
                                           NoticeType::MissionRewardNum,
                                           NoticeType::RaidRequest,
                                           NoticeType::RaidBattleExist,
                                           NoticeType::GuildBoardUnreadNum,
                                           NoticeType::FarmBoardUnreadMsgNum,
                                           NoticeType::QuestNew,
                                           NoticeType::QuestNum};
        for (const auto& notice : reply->notices) {
            if (std::ranges::find(Counts, notice->type) == Counts.end()) types.push_back(notice->type);
        }
        return types;
    }
};

TEST_F(StandInAccounts, APlayerOutlastsTheServerButNotAnotherLogin) {
    ExpectRefusal(Code::NgTextLong, "sm_init", {{"nickname", "Bob"}});
    ExpectRefusal(Code::NgAccountNotFound, "sm_login", {{"user_key", ""}});
    // This copy keeps the login key of the first login. It is put back at the end of the test to
    // play the device that was left behind.
    const Phone first = Register();
    const auto before = Farm();
    EXPECT_EQ(before->user_profile->nickname, "Clover");

    Restart();
    Login();
    const auto after = Farm();
    // The header and the notice ids differ from reply to reply, so they are copied over before the
    // two farms are compared whole as JSON. Anything else the restart lost or changed then shows
    // up as a difference.
    after->header = before->header;
    // The same notices, numbered on.
    ASSERT_EQ(CountOf(after->notices), CountOf(before->notices));
    for (int i = 0; i < CountOf(after->notices); ++i) after->notices[i]->id = before->notices[i]->id;
    EXPECT_EQ(ToJson(after), ToJson(before));

    phone = first;
    // The old login key still gets an answer to the login check, which says that someone else has
    // logged in. For the farm itself it is refused.
    EXPECT_EQ(Post<ResponseLoginCheck>("sm_login_check")->is_other_login, 1);
    ExpectRefusal(Code::SvkeyError, "sm_user_farm");
}

TEST_F(StandInAccounts, AnIdAndPasswordLeadToTheSameFarm) {
    const Phone first = Register();
    // The reply to the registration carries the login key the phone goes on with, so it has to be
    // stored.
    phone.loginKey =
        Post("sm_regist", {{"id", "clover-farm"}, {"pass", "four leaves"}, {"user_key", phone.userKey}})->header->svkey;
    EXPECT_EQ(Check()->name, "clover-farm");
    // The password must not be readable in what the server writes down.
    EXPECT_FALSE(Strings::Contains(StoredState(), "four leaves"));

    // An emptied phone has neither user key nor login key, like a new device.
    phone = {};
    // The id is taken, so it is refused even with another password. The next line shows a free id
    // refused because its password is too short.
    ExpectRefusal(Code::NgAccountUsernameUse, "sm_regist", {{"id", "clover-farm"}, {"pass", "five leaves"}});
    ExpectRefusal(Code::NgAccountUsernamePassword, "sm_regist", {{"id", "other-farm"}, {"pass", "short"}});
    ExpectRefusal(Code::NgAccountNotFound, "sm_account", {{"username", "clover-farm"}, {"password", "five leaves"}});
    // An empty name and password must not match an account that has no login of its own.
    ExpectRefusal(Code::NgAccountNotFound, "sm_account", {{"username", ""}, {"password", ""}});
    EXPECT_EQ(Post<ResponseAccount>("sm_account", {{"username", "clover-farm"}, {"password", "four leaves"}})
                  ->account->user_key,
              first.userKey);

    // An id may come before the nickname. Equal passwords have different hashes.
    const auto unnamed = Post<ResponseAccount>("sm_regist", {{"id", "other-farm"}, {"pass", "four leaves"}})->account;
    EXPECT_EQ(unnamed->is_name, 0);
    // Both accounts use the password "four leaves", so equal hashes would mean that nothing
    // particular to the account goes into them. The @ with a member id reads another player's
    // state.
    EXPECT_NE(Control("get credentials.passwordHash"), Control("get @" + first.memberId + " credentials.passwordHash"));
    // Giving the nickname with the user key completes the account that exists already. The
    // unchanged view_id shows that no second one was made.
    EXPECT_EQ(
        Post<ResponseAccount>("sm_init", {{"nickname", "Thistle"}, {"user_key", unnamed->user_key}})->account->view_id,
        unnamed->view_id);
}

// What the monkey hands a player: a login of their own, which signs in elsewhere and shows in the version check.
TEST_F(StandInAccounts, AGivenLoginSignsInLikeAMadeOne) {
    const Phone first = Register();
    EXPECT_EQ(Check()->account_type, ToInt(AccountType::None));
    Control("do login meadow01234 haystack0042");
    EXPECT_EQ(Check()->account_type, ToInt(AccountType::Talvora));
    EXPECT_EQ(Check()->name, "meadow01234");
    EXPECT_FALSE(Strings::Contains(StoredState(), "haystack0042"));
    // A second one takes the first one's place.
    Control("do login meadow56789 haystack0043");
    ExpectRefusal(Code::NgAccountNotFound, "sm_account", {{"username", "meadow01234"}, {"password", "haystack0042"}});
    EXPECT_EQ(Post<ResponseAccount>("sm_account", {{"username", "meadow56789"}, {"password", "haystack0043"}})
                  ->account->user_key,
              first.userKey);
    // The same checks as the game's own registration, and no taking of another's id.
    const auto refuses = [&](const std::string& line) {
        return standIn->Answer({true, "/test/control", line}).status != 200;
    };
    // In turn: no password, an id that is too short, a password that is too short, and a password
    // equal to the id.
    for (const char* line : {"do login meadow56789", "do login short haystack0042", "do login meadow99999 short",
                             "do login sameasthat sameasthat"})
        EXPECT_TRUE(refuses(line)) << line;
    // A second player tries the id that the first one holds. The free id after it shows that the
    // id was the reason for the refusal.
    phone = {};
    Register();
    EXPECT_TRUE(refuses("do login meadow56789 haystack0044"));
    Control("do login meadow00000 haystack0044");
    EXPECT_EQ(Check()->name, "meadow00000");
}

TEST_F(StandInAccounts, DeletionTakesTheKeyAndThePasscode) {
    Register();
    JoinTheNeighboursGuild();
    // Posts the deletion form as the web page would: the user key goes in Base64, the passcode as
    // it is. Only the body "OK" counts as deleted.
    const auto remove = [&](const std::string& userKey, const std::string& passcode) {
        WebForm form;
        form.AddField("user_key", Base64::Encode(userKey));
        form.AddField("passcode", passcode);
        return standIn->Answer({true, "/account/delete", form.Encode()}).body == "OK";
    };
    const auto inGuild = Post<ResponseDeleteAccount>("sm_pre_delete_account");
    EXPECT_EQ(inGuild->join_guild, 1);
    // A guild member is given a passcode too, but the deletion itself is refused until the guild
    // is left.
    EXPECT_FALSE(remove(phone.userKey, inGuild->passcode));

    Control("do leave-guild");
    const auto pass = Post<ResponseDeleteAccount>("sm_pre_delete_account");
    EXPECT_EQ(pass->delete_api, "http://stand-in/account/delete");
    // The wrong key goes first with a valid passcode. The order matters, as the account is gone
    // after the next line, and the failed try must not have used up the passcode.
    EXPECT_FALSE(remove("guess", pass->passcode));
    EXPECT_TRUE(remove(phone.userKey, pass->passcode));
    ExpectRefusal(Code::NgAccountNotFound, "sm_login", {{"user_key", phone.userKey}});
}

TEST_F(StandInAccounts, TheVersionCheckFollowsConsentAndSwitches) {
    // Asked before there is an account, the check has nothing to bring up to date.
    EXPECT_EQ(Check()->is_update_tos, 0);
    Register();
    // The agreement is given before the privacy version goes up. That is why the check asks again
    // for the privacy policy and not for the terms.
    Post("sm_version_agree", {{"user_key", phone.userKey}, {"agree", "3"}});
    Control("set @world service.privacyVersion 2");
    Control(R"(set @world service.maintenance "Back soon")");
    const auto check = Check();
    EXPECT_THAT((std::array{check->is_update_tos, check->is_update_pp, check->is_m, check->is_update_app}),
                ElementsAre(0, 1, 1, 0));
    EXPECT_EQ(check->m_text, "Back soon");
    EXPECT_THAT(check->url_info, testing::StartsWith("http://stand-in/pages/"));
}

TEST_F(StandInAccounts, TutorialProgressRidesOnAnyRequest) {
    Register();
    // The progress is sent along with a market request, which has nothing to do with the tutorial.
    // Any request may carry it.
    Post("sm_market", {{"update_tutorial", R"({"packs":[{"pack_id":1,"is_clear":1,"advance_id":4}],"pcTutoId":2})"}});
    // The second report is merged into the first. Pack 1 goes from 4 to 5 but keeps its is_clear
    // of 1, the null entry is skipped, and the resume point 2 stays although this report names
    // none.
    Post("sm_market", {{"update_tutorial", R"({"packs":[{"pack_id":1,"advance_id":5},null]})"}});
    EXPECT_EQ(Control("get tutorial"), R"({"packs":[{"pack_id":1,"is_clear":1,"advance_id":5}],"resumePoints":[2]})");
    EXPECT_THAT(NoticesOf(Farm()), IsEmpty());
    // Until this request the farm shows no login bonus, and after it the login says that the
    // tutorial has ended.
    Post("sm_update_tutorial");
    EXPECT_EQ(Post<ResponseLogin>("sm_login", {{"user_key", phone.userKey}})->is_tutorial_end, 1);
}

// What journeys that begin on a free farm ask for: the shipped tutorial done, its login bonus still to come.
TEST_F(StandInAccounts, ASkippedTutorialIsDoneButHasNotEnded) {
    Register();
    // Leaves pack 1 halfway, at 3, so that the skip has to overwrite progress and not only fill in
    // an empty record.
    Post("sm_market", {{"update_tutorial", R"({"packs":[{"pack_id":1,"advance_id":3}],"pcTutoId":1})"}});
    Control("do skip-tutorial");
    const auto progress = Control("get tutorial.packs.0");
    // This matches the JSON as text, so it relies on is_clear being written directly after
    // pack_id.
    EXPECT_THAT(progress, HasSubstr(R"("pack_id":1,"is_clear":1)"));
    EXPECT_THAT(progress, Not(HasSubstr(R"("advance_id":3)")));
    EXPECT_THAT(NoticesOf(Farm()), IsEmpty());
    // Clearing the packs does not end the tutorial. That takes sm_update_tutorial, which is not
    // sent here.
    EXPECT_EQ(Post<ResponseLogin>("sm_login", {{"user_key", phone.userKey}})->is_tutorial_end, 0);
}

TEST_F(StandInAccounts, BonusesComeOnceADay) {
    const auto& bonuses = Setting::Get().bonuses;
    Register();
    // The money before any bonus. Later sums are checked against it, so the starting amount may
    // change freely.
    const int money = Farm()->user_profile->deny;
    Post("sm_update_tutorial");
    const auto first = Post<ResponseLoginBonuses>("sm_login_bonus_get");
    EXPECT_EQ(first->is_now_get, 1);
    EXPECT_EQ(first->regist->list.at(0)->is_got, 1);
    EXPECT_EQ(first->regist->list.at(1)->is_got, 0);
    // Its coins are the player's at once, before any farm: the next profile shows them.
    EXPECT_EQ(Control("get profile.deny"), std::to_string(money + bonuses.regist.at(0).deny));
    // Asking again on the same day gives nothing new, and the farm below shows the coins added
    // once, not twice.
    EXPECT_EQ(Post<ResponseLoginBonuses>("sm_login_bonus_get")->is_now_get, 0);
    EXPECT_EQ(Farm()->user_profile->deny, money + bonuses.regist.at(0).deny);

    Ref<ResponseLoginBonuses> latest;
    // Nine more days after the first make ten login days, the count the total calendar shows at
    // the end. On each day the notice stands until the bonus is fetched and is gone from the next
    // farm load.
    for (int day = 2; day <= 10; ++day) {
        Time::Skip(Day);
        EXPECT_THAT(NoticesOf(Farm()), ElementsAre(NoticeType::LoginBonus));
        latest = Post<ResponseLoginBonuses>("sm_login_bonus_get");
        EXPECT_EQ(latest->is_now_get, 1);
        EXPECT_THAT(NoticesOf(Farm()), IsEmpty());
    }
    // By the tenth day the newcomers' calendar has run out and its list comes empty, while the
    // daily, serial and total ones go on.
    EXPECT_THAT(latest->regist->list, IsEmpty());
    // The index points at today's entry, which is already marked as got because this very reply
    // handed it out.
    EXPECT_EQ(latest->daily->list.at(latest->daily->index)->is_got, 1);
    EXPECT_EQ(latest->serial->index, 2);
    EXPECT_EQ(latest->total->list.at(0)->count, 10);

    // The length of the absence comes from the settings, so the test follows when they change. The
    // gap also breaks the row of days, which leaves the serial list empty.
    Time::Skip(bonuses.comeback.days * Day);
    EXPECT_THAT(NoticesOf(Farm()), ElementsAre(NoticeType::LoginBonus, NoticeType::ComeBack));
    EXPECT_THAT(Post<ResponseLoginBonuses>("sm_login_bonus_view")->serial->list, IsEmpty());
    EXPECT_THAT(Post<ResponseComebackBonuse>("sm_comeback_bonus_get")->comeback_items, Not(IsEmpty()));
    // The welcome back is given out once; a second request finds no items.
    EXPECT_THAT(Post<ResponseComebackBonuse>("sm_comeback_bonus_get")->comeback_items, IsEmpty());
}

// As a holiday would, without the clock moving: the welcome back once, and the day's bonus again.
TEST_F(StandInAccounts, BeenAwayBringsTheWelcomeBack) {
    Register();
    Post("sm_update_tutorial");
    Post<ResponseLoginBonuses>("sm_login_bonus_get");
    Control("do been-away");
    EXPECT_THAT(NoticesOf(Farm()), ElementsAre(NoticeType::LoginBonus, NoticeType::ComeBack));
    EXPECT_THAT(Post<ResponseComebackBonuse>("sm_comeback_bonus_get")->comeback_items, Not(IsEmpty()));
}

// A player of some weeks, come yesterday too: today brings the daily calendar and the days in a row, not the
// newcomers' calendar, and only once.
TEST_F(StandInAccounts, ARegularPlayerGoesOnWithTheDaysInARow) {
    Register();
    Post("sm_update_tutorial");
    Post<ResponseLoginBonuses>("sm_login_bonus_get");
    // Makes the player one with twelve login days behind them. Fetching today's bonus brings the
    // count to 13.
    Control("do regular 12");
    EXPECT_THAT(NoticesOf(Farm()), ElementsAre(NoticeType::LoginBonus));
    const auto bonus = Post<ResponseLoginBonuses>("sm_login_bonus_get");
    EXPECT_EQ(bonus->is_now_get, 1);
    EXPECT_THAT(bonus->regist->list, IsEmpty());
    EXPECT_THAT(bonus->daily->list, Not(IsEmpty()));
    EXPECT_THAT(bonus->serial->list, Not(IsEmpty()));
    EXPECT_EQ(Control("get profile.loginDays"), "13");
    // The calendars differ from a newcomer's, but the rule of once a day is the same.
    EXPECT_EQ(Post<ResponseLoginBonuses>("sm_login_bonus_get")->is_now_get, 0);
}

TEST_F(StandInAccounts, AnAnnouncementComesUntilItIsRead) {
    Register();
    Control(R"(set @world announcement.page "pages/index.html")");
    EXPECT_EQ(Farm()->notices.at(0)->data, "2,http://stand-in/pages/index.html");
    Post("sm_announce_read");
    EXPECT_THAT(NoticesOf(Farm()), IsEmpty());
}

TEST_F(StandInAccounts, ABannerComesWithTheFirstFarmOfTheDay) {
    Register();
    // Without a banner the first farm brings no notice. This load also comes before the banner is
    // set, and yet does not use up the day's showing.
    EXPECT_THAT(NoticesOf(Farm()), IsEmpty());
    Control(R"(set @world banner {"image":"../portraits/2.png","infoType":1})");
    const auto farm = Farm();
    ASSERT_THAT(NoticesOf(farm), ElementsAre(NoticeType::Info));
    // The infoType leads, followed by the image path just as it was set; unlike an announcement's
    // page it is not made into a full address.
    EXPECT_EQ(farm->notices.at(0)->data, "1,../portraits/2.png,0,0");
    EXPECT_THAT(NoticesOf(Farm()), IsEmpty());
    Time::Skip(Day);
    EXPECT_THAT(NoticesOf(Farm()), Contains(NoticeType::Info));
    // A changed image shows again on the same day, so what was already seen depends on the banner
    // as well as on the day.
    Control(R"(set @world banner.image "../portraits/3.png")");
    EXPECT_THAT(NoticesOf(Farm()), Contains(NoticeType::Info));
}

TEST_F(StandInAccounts, TimeRefillsGaugesAndEndsItems) {
    Register();
    // The number of seconds in which one point of the gauge comes back.
    const int span = Farm()->user_profile->farm_ap_gain_span;
    const auto items = Farm()->warehouse_items.size();
    Control("do ap 5");
    Control("do give 6012");
    // Two full spans and ten seconds: the gauge goes from 5 to 7, and the ten seconds already
    // count towards the next point, which leaves span - 10.
    Time::Skip(2 * span + 10);
    const auto farm = Farm();
    EXPECT_EQ(farm->user_profile->farm_ap_cur, 7);
    EXPECT_EQ(farm->user_profile->farm_ap_gain_left, span - 10);
    EXPECT_EQ(farm->warehouse_items.size(), items + 1);
    // Item 6012 outlived the short wait but not this one. The count returns to exactly its
    // starting value, so nothing else ran out with it.
    Time::Skip(400 * Day);
    EXPECT_EQ(Farm()->warehouse_items.size(), items);
}

TEST_F(StandInAccounts, TheProfileTakesOnlySoundEdits) {
    Register();
    const auto birthday = [](const char* day) {
        return Fields{{"birth_year", "1990"}, {"birth_month", "2"}, {"birth_day", day}};
    };
    // There is no 30 February, so the date is refused and nothing is stored; otherwise the 28th
    // could not be set next. The 27th is a real date but comes too late, as a birthday is set
    // once.
    ExpectRefusal(Code::NgRequestInvalid, "sm_user_profile_birthday_set", birthday("30"));
    Post("sm_user_profile_birthday_set", birthday("28"));
    ExpectRefusal(Code::NgUserProfileBirthSet, "sm_user_profile_birthday_set", birthday("27"));
    ExpectRefusal(Code::NgTextNotPrint, "sm_user_profile_nickname_set", {{"nickname", "Two\nrows"}});
    // The name changes once, and says beforehand whether it still may.
    EXPECT_EQ(Post<ResponseUserProfileGet>("sm_user_profile_get", {})->user_profile->is_nickname_change, 1);
    const auto renamed = Post<ResponseUserProfileGet>("sm_user_profile_nickname_set", {{"nickname", "Sorrel"}});
    EXPECT_EQ(renamed->user_profile->nickname, "Sorrel");
    EXPECT_EQ(renamed->user_profile->is_nickname_change, 0);
    ExpectRefusal(Code::NgUserProfileNameSet, "sm_user_profile_nickname_set", {{"nickname", "Tansy"}});
    ExpectRefusal(Code::NgIdInvalid, "sm_user_profile_image_set", {{"no", "0"}});
    // Uid 1 is the player's own, as the later order shows, but a single uid they do not have is
    // enough to refuse the request.
    ExpectRefusal(Code::Ng_not_have_item, "sm_myhome_set_costume",
                  {{"option", R"({"equip_orders":[{"uid":1,"color":1},{"uid":999}]})"}});

    Post("sm_user_profile_update", {{"comment", "Hello"}});
    Post("sm_user_profile_image_set", {{"no", "12"}});
    Post("sm_myhome_set_costume", {{"option", R"({"equip_orders":[{"uid":1,"color":3}]})"}});
    const auto farm = Farm();
    EXPECT_EQ(farm->owner_profile->comment, "Hello");
    EXPECT_EQ(farm->user_avatar.at(0)->equip_color, 3);
    EXPECT_THAT(farm->owner_profile->thumbnail_url, HasSubstr("/portraits/12.png"));
    // The address in the profile is not enough: the picture behind it has to exist and be readable
    // as an image.
    EXPECT_NO_THROW(Bitmap::Decode(standIn->Answer({false, "/portraits/12.png", ""}).body));
}

TEST_F(StandInAccounts, LandIsSoldAreaByAreaForItsPriceOrForJewels) {
    Register();
    // Builds an order for one area of the main farm. With jewels at 0 the stage's ordinary price
    // in money and items is paid; any other number has to match the stage's price in jewels.
    const auto order = [](int area, int jewels) {
        return Fields{{"pay_jewel", std::to_string(jewels)}, {"farm_no", "1"}, {"area_no", std::to_string(area)}};
    };
    const auto& stages = Setting::Get().mainFarm.stages;
    // Taking the last area of each stage shows that the areas within a stage need not be bought in
    // order.
    const int second = stages.at(1).areas.back(), third = stages.at(2).areas.back();
    ExpectRefusal(Code::NgCannnot, "sm_user_farm_extend", order(second, 0));
    Control("do level 20");
    Control("do money 9000");
    // Level and money would do now, but the third stage stays closed while areas of the second are
    // unsold.
    ExpectRefusal(Code::NgCannnot, "sm_user_farm_extend", order(third, 0));
    // One jewel is not the price, and the order is refused instead of being charged at the right
    // one.
    ExpectRefusal(Code::Input_data_fault, "sm_user_farm_extend", order(second, 1));

    auto reply = Post<ResponseFarmExtend>("sm_user_farm_extend", order(second, stages.at(1).jewel));
    // Paid in jewels, the area leaves the money untouched.
    EXPECT_EQ(reply->user_profile->deny, 9000);
    EXPECT_EQ(reply->farm_info.at(0)->farm_area->areas.back(), second);
    ExpectRefusal(Code::NgCannnot, "sm_user_farm_extend", order(second, 0));
    // Buys what is left of the stage, which opens the next one. The loop runs over a list that
    // belongs to reply, so reply must not be assigned inside it.
    for (const int area : reply->farm_info.at(0)->extend->area->areas)
        Post("sm_user_farm_extend", order(area, stages.at(1).jewel));

    const Setting::Gift timber = stages.at(2).items.at(0);
    // One more than the price asks for, so that the single piece left at the end proves the exact
    // amount was taken.
    Control(fmt::format("do give {} {}", timber.item, timber.quantity + 1));
    reply = Post<ResponseFarmExtend>("sm_user_farm_extend", order(third, 0));
    // Only the third stage's price is missing from the 9000, so none of the jewel orders above
    // cost money.
    EXPECT_EQ(reply->user_profile->deny, 9000 - stages.at(2).deny);
    EXPECT_EQ(reply->farm_items.at(0)->quantity, 1);
}

// The plan goes on beyond the hundredth area: its signs stand, the offer says there is no further stage, and
// nothing is sold, however rich the player.
TEST_F(StandInAccounts, AFarmOfFullSizeSellsNoMoreLand) {
    Register();
    Control("do farm-full");
    Control("do level 20");
    Control("do gems 900");
    // The last stage of the plan is the one beyond full size: it can be offered, but not bought.
    const auto& next = Setting::Get().mainFarm.stages.back();
    const auto info = Farm()->farm_infos.at(0);
    EXPECT_EQ(info->farm_area->areas.size(), 100u);
    EXPECT_EQ(info->extend->now_stage, 100);
    EXPECT_EQ(info->extend->after_stage, 101);
    EXPECT_EQ(info->extend->area->areas, next.areas);
    // The order names the stage's correct price in jewels, so the refusal comes from the size of
    // the farm and not from the payment.
    ExpectRefusal(Code::NgOver, "sm_user_farm_extend",
                  {{"pay_jewel", std::to_string(next.jewel)}, {"farm_no", "1"}, {"area_no", "193"}});
    EXPECT_EQ(Farm()->farm_infos.at(0)->farm_area->areas.size(), 100u);
}

TEST_F(StandInAccounts, ASubFarmsSeasonCostsMoney) {
    Register();
    // Season 4 for farm 2, the sub farm. The same order is sent each time, and only the player's
    // state changes: first no sub farm, then too little money, then enough.
    const Fields winter{{"farm_no", "2"}, {"season", "4"}};
    ExpectRefusal(Code::NgCannnot, "sm_user_sub_farm_change_season", winter);
    Control("do sub-farm");
    Control("do money 1");
    ExpectRefusal(Code::NgDenyShortage, "sm_user_sub_farm_change_season", winter);
    Control("do money 9000");
    const auto reply = Post<ResponseFarmSeasonChange>("sm_user_sub_farm_change_season", winter);
    EXPECT_EQ(reply->farm_info.at(1)->season, 4);
    // The price is read from the reply itself, so the test holds for whatever the season costs.
    EXPECT_EQ(reply->user_profile->deny, 9000 - reply->farm_info.at(1)->change_season_deny);
}

}  // namespace
