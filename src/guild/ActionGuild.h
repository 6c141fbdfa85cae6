/*
 * Declares one small class per guild command and the family that queues and runs them. A step
 * class fixes the command it posts, the fields of its RequestData and the Result made from its
 * reply; ActionGuildStep supplies the sequence around them. Where two replies carry the same data,
 * one Result derives from the other, and a single reader fills both. Screens work through
 * ActionGuild: they queue steps, execute, and call the getter that belongs to the last step.
 */
#pragma once

#include "api/MirrelActionMany.h"
#include "common/Prelude.h"
#include "data/response/ResponseFwd.h"
#include "data/user/UserFwd.h"
#include "data/user/UserGuild.h"

namespace Platform {
// A declaration is enough, since InstanceForm only names the type as its return value; code that
// calls it needs the full definition.
class WebForm;
}  // namespace Platform

namespace MrlApp::Parts {

// The base of every guild result. Its code starts Unexecuted.
struct ActionGuildResult : MirrelActionResult {};

namespace GuildSub {

using Types::Guild::Board;
using Types::Guild::InviteUser;
using Types::Guild::UserGuild;
using GuildUser = Types::Guild::User;
using GuildList = std::vector<Ref<UserGuild>>;

// One guild command: posts its RequestData as the form's "guild", applies the reply's profile, then makes the
// operation's result. A refusal throws, and the family empties its queue.
template <class Reply>
class ActionGuildStep : public MirrelActionMany::SubAction {
public:
    explicit ActionGuildStep(const char* command) : _command(command) {}

    // Final, so no step can change the order of posting, refusal check, profile and result. A step
    // varies only through the two virtuals below.
    Routine UpdateAction(Ref<MirrelOperation> operation) final;
    // What the step does with a reply that was not refused: the profile, then the result.
    Ref<ActionGuildResult> Take(const Reply& reply) const;

private:
    // Called before the request goes out. Has to give the whole text of the guild field, built
    // from what the step has stored.
    virtual std::string _RequestJson() const = 0;
    // Called after the refusal check and the profile update. UpdateAction stores whatever comes
    // back, so it must be a new result and not null.
    virtual Ref<ActionGuildResult> _ApplyResponse(const Reply& reply) const = 0;

    // A bare pointer, not a copy: pass a literal, as the steps below do, or something else that
    // outlives the step.
    const char* _command;
};

// Of the steps that read ResponseGuildInfo, this is the one whose Result keeps the invitation
// flag.
class ActionGuildSubGetInfo : public ActionGuildStep<Response::ResponseGuildInfo> {
public:
    // Exists only inside _RequestJson, which fills it from the step's members and turns it into
    // JSON.
    struct RequestData : Object {
        std::string member_id;
        FIELDS(member_id);
    };
    // The defaults can reach a screen: after a failure the getter hands out a blank Result, with
    // None, false and null.
    struct Result : ActionGuildResult {
        Types::Guild::ViewerState ViewerState = Types::Guild::ViewerState::None;
        bool IsInvitedGuild = false;
        // Null in a blank result and also when a good reply has no guild, so look at the result
        // code to tell the two apart.
        Ref<UserGuild> GuildInfo;
    };

    // The id is kept in the step because the request is built only when the step runs.
    explicit ActionGuildSubGetInfo(std::string memberId)
        : ActionGuildStep("sm_guild_get_info.php"), _memberId(std::move(memberId)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildInfo& reply) const override;

    std::string _memberId;
};

// The Result of this step is the base for those of JoinOk, JoinReject and JoinRequestCancel, so a
// field added to it appears in all four.
class ActionGuildSubJoinRequestSend : public ActionGuildStep<Response::ResponseGuildInfo> {
public:
    struct RequestData : Object {
        int guild_id = 0;
        FIELDS(guild_id);
    };
    struct Result : ActionGuildResult {
        Types::Guild::ViewerState ViewerState = Types::Guild::ViewerState::None;
        Ref<UserGuild> GuildInfo;
    };

    explicit ActionGuildSubJoinRequestSend(int guildId)
        : ActionGuildStep("sm_guild_join_request_send.php"), _guildId(guildId) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildInfo& reply) const override;

