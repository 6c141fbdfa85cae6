/*
 * Both functions treat the mark as a delimiter: one swaps each marked part for the given name, the
 * other only strips the marks.
 */
#include "data/user/NamePattern.h"

namespace MrlApp::Types {

namespace {

constexpr std::string_view Mark = "#";

}  // namespace

std::string FillNamePattern(std::string_view pattern, std::string_view givenName) {
    std::string name;
    for (std::size_t open; (open = pattern.find(Mark)) != pattern.npos;) {
        // A marked part has at least one character.
        const std::size_t close = pattern.find(Mark, open + 2);
        if (close == pattern.npos) break;
        name.append(pattern.substr(0, open)).append(givenName);
        // Drops everything up to the closing mark, so "#Pip# the Brave" leaves " the Brave" for
        // the final append.
        pattern.remove_prefix(close + 1);
    }
    return name.append(pattern);
}

std::string RemoveNameMarks(std::string_view pattern) { return Strings::Replace(pattern, Mark, ""); }

}  // namespace MrlApp::Types
