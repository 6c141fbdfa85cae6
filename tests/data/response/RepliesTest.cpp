/*
 * Reads JSON texts into reply records and checks what arrives in the fields, from well-formed
 * nested replies to junk in every field. The tests pin down three outcomes: a value of the wrong
 * kind counts as absent, a missing key can be told from a zero, and a number that cannot be meant
 * refuses the whole reply with a DataError. The junk test is a template that takes its field names
 * from the reply type itself.
 */
#include <functional>

#include "data/response/AlchemyReplies.h"
#include "data/response/ExploreReplies.h"
#include "data/response/FarmReplies.h"
#include "data/response/GuildReplies.h"
#include "data/response/MarketReplies.h"
#include "data/response/OtomoRecords.h"
#include "data/response/RaidReplies.h"
#include "support/EngineTest.h"

namespace MrlApp::Types::Response {
namespace {

TEST(Replies, ReadBaseKeysAndNestedRecordsAtEveryDepth) {
    const auto reply = FromJson<ResponseRaidEntryList>(R"({
        "header": {"time": 9, "error": {"code": 11014, "message": "no"}},
        "user_profile": {"deny": 120, "terminal_type": 2},
        "entries": {"entry": {"list": [{"weak_points": [{"type": 3, "value": 50, "no": 2}]}]}}})");
    // Two names are compared with the one code 11014, so both enumerators must keep the same
    // value.
    EXPECT_EQ(reply->ErrorCode(), ResponseCode::Ng_change_master);
    EXPECT_EQ(reply->ErrorCode(), ResponseCode::Ng_no_otomo_data);
    EXPECT_EQ(reply->Message(), "no");
    EXPECT_EQ(reply->user_profile->terminal_type, TerminalType::Smart);
    const auto point = reply->entries->entry->list.at(0)->weak_points.at(0);
    EXPECT_EQ(point->value, 50);
    EXPECT_EQ(point->no, 2);
    // A nested record whose key is absent stays null, so callers have to test it before reading
    // on.
    EXPECT_FALSE(reply->entries->history);
    EXPECT_EQ(EnumName(ResponseCode::SvkeyError), "SvkeyError");
}

// An absent key, a key in the wrong case, a null and a number in quotes all leave the field at 0
// and Has at false. The 0 alone therefore says nothing; code that takes over a balance must ask
// Has first.
TEST(Replies, TellAnAbsentKeyFromZero) {
    for (const char* text : {"{}", R"({"Deny": 5})", R"({"deny": null})", R"({"deny": "5"})"}) {
        const auto reply = FromJson<ResponseMarketBuy>(text);
        EXPECT_FALSE(reply->Has(reply->deny)) << text;
        EXPECT_EQ(reply->deny, 0) << text;
    }
    const auto reply = FromJson<ResponseMarketBuy>(R"({"deny": 0})");
    EXPECT_TRUE(reply->Has(reply->deny));
}

template <class Reply>
void ExpectToSurviveJunk() {
    // A default reply written out as JSON supplies the key names, so a field added to the type is
    // tested without a change here.
    const Json fields = ToJsonValue(Make<Reply>());
    for (const char* junk : {"null", "7", "1e99", "true", R"("x")", "[null, 1, {}]", R"({"error": null})"}) {
        Json json;
        // All fields receive the same junk at once. With the last value the header, too, holds an
        // error that is null, and reading the code must still work.
        for (const auto& field : fields.Entries()) json.Set(field.first, Json::Parse(junk));
        Ref<Reply> reply;
        try {
            reply = FromJson<Reply>(json.Dump());
        } catch (const DataError&) {
            // A number that no integer field holds refuses the whole reply; nothing else does.
            EXPECT_STREQ(junk, "1e99");
            continue;
        }
        // Junk in the header must read as no error and an empty message, not as a failure.
        EXPECT_EQ(reply->ErrorCode(), ResponseCode::Ok) << junk;
        EXPECT_EQ(reply->Message(), "") << junk;
    }
}

TEST(Replies, SurviveAnyValueInAnyField) {
    ExpectToSurviveJunk<ResponseFarm>();
    ExpectToSurviveJunk<Explore::BattleOut>();
    ExpectToSurviveJunk<ResponseGuildInfo>();
    ExpectToSurviveJunk<Alchemy::ResponseAlchemyLottery>();
}

// Hit points, levels, experience and counts below zero are no server's meaning: an enemy of -40 hit points fought
// on, and no command brought it back into range.
TEST(Replies, RefuseACountBelowZeroInABattle) {
    using Read = std::function<void(const std::string&)>;
    const Read battleIn = [](const std::string& text) { FromJson<Explore::BattleIn>(text); };
    const Read battleOut = [](const std::string& text) { FromJson<Explore::BattleOut>(text); };
    const Read companions = [](const std::string& text) { FromJson<ResponseUserOtomoAll>(text); };
    const Read raid = [](const std::string& text) { FromJson<ResponseRaidBattleEnter>(text); };
    // Each text has a {} where the number goes. The first case puts it in the second enemy, behind
    // a good one, so a check of the first list entry alone would not do.
    const std::pair<Read, const char*> cases[] = {
        {battleIn, R"({"explore_enemies": [{"no": 1, "vit_cur": 30}, {"no": 2, "vit_cur": {}}]})"},
        {battleIn, R"({"explore_enemies": [{"no": 1, "fc_cnt": {}}]})"},
        {battleIn, R"({"explore_battle_progress": {"turn_num": {}}})"},
        {battleOut, R"({"after_otomos": [{"object_id": 1, "lv": {}}]})"},
        {battleOut, R"({"get_exp_info": {"total_exp": {}}})"},
        {battleOut, R"({"changes_data": [{"object_id": 1, "after": {"vit": {}}}]})"},
        {companions, R"({"otomos": [{"object_id": 1, "vit_max": {}}]})"},
        {raid, R"({"sum_info": {"sum_hp": {}}})"},
        {raid, R"({"afterRaidboss": {"raidboss_cur_hp": {}}})"},
    };
    for (const auto& [read, part] : cases) {
        // Nought is the edge that must still be accepted: an enemy may have 0 hit points left, but
        // not -40.
        for (const char* number : {"0", "40", "-40"}) {
            // The number goes in by plain replacement, because a formatter would take the braces
            // of the JSON for fields of its own.
            const std::string text = Strings::Replace(part, "{}", number);
            if (number[0] == '-') {
                // The message must quote the refused value, which tells this exception from one
                // about a malformed text.
                EXPECT_THAT([&] { read(text); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("holds -40")))
                    << text;
            } else {
                EXPECT_NO_THROW(read(text)) << text;
            }
        }
    }
}
}  // namespace
}  // namespace MrlApp::Types::Response
