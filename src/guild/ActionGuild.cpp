/*
 * Sends queued guild commands to the server and turns the replies into typed results. A public
 * method of ActionGuild wraps its arguments in a step and queues it; nothing goes out until the
 * family is executed, which starts with a flush. A step then builds a form from the login key and
 * its own JSON, waits for the reply, applies the reply's profile to the shared user data and puts
 * a new result into the operation. Filled and the Import overloads make that result, and results
 * that derive from one another share a reader.
 */
#include "guild/ActionGuild.h"

#include "actions/Command.h"
#include "data/response/GuildReplies.h"
#include "data/user/UserAccount.h"

namespace MrlApp::Parts {

namespace GuildSub {

namespace {

using namespace Response;
namespace Wire = Response::Guild;
using Types::Guild::ViewerState;

// A guild that the reply leaves out stays null, so whoever reads GuildInfo has to allow for it.
Ref<UserGuild> ToGuild(const Ref<Wire::GuildInfo>& row) { return row ? Make<UserGuild>(*row) : nullptr; }

// Rows are dereferenced without a check of their own, which relies on NonNull to leave out the
// null ones.
GuildList ToGuilds(const std::vector<Ref<Wire::GuildInfo>>& rows) {
    GuildList guilds;
    for (const auto* row : NonNull(rows)) guilds.push_back(Make<UserGuild>(*row));
    return guilds;
}

// The same wire row serves two kinds of user. Record cannot be deduced, so the caller names it:
// InviteUser or GuildUser.
template <class Record>
std::vector<Ref<Record>> ToUsers(const std::vector<Ref<Wire::JoinRequest>>& rows) {
    std::vector<Ref<Record>> users;
    for (const auto* row : NonNull(rows)) users.push_back(Make<Record>(*row));
    return users;
}

// The inner cast keeps the low eight bits only, so 257 reads as 1 and -1 as 255. Nothing checks
// that the number names a known state.
ViewerState ToViewerState(int value) { return static_cast<ViewerState>(static_cast<std::uint8_t>(value)); }

// One reader for each result that carries data; the results derived from it read alike.
void Import(ActionGuildSubGetInfo::Result& result, const ResponseGuildInfo& reply) {
    result.ViewerState = ToViewerState(reply.viewer_state);
    result.IsInvitedGuild = reply.is_invited_guild;
    result.GuildInfo = ToGuild(reply.guild_info);
}

// Takes the same reply as the reader above but leaves is_invited_guild behind, as this result has
// no field for it. The results of JoinOk, JoinReject and JoinRequestCancel are read here too.
void Import(ActionGuildSubJoinRequestSend::Result& result, const ResponseGuildInfo& reply) {
    result.ViewerState = ToViewerState(reply.viewer_state);
    result.GuildInfo = ToGuild(reply.guild_info);
}

// Also fills the results of Create, ChangeMaster, InvestFacility and KickMember, which derive from
// this one.
void Import(ActionGuildSubChangeInfo::Result& result, const ResponseGuildOnce& reply) {
    result.GuildInfo = ToGuild(reply.guild_info);
}

void Import(ActionGuildSubDropout::Result& result, const ResponseNoneGuildInfo& reply) {
    result.ViewerState = ToViewerState(reply.viewer_state);
    result.IsInvitedGuild = reply.is_invited_guild;
}

// The counts are copied as sent and not taken from Boards, so they need not equal its size.
// AddBoard and DelBoard come here as well.
void Import(ActionGuildSubGetBoard::Result& result, const ResponseGuildBoard& reply) {
    for (const auto* row : NonNull(reply.boards)) result.Boards.push_back(Make<Board>(*row));
    result.BoardsNum = reply.boards_num;
    result.AllBoardsNum = reply.all_boards_num;
}

// This result and the next have the same field but no common base that holds it, so each needs its
// own overload.
void Import(ActionGuildSubGetGuilds::Result& result, const ResponseGetGuilds& reply) {
    result.Guilds = ToGuilds(reply.guilds);
}

void Import(ActionGuildSubInvitedGuilds::Result& result, const ResponseInvitedGuilds& reply) {
    result.Guilds = ToGuilds(reply.invited_guilds);
}

// Sending or cancelling an invitation ends here too, so Users then holds the list from that step's
// own reply.
void Import(ActionGuildSubInvitedUsers::Result& result, const ResponseInvitedUsers& reply) {
    result.GuildInfo = ToGuild(reply.guild_info);
    result.Users = ToUsers<InviteUser>(reply.invite_users);
}

void Import(ActionGuildSubNonUsers::Result& result, const ResponseNonUsers& reply) {
    result.GuildInfo = ToGuild(reply.guild_info);
    result.Users = ToUsers<GuildUser>(reply.able_invite_users);
}

// Overload resolution picks the reader. No overload names KickMember's result, for example, so it
// converts to its base and lands in the one for ChangeInfo. A new result that derives from none of
// these needs an Import above this template.
template <class Result, class Reply>
Ref<ActionGuildResult> Filled(const Reply& reply) {
    const auto result = Make<Result>();
    Import(*result, reply);
    return result;
}

}  // namespace

// The operation is taken by value because the coroutine still uses it after the wait, when the
// caller's own reference may be gone.
template <class Reply>
Routine ActionGuildStep<Reply>::UpdateAction(Ref<MirrelOperation> operation) {
    // A refusal must not be written into the result of the step before, which may be of this very kind.
    operation->Result = Make<ActionGuildResult>();
    Platform::WebForm form = ActionGuild::InstanceForm();
    form.AddField("guild", _RequestJson());
    const Ref<Reply> reply = co_await PendingReply(GameManager::GetAPI<Reply>(_command, form, true));
    // Has to come before Take: a refusal leaves by an exception, so its profile is not applied and
    // the blank result stays in the operation.
    ThrowIfRefused(reply);
    operation->Result = Take(*reply);
}

// Needs neither an operation nor a request, so a reply at hand can be applied directly. The
// profile has already changed by the time the result is built; storing the result is left to the
// caller.
template <class Reply>
Ref<ActionGuildResult> ActionGuildStep<Reply>::Take(const Reply& reply) const {
    ActionGuild::UpdateProfile(reply.user_profile);
    return _ApplyResponse(reply);
}

// The member templates are defined in this source file, so other files can link only against the
// reply types instantiated here. A new reply type needs its own line; a new step on a listed type
// does not.
template class ActionGuildStep<ResponseGuildInfo>;
template class ActionGuildStep<ResponseGuildOnce>;
template class ActionGuildStep<ResponseNoneGuildInfo>;
template class ActionGuildStep<ResponseGuildBoard>;
template class ActionGuildStep<ResponseGetGuilds>;
template class ActionGuildStep<ResponseNonUsers>;
template class ActionGuildStep<ResponseInvitedUsers>;
template class ActionGuildStep<ResponseInvitedGuilds>;

// Runs when the step is executed, not when it is queued, so it works from what the constructor
// stored.
std::string ActionGuildSubGetInfo::_RequestJson() const {
    RequestData data;
    data.member_id = _memberId;
    return ToJson(data);
}

// Five commands share this reply type. Result is looked up in the step's own class, and that
// choice selects the reader.
Ref<ActionGuildResult> ActionGuildSubGetInfo::_ApplyResponse(const Response::ResponseGuildInfo& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubJoinRequestSend::_RequestJson() const {
    RequestData data;
    data.guild_id = _guildId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubJoinRequestSend::_ApplyResponse(const Response::ResponseGuildInfo& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubChangeInfo::_RequestJson() const {
    RequestData data;
    data.name = _name;
    // What this side calls a comment travels under the name profile.
    data.profile = _comment;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubChangeInfo::_ApplyResponse(const Response::ResponseGuildOnce& reply) const {
    return Filled<Result>(reply);
}

// The form carries a guild field even for a command without arguments, so an empty RequestData is
// still turned into JSON.
std::string ActionGuildSubDropout::_RequestJson() const { return ToJson(RequestData{}); }

Ref<ActionGuildResult> ActionGuildSubDropout::_ApplyResponse(const Response::ResponseNoneGuildInfo& reply) const {
    return Filled<Result>(reply);
}

// Neither number is checked: GetBoard(20, 10) sends offset 20 and num 10 as they are.
std::string ActionGuildSubGetBoard::_RequestJson() const {
    RequestData data;
    data.offset = _offset;
    data.num = _num;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubGetBoard::_ApplyResponse(const Response::ResponseGuildBoard& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubGetGuilds::_RequestJson() const {
    RequestData data;
    data.find_key = _findKey;
    data.get_type = _getType;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubGetGuilds::_ApplyResponse(const Response::ResponseGetGuilds& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubInvitedGuilds::_RequestJson() const { return ToJson(RequestData{}); }

Ref<ActionGuildResult> ActionGuildSubInvitedGuilds::_ApplyResponse(const Response::ResponseInvitedGuilds& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubInvitedUsers::_RequestJson() const { return ToJson(RequestData{}); }

Ref<ActionGuildResult> ActionGuildSubInvitedUsers::_ApplyResponse(const Response::ResponseInvitedUsers& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubNonUsers::_RequestJson() const { return ToJson(RequestData{}); }

Ref<ActionGuildResult> ActionGuildSubNonUsers::_ApplyResponse(const Response::ResponseNonUsers& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubJoinOk::_RequestJson() const {
    RequestData data;
    data.member_id = _memberId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubJoinOk::_ApplyResponse(const Response::ResponseGuildInfo& reply) const {
    return Filled<Result>(reply);
}

// Names the member who is turned down, while JoinRequestCancel names the guild.
std::string ActionGuildSubJoinReject::_RequestJson() const {
    RequestData data;
    data.member_id = _memberId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubJoinReject::_ApplyResponse(const Response::ResponseGuildInfo& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubJoinRequestCancel::_RequestJson() const {
    RequestData data;
    data.guild_id = _guildId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubJoinRequestCancel::_ApplyResponse(const Response::ResponseGuildInfo& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubChangeMaster::_RequestJson() const {
    RequestData data;
    data.to_member_id = _toMemberId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubChangeMaster::_ApplyResponse(const Response::ResponseGuildOnce& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubCreate::_RequestJson() const {
    RequestData data;
    data.name = _name;
    data.profile = _comment;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubCreate::_ApplyResponse(const Response::ResponseGuildOnce& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubInvestFacility::_RequestJson() const {
    RequestData data;
    // The enum goes out as a number, so renumbering FacilityType would change what the request
    // asks for.
    data.facility_id = ToInt(_facilityType);
    data.invest_num = _ticketNum;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubInvestFacility::_ApplyResponse(const Response::ResponseGuildOnce& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubKickMember::_RequestJson() const {
    RequestData data;
    data.target_member_id = _targetMemberId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubKickMember::_ApplyResponse(const Response::ResponseGuildOnce& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubDissolution::_RequestJson() const { return ToJson(RequestData{}); }

// Read like a Dropout: the result has the viewer state and the invitation flag, and no guild.
Ref<ActionGuildResult> ActionGuildSubDissolution::_ApplyResponse(const Response::ResponseNoneGuildInfo& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubAddBoard::_RequestJson() const {
    RequestData data;
    data.text = _text;
    return ToJson(data);
}

// The reply is read as a board listing, so the result has posts and counts without a further
// GetBoard step.
Ref<ActionGuildResult> ActionGuildSubAddBoard::_ApplyResponse(const Response::ResponseGuildBoard& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubDelBoard::_RequestJson() const {
    RequestData data;
    data.board_id = _boardId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubDelBoard::_ApplyResponse(const Response::ResponseGuildBoard& reply) const {
    return Filled<Result>(reply);
}

// Reject names a guild and gets guilds back; the cancel and send steps below name a member and get
// users back.
std::string ActionGuildSubInviteRequestReject::_RequestJson() const {
    RequestData data;
    data.guild_id = _guildId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubInviteRequestReject::_ApplyResponse(
    const Response::ResponseInvitedGuilds& reply) const {
    return Filled<Result>(reply);
}

std::string ActionGuildSubInviteRequestCancel::_RequestJson() const {
    RequestData data;
    data.member_id = _memberId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubInviteRequestCancel::_ApplyResponse(
    const Response::ResponseInvitedUsers& reply) const {
    return Filled<Result>(reply);
}

// Builds the same JSON as the cancel above, so only the command name tells the two requests apart.
std::string ActionGuildSubInviteRequestSend::_RequestJson() const {
    RequestData data;
    data.member_id = _memberId;
    return ToJson(data);
}

Ref<ActionGuildResult> ActionGuildSubInviteRequestSend::_ApplyResponse(
    const Response::ResponseInvitedUsers& reply) const {
    return Filled<Result>(reply);
}
}  // namespace GuildSub

using namespace GuildSub;

// The user goes to the base only. The steps take the login key and the profile from
// GameManager::UserData.
ActionGuild::ActionGuild(const Ref<UserProfile>& user) : MirrelActionMany(user) {}

void ActionGuild::GetInfo() { _AddSubAction(Make<ActionGuildSubGetInfo>(std::string())); }
void ActionGuild::GetInfo(std::string memberId) { _AddSubAction(Make<ActionGuildSubGetInfo>(std::move(memberId))); }
// The strings are moved into the step, which outlives this call, so the caller need not keep them
// until the command is sent.
void ActionGuild::Create(std::string name, std::string comment) {
    _AddSubAction(Make<ActionGuildSubCreate>(std::move(name), std::move(comment)));
}
void ActionGuild::InvestFacility(Types::Guild::FacilityType facilityType, int ticketNum) {
    _AddSubAction(Make<ActionGuildSubInvestFacility>(facilityType, ticketNum));
}
void ActionGuild::GetBoard(int offset, int num) { _AddSubAction(Make<ActionGuildSubGetBoard>(offset, num)); }
void ActionGuild::AddBoard(std::string text) { _AddSubAction(Make<ActionGuildSubAddBoard>(std::move(text))); }
void ActionGuild::DelBoard(int boardId) { _AddSubAction(Make<ActionGuildSubDelBoard>(boardId)); }
void ActionGuild::ChangeInfo(std::string name, std::string comment) {
    _AddSubAction(Make<ActionGuildSubChangeInfo>(std::move(name), std::move(comment)));
}
void ActionGuild::ChangeMaster(std::string toMemberId) {
    _AddSubAction(Make<ActionGuildSubChangeMaster>(std::move(toMemberId)));
}
void ActionGuild::KickMember(std::string targetMemberId) {
    _AddSubAction(Make<ActionGuildSubKickMember>(std::move(targetMemberId)));
}
void ActionGuild::Dissolution() { _AddSubAction(Make<ActionGuildSubDissolution>()); }
void ActionGuild::Dropout() { _AddSubAction(Make<ActionGuildSubDropout>()); }
void ActionGuild::NonUsers() { _AddSubAction(Make<ActionGuildSubNonUsers>()); }
void ActionGuild::InvitedUsers() { _AddSubAction(Make<ActionGuildSubInvitedUsers>()); }
void ActionGuild::InvitedGuilds() { _AddSubAction(Make<ActionGuildSubInvitedGuilds>()); }
void ActionGuild::InviteRequestSend(std::string memberId) {
    _AddSubAction(Make<ActionGuildSubInviteRequestSend>(std::move(memberId)));
}
void ActionGuild::InviteRequestCancel(std::string memberId) {
    _AddSubAction(Make<ActionGuildSubInviteRequestCancel>(std::move(memberId)));
}
void ActionGuild::InviteRequestReject(int guildId) { _AddSubAction(Make<ActionGuildSubInviteRequestReject>(guildId)); }
void ActionGuild::GetGuilds(std::string findKey, int getType) {
    _AddSubAction(Make<ActionGuildSubGetGuilds>(std::move(findKey), getType));
}
// The argument is the guild's id and is sent as guild_id.
void ActionGuild::JoinRequestSend(int guidId) { _AddSubAction(Make<ActionGuildSubJoinRequestSend>(guidId)); }
void ActionGuild::JoinOk(std::string memberId) { _AddSubAction(Make<ActionGuildSubJoinOk>(std::move(memberId))); }
void ActionGuild::JoinRequestCancel(int guildId) { _AddSubAction(Make<ActionGuildSubJoinRequestCancel>(guildId)); }
void ActionGuild::JoinReject(std::string memberId) {
    _AddSubAction(Make<ActionGuildSubJoinReject>(std::move(memberId)));
}

// Reads the key at each call, so a step uses the one that is current when it runs. UserData and
// its Account are dereferenced unchecked and must be in place by then.
Platform::WebForm ActionGuild::InstanceForm() {
    Platform::WebForm form;
    form.AddField("svkey", GameManager::UserData->Account->svkey);
    return form;
}

// Writes to the profile held by GameManager, whichever user the family was built with.
void ActionGuild::UpdateProfile(const Ref<Response::ResponseUserProfile>& responseUserProfile) {
    UserDataResponse::SetResponse(GameManager::UserData->Profile, responseUserProfile);
    GameManager::UserData->Profile->SetModify();
}

Routine ActionGuild::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // Result and the operation share one object at first, so a code written to it shows through
    // both.
    Result = operation->Result = Make<ActionResult>();
    co_await _ASyncUpdateExecuteCoroutine(operation);
    // A failed flush sends no guild command, and leaves none queued for the screen's next request.
    if (!operation->Result->IsOk()) {
        SubActions.clear();
        // The flush may have put another object into the operation; without this line Result could
        // miss the failure.
        Result = operation->Result;
        co_return;
    }
    // The flush left a success code, which would make the guild part look done before it has run.
    operation->Result->ResultCode = MirrelActionResultCode::Unexecuted;
    // The qualified name runs the base's version; a plain call would come back to this override
    // without end.
    co_await MirrelActionMany::_ASyncExecuteCoroutine(operation);
}

// Whatever the error was, the steps still queued are dropped, so a reused family does not send
// them with its next request.
void ActionGuild::_ASyncExecuteCoroutineErrorCallback(const std::exception&) { SubActions.clear(); }

}  // namespace MrlApp::Parts
