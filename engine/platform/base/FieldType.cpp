/*
 * Reads, writes and copies record fields through type descriptors that reach a value by untyped
 * pointer. Reading takes either a Json tree or a text cursor; the cursor path falls back to the
 * tree where it has no direct route. Container and record descriptors call the descriptors of
 * their elements or fields, so one call on the outer type walks the whole value. The context
 * decides what a misfit does: a strict one throws with the line, a forgiving one mostly returns
 * false, except that numbers an integer cannot hold still throw.
 */
#include "platform/base/FieldType.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/base/JsonCursor.h"
#include "platform/base/Strings.h"

namespace Platform {

// The plain context knows no names: a strict read throws, a forgiving one gets null, so links read
// through ReadObjectText end up empty.
Ref<Object> ReadContext::Resolve(const Json& name, const ObjectKind&) {
    if (isStrict) throw DataError("nothing can be named here: " + name.Dump(), name.Line());
    return nullptr;
}

// Fields are remembered by their distance from the record's start, not by address, so the marks
// stay true when they are copied to another record of the same type.
int WireRecord::_OffsetOf(const void* field) const {
    return static_cast<int>(static_cast<const char*>(field) - reinterpret_cast<const char*>(this));
}

void WireRecord::MarkPresent(const void* field) {
    // Reserving again does nothing once the room exists, so a record allocates on its first mark
    // and not again until the seventeenth.
    constexpr std::size_t UsualFieldCount = 16;
    _presentOffsets.reserve(UsualFieldCount);
    _presentOffsets.push_back(_OffsetOf(field));
}

// A field marked twice, as by a repeated key, still counts as present once or more.
bool WireRecord::_Has(const void* field) const { return std::ranges::count(_presentOffsets, _OffsetOf(field)) > 0; }

// Keeps the pointer to the names, not a copy, so that text must outlive the list. Names and fields
// are appended in the same call order, which is what lets Names() line up with Fields() by index.
void FieldList::_Add(const char* names, std::initializer_list<Field> fields) {
    // A record is listed each time it is read, written or copied: room for its bases' fields is made at once.
    constexpr std::size_t UsualLists = 4, UsualFields = 24;
    if (_nameLists.empty()) {
        _nameLists.reserve(UsualLists);
        _fields.reserve(std::max(UsualFields, fields.size()));
    }
    _nameLists.push_back(names);
    _fields.insert(_fields.end(), fields);
}

// Splits lists such as "a, b" into words in the order they were added; entry i names field i, and
// the record code below relies on that.
std::vector<std::string> FieldList::Names() const {
    std::vector<std::string> names;
    for (const char* list : _nameLists) {
        for (std::string& name : Strings::Words(Strings::Replace(list, ",", " "))) {
            // A trailing underscore is dropped, so "default_" is read and written as "default"; a
            // lone "_" stays.
            if (name.size() > 1 && name.ends_with('_')) name.pop_back();
            names.push_back(std::move(name));
        }
    }
    return names;
}

// The fallback for types without a direct text path. ReadValue consumes the whole value before
// Read judges it, so the cursor has moved on even when the result is false.
bool FieldType::ReadText(Detail::JsonCursor& cursor, void* value, ReadContext& context) const {
    return Read(cursor.ReadValue(), value, context);
}

void FieldType::WriteText(const void* value, std::string& out) const { Write(value).DumpTo(out); }

namespace Detail {

namespace {

// The way out of every Read for a value that does not fit.
bool Reject(const Json& json, const ReadContext& context, std::string_view expected) {
    // In a forgiving read the false returned here travels up as the result of Read, so callers can
    // end with `return Reject(...)` in both modes.
    if (!context.isStrict) return false;
    throw DataError(fmt::format("expected {}, not {}", expected, Utf8::Substring(json.Dump(), 0, 60)), json.Line());
}

// An array as it is, and in a written source also a text with commas or spaces, or one lone record.
const Json::Array* ItemsOf(const Json& json, const ReadContext& context, Json::Array& storage) {
    // The result points either into `json` or into `storage`, so both must outlive its use.
    if (json.IsArray()) return &json.Items();
    if (!context.isStrict) return nullptr;
    if (json.IsString()) {
        const std::string& text = json.AsString();
        // A comma anywhere switches the separator: "1 2 3" gives three items, while "a b, c d"
        // gives "a b" and "c d". Each piece takes the line of the whole text so that later errors
        // can still name it.
        for (const std::string& piece :
             Strings::Contains(text, ",") ? Strings::Split(text, ',') : Strings::Words(text)) {
            storage.emplace_back(Strings::Trim(piece)).SetLine(json.Line());
        }
    } else {
        // Any other single value becomes a list of one, so a strict source may write 5 where [5]
        // is meant.
        storage.push_back(json);
    }
    return &storage;
}

// Text counts as a number only in a strict read; a forgiving read of "2.5" yields nothing.
std::optional<double> NumberOf(const Json& json, const ReadContext& context) {
    if (json.IsNumber()) return json.AsDouble();
    return context.isStrict && json.IsString() ? Strings::ParseDouble(json.AsString()) : std::nullopt;
}

// At least `required` numbers; the floats after them keep their values.
bool ReadFloats(const Json& json, const ReadContext& context, std::initializer_list<float*> floats,
                std::size_t required) {
    Json::Array storage;
    const Json::Array* items = ItemsOf(json, context, storage);
    if (!items || items->size() < required || items->size() > floats.size()) return false;
    // Every item is checked before the first float is written, so a bad third number cannot leave
    // the first two changed.
    if (!std::ranges::all_of(*items, [&](const Json& item) { return NumberOf(item, context).has_value(); }))
        return false;
    for (std::size_t i = 0; i < items->size(); ++i) {
        *floats.begin()[i] = static_cast<float>(*NumberOf((*items)[i], context));
    }
    return true;
}

bool ReadValue(const Json& json, bool& value, const ReadContext& context) {
    if (json.IsBool()) {
        value = json.AsBool();
    } else if (json.IsInteger()) {
        // Any integer but 0 is true; a number with a fraction falls through to the refusal.
        value = json.AsInteger() != 0;
    } else if (context.isStrict && (json.AsString() == "true" || json.AsString() == "false")) {
        value = json.AsString() == "true";
    } else {
        return Reject(json, context, "true or false");
    }
    return true;
}

template <std::floating_point Real>
bool ReadValue(const Json& json, Real& value, const ReadContext& context) {
    const auto number = NumberOf(json, context);
    if (!number) return Reject(json, context, "a number");
    value = static_cast<Real>(*number);
    return true;
}

bool ReadValue(const Json& json, std::string& value, const ReadContext& context) {
    if (!json.IsString()) return Reject(json, context, "a text");
    value = json.AsString();
    return true;
}

bool ReadValue(const Json& json, Json& value, const ReadContext&) {
    value = json;
    return true;
}

bool ReadValue(const Json& json, Vec2& value, const ReadContext& context) {
    return ReadFloats(json, context, {&value.x, &value.y}, 2) || Reject(json, context, "two numbers");
}

bool ReadValue(const Json& json, Vec3& value, const ReadContext& context) {
    // Two numbers are enough, and z then keeps the value it had before the read.
    return ReadFloats(json, context, {&value.x, &value.y, &value.z}, 2) ||
           Reject(json, context, "two or three numbers");
}

bool ReadValue(const Json& json, Rect& value, const ReadContext& context) {
    return ReadFloats(json, context, {&value.x, &value.y, &value.width, &value.height}, 4) ||
           Reject(json, context, "x, y, width and height");
}

bool ReadValue(const Json& json, Color& value, const ReadContext& context) {
    // A text that parses as a colour wins. Otherwise three or four numbers are tried, and with
    // three the alpha stays as it was.
    if (const auto parsed = Color::Parse(json.AsString())) {
        value = *parsed;
        return true;
    }
    return ReadFloats(json, context, {&value.r, &value.g, &value.b, &value.a}, 3) || Reject(json, context, "a colour");
}

// Serves the types that Json converts from directly; the overloads below are preferred for their
// own types because a non-template wins over a template.
template <class T>
Json WriteValue(const T& value) {
    return value;
}
Json WriteValue(const Vec2& value) { return Json::Array{value.x, value.y}; }
Json WriteValue(const Vec3& value) { return Json::Array{value.x, value.y, value.z}; }
Json WriteValue(const Rect& value) { return Json::Array{value.x, value.y, value.width, value.height}; }
Json WriteValue(const Color& value) { return Json::Array{value.r, value.g, value.b, value.a}; }

// The whole number that a real stands for: none when it has a fraction or lies past 64 bits.
std::optional<std::int64_t> WholeOf(double real) {
    // This must come before the cast, which is undefined for values outside 64 bits. 3.0 gives 3
    // and 2.5 gives none; NaN fails the first comparison and infinity the second.
    if (std::trunc(real) != real || std::abs(real) >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(real);
}

// A refused number, named by the keys that lead to it as the records around it pass it on.
class MisfitNumber : public DataError {
public:
    // The base class is built first and composes its message from the strings before the members
    // move them away.
    MisfitNumber(std::string path, std::string detail, int line)
        : DataError(path.empty() ? detail : path + ": " + detail, line),
          _path(std::move(path)),
          _detail(std::move(detail)) {}

    // Adds one key in front and throws a new error. A bad "count" inside "item" is first named
    // "count", then "item.count" by the record around it. Lists and maps do not catch it, so their
    // indexes and keys are missing from the path.
    [[noreturn]] void ThrowWithin(std::string_view key) const {
        throw MisfitNumber(_path.empty() ? std::string(key) : fmt::format("{}.{}", key, _path), _detail, Line());
    }

private:
    std::string _path, _detail;
};

// Read forgivingly, a number that its integer field cannot hold as it is would pass for another one (a count of
// 65541 as 5, of -2^31 in a short as 0, 2.5 as 2), so it is refused like malformed text, not passed over as unusable.
[[noreturn]] void RefuseNumber(std::string_view number, int size, bool isSigned, int line) {
    throw MisfitNumber({},
                       fmt::format("expected a whole number that fits {} {} bits, not {}", 8 * size,
                                   isSigned ? "signed" : "unsigned", number),
                       line);
}

std::optional<std::int64_t> IntegerOf(const Json& json, const ReadContext& context, const EnumInfo* names, int size,
                                      bool isSigned) {
    // Integers pass through unchecked here; whether they fit the field is for the caller to
    // decide.
    if (json.IsInteger()) return json.AsInteger();
    if (!context.isStrict) {
        if (json.IsBool()) return json.AsBool();
        if (!json.IsNumber()) return std::nullopt;
        // A real such as 3.0 is accepted as 3, but 2.5 throws at once instead of returning none,
        // which would only make the field be skipped.
        const auto whole = WholeOf(json.AsDouble());
        if (!whole) RefuseNumber(json.Dump(), size, isSigned, json.Line());
        return whole;
    }
    if (names) {
        // The exact spelling is tried over all members first, so names that differ only in case
        // stay distinguishable; only then is case ignored.
        for (const bool ignoreCase : {false, true}) {
            if (const auto* member = names->Find(json.AsString(), ignoreCase)) return member->value;
        }
    }
    // Strict text that is no member name may still be the number itself, such as "12".
    return Strings::ParseInt64(json.AsString());
}

std::string OneOf(const EnumInfo& info) {
    std::vector<std::string> names;
    for (const auto& member : info.Members()) names.push_back(member.name);
    return "one of " + Strings::Join(names, ", ");
}

// What is left of the number in an integer of that size.
std::int64_t Wrap(std::int64_t number, int size, bool isSigned) {
    // Shifts the number's low bytes to the top and back down, which fills the rest with sign bits
    // or zeros. 65541 in 2 bytes shifts by 48 and comes back as 5; 200 in 1 signed byte comes back
    // as -56. A number fits exactly when it returns unchanged, and 8 bytes shift by 0, so
    // everything passes.
    const int unused = 64 - 8 * size;
    const std::uint64_t raised = static_cast<std::uint64_t>(number) << unused;
    return isSigned ? static_cast<std::int64_t>(raised) >> unused : static_cast<std::int64_t>(raised >> unused);
}

// The field pointers belong to this one record and are listed anew on each call, while the names
// are kept in the type after the first. A record type must therefore report the same fields in the
// same order every time, or names[i] would no longer belong to field i.
FieldList FieldsOf(const RecordType& type, const void* record) {
    FieldList fields;
    type.list(const_cast<void*>(record), fields);
    if (type.names.empty()) type.names = fields.Names();
    return fields;
}

// Keys mostly come in the fields' order, so the search starts at `hint`.
std::optional<std::size_t> IndexOf(const std::vector<std::string>& names, std::string_view key, std::size_t hint) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Wraps around, so a hint equal to the size starts at 0 and keys out of order are still
        // found after a full turn. With no names the loop never runs, which also avoids a
        // remainder by zero.
        const std::size_t index = (hint + i) % names.size();
        if (names[index] == key) return index;
    }
    return std::nullopt;
}

template <class Use>
void Visit(const ListType& type, const void* list, std::size_t index, Use use) {
    // Carries a capturing lambda through a plain function pointer: its address travels as the
    // state and is cast back inside. `use` lives on this stack frame, so the pointer is good only
    // until visit returns.
    type.visit(const_cast<void*>(list), index, &use,
               [](void* element, void* state) { (*static_cast<Use*>(state))(element); });
}

}  // namespace

Json ParseObject(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.IsObject()) throw DataError("expected a JSON object", json.Line());
    return json;
}

