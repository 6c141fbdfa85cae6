#include "platform/storage/LocalStore.h"

#include <csignal>
#include <filesystem>

#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "support/EngineTest.h"

namespace {

using namespace Platform;

struct StoreFile : Testing::EngineTest {
    ~StoreFile() override { LocalStore::Close(); }

    std::string path = Device::DataFolder() + "/save/store.db";
};

TEST_F(StoreFile, AKillLeavesTheLastCommitInOwnerOnlyFiles) {
    const std::string binary("a\0\xff", 3);
    const auto playAndDie = [&] {
        LocalStore::Open(path);
        LocalStore::SetString("kept", binary);
        LocalStore::SetInt("deleted", 1);
        LocalStore::Commit();
        LocalStore::DeleteKey("deleted");
        LocalStore::Commit();
        LocalStore::SetString("kept", "too late");
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");

    LocalStore::Open(path);
    EXPECT_THAT(LocalStore::Keys(), testing::ElementsAre("kept"));
    EXPECT_EQ(LocalStore::GetString("kept"), binary);
    for (const auto& file : std::filesystem::directory_iterator(Device::DataFolder() + "/save")) {
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms{0600}) << file.path();
    }
}

TEST_F(StoreFile, ADamagedFileIsSetAside) {
    const std::string junk(4096, 'x');
    Files::Write(path, junk);
    LocalStore::Open(path);
    LocalStore::SetInt("n", 1);
    LocalStore::Commit();
    EXPECT_EQ(Files::Read(path + ".damaged"), junk);
}

}  // namespace
