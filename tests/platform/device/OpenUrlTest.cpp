#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "support/EngineTest.h"

namespace {

using namespace Platform;

// A desktop's opener, as a script on a path of its own: what it is given, and how it ends.
struct OpenUrlTest : Testing::EngineTest {
    void SetUp() override {
        Testing::EngineTest::SetUp();
        folder = Device::DataFolder() + "/opener";
        Files::MakeFolders(folder);
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "";
        setenv("PATH", folder.c_str(), 1);
        Device::SetHeadless(false);
    }
    void TearDown() override {
        Device::SetHeadless(true);
        setenv("PATH", oldPath.c_str(), 1);
        Testing::EngineTest::TearDown();
    }
    void Opener(const std::string& body) {
        const std::string script = folder + "/xdg-open";
        Files::Write(script, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + folder + "/given'\n" + body + "\n");
        chmod(script.c_str(), 0700);
    }

    std::string folder, oldPath;
};

#ifdef __linux__
TEST_F(OpenUrlTest, ADesktopThatOpensNothingIsToldApartFromOneThatOpensTheAddress) {
    const std::string url = "https://example.org/a?c=1&d=';true$(true)";
    // No opener at all.
    EXPECT_FALSE(Device::OpenUrl(url));

    struct Case {
        const char* opener;
        bool isOpened;
    };
    // xdg-open's 3: no tool found to open it with; 4: the tool failed.
    for (const auto& [opener, isOpened] : {Case{"exit 0", true}, Case{"exit 3", false}, Case{"exit 4", false},
                                           Case{"kill -9 $$", false}, Case{"exec /bin/sleep 3", true}}) {
        SCOPED_TRACE(opener);
        std::remove((folder + "/given").c_str());
        Opener(opener);
        EXPECT_EQ(Device::OpenUrl(url), isOpened);
        // One argument, as it was given, through no shell.
        EXPECT_EQ(Files::Read(folder + "/given").value_or(""), "1|" + url);
    }
}
#endif

}  // namespace