void ReadObjectText(std::string_view text, const FieldType& type, void* record) {
    JsonCursor cursor(text);
    // Text that is valid JSON but no object is still read to its end, which gives the error a
    // line.
    if (cursor.Peek() != JsonCursor::Kind::Object) {
        const Json json = cursor.ReadValue();
        cursor.ExpectEnd();
        throw DataError("expected a JSON object", json.Line());
    }
    ReadContext forgiving;
    type.ReadText(cursor, record, forgiving);
    // Anything after the closing brace is checked only now, when the record has already been
    // filled.
    cursor.ExpectEnd();
}

// Throws in a forgiving read too, since a key that is no number has no place in a map keyed by
// integers or enums.
std::int64_t ParseMapKey(const std::string& key) {
    const auto number = Strings::ParseInt64(key);
    if (!number) throw DataError(fmt::format("expected a number as key, not \"{}\"", key));
    return *number;
}

template <class T>
bool PlainType<T>::Read(const Json& json, void* value, ReadContext& context) const {
    return ReadValue(json, *static_cast<T*>(value), context);
}

template <class T>
bool PlainType<T>::ReadText(JsonCursor& cursor, void* value, ReadContext& context) const {
    using Kind = JsonCursor::Kind;
    // Peeking first lets a value of the expected kind be read without a tree. Whatever the kind,
    // each path below has to move the cursor past exactly one value, or the record around it would
    // lose its place.
    const Kind kind = cursor.Peek();
    if constexpr (std::is_same_v<T, bool>) {
        if (kind == Kind::Bool) {
            *static_cast<bool*>(value) = cursor.ReadBool();
            return true;
        }
        if (kind == Kind::Number) {
            // Only a whole number stands for a bool.
            const JsonCursor::Number number = cursor.ReadNumber();
            // 2.5 has been consumed by now, so it is reported as unusable with the flag unchanged.
            if (number.isInteger) *static_cast<bool*>(value) = number.integer != 0;
            return number.isInteger;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (kind == Kind::Number) {
            *static_cast<T*>(value) = static_cast<T>(cursor.ReadNumber().AsDouble());
            return true;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (kind == Kind::String) {
            cursor.ReadString(*static_cast<std::string*>(value));
            return true;
        }
    } else {
        // Json, the vectors, Color and Rect have no direct path and go through the tree.
        return FieldType::ReadText(cursor, value, context);
    }
    // A strict source may give text for a number or a bool, which the tree version knows how to
    // convert or refuse.
    if (context.isStrict) return FieldType::ReadText(cursor, value, context);
    cursor.Skip();
    return false;
}

template <class T>
Json PlainType<T>::Write(const void* value) const {
    return WriteValue(*static_cast<const T*>(value));
}

template <class T>
void PlainType<T>::WriteText(const void* value, std::string& out) const {
    if constexpr (std::is_same_v<T, std::string>) {
        Json::DumpString(*static_cast<const std::string*>(value), out);
    } else {
        Write(value).DumpTo(out);
    }
}

template <class T>
void PlainType<T>::Copy(const void* from, void* to, CopyContext&) const {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
}

// The member templates are defined in this source file, so each type that Describe hands out as a
// PlainType has to be instantiated here to link. A further type also needs a ReadValue overload
// and a place in Describe's static_assert.
template struct PlainType<bool>;
template struct PlainType<float>;
template struct PlainType<double>;
template struct PlainType<std::string>;
template struct PlainType<Json>;
template struct PlainType<Vec2>;
template struct PlainType<Vec3>;
template struct PlainType<Color>;
template struct PlainType<Rect>;

static_assert(std::endian::native == std::endian::little, "integers are copied by their low bytes");

bool IntegerType::Read(const Json& json, void* value, ReadContext& context) const {
    const auto number = IntegerOf(json, context, names, size, isSigned);
    if (!number) return Reject(json, context, names && context.isStrict ? OneOf(*names) : "a whole number");
    // Both modes throw for a number out of range, but only the forgiving error is a MisfitNumber
    // that gathers the path of keys.
    if (Wrap(*number, size, isSigned) != *number) {
        if (!context.isStrict) RefuseNumber(json.Dump(), size, isSigned, json.Line());
        return Reject(json, context,
                      fmt::format("a number that fits {} {} bits", 8 * size, isSigned ? "signed" : "unsigned"));
    }
    // The low bytes come first in memory, so copying `size` bytes of the 64-bit number stores just
    // the part that the field holds, already known to equal the whole.
    std::memcpy(value, &*number, size);
    return true;
}

bool IntegerType::ReadText(JsonCursor& cursor, void* value, ReadContext& context) const {
    // Enum names and numbers given as text are handled by the tree version alone.
    if (context.isStrict) return FieldType::ReadText(cursor, value, context);
    std::int64_t number = 0;
    switch (cursor.Peek()) {
        case JsonCursor::Kind::Number: {
            // Taken before reading, because the cursor may stand on a later line afterwards.
            const int line = cursor.Line();
            const JsonCursor::Number read = cursor.ReadNumber();
            const auto whole = read.isInteger ? std::optional(read.integer) : WholeOf(read.real);
            // Past the signed range, only a field of 64 unsigned bits holds a whole number.
            const bool fits =
                whole && (read.isPastSigned ? size == 8 && !isSigned : Wrap(*whole, size, isSigned) == *whole);
            if (!fits) {
                // Past the signed range `integer` carries the bits of an unsigned number, so the
                // cast is needed to show the value as it was written instead of a negative one.
                RefuseNumber(read.isPastSigned ? std::to_string(static_cast<std::uint64_t>(read.integer))
                             : read.isInteger  ? std::to_string(read.integer)
                                               : fmt::format("{}", read.real),
                             size, isSigned, line);
            }
            number = *whole;
            break;
        }
        case JsonCursor::Kind::Bool: number = cursor.ReadBool() ? 1 : 0; break;
        // Null, text, arrays and objects leave the field unchanged and are stepped over.
        default: cursor.Skip(); return false;
    }
    std::memcpy(value, &number, size);
    return true;
}

Json IntegerType::Write(const void* value) const {
    // Starts at zero because fewer than 8 bytes may be copied in. A short of -2 arrives as 65534,
    // and Wrap restores its sign.
    std::int64_t number = 0;
    std::memcpy(&number, value, size);
    return Wrap(number, size, isSigned);
}

void IntegerType::WriteText(const void* value, std::string& out) const {
    std::int64_t number = 0;
    std::memcpy(&number, value, size);
    // The longest 64-bit number, with its minus sign, takes 20 characters, so the conversion
    // cannot run out of room.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), Wrap(number, size, isSigned));
    out.append(digits.data(), written.ptr);
}

void IntegerType::Copy(const void* from, void* to, CopyContext&) const { std::memcpy(to, from, size); }

bool RecordType::Read(const Json& json, void* value, ReadContext& context) const {
    if (!json.IsObject()) return Reject(json, context, "the fields of " + TypeName(*type));
    const FieldList fields = FieldsOf(*this, value);
    std::size_t hint = 0;
    // Fields whose keys are absent keep their values, since this loop goes by the JSON's entries
    // and not by the fields.
    for (const auto& [key, member] : json.Entries()) {
        auto index = IndexOf(names, key, hint);
        if (!index && context.isStrict) {
            // Tried in this order when the exact key is unknown, the first hit winning: "size" may
            // stand for "_size", then "sizes", then "_sizes".
            for (const std::string& spelling : {"_" + key, key + "s", "_" + key + "s"}) {
                if (!index) index = IndexOf(names, spelling, hint);
            }
            if (!index) {
                throw DataError(fmt::format("{} has no field \"{}\" (it has: {})", TypeName(*type), key,
                                            Strings::Join(names, ", ")),
                                member.Line() ? member.Line() : json.Line());
            }
        }
        if (!index) continue;
        // The next key is expected to be the next field, so JSON in field order finds each name at
        // the first comparison.
        hint = *index + 1;
        const FieldList::Field& field = fields.Fields()[*index];
        bool isRead = false;
        try {
            isRead = field.type().Read(member, field.value, context);
        } catch (const MisfitNumber& error) {
            error.ThrowWithin(key);
        }
        // An explicit null may empty the field, but it does not count as present, so Has() answers
        // false for it.
        if (isRead && asWire && !member.IsNull()) asWire(value)->MarkPresent(field.value);
    }
    // Runs once all keys are read; records nested in the fields have had their own call by then.
    if (afterRead) afterRead(value);
    return true;
}

bool RecordType::ReadText(JsonCursor& cursor, void* value, ReadContext& context) const {
    if (context.isStrict || cursor.Peek() != JsonCursor::Kind::Object)
        return FieldType::ReadText(cursor, value, context);
    const FieldList fields = FieldsOf(*this, value);
    std::size_t hint = 0;
    std::string key;
    cursor.OpenObject();
    while (cursor.NextKey(key)) {
        const auto index = IndexOf(names, key, hint);
        if (!index) {
            // An unknown key's value must still be consumed before NextKey can go on.
            cursor.Skip();
            continue;
        }
        hint = *index + 1;
        const FieldList::Field& field = fields.Fields()[*index];
        // Looked up before the read, which moves the cursor past the value.
        const bool isNull = cursor.Peek() == JsonCursor::Kind::Null;
        bool isRead = false;
        try {
            isRead = field.type().ReadText(cursor, field.value, context);
        } catch (const MisfitNumber& error) {
            // Puts this record's key in front of the path and throws on, so the record is left
            // partly read and its afterRead does not run.
            error.ThrowWithin(key);
        }
        if (isRead && asWire && !isNull) asWire(value)->MarkPresent(field.value);
    }
    if (afterRead) afterRead(value);
    return true;
}

Json RecordType::Write(const void* value) const {
    // Comes before the fields are listed and may change the record, hence the cast away from
    // const.
    if (beforeWrite) beforeWrite(const_cast<void*>(value));
    const FieldList fields = FieldsOf(*this, value);
    Json::Members members;
    members.reserve(names.size());
    for (const FieldList::Field& field : fields.Fields()) {
        // The number of members so far is the index of the current field, so it picks the matching
        // name.
        members.emplace_back(names[members.size()], field.type().Write(field.value));
    }
    return members;
}

void RecordType::WriteText(const void* value, std::string& out) const {
    if (beforeWrite) beforeWrite(const_cast<void*>(value));
    const FieldList fields = FieldsOf(*this, value);
    out += '{';
    // Writes the same keys in the same order as Write, without building a tree for the record
    // itself.
    for (std::size_t i = 0; i < fields.Fields().size(); ++i) {
        if (i > 0) out += ',';
        Json::DumpString(names[i], out);
        out += ':';
        fields.Fields()[i].type().WriteText(fields.Fields()[i].value, out);
    }
    out += '}';
}

void RecordType::Copy(const void* from, void* to, CopyContext& context) const {
    // A copy acts like a write followed by a read: the source is prepared first and the target is
    // finished last. Both must be of this record type, as their fields are paired by index.
    if (beforeWrite) beforeWrite(const_cast<void*>(from));
    const FieldList source = FieldsOf(*this, from);
    const FieldList target = FieldsOf(*this, to);
    for (std::size_t i = 0; i < names.size(); ++i) {
        source.Fields()[i].type().Copy(source.Fields()[i].value, target.Fields()[i].value, context);
    }
    // Carries over which fields were present; copying the fields alone would leave the target with
    // its old marks.
    if (asWire) *asWire(to) = *asWire(const_cast<void*>(from));
    if (afterRead) afterRead(to);
}

bool NullableType::Read(const Json& json, void* value, ReadContext& context) const {
    if (json.IsNull()) {
        reset(value, false);
        return true;
    }
    // An empty holder is filled first so that the inner type has somewhere to read into. One that
    // already holds a value is read in place, so a record's absent keys keep what they had.
    const bool wasEmpty = !get(value);
    if (wasEmpty) reset(value, true);
    const bool isRead = inner().Read(json, get(value), context);
    // An unusable value must not turn an empty holder into one with a default value, so the
    // filling is undone.
    if (!isRead && wasEmpty) reset(value, false);
    return isRead;
}

bool NullableType::ReadText(JsonCursor& cursor, void* value, ReadContext& context) const {
    if (cursor.Peek() == JsonCursor::Kind::Null) {
        cursor.ReadNull();
        reset(value, false);
        return true;
    }
    const bool wasEmpty = !get(value);
    if (wasEmpty) reset(value, true);
    const bool isRead = inner().ReadText(cursor, get(value), context);
    if (!isRead && wasEmpty) reset(value, false);
    return isRead;
}

Json NullableType::Write(const void* value) const {
    const void* held = get(const_cast<void*>(value));
    return held ? inner().Write(held) : Json();
}

void NullableType::WriteText(const void* value, std::string& out) const {
    const void* held = get(const_cast<void*>(value));
    if (held) {
        inner().WriteText(held, out);
    } else {
        out += "null";
    }
}

void NullableType::Copy(const void* from, void* to, CopyContext& context) const {
    const void* held = get(const_cast<void*>(from));
    // Gives the target a new value of its own, so a copied Ref to a record does not share the
    // source's record.
    reset(to, held != nullptr);
    if (held) inner().Copy(held, get(to), context);
}

bool ListType::Read(const Json& json, void* value, ReadContext& context) const {
    Json::Array storage;
    const Json::Array* items = ItemsOf(json, context, storage);
    if (!items) return false;
    // Old elements are dropped and a growable list gets its full length at once; a fixed one
    // ignores the size and goes back to defaults.
    reset(value, items->size());
    // Only a fixed list can be too short here. Five values for an array of three throw when
    // strict; otherwise the last two are ignored.
    if (context.isStrict && items->size() > size(value)) {
        return Reject(json, context, fmt::format("at most {} values", size(value)));
    }
    for (std::size_t i = 0; i < std::min(items->size(), size(value)); ++i) {
        // The element's result is ignored on purpose of position: in a forgiving read, [1, "x", 3]
        // into whole numbers gives 1, 0, 3, with nothing moving up.
        Visit(*this, value, i, [&](void* item) { element().Read((*items)[i], item, context); });
    }
    return true;
}

bool ListType::ReadText(JsonCursor& cursor, void* value, ReadContext& context) const {
    if (context.isStrict) return FieldType::ReadText(cursor, value, context);
    if (cursor.Peek() != JsonCursor::Kind::Array) {
        cursor.Skip();
        return false;
    }
    // The count is unknown until the closing bracket, so the list starts empty and grows by one
    // for each item.
    reset(value, 0);
    cursor.OpenArray();
    for (std::size_t i = 0; cursor.NextItem(); ++i) {
        if (i >= size(value)) {
            // A full list of fixed size steps over the surplus items, so the cursor still reaches
            // the end of the array.
            if (!grow) {
                cursor.Skip();
                continue;
            }
            grow(value, i + 1);
        }
        // The element is looked up afresh each time, because growing may have moved the earlier
        // ones.
        Visit(*this, value, i, [&](void* item) { element().ReadText(cursor, item, context); });
    }
    return true;
}

Json ListType::Write(const void* value) const {
    Json::Array items(size(value));
    for (std::size_t i = 0; i < items.size(); ++i) {
        Visit(*this, value, i, [&](void* item) { items[i] = element().Write(item); });
    }
    return items;
}

void ListType::WriteText(const void* value, std::string& out) const {
    out += '[';
    for (std::size_t i = 0; i < size(value); ++i) {
        if (i > 0) out += ',';
        Visit(*this, value, i, [&](void* item) { element().WriteText(item, out); });
    }
    out += ']';
}

void ListType::Copy(const void* from, void* to, CopyContext& context) const {
    reset(to, size(from));
    for (std::size_t i = 0; i < size(from); ++i) {
        // Elements are reachable only inside a visit, so the two visits are nested to have source
        // and target at hand together.
        Visit(*this, from, i, [&](void* source) {
            Visit(*this, to, i, [&](void* target) { element().Copy(source, target, context); });
        });
    }
}

bool MapType::Read(const Json& json, void* value, ReadContext& context) const {
    if (!json.IsObject()) return Reject(json, context, "keys and values");
    // Cleared only once the value is known to be an object, so an unusable one leaves the map as
    // it was.
    clear(value);
    // The entry is added before its value is read, so a key with an unusable value still appears
    // in the map.
    for (const auto& [key, member] : json.Entries()) element().Read(member, add(value, key), context);
    return true;
}

bool MapType::ReadText(JsonCursor& cursor, void* value, ReadContext& context) const {
    if (context.isStrict) return FieldType::ReadText(cursor, value, context);
    if (cursor.Peek() != JsonCursor::Kind::Object) {
        cursor.Skip();
        return false;
    }
    clear(value);
    std::string key;
    cursor.OpenObject();
    while (cursor.NextKey(key)) element().ReadText(cursor, add(value, key), context);
    return true;
}

Json MapType::Write(const void* value) const {
    Json::Members members;
    // Keys arrive as text, with integers and enums as decimal numbers, which is the form
    // ParseMapKey takes back.
    for (auto& [key, item] : entries(const_cast<void*>(value))) members.emplace_back(key, element().Write(item));
    return members;
}

void MapType::WriteText(const void* value, std::string& out) const {
    out += '{';
    bool isFirst = true;
    for (auto& [key, item] : entries(const_cast<void*>(value))) {
        // The exchange yields true just for the first entry, which therefore gets no comma.
        if (!std::exchange(isFirst, false)) out += ',';
        Json::DumpString(key, out);
        out += ':';
        element().WriteText(item, out);
    }
    out += '}';
}

void MapType::Copy(const void* from, void* to, CopyContext& context) const {
    clear(to);
    // Each key passes through its text form and back; values are copied in the order that the
    // source lists them.
    for (auto& [key, item] : entries(const_cast<void*>(from))) element().Copy(item, add(to, key), context);
}

bool LinkType::Read(const Json& json, void* value, ReadContext& context) const {
    // An empty text clears the link without asking the context. The object that Resolve returns
    // must be of the wanted kind, since the setter casts without a check; its temporary Ref lasts
    // until the link has been set.
    if (!json.IsNull() && !json.IsString()) return Reject(json, context, "a name");
    set(value, json.AsString().empty() ? nullptr : context.Resolve(json, kind).Get());
    return true;
}

// A record still writes the link's key, but with an empty Json in place of a name, so links do not
// survive a write and a read.
Json LinkType::Write(const void*) const { return {}; }

// The copy shares the target instead of duplicating it, unless the context maps it to another
// object, such as the counterpart in a copied group.
void LinkType::Copy(const void* from, void* to, CopyContext& context) const { set(to, context.Remap(get(from))); }

}  // namespace Detail

}  // namespace Platform
