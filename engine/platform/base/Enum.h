/*
 * Gives enums names at run time by declaring each one together with a function that returns its
 * member list as text. EnumInfo parses that text once per enum type, on first use, and the
 * templates at the end convert between values and names through the shared table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// An enum class whose member names are known at run time. Values are integer literals or left out:
//     NAMED_ENUM(Season, std::uint8_t, Spring = 1, Summer, Autumn, Winter);
#define NAMED_ENUM(Name, Underlying, ...)                                             \
    enum class Name : Underlying { __VA_ARGS__ };                                     \
    [[maybe_unused]] constexpr const char* EnumMembers(Name) { return #__VA_ARGS__; } \
    static_assert(true)

// The same, inside a class.
#define NAMED_MEMBER_ENUM(Name, Underlying, ...)                                             \
    enum class Name : Underlying { __VA_ARGS__ };                                            \
    [[maybe_unused]] friend constexpr const char* EnumMembers(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace Platform {

// EnumMembers is found through the enum's own namespace or, for one inside a class, through the
// friend function.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumMembers(value); };

class EnumInfo {
public:
    struct Member {
        std::string name;
        std::int64_t value;
    };

    explicit EnumInfo(std::string_view members);

    template <NamedEnum E>
    static const EnumInfo& Of() {
        // E{} only selects the overload; its value is not used. The table lives until the program
        // ends, so pointers from Find stay valid.
        static const EnumInfo info(EnumMembers(E{}));
        return info;
    }

    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(std::int64_t value) const;
    const Member* Find(std::string_view name, bool ignoreCase) const;
    std::string NameOf(std::int64_t value) const;

private:
    std::vector<Member> _members;
};

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// The first member with that value, or else the value in decimal.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfo::Of<E>().NameOf(static_cast<std::int64_t>(value));
}

// Gives nothing for an unknown name. The decimal text that EnumName falls back to is not read
// back: "9" matches no member.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const auto* member = EnumInfo::Of<E>().Find(name, ignoreCase);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

// Values come in declared order, and one shared by two members appears twice.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumInfo::Of<E>().Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace Platform
