/*
 * Collects a text's placeholders in one pass from left to right, jumping past each one found, and
 * sorts them so that word order does not matter. "{0} of #max# {{x}}" gives "#max#" and "{0}".
 */
#include "common/EnglishTexts.h"

#include <algorithm>
#include <cctype>

namespace MrlApp {

namespace {

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::vector<std::string> EnglishTexts::Placeholders(std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::size_t end = std::string_view::npos;
        if (text[i] == '{') {
            // A doubled brace is an escaped literal one; both are skipped.
            if (i + 1 < text.size() && text[i + 1] == '{') {
                ++i;
                continue;
            }
            end = text.find('}', i);
        } else if (text[i] == '#' && i + 1 < text.size() && IsWordCharacter(text[i + 1])) {
            std::size_t j = i + 1;
            while (j < text.size() && IsWordCharacter(text[j])) ++j;
            // Without a closing "#", as in "#1 of 3", it is ordinary text.
            if (j < text.size() && text[j] == '#') end = j;
        }
        if (end == std::string_view::npos) continue;
        found.emplace_back(text.substr(i, end + 1 - i));
        i = end;
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace MrlApp
