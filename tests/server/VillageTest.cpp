/*
 * Checks the neighbours' village in two ways. Two tests walk through the Setting and hold its
 * farms, gifts and texts against the master data and the client's limits; the others act as a
 * player who searches, visits, helps and sends presents. The fixture registers that player and
 * joins the neighbours' guild first, since helping and giving depend on membership. Requests are
 * made as the player in phone, which the last test swaps to act for both sides.
 */
#include "actions/AccountActions.h"
#include "actions/ProfileActions.h"
#include "data/master/MapAttribute.h"
#include "data/response/BoardReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/response/UserSearchReplies.h"
#include "data/user/RecordLists.h"
#include "guild/GuildKeijiban.h"
#include "profile/ModalBoard.h"
#include "server/game/GuildHall.h"
#include "server/game/Masters.h"
#include "server/game/Setting.h"
#include "support/WireTest.h"

namespace {

using namespace Server;
using Code = ResponseCode;
using Rows = std::vector<Ref<ResponseUserFarmItem>>;

constexpr int Day = 24 * 60 * 60;
// These are search keys, not member ids; Owner turns one into the id that the requests need.
constexpr auto GuildMateKey = "20000002", StrangerKey = "20000004";

struct StandInVillage : Testing::WireTest {
    StandInVillage() {
        Register();
        JoinTheNeighboursGuild();
    }

    // The command completes the endpoint's name, and the option is a JSON text sent as a single
    // form field.
    Ref<UserSearch::Searches> Search(const std::string& command, const std::string& option) {
        return Post<ResponseUserSearchFavorites>("sm_user_search_" + command, {{"option", option}})->searches;
    }
    // The key is looked up on the server. If nobody is found, at(0) throws and ends the test
    // there.
    WebForm::Field Owner(const std::string& key) {
        return {"owner_member_id", Search("find_key", R"({"search_key":")" + key + R"("})")->users.at(0)->member_id};
    }
    // Not a mere read: the first visit of a day pays the visitor, so read any balance to compare
    // with beforehand.
    Ref<ResponseOwnerFarm> Visit(const WebForm::Field& owner) {
        return Post<ResponseOwnerFarm>("sm_other_farm", {owner});
    }

