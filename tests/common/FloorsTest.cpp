#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include "Worktree.h"

namespace {

// The game's folders stand on floors, and a source includes only its own floor and those below it. The lower floors
// are ordered; the features above them share one floor and may call across. The longest folder that a path starts
// with gives its floor.
struct Floor {
    std::string folder;
    int level;
    // When not empty, the folder includes nothing but these, whatever their floor.
    std::vector<std::string> only = {};
    // When not empty, the only game folders whose headers it includes; those of no game folder (the standard
    // library, the third-party libraries) pass.
    std::vector<std::string> uses = {};
};

constexpr int Features = 10;

const std::vector<Floor> floors = {
    // The layer's own folders stand on one floor, and each uses only what the map says, so that none includes
    // another both ways.
    {"platform/base/", 0, {}, {"platform/base/"}},
    {"platform/scene/", 0, {}, {"platform/base/", "platform/scene/"}},
    {"platform/input/", 0, {}, {"platform/base/", "platform/scene/", "platform/input/"}},
    {"platform/render/", 0, {}, {"platform/base/", "platform/scene/", "platform/input/", "platform/render/"}},
    {"platform/net/", 0, {}, {"platform/base/", "platform/net/"}},
    {"platform/storage/", 0, {}, {"platform/base/", "platform/storage/"}},
    {"platform/device/", 0, {}, {"platform/base/", "platform/net/", "platform/storage/", "platform/device/"}},
    {"platform/ui/",
     0,
     {},
     {"platform/base/", "platform/scene/", "platform/input/", "platform/render/", "platform/device/", "platform/ui/"}},
    {"platform/ui/web/",
     0,
     {},
     {"platform/base/", "platform/scene/", "platform/render/", "platform/net/", "platform/ui/", "platform/ui/web/"}},
    {"platform/assets/",
     0,
     {},
     {"platform/base/", "platform/scene/", "platform/render/", "platform/net/", "platform/device/",
      "platform/assets/"}},
    {"platform/audio/", 0, {}, {"platform/base/", "platform/scene/", "platform/assets/", "platform/audio/"}},
    {"platform/anim/",
     0,
     {},
     {"platform/base/", "platform/scene/", "platform/render/", "platform/ui/", "platform/assets/", "platform/anim/"}},
    // Opens the window, the sound and the built-in bundles: the top of the layer, which may use all of it.
    {"platform/app/", 0},
    {"common/", 1},
    {"data/", 2},
    {"core/", 3},
    {"api/", 4},
    {"actions/", 5},
    {"objects/", 6},
    // The parts that screens are made of, under every feature screen.
    {"ui/", 7},
    {"hub/", Features},
    {"tutorial/", Features},
    {"help/", Features},
    {"options/", Features},
    {"profile/", Features},
    {"title/", Features},
    {"farm/", Features},
    {"explore/", Features},
    {"companions/", Features},
    {"items/", Features},
    {"shops/", Features},
    {"quests/", Features},
    {"guild/", Features},
    {"myhome/", Features},
    {"debug/", Features},
    {"Main.cpp", Features + 1},
    // Starts every feature's registering function.
    {"Features.", Features + 1},
    // The battle rules stand alone: no scene, drawing, interface or server, so that they run headless and alike.
    {"explore/battle/",
     Features,
     {"common/", "data/", "platform/base/", "explore/battle/", "api/BrokenReply.h",
      // The hub of the tables and the user data, as the data layer reaches them.
      "core/GameManager.h"}},
};

// Includes that run up and stay: the hub's own members, and its start-up and restart, start the requests, the
// actions and the drawn objects' shared resources above it, while those reach the hub for everything else. Each
// entry says why it stays; the test fails once one is gone, so that the list stays true and only shrinks.
const std::set<std::pair<std::string, std::string>> knot = {
    // The title restart drops the drawn objects' shared resources, in this order, with the tables and the texts.
    {"core/GameManager.cpp", "objects/HObjectIcon.h"},
    {"core/GameManager.cpp", "objects/HObjectShadow.h"},
    {"core/GameManager.cpp", "objects/drawing/PackObject.h"},
    // The hub's accessor of the shadows and its start of a drawn object's Initialize need their classes whole.
    {"core/GameManagerObjects.cpp", "objects/HObject.h"},
    {"core/GameManagerObjects.cpp", "objects/HObjectShadowManager.h"},
    // The hub's resume reports the pause to the server with its own action.
    {"core/GameManagerPause.cpp", "actions/AccountActions.h"},
    // GameManager::GetAPI queues the request that it makes on the loader.
    {"core/GameManagerRequests.cpp", "api/GameAPIOperation.h"},
    {"core/GameManagerRequests.cpp", "api/LoadUnitGameAPI.h"},
    // The failures that restart at the title open the requests' error dialog, which retries a request.
    {"core/SystemError.cpp", "api/SceneSystemErrorConfirm.h"},
    // The notice queue's own members fetch the login bonuses and the profile that its notices need.
    {"core/notice/NoticeChecker.cpp", "actions/BonusActions.h"},
    {"core/notice/NoticeChecker.cpp", "actions/ProfileActions.h"},
    // The start-up load logs in, loads the user data and readies the drawn objects' resources, one queue in a
    // fixed order; a registry filled at start-up would leave that order to the linker.
    {"core/scenes/SceneInit.cpp", "actions/AccountActions.h"},
    {"core/scenes/SceneInit.cpp", "actions/UserDataActions.h"},
    {"core/scenes/SceneInit.cpp", "api/LoadUnitActions.h"},
    {"core/scenes/SceneInit.cpp", "objects/HObjectIcon.h"},
    {"core/scenes/SceneInit.cpp", "objects/HObjectShadow.h"},
    {"core/scenes/SceneInit.cpp", "objects/drawing/PackObject.h"},
};

// Classes whose members are defined in another folder than their own, and stay so. Each says why; the test fails
// once one is gone.
const std::set<std::pair<std::string, std::string>> membersElsewhere = {
    // The device makes every local service, and the local advert shows a scene of the interface, which stands above
    // the device; the layer has no registry to ask it through.
    {"platform/ui/LocalAdvert.cpp", "LocalAdvertService"},
};

struct Source {
    std::filesystem::path root, path;
    // The path below its tree.
    std::string name;
};

// The layer's sources and the game's, each in a tree of its own.
std::vector<Source> Sources(std::initializer_list<const char*> trees = {"engine", "src"}) {
    std::vector<Source> sources;
    for (const char* tree : trees) {
        const std::filesystem::path root = Worktree::Folder(tree);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            sources.push_back({root, entry.path(), std::filesystem::relative(entry.path(), root).generic_string()});
        }
    }
    return sources;
}

