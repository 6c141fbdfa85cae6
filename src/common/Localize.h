#pragma once

#include <string>
#include <string_view>

namespace MrlApp {

// What a player reads for a literal of the code: its English in the catalogue (content/texts/english/*.tsv),
// or the literal as it stands when it has none. A format string is looked up before it is filled, so that the
// English keeps its placeholders ({0}, #name#, \n). Never give it what a player typed.
std::string Localize(std::string_view literal);

}  // namespace MrlApp
