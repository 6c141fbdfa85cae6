#include "server/Request.h"

namespace Server {

namespace {

template <class T>
T Required(std::optional<T> value, std::string_view name) {
    if (!value) Refuse(ResponseCode::Input_data_fault, fmt::format("the field {} is missing or malformed", name));
    return *value;
}

}  // namespace

void Refuse(ResponseCode code, const std::string& message) { throw Refusal(code, message); }

Request::Request(Store& store, WebForm form, std::string baseUrl, SenderLimits& limits, std::string address)
    : store(store),
      form(std::move(form)),
      baseUrl(std::move(baseUrl)),
      limits(limits),
      address(SenderClassOf(address)) {}

std::string Request::Text(std::string_view name) const { return Required(form.Find(name), name); }

std::int64_t Request::Int64(std::string_view name) const { return Required(Strings::ParseInt64(Text(name)), name); }

int Request::Int(std::string_view name) const { return Required(Strings::ParseInt(Text(name)), name); }

std::vector<int> Request::IntList(std::string_view name, char separator) const {
    const std::string text = Text(name);
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string& piece : Strings::Split(text, separator)) {
        numbers.push_back(Required(Strings::ParseInt(piece), name));
    }
    return numbers;
}

Json Request::JsonValue(std::string_view name) const {
    try {
        return Json::Parse(Text(name));
    } catch (const DataError&) {
        // The parser's words would quote the sender's text back.
        Refuse(ResponseCode::Input_data_fault, fmt::format("the field {} is no JSON", name));
    }
}

void Request::_RequireKept(const Json& sent, const Json& kept, std::string_view name) const {
    if (sent.IsNumber() && kept.IsInteger()) {
        if (!sent.IsInteger() || sent.AsInteger() != kept.AsInteger())
            Refuse(ResponseCode::Input_data_fault, fmt::format("the field {} holds a number out of range", name));
    } else if (sent.IsObject() && kept.IsObject()) {
        for (const auto& [key, value] : sent.Entries()) {
            if (const Json* keptValue = kept.Find(key)) _RequireKept(value, *keptValue, name);
        }
    } else if (sent.IsArray() && kept.IsArray() && sent.Items().size() == kept.Items().size()) {
        for (std::size_t i = 0; i < sent.Items().size(); ++i) _RequireKept(sent.Items()[i], kept.Items()[i], name);
    }
}

void Request::_RefuseUnread(std::string_view name) {
    // The reader's words would quote the sender's number back.
    Refuse(ResponseCode::Input_data_fault, fmt::format("the field {} holds a value that its record cannot", name));
}

std::string Request::TextOr(std::string_view name, std::string fallback) const {
    const std::string text = form.Find(name).value_or("");
    return text.empty() ? fallback : text;
}

int Request::IntOr(std::string_view name, int fallback) const { return TextOr(name).empty() ? fallback : Int(name); }

Account Request::Player() const {
    if (!_player) Refuse(ResponseCode::SvkeyError, "the login key is not valid");
    return *_player;
}

}  // namespace Server
