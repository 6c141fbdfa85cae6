/*
 * Sends guild requests from buttons, one step routine each, and walks over the records that come
 * back. The steps share two members: _action, on which a request is prepared, and _operation,
 * which _Run replaces at each send. A reply is therefore fetched from _operation after its own
 * _Run and before the next one. Many steps send two requests: the first brings a list, a record is
 * drawn from it at random, and the second acts on that record. TestHarness keeps two steps from
 * mixing their use of these members.
 */
#include "debug/TestScene132Guild.h"

#include "common/GameExtention.h"
#include "core/GameManager.h"
#include "data/user/UserData.h"
#include "data/user/UserGuild.h"
#include "data/user/UserProfile.h"
#include "platform/ui/InputField.h"

namespace MrlApp::Tests {

REGISTER_COMPONENT(TestScene132Guild);

using Common::GameExtention::RandomElement;
using Types::Guild::GuildPosition;
using Types::Guild::ViewerState;

namespace {

// The sample game's first guild, which every join request asks to enter.
constexpr int TestGuildId = 1;

// Touches each record of the list and prints nothing; assigning to std::ignore keeps the loop
// variable from counting as unused.
template <class List>
void Walk(const List& list) {
    for (const auto& record : list) std::ignore = record;
}

}  // namespace

void TestScene132Guild::_DebugPrintGuilds(const GuildSub::GuildList& guilds) {
    for (const auto& guild : guilds) _DebugPrintGuild(guild);
}

// Accepts an empty guild, so callers can pass on the GuildInfo of a reply without testing it.
void TestScene132Guild::_DebugPrintGuild(const Ref<GuildSub::UserGuild>& g) {
    if (!g) return;
    Walk(g->facilities);
    Walk(g->members);
    Walk(g->logs);
    Walk(g->joinRequests);
}

void TestScene132Guild::OnBegin() { StartRoutine(this, _Start()); }

Routine TestScene132Guild::_Start() {
    co_await GameManager::Ready();
    _SetIsBusy(true);
    // Made after the wait, because it takes the user's profile, and before the binding, because
    // the steps use _action unchecked.
    _action = Make<ActionGuild>(GameManager::UserData->Profile);
    using T = TestScene132Guild;
    // The harness puts "BTN_" before each name, so "GetInfo" is bound to the button BTN_GetInfo
    // below GuildGroup.
    _BindButtons(Owner()->Require<SceneObject>("CV_Guild")->Require<SceneObject>("GuildGroup"),
                 {{"GetInfo", Bind(this, &T::_GuildInfo)},
                  {"Create", Bind(this, &T::_GuildCreate)},
                  {"InvestFacility", Bind(this, &T::_GuildInvestFacility)},
                  {"GetBoard", Bind(this, &T::_GuildGetBoard)},
                  {"AddBoard", Bind(this, &T::_GuildAddBoard)},
                  {"DelBoard", Bind(this, &T::_GuildDelBoard)},
                  {"ChangeInfo", Bind(this, &T::_GuildChangeInfo)},
                  {"ChangeMaster", Bind(this, &T::_GuildChangeMaster)},
                  {"KickMember", Bind(this, &T::_GuildKickMember)},
                  {"Dissolution", Bind(this, &T::_GuildDissolution)},
                  {"Dropout", Bind(this, &T::_GuildDropout)},
                  {"NonUsers", Bind(this, &T::_GuildNonUsers)},
                  {"InvitedUsers", Bind(this, &T::_GuildInvitedUsers)},
                  {"InvitedGuilds", Bind(this, &T::_GuildInvitedGuilds)},
                  {"InviteRequestSend", Bind(this, &T::_GuildInviteRequestSend)},
                  {"InviteRequestCancel", Bind(this, &T::_GuildInviteRequestCancel)},
                  {"InviteRequestReject", Bind(this, &T::_GuildInviteRequestReject)},
                  {"GetGuilds", Bind(this, &T::_GuildGetGuilds)},
                  {"JoinRequestSend", Bind(this, &T::_GuildJoinRequestSend)},
                  {"JoinOk", Bind(this, &T::_GuildJoinOk)},
                  {"JoinRequestCancel", Bind(this, &T::_GuildJoinRequestCancel)},
                  {"JoinReject", Bind(this, &T::_GuildJoinReject)}});
    _SetIsBusy(false);
}

Routine TestScene132Guild::_Run() {
    // Kept in a member and not in a local, since the calling step reads the reply from it once
    // this routine is over.
    _operation = _action->ASyncExecute();
    co_await _operation;
}

// A missing input field reads as empty text, so callers cannot tell it from one left blank.
std::string TestScene132Guild::_Field(const char* name) const {
    const auto field = Owner()->Find<InputField>(std::string("IF_") + name);
    return field ? field->GetText() : std::string();
}

void TestScene132Guild::_ClearField(const char* name) const {
    if (const auto field = Owner()->Find<InputField>(std::string("IF_") + name)) field->SetText("");
}

// Text in the IF_Member field is passed along as the member to ask about; with a blank field the
// request goes out without one.
Routine TestScene132Guild::_GuildInfo() {
    const std::string member = _Field("Member");
    if (member.empty()) {
        _action->GetInfo();
    } else {
        _action->GetInfo(member);
    }
    co_await _Run();
    const auto result = ActionGuild::GetGetInfoResult(_operation);
    // A successful reply whose ViewerState is None is not walked.
    if (result->IsOk() && result->ViewerState != ViewerState::None) _DebugPrintGuild(result->GuildInfo);
}

Routine TestScene132Guild::_GuildCreate() {
    _action->Create(_Field("CreateName"), _Field("CreateProfile"));
    co_await _Run();
    const auto result = ActionGuild::GetCreateResult(_operation);
    if (!result->IsOk()) co_return;
    _DebugPrintGuild(result->GuildInfo);
    // Cleared only after success, so a failed request leaves the typed text in place for another
    // try.
    _ClearField("CreateName");
    _ClearField("CreateProfile");
}

// Fetches the guild, draws one of its facilities and invests a random number of tickets in it. The
// step ends quietly if the reply fails, if there is no guild, no ticket or no facility.
Routine TestScene132Guild::_GuildInvestFacility() {
    _action->GetInfo();
    co_await _Run();
    const auto info = ActionGuild::GetGetInfoResult(_operation);
    if (!info->IsOk() || !info->GuildInfo) co_return;
    const int tickets = GameManager::UserData->Profile->guildTicket;
    // With 0 tickets the std::min below would yield 0, and a request to invest nothing would be
    // sent.
    if (tickets == 0) co_return;
    const auto facility = RandomElement(info->GuildInfo->facilities);
    if (!facility) co_return;
    const int room = facility->nextInvest - facility->curInvest;
    // With nextInvest 100 and curInvest 70 the room is 30 and the call is Range(1, 31); a draw of
    // 20 with 12 tickets is then cut to 12. A room of 0 or less counts as 1, which keeps the upper
    // argument above the lower one.
    const int invest = Random::Range(1, std::max(room, 1) + 1);
    _action->InvestFacility(facility->type, std::min(tickets, invest));
    co_await _Run();
    const auto result = ActionGuild::GetInvestFacilityResult(_operation);
    if (result->IsOk()) _DebugPrintGuild(result->GuildInfo);
}

Routine TestScene132Guild::_GuildGetBoard() {
    // Both arguments are drawn anew at each press, so repeated presses try different requests;
    // _GuildDelBoard uses a fixed pair instead.
    _action->GetBoard(Random::Range(0, 10), Random::Range(0, 10));
    co_await _Run();
    const auto result = ActionGuild::GetGetBoardResult(_operation);
    if (result->IsOk()) Walk(result->Boards);
}

Routine TestScene132Guild::_GuildAddBoard() {
    _action->AddBoard(_Field("AddBoard"));
    co_await _Run();
    const auto result = ActionGuild::GetAddBoardResult(_operation);
    if (!result->IsOk()) co_return;
    Walk(result->Boards);
    _ClearField("AddBoard");
}

// Needs a boardId to delete, so it fetches the board first and draws one of the posts in the
// reply.
Routine TestScene132Guild::_GuildDelBoard() {
    _action->GetBoard(0, 0);
    co_await _Run();
    const auto board = ActionGuild::GetGetBoardResult(_operation);
    // BoardsNum and the Boards list are separate fields of the reply, so a positive count does not
    // replace the test of the drawn post below.
    if (!board->IsOk() || board->BoardsNum <= 0) co_return;
    const auto post = RandomElement(board->Boards);
    if (!post) co_return;
    _action->DelBoard(post->boardId);
    co_await _Run();
    const auto result = ActionGuild::GetDelBoardResult(_operation);
    if (result->IsOk()) Walk(result->Boards);
}

Routine TestScene132Guild::_GuildChangeInfo() {
    // Takes its text from the same two input fields as _GuildCreate, so whatever is typed there
    // serves either request.
    _action->ChangeInfo(_Field("CreateName"), _Field("CreateProfile"));
    co_await _Run();
    const auto result = ActionGuild::GetChangeInfoResult(_operation);
    if (!result->IsOk()) co_return;
    _DebugPrintGuild(result->GuildInfo);
    _ClearField("CreateName");
    _ClearField("CreateProfile");
}

// Common part of the steps that act on an ordinary member: it fetches the guild, draws a member
// who is not the master, lets `act` prepare the request for that member's id, and sends it. `act`
// must only prepare; the send is done here. Nothing more is sent if the guild cannot be fetched or
// nobody is left to draw.
Routine TestScene132Guild::_PickNonMaster(Callback<void(std::string)> act) {
    _action->GetInfo();
    co_await _Run();
    const auto info = ActionGuild::GetGetInfoResult(_operation);
    if (!info->IsOk() || !info->GuildInfo) co_return;
    std::vector<Ref<Types::Guild::Member>> members;
    for (const auto& member : info->GuildInfo->members) {
        // Empty entries are sorted out along with the master, so the draw is made among real
        // members only.
        if (member && member->position != GuildPosition::Master) members.push_back(member);
    }
    const auto chosen = RandomElement(members);
    if (!chosen) co_return;
    act(chosen->memberId);
    co_await _Run();
}

Routine TestScene132Guild::_GuildChangeMaster() {
    co_await _PickNonMaster(Bind(this, [this](std::string member) { _action->ChangeMaster(std::move(member)); }));
    const auto result = ActionGuild::GetChangeMasterResult(_operation);
    if (result->IsOk()) _DebugPrintGuild(result->GuildInfo);
}

Routine TestScene132Guild::_GuildKickMember() {
    // The lambda only prepares the kick; _PickNonMaster sends it, and the reply is not looked at
    // afterwards.
    co_await _PickNonMaster(Bind(this, [this](std::string member) { _action->KickMember(std::move(member)); }));
}

Routine TestScene132Guild::_GuildDissolution() {
    _action->Dissolution();
    co_await _Run();
}

Routine TestScene132Guild::_GuildDropout() {
    _action->Dropout();
    co_await _Run();
}

Routine TestScene132Guild::_GuildNonUsers() {
    _action->NonUsers();
    co_await _Run();
    const auto result = ActionGuild::GetNonUsersResult(_operation);
    if (result->IsOk()) Walk(result->Users);
}

Routine TestScene132Guild::_GuildInvitedUsers() {
    _action->InvitedUsers();
    co_await _Run();
    const auto result = ActionGuild::GetInvitedUsersResult(_operation);
    if (result->IsOk()) Walk(result->Users);
}

Routine TestScene132Guild::_GuildInvitedGuilds() {
    _action->InvitedGuilds();
    co_await _Run();
    const auto result = ActionGuild::GetInvitedGuildsResult(_operation);
    if (result->IsOk()) _DebugPrintGuilds(result->Guilds);
}

// NonUsers supplies the candidates, and the memberId of the one drawn goes into the invitation. An
// empty draw ends the step before the second request.
Routine TestScene132Guild::_GuildInviteRequestSend() {
    _action->NonUsers();
    co_await _Run();
    const auto users = ActionGuild::GetNonUsersResult(_operation);
    if (!users->IsOk()) co_return;
    const auto user = RandomElement(users->Users);
    if (!user) co_return;
    _action->InviteRequestSend(user->memberId);
    co_await _Run();
    const auto result = ActionGuild::GetInviteRequestSendResult(_operation);
    if (result->IsOk()) Walk(result->Users);
}

// Draws from the users the reply lists as invited, so the id sent belongs to an invitation listed
// a moment before.
Routine TestScene132Guild::_GuildInviteRequestCancel() {
    _action->InvitedUsers();
    co_await _Run();
    const auto users = ActionGuild::GetInvitedUsersResult(_operation);
    if (!users->IsOk()) co_return;
    const auto user = RandomElement(users->Users);
    if (!user) co_return;
    _action->InviteRequestCancel(user->memberId);
    co_await _Run();
    const auto result = ActionGuild::GetInviteRequestCancelResult(_operation);
    if (result->IsOk()) Walk(result->Users);
}

// The choice here is among guilds and not users, so a guildId is sent where the two steps above
// send a memberId.
Routine TestScene132Guild::_GuildInviteRequestReject() {
    _action->InvitedGuilds();
    co_await _Run();
    const auto guilds = ActionGuild::GetInvitedGuildsResult(_operation);
    if (!guilds->IsOk()) co_return;
    const auto guild = RandomElement(guilds->Guilds);
    if (!guild) co_return;
    _action->InviteRequestReject(guild->guildId);
    co_await _Run();
    const auto result = ActionGuild::GetInviteRequestRejectResult(_operation);
    if (result->IsOk()) _DebugPrintGuilds(result->Guilds);
}

Routine TestScene132Guild::_GuildGetGuilds() {
    _action->GetGuilds("", 1);
    co_await _Run();
    const auto result = ActionGuild::GetGetGuildsResult(_operation);
    if (result->IsOk()) _DebugPrintGuilds(result->Guilds);
}

Routine TestScene132Guild::_GuildJoinRequestSend() {
    // Asks for one fixed guild, so this step needs no list first and sends a single request.
    _action->JoinRequestSend(TestGuildId);
    co_await _Run();
    const auto result = ActionGuild::GetJoinRequestSendResult(_operation);
    if (result->IsOk()) _DebugPrintGuild(result->GuildInfo);
}

// The open join requests arrive with the guild's info, so the info is fetched anew at each press
// and the draw is made from that reply. Without an open request the step ends after the first
// send.
Routine TestScene132Guild::_GuildJoinOk() {
    _action->GetInfo();
    co_await _Run();
    const auto info = ActionGuild::GetGetInfoResult(_operation);
    if (!info->IsOk() || !info->GuildInfo) co_return;
    const auto request = RandomElement(info->GuildInfo->joinRequests);
    if (!request) co_return;
    _action->JoinOk(request->memberId);
    co_await _Run();
    const auto result = ActionGuild::GetJoinOkResult(_operation);
    if (result->IsOk()) _DebugPrintGuild(result->GuildInfo);
}

Routine TestScene132Guild::_GuildJoinRequestCancel() {
    _action->GetInfo();
    co_await _Run();
    const auto info = ActionGuild::GetGetInfoResult(_operation);
    // Goes on only if the reply names the viewer as a Joiner; in any other state the second
    // request is not sent.
    if (!info->IsOk() || info->ViewerState != ViewerState::Joiner || !info->GuildInfo) co_return;
    // The id comes from the reply and not from TestGuildId, so the request cancelled is the one
    // for the guild just reported.
    _action->JoinRequestCancel(info->GuildInfo->guildId);
    co_await _Run();
    const auto result = ActionGuild::GetJoinRequestCancelResult(_operation);
    if (result->IsOk()) _DebugPrintGuild(result->GuildInfo);
}

// Takes the same path as _GuildJoinOk up to the drawn request, then turns that request down.
Routine TestScene132Guild::_GuildJoinReject() {
    _action->GetInfo();
    co_await _Run();
    const auto info = ActionGuild::GetGetInfoResult(_operation);
    if (!info->IsOk() || !info->GuildInfo) co_return;
    const auto request = RandomElement(info->GuildInfo->joinRequests);
    if (!request) co_return;
    _action->JoinReject(request->memberId);
    co_await _Run();
    const auto result = ActionGuild::GetJoinRejectResult(_operation);
    if (result->IsOk()) _DebugPrintGuild(result->GuildInfo);
}

}  // namespace MrlApp::Tests
