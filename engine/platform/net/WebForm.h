#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform {

// The fields of a URL-encoded form or query, in order. A name may repeat.
class WebForm {
public:
    using Field = std::pair<std::string, std::string>;

    // Forgiving: empty pieces are skipped, and a piece without "=" has an empty value.
    static WebForm Parse(std::string_view encoded);

    void AddField(std::string name, std::string value) { _fields.emplace_back(std::move(name), std::move(value)); }
    // In decimal; a bool as 1 or 0.
    template <std::integral T>
    void AddField(std::string name, T value) {
        AddField(std::move(name), std::to_string(value));
    }
    template <class E>
        requires std::is_enum_v<E>
    void AddField(std::string name, E value) {
        AddField(std::move(name), static_cast<std::underlying_type_t<E>>(value));
    }

    const std::vector<Field>& Fields() const { return _fields; }
    // The last value of that name.
    std::optional<std::string> Find(std::string_view name) const;
    // "a=1&b=x+y"
    std::string Encode() const;

private:
    std::vector<Field> _fields;
};

}  // namespace Platform
