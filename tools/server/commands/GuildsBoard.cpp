// The guild's board: newest first, read by offset, and written and cleaned by its members.

#include "server/game/GuildHall.h"
#include "server/game/Replies.h"
#include "server/game/Village.h"

#include <fmt/chrono.h>

namespace Server {

namespace {

using Guild = GuildHall::Guild;
namespace Wire = MrlApp::Types::Response::Guild;

constexpr int PageSize = 10;
constexpr int TextMax = GuildHall::PostMax;

struct BoardField : Object {
    int offset = 0;
    int num = 0;
    std::string text;
    int board_id = 0;
    FIELDS(offset, num, text, board_id);
};

Guild& OwnGuild(const Player& player) {
    Guild* guild = GuildHall::Of(player).GuildOf(player.account.Id());
    if (!guild) Refuse(ResponseCode::Ng_not_guild_member, "You are not in a guild.");
    return *guild;
}

// The page from `offset`, counted from the newest; 0 asks for a page of the usual size. Reading marks all as read.
Ref<ResponseGuildBoard> Page(const Player& player, Guild& guild, int offset, int num) {
    const int size = num > 0 ? std::min(num, PageSize) : PageSize;
    const auto reply = Make<ResponseGuildBoard>();
    const int all = CountOf(guild.board);
    for (int i = all - 1 - std::max(offset, 0); i >= 0 && CountOf(reply->boards) < size; --i) {
        const GuildHall::Post& post = guild.board[i];
        const auto row = reply->boards.emplace_back(Make<Wire::Board>());
        row->board_id = post.id;
        row->writer_member_id = std::to_string(post.writer);
        row->body_text = post.text;
        row->update_date = fmt::format("{:%Y/%m/%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(post.time)));
        // A writer whose account is gone keeps the post, without a name.
        if (const auto account = player.request.store.FindAccount(post.writer)) {
            const Player writer(player.request, *account);
            row->nickname = writer.profile.nickname;
            row->thumbnail_url = Replies::PictureUrl(player.request, writer.profile.pictureNo);
        }
    }
    reply->boards_num = CountOf(reply->boards);
    reply->all_boards_num = all;
    guild.MarkRead(player.account.Id());
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

Ref<ResponseGuildBoard> GetBoard(Request& request) {
    const Player player(request);
    const auto field = request.Record<BoardField>("guild");
    return Page(player, OwnGuild(player), field->offset, field->num);
}

Ref<ResponseGuildBoard> AddBoard(Request& request) {
    const Player player(request);
    const auto field = request.Record<BoardField>("guild");
    Guild& guild = OwnGuild(player);
    const std::string text = Strings::Trim(field->text);
    if (text.empty()) Refuse(ResponseCode::NgRequestInvalid, "Please write something.");
    if (Utf8::Length(text) > TextMax) Refuse(ResponseCode::NgRequestInvalid, "That post is too long.");
    guild.board.push_back({guild.nextPost++, player.account.Id(), text, request.now});
    return Page(player, guild, 0, 0);
}

Ref<ResponseGuildBoard> DelBoard(Request& request) {
    const Player player(request);
    const auto field = request.Record<BoardField>("guild");
    Guild& guild = OwnGuild(player);
    const auto post = std::ranges::find(guild.board, field->board_id, &GuildHall::Post::id);
    if (post == guild.board.end()) Refuse(ResponseCode::NgRequestInvalid, "That post is gone.");
    // The writer, or the master, may take a post down.
    if (post->writer != player.account.Id() && guild.master != player.account.Id())
        Refuse(ResponseCode{10005}, "Only its writer can delete that post.");
    guild.board.erase(post);
    return Page(player, guild, 0, 0);
}

// The Board button's guild count, told as it changes and again to each new farm.
const ReplyHook UnreadCountHook([](Request& request, ResponseBase& reply) {
    const Player player(request);
    player.TellCount(reply, NoticeType::GuildBoardUnreadNum, GuildHall::UnreadOf(player));
});

// For journeys: "guild-post NICKNAME TEXT..." has that member of the player's guild write on its board.
void PostFromMember(Request& request, const std::vector<std::string>& words) {
    if (words.size() < 2) throw DataError("a guild post needs a writer and a text");
    const Player player(request);
    Guild& guild = OwnGuild(player);
    for (const Player& farmer : Village::Farmers(request)) {
        if (farmer.profile.nickname != words.front() || !guild.IsMember(farmer.account.Id())) continue;
        const std::vector<std::string> text(words.begin() + 1, words.end());
        guild.board.push_back({guild.nextPost++, farmer.account.Id(), Strings::Join(text, " "), request.now});
        return;
    }
    throw DataError("nobody called " + words.front() + " is in the guild");
}

const SetUpAction PostSetUp("guild-post", PostFromMember);

const Command GetCommand("sm_guild_get_board.php", GetBoard);
const Command AddCommand("sm_guild_add_board.php", AddBoard);
const Command DelCommand("sm_guild_del_board.php", DelBoard);

}  // namespace

}  // namespace Server
