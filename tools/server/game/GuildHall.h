#pragma once

#include "data/response/GuildReplies.h"
#include "server/game/Player.h"

// The guilds, kept for the whole world. A player's profile names the guild it belongs to, and is kept in step.
namespace Server {

struct GuildHall : Object {
    static constexpr auto PartName = "guilds";
    // The client's fields take no more letters than these, so neither do the names and posts that are made up here.
    static constexpr int NameMax = 16, CommentMax = 100, PostMax = 50;

    struct Facility {
        int lv = 0;
        // Tickets towards the next level.
        int invest = 0;
        FIELDS(lv, invest);
    };
    struct Post {
        int id = 0;
        int writer = 0;
        std::string text;
        int time = 0;
        FIELDS(id, writer, text, time);
    };
    struct Line {
        std::string message;
        int time = 0;
        FIELDS(message, time);
    };
    // An application, or an invitation with the member who sent it.
    struct Entry {
        int account = 0;
        int time = 0;
        int from = 0;
        FIELDS(account, time, from);
    };
    struct Member {
        int account = 0;
        int points = 0;
        int joinTime = 0;
        // The newest post that the member has seen.
        int readPost = 0;
        FIELDS(account, points, joinTime, readPost);
    };
    struct Guild {
        int id = 0;
        std::string key;
        std::string name;
        std::string comment;
        int points = 0;
        int master = 0;
        std::vector<Member> members;
        std::vector<Entry> requests;
        std::vector<Entry> invites;
        std::vector<Post> board;
        std::vector<Line> logs;
        std::vector<Facility> facilities;
        int nextPost = 1;
        FIELDS(id, key, name, comment, points, master, members, requests, invites, board, logs, facilities, nextPost);

        Member* FindMember(int account);
        bool IsMember(int account) const;
        bool HasRequest(int account) const;
        bool HasInvite(int account) const;
        int Level() const;
        int Capacity() const;
        bool IsFull() const { return CountOf(members) >= Capacity(); }
        // The posts that others wrote after the newest one the member has seen; 0 for one who is no member.
        int UnreadBy(int account) const;
        void MarkRead(int account);
    };

    bool isSeeded = false;
    int nextId = 1;
    std::vector<Guild> guilds;
    // When a player last withdrew an application, by account: applying again waits a little.
    OrderedMap<int, int> withdrawn;
    // Players whom the guilds that look for newcomers have asked already.
    std::vector<int> welcomed;
    // The guild that last turned a player's application down, by account: a withdrawal that comes after says so.
    OrderedMap<int, int> declined;
    FIELDS(isSeeded, nextId, guilds, withdrawn, welcomed, declined);

    // Seeds on first use, and takes in a player whose profile names a guild that does not list it.
    static GuildHall& Of(const Player& player);

    // The farm's Board button's guild count: 0 for a player in no guild.
    static int UnreadOf(const Player& player);

    // What the player's guild adds to the player's action point cap, by its level.
    static int ApBonusOf(const Player& player);

    Guild* Find(int guildId);
    Guild* FindByName(const std::string& name);
    // The player's own, or null.
    Guild* GuildOf(int account);
    // Refuses a guild id that is no guild's.
    Guild& Require(int guildId);

    Guild& Found(const Player& master, const std::string& name, const std::string& comment);
    void Join(Guild& guild, const Player& player);
    void Leave(Guild& guild, const Player& player);
    void Dissolve(const Guild& guild, Request& request);
};

namespace GuildReplies {

Ref<MrlApp::Types::Response::Guild::GuildInfo> Info(const GuildHall::Guild& guild, const Player& viewer);
Ref<MrlApp::Types::Response::Guild::JoinRequest> Person(const Player& player);
void Log(GuildHall::Guild& guild, const Request& request, std::string message);

}  // namespace GuildReplies

}  // namespace Server
