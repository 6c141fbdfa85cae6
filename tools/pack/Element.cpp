/*
 * Looks up and changes the attributes of an XML element, and turns elements into the Json that
 * records are read from. Every value made here carries its source location as its line, so a
 * reader further on can name the place of an error without knowing the element.
 */
#include "pack/Element.h"

#include <algorithm>

#include "platform/base/Strings.h"

namespace Pack {

namespace {

Json Located(Json value, Location where) {
    value.SetLine(where);
    return value;
}

// A child with nothing in it becomes an empty object, not an empty text. Fields carries no text,
// so text counts only where it stands alone.
Json ValueOf(const Element& element) {
    const bool isText = element.attributes.empty() && element.children.empty() && !element.text.empty();
    return isText ? Located(element.text, element.where) : element.Fields();
}

}  // namespace

const Element::Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : std::string(fallback);
}

// An empty value counts as missing. The returned reference points into the attributes, so Set or
// Remove can make it invalid.
const std::string& Element::Require(std::string_view name) const {
    const Attribute* attribute = Find(name);
    if (!attribute || attribute->value.empty()) Fail(fmt::format("<{}> needs \"{}\"", tag, name));
    return attribute->value;
}

// Leaves the value untouched if the attribute is absent, which is how the fallback in Read
// survives.
void Element::_Read(std::string_view name, const FieldType& type, void* value) const {
    ReadContext context;
    context.isStrict = true;
    if (const Attribute* attribute = Find(name)) type.Read(Located(attribute->value, attribute->where), value, context);
}

void Element::Allow(std::string_view names) const {
    // The spaces at both ends make only whole words match: "val" is not found in " name value ".
    const std::string padded = fmt::format(" {} ", names);
    for (const Attribute& attribute : attributes) {
        if (Strings::Contains(padded, " " + attribute.name + " ")) continue;
        throw DataError(fmt::format("<{}> has no attribute \"{}\" (it has: {})", tag, attribute.name, names),
                        attribute.where);
    }
}

void Element::Set(Attribute attribute) {
    // Replacing in place keeps the attribute's position, and order matters where attributes
    // declare template parameters.
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back(std::move(attribute));
    } else {
        *found = std::move(attribute);
    }
}

void Element::Remove(std::string_view name) {
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

Json Element::Fields() const {
    Json::Members members;
    for (const Attribute& attribute : attributes) {
        members.emplace_back(attribute.name, Located(attribute.value, attribute.where));
    }
    OrderedMap<std::string, Json::Array> nested;
    for (const Element& child : children) nested[child.tag].push_back(ValueOf(child));
    for (auto& [name, values] : nested) {
        // Read before the values are moved away. Two <a> children become one list "a" located at
        // the first of them, while a single one stays a plain value.
        const Location first = values.front().Line();
        members.emplace_back(name, values.size() == 1 ? std::move(values.front()) : Located(std::move(values), first));
    }
    return Located(std::move(members), where);
}

void Element::Fail(const std::string& message) const { throw DataError(message, where); }

}  // namespace Pack