    int _guildId;
};

// Both texts are sent each time, so a caller who changes one has to supply the other as well.
class ActionGuildSubChangeInfo : public ActionGuildStep<Response::ResponseGuildOnce> {
public:
    struct RequestData : Object {
        std::string name;
        // Filled from _comment; the name on the wire differs from the one used on this side.
        std::string profile;
        FIELDS(name, profile);
    };
    // Create, ChangeMaster, InvestFacility and KickMember derive their results from this one. It
    // has no viewer state; a GetInfo step is the way to ask for that.
    struct Result : ActionGuildResult {
        Ref<UserGuild> GuildInfo;
    };

    ActionGuildSubChangeInfo(std::string name, std::string comment)
        : ActionGuildStep("sm_guild_change_info.php"), _name(std::move(name)), _comment(std::move(comment)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildOnce& reply) const override;

    std::string _name;
    std::string _comment;
};

// The Result has no guild, only the state and the invitation flag. Dissolution ends in the same
// way and derives its Result from this one.
class ActionGuildSubDropout : public ActionGuildStep<Response::ResponseNoneGuildInfo> {
public:
    // Empty but needed: UpdateAction adds the guild field for every step, and this gives it its
    // text.
    struct RequestData : Object {
        FIELDS();
    };
    struct Result : ActionGuildResult {
        Types::Guild::ViewerState ViewerState = Types::Guild::ViewerState::None;
        bool IsInvitedGuild = false;
    };

    ActionGuildSubDropout() : ActionGuildStep("sm_guild_dropout.php") {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseNoneGuildInfo& reply) const override;
};

class ActionGuildSubGetBoard : public ActionGuildStep<Response::ResponseGuildBoard> {
public:
    struct RequestData : Object {
        int offset = 0;
        int num = 0;
        FIELDS(offset, num);
    };
    struct Result : ActionGuildResult {
        // Filled by appending, which is right only because Filled starts from a new Result each
        // time.
        std::vector<Ref<Board>> Boards;
        // The server's own count, which is not compared with the size of Boards.
        int BoardsNum = 0;
        // Posts on the whole board.
        int AllBoardsNum = 0;
    };

    ActionGuildSubGetBoard(int offset, int num)
        : ActionGuildStep("sm_guild_get_board.php"), _offset(offset), _num(num) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildBoard& reply) const override;

    int _offset;
    int _num;
};

// The kind of list is a plain int, so the compiler accepts any number for it and the step passes
// it on.
class ActionGuildSubGetGuilds : public ActionGuildStep<Response::ResponseGetGuilds> {
public:
    struct RequestData : Object {
        std::string find_key;
        int get_type = 0;
        FIELDS(find_key, get_type);
    };
    struct Result : ActionGuildResult {
        // Empty when nothing was found and also after a failure, so an empty list alone does not
        // prove that there was no match.
        GuildList Guilds;
    };

    ActionGuildSubGetGuilds(std::string findKey, int getType)
        : ActionGuildStep("sm_guild_get_guilds.php"), _findKey(std::move(findKey)), _getType(getType) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGetGuilds& reply) const override;

    std::string _findKey;
    int _getType;
};

// InviteRequestReject receives the same reply type, and its Result derives from the one here, so
// both give a list of guilds.
class ActionGuildSubInvitedGuilds : public ActionGuildStep<Response::ResponseInvitedGuilds> {
public:
    struct RequestData : Object {
        FIELDS();
    };
    struct Result : ActionGuildResult {
        GuildList Guilds;
    };

    ActionGuildSubInvitedGuilds() : ActionGuildStep("sm_guild_invited_guilds.php") {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseInvitedGuilds& reply) const override;
};

// The Result also serves InviteRequestSend and InviteRequestCancel, so after either of them the
// list of invited users is at hand without another request.
class ActionGuildSubInvitedUsers : public ActionGuildStep<Response::ResponseInvitedUsers> {
public:
    struct RequestData : Object {
        FIELDS();
    };
    struct Result : ActionGuildResult {
        Ref<UserGuild> GuildInfo;
        std::vector<Ref<InviteUser>> Users;
    };

    ActionGuildSubInvitedUsers() : ActionGuildStep("sm_guild_invited_users.php") {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseInvitedUsers& reply) const override;
};

