// Invitations: a guild asks players without a guild, who may accept by applying, or refuse. Also the set-up
// actions that make another player apply, accept or invite, for journeys.

#include "server/Command.h"
#include "server/game/GuildHall.h"
#include "server/game/Replies.h"
#include "server/game/Village.h"

namespace Server {

namespace {

using Guild = GuildHall::Guild;
using Words = std::vector<std::string>;

struct InviteField : Object {
    std::string member_id;
    int guild_id = 0;
    FIELDS(member_id, guild_id);
};

Guild& OwnGuild(const Player& player) {
    Guild* guild = GuildHall::Of(player).GuildOf(player.account.Id());
    if (!guild) Refuse(ResponseCode::Ng_not_guild_member, "You are not in a guild.");
    return *guild;
}

// Players with a name and without a guild, but the player and the guide.
std::vector<Player> Candidates(Request& request) {
    const Player player(request);
    GuildHall& hall = GuildHall::Of(player);
    std::vector<Player> candidates;
    for (const Player& farmer : Village::Farmers(request)) {
        if (!farmer.Is(player) && !hall.GuildOf(farmer.account.Id())) candidates.push_back(farmer);
    }
    return candidates;
}

template <class Reply>
Ref<Reply> Invited(const Player& player, const Guild& guild) {
    const auto reply = Make<Reply>();
    reply->user_profile = Replies::UserProfile(player);
    reply->guild_info = GuildReplies::Info(guild, player);
    for (const GuildHall::Entry& entry : guild.invites) {
        const auto account = player.request.store.FindAccount(entry.account);
        if (!account) continue;
        const auto row = GuildReplies::Person(Player(player.request, *account));
        row->is_invited = entry.from == player.account.Id();
        if (const auto from = player.request.store.FindAccount(entry.from)) {
            row->from_member_id = std::to_string(entry.from);
            row->from_member_nickname = Player(player.request, *from).profile.nickname;
        }
        reply->invite_users.push_back(row);
    }
    return reply;
}

Ref<ResponseNonUsers> NonUsers(Request& request) {
    const Player player(request);
    const Guild& guild = OwnGuild(player);
    const auto reply = Make<ResponseNonUsers>();
    reply->user_profile = Replies::UserProfile(player);
    reply->guild_info = GuildReplies::Info(guild, player);
    for (const Player& candidate : Candidates(request)) {
        if (!guild.HasInvite(candidate.account.Id()))
            reply->able_invite_users.push_back(GuildReplies::Person(candidate));
    }
    return reply;
}

Ref<ResponseInvitedUsers> InvitedUsers(Request& request) {
    const Player player(request);
    return Invited<ResponseInvitedUsers>(player, OwnGuild(player));
}

Ref<ResponseInvitedUsers> InviteRequestSend(Request& request) {
    const Player player(request);
    Guild& guild = OwnGuild(player);
    const Player invitee = Player::Find(request, request.Record<InviteField>("guild")->member_id);
    if (GuildHall::Of(player).GuildOf(invitee.account.Id()))
        Refuse(ResponseCode::Ng_belong_guild_member, "That player is in a guild already.");
    if (guild.HasInvite(invitee.account.Id()))
        Refuse(ResponseCode::Ng_already_request_guild, "That player has been invited already.");
    if (guild.IsFull()) Refuse(ResponseCode::Ng_max_guild_member, "The guild is full.");
    guild.invites.push_back({invitee.account.Id(), request.now, player.account.Id()});
    return Invited<ResponseInvitedUsers>(player, guild);
}

Ref<ResponseInvitedUsers> InviteRequestCancel(Request& request) {
    const Player player(request);
    Guild& guild = OwnGuild(player);
    const Player invitee = Player::Find(request, request.Record<InviteField>("guild")->member_id);
    if (!guild.HasInvite(invitee.account.Id())) Refuse(ResponseCode{10007}, "That player has not been invited.");
    // Only the master, or the member who sent it, may take an invitation back.
    const auto invite = std::ranges::find(guild.invites, invitee.account.Id(), &GuildHall::Entry::account);
    if (player.account.Id() != guild.master && player.account.Id() != invite->from)
        Refuse(ResponseCode::Ng_not_guild_master,
               "Only the master or the member who sent it can cancel that invitation.");
    std::erase_if(guild.invites, [&](const auto& entry) { return entry.account == invitee.account.Id(); });
    return Invited<ResponseInvitedUsers>(player, guild);
}

Ref<ResponseInvitedGuilds> Inviting(const Player& player) {
    const auto reply = Make<ResponseInvitedGuilds>();
    reply->user_profile = Replies::UserProfile(player);
    for (const Guild& guild : GuildHall::Of(player).guilds) {
        if (guild.HasInvite(player.account.Id())) reply->invited_guilds.push_back(GuildReplies::Info(guild, player));
    }
    return reply;
}

Ref<ResponseInvitedGuilds> InvitedGuilds(Request& request) { return Inviting(Player(request)); }

Ref<ResponseInvitedGuilds> InviteRequestReject(Request& request) {
    const Player player(request);
    Guild& guild = GuildHall::Of(player).Require(request.Record<InviteField>("guild")->guild_id);
    if (!guild.HasInvite(player.account.Id())) Refuse(ResponseCode{10007}, "That guild has not invited you.");
    std::erase_if(guild.invites, [&](const auto& entry) { return entry.account == player.account.Id(); });
    return Inviting(player);
}

const Command NonUsersCommand("sm_guild_non_users.php", NonUsers);
const Command InvitedUsersCommand("sm_guild_invited_users.php", InvitedUsers);
const Command InvitedGuildsCommand("sm_guild_invited_guilds.php", InvitedGuilds);
const Command SendCommand("sm_guild_invite_request_send.php", InviteRequestSend);
const Command CancelCommand("sm_guild_invite_request_cancel.php", InviteRequestCancel);
const Command RejectCommand("sm_guild_invite_request_reject.php", InviteRequestReject);

// ---- Set-up actions: another player's part

Player Farmer(Request& request, const std::string& name) {
    for (const Player& farmer : Village::Farmers(request)) {
        if (farmer.profile.nickname == name) return farmer;
    }
    throw DataError("nobody is called " + name);
}

// "guild-apply NAME": NAME applies to the player's guild.
void OtherApplies(Request& request, const Words& words) {
    const Player player(request);
    Guild& guild = OwnGuild(player);
    const Player other = Farmer(request, words.at(0));
    GuildHall& hall = GuildHall::Of(player);
    if (Guild* old = hall.GuildOf(other.account.Id())) hall.Leave(*old, other);
    if (!guild.HasRequest(other.account.Id())) guild.requests.push_back({other.account.Id(), request.now, 0});
}

// "guild-accept NAME": NAME accepts the invitation of the player's guild.
void OtherAccepts(Request& request, const Words& words) {
    const Player player(request);
    Guild& guild = OwnGuild(player);
    const Player other = Farmer(request, words.at(0));
    if (!guild.HasInvite(other.account.Id())) throw DataError(words.at(0) + " has not been invited");
    GuildHall::Of(player).Join(guild, other);
}

// "guild-away NAME DAYS": NAME, a mate in the player's guild, was last seen so many days ago.
void MateAway(Request& request, const Words& words) {
    const std::optional<int> days = words.size() == 2 ? Strings::ParseInt(words[1]) : std::nullopt;
    if (!days) throw DataError("guild-away takes a name and a number of days");
    const Player player(request);
    const Player other = Farmer(request, words.at(0));
    if (!OwnGuild(player).FindMember(other.account.Id())) throw DataError(words.at(0) + " is not in the guild");
    other.profile.accessTime = request.now - *days * 86400;
}

// "guild-invite GUILD": that guild invites the player.
void GuildInvites(Request& request, const Words& words) {
    const Player player(request);
    GuildHall& hall = GuildHall::Of(player);
    Guild* guild = hall.FindByName(Strings::Join(words, " "));
    if (!guild) throw DataError("there is no guild called " + Strings::Join(words, " "));
    if (!guild->HasInvite(player.account.Id()))
        guild->invites.push_back({player.account.Id(), request.now, guild->master});
}

// "guild-full GUILD": neighbours in no guild join that guild until it has no room, as if others had been faster than
// the player's application.
void GuildFills(Request& request, const Words& words) {
    const Player player(request);
    GuildHall& hall = GuildHall::Of(player);
    Guild* guild = hall.FindByName(Strings::Join(words, " "));
    if (!guild) throw DataError("there is no guild called " + Strings::Join(words, " "));
    for (const Player& farmer : Village::Farmers(request)) {
        if (guild->IsFull()) return;
        if (Village::IsNeighbour(farmer) && !hall.GuildOf(farmer.account.Id())) hall.Join(*guild, farmer);
    }
    if (!guild->IsFull()) throw DataError("too few neighbours are free to fill " + guild->name);
}

// "Clover's crew", then "Clover's crew 2", within the letters that Rename lets a master type: a long nickname gives
// up its last letters.
std::string OwnGuildName(const std::string& nickname, int number) {
    const std::string tail = "'s crew" + (number > 1 ? fmt::format(" {}", number) : "");
    std::u32string letters = Utf8::Decode(nickname);
    while (!letters.empty() && Utf8::Utf16Length(Utf8::Encode(letters) + tail) > GuildHall::NameMax) letters.pop_back();
    return Utf8::Encode(letters) + tail;
}

// "guild-master": the player masters a guild of their own, which a neighbour who masters none has joined; nothing
// changes while the player masters one. It asks for nothing, so that the monkey may call it at any time.
void MastersOwnGuild(Request& request, const Words& words) {
    if (!words.empty()) throw DataError("guild-master takes no arguments");
    const Player player(request);
    GuildHall& hall = GuildHall::Of(player);
    // A master who has left keeps the title of a guild they are no longer in.
    const auto isMaster = [&](int account) {
        const Guild* guild = hall.GuildOf(account);
        return guild && guild->master == account;
    };
    if (isMaster(player.account.Id())) return;
    if (Guild* old = hall.GuildOf(player.account.Id())) hall.Leave(*old, player);
    std::optional<Player> mate;
    for (const Player& farmer : Village::Farmers(request)) {
        const int account = farmer.account.Id();
        const bool mastersAny =
            std::ranges::any_of(hall.guilds, [&](const Guild& guild) { return guild.master == account; });
        if (!farmer.Is(player) && !mastersAny) {
            mate.emplace(farmer);
            break;
        }
    }
    if (mate) {
        if (Guild* old = hall.GuildOf(mate->account.Id())) hall.Leave(*old, *mate);
    }
    // Found moves the guilds, so the mate joins only after it.
    // A guild the player left keeps its name.
    std::string name = OwnGuildName(player.profile.nickname, 1);
    for (int number = 2; hall.FindByName(name); ++number) name = OwnGuildName(player.profile.nickname, number);
    Guild& guild = hall.Found(player, name, "Good neighbours, good harvests.");
    if (mate) hall.Join(guild, *mate);
}

// "in-a-guild": out of a guild, the player masters one of their own as "guild-master" does; in one, nothing changes.
void InAGuild(Request& request, const Words& words) {
    if (!words.empty()) throw DataError("in-a-guild takes no arguments");
    if (!GuildHall::Of(Player(request)).GuildOf(Player(request).account.Id())) MastersOwnGuild(request, words);
}

const SetUpAction Actions[] = {
    {"guild-master", MastersOwnGuild}, {"in-a-guild", InAGuild},       {"guild-apply", OtherApplies},
    {"guild-accept", OtherAccepts},    {"guild-invite", GuildInvites}, {"guild-full", GuildFills},
    {"guild-away", MateAway},
};

}  // namespace

}  // namespace Server
