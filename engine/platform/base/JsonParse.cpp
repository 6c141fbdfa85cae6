/*
 * Builds a Json tree from the events of nlohmann's SAX parser. The parser pulls characters through
 * CountingIterator, which notes lines in a Position that Builder reads to stamp each value.
 * Builder keeps a stack of open containers, and a finished value goes into the top one or, when
 * none is open, becomes the result. Syntax errors and excessive depth leave as DataError.
 */
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/base/Errors.h"
#include "platform/base/Json.h"

namespace Platform {

namespace {

// The parser reports no positions, so its input counts the lines.
struct Position {
    int line = 1;
    // The line of the last character that was not white space: a number is only known to have ended
    // once the character after it has been read.
    int tokenLine = 1;
};

struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        // Counts the character being left. After "7\n" the line has moved on but tokenLine has
        // not, so the 7 keeps its own line.
        if (*at == '\n') ++position->line;
        // The cast matters where char is signed: bytes of UTF-8 text would be negative and pass
        // for white space.
        if (static_cast<unsigned char>(*at) > ' ') position->tokenLine = position->line;
        ++at;
        return *this;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }

    const char* at;
    // A pointer, so that the parser's copies of the iterator all count into the same Position.
    Position* position;
};

// The member names are the parser's.
class Builder {
public:
    explicit Builder(const Position& position) : _position(position) {}

    bool null() { return _Add(Json(), _position.tokenLine); }
    bool boolean(bool value) { return _Add(value, _position.tokenLine); }
    bool number_integer(std::int64_t value) { return _Add(value, _position.tokenLine); }
    bool number_unsigned(std::uint64_t value) { return _Add(value, _position.tokenLine); }
    bool number_float(double value, const std::string&) { return _Add(value, _position.tokenLine); }
    bool string(std::string& value) { return _Add(value, _position.tokenLine); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return _Open(true); }
    bool start_array(std::size_t) { return _Open(false); }
    bool end_object() { return _Close(); }
    bool end_array() { return _Close(); }

    // Adds the member with a null placeholder, which the value's own event then fills through
    // _Add.
    bool key(std::string& name) {
        _open.back().members.emplace_back(name, Json());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The parser's message goes on to quote the input, which may be a secret.
        std::string_view reason = error.what();
        // The quoted input is cut off before the dash is looked for, as it might contain " - "
        // itself. "... while parsing value - invalid literal; last read: 'x'" becomes "invalid
        // literal".
        reason = reason.substr(0, reason.find("; last read"));
        if (const std::size_t dash = reason.find(" - "); dash != reason.npos) reason.remove_prefix(dash + 3);
        throw DataError("malformed JSON: " + std::string(reason), _position.tokenLine);
    }

    Json result;

private:
    struct Container {
        bool isObject;
        int line;
        Json::Members members;
        Json::Array items;
    };

    bool _Open(bool isObject) {
        // The size counts the containers already open, so MaxDepth levels pass and one more
        // throws.
        if (_open.size() >= Json::MaxDepth) throw DataError("JSON is nested too deeply", _position.tokenLine);
        _open.push_back({.isObject = isObject, .line = _position.tokenLine});
        return true;
    }

    bool _Close() {
        // The container must leave the stack before _Add, which would otherwise put it into
        // itself. It gets the line where it opened.
        Container closed = std::move(_open.back());
        _open.pop_back();
        return _Add(closed.isObject ? Json(std::move(closed.members)) : Json(std::move(closed.items)), closed.line);
    }

    bool _Add(Json value, int line) {
        value.SetLine(line);
        if (_open.empty()) {
            result = std::move(value);
        } else if (_open.back().isObject) {
            _open.back().members.back().second = std::move(value);
        } else {
            _open.back().items.push_back(std::move(value));
        }
        return true;
    }

    const Position& _position;
    std::vector<Container> _open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    // Declared before the builder, which keeps a reference to it.
    Position position;
    Builder builder(position);
    nlohmann::json::sax_parse(CountingIterator{text.begin(), &position}, CountingIterator{text.end(), &position},
                              &builder);
    return std::move(builder.result);
}

}  // namespace Platform