// Null for a path of no game folder: the standard library, generated texts, the third-party libraries.
const Floor* FloorOf(const std::string& path) {
    const Floor* found = nullptr;
    for (const auto& floor : floors) {
        if (path.starts_with(floor.folder) && (!found || floor.folder.size() > found->folder.size())) found = &floor;
    }
    return found;
}

// The header that an include names, as a path below the sources: one that lies beside the source is found there
// first, as the compiler finds it, and a ".." is resolved, so that no spelling of a path hides its folder.
std::string Resolve(const std::filesystem::path& root, const std::string& source, const std::string& header) {
    const std::filesystem::path beside = std::filesystem::path(source).parent_path() / header;
    const std::filesystem::path path = std::filesystem::exists(root / beside) ? beside : std::filesystem::path(header);
    return path.lexically_normal().generic_string();
}

// The first fault of the line, or empty. The header is a resolved path.
std::string Fault(const std::string& source, const std::string& header) {
    const Floor* from = FloorOf(source);
    if (!from) return "lies in no folder of the table";
    // A path beside the source, or below an include root, may leave its tree for the other one.
    if (header.starts_with("../")) return "climbs out of its tree";
    if (!from->only.empty()) {
        const bool isStandard = header.find('/') == std::string::npos && header.find('.') == std::string::npos;
        const bool isListed = std::any_of(from->only.begin(), from->only.end(),
                                          [&](const std::string& prefix) { return header.starts_with(prefix); });
        return isStandard || isListed ? "" : "is not among what " + from->folder + " may include";
    }
    const Floor* to = FloorOf(header);
    // The layer's include path holds no game header, so the build refuses one: the layer's rows judge only its own.
    if (to && from->level == 0 && to->level > 0) return "";
    if (to && !from->uses.empty() && std::find(from->uses.begin(), from->uses.end(), to->folder) == from->uses.end()) {
        return "is not among the folders that " + from->folder + " may use";
    }
    if (!to || to->level <= from->level) return "";
    return "runs up from " + from->folder + " to " + to->folder;
}

