/*
 * Fetches legal texts and hands them out in a fresh ActionResult that replaces the operation's
 * result. A refused reply only sets an error code on the result already there, so no text object
 * appears. The two actions turn line breaks into newlines at different times: the agreement text
 * when it is read, the notations when they are imported.
 */
#include "actions/LegalTextActions.h"

#include "actions/Command.h"

namespace MrlApp::Parts {

using Response::ResponseBase;

namespace {

constexpr auto LineBreak = "<br>";

}  // namespace

struct ActionGetAgreeText::Response : ResponseBase {
    std::string body_text;
    FIELDS_AFTER(ResponseBase, body_text);
};

// The stored text keeps its tags and is converted on each call: "a<br>b" comes back as two lines
// parted by "\r\n".
std::string ActionGetAgreeText::GetBodyText(const Ref<MirrelOperation>& operation) const {
    const auto result = operation->GetResult<ActionResult>();
    return result ? Strings::Replace(result->bodyText, LineBreak, "\r\n") : "";
}

Routine ActionGetAgreeText::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    // The address is a member, so a subclass needs to change only that to fetch another text.
    const auto reply = co_await Send<Response>(APIName);
    if (IsRefused(reply)) {
        operation->Result->ResultCode = MirrelActionResultCode::NgServerError;
        co_return;
    }
    const auto result = Make<ActionResult>();
    result->bodyText = reply->body_text;
    operation->Result = result;
}

struct ActionGetVariousNotations::Response : ResponseBase {
    std::string tos, pp, cr, pm, st;
    FIELDS_AFTER(ResponseBase, tos, pp, cr, pm, st);
};

void ActionGetVariousNotations::ActionResult::Import(const Response& reply) {
    const auto plain = [](const std::string& text) { return Strings::Replace(text, LineBreak, "\n"); };
    tos = plain(reply.tos);
    pp = plain(reply.pp);
    cr = plain(reply.cr);
    pm = plain(reply.pm);
    st = plain(reply.st);
}

Routine ActionGetVariousNotations::_ASyncExecuteCoroutine(Ref<MirrelOperation> operation) {
    const auto reply = co_await SendWithoutKey<Response>("sm_get_various_notations.php");
    if (IsRefused(reply)) {
        operation->Result->ResultCode = MirrelActionResultCode::NgServerError;
        co_return;
    }
    const auto result = Make<ActionResult>();
    // Refusal has been ruled out above, so the reply can be dereferenced here.
    result->Import(*reply);
    operation->Result = result;
}

}  // namespace MrlApp::Parts
