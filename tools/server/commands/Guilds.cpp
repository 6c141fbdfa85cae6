// The guilds: finding, founding, joining and leaving one, and its master's work.

#include "data/user/UserGuild.h"
#include "server/game/GuildHall.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"

namespace Server {

namespace {

using Guild = GuildHall::Guild;
using MrlApp::Types::Guild::ViewerState;

// Codes that the client's list names only as the request layer's.
constexpr auto NotMaster = ResponseCode{10001};
// Dissolution answers with this while the guild has members besides its master.
constexpr auto NoDeleteRight = ResponseCode{10005};
constexpr int NameMax = GuildHall::NameMax;
constexpr int CommentMax = GuildHall::CommentMax;
// Seconds before a withdrawn application can be made again.
constexpr int ReapplyWait = 60;

// One record serves all the commands here, and each reads only the fields it needs.
struct GuildField : Object {
    std::string member_id, name, profile, to_member_id, target_member_id, find_key, text;
    int guild_id = 0, facility_id = 0, invest_num = 0, offset = 0, num = 0, board_id = 0, get_type = 0;
    FIELDS(member_id, name, profile, to_member_id, target_member_id, find_key, text, guild_id, facility_id, invest_num,
           offset, num, board_id, get_type);
};

// The signed-in player and their standing, for one command.
struct Visit {
    // Members are initialised in the order they are declared, not in the order written here. The
    // hall is found through the player, so player has to stay declared before hall.
    explicit Visit(Request& request)
        : player(request), hall(GuildHall::Of(player)), field(request.Record<GuildField>("guild")) {}

    // Never returns null: Refuse ends the command, so callers can use the guild at once. The
    // reference is to the hall's own guild, so changes through it last, but it must not be held
    // across Found, which moves the guilds.
    Guild& OwnGuild() const {
        Guild* guild = hall.GuildOf(player.account.Id());
        if (!guild) Refuse(ResponseCode::Ng_not_guild_member, "You are not in a guild.");
        return *guild;
    }
    // Membership is tested before the title, so a player outside every guild gets the "not in a
    // guild" answer rather than the master's one.
    Guild& MastersGuild() const {
        Guild& guild = OwnGuild();
        if (guild.master != player.account.Id()) Refuse(NotMaster, "Only the guild master can do that.");
        return guild;
    }
    void RequireNoGuild() const {
        if (hall.GuildOf(player.account.Id()))
            Refuse(ResponseCode::Ng_belong_guild_member, "You are in a guild already.");
    }
    // The first guild that holds an application from the player, or null. JoinRequestSend refuses
    // a second application while this finds one.
    Guild* Applied() const {
        for (Guild& guild : hall.guilds) {
            if (guild.HasRequest(player.account.Id())) return &guild;
        }
        return nullptr;
    }
    Player Other(const std::string& memberId) const { return Player::Find(player.request, memberId); }

    // The profile is read when this is called, so a command makes its changes first and builds its
    // reply last. InvestFacility, for instance, replies with the tickets already taken off.
    template <class Reply>
    Ref<Reply> Reply_() const {
        const auto reply = Make<Reply>();
        reply->user_profile = Replies::UserProfile(player);
        return reply;
    }

    // Membership comes before an application. With neither, the viewer state and guild info keep
    // their defaults. It describes the signed-in player, so after Answer the master sees their own
    // guild, not the applicant's standing.
    Ref<ResponseGuildInfo> Standing() const {
        const auto reply = Reply_<ResponseGuildInfo>();
        if (const Guild* own = hall.GuildOf(player.account.Id())) {
            reply->viewer_state = ToInt(ViewerState::MyGuild);
            reply->guild_info = GuildReplies::Info(*own, player);
        } else if (const Guild* applied = Applied()) {
            reply->viewer_state = ToInt(ViewerState::Joiner);
            reply->guild_info = GuildReplies::Info(*applied, player);
        }
        return reply;
    }
    Ref<ResponseGuildOnce> Once(const Guild& guild) const {
        const auto reply = Reply_<ResponseGuildOnce>();
        reply->guild_info = GuildReplies::Info(guild, player);
        return reply;
    }
    // For a player who has just left or dissolved their guild, so it does not look for one. It
    // does tell whether another guild's invitation is waiting.
    Ref<ResponseNoneGuildInfo> Outside() const {
        const auto reply = Reply_<ResponseNoneGuildInfo>();
        reply->viewer_state = ToInt(ViewerState::None);
        reply->is_invited_guild = !InvitingGuilds().empty();
        return reply;
    }
    std::vector<Guild*> InvitingGuilds() const {
        std::vector<Guild*> inviting;
        for (Guild& guild : hall.guilds) {
            if (guild.HasInvite(player.account.Id())) inviting.push_back(&guild);
        }
        return inviting;
    }

