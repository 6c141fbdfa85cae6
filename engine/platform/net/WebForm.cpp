/*
 * Turns "a=1&b=x+y" text into a list of fields and back. Parse splits before it unescapes, and
 * Encode escapes before it joins, so a "&" or "=" within a value survives the round trip.
 */
#include "platform/net/WebForm.h"

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/net/Url.h"

namespace Platform {

WebForm WebForm::Parse(std::string_view encoded) {
    WebForm form;
    for (const std::string& piece : Strings::Split(encoded, '&')) {
        if (piece.empty()) continue;
        const std::size_t equals = piece.find('=');
        // Only the first "=" divides: "a=b=c" gives "a" and "b=c".
        form.AddField(Url::Unescape(piece.substr(0, equals)),
                      equals == piece.npos ? "" : Url::Unescape(piece.substr(equals + 1)));
    }
    return form;
}

std::optional<std::string> WebForm::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields.rbegin(), _fields.rend(), name, &Field::first);
    return found == _fields.rend() ? std::nullopt : std::optional(found->second);
}

std::string WebForm::Encode() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : _fields) pairs.push_back(Url::Escape(name) + '=' + Url::Escape(value));
    return Strings::Join(pairs, "&");
}

}  // namespace Platform