TEST(FloorsTest, TellsAnIncludeThatRunsUp) {
    struct Case {
        std::string source, header;
        bool isFault;
    };
    const std::vector<Case> cases = {
        {"data/GameType.cpp", "common/Prelude.h", false},
        {"core/GameManager.cpp", "data/GameText.h", false},
        {"farm/world/SceneFarm.cpp", "explore/ocean/CheckPointUI.h", false},
        {"hub/MenuUIFarm.cpp", "farm/world/FarmManager.h", false},
        {"items/warehouse/SceneWarehousePages.cpp", "ui/thumbnails/ItemThumbnail00.h", false},
        {"ui/lists/PagedDialog.h", "objects/HObject.h", false},
        {"ui/thumbnails/ItemThumbnail00.cpp", "items/warehouse/WarehouseDialog.h", true},
        {"ui/bases/ScreenOperations.cpp", "farm/ui/menu/MenuUIFarm.h", true},
        {"core/GameManager.cpp", "title/TitleDialog.h", true},
        {"data/rules/Utility.cpp", "farm/world/FarmManager.h", true},
        {"common/Const.h", "data/GameType.h", true},
        {"api/GameAPIUtility.cpp", "actions/Command.h", true},
        {"platform/base/Object.h", "SDL2/SDL.h", false},
        {"platform/render/WindowInput.cpp", "platform/input/Input.h", false},
        {"platform/input/Gestures.cpp", "platform/render/Camera.h", true},
        {"platform/device/Device.cpp", "platform/ui/Canvas.h", true},
        {"platform/assets/BundleCache.cpp", "platform/device/Settings.h", false},
        {"platform/device/Settings.cpp", "platform/assets/BundleCache.h", true},
        {"platform/ui/Canvas.cpp", "platform/net/HttpRequest.h", true},
        {"platform/ui/web/WebView.cpp", "platform/net/HttpRequest.h", false},
        {"platform/app/Application.cpp", "platform/audio/AudioOutput.h", false},
        {"explore/battle/Battle.cpp", "explore/view/ExploreBg.h", true},
        {"explore/battle/Battle.cpp", "core/GameManager.h", false},
        {"explore/view/ExploreBg.cpp", "explore/scene/ExploreManager.h", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!Fault(c.source, c.header).empty(), c.isFault) << c.source << " " << c.header;
}

TEST(FloorsTest, ReadsTheFloorOfAPathThatClimbsOutOfItsFolder) {
    const std::filesystem::path root = Worktree::Folder("src");
    struct Case {
        std::string source, written;
        bool isFault;
    };
    const std::vector<Case> cases = {
        {"data/rules/Utility.cpp", "data/../farm/world/FarmManager.h", true},
        {"data/rules/Utility.cpp", "../../farm/world/FarmManager.h", true},
        {"data/rules/Utility.cpp", "./../../farm/world/FarmManager.h", true},
        {"core/GameManager.cpp", "core/../data/GameText.h", false},
        {"core/GameManager.cpp", "../data/GameText.h", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!Fault(c.source, Resolve(root, c.source, c.written)).empty(), c.isFault)
            << c.source << " " << c.written;
    }
    // Out of the layer's tree into the game's, beside the source or below the layer's include root.
    const std::filesystem::path engine = Worktree::Folder("engine");
    for (const std::string written : {"../../../src/common/Prelude.h", "../src/common/Prelude.h"}) {
        EXPECT_FALSE(Fault("platform/base/Object.h", Resolve(engine, "platform/base/Object.h", written)).empty())
            << written;
    }
}

TEST(FloorsTest, EveryFolderIncludesOnlyItsFloorAndThoseBelow) {
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    // A macro's include names a header that only the preprocessor knows, whose floor nobody can read.
    const std::regex anyInclude(R"(^\s*#\s*include\b)");
    std::set<std::pair<std::string, std::string>> knotSeen;
    std::set<std::string> foldersSeen;
    for (const auto& [root, path, source] : Sources()) {
        if (const Floor* floor = FloorOf(source)) foldersSeen.insert(floor->folder);
        std::ifstream text(path);
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) {
                if (std::regex_search(line, anyInclude)) {
                    ADD_FAILURE() << source << ":" << number << " includes through a macro: name the header";
                }
                continue;
            }
            const std::string header = Resolve(root, source, match[1]);
            const std::string fault = Fault(source, header);
            if (fault.empty()) continue;
            if (knot.contains({source, header})) {
                knotSeen.insert({source, header});
                continue;
            }
            ADD_FAILURE() << source << ":" << number << " " << header << " " << fault;
        }
    }
    for (const auto& pair : knot) {
        EXPECT_TRUE(knotSeen.contains(pair))
            << pair.first << " no longer includes " << pair.second << ": take it off the knot";
    }
    // A folder that moved or was renamed must move in the table too.
    for (const auto& floor : floors) EXPECT_TRUE(foldersSeen.contains(floor.folder)) << floor.folder;
}

