#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Json.h"
#include "platform/base/Record.h"

namespace Pack {

using namespace Platform;

// A place in the sources: a file and a line in one int, so that it can travel as the line of a Json value
// or a DataError. Adding a line number to a file's own location gives that line's.
using Location = int;

// An element of an XML source. Steps get them with templates, repeats, colours and texts already filled in.
// Whatever is wrong with one is thrown as a DataError with its location.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
        Location where = 0;
    };

    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string Get(std::string_view name, std::string_view fallback = {}) const;
    const std::string& Require(std::string_view name) const;
    // The attribute, read as a field of that type would be.
    template <class T>
    T Read(std::string_view name, T fallback = {}) const {
        _Read(name, FieldTypeOf<T>(), &fallback);
        return fallback;
    }
    // Rejects any attribute that is not among these words.
    void Allow(std::string_view names) const;

    void Set(Attribute attribute);
    void Remove(std::string_view name);

    // The form that records are read from (strictly): attributes and child elements by name, a list where
    // several children share a name, and a text for a child that holds only text.
    Json Fields() const;
    // Components are capitalised.
    bool IsComponent() const { return tag.front() >= 'A' && tag.front() <= 'Z'; }
    [[noreturn]] void Fail(const std::string& message) const;

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    Location where = 0;

private:
    void _Read(std::string_view name, const FieldType& type, void* value) const;
};

}  // namespace Pack
