/*
 * Gathers the lines of the English text files into a single built-in JSON asset. Each line that is
 * neither blank nor a comment goes through ParseEntry, which splits it at its tab, unescapes both
 * halves and checks them. PackEnglish then refuses a literal that was given before, even in
 * another file. A faulty line is reported and left out while the others go on.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "common/EnglishTexts.h"
#include "pack/Step.h"
#include "platform/assets/TextAsset.h"
#include "platform/base/Strings.h"

namespace Pack {

namespace {

using MrlApp::EnglishTexts;

constexpr std::string_view Folder = "texts/english/";
constexpr std::string_view Extension = ".tsv";

// "\n" breaks a line, "\t" is a tab and "\\" a backslash.
std::string Unescape(std::string_view text, int lineNo) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            plain += text[i];
            continue;
        }
        // Steps on to the character after the backslash, and the loop then steps past that. Two
        // backslashes and an "n" therefore give one backslash and an "n", not a line break.
        if (++i == text.size()) throw DataError("a backslash ends the line", lineNo);
        switch (text[i]) {
            case 'n': plain += '\n'; break;
            case 't': plain += '\t'; break;
            case '\\': plain += '\\'; break;
            default: throw DataError(fmt::format("unknown escape \\{}", text[i]), lineNo);
        }
    }
    return plain;
}

// A line that begins with "#" is a comment, unless it begins with a placeholder such as "#name#".
bool IsComment(std::string_view line) {
    if (!line.starts_with('#')) return false;
    // Only the part before the first tab is searched, so the English has no say in whether the
    // line is a comment.
    const auto placeholders = EnglishTexts::Placeholders(line.substr(0, line.find('\t')));
    return std::ranges::none_of(placeholders, [&](const std::string& p) { return line.starts_with(p); });
}

// "literal<TAB>English", the spaces at either end kept as they are.
EnglishTexts::Entry ParseEntry(std::string_view line, int lineNo) {
    const std::size_t tab = line.find('\t');
    // The line is split before it is unescaped, so a tab inside either text has to be written as
    // "\t".
    if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
        throw DataError("expected a literal, one tab and its English", lineNo);
    EnglishTexts::Entry entry{.literal = Unescape(line.substr(0, tab), lineNo),
                              .english = Unescape(line.substr(tab + 1), lineNo)};
    if (entry.literal.empty() || entry.english.empty()) throw DataError("the literal or its English is empty", lineNo);
    const auto given = EnglishTexts::Placeholders(entry.literal);
    // A placeholder that is missing, added or misspelt in the English makes the two lists differ.
    if (EnglishTexts::Placeholders(entry.english) != given) {
        throw DataError(fmt::format("the English must have the placeholders of the literal: {}",
                                    given.empty() ? "none" : Strings::Join(given, " ")),
                        lineNo);
    }
    return entry;
}

void PackEnglish(Packer& packer) {
    const std::vector<SourceFile> sources = packer.TakeFiles(Folder, Extension);
    // The asset takes its place from the first file, so there has to be one.
    if (sources.empty()) return;
    EnglishTexts texts;
    // Where each literal was given.
    std::map<std::string, std::string, std::less<>> places;
    for (const SourceFile& source : sources) {
        int lineNo = 0;
        for (std::string_view line : Strings::Split(source.text, '\n')) {
            ++lineNo;
            // Lines are split at "\n" alone, so a file with Windows line ends would otherwise
            // leave "\r" at the end of its English.
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (Strings::Trim(line).empty() || IsComment(line)) continue;
            packer.Try(source.where, [&] {
                EnglishTexts::Entry entry = ParseEntry(line, lineNo);
                const std::string place = fmt::format("{}:{}", source.path, lineNo);
                // The literal is compared unescaped and copied into the map, which leaves the
                // entry whole for the move below. A repeat keeps the first place, which the
                // message names.
                if (const auto [at, isNew] = places.emplace(entry.literal, place); !isNew)
                    throw DataError("this literal has its English already, at " + at->second, lineNo);
                texts.Entries.push_back(std::move(entry));
            });
        }
    }
    packer.Add({.bundle = BuiltIn,
                .type = TextAsset::FileType,
                .name = EnglishTexts::AssetName,
                .bytes = ToJson(texts),
                .where = sources.front().where});
}

const Step English("english", Stage::Prepare, PackEnglish);

}  // namespace

}  // namespace Pack
