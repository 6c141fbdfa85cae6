/*
 * Checks how settings are put together from flags, environment variables and a file, and that a
 * mistake in them gives exit code 2. Load writes the file into the test's data folder and names
 * that folder in a flag ahead of the test's own, so LoadSettings reads what was just written.
 */
#include <cstdlib>

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "support/EngineTest.h"

namespace {

using namespace Platform;

struct SettingsTest : Testing::EngineTest {
    LoadedSettings Load(const std::string& file, std::vector<const char*> flags) {
        Files::Write(folder + "/settings.json", file);
        flags.insert(flags.begin(), {"mirrel", "--data", folder.c_str()});
        return LoadSettings(CountOf(flags), flags.data());
    }

    std::string folder = Device::DataFolder();
};

TEST_F(SettingsTest, FlagsHoldOverVariablesAndThoseOverTheFile) {
    setenv("MIRREL_PRODUCT_CODE", "variable", 1);
    setenv("MIRREL_PUSH_APP_ID", "variable", 1);
    setenv("MIRREL_RASTERISER", "software", 1);
    const auto loaded = Load(R"({"product-code": "file", "push-app-id": "file", "platform": "ios", "verbose": true})",
                             {"--product-code", "flag", "--server", "https://example.com"});
    // Cleared before the first check, since a failed ASSERT leaves the function at once and the
    // variables would reach later tests in this process.
    unsetenv("MIRREL_PRODUCT_CODE");
    unsetenv("MIRREL_PUSH_APP_ID");
    unsetenv("MIRREL_RASTERISER");

    ASSERT_FALSE(loaded.exitCode);
    EXPECT_EQ(loaded.settings.productCode, "flag");
    EXPECT_EQ(loaded.settings.pushAppId, "variable");
    EXPECT_EQ(loaded.settings.rasteriser, "software");
    EXPECT_EQ(loaded.settings.platform, PlatformKind::IOS);
    EXPECT_EQ(loaded.settings.server, "https://example.com/");
    EXPECT_TRUE(loaded.settings.verbose);
}

TEST_F(SettingsTest, MistakesEndTheProgram) {
    for (const char* file :
         {"{", "[]", R"({"sever": ""})", R"({"platform": "toaster"})", R"({"rasteriser": "crayons"})"}) {
        EXPECT_EQ(Load(file, {}).exitCode, 2) << file;
    }
    // The file is valid here, so the exit code can only come from the flag.
    EXPECT_EQ(Load("{}", {"--server", "ftp://example.com"}).exitCode, 2);
}

}  // namespace