    // Every item is on owned ground of its kind, and only fences share cells.
    static void ExpectSoundLayout(const Rows& items, const ResponseUserFarmInfo& farm) {
        // Ground below 5 counts as water. An item with attr 2 fails there, one with attr 1 fails
        // from 5 upwards, and other values of attr fit both; the ground must also not exceed
        // spot.len.
        constexpr int Land = 5, WaterOnly = 1, LandOnly = 2;
        std::map<std::pair<int, int>, int> fenceAt;
        for (const auto& item : items) {
            const auto& spot = ItemMaster(item->fid).Spot;
            for (int cell = 0; cell < spot.w * spot.h; ++cell) {
                // A set d turns the item by swapping the axes. With w 3 and h 1, cells 0 to 2 run
                // along x when d is 0 and along y otherwise.
                const int x = item->x + (item->d ? cell / spot.w : cell % spot.w);
                const int y = item->y + (item->d ? cell % spot.w : cell / spot.w);
                const int ground = Masters().MapAttribute->Get(x, y);
                // The first item on a cell claims it with its fence value. A later one finds that
                // claim and passes only if both have the same value above 0, so an ordinary item
                // can neither cover a fence nor be covered.
                const auto [other, isFree] = fenceAt.try_emplace({x, y}, spot.fence);
                const bool fits = ground <= spot.len && spot.attr != (ground < Land ? LandOnly : WaterOnly);
                // Areas are 8 by 8 cells, numbered along rows of 15: the cell 17,9 lies in area 2
                // + 1 * 15 = 17. Counting exactly one also catches an area that is listed twice.
                const bool isOwned = std::ranges::count(farm.farm_area->areas, x / 8 + y / 8 * 15) == 1;
                EXPECT_TRUE(fits && isOwned && (isFree || (spot.fence > 0 && other->second == spot.fence)))
                    << item->fid << " at " << x << "," << y;
            }
        }
    }
};

TEST_F(StandInVillage, EveryFarmAndGiftOfTheSettingIsSound) {
    const auto own = Post<ResponseFarm>("sm_user_farm");
    ExpectSoundLayout(own->farm_items, *own->farm_infos.at(0));
    const Setting& setting = Setting::Get();
    for (const auto& neighbour : setting.neighbours) {
        SCOPED_TRACE(neighbour.name);
        const auto farm = Visit(Owner(neighbour.key));
        // Each call starts with an empty map of claimed cells, so the main and the sub farm may
        // use the same coordinates. The first farm info belongs to the main items and the last to
        // the sub items.
        ExpectSoundLayout(farm->owner_farm_items, *farm->owner_farm_infos.front());
        ExpectSoundLayout(farm->owner_farm_sub_items, *farm->owner_farm_infos.back());
    }

    const auto& bonuses = setting.bonuses;
    // The gift lists are gathered into one vector, to which the milestones and farm stages are
    // added, so one rule covers them all: a gift pays money or gems, or names an item that the
    // masters know.
    std::vector lists{bonuses.daily, bonuses.serial, bonuses.regist, bonuses.random, bonuses.comeback.gifts};
    for (const auto& milestone : bonuses.total) lists.push_back(milestone.gifts);
    for (const auto* plan : {&setting.mainFarm, &setting.subFarm}) {
        for (const auto& stage : plan->stages) lists.push_back(stage.items);
    }
    for (const auto& gifts : lists) {
        for (const auto& gift : gifts)
            EXPECT_TRUE(gift.deny > 0 || gift.jewel > 0 || Masters().FarmItems->IsExist(gift.item)) << gift.item;
    }
}

// What the stand-in makes up keeps the rules of the fields a player writes the same things in, as the Rename of a
// guild shows its name in a field of 16 letters.
TEST_F(StandInVillage, EveryNameAndTextOfTheSettingKeepsTheClientsLimits) {
    using MrlApp::Parts::ActionInit;
    // Length is counted in UTF-16 units, not bytes or visible characters: an accented letter of
    // two bytes counts once, while most emoji count at least twice.
    const auto expectWithin = [](const std::string& text, int least, int most) {
        const int length = Utf8::Utf16Length(text);
        EXPECT_TRUE(length >= least && length <= most) << text << ": " << length;
    };
    const Setting& setting = Setting::Get();
    for (const auto& neighbour : setting.neighbours) {
        expectWithin(neighbour.name, ActionInit::NicknameMinLength, ActionInit::NicknameMaxLength);
        expectWithin(neighbour.comment, 0, MrlApp::Parts::ActionUserProfileUpdate::TEXT_LENGHT);
    }
    expectWithin(setting.welcome, 1, MrlApp::Parts::UI::ModalBoardInput::CountLimit);
    for (const auto& seed : setting.guildPlan.seeds) {
        expectWithin(seed.name, 1, GuildHall::NameMax);
        expectWithin(seed.comment, 1, GuildHall::CommentMax);
        for (const auto& [writer, text] : seed.board)
            expectWithin(text, 1, MrlApp::Scenes::Guild::ModalGuildUIInput::CountLimit);
    }
    // The server's limit for a post and the client's input limit are separate constants; changing
    // just one of them fails here.
    EXPECT_EQ(GuildHall::PostMax, MrlApp::Scenes::Guild::ModalGuildUIInput::CountLimit);
}

TEST_F(StandInVillage, ListsPageAndFindThePlayer) {
    const auto top = Search("ranking", R"({"page_no":1,"page_cost":10,"category":1})");
    EXPECT_EQ(top->total_page, 3);
    EXPECT_EQ(top->users.at(9)->play_rank, 10);
    EXPECT_NE(top->users.at(0)->member_id, top->npc->member_id);
    // Page 0 asks for the page that holds the player: here the third, where the newcomer comes
    // last.
    const auto own = Search("ranking", R"({"page_no":0,"page_cost":10,"category":2})");
    EXPECT_EQ(own->cur_page, 3);
    EXPECT_EQ(own->users.back()->member_id, phone.memberId);
    EXPECT_EQ(Search("find_key", R"({"search_key":"nobody"})")->item_count, 0);
    EXPECT_EQ(Search("guild_members", "{}")->users.at(0)->help_left, 5);

    const auto stranger = Owner(StrangerKey);
    Post("sm_other_favorite_edit", {stranger, {"is_add", "1"}});
    EXPECT_EQ(Search("favorites", "{}")->users.at(0)->member_id, stranger.second);
    Post("sm_other_favorite_edit", {stranger, {"is_add", "0"}});
    // An emptied list has no pages at all, rather than one empty page.
    EXPECT_EQ(Search("favorites", "{}")->total_page, 0);
}

TEST_F(StandInVillage, VisitsAndHelpPayWithinTheDaysLimits) {
    const auto mate = Owner(GuildMateKey);
    // Read before the visit, which already pays its bonus.
    const int money = Post<ResponseFarm>("sm_user_farm")->user_profile->deny;
    const auto farm = Visit(mate);
    EXPECT_EQ(farm->user_profile->deny, money + Setting::Get().bonuses.visit.deny);
    // A second visit on the same day still succeeds, but carries no bonus.
    EXPECT_EQ(Visit(mate)->visit->bonus->type, DataType::Unknown);

    Rows dry = farm->owner_farm_items;
    // Keeps the items whose master can be watered. The farm needs at least six of them: five to be
    // helped and a sixth for the refusals, or at() throws.
    std::erase_if(dry, [](const auto& item) { return !ItemMaster(item->fid).Attribute.isWaterFlg; });
    // The doubled braces are fmt's escapes for the literal braces of the JSON. The uid names the
    // item's row on the farm, not its kind.
    const auto watering = [&](int plot) {
        return WebForm::Field("action_history",
                              fmt::format(R"({{"edititems":[{{"uid":{},"at":4,"ot":3}}]}})", dry.at(plot)->id));
    };
    for (int plot = 0; plot < 5; ++plot) {
        const auto helped = Post<ResponseOwnerFarmEdit>("sm_other_farm_edit", {mate, watering(plot)});
        // Watering turns an item into the kind with the next id. The help left falls from 5 to 4
        // with the first plot and to 0 with the fifth.
        EXPECT_EQ(helped->farm_items.at(0)->fid, dry[plot]->fid + 1);
        EXPECT_EQ(helped->owner_profile->help_left, 4 - plot);
        EXPECT_GT(helped->user_profile->farm_exp, plot);
    }
    // Plot 5 is still dry, so the refusal can only come from the spent help. After leaving the
    // guild the same request gets another code, which shows that membership is checked before the
    // help left.
    ExpectRefusal(Code::NgHelpApShortage, "sm_other_farm_edit", {mate, watering(5)});
    Control("do leave-guild");
    ExpectRefusal(Code::NgHelp, "sm_other_farm_edit", {mate, watering(5)});
    ExpectRefusal(Code::NgNotFound, "sm_other_farm", {{"owner_member_id", "9999"}});

    // The limit is per day, so once the clock has moved on a full day the same neighbour pays
    // again.
    Time::Skip(Day);
    EXPECT_EQ(Visit(mate)->visit->bonus->type, DataType::Deny);
}

TEST_F(StandInVillage, PresentsAndMessagesReachTheOtherPlayer) {
    // A copy, because registering the second player puts that player into phone; the receiver is
    // restored from it further down.
    const Phone receiver = phone;
    const WebForm::Field owner{"owner_member_id", receiver.memberId};
    // Asks anew at each call, as whichever player phone holds at that moment.
    const auto carrots = [&] {
        return FirstWhere(Post<ResponseFarm>("sm_user_farm")->warehouse_items,
                          [](const auto& item) { return item.fid == 7001; });
    };
    const auto onBoard = [&](const WebForm::Field& field) {
        return Fields{owner, {"start", "0"}, {"count", "5"}, field};
    };

    Register("Thistle");
    // The sender needs the receiver's guild as well: a present to the stranger outside it is
    // refused.
    JoinTheNeighboursGuild();
    const auto stack = carrots();
    const WebForm::Field present{"uid", std::to_string(stack->id)};
    ExpectRefusal(Code::NgPresent, "sm_present_send", {Owner(StrangerKey), present});
    EXPECT_EQ(Post<ResponsePresentSend>("sm_present_send", {owner, present})->farm_items.at(0)->quantity, stack->q - 1);
    ExpectRefusal(Code::NgTextEmpty, "sm_board_add", onBoard({"message", " "}));
    // The newest message comes first, so at(0) is the one just sent and at(1) was on the board
    // before. The sender may not delete that older one.
    const auto messages = Post<ResponseBoard>("sm_board_add", onBoard({"message", "For you!"}))->message->messages;
    ExpectRefusal(Code::NgCannnot, "sm_board_delete", onBoard({"id", std::to_string(messages.at(1)->id)}));

    phone = receiver;
    // Both players start with equally many carrots, so the sender's count before giving also
    // serves as the receiver's count before getting.
    EXPECT_EQ(carrots()->q, stack->q + 1);
    EXPECT_EQ(Post<ResponseActionMessage>("sm_message")->messages.at(0)->nickname, "Thistle");
    // The owner of the board may delete what another player wrote. One message remains of two, so
    // the refused blank one was not kept.
    EXPECT_EQ(
        Post<ResponseBoard>("sm_board_delete", onBoard({"id", std::to_string(messages.at(0)->id)}))->message->total, 1);
}

}  // namespace