    // Const covers these handles, not what they reach: commands hold a const Visit and still
    // change the profile, the hall and its guilds through it.
    const Player player;
    GuildHall& hall;
    const Ref<GuildField> field;
};

// Returns the trimmed text, which is what callers must store. A text of blanks alone counts as
// empty, and one of exactly max letters passes. With a max of 6, "  Clover  " is accepted as
// "Clover", since the blanks are gone before the length is taken.
std::string Checked(const std::string& text, int max, const char* what) {
    const std::string trimmed = Strings::Trim(text);
    if (trimmed.empty()) Refuse(ResponseCode::NgRequestInvalid, fmt::format("Please enter the {}.", what));
    if (Utf8::Length(trimmed) > max) Refuse(ResponseCode::NgRequestInvalid, fmt::format("The {} is too long.", what));
    return trimmed;
}

Ref<ResponseGuildInfo> GetInfo(Request& request) {
    const Visit visit(request);
    // An empty id and the player's own id both ask for the player's own standing, the only case
    // that also reports invitations.
    if (visit.field->member_id.empty() || visit.field->member_id == visit.player.MemberId()) {
        const auto reply = visit.Standing();
        reply->is_invited_guild = !visit.InvitingGuilds().empty();
        return reply;
    }
    // Another player's guild, as a visitor sees it.
    const Player other = visit.Other(visit.field->member_id);
    const auto reply = visit.Reply_<ResponseGuildInfo>();
    if (const Guild* guild = visit.hall.GuildOf(other.account.Id())) {
        // Two members of one guild see it as their own, even when one asks through the other's id.
        // If the other player has no guild, the reply carries just the viewer's profile.
        reply->viewer_state =
            ToInt(guild->IsMember(visit.player.account.Id()) ? ViewerState::MyGuild : ViewerState::OtherGuild);
        reply->guild_info = GuildReplies::Info(*guild, visit.player);
    }
    return reply;
}

// Every refusal comes before the first change, so a rejected name or introduction leaves the
// player's open application in place.
Ref<ResponseGuildOnce> Create(Request& request) {
    const Visit visit(request);
    visit.RequireNoGuild();
    const std::string name = Checked(visit.field->name, NameMax, "guild name");
    const std::string comment = Checked(visit.field->profile, CommentMax, "introduction");
    if (visit.hall.FindByName(name)) Refuse(ResponseCode::NgRequestInvalid, "That guild name is taken.");
    // A founder no longer waits for another guild, so their application is dropped. This has to
    // come before Found, which moves the guilds and would leave the pointer dangling.
    if (Guild* applied = visit.Applied())
        std::erase_if(applied->requests, [&](const auto& e) { return e.account == visit.player.account.Id(); });
    return visit.Once(visit.hall.Found(visit.player, name, comment));
}

// Puts guild tickets into one facility. The same tickets count three ways: toward the facility's
// next level, toward the guild's points, and toward the player's own points as a member. All
// checks come before the first change.
Ref<ResponseGuildOnce> InvestFacility(Request& request) {
    const Visit visit(request);
    Guild& guild = visit.OwnGuild();
    const auto& plans = Setting::Get().guildPlan.facilities;
    // Facility ids start at 1, so id 1 is index 0, and id 0 becomes -1 and is refused. The index
    // must fit both the plans and the guild's own list, since both are read with it.
    const int index = visit.field->facility_id - 1;
    if (index < 0 || index >= CountOf(plans) || index >= CountOf(guild.facilities))
        Refuse(ResponseCode::NgRequestInvalid, "There is no such facility.");
    const auto& plan = plans[index];
    auto& facility = guild.facilities[index];
    const int tickets = visit.field->invest_num;
    if (facility.lv >= plan.maxLv) Refuse(ResponseCode::NgRequestInvalid, "That facility is at its highest level.");
    // No more than the level still lacks is taken, so nothing is left over when it fills. With a
    // cost of 100 and 70 already in, 30 tickets pass and 31 are refused. The lower bound keeps a
    // negative number from adding tickets to the player.
    if (tickets < 1 || tickets > plan.cost - facility.invest)
        Refuse(ResponseCode::NgRequestInvalid, "That many tickets cannot be put in.");
    // The profile's stone field is the player's stock of guild tickets.
    Profile& profile = visit.player.profile;
    if (profile.stone < tickets) Refuse(ResponseCode::NgRequestInvalid, "You do not have that many guild tickets.");
    profile.stone -= tickets;
    facility.invest += tickets;
    // Each level costs the same and starts again from 0. Because of the limit above, the sum can
    // reach the cost but not pass it.
    if (facility.invest >= plan.cost) {
        facility.invest = 0;
        ++facility.lv;
        GuildReplies::Log(guild, request, fmt::format("The {} reached level {}.", plan.name, facility.lv));
    }
    const int points = tickets * Setting::Get().guildPlan.ticketPoints;
    // Kept from before the points are added, to tell below whether they raised the guild's level.
    const int level = guild.Level();
    // A new level raises every member's cap: their points so far count against the old one.
    for (const auto& member : guild.members) {
        // GaugeOf is called for its effect on the member's gauge, and its result is dropped. It
        // must run while guild.points still gives the old level, so this loop stays above the
        // addition. It runs on every investment, whether or not a level follows; members whose
        // account is gone are passed over.
        if (const auto account = request.store.FindAccount(member.account))
            Player(request, *account).GaugeOf(GaugeKind::Ap);
    }
    guild.points += points;
    // No null check is needed: OwnGuild has already shown that the player belongs to this guild.
    guild.FindMember(visit.player.account.Id())->points += points;
    GuildReplies::Log(guild, request,
                      fmt::format("{} put {} tickets into the {}.", profile.nickname, tickets, plan.name));
    if (guild.Level() > level)
        GuildReplies::Log(guild, request, fmt::format("The guild reached level {}.", guild.Level()));
    return visit.Once(guild);
}

// Name and introduction are always sent and checked together, so changing one means sending the
// other again.
Ref<ResponseGuildOnce> ChangeInfo(Request& request) {
    const Visit visit(request);
    Guild& guild = visit.MastersGuild();
    const std::string name = Checked(visit.field->name, NameMax, "guild name");
    const std::string comment = Checked(visit.field->profile, CommentMax, "introduction");
    const Guild* named = visit.hall.FindByName(name);
    // The search also finds the guild itself when its name is unchanged, which must be allowed, or
    // the introduction alone could not be edited.
    if (named && named->id != guild.id) Refuse(ResponseCode::NgRequestInvalid, "That guild name is taken.");
    guild.name = name;
    guild.comment = comment;
    // Each member's profile holds its own copy of the guild's name, so a new name has to be
    // written to all of them. Members without an account are skipped.
    for (const auto& member : guild.members) {
        if (const auto account = request.store.FindAccount(member.account))
            Player(request, *account).profile.guild = name;
    }
    return visit.Once(guild);
}

Ref<ResponseGuildOnce> ChangeMaster(Request& request) {
    const Visit visit(request);
    Guild& guild = visit.MastersGuild();
    const Player next = visit.Other(visit.field->to_member_id);
    // The new master must be another member. The old master stays in the guild as an ordinary
    // member, and from then on MastersGuild refuses them.
    if (!guild.FindMember(next.account.Id()) || next.Is(visit.player))
        Refuse(ResponseCode::Ng_not_guild_member, "That player is not in the guild.");
    guild.master = next.account.Id();
    GuildReplies::Log(guild, request, next.profile.nickname + " became the guild master.");
    return visit.Once(guild);
}

Ref<ResponseGuildOnce> KickMember(Request& request) {
    const Visit visit(request);
    Guild& guild = visit.MastersGuild();
    const Player target = visit.Other(visit.field->target_member_id);
    // The master cannot remove themself here, which would leave the guild without one. Their ways
    // out are Dissolution, or Dropout after handing the guild over.
    if (!guild.FindMember(target.account.Id()) || target.Is(visit.player))
        Refuse(ResponseCode::Ng_not_guild_member, "That player is not in the guild.");
    visit.hall.Leave(guild, target);
    GuildReplies::Log(guild, request, target.profile.nickname + " left the guild.");
    return visit.Once(guild);
}

Ref<ResponseNoneGuildInfo> Dissolution(Request& request) {
    const Visit visit(request);
    const Guild& guild = visit.MastersGuild();
    if (CountOf(guild.members) > 1)
        Refuse(NoDeleteRight, "A guild can be dissolved only when its master is its last member.");
    // The guild reference is not used after this call, and the reply is built from the player and
    // the remaining guilds.
    visit.hall.Dissolve(guild, request);
    return visit.Outside();
}

// An ordinary member simply leaves. A master who is the last member takes the guild down with
// them, and a master with others in the guild is refused, so no guild goes on without its master
// through this command.
Ref<ResponseNoneGuildInfo> Dropout(Request& request) {
    const Visit visit(request);
    Guild& guild = visit.OwnGuild();
    if (guild.master == visit.player.account.Id()) {
        if (CountOf(guild.members) > 1) Refuse(NotMaster, "Hand the guild over to another member before you leave.");
        visit.hall.Dissolve(guild, request);
    } else {
        visit.hall.Leave(guild, visit.player);
        GuildReplies::Log(guild, request, visit.player.profile.nickname + " left the guild.");
    }
    return visit.Outside();
}

// Without a key this lists every guild except the player's own. With one it lists only guilds
// whose key is exactly that text, the player's own included. The key is compared with the guild's
// key, not its name.
Ref<ResponseGetGuilds> GetGuilds(Request& request) {
    const Visit visit(request);
    const std::string key = Strings::Trim(visit.field->find_key);
    const auto reply = visit.Reply_<ResponseGetGuilds>();
    for (const Guild& guild : visit.hall.guilds) {
        if (!key.empty() && guild.key != key) continue;
        if (key.empty() && guild.IsMember(visit.player.account.Id())) continue;
        reply->guilds.push_back(GuildReplies::Info(guild, visit.player));
    }
    return reply;
}

// The order of the checks matters. A full guild turns away even an invited player, but an
// invitation is honoured before the tests for an open application and for the waiting time, so
// neither of those holds an invited player back.
Ref<ResponseGuildInfo> JoinRequestSend(Request& request) {
    const Visit visit(request);
    visit.RequireNoGuild();
    Guild& guild = visit.hall.Require(visit.field->guild_id);
    const int account = visit.player.account.Id();
    if (guild.IsFull()) Refuse(ResponseCode::Ng_max_guild_member, "That guild is full.");
    // An invitation is accepted at once.
    if (guild.HasInvite(account)) {
        visit.hall.Join(guild, visit.player);
        return visit.Standing();
    }
    if (visit.Applied()) Refuse(ResponseCode::Ng_already_request_guild, "You have applied to a guild already.");
    // Kept by player, not by guild: withdrawing from one guild delays an application to any other.
    // After a withdrawal at second 1000, applying at 1059 is refused and at 1060 goes through.
    const int* withdrawn = visit.hall.withdrawn.Find(account);
    if (withdrawn && request.now - *withdrawn < ReapplyWait)
        Refuse(ResponseCode::Ng_not_time_later, "Please wait a moment before you apply again.");
    // The last value is the sender, which only an invitation has, so an application carries 0.
    guild.requests.push_back({account, request.now, 0});
    return visit.Standing();
}

Ref<ResponseGuildInfo> JoinRequestCancel(Request& request) {
    const Visit visit(request);
    Guild& guild = visit.hall.Require(visit.field->guild_id);
    const int account = visit.player.account.Id();
    // The master may answer while the player asks to withdraw: the words say which answer came first, where "not
    // applied" told a player just taken in that nothing had happened.
    if (!guild.HasRequest(account)) {
        // Membership is asked first, since a player who was taken in must not be told that they
        // never applied.
        if (guild.IsMember(account))
            Refuse(ResponseCode::NgRequestInvalid,
                   fmt::format("{} took you in before the withdrawal reached it: you are a member now.", guild.name));
        if (const int* declined = visit.hall.declined.Find(account); declined && *declined == guild.id)
            Refuse(ResponseCode::NgRequestInvalid,
                   fmt::format("{} answered before the withdrawal reached it: it did not take your application.",
                               guild.name));
        Refuse(ResponseCode::NgRequestInvalid, "You have not applied to that guild.");
    }
    std::erase_if(guild.requests, [&](const auto& entry) { return entry.account == account; });
    // Starts the wait that JoinRequestSend checks; a later withdrawal overwrites the earlier time.
    visit.hall.withdrawn[account] = request.now;
    return visit.Standing();
}

// The master's answer to an application.
Ref<ResponseGuildInfo> Answer(Request& request, bool isAccepted) {
    // Serves both acceptance and refusal, so the checks for the master and for an open application
    // are the same for both. An application withdrawn in the meantime is refused here.
    const Visit visit(request);
    Guild& guild = visit.MastersGuild();
    const Player applicant = visit.Other(visit.field->member_id);
    if (!guild.HasRequest(applicant.account.Id()))
        Refuse(ResponseCode::NgRequestInvalid, "That player has not applied to the guild.");
    if (isAccepted) {
        // Room matters only for acceptance: a full guild can still turn applicants down.
        if (guild.IsFull()) Refuse(ResponseCode::Ng_max_guild_member, "The guild is full.");
        // The applicant may have entered another guild since applying, for example through an
        // invitation, and a player can be in only one.
        if (visit.hall.GuildOf(applicant.account.Id()))
            Refuse(ResponseCode::Ng_belong_guild_member, "That player is in a guild already.");
        visit.hall.Join(guild, applicant);
    } else {
        std::erase_if(guild.requests, [&](const auto& entry) { return entry.account == applicant.account.Id(); });
    }
    return visit.Standing();
}

// These two give Answer the one-argument form that a Command takes.
Ref<ResponseGuildInfo> JoinOk(Request& request) { return Answer(request, true); }
Ref<ResponseGuildInfo> JoinReject(Request& request) { return Answer(request, false); }

// Requests reach the functions by these script names, so a function can be renamed freely, but its
// script name cannot without the client following.
const Command InfoCommand("sm_guild_get_info.php", GetInfo);
const Command CreateCommand("sm_guild_create.php", Create);
const Command InvestCommand("sm_guild_invest_facility.php", InvestFacility);
const Command ChangeInfoCommand("sm_guild_change_info.php", ChangeInfo);
const Command ChangeMasterCommand("sm_guild_change_master.php", ChangeMaster);
const Command KickCommand("sm_guild_kick_member.php", KickMember);
const Command DissolutionCommand("sm_guild_dissolution.php", Dissolution);
const Command DropoutCommand("sm_guild_dropout.php", Dropout);
const Command GuildsCommand("sm_guild_get_guilds.php", GetGuilds);
const Command ApplyCommand("sm_guild_join_request_send.php", JoinRequestSend);
const Command WithdrawCommand("sm_guild_join_request_cancel.php", JoinRequestCancel);
const Command AcceptCommand("sm_guild_join_request_ok.php", JoinOk);
const Command RejectCommand("sm_guild_join_request_reject.php", JoinReject);

}  // namespace

}  // namespace Server
