#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"

namespace MrlApp::Parts {

NAMED_ENUM(MessageType, int, Unknown, Farm, Guild);

struct BoardMessage : Object {
    MessageType messageType = MessageType::Farm;
    int id = 0;
    // The writer, and the address of their picture.
    std::string memberId;
    std::string nickname;
    std::string url;
    std::string text;
    int time = 0;
};

// One page of a board that has `total` entries.
struct BoardMessages : Object {
    int total = 0;
    int start = 0;
    int count = 1;
    std::vector<Ref<BoardMessage>> messages;
};

// Reads a page of a player's board. A count below 1 sends nothing.
class ActionBoard : public MirrelAction {
public:
    ActionBoard(int inStart, int inCount, std::string inOwnerMemberId);

    Ref<BoardMessages> messages = Make<BoardMessages>();

protected:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void _TakeReply(const Ref<Response::ResponseBoard>& reply);
    void SetBoard(const Response::ResponseBoardMessages& page);

    std::string ownerMemberId;
    int start;
    int count;
};

// The next two answer with the page as it is afterwards.

class ActionBoardAdd : public ActionBoard {
public:
    ActionBoardAdd(std::string text, int inStart, int inCount, std::string inOwnerMemberId)
        : ActionBoard(inStart, inCount, std::move(inOwnerMemberId)), message(std::move(text)) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    std::string message;
};

class ActionBoardDelete : public ActionBoard {
public:
    ActionBoardDelete(int id, int inStart, int inCount, std::string inOwnerMemberId)
        : ActionBoard(inStart, inCount, std::move(inOwnerMemberId)), idDelete(id) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int idDelete;
};

struct Message : Object {
    MessageType type{};
    int id = 0;
    std::string memberId;
    std::string nickname;
    std::string url;
    std::string text;
    int time = 0;
};

// The player's own messages, from the farm's board and the guild's.
class ActionMessage : public MirrelAction {
public:
    std::vector<Ref<Message>> messages;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
