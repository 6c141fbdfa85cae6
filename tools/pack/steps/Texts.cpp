/*
 * Turns each .txt file under texts/ into one JSON asset, and hands its wordings to the packer one
 * by one as well. ParseEntry checks and splits a line; PackTexts walks the files and refuses an id
 * or label that an earlier line has claimed, even in another file.
 */
#include <regex>
#include <set>

#include "data/GameText.h"
#include "pack/Step.h"
#include "platform/assets/TextAsset.h"

namespace Pack {

namespace {

using MrlApp::Types::GameText;

constexpr std::string_view Folder = "texts/";
constexpr std::string_view Extension = ".txt";

// "1001 COMMON_YES Yes". Quotes around a wording keep the spaces at its ends, and \n breaks a line.
GameText::TextJson::Data ParseEntry(const std::string& line, int lineNo) {
    // Nine digits at most: the largest id, 999999999, still fits a 32-bit int, so std::stoi cannot
    // overflow.
    static const std::regex Entry(R"(([1-9][0-9]{0,8}) +([A-Z][A-Z0-9_]*) +(\S.*))");
    std::smatch match;
    if (!std::regex_match(line, match, Entry)) throw DataError("expected an id, a LABEL and a wording", lineNo);
    std::string wording = Strings::Trim(match.str(3));
    // Trimming comes first, so spaces inside the quotes survive. The size check leaves a wording
    // that is one lone quote as it stands.
    if (wording.size() >= 2 && wording.starts_with('"') && wording.ends_with('"')) {
        wording = wording.substr(1, wording.size() - 2);
    }
    return {.label = match[2], .value = Strings::Replace(wording, "\\n", "\n"), .hash = std::stoi(match[1])};
}

void PackTexts(Packer& packer) {
    std::set<int> ids;
    std::set<std::string> labels;
    for (const SourceFile& source : packer.TakeFiles(Folder, Extension)) {
        GameText::TextJson texts;
        int lineNo = 0;
        for (const std::string& line : Strings::Split(source.text, '\n')) {
            ++lineNo;
            // Only a # in the first column starts a comment; behind a space, the line goes to
            // ParseEntry, which throws.
            if (Strings::Trim(line).empty() || line.starts_with('#')) continue;
            packer.Try(source.where, [&] {
                const auto entry = ParseEntry(line, lineNo);
                if (!ids.insert(entry.hash).second) throw DataError(fmt::format("id {} is taken", entry.hash), lineNo);
                if (!labels.insert(entry.label).second) throw DataError(entry.label + " is there already", lineNo);
                packer.AddText(entry.label, entry.value);
                texts.Items.push_back(entry);
            });
        }
        // For "texts/menu/main.txt", 19 characters less 6 and 4 leave the 9 of "menu/main", so a
        // subfolder stays in the name.
        const std::string file =
            source.path.substr(Folder.size(), source.path.size() - Folder.size() - Extension.size());
        const bool isBuiltIn = GameText::IsBuiltIn(file);
        packer.Add({.bundle = isBuiltIn ? BuiltIn : GameText::BundleName,
                    .type = TextAsset::FileType,
                    .name = isBuiltIn ? GameText::BuiltInFolder + file : file,
                    .bytes = ToJson(texts),
                    .where = source.where});
    }
}

const Step Texts("texts", Stage::Prepare, PackTexts);

}  // namespace

}  // namespace Pack