// Users holds GuildUser records here and InviteUser records in InvitedUsers, though both are made
// from the same wire row, so the two results do not share a base with that list.
class ActionGuildSubNonUsers : public ActionGuildStep<Response::ResponseNonUsers> {
public:
    struct RequestData : Object {
        FIELDS();
    };
    struct Result : ActionGuildResult {
        Ref<UserGuild> GuildInfo;
        // Players the guild can invite.
        std::vector<Ref<GuildUser>> Users;
    };

    ActionGuildSubNonUsers() : ActionGuildStep("sm_guild_non_users.php") {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseNonUsers& reply) const override;
};

// Sends a member_id, whereas JoinRequestSend, whose Result it builds on, sends a guild_id.
class ActionGuildSubJoinOk : public ActionGuildStep<Response::ResponseGuildInfo> {
public:
    struct RequestData : Object {
        std::string member_id;
        FIELDS(member_id);
    };
    // Adds no field. The getter for JoinOk asks for this type, while the reader for
    // JoinRequestSend fills it through the base.
    struct Result : ActionGuildSubJoinRequestSend::Result {};

    explicit ActionGuildSubJoinOk(std::string memberId)
        : ActionGuildStep("sm_guild_join_request_ok.php"), _memberId(std::move(memberId)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildInfo& reply) const override;

    std::string _memberId;
};

// Differs from JoinOk in the command alone; the request field, the reply type and the reader are
// the same, so a change to one probably concerns the other.
class ActionGuildSubJoinReject : public ActionGuildStep<Response::ResponseGuildInfo> {
public:
    struct RequestData : Object {
        std::string member_id;
        FIELDS(member_id);
    };
    struct Result : ActionGuildSubJoinRequestSend::Result {};

    explicit ActionGuildSubJoinReject(std::string memberId)
        : ActionGuildStep("sm_guild_join_request_reject.php"), _memberId(std::move(memberId)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildInfo& reply) const override;

    std::string _memberId;
};

// Names the request by its guild, with the same guild_id that JoinRequestSend used, since no id of
// the request itself is kept.
class ActionGuildSubJoinRequestCancel : public ActionGuildStep<Response::ResponseGuildInfo> {
public:
    struct RequestData : Object {
        int guild_id = 0;
        FIELDS(guild_id);
    };
    struct Result : ActionGuildSubJoinRequestSend::Result {};

    explicit ActionGuildSubJoinRequestCancel(int guildId)
        : ActionGuildStep("sm_guild_join_request_cancel.php"), _guildId(guildId) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildInfo& reply) const override;

    int _guildId;
};

// The Result brings back the guild but not the player's own state, which this step may well have
// changed.
class ActionGuildSubChangeMaster : public ActionGuildStep<Response::ResponseGuildOnce> {
public:
    struct RequestData : Object {
        std::string to_member_id;
        FIELDS(to_member_id);
    };
    struct Result : ActionGuildSubChangeInfo::Result {};

    explicit ActionGuildSubChangeMaster(std::string toMemberId)
        : ActionGuildStep("sm_guild_change_master.php"), _toMemberId(std::move(toMemberId)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildOnce& reply) const override;

    std::string _toMemberId;
};

// Sends the same two fields as ChangeInfo, so the command is what makes the difference between
// founding and editing.
class ActionGuildSubCreate : public ActionGuildStep<Response::ResponseGuildOnce> {
public:
    struct RequestData : Object {
        std::string name;
        std::string profile;
        FIELDS(name, profile);
    };
    struct Result : ActionGuildSubChangeInfo::Result {};

    ActionGuildSubCreate(std::string name, std::string comment)
        : ActionGuildStep("sm_guild_create.php"), _name(std::move(name)), _comment(std::move(comment)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildOnce& reply) const override;

    std::string _name;
    std::string _comment;
};

// The ticket number goes out as given; neither this step nor ActionGuild limits it.
class ActionGuildSubInvestFacility : public ActionGuildStep<Response::ResponseGuildOnce> {
public:
    struct RequestData : Object {
        // The constructor takes the enum and not this number, so a caller cannot swap facility and
        // tickets without a compile error.
        int facility_id = 0;
        int invest_num = 0;
        FIELDS(facility_id, invest_num);
    };
    struct Result : ActionGuildSubChangeInfo::Result {};

