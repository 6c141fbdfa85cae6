/*
 * Rebuilds an enum's names and values from the text of its member list, then answers lookups by
 * scanning them in declared order. Where members share a value, the first one is found.
 */
#include "platform/base/Enum.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Strings.h"

namespace Platform {

namespace {

std::int64_t ParseLiteral(std::string literal) {
    std::erase_if(literal, [](char c) { return c == ' ' || c == '\''; });
    std::size_t used = 0;
    // Base 0 accepts prefixes, so 0x10 is 16 and 010 is 8. An expression such as 1 << 3 stops the
    // parse after the 1 and is refused below.
    const std::int64_t value = std::stoll(literal, &used, 0);
    if (used != literal.size()) throw std::logic_error("a named enum's value must be a plain number: " + literal);
    return value;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view members) {
    std::int64_t next = 0;
    for (const std::string& member : Strings::Split(members, ',')) {
        const std::vector<std::string> sides = Strings::Split(member, '=');
        std::string name = Strings::Trim(sides[0]);
        // A trailing comma leaves an empty piece, which must not use up a value.
        if (name.empty()) continue;
        if (sides.size() > 1) next = ParseLiteral(sides[1]);
        // Counts on as the language does: "Spring = 1, Summer" gives 1 and 2.
        _members.push_back({std::move(name), next++});
    }
}

const EnumInfo::Member* EnumInfo::Find(std::int64_t value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? nullptr : &*found;
}

const EnumInfo::Member* EnumInfo::Find(std::string_view name, bool ignoreCase) const {
    const auto found = std::ranges::find_if(_members, [&](const Member& member) {
        return ignoreCase ? Strings::EqualsIgnoreCase(member.name, name) : member.name == name;
    });
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumInfo::NameOf(std::int64_t value) const {
    const Member* member = Find(value);
    return member ? member->name : std::to_string(value);
}

}  // namespace Platform
