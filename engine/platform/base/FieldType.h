#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Json.h"
#include "platform/base/Math.h"
#include "platform/base/Object.h"
#include "platform/base/OrderedMap.h"

// The machinery behind Record.h. The templates only give access to a value; the logic is compiled once.
namespace Platform {

class ReadContext {
public:
    virtual ~ReadContext() = default;

    // Finds what a Handle field, or a Ref to something that is no record, names.
    virtual Ref<Object> Resolve(const Json& name, const ObjectKind& kind);

    // For sources that people write. An unknown key, a wrong type or a number out of range throws
    // DataError with the line. In return a key may leave out a leading underscore, an enum may be a
    // name, and text may stand for a number, a bool or a list ("1 2 3", or "a b, c d" with commas).
    bool isStrict = false;
};

class CopyContext {
public:
    virtual ~CopyContext() = default;

    // What a copied Handle should point at.
    virtual Object* Remap(Object* original) { return original; }
};

// A record that remembers which of its fields the JSON carried: `reply->Has(reply->deny)`.
class WireRecord : public Object {
public:
    template <class Field>
    bool Has(const Field& field) const {
        return _Has(&field);
    }
    void MarkPresent(const void* field);

private:
    bool _Has(const void* field) const;
    int _OffsetOf(const void* field) const;

    std::vector<int> _presentOffsets;
};

namespace Detail {
class JsonCursor;
}

class FieldType {
public:
    // False when the value was unusable and the field is unchanged.
    virtual bool Read(const Json& json, void* value, ReadContext& context) const = 0;
    // The same, forgivingly, straight from the text at the cursor, which moves past the value either way. This
    // one builds the value's tree first; the types that records mostly hold need none.
    virtual bool ReadText(Detail::JsonCursor& cursor, void* value, ReadContext& context) const;
    virtual Json Write(const void* value) const = 0;
    // The same, written as compact text onto `out`. The types that records mostly hold build no tree for it.
    virtual void WriteText(const void* value, std::string& out) const;
    virtual void Copy(const void* from, void* to, CopyContext& context) const = 0;

protected:
    ~FieldType() = default;
};

template <class T>
const FieldType& FieldTypeOf();

// The fields of one record, as its FIELDS line reports them.
class FieldList {
public:
    struct Field {
        void* value;
        // A function, so that a record can contain its own kind.
        const FieldType& (*type)();
    };

    template <class... Types>
    void Add(const char* names, Types&... values) {
        _Add(names, {Field{&values, &FieldTypeOf<Types>}...});
    }

    const std::vector<Field>& Fields() const { return _fields; }
    std::vector<std::string> Names() const;

private:
    void _Add(const char* names, std::initializer_list<Field> fields);

    std::vector<Field> _fields;
    std::vector<const char*> _nameLists;
};

template <class T>
concept HasFields = requires(T& record, FieldList& list) { record.ListFields(list); };

namespace Detail {

Json ParseObject(std::string_view text);
// Reads a JSON object's text into a record of that type, forgivingly, with no tree in between. Throws DataError
// when the text is no JSON object.
void ReadObjectText(std::string_view text, const FieldType& type, void* record);

#define PLATFORM_FIELD_OPERATIONS                                                  \
    bool Read(const Json& json, void* value, ReadContext& context) const override; \
    Json Write(const void* value) const override;                                  \
    void Copy(const void* from, void* to, CopyContext& context) const override

#define PLATFORM_FIELD_TEXT_READ                                                         \
    bool ReadText(JsonCursor& cursor, void* value, ReadContext& context) const override; \
    void WriteText(const void* value, std::string& out) const override

using TypeGetter = const FieldType& (*)();

// Instantiated in FieldType.cpp for bool, float, double, string, Json, Vec2, Vec3, Color and Rect.
template <class T>
struct PlainType final : FieldType {
    PLATFORM_FIELD_OPERATIONS;
    PLATFORM_FIELD_TEXT_READ;
};

struct IntegerType final : FieldType {
    PLATFORM_FIELD_OPERATIONS;
    PLATFORM_FIELD_TEXT_READ;
    int size;
    bool isSigned;
    const EnumInfo* names = nullptr;
};

struct RecordType final : FieldType {
    PLATFORM_FIELD_OPERATIONS;
    PLATFORM_FIELD_TEXT_READ;
    const std::type_info* type;
    void (*list)(void* record, FieldList& fields);
    WireRecord* (*asWire)(void* record) = nullptr;
    void (*beforeWrite)(void* record) = nullptr;
    void (*afterRead)(void* record) = nullptr;
    mutable std::vector<std::string> names;
};

// An optional, or a Ref to a record.
struct NullableType final : FieldType {
    PLATFORM_FIELD_OPERATIONS;
    PLATFORM_FIELD_TEXT_READ;
    TypeGetter inner;
    void* (*get)(void* holder);
    void (*reset)(void* holder, bool isFilled);
};

struct ListType final : FieldType {
    PLATFORM_FIELD_OPERATIONS;
    PLATFORM_FIELD_TEXT_READ;
    TypeGetter element;
    std::size_t (*size)(const void* list);
    void (*reset)(void* list, std::size_t size);
    // Keeps the elements it has; null for a list of a fixed size.
    void (*grow)(void* list, std::size_t size) = nullptr;
    // Hands `use` the element. An indirection, because a vector<bool> has no addressable elements.
    void (*visit)(void* list, std::size_t index, void* state, void (*use)(void* element, void* state));
};

struct MapType final : FieldType {
    PLATFORM_FIELD_OPERATIONS;
    PLATFORM_FIELD_TEXT_READ;
    TypeGetter element;
    std::vector<std::pair<std::string, void*>> (*entries)(void* map);
    void (*clear)(void* map);
    void* (*add)(void* map, const std::string& key);
};

// A Handle, or a Ref to something that is no record: named in sources, shared by copies, never written.
struct LinkType final : FieldType {
    PLATFORM_FIELD_OPERATIONS;
    ObjectKind kind;
    Object* (*get)(const void* link);
    void (*set)(void* link, Object* target);
};

#undef PLATFORM_FIELD_OPERATIONS
#undef PLATFORM_FIELD_TEXT_READ

std::int64_t ParseMapKey(const std::string& key);

template <class T>
auto Describe(T*) {
    if constexpr (HasFields<T>) {
        RecordType type;
        type.type = &typeid(T);
        type.list = [](void* record, FieldList& fields) { static_cast<T*>(record)->ListFields(fields); };
        if constexpr (std::is_base_of_v<WireRecord, T>) {
            type.asWire = [](void* record) -> WireRecord* { return static_cast<T*>(record); };
        }
        if constexpr (requires(T& record) { record.OnBeforeSerialize(); }) {
            type.beforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeSerialize(); };
        }
        if constexpr (requires(T& record) { record.OnAfterDeserialize(); }) {
            type.afterRead = [](void* record) { static_cast<T*>(record)->OnAfterDeserialize(); };
        }
        return type;
    } else if constexpr (std::is_enum_v<T>) {
        IntegerType type = Describe(static_cast<std::underlying_type_t<T>*>(nullptr));
        if constexpr (NamedEnum<T>) type.names = &EnumInfo::Of<T>();
        return type;
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        IntegerType type;
        type.size = sizeof(T);
        type.isSigned = std::is_signed_v<T>;
        return type;
    } else {
        static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Json> ||
                          std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color> ||
                          std::is_same_v<T, Rect>,
                      "this type cannot be a field: give it a FIELDS line");
        return PlainType<T>();
    }
}