    ActionGuildSubInvestFacility(Types::Guild::FacilityType facilityType, int ticketNum)
        : ActionGuildStep("sm_guild_invest_facility.php"), _facilityType(facilityType), _ticketNum(ticketNum) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildOnce& reply) const override;

    Types::Guild::FacilityType _facilityType;
    int _ticketNum;
};

// The id goes out as target_member_id, not as the member_id of the join and invitation steps.
class ActionGuildSubKickMember : public ActionGuildStep<Response::ResponseGuildOnce> {
public:
    struct RequestData : Object {
        std::string target_member_id;
        FIELDS(target_member_id);
    };
    struct Result : ActionGuildSubChangeInfo::Result {};

    explicit ActionGuildSubKickMember(std::string targetMemberId)
        : ActionGuildStep("sm_guild_kick_member.php"), _targetMemberId(std::move(targetMemberId)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildOnce& reply) const override;

    std::string _targetMemberId;
};

// Nothing here asks for confirmation, so any question to the player belongs before the step is
// queued.
class ActionGuildSubDissolution : public ActionGuildStep<Response::ResponseNoneGuildInfo> {
public:
    struct RequestData : Object {
        FIELDS();
    };
    struct Result : ActionGuildSubDropout::Result {};

    ActionGuildSubDissolution() : ActionGuildStep("sm_guild_dissolution.php") {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseNoneGuildInfo& reply) const override;
};

// The reply type is that of GetBoard, so a screen can show this Result with the code it uses for a
// listing.
class ActionGuildSubAddBoard : public ActionGuildStep<Response::ResponseGuildBoard> {
public:
    struct RequestData : Object {
        std::string text;
        FIELDS(text);
    };
    struct Result : ActionGuildSubGetBoard::Result {};

    explicit ActionGuildSubAddBoard(std::string text)
        : ActionGuildStep("sm_guild_add_board.php"), _text(std::move(text)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildBoard& reply) const override;

    std::string _text;
};

// Identifies the post by board_id, not by its place in Boards, so the index in a list must not be
// passed.
class ActionGuildSubDelBoard : public ActionGuildStep<Response::ResponseGuildBoard> {
public:
    struct RequestData : Object {
        int board_id = 0;
        FIELDS(board_id);
    };
    struct Result : ActionGuildSubGetBoard::Result {};

    explicit ActionGuildSubDelBoard(int boardId) : ActionGuildStep("sm_guild_del_board.php"), _boardId(boardId) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseGuildBoard& reply) const override;

    int _boardId;
};

// Works from the invited player's side, hence a guild_id in the request and guilds in the Result.
class ActionGuildSubInviteRequestReject : public ActionGuildStep<Response::ResponseInvitedGuilds> {
public:
    struct RequestData : Object {
        int guild_id = 0;
        FIELDS(guild_id);
    };
    struct Result : ActionGuildSubInvitedGuilds::Result {};

    explicit ActionGuildSubInviteRequestReject(int guildId)
        : ActionGuildStep("sm_guild_invite_request_reject.php"), _guildId(guildId) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseInvitedGuilds& reply) const override;

    int _guildId;
};

// Works from the guild's side: it names a member and gets the invited users back, the reverse of
// InviteRequestReject.
class ActionGuildSubInviteRequestCancel : public ActionGuildStep<Response::ResponseInvitedUsers> {
public:
    struct RequestData : Object {
        std::string member_id;
        FIELDS(member_id);
    };
    struct Result : ActionGuildSubInvitedUsers::Result {};

    explicit ActionGuildSubInviteRequestCancel(std::string memberId)
        : ActionGuildStep("sm_guild_invite_request_cancel.php"), _memberId(std::move(memberId)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseInvitedUsers& reply) const override;

    std::string _memberId;
};

// Shares request field, reply type and reader with InviteRequestCancel; only the command differs.
class ActionGuildSubInviteRequestSend : public ActionGuildStep<Response::ResponseInvitedUsers> {
public:
    struct RequestData : Object {
        std::string member_id;
        FIELDS(member_id);
    };
    struct Result : ActionGuildSubInvitedUsers::Result {};

    explicit ActionGuildSubInviteRequestSend(std::string memberId)
        : ActionGuildStep("sm_guild_invite_request_send.php"), _memberId(std::move(memberId)) {}

private:
    std::string _RequestJson() const override;
    Ref<ActionGuildResult> _ApplyResponse(const Response::ResponseInvitedUsers& reply) const override;

