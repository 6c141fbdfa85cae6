#pragma once

#include <string>
#include <string_view>

#include "platform/base/FieldType.h"
#include "platform/base/Json.h"

// Lists a record's (or component's) stored fields, in declaration order, in a public section:
//
//     struct Offer : Object {
//         int id = 0;
//         std::vector<Ref<Price>> prices;
//         Ref<FarmItem> master;   // not listed: not read, written, saved or cloned
//         FIELDS(id, prices);
//     };
//
// A field is a bool, number, enum, string, Vec2, Vec3, Color, Rect, Json, another record (by value or
// by Ref), or a vector, array, optional or OrderedMap of these. A component's field may also be a Handle
// to something in its scene, or a Ref to an asset. A trailing underscore is dropped from the key, so
// `delete_` is "delete". Records are handled by their declared type, not their dynamic one.
// A record may have the hooks OnBeforeSerialize() and OnAfterDeserialize(); a copy runs both.
#define FIELDS(...)                                             \
    template <class List>                                       \
    void ListFields(List& fieldList) {                          \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }                                                           \
    static_assert(true)

// The same, after the fields of the base class.
#define FIELDS_AFTER(Base, ...)                   \
    template <class List>                         \
    void ListFields(List& fieldList) {            \
        Base::ListFields(fieldList);              \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }                                             \
    static_assert(true)

namespace Platform {

// Reads forgivingly unless the context says otherwise: unknown keys are ignored, and an absent, null
// or wrongly typed value leaves its field as it is (a null empties a Ref or an optional).
template <class T>
void ReadJson(const Json& json, T& into, ReadContext& context) {
    FieldTypeOf<T>().Read(json, &into, context);
}

template <class T>
void ReadJson(const Json& json, T& into) {
    ReadContext forgiving;
    ReadJson(json, into, forgiving);
}

// A new record from JSON text. Throws DataError when the text is not a JSON object.
template <std::derived_from<Object> T>
Ref<T> FromJson(std::string_view text) {
    auto record = Make<T>();
    Detail::ReadObjectText(text, FieldTypeOf<T>(), record.Get());
    return record;
}

template <class T>
Json ToJsonValue(const T& value) {
    return FieldTypeOf<T>().Write(&value);
}

// Compact text, fields in declaration order, enums as numbers: what ToJsonValue(value).Dump() gives, written
// with no tree of values between.
template <class T>
std::string ToJson(const T& value) {
    std::string text;
    FieldTypeOf<T>().WriteText(&value, text);
    return text;
}

// A deep copy of the listed fields; the others are as in a new record. Null gives null.
template <class T>
T DeepCopy(const T& value) {
    T copy{};
    CopyContext context;
    FieldTypeOf<T>().Copy(&value, &copy, context);
    return copy;
}

}  // namespace Platform