// No two features include each other: a screen that one opens of another, or what one asks of another, goes through
// the registry of screens or a lower floor, so that the features stand in an order.
TEST(FloorsTest, NoTwoFeaturesIncludeEachOther) {
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    const auto featureOf = [](const std::string& path) {
        const Floor* floor = FloorOf(path);
        return floor && floor->level == Features ? path.substr(0, path.find('/')) : std::string();
    };
    std::set<std::pair<std::string, std::string>> includes;
    for (const auto& [root, path, source] : Sources()) {
        const std::string from = featureOf(source);
        if (from.empty()) continue;
        std::ifstream text(path);
        std::string line;
        while (std::getline(text, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string to = featureOf(Resolve(root, source, match[1]));
            if (!to.empty() && to != from) includes.insert({from, to});
        }
    }
    for (const auto& [from, to] : includes) {
        EXPECT_FALSE(from < to && includes.contains({to, from})) << from << " and " << to << " include each other";
    }
}

// What other folders need of the farm stands in its face, `farm/Farm.h`; the rest of `farm/` is the farm's own, so
// that it may change without them. The drive and the stand-in are held to it as the game's folders are.
TEST(FloorsTest, OnlyTheFarmsFaceIsIncludedFromOutsideTheFarm) {
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    int faces = 0;
    for (const auto& [root, path, source] : Sources({"src", "tools"})) {
        if (root.filename() == "src" && source.starts_with("farm/")) continue;
        std::ifstream text(path);
        std::string line;
        for (int number = 1; std::getline(text, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string header = Resolve(root, source, match[1]);
            if (header == "farm/Farm.h") {
                ++faces;
            } else if (header.starts_with("farm/")) {
                ADD_FAILURE() << root.filename().string() << "/" << source << ":" << number << " includes " << header
                              << ", inside the farm: ask it through farm/Farm.h";
            }
        }
    }
    // The reading found the folders that use the face at all.
    EXPECT_GT(faces, 20);
}

// Out-of-line definitions of members, each read from the start of a line: the chain of names before the member.
std::vector<std::pair<int, std::vector<std::string>>> Definitions(const std::string& text) {
    static const std::regex definition(R"(^(?=[^\s#/}])[^=;(){}]*?\b((?:\w+::)+)(?:~?\w+|operator[^(]*)\s*\()");
    static const std::regex name(R"(\w+)");
    std::vector<std::pair<int, std::vector<std::string>>> found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Most lines are let through by a glance, as the pattern is slow on every line.
        std::smatch match;
        if (line.empty() || std::isspace(line[0]) || line.find("::") == std::string::npos) continue;
        if (!std::regex_search(line, match, definition)) continue;
        std::vector<std::string> chain;
        const std::string qualifier = match[1];
        for (auto it = std::sregex_iterator(qualifier.begin(), qualifier.end(), name); it != std::sregex_iterator();
             ++it) {
            chain.push_back(it->str());
        }
        found.push_back({number, chain});
    }
    return found;
}

// Each line of a text that a pattern finds, with the pattern's first and second groups.
// Only lines that hold one of the words are matched, as the pattern is slow on every line.
std::vector<std::pair<std::string, std::string>> Matches(const std::string& text,
                                                         std::initializer_list<std::string_view> words,
                                                         const std::regex& pattern) {
    std::vector<std::pair<std::string, std::string>> found;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (std::ranges::none_of(words, [&](auto word) { return line.find(word) != std::string::npos; })) continue;
        std::smatch match;
        if (std::regex_search(line, match, pattern)) found.push_back({match[1], match[2]});
    }
    return found;
}

