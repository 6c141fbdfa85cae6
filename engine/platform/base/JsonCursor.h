#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/Json.h"

namespace Platform::Detail {

// Walks JSON text value by value, so that a record can be read from it with no tree in between. It accepts what
// Json::Parse accepts and throws DataError, with the line, where that would.
class JsonCursor {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // A number as Json::Parse would keep it: a whole number that fits 64 bits, or else a finite double.
    struct Number {
        bool isInteger;
        std::int64_t integer;
        double real;
        // A whole number past the signed range, kept by its bits in `integer`.
        bool isPastSigned = false;

        double AsDouble() const { return isInteger ? static_cast<double>(integer) : real; }
    };

    // A byte order mark at the start is passed over, as the parser does.
    explicit JsonCursor(std::string_view text);

    // What the next value is; malformed text throws.
    Kind Peek();

    void ReadNull();
    bool ReadBool();
    Number ReadNumber();
    void ReadString(std::string& into);
    // The value as a tree, with its lines.
    Json ReadValue();
    void Skip();

    // An object's members: Open, then NextKey until it is false, reading or skipping each value.
    void OpenObject();
    bool NextKey(std::string& key);
    // An array's items: Open, then NextItem until it is false, reading or skipping each.
    void OpenArray();
    bool NextItem();

    // Only white space may follow the value.
    void ExpectEnd();

    int Line() const { return _line; }

private:
    void _SkipSpace();
    char _Next();
    void _Expect(std::string_view word);
    void _Open();
    // Past the separator to the next member or item; false, and out of it, at its end.
    bool _NextInside(char close, std::string_view expected);
    [[noreturn]] void _Fail(std::string_view reason) const;
    void _AppendEscape(std::string& into);

    const char* _at;
    const char* _end;
    int _line = 1;
    int _depth = 0;
    // Whether the array or object just opened has had no item yet.
    bool _isFirstInside = false;
};

}  // namespace Platform::Detail