template <class Link, class T>
LinkType DescribeLink() {
    LinkType type;
    type.kind = ObjectKind::Of<T>();
    type.get = [](const void* link) { return static_cast<const Link*>(link)->Untyped(); };
    type.set = [](void* link, Object* target) { *static_cast<Link*>(link) = static_cast<T*>(target); };
    return type;
}

template <class T>
LinkType Describe(Handle<T>*) {
    return DescribeLink<Handle<T>, T>();
}

template <class T>
auto Describe(Ref<T>*) {
    static_assert(sizeof(T) > 0, "include the header of this field's type");
    if constexpr (HasFields<T> && !requires { typename T::SharedByName; }) {
        NullableType type;
        type.inner = &FieldTypeOf<T>;
        type.get = [](void* ref) -> void* { return static_cast<Ref<T>*>(ref)->Get(); };
        type.reset = [](void* ref, bool isFilled) { *static_cast<Ref<T>*>(ref) = isFilled ? Make<T>() : nullptr; };
        return type;
    } else {
        return DescribeLink<Ref<T>, T>();
    }
}

template <class T>
NullableType Describe(std::optional<T>*) {
    NullableType type;
    type.inner = &FieldTypeOf<T>;
    type.get = [](void* holder) -> void* {
        auto& optional = *static_cast<std::optional<T>*>(holder);
        return optional ? &*optional : nullptr;
    };
    type.reset = [](void* holder, bool isFilled) {
        auto& optional = *static_cast<std::optional<T>*>(holder);
        optional.reset();
        if (isFilled) optional.emplace();
    };
    return type;
}

template <class List>
ListType DescribeList() {
    using Element = typename List::value_type;
    ListType type;
    type.element = &FieldTypeOf<Element>;
    type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.reset = [](void* list, [[maybe_unused]] std::size_t size) {
        *static_cast<List*>(list) = List{};
        if constexpr (requires(List& growable) { growable.resize(0); }) static_cast<List*>(list)->resize(size);
    };
    if constexpr (requires(List& growable) { growable.resize(0); }) {
        type.grow = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); };
    }
    type.visit = [](void* list, std::size_t index, void* state, void (*use)(void*, void*)) {
        auto&& element = (*static_cast<List*>(list))[index];
        if constexpr (std::is_same_v<Element, bool>) {
            bool flag = element;
            use(&flag, state);
            if (flag != element) element = flag;
        } else {
            use(&element, state);
        }
    };
    return type;
}

template <class T>
ListType Describe(std::vector<T>*) {
    return DescribeList<std::vector<T>>();
}

template <class T, std::size_t Size>
ListType Describe(std::array<T, Size>*) {
    return DescribeList<std::array<T, Size>>();
}

// Keys are strings, integers or enums.
template <class Key, class Value>
MapType Describe(OrderedMap<Key, Value>*) {
    using Map = OrderedMap<Key, Value>;
    MapType type;
    type.element = &FieldTypeOf<Value>;
    type.clear = [](void* map) { static_cast<Map*>(map)->clear(); };
    type.entries = [](void* map) {
        std::vector<std::pair<std::string, void*>> entries;
        for (auto& [key, value] : *static_cast<Map*>(map)) {
            if constexpr (std::is_same_v<Key, std::string>) {
                entries.emplace_back(key, &value);
            } else {
                entries.emplace_back(std::to_string(static_cast<std::int64_t>(key)), &value);
            }
        }
        return entries;
    };
    type.add = [](void* map, const std::string& key) -> void* {
        if constexpr (std::is_same_v<Key, std::string>) {
            return &(*static_cast<Map*>(map))[key];
        } else {
            return &(*static_cast<Map*>(map))[static_cast<Key>(ParseMapKey(key))];
        }
    };
    return type;
}

}  // namespace Detail

template <class T>
const FieldType& FieldTypeOf() {
    static const auto type = Detail::Describe(static_cast<T*>(nullptr));
    return type;
}

}  // namespace Platform
