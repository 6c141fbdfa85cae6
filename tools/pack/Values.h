#pragma once

#include <map>
#include <string>

#include "pack/Element.h"

namespace Pack {

using Dictionary = std::map<std::string, std::string, std::less<>>;

// A template's parameters, each with the place where its value was written.
using Parameters = std::map<std::string, Element::Attribute, std::less<>>;

// What the values of every source can name.
struct Vocabulary {
    // Replaces "{parameter}", "$colour", "@LABEL" and the escapes. Throws DataError.
    Element::Attribute Fill(Element::Attribute attribute, const Parameters& parameters) const;

    Dictionary colors;
    Dictionary texts;
};

// Four distances, written as "all", "vertical horizontal" or "top right bottom left".
struct Edges {
    static Edges Read(const Element& element, std::string_view attribute);

    float top = 0, right = 0, bottom = 0, left = 0;
};

// Two numbers, or one for both.
Vec2 ReadPair(const Element& element, std::string_view attribute, Vec2 fallback = {});

}  // namespace Pack
