#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Record.h"

namespace MrlApp {

// The English of the code's literals, as the packer builds it in from content/texts/english/*.tsv.
struct EnglishTexts : Platform::Object {
    struct Entry {
        std::string literal;
        std::string english;
        FIELDS(literal, english);
    };

    static constexpr const char* AssetName = "Common/English";

    std::vector<Entry> Entries;
    FIELDS(Entries);

    // The "{0}", "{}", "{1:#,0}" and "#name#" of a text, sorted: what a literal and its English share, in any order.
    static std::vector<std::string> Placeholders(std::string_view text);
};

}  // namespace MrlApp
