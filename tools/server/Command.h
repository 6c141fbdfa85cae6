#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseBase.h"
#include "server/Exchange.h"
#include "server/Request.h"

// What a file of commands/ registers, each with one constant at namespace scope:
//
//     Ref<ResponseLetter> ReadLetter(Request& request) {
//         auto& mailbox = request.Part<Mailbox>();
//         const int id = request.Int("id");
//         if (!mailbox.Holds(id)) Refuse(ResponseCode::Input_data_fault);
//         ...
//     }
//     const Command ReadLetterCommand("sm_letter_read.php", ReadLetter);
namespace Server {

using namespace MrlApp::Types::Response;

// All but the start-up commands run only with a valid login key. The reply's header is filled in afterwards.
class Command {
public:
    template <std::derived_from<ResponseBase> Reply>
    Command(const char* name, Ref<Reply> (*handler)(Request& request))
        : run(handler), write([](const ResponseBase& reply) { return ToJson(static_cast<const Reply&>(reply)); }) {
        _Register(name);
    }

    static const Command* Find(std::string_view name);

    const Callback<Ref<ResponseBase>(Request&)> run;
    std::string (*const write)(const ResponseBase& reply);

private:
    void _Register(const char* name) const;
};

// Runs after every accepted command of a signed-in player, within its transaction: for notices and the like.
struct ReplyHook {
    using Function = void (*)(Request& request, ResponseBase& reply);

    explicit ReplyHook(Function function);
    static const std::vector<Function>& All();
};

// Answers plain web requests, outside the envelope and without a login, whose path begins with the prefix. The
// handler gets the rest of the path, and the posted form as the request's fields. A refusal is a status 400.
struct Endpoint {
    using Function = Outgoing (*)(Request& request, const std::string& rest);

    Endpoint(const char* prefix, Function run);
    static const Endpoint* Find(std::string_view path);

    const std::string prefix;
    const Function run;
};

// Slow work that a command needs done before it runs, such as hashing a password, outside the lock that every
// request waits on. `look` runs its function on the state, and keeps nothing it changes. What the preparation works
// out reaches the command through the thread, which runs the command next; `forget` drops it once the request is
// answered, since a fault may have kept the command from running.
struct Preparation {
    using Look = Callback<void(const Callback<void(Request&)>&)>;
    using Function = void (*)(const WebForm& form, const std::string& address, const Look& look);
    using Forget = void (*)();

    Preparation(const char* command, Function function, Forget forget);
    static const Preparation* Find(std::string_view command);

    const Function prepare;
    const Forget forget;
};

// A short cut for journeys, which run it with "server do NAME ARGUMENTS". The request has no fields, and is signed
// in as the player who was last heard from, if any.
struct SetUpAction {
    using Function = void (*)(Request& request, const std::vector<std::string>& arguments);
    // Slow work done ahead, outside the lock, as a Preparation's; `forget` drops what the action did not take.
    struct Ahead {
        void (*prepare)(const std::vector<std::string>& arguments);
        Preparation::Forget forget;
    };

    SetUpAction(const char* name, Function function, Ahead ahead = {});
    static Function Find(std::string_view name);
    static const Ahead* FindAhead(std::string_view name);

    const Ahead ahead;
};

}  // namespace Server
