/*
 * Turns a journey's text into a flat list of steps, each split into words and carrying the place
 * it was written for error messages. ReadScript starts Append at depth 0, and Append calls itself
 * at each include, so an included file's steps land exactly where the include stood.
 */
#include "drive/Script.h"

#include <filesystem>

#include "Worktree.h"
#include "platform/base/Files.h"

namespace Drive {

namespace {

namespace fs = std::filesystem;

// The script itself is at depth 0, so includes may nest 16 deep; one more is taken for a circle.
constexpr int MaxIncludeDepth = 16;

// Double quotes keep spaces and "#" inside a word; a backslash keeps a quote.
std::vector<std::string> SplitWords(std::string_view line, const std::string& where) {
    std::vector<std::string> words;
    bool isQuoted = false;
    bool isInWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Only a "#" that begins a word opens a comment: a#b stays whole.
        if (!isInWord && c == '#') break;
        if (!isQuoted && std::isspace(static_cast<unsigned char>(c))) {
            isInWord = false;
            continue;
        }
        // The opening quote already starts the word, so "" gives an empty word and not none.
        if (!std::exchange(isInWord, true)) words.emplace_back();
        if (c == '"') {
            isQuoted = !isQuoted;
        } else {
            words.back() += line.substr(i).starts_with("\\\"") ? line[++i] : c;
        }
    }
    if (isQuoted) throw DataError(where + "\na quote is not closed");
    return words;
}

void Append(Script& script, const fs::path& path, int depth) {
    const auto text = Files::Read(path);
    if (!text) throw DataError("cannot read " + path.string());

    int number = 0;
    for (const std::string& line : Strings::Split(*text, '\n')) {
        const std::string where = fmt::format("{}:{}: {}", path.string(), ++number, Strings::Trim(line));
        const std::vector<std::string> words = SplitWords(line, where);
        if (words.empty()) continue;
        if (words[0] != "include") {
            script.push_back({where, words});
            continue;
        }
        if (words.size() != 2) throw DataError(where + "\nusage: include FILE");
        if (depth == MaxIncludeDepth) throw DataError(where + "\nthe includes go in a circle");
        const fs::path beside = path.parent_path() / words[1];
        // The including file's own folder wins over the shared one.
        Append(script, fs::exists(beside) ? beside : Worktree::Folder("tests/journeys") / words[1], depth + 1);
    }
}

}  // namespace

Script ReadScript(const std::string& path) {
    Script script;
    Append(script, path == "-" ? "/dev/stdin" : path, 0);
    return script;
}

}  // namespace Drive
