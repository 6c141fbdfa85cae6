/*
 * Serves a farm's message board and the combined list behind the Board button, which adds the
 * posts of the player's guild. Stored messages and posts pass through one row builder, and those
 * whose writer has no account any more are dropped on the way. Writing and deleting change the
 * owner's board first and then answer with a fresh reading of it, so the client gets the board as
 * it stands afterwards. Listing also moves the read marks: the board's when its owner reads it,
 * the guild's when its posts are listed. The unread count that is hooked onto replies is drawn
 * from the same board state.
 */
#include "data/response/BoardReplies.h"
#include "server/game/GuildHall.h"
#include "server/game/Replies.h"
#include "server/game/Social.h"
#include "server/game/Village.h"

#include <ranges>

namespace Server {

namespace {

// As the board's writing field allows.
constexpr int MaxMessageLength = 100;
constexpr int FarmMessageType = 1;
constexpr int GuildMessageType = 2;

// A farm's message or a guild's post as a row with its writer; none where the writer has left the game.
template <class Row, class Message>
Ref<Row> RowOf(Request& request, const Message& message) {
    const auto account = request.store.FindAccount(message.writer);
    // The null is a signal to the callers, which leave such a message out of their lists while it
    // stays stored.
    if (!account) return nullptr;
    const Player writer(request, *account);
    const auto row = Make<Row>();
    row->id = message.id;
    row->member_id = writer.MemberId();
    row->nickname = writer.profile.nickname;
    row->thumbnail_url = Replies::PictureUrl(request, writer.profile.pictureNo);
    row->text = message.text;
    row->time = message.time;
    return row;
}

// The rows keep the stored order of the messages. The board's owner is also the one whose request
// looks up the writers.
template <class Row>
std::vector<Ref<Row>> MessageRows(const Player& owner) {
    std::vector<Ref<Row>> rows;
    for (const Board::Message& message : owner.Part<Board>().messages)
        if (auto row = RowOf<Row>(owner.request, message)) rows.push_back(std::move(row));
    return rows;
}

Ref<ResponseBoard> ReadBoard(Request& request) {
    const Player owner = Village::Owner(request);
    const auto rows = MessageRows<ResponseBoardMessage>(owner);
    // Only the owner's own visit marks the board read, so a neighbour who looks at it leaves the
    // owner's unread count alone.
    if (owner.Is(Player(request))) owner.Part<Board>().MarkRead();
    const auto reply = Make<ResponseBoard>();
    reply->message = Make<ResponseBoardMessages>();
    // The total counts the rows that can be shown, not the stored messages, so it agrees with the
    // list that the slice is cut from.
    reply->message->total = CountOf(rows);
    reply->message->messages = AskedSlice(rows, request);
    return reply;
}

Ref<ResponseBoard> AddMessage(Request& request) {
    Village::Owner(request).Part<Board>().Write(Player(request), TypedText(request, "message", 1, MaxMessageLength));
    return ReadBoard(request);
}

// The board's owner may delete any message on it, others only those they wrote themselves.
Ref<ResponseBoard> DeleteMessage(Request& request) {
    const Player player(request);
    const Player owner = Village::Owner(request);
    auto& messages = owner.Part<Board>().messages;
    const auto message = std::ranges::find(messages, request.Int("id"), &Board::Message::id);
    // This must come before the writer's check, which reads through the iterator.
    if (message == messages.end()) Refuse(ResponseCode::NgNotFound, "That message is gone.");
    if (!player.Is(owner) && message->writer != player.account.Id())
        Refuse(ResponseCode::NgCannnot, "That message is not yours.");
    messages.erase(message);
    return ReadBoard(request);
}

// The guild's posts, newest first, as the Board button's list shows them; shown, they are read.
std::vector<Ref<ResponseMessage>> GuildRows(const Player& player) {
    std::vector<Ref<ResponseMessage>> rows;
    if (player.profile.guild.empty()) return rows;
    // The guild is looked up by membership even when the profile names one; a player whom the hall
    // does not find in a guild gets an empty list.
    GuildHall::Guild* guild = GuildHall::Of(player).GuildOf(player.account.Id());
    if (!guild) return rows;
    for (const GuildHall::Post& post : guild->board | std::views::reverse) {
        auto row = RowOf<ResponseMessage>(player.request, post);
        if (!row) continue;
        row->type = GuildMessageType;
        rows.push_back(std::move(row));
    }
    // Marked only after the rows are made, and not reached at all by a player without a guild.
    guild->MarkRead(player.account.Id());
    return rows;
}

// The farm board's messages and the guild's, newest first.
Ref<ResponseActionMessage> GetMessages(Request& request) {
    const Player player(request);
    const auto reply = Make<ResponseActionMessage>();
    reply->messages = MessageRows<ResponseMessage>(player);
    // The farm rows get their type before the guild's rows join the list, as those already carry
    // their own.
    for (const auto& message : reply->messages) message->type = FarmMessageType;
    player.Part<Board>().MarkRead();
    std::ranges::move(GuildRows(player), std::back_inserter(reply->messages));
    // Being stable, the sort keeps a farm message ahead of a guild post of the same time, since
    // the farm's rows were put in first.
    std::ranges::stable_sort(reply->messages, std::ranges::greater{},
                             [](const Ref<ResponseMessage>& message) { return message->time; });
    return reply;
}

// For journeys: "message NICKNAME TEXT..." has that neighbour write on the player's board.
void WriteFromNeighbour(Request& request, const std::vector<std::string>& words) {
    if (words.size() < 2) throw DataError("a message needs a writer and a text");
    std::vector<std::string> text(words.begin() + 1, words.end());
    for (const Player& farmer : Village::Farmers(request)) {
        if (farmer.profile.nickname != words.front()) continue;
        // The first farmer with that nickname writes, and the return ends the search, so the error
        // below is reached only when nobody matched. The words after the nickname are joined again
        // with single spaces.
        return Player(request).Part<Board>().Write(farmer, fmt::to_string(fmt::join(text, " ")));
    }
    throw DataError("nobody is called " + words.front());
}

const SetUpAction WriteSetUp("message", WriteFromNeighbour);

// The Board button's count of the neighbours' messages not yet listed, told as it changes and again to each new farm.
const ReplyHook UnreadCountHook([](Request& request, ResponseBase& reply) {
    const Player player(request);
    // The count is asked for the player's own board, whichever farm the request is about.
    player.TellCount(reply, NoticeType::FarmBoardUnreadMsgNum, player.Part<Board>().UnreadBy(player.account.Id()));
});

const Command ReadCommand("sm_board.php", ReadBoard);
const Command AddCommand("sm_board_add.php", AddMessage);
const Command DeleteCommand("sm_board_delete.php", DeleteMessage);
const Command MessagesCommand("sm_message.php", GetMessages);

}  // namespace

}  // namespace Server
