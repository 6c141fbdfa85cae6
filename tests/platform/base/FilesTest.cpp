/*
 * Checks the permission bits of the folders and files in which the game keeps its data. The
 * fixture takes its root from the engine test's data folder, and each test builds paths below it,
 * lets the platform code create them and reads the modes back with ModeOf.
 */
#include "platform/base/Files.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/device/Device.h"
#include "platform/storage/LocalStore.h"
#include "server/StandIn.h"
#include "support/EngineTest.h"

namespace {

using namespace Platform;
namespace fs = std::filesystem;

unsigned ModeOf(const std::string& path) {
    // Zeroed so that a failed stat yields mode 0, which also fails the caller's comparison.
    struct stat status{};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// What a lying server sends is kept in them (replies, bundles, pictures), and so are the keys of the account.
struct HostileServerDataFolders : Testing::EngineTest {
    // The store, the settings and the environment are shared by the whole process, so they are put
    // back for the tests that follow.
    ~HostileServerDataFolders() override {
        LocalStore::Close();
        Settings::Current() = {};
        unsetenv("XDG_DATA_HOME");
    }

    std::string root = Device::DataFolder();
};

TEST_F(HostileServerDataFolders, AreOwnerOnlyAsTheirFilesAre) {
    const std::string game = root + "/game";
    LocalStore::Open(game + "/save/store.db");
    Files::Write(game + "/bundles/0a1b", "bundle");
    Files::Append(game + "/AppData/log.txt", "line");
    const Server::StandIn standIn({.dataFolder = root + "/server/state", .contentFolder = root});
    // The folders in between, such as server, count as well, not just the innermost one.
    for (const std::string& folder :
         {game, game + "/save", game + "/bundles", game + "/AppData", root + "/server", root + "/server/state"}) {
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    }
    EXPECT_EQ(ModeOf(game + "/save/store.db"), 0600u);
    // The parent here is a file, so no folder can be made and the error must reach the caller.
    EXPECT_THROW(Files::Write(game + "/save/store.db/x", "no folder"), std::system_error);
}

// An earlier start made the default folder open to others; a folder that the player named keeps its mode.
TEST_F(HostileServerDataFolders, TheGameClosesItsOwnFolderButNoFolderOfThePlayer) {
    setenv("XDG_DATA_HOME", (root + "/share").c_str(), 1);
    const std::string own = DefaultDataFolder();
    const std::string named = root + "/named";
    for (const std::string& folder : {own, named}) {
        fs::create_directories(folder);
        // Set explicitly, because the mode that create_directories gives depends on the umask.
        fs::permissions(folder, fs::perms(0755));
    }
    for (const std::string& folder : {own, named, root + "/new/data"}) {
        Settings::Current().dataFolder = folder;
        Device::MakeDataFolder();
    }
    EXPECT_EQ(ModeOf(own), 0700u);
    EXPECT_EQ(ModeOf(named), 0755u);
    EXPECT_EQ(ModeOf(root + "/new"), 0700u);
    EXPECT_EQ(ModeOf(root + "/new/data"), 0700u);
}

}  // namespace