// The classes that a text defines with a body, nested ones among them; a class declared ahead is not defined.
std::set<std::string> ClassesDefined(const std::string& text) {
    static const std::regex defined(
        R"(^\s*(?:template\s*<.*>\s*)?(?:class|struct)\s+(\w+)(?:\s+final)?\s*(:[^:]|:$|\{|$))");
    std::set<std::string> names;
    for (const auto& [name, rest] : Matches(text, {"class", "struct"}, defined)) names.insert(name);
    return names;
}

// The aliases that a source makes for itself (using Info = Outer::Inner;), as chains of names.
std::map<std::string, std::vector<std::string>> Aliases(const std::string& text) {
    static const std::regex alias(R"(\busing\s+(\w+)\s*=\s*((?:\w+::)*\w+)\s*;)");
    std::map<std::string, std::vector<std::string>> aliases;
    for (const auto& [name, target] : Matches(text, {"using"}, alias)) {
        std::vector<std::string>& chain = aliases[name];
        for (size_t start = 0; start != std::string::npos;) {
            const size_t end = target.find("::", start);
            chain.push_back(target.substr(start, end == std::string::npos ? end : end - start));
            start = end == std::string::npos ? end : end + 2;
        }
    }
    return aliases;
}

std::string Text(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(FloorsTest, ReadsTheClassOfAMemberDefinedOutOfLine) {
    const auto definitions = Definitions(
        "Handle<Farm::FarmManager> GameManager::FarmMgr() {\n"
        "    Other::Call(1);\n"
        "Ref<Info::Set::Slot> Info::Set::GetSlot(int idx) const {\n"
        "const std::any* DataStore::_FindVolatilityData(std::string_view key) {\n"
        "Routine::~Routine() {}\n"
        "std::string Localize(std::string_view text) {\n"
        "bool Vec2::operator==(const Vec2& other) const {\n"
        "}  // namespace MrlApp::Types\n");
    const std::vector<std::pair<int, std::vector<std::string>>> expected = {
        {1, {"GameManager"}}, {3, {"Info", "Set"}}, {4, {"DataStore"}}, {5, {"Routine"}}, {7, {"Vec2"}}};
    EXPECT_EQ(definitions, expected);
    EXPECT_EQ(
        ClassesDefined("class A;\nstruct B : C {\n    struct D {\nenum class E : int {\nclass F final\n    : G {\n"),
        (std::set<std::string>{"B", "D", "F"}));
}

// A class's file shows all that it does: whatever defines one of its members lies in the table's folder of the header
// that defines the class. A member whose body needs a higher floor reaches it through the registry, or leaves that part
// above as a free function. The class is looked for in what the source includes, as the compiler finds it.
TEST(FloorsTest, EveryMemberIsDefinedInItsClasssFolder) {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const auto sources = Sources();
    std::map<std::string, std::vector<std::string>> includes;
    std::map<std::string, std::set<std::string>> classes;
    std::map<std::string, std::string> texts;
    for (const auto& [root, path, source] : sources) {
        const std::string text = Text(path);
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch match;
            if (line.find('#') != std::string::npos && std::regex_search(line, match, include))
                includes[source].push_back(Resolve(root, source, match[1]));
        }
        classes[source] = ClassesDefined(text);
        texts[source] = text;
    }
    int members = 0;
    std::set<std::pair<std::string, std::string>> elsewhereSeen;
    for (const auto& [root, path, source] : sources) {
        if (!source.ends_with(".cpp")) continue;
        // Every header that the source reaches, through the headers that it includes.
        std::set<std::string> reached;
        std::vector<std::string> next = includes[source];
        while (!next.empty()) {
            const std::string header = next.back();
            next.pop_back();
            if (!classes.contains(header) || !reached.insert(header).second) continue;
            next.insert(next.end(), includes[header].begin(), includes[header].end());
        }
        const std::string folder = FloorOf(source) ? FloorOf(source)->folder : source;
        const auto aliases = Aliases(texts[source]);
        for (auto [number, chain] : Definitions(texts[source])) {
            if (const auto alias = aliases.find(chain.front()); alias != aliases.end()) {
                chain.erase(chain.begin());
                chain.insert(chain.begin(), alias->second.begin(), alias->second.end());
            }
            // The outermost class of the chain; the names before it are namespaces.
            for (const auto& name : chain) {
                if (classes[source].contains(name)) break;
                std::set<std::string> folders;
                for (const auto& header : reached) {
                    if (classes[header].contains(name)) {
                        folders.insert(FloorOf(header) ? FloorOf(header)->folder : header);
                    }
                }
                if (folders.empty()) continue;
                ++members;
                if (membersElsewhere.contains({source, name})) {
                    elsewhereSeen.insert({source, name});
                } else if (!folders.contains(folder)) {
                    ADD_FAILURE() << source << ":" << number << " defines a member of " << name << " of "
                                  << *folders.begin();
                }
                break;
            }
        }
    }
    for (const auto& [source, name] : membersElsewhere) {
        EXPECT_TRUE(elsewhereSeen.contains({source, name}))
            << source << " no longer defines members of " << name << ": take it off the list";
    }
    // The reading found the members at all.
    EXPECT_GT(members, 1000);
}

