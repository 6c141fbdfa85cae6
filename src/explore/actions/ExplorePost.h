#pragma once

#include "actions/Command.h"
#include "explore/actions/ActionExplore.h"

namespace MrlApp::Parts::ExploreSub {

// Posts a command of the explore family, with the player asked to retry when the network fails. Awaiting it gives
// the reply; a refusal, or a reply that never came, raises the mapped failure.
template <class Reply>
class [[nodiscard]] ExploreReply : public PendingReply<Reply> {
public:
    using PendingReply<Reply>::PendingReply;

    Ref<Reply> await_resume() const {
        const auto reply = PendingReply<Reply>::await_resume();
        ActionExplore::ThrowIfRefused(reply);
        return reply;
    }
};

template <class Reply>
ExploreReply<Reply> PostExplore(const std::string& command, const WebForm& form) {
    return ExploreReply<Reply>(GameManager::GetAPI<Reply>(command, form, true));
}

// A form of the login key and one field of JSON.
template <class Record>
WebForm ExploreForm(const std::string& field, const Record& record) {
    WebForm form = ActionExplore::InstanceForm();
    form.AddField(field, ToJson(record));
    return form;
}

}  // namespace MrlApp::Parts::ExploreSub
