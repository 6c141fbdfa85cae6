#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// The battle rules stand alone: no scene, drawing, interface or server, so that they run headless and alike.
TEST(BattleFolderTest, IncludesOnlyTheRulesItMayUse) {
    const std::vector<std::string> allowed = {
        "common/",
        "data/",
        "platform/base/",
        "explore/battle/",
        "api/BrokenReply.h",
        "api/MirrelException.h",
        "api/MirrelActionResultCode.h",
        // The hub of the tables and the user data, as the data layer reaches them.
        "core/GameManager.h",
    };
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(MIRREL_SOURCE_FOLDER) / "explore/battle")) {
        ++files;
        std::ifstream source(entry.path());
        std::string line;
        for (int number = 1; std::getline(source, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include)) continue;
            const std::string name = match[1];
            const bool isStandard = name.find('/') == std::string::npos && name.find('.') == std::string::npos;
            const bool isAllowed = std::any_of(allowed.begin(), allowed.end(),
                                               [&](const std::string& prefix) { return name.starts_with(prefix); });
            EXPECT_TRUE(isStandard || isAllowed) << entry.path().filename().string() << ":" << number << " " << name;
        }
    }
    EXPECT_GT(files, 10);
}

}  // namespace