// The lines of a text that fill something from a namespace-scope initialiser, which runs before main in an order that
// nothing shows, and which a linker may leave out with its file: a variable that nothing reads and whose initialiser
// runs code, or one made by a lambda, run at once, that registers or fills. A function's own statics run when it runs.
std::vector<int> FillsBeforeMain(const std::string& text) {
    static const std::regex unread(R"(^\[\[maybe_unused\]\]\s+(?!constexpr\b)[^=(;]*\w\s*=(?!=))");
    static const std::regex ranLambda(R"(^[^\s/#}][^=(;]*\w\s*=\s*\[[^\]]*\]\s*(\(\))?\s*\{\s*$)");
    static const std::regex fill(R"(Register|Fill|Features\(\))");
    std::vector<int> found;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || std::isspace(line[0])) continue;
        if (std::regex_search(line, unread)) {
            found.push_back(number);
            continue;
        }
        if (!std::regex_search(line, ranLambda)) continue;
        // The lambda's body, up to the line that closes it, which runs it or only keeps it.
        const int start = number;
        std::string body;
        while (std::getline(lines, line)) {
            ++number;
            if (line.starts_with('}')) break;
            body += line + "\n";
        }
        if (line.starts_with("}()") && std::regex_search(body, fill)) found.push_back(start);
    }
    return found;
}

TEST(FloorsTest, TellsAFillBeforeMain) {
    const std::string text =
        "[[maybe_unused]] const bool FarmSideIsFilled = [] {\n"
        "    auto& side = NoticeChecker::Features();\n"
        "    return true;\n"
        "}();\n"
        "[[maybe_unused]] const bool Registered =\n"
        "    NoticeChecker::RegisterOpener(Info, Open);\n"
        "const bool isFilled = [] {\n"
        "    Registry::Fill(Keys::OpenGuild, &OpenGuild);\n"
        "    return true;\n"
        "}();\n"
        "const bool hasWideLanes = [] {\n"
        "    return __builtin_cpu_supports(\"avx2\") != 0;\n"
        "}();\n"
        "const auto open = [] {\n"  // kept, and run later
        "    NoticeChecker::RegisterOpener(Info, Open);\n"
        "};\n"
        "[[maybe_unused]] constexpr int Padding = 16;\n"
        "REGISTER_COMPONENT(ModalLevelup);\n"
        "void RegisterFarmNotices() {\n"
        "    [[maybe_unused]] static const bool once = Fill();\n"
        "}\n";
    // The farm's side, the openers' chain and the registry's fill; not the processor's features, which fill nothing.
    EXPECT_EQ(FillsBeforeMain(text), (std::vector<int>{1, 5, 7}));
}

// Sources that fill something before main, and stay so. Each says why; the test fails once one is gone.
const std::set<std::string> fillsBeforeMain = {
    // The log words an exception on standard error through the catalogue in every program that links the game, the
    // stand-in and the packer among them, which start no features.
    "common/Localize.cpp",
};

// What the features fill, each folder fills in its one registering function, which RegisterFeatures calls in plain
// order: a fill before main would come in an order that nobody chose, or not at all.
TEST(FloorsTest, NothingOfTheGameIsFilledBeforeMain) {
    std::set<std::string> seen;
    for (const auto& [root, path, source] : Sources()) {
        if (!root.string().ends_with("src")) continue;
        for (const int number : FillsBeforeMain(Text(path))) {
            if (fillsBeforeMain.contains(source)) {
                seen.insert(source);
            } else {
                ADD_FAILURE() << source << ":" << number
                              << " fills from an initialiser; fill it from its folder's registering function";
            }
        }
    }
    for (const auto& source : fillsBeforeMain)
        EXPECT_TRUE(seen.contains(source)) << source << " no longer fills before main: take it off the list";
}

}  // namespace
