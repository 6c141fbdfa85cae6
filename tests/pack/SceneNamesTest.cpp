// Every object that the code asks for by a literal name stands in some scene or template, so that a renamed object
// fails here and not on a player's screen.

#include <filesystem>
#include <iterator>
#include <set>

#include "Worktree.h"
#include "platform/assets/BundleIndex.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Zip.h"
#include "platform/base/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform;

// The calls whose first argument, when it is a literal, is a path of object names. Those marked as anywhere count
// also when called on another object; the others are a dialog's or a component's own helpers.
struct Lookup {
    std::string_view name;
    bool isAnywhere = false;
};
constexpr Lookup Lookups[] = {
    {"Require", true},
    {"Find", true},
    {"FindDirectChild", true},
    {"Child"},
    {"GlobalRoot"},
    {"FindRoot", true},
    {"FindFrameUI", true},
    {"GetGameObject"},
    {"GetDropDownComponent"},
    {"SetUICanvas"},
    {"SetText"},
    {"SetTextMesh"},
    {"_SetText"},
    {"Show"},
    {"_Show"},
    {"SetActiveObject"},
    {"OnClick"},
    {"CloseOnClick"},
    {"SetPushButon"},
    {"StyleButton"},
    {"isTicked"},
    {"add"},
    {"_AddButton"},
    {"_AddClick"},
    {"_BindArrow"},
    {"_SetButton"},
    {"_SetButtonAction"},
    {"_SetButtonInteractable"},
    {"_SetSection"},
    {"_SetupButton"},
    {"_SetupChoice"},
    {"_UpdateBadge"},
    {"_WatchAmount"},
    {"_WatchField"},
};

// Literals that such a call takes and that name no object of the content, each with its reason.
const std::map<std::string, std::string, std::less<>> Unlisted = {
    {"data", "the layer's settings file: a key of its JSON"},
    {"platform", "the layer's settings file: a key of its JSON"},
    {"enabled", "the packer's trees: a key of a component's JSON"},
};

struct Use {
    std::string name;
    std::string where;
};

bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Before `end`: the called name, stepping back over template arguments, and whether it is called on something.
std::pair<std::string_view, bool> CalledBefore(std::string_view text, std::size_t end) {
    if (end > 0 && text[end - 1] == '>') {
        int depth = 0;
        while (end > 0) {
            const char c = text[--end];
            if (c == '>') ++depth;
            if (c == '<' && --depth == 0) break;
            if (c == ';' || c == '(' || c == ')') return {};
        }
    }
    std::size_t start = end;
    while (start > 0 && IsNamePart(text[start - 1])) --start;
    const bool isOnSomething =
        (start >= 1 && text[start - 1] == '.') || (start >= 2 && text.substr(start - 2, 2) == "->");
    return {text.substr(start, end - start), isOnSomething};
}

std::vector<Use> NamesAskedFor(const std::string& sourceFolder) {
    std::vector<Use> uses;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h")) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        const std::string text = Files::Read(file).value();
        int lineNumber = 0;
        for (const std::string& line : Strings::Split(text, '\n')) {
            ++lineNumber;
            const std::string_view view = line;
            if (Strings::Trim(line).starts_with("//")) continue;
            for (std::size_t at = view.find("(\""); at != view.npos; at = view.find("(\"", at + 1)) {
                const auto [called, isOnSomething] = CalledBefore(view, at);
                const auto lookup = std::ranges::find(Lookups, called, &Lookup::name);
                if (lookup == std::end(Lookups) || (isOnSomething && !lookup->isAnywhere)) continue;
                const std::size_t close = view.find('"', at + 2);
                if (close == view.npos) continue;
                const std::string where = fmt::format("{}:{}", fs::relative(file, sourceFolder).string(), lineNumber);
                for (const std::string& name : Strings::Split(view.substr(at + 2, close - at - 2), '/'))
                    uses.push_back({name, where});
            }
        }
    }
    return uses;
}

void CollectNames(const Json& tree, std::set<std::string, std::less<>>& into) {
    if (tree.IsArray()) {
        for (const Json& each : tree.Items()) CollectNames(each, into);
        return;
    }
    if (tree["name"].IsString()) into.insert(tree["name"].AsString());
    for (const Json& child : tree["children"].Items()) CollectNames(child, into);
}

// The packed scenes and templates are those of content/, with every template expanded and every name filled in.
std::set<std::string, std::less<>> NamesInContent() {
    const std::string folder = Resources::ContentFolder();
    std::vector<std::string> bundles{folder + "/builtin.zip"};
    for (const auto& entry : fs::recursive_directory_iterator(folder + "/assets/Android")) {
        if (entry.path().extension() == ".ab") bundles.push_back(entry.path());
    }
    std::set<std::string, std::less<>> names;
    for (const std::string& path : bundles) {
        const Zip zip(Files::Read(path).value());
        BundleIndex index;
        ReadJson(Json::Parse(zip.Read(BundleIndex::FileName)), index);
        for (const BundleIndex::Entry& entry : index.assets) {
            if (entry.type == "scene" || entry.type == "template")
                CollectNames(Json::Parse(zip.Read(entry.FileName())), names);
        }
    }
    return names;
}

TEST(SceneNamesTest, EveryNameThatTheCodeAsksForStandsInTheContent) {
    // The layer reads its settings and the packer's trees with the same calls.
    std::vector<Use> uses = NamesAskedFor(Worktree::Folder("src"));
    std::ranges::move(NamesAskedFor(Worktree::Folder("engine")), std::back_inserter(uses));
    const auto names = NamesInContent();
    std::set<std::string, std::less<>> asked, unlistedAsked;
    std::vector<std::string> missing;
    for (const Use& use : uses) {
        asked.insert(use.name);
        if (Unlisted.contains(use.name)) {
            unlistedAsked.insert(use.name);
        } else if (!names.contains(use.name)) {
            missing.push_back(fmt::format("{} asks for \"{}\"", use.where, use.name));
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    // A name listed above that the code no longer asks for goes from the list.
    for (const auto& [name, reason] : Unlisted) EXPECT_TRUE(unlistedAsked.contains(name)) << name;
    // The scan itself still works.
    EXPECT_GT(asked.size(), 400u);
}

}  // namespace
