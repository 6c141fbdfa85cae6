/*
 * Reads a board, adds to it and deletes from it, and fetches the player's messages. The three
 * board actions each ask for a page by start and count and hand the reply to _TakeReply, so an add
 * or a delete also brings the shown page up to date. ActionMessage fills a list of its own.
 */
#include "actions/BoardActions.h"

#include "actions/Command.h"
#include "data/response/BoardReplies.h"

namespace MrlApp::Parts {

using namespace Response;

namespace {

// Serves both board and personal messages, whose rows share these field names.
template <class Entry, class Row>
void FillEntry(Entry& entry, const Row& row) {
    entry.id = row.id;
    entry.memberId = row.member_id;
    entry.nickname = row.nickname;
    entry.url = row.thumbnail_url;
    entry.text = row.text;
    entry.time = row.time;
}

void FillMessage(Message& message, const ResponseMessage& row) {
    FillEntry(message, row);
    message.type = static_cast<MessageType>(row.type);
}

}  // namespace

ActionBoard::ActionBoard(int inStart, int inCount, std::string inOwnerMemberId)
    : ownerMemberId(std::move(inOwnerMemberId)), start(inStart), count(inCount) {}

Routine ActionBoard::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // The members themselves are corrected, since SetBoard later stores start with the page: -5 is
    // sent and kept as 0.
    start = std::max(start, 0);
    count = std::max(count, 0);
    // An empty page needs no request; it counts as Ok and leaves messages as they were.
    if (count == 0) {
        Result->SetOk();
        co_return;
    }
    _TakeReply(co_await Send<ResponseBoard>("sm_board.php",
                                            {{"start", start}, {"count", count}, {"owner_member_id", ownerMemberId}}));
}

void ActionBoard::_TakeReply(const Ref<ResponseBoard>& reply) {
    if (checkError(reply)) return;
    SetBoard(*OrBlank(reply->message));
    Result->SetOk();
}

void ActionBoard::SetBoard(const ResponseBoardMessages& page) {
    messages->total = page.total;
    messages->messages = FillEach(page.messages, FillEntry<BoardMessage, ResponseBoardMessage>);
    messages->start = start;
    // Counts the rows that came, not those asked for: 10 asked from start 20 on a board of 23 give
    // 3.
    messages->count = CountOf(messages->messages);
}

Routine ActionBoardAdd::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    _TakeReply(co_await Send<ResponseBoard>(
        "sm_board_add.php",
        {{"message", message}, {"start", start}, {"count", count}, {"owner_member_id", ownerMemberId}}));
}

Routine ActionBoardDelete::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    _TakeReply(co_await Send<ResponseBoard>(
        "sm_board_delete.php",
        {{"id", idDelete}, {"start", start}, {"count", count}, {"owner_member_id", ownerMemberId}}));
}

Routine ActionMessage::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseActionMessage>("sm_message.php");
    if (checkError(reply)) co_return;
    messages = FillEach(reply->messages, FillMessage);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
