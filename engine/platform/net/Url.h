#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Url {

// For a form or query value: a space becomes "+", and all but letters, digits and "-._~" becomes %XX.
std::string Escape(std::string_view text);
// The reverse. A malformed escape stands as it is.
std::string Unescape(std::string_view text);
// For a path: "/" stands, and a space becomes %20.
std::string EscapePath(std::string_view path);

// What precedes the first ":", as written; empty when that is no scheme.
std::string Scheme(std::string_view url);
// What follows the scheme's ":", without the "#" fragment.
std::string SchemeSpecificPart(std::string_view url);
// A well-formed http or https address.
bool IsWeb(std::string_view url);
// "scheme://host:port" of a well-formed http or https address, in lower case and with the scheme's own port
// written out, so two addresses of one server compare equal; empty for any other.
std::string Origin(std::string_view url);
// The address that a link on the page `base` leads to.
std::optional<std::string> Resolve(const std::string& base, const std::string& link);

}  // namespace Platform::Url
