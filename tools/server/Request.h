#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseCode.h"
#include "platform/net/WebForm.h"
#include "server/SenderLimits.h"
#include "server/Store.h"

namespace Server {

struct Refusal : std::runtime_error {
    Refusal(ResponseCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    ResponseCode code;
};

// Ends the command with that code in the reply's header, and undoes all it has changed.
[[noreturn]] void Refuse(ResponseCode code, const std::string& message = {});

// One command as its handler sees it. Dice come from Random, which --seed seeds.
class Request {
public:
    Request(Store& store, WebForm form, std::string baseUrl, SenderLimits& limits, std::string address = {});

    // Of a repeated field the last value counts. One that is missing or malformed refuses the command.
    bool Has(std::string_view name) const { return form.Find(name).has_value(); }
    std::string Text(std::string_view name) const;
    std::int64_t Int64(std::string_view name) const;
    int Int(std::string_view name) const;
    // "1,2,3"; an empty text is an empty list.
    std::vector<int> IntList(std::string_view name, char separator = ',') const;
    // A field that holds JSON text.
    Json JsonValue(std::string_view name) const;
    // A whole number that the record could not keep as sent, 1.5 or one too large for its field, refuses the command.
    template <class T>
    Ref<T> Record(std::string_view name) const {
        const Json sent = JsonValue(name);
        const auto record = Make<T>();
        try {
            ReadJson(sent, *record);
        } catch (const DataError&) {
            _RefuseUnread(name);
        }
        _RequireKept(sent, ToJsonValue(*record), name);
        return record;
    }
    // For a field that may be missing or empty.
    std::string TextOr(std::string_view name, std::string fallback = {}) const;
    int IntOr(std::string_view name, int fallback) const;

    // The owner of the login key. Only a start-up command can be without one; asking then refuses it.
    Account Player() const;
    template <class T>
    T& Part() const {
        return Player().Part<T>();
    }
    bool IsSignedIn() const { return _player.has_value(); }
    // The reply then carries this account's login key.
    void SignIn(Account account) { _player = account; }

    Store& store;
    const WebForm form;
    // The stand-in's own address, ending in "/".
    const std::string baseUrl;
    // Unix seconds.
    const int now = static_cast<int>(Clock::UnixSeconds());
    SenderLimits& limits;
    // The sender's address as the connection tells it, all of loopback as one (SenderClassOf); empty for the
    // stand-in's own requests.
    const std::string address;

private:
    void _RequireKept(const Json& sent, const Json& kept, std::string_view name) const;
    [[noreturn]] static void _RefuseUnread(std::string_view name);

    std::optional<Account> _player;
};

}  // namespace Server