    std::string _memberId;
};

}  // namespace GuildSub

// Every guild request. Queue steps, execute, and read the last step's result with its getter. The change log is
// flushed first; a failed flush sends nothing. Any failure empties the queue, so a screen can keep one family.
class ActionGuild : public MirrelActionMany {
public:
    using ActionResult = ActionGuildResult;
    using Operation = const Ref<MirrelOperation>&;

    explicit ActionGuild(const Ref<UserProfile>& user);

    void GetInfo();
    void GetInfo(std::string memberId);
    void Create(std::string name, std::string comment);
    void InvestFacility(Types::Guild::FacilityType facilityType, int ticketNum);
    void GetBoard(int offset, int num);
    void AddBoard(std::string text);
    void DelBoard(int boardId);
    void ChangeInfo(std::string name, std::string comment);
    void ChangeMaster(std::string toMemberId);
    void KickMember(std::string targetMemberId);
    void Dissolution();
    void Dropout();
    void NonUsers();
    void InvitedUsers();
    void InvitedGuilds();
    void InviteRequestSend(std::string memberId);
    void InviteRequestCancel(std::string memberId);
    void InviteRequestReject(int guildId);
    void GetGuilds(std::string findKey, int getType);
    void JoinRequestSend(int guidId);
    void JoinOk(std::string memberId);
    void JoinRequestCancel(int guildId);
    void JoinReject(std::string memberId);

    // Never null: after a failure, or another kind of step, a blank result with the operation's code and message.
#define MRL_GUILD_GETTER(Op)                                                                \
    static Ref<GuildSub::ActionGuildSub##Op::Result> Get##Op##Result(Operation operation) { \
        return _SafeActionResult<GuildSub::ActionGuildSub##Op::Result>(operation);          \
    }
    // The argument is the part of a step's class name after ActionGuildSub. GetInfo, for example,
    // gives GetGetInfoResult, which returns ActionGuildSubGetInfo::Result.
    MRL_GUILD_GETTER(GetInfo)
    MRL_GUILD_GETTER(Create)
    MRL_GUILD_GETTER(InvestFacility)
    MRL_GUILD_GETTER(GetBoard)
    MRL_GUILD_GETTER(AddBoard)
    MRL_GUILD_GETTER(DelBoard)
    MRL_GUILD_GETTER(ChangeInfo)
    MRL_GUILD_GETTER(ChangeMaster)
    MRL_GUILD_GETTER(KickMember)
    MRL_GUILD_GETTER(Dissolution)
    MRL_GUILD_GETTER(Dropout)
    MRL_GUILD_GETTER(NonUsers)
    MRL_GUILD_GETTER(InvitedUsers)
    MRL_GUILD_GETTER(InvitedGuilds)
    MRL_GUILD_GETTER(InviteRequestSend)
    MRL_GUILD_GETTER(InviteRequestCancel)
    MRL_GUILD_GETTER(InviteRequestReject)
    MRL_GUILD_GETTER(GetGuilds)
    MRL_GUILD_GETTER(JoinRequestSend)
    MRL_GUILD_GETTER(JoinOk)
    MRL_GUILD_GETTER(JoinRequestCancel)
    MRL_GUILD_GETTER(JoinReject)
#undef MRL_GUILD_GETTER

    // A form with the login key, which every step starts from.
    static Platform::WebForm InstanceForm();
    // Into the player's profile, which is marked modified but not saved.
    static void UpdateProfile(const Ref<Response::ResponseUserProfile>& responseUserProfile);

private:
    // The code and message only: a guild result never carries the server's code.
    template <class T>
    static Ref<T> _SafeActionResult(Operation operation) {
        // A result of the wanted type is handed out as it is, whatever its code, so the caller
        // still has to check that.
        if (auto result = operation->GetResult<T>()) return result;
        // The data keeps T's defaults, which leaves guild references null and lists empty.
        const auto blank = Make<T>();
        // An operation that has no result yet adds nothing, and the blank stays Unexecuted.
        if (operation->Result) blank->Set(operation->Result->ResultCode, operation->Result->Message);
        return blank;
    }

    // Puts the flush in front of the base's run and goes on to the queue only if the flush
    // succeeded.
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    void _ASyncExecuteCoroutineErrorCallback(const std::exception& error) override;
};

}  // namespace MrlApp::Parts
