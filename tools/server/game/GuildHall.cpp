/*
 * Keeps the guilds of the world in step with the players' profiles, and turns them into the
 * replies that the client reads. GuildHall::Of is the usual way in: it seeds the guilds once from
 * the setting, lets the neighbours' guilds answer waiting applications, and then settles any
 * difference between the player's profile and the member lists. Membership is held twice, in
 * Guild::members and in the profile's guild name and join time, so Join, Leave and Dissolve change
 * both. They also read the action point gauge before the change, because the guild's level adds to
 * its cap.
 */
#include "server/game/GuildHall.h"

#include "server/game/Replies.h"
#include "server/game/Setting.h"
#include "server/game/Village.h"

namespace Server {

namespace {

using Plan = Setting::GuildPlan;
namespace Wire = MrlApp::Types::Response::Guild;

constexpr int UnreadAtStart = 3;
// Seconds before a neighbour who masters a guild answers an application, as a master who looks in now and then: a
// player who waits on the pending view meets the answer there.
constexpr int AnswerWait = 30;
// The seeded board's posts lie this far apart.
constexpr int PostGap = 3 * 3600;

const Plan& PlanOf() { return Setting::Get().guildPlan; }

// The highest level whose points are reached, from 1.
int LevelFor(int points) {
    // Starting at the second row means that level 1 needs no points. With rows at 0, 100 and 300
    // points, 150 points reach the second row and give level 2.
    const auto& levels = PlanOf().levels;
    int level = 1;
    for (int i = 1; i < CountOf(levels); ++i) {
        if (points >= levels[i].points) level = i + 1;
    }
    return level;
}

const Plan::Level& LevelRow(int level) {
    // Levels count from 1 and rows from 0. A level outside the table gets the nearest row, so the
    // plan must have at least one.
    const auto& levels = PlanOf().levels;
    return levels.at(std::clamp(level, 1, CountOf(levels)) - 1);
}

// A player whom the setting seats in a guild joined it when they came to the village: the news tells so, in its
// place among the lines from before.
void LogJoined(GuildHall::Guild& guild, const Player& player) {
    const int time = player.profile.guildJoinTime > 0 ? player.profile.guildJoinTime : player.request.now;
    // The search needs the lines in order of time, oldest first. A line of the same second goes
    // after those already there.
    const auto place = std::ranges::upper_bound(guild.logs, time, {}, &GuildHall::Line::time);
    guild.logs.insert(place, {player.profile.nickname + " joined the guild.", time});
}

void Seed(GuildHall& hall, Request& request) {
    const auto farmers = Village::Farmers(request);
    for (const Plan::Seed& seed : PlanOf().seeds) {
        GuildHall::Guild& guild = hall.guilds.emplace_back();
        // Ids come from a counter that is saved with the hall and only grows, so the id of a
        // dissolved guild is not given out again.
        guild.id = hall.nextId++;
        guild.key = seed.key;
        guild.name = seed.name;
        guild.comment = seed.comment;
        guild.points = seed.points;
        for (std::size_t i = 0; i < PlanOf().facilities.size(); ++i)
            guild.facilities.push_back({i < seed.facilityLevels.size() ? seed.facilityLevels[i] : 0, 0});
        for (const Player& farmer : farmers) {
            if (farmer.profile.guild != seed.name) continue;
            // The newest few posts are new to everyone.
            const int readPost = std::max(CountOf(seed.board) - UnreadAtStart, 0);
            // Posts are numbered from 1 in a new guild, so the size of the board is also the id of
            // its last post: with 5 posts the member has read up to 2, and 3, 4 and 5 are new.
            guild.members.push_back({farmer.account.Id(), 0, farmer.profile.guildJoinTime, readPost});
            if (farmer.profile.nickname == seed.master) guild.master = farmer.account.Id();
        }
        // When no member bears the master's name, the first member leads. A guild without members
        // keeps master 0, and its applications are then never answered by AnswerForNeighbours.
        if (guild.master == 0 && !guild.members.empty()) guild.master = guild.members.front().account;
        // The guild's past comes before the players whom the setting seated in it, however long ago they came.
        std::vector<Player> seated;
        // Ends up as the earliest known join time among the seated players, or now when there is
        // none. The made-up posts and news are dated back from it.
        int history = request.now;
        for (const Player& farmer : farmers) {
            if (farmer.profile.guild != seed.name || Village::IsNeighbour(farmer)) continue;
            seated.push_back(farmer);
            if (farmer.profile.guildJoinTime > 0) history = std::min(history, farmer.profile.guildJoinTime);
        }
        // Its board is of that past too, after its founding: posts of the minutes before a newcomer first looked
        // read as written for her, though she had not yet applied.
        const int boardFrom = history - PostGap * CountOf(seed.board);
        // The lines lie an hour apart and end an hour before the first post. With 2 lines and 4
        // posts, the lines fall 14 and 13 hours before history, and the posts 12, 9, 6 and 3 hours
        // before it.
        int hoursAgo = CountOf(seed.logs);
        for (const auto& line : seed.logs) guild.logs.push_back({line, boardFrom - 3600 * hoursAgo--});
        int postsAgo = CountOf(seed.board);
        for (const auto& [writer, text] : seed.board) {
            // The neighbour of that name, not a player who took it.
            const auto author = std::ranges::find_if(
                farmers, [&](const Player& p) { return p.profile.nickname == writer && Village::IsNeighbour(p); });
            // A writer who is not found among the neighbours leaves the post to the guild's
            // master.
            guild.board.push_back({guild.nextPost++, author == farmers.end() ? guild.master : author->account.Id(),
                                   text, history - PostGap * postsAgo--});
        }
        // Comes after the seeded lines, so that LogJoined can find each player's place among them
        // by time.
        for (const Player& farmer : seated) LogJoined(guild, farmer);
    }
    hall.isSeeded = true;
}

bool Declines(const GuildHall::Guild& guild) {
    const auto& seeds = PlanOf().seeds;
    const auto seed = std::ranges::find(seeds, guild.name, &Plan::Seed::name);
    return seed != seeds.end() && seed->declines;
}

// The neighbours' guilds answer the applications that have waited long enough: yes while there is room, unless the
// guild's setting turns everyone down. A guild that a player masters waits for that player's answer.
void AnswerForNeighbours(GuildHall& hall, Request& request) {
    // Only a guild whose master's account exists and is a neighbour gets past these tests.
    for (GuildHall::Guild& guild : hall.guilds) {
        if (guild.requests.empty() || guild.master == 0) continue;
        const auto master = request.store.FindAccount(guild.master);
        if (!master || !Village::IsNeighbour(Player(request, *master))) continue;
        const bool declines = Declines(guild);
        // The accounts are gathered first because both answers erase from guild.requests, which
        // would upset a loop still running over it.
        std::vector<int> due;
        for (const GuildHall::Entry& entry : guild.requests) {
            if (request.now - entry.time >= AnswerWait) due.push_back(entry.account);
        }
        for (const int account : due) {
            const auto applicant = request.store.FindAccount(account);
            // The room is looked at anew for each applicant, since Join fills a place: with one
            // place left and two applications due, the first gets in and the second is turned
            // down. An applicant who has joined some guild in the meantime is turned down too.
            if (applicant && !declines && !guild.IsFull() && !hall.GuildOf(account)) {
                hall.Join(guild, Player(request, *applicant));
            } else {
                std::erase_if(guild.requests, [&](const GuildHall::Entry& entry) { return entry.account == account; });
                // Holds one guild per account, so a later refusal replaces an earlier one.
                hall.declined[account] = guild.id;
            }
        }
    }
}

}  // namespace

GuildHall::Member* GuildHall::Guild::FindMember(int account) {
    // The pointer leads into the members list and holds only until a member is added or removed.
    const auto member = std::ranges::find(members, account, &Member::account);
    return member == members.end() ? nullptr : &*member;
}

bool GuildHall::Guild::IsMember(int account) const {
    return std::ranges::find(members, account, &Member::account) != members.end();
}

bool GuildHall::Guild::HasRequest(int account) const {
    return std::ranges::find(requests, account, &Entry::account) != requests.end();
}

bool GuildHall::Guild::HasInvite(int account) const {
    return std::ranges::find(invites, account, &Entry::account) != invites.end();
}

int GuildHall::Guild::UnreadBy(int account) const {
    const auto member = std::ranges::find(members, account, &Member::account);
    if (member == members.end()) return 0;
    // A member's own posts never count as new: with post 4 read and posts 5, 6 and 7 on the board,
    // of which 6 is the member's own, the answer is 2.
    return static_cast<int>(std::ranges::count_if(
        board, [&](const Post& post) { return post.id > member->readPost && post.writer != account; }));
}

void GuildHall::Guild::MarkRead(int account) {
    // Posts are added at the end with growing ids, so the last one is the newest. An empty board
    // changes nothing.
    if (Member* member = FindMember(account); member && !board.empty()) member->readPost = board.back().id;
}

int GuildHall::Guild::Level() const { return LevelFor(points); }
int GuildHall::Guild::Capacity() const { return LevelRow(Level()).capacity; }

GuildHall& GuildHall::Of(const Player& player) {
    auto& hall = player.request.store.World().Part<GuildHall>();
    if (!hall.isSeeded) Seed(hall, player.request);
    // Goes before the look at the invitations, so that a player who is accepted just now is
    // already found by GuildOf and gets none.
    AnswerForNeighbours(hall, player.request);
    const int account = player.account.Id();
    if (player.profile.guild.empty() && !hall.GuildOf(account) &&
        std::ranges::find(hall.welcomed, account) == hall.welcomed.end()) {
        // Noted before the invitations are made and whether or not a guild sends one, so a player
        // goes through this once and a declined invitation does not come back.
        hall.welcomed.push_back(account);
        for (std::size_t i = 0; i < PlanOf().seeds.size(); ++i) {
            Guild* seeded = hall.FindByName(PlanOf().seeds[i].name);
            if (PlanOf().seeds[i].invites && seeded && !seeded->HasInvite(account))
                seeded->invites.push_back({account, player.request.now, seeded->master});
        }
    }
    // From here on, the profile names a guild that does not list the player.
    if (player.profile.guild.empty() || hall.GuildOf(account)) return hall;
    if (Guild* named = hall.FindByName(player.profile.guild)) {
        // Join is not used here, as it would replace the join time in the profile with the
        // present.
        named->members.push_back({player.account.Id(), 0, player.profile.guildJoinTime, 0});
        // Posts from before count as read.
        if (!named->board.empty()) named->members.back().readPost = named->board.back().id - UnreadAtStart;
        LogJoined(*named, player);
    } else {
        // No guild bears the name any more, so the profile lets go of it. Otherwise the player
        // would seem to be in a guild that cannot be found.
        player.profile.guild.clear();
        player.profile.guildJoinTime = 0;
    }
    return hall;
}

int GuildHall::UnreadOf(const Player& player) {
    // Without a guild named there is none to seed or take the player in.
    if (player.profile.guild.empty()) return 0;
    const Guild* guild = Of(player).GuildOf(player.account.Id());
    return guild ? guild->UnreadBy(player.account.Id()) : 0;
}

// Reads the hall without going through Of, so that asking for the bonus neither seeds the guilds
// nor answers applications.
int GuildHall::ApBonusOf(const Player& player) {
    const std::string& name = player.profile.guild;
    if (name.empty()) return 0;
    // Before the guilds are seeded, the setting's points are the guild's.
    auto& hall = player.request.store.World().Part<GuildHall>();
    if (hall.isSeeded) {
        const Guild* guild = hall.FindByName(name);
        return guild ? LevelRow(guild->Level()).apBonus : 0;
    }
    const auto& seeds = PlanOf().seeds;
    const auto seed = std::ranges::find(seeds, name, &Plan::Seed::name);
    // The level is worked out from the seed's points just as Guild::Level does it, so the bonus
    // stays the same when Seed runs later.
    return seed == seeds.end() ? 0 : LevelRow(LevelFor(seed->points)).apBonus;
}

// The pointer leads into the guilds list. Found and Dissolve change that list, so look the guild
// up again after either.
GuildHall::Guild* GuildHall::Find(int guildId) {
    const auto guild = std::ranges::find(guilds, guildId, &Guild::id);
    return guild == guilds.end() ? nullptr : &*guild;
}

GuildHall::Guild* GuildHall::FindByName(const std::string& name) {
    const auto guild = std::ranges::find(guilds, name, &Guild::name);
    return guild == guilds.end() ? nullptr : &*guild;
}

GuildHall::Guild* GuildHall::GuildOf(int account) {
    for (Guild& guild : guilds) {
        if (guild.FindMember(account)) return &guild;
    }
    return nullptr;
}

GuildHall::Guild& GuildHall::Require(int guildId) {
    Guild* guild = Find(guildId);
    // Refuse must not return, as the next line follows the pointer.
    if (!guild) Refuse(ResponseCode::Ng_not_exist_guild, "That guild no longer exists.");
    return *guild;
}

GuildHall::Guild& GuildHall::Found(const Player& master, const std::string& name, const std::string& comment) {
    // Growing the list can move every guild, so references taken before this call no longer hold.
    Guild& guild = guilds.emplace_back();
    guild.id = nextId++;
    // Guild 7 gets the key 30000007.
    guild.key = std::to_string(30'000'000 + guild.id);
    guild.name = name;
    guild.comment = comment;
    // One entry for each facility of the plan, at level 0 with nothing invested.
    guild.facilities.resize(PlanOf().facilities.size());
    guild.master = master.account.Id();
    // The founder is the only member at this point, so Join writes no line of its own and the news
    // starts with the founding.
    Join(guild, master);
    GuildReplies::Log(guild, master.request, master.profile.nickname + " founded the guild.");
    return guild;
}

// Tests neither the room nor an earlier membership. The caller does so first, as
// AnswerForNeighbours does, or the player could be listed twice.
void GuildHall::Join(Guild& guild, const Player& player) {
    // Time that has passed counts against the cap without the guild's bonus.
    player.GaugeOf(GaugeKind::Ap);
    const int account = player.account.Id();
    // Applications and invitations end in all guilds, this one included, since a player belongs to
    // one guild at a time.
    for (Guild& other : guilds) {
        std::erase_if(other.requests, [&](const Entry& entry) { return entry.account == account; });
        std::erase_if(other.invites, [&](const Entry& entry) { return entry.account == account; });
    }
    // The newest few posts are new to a newcomer, as to those who were there from the start.
    const int readPost = guild.board.empty() ? 0 : std::max(guild.board.back().id - UnreadAtStart, 0);
    // With 10 as the last post's id the newcomer has read up to 7. With 2 it would be below zero,
    // so it is held at 0 and both posts are new.
    guild.members.push_back({account, 0, player.request.now, readPost});
    player.profile.guild = guild.name;
    player.profile.guildJoinTime = player.request.now;
    if (CountOf(guild.members) > 1)
        GuildReplies::Log(guild, player.request, player.profile.nickname + " joined the guild.");
}

void GuildHall::Leave(Guild& guild, const Player& player) {
    // Must come before the guild's name is cleared, for ApBonusOf finds the bonus by that name.
    player.GaugeOf(GaugeKind::Ap);
    std::erase_if(guild.members, [&](const Member& member) { return member.account == player.account.Id(); });
    player.profile.guild.clear();
    player.profile.guildJoinTime = 0;
}

void GuildHall::Dissolve(const Guild& guild, Request& request) {
    for (const Member& member : guild.members) {
        const auto account = request.store.FindAccount(member.account);
        if (!account) continue;
        const Player farmer(request, *account);
        // Each member's gauge is brought up to date while the guild and its bonus still stand.
        farmer.GaugeOf(GaugeKind::Ap);
        Profile& profile = farmer.profile;
        profile.guild.clear();
        profile.guildJoinTime = 0;
    }
    // The id is copied because the guild passed in can be an element of the very list that is
    // erased from. The reference is of no use after this.
    const int id = guild.id;
    std::erase_if(guilds, [&](const Guild& each) { return each.id == id; });
}

namespace GuildReplies {

Ref<Wire::JoinRequest> Person(const Player& player) {
    const auto row = Make<Wire::JoinRequest>();
    row->member_id = player.MemberId();
    row->public_search_key = player.profile.searchKey;
    row->nickname = player.profile.nickname;
    row->thumbnail_url = Replies::PictureUrl(player.request, player.profile.pictureNo);
    row->farm_level = static_cast<std::int16_t>(player.profile.level);
    row->intro_comment = player.profile.comment;
    return row;
}

// The viewer decides only the join time and the count of new posts. The rest is the same for
// everyone who looks.
Ref<Wire::GuildInfo> Info(const GuildHall::Guild& guild, const Player& viewer) {
    Request& request = viewer.request;
    // Throws when the account is gone, so each use comes after isThere.
    const auto accountOf = [&](int account) { return Player(request, request.store.FindAccount(account).value()); };
    const auto row = Make<Wire::GuildInfo>();
    row->organize_hq_id = guild.id;
    row->search_id = guild.key;
    row->hq_name = guild.name;
    row->intro_comment = guild.comment;
    row->hq_level = guild.Level();
    row->guild_ap_max_extend = LevelRow(guild.Level()).apBonus;
    row->invite_num = CountOf(guild.invites);
    row->member_num = CountOf(guild.members);
    row->capacity_limit = guild.Capacity();
    // The client gets the points within the level, not the total. With rows at 0, 100 and 300, a
    // guild of 150 points shows 50, and 150 more to go. At the top level nothing is left to reach.
    const int base = LevelRow(guild.Level()).points;
    const bool isTop = guild.Level() >= CountOf(PlanOf().levels);
    row->guild_point = guild.points - base;
    row->next_require_guild_point = isTop ? 0 : LevelRow(guild.Level() + 1).points - guild.points;
    row->latest_guild_board_id = guild.board.empty() ? 0 : guild.board.back().id;
    const auto self = std::ranges::find(guild.members, viewer.account.Id(), &GuildHall::Member::account);
    if (self != guild.members.end()) {
        row->join_time = self->joinTime;
        row->guild_board_new_write_num = guild.UnreadBy(self->account);
    }
    const auto isThere = [&](int account) { return request.store.FindAccount(account).has_value(); };
    if (guild.master != 0 && isThere(guild.master)) {
        const Player master = accountOf(guild.master);
        row->master_id = master.MemberId();
        row->master_nickname = master.profile.nickname;
        row->master_thumbnail_url = Replies::PictureUrl(request, master.profile.pictureNo);
    }
    // Stops at the shorter list, so a saved guild and a plan with different numbers of facilities
    // still go together.
    for (std::size_t i = 0; i < guild.facilities.size() && i < PlanOf().facilities.size(); ++i) {
        const Plan::Facility& plan = PlanOf().facilities[i];
        const GuildHall::Facility& state = guild.facilities[i];
        const auto facility = row->facilities.emplace_back(Make<Wire::Facility>());
        facility->id = static_cast<int>(i) + 1;
        facility->name = plan.name;
        facility->desc = plan.desc;
        facility->cur_lv = static_cast<std::int16_t>(state.lv);
        facility->max_lv = static_cast<std::int16_t>(plan.maxLv);
        facility->cur_value = static_cast<std::int16_t>(state.lv * plan.value);
        facility->cur_invest = static_cast<std::int16_t>(state.invest);
        const bool isMax = state.lv >= plan.maxLv;
        // With a value of 5 per level, level 2 shows 10 now and 15 next. If a level costs 20 and 8
        // are invested, 12 remain. At the highest level the next value repeats the present one and
        // the remainder is 0.
        facility->next_value = static_cast<std::int16_t>(isMax ? state.lv * plan.value : (state.lv + 1) * plan.value);
        facility->next_invest = static_cast<std::int16_t>(isMax ? 0 : plan.cost - state.invest);
    }
    for (const GuildHall::Member& member : guild.members) {
        if (!isThere(member.account)) continue;
        const Player player = accountOf(member.account);
        const auto person = row->members.emplace_back(Make<Wire::Member>());
        person->member_id = player.MemberId();
        person->guild_points = member.points;
        person->position = member.account == guild.master ? 1 : 9;
        person->latest_guild_board_id = member.readPost;
        person->nickname = player.profile.nickname;
        person->thumbnail_url = Replies::PictureUrl(request, player.profile.pictureNo);
        person->play_level = static_cast<std::int16_t>(player.profile.level);
        person->last_time = player.profile.accessTime;
        person->public_search_key = player.profile.searchKey;
        person->intro_comment = player.profile.comment;
    }
    for (const auto& line : guild.logs) {
        const auto log = row->logs.emplace_back(Make<Wire::Log>());
        log->message = line.message;
        log->regist_time = line.time;
    }
    for (const GuildHall::Entry& entry : guild.requests) {
        if (!isThere(entry.account)) continue;
        const auto person = row->join_requests.emplace_back(Person(accountOf(entry.account)));
        // The time of the application is what the client gets as its id.
        person->request_id = entry.time;
    }
    return row;
}

void Log(GuildHall::Guild& guild, const Request& request, std::string message) {
    // Added at the end with the present time, which keeps the news in the order that LogJoined
    // searches by.
    guild.logs.push_back({std::move(message), request.now});
}

}  // namespace GuildReplies

}  // namespace Server
