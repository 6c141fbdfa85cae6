/*
 * Feeds one JSON document to the guild steps, read anew as each kind of reply that they take. The
 * target sets up a new player, parses the input once and hands it to a helper with the steps of
 * each kind. A step may refuse the data, but it must not return a null result.
 */
#include "core/GameManager.h"
#include "data/response/GuildReplies.h"
#include "data/response/MirrelException.h"
#include "data/user/UserData.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/GameSetup.h"
#include "guild/ActionGuild.h"
#include "platform/storage/LocalStore.h"

namespace Fuzz {

namespace {

using namespace MrlApp;
using namespace MrlApp::Types::Response;
using namespace MrlApp::Parts::GuildSub;

// Every step that takes this kind of reply takes it in turn; a refusal of the data is an answer too.
template <class Reply>
void TakeAll(const Json& json, const std::vector<Ref<ActionGuildStep<Reply>>>& steps) {
    // One reply object serves the whole list. A DataError while reading it is not caught here: it
    // ends the run, and the kinds further down are not tried.
    auto reply = Make<Reply>();
    ReadJson(json, *reply);
    for (const auto& step : steps) {
        // Tolerate takes a DataError and the catch takes an ActionException, so after either
        // refusal the loop goes on with the next step. A null result aborts inside Require
        // instead.
        try {
            Tolerate([&] { Require(step->Take(*reply) != nullptr, "a guild step makes a result"); });
        } catch (const Parts::ActionException&) {
        }
    }
}

// The input is the JSON of a guild reply: every guild step takes it, for a fresh player.
void GuildReplies(std::string_view input) {
    LoadTablesOnce();
    LocalStore::Close();
    // A new player for each run keeps what the steps of one input changed out of the next.
    GameManager::UserData = Make<UserData>();
    // Stands before the parse, so that the player is dropped also when the input is no valid JSON
    // and the exception leaves the function.
    const ScopeExit dropUser([] { GameManager::UserData = nullptr; });

    const Json json = Detail::ParseObject(input);
    const std::string member = "m2";
    constexpr int Guild = 7;
    // The steps' own arguments are fixed, so only the reply varies from input to input.
    TakeAll<ResponseGuildInfo>(json, {Make<ActionGuildSubGetInfo>(member), Make<ActionGuildSubJoinRequestSend>(Guild),
                                      Make<ActionGuildSubJoinOk>(member), Make<ActionGuildSubJoinReject>(member),
                                      Make<ActionGuildSubJoinRequestCancel>(Guild)});
    TakeAll<ResponseGuildOnce>(
        json, {Make<ActionGuildSubChangeInfo>("Harbour", "Hello"), Make<ActionGuildSubChangeMaster>(member),
               Make<ActionGuildSubCreate>("Harbour", "Hi"),
               Make<ActionGuildSubInvestFacility>(Types::Guild::FacilityType::FeedExpend, 1),
               Make<ActionGuildSubKickMember>(member)});
    TakeAll<ResponseNoneGuildInfo>(json, {Make<ActionGuildSubDropout>(), Make<ActionGuildSubDissolution>()});
    TakeAll<ResponseGuildBoard>(json, {Make<ActionGuildSubGetBoard>(0, 10), Make<ActionGuildSubAddBoard>("Hello"),
                                       Make<ActionGuildSubDelBoard>(3)});
    TakeAll<ResponseGetGuilds>(json, {Make<ActionGuildSubGetGuilds>("Harbour", 0)});
    TakeAll<ResponseInvitedGuilds>(
        json, {Make<ActionGuildSubInvitedGuilds>(), Make<ActionGuildSubInviteRequestReject>(Guild)});
    TakeAll<ResponseInvitedUsers>(json,
                                  {Make<ActionGuildSubInvitedUsers>(), Make<ActionGuildSubInviteRequestCancel>(member),
                                   Make<ActionGuildSubInviteRequestSend>(member)});
    TakeAll<ResponseNonUsers>(json, {Make<ActionGuildSubNonUsers>()});
}

const FuzzTarget GuildTarget('G', "guild reply", GuildReplies);

}  // namespace

}  // namespace Fuzz
