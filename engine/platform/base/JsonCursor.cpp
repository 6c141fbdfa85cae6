/*
 * Reads JSON in a single forward pass, holding two pointers into the caller's text rather than a
 * copy. Each read first passes white space and looks at the next character without taking it, then
 * checks the syntax as it moves over the value. Arrays and objects share a depth count and one
 * flag for the separators, so after each true from NextKey or NextItem the caller must read or
 * skip exactly one value. Text is checked only as far as the cursor has come, which is why
 * ExpectEnd belongs after the outermost value. Errors are thrown as DataError and nothing rewinds
 * the cursor.
 */
#include "platform/base/JsonCursor.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/base/Errors.h"

namespace Platform::Detail {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for anything that is not a hex digit, which the escape reader turns into an error.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The lead byte carries the length and the top bits, and each later byte carries six more. U+20AC
// takes three bytes: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, so E2 82 AC. Surrogates are not checked
// for here; _AppendEscape has already joined or refused them.
void AppendUtf8(std::string& into, std::uint32_t code) {
    if (code < 0x80) {
        into += static_cast<char>(code);
    } else if (code < 0x800) {
        into += static_cast<char>(0xC0 | (code >> 6));
        into += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        into += static_cast<char>(0xE0 | (code >> 12));
        into += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        into += static_cast<char>(0xF0 | (code >> 18));
        into += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        into += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        into += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `at` (no overlong forms, no surrogates, nothing past U+10FFFF),
// or 0.
int Utf8Length(const unsigned char* at, const unsigned char* end) {
    // Reads the lead without a bounds check, so `at` must be before `end`. An ASCII lead gives 0
    // as well, and ReadString therefore asks only about bytes from 0x80 up.
    const unsigned char lead = at[0];
    int length = 0;
    // Only the second byte has a range that depends on the lead. E0 80 would be an overlong form
    // and ED A0 would begin a surrogate, so both fail on these bounds.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must come before the continuation bytes are read, as the text may end in the middle of a
    // sequence.
    if (end - at < length) return 0;
    if (at[1] < low || at[1] > high) return 0;
    for (int i = 2; i < length; ++i) {
        if (at[i] < 0x80 || at[i] > 0xBF) return 0;
    }
    return length;
}

}  // namespace

// The text must outlive the cursor, which keeps only pointers into it.
JsonCursor::JsonCursor(std::string_view text) : _at(text.data()), _end(text.data() + text.size()) {
    if (text.starts_with("\xEF\xBB\xBF")) _at += 3;
}

void JsonCursor::_Fail(std::string_view reason) const {
    throw DataError("malformed JSON: " + std::string(reason), _line);
}

// The one place where lines are counted. That is enough because a raw line break inside a string
// is refused as a control character, and "\r\n" counts once, by its '\n'.
void JsonCursor::_SkipSpace() {
    while (_at != _end) {
        const char c = *_at;
        if (c == '\n') {
            ++_line;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            return;
        }
        ++_at;
    }
}

// Leaves the character in place, so calling it again is harmless. As it throws at the end of the
// text, callers may read *_at straight after it.
char JsonCursor::_Next() {
    _SkipSpace();
    if (_at == _end) _Fail("unexpected end of input");
    return *_at;
}

// Judges by the first character alone: "nul" is Null here and fails only in ReadNull.
JsonCursor::Kind JsonCursor::Peek() {
    switch (_Next()) {
        case 'n': return Kind::Null;
        case 't':
        case 'f': return Kind::Bool;
        case '"': return Kind::String;
        case '[': return Kind::Array;
        case '{': return Kind::Object;
        default:
            if (*_at == '-' || IsDigit(*_at)) return Kind::Number;
    }
    _Fail("unexpected character");
}

// Compares from the cursor as it stands, so the caller passes white space first. What follows the
// word is not looked at: in "nullx" the x is left for the next step to refuse.
void JsonCursor::_Expect(std::string_view word) {
    if (static_cast<std::size_t>(_end - _at) < word.size() || std::memcmp(_at, word.data(), word.size()) != 0)
        _Fail("invalid literal");
    _at += word.size();
}

void JsonCursor::ReadNull() {
    _Next();
    _Expect("null");
}

bool JsonCursor::ReadBool() {
    if (_Next() == 't') {
        _Expect("true");
        return true;
    }
    // Whatever did not start with 't' ends up here, so a value of another kind fails as an invalid
    // literal.
    _Expect("false");
    return false;
}

// Checks the JSON grammar by hand and converts afterwards, as the conversion functions accept
// forms that JSON does not, such as "1." with no digit after the point.
JsonCursor::Number JsonCursor::ReadNumber() {
    _Next();
    const char* start = _at;
    const char* at = _at;
    if (at != _end && *at == '-') ++at;
    if (at == _end || !IsDigit(*at)) _Fail("invalid number");
    // A leading zero stands alone. For "01" the number ends after the 0, and the 1 is refused by
    // whatever reads next, as neither a separator nor the end.
    if (*at == '0') {
        ++at;
    } else {
        while (at != _end && IsDigit(*at)) ++at;
    }
    bool isWhole = true;
    if (at != _end && *at == '.') {
        isWhole = false;
        ++at;
        if (at == _end || !IsDigit(*at)) _Fail("invalid number");
        while (at != _end && IsDigit(*at)) ++at;
    }
    if (at != _end && (*at == 'e' || *at == 'E')) {
        isWhole = false;
        ++at;
        if (at != _end && (*at == '+' || *at == '-')) ++at;
        if (at == _end || !IsDigit(*at)) _Fail("invalid number");
        while (at != _end && IsDigit(*at)) ++at;
    }
    _at = at;

    // With no fraction or exponent, the signed range is tried first, then the unsigned one:
    // 9223372036854775808 does not fit signed, so its bits are kept and isPastSigned is set.
    // 18446744073709551616 fits neither and goes on to be a double, while 1.0 is a double from the
    // start.
    if (isWhole) {
        std::int64_t signedValue = 0;
        if (std::from_chars(start, at, signedValue).ec == std::errc()) return {true, signedValue, 0};
        // As the parser does, a number past the signed range that fits 64 bits unsigned is kept by its bits.
        std::uint64_t unsignedValue = 0;
        if (*start != '-' && std::from_chars(start, at, unsignedValue).ec == std::errc())
            return {true, static_cast<std::int64_t>(unsignedValue), 0, true};
    }
    double real = 0;
    if (std::from_chars(start, at, real).ec != std::errc()) {
        // Out of range: what strtod gives, an infinity or a zero.
        real = std::strtod(std::string(start, at).c_str(), nullptr);
    }
    // Refuses 1e999, which became an infinity, but lets 1e-999 through as a zero.
    if (!std::isfinite(real)) _Fail("number overflow");
    return {false, 0, real};
}

void JsonCursor::_AppendEscape(std::string& into) {
    // At the backslash.
    if (_end - _at < 2) _Fail("unexpected end of input");
    const char kind = _at[1];
    _at += 2;
    switch (kind) {
        case '"': into += '"'; return;
        case '\\': into += '\\'; return;
        case '/': into += '/'; return;
        case 'b': into += '\b'; return;
        case 'f': into += '\f'; return;
        case 'n': into += '\n'; return;
        case 'r': into += '\r'; return;
        case 't': into += '\t'; return;
        case 'u': break;
        default: _Fail("invalid escape");
    }
    // Takes exactly four hex digits and moves past them. It is called a second time for the low
    // half of a surrogate pair.
    const auto hex = [this] {
        if (_end - _at < 4) _Fail("invalid escape");
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexValue(_at[i]);
            if (digit < 0) _Fail("invalid escape");
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        _at += 4;
        return code;
    };
    std::uint32_t code = hex();
    if (code >= 0xDC00 && code <= 0xDFFF) _Fail("a low surrogate stands alone");
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u') _Fail("a high surrogate stands alone");
        _at += 2;
        const std::uint32_t low = hex();
        if (low < 0xDC00 || low > 0xDFFF) _Fail("a high surrogate stands alone");
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(into, code);
}

// Replaces the content of `into`, so one string can serve for many reads. If it throws, `into`
// holds the part read so far.
void JsonCursor::ReadString(std::string& into) {
    if (_Next() != '"') _Fail("expected a text");
    ++_at;
    into.clear();
    while (true) {
        // A run of plain characters at once.
        const char* run = _at;
        while (_at != _end) {
            const auto c = static_cast<unsigned char>(*_at);
            // Stops at everything that needs a closer look: the closing quote, an escape, a
            // control character, or a byte that is not ASCII.
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++_at;
        }
        into.append(run, _at);
        if (_at == _end) _Fail("unexpected end of input");
        const auto c = static_cast<unsigned char>(*_at);
        if (c == '"') {
            ++_at;
            return;
        }
        if (c == '\\') {
            _AppendEscape(into);
        } else if (c < 0x20) {
            _Fail("a control character must be escaped");
        } else {
            const int length =
                Utf8Length(reinterpret_cast<const unsigned char*>(_at), reinterpret_cast<const unsigned char*>(_end));
            if (length == 0) _Fail("invalid UTF-8");
            into.append(_at, static_cast<std::size_t>(length));
            _at += length;
        }
    }
}

void JsonCursor::_Open() {
    // Also bounds the recursion of ReadValue and Skip, since both go through here for each level.
    if (_depth >= Json::MaxDepth) throw DataError("JSON is nested too deeply", _line);
    ++_depth;
    ++_at;
    _isFirstInside = true;
}

void JsonCursor::OpenObject() {
    if (_Next() != '{') _Fail("expected an object");
    _Open();
}

void JsonCursor::OpenArray() {
    if (_Next() != '[') _Fail("expected an array");
    _Open();
}

// Handles the closing bracket, the first entry and the later ones. A trailing comma is not refused
// here: in "[1,]" the comma is passed and true returned, and the read that follows fails at the
// ']'.
bool JsonCursor::_NextInside(char close, std::string_view expected) {
    const char c = _Next();
    if (c == close) {
        ++_at;
        --_depth;
        // The flag is shared by all levels. After the empty inner array of "[[],1]" it would still
        // be true, and the outer array would then not expect its comma.
        _isFirstInside = false;
        return false;
    }
    if (!std::exchange(_isFirstInside, false)) {
        if (c != ',') _Fail(expected);
        ++_at;
    }
    return true;
}

bool JsonCursor::NextKey(std::string& key) {
    if (!_NextInside('}', "expected ',' or '}'")) return false;
    ReadString(key);
    if (_Next() != ':') _Fail("expected ':'");
    ++_at;
    return true;
}

bool JsonCursor::NextItem() { return _NextInside(']', "expected ',' or ']'"); }

Json JsonCursor::ReadValue() {
    const Kind kind = Peek();
    // Taken after Peek has passed the white space and before the value is read, so a container
    // gets the line of its opening bracket, not of its end.
    const int line = _line;
    Json value;
    switch (kind) {
        case Kind::Null: ReadNull(); break;
        case Kind::Bool: value = Json(ReadBool()); break;
        case Kind::Number: {
            const Number number = ReadNumber();
            value = number.isInteger ? Json(number.integer) : Json(number.real);
            break;
        }
        case Kind::String: {
            std::string text;
            ReadString(text);
            value = Json(std::move(text));
            break;
        }
        case Kind::Array: {
            Json::Array items;
            OpenArray();
            while (NextItem()) items.push_back(ReadValue());
            value = Json(std::move(items));
            break;
        }
        case Kind::Object: {
            Json::Members members;
            OpenObject();
            std::string key;
            while (NextKey(key)) {
                // The key is moved from only once its value has been read. The next NextKey clears
                // it before filling it again. Repeated keys are all appended, in the order of the
                // text.
                Json member = ReadValue();
                members.emplace_back(std::move(key), std::move(member));
            }
            value = Json(std::move(members));
            break;
        }
    }
    value.SetLine(line);
    return value;
}

// Skipped text is checked as strictly as text that is read. Strings are decoded into a throwaway
// for that reason.
void JsonCursor::Skip() {
    switch (Peek()) {
        case Kind::Null: ReadNull(); return;
        case Kind::Bool: ReadBool(); return;
        case Kind::Number: ReadNumber(); return;
        case Kind::String: {
            std::string text;
            ReadString(text);
            return;
        }
        case Kind::Array:
            OpenArray();
            while (NextItem()) Skip();
            return;
        case Kind::Object: {
            OpenObject();
            std::string key;
            while (NextKey(key)) Skip();
            return;
        }
    }
}

void JsonCursor::ExpectEnd() {
    _SkipSpace();
    if (_at != _end) _Fail("unexpected text after the value");
}

}  // namespace Platform::Detail
