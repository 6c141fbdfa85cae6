#include "platform/storage/LocalStore.h"

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/base/Files.h"
#include "platform/base/Time.h"
#include "platform/device/Device.h"
#include "platform/storage/Database.h"
#include "support/EngineTest.h"
#include "support/ExclusiveHolder.h"

namespace {

using namespace Platform;

struct StoreFile : Testing::EngineTest {
    ~StoreFile() override { LocalStore::Close(); }

    // Three commits, which a kill leaves in the write-ahead log.
    void LeaveALog() {
        const auto playAndDie = [&] {
            LocalStore::Open(path);
            for (int n = 0; n < 3; ++n) {
                LocalStore::SetInt("n", n);
                LocalStore::SetString(fmt::format("entry{}", n), std::string(3000, 'a'));
                LocalStore::Commit();
            }
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    }

    // The store as a cut log leaves it: its one commit kept "chosen no look", and the later ones, which the spare
    // follows, are lost. Gives the store's bytes.
    std::string LeaveAStoreOlderThanItsSpare(std::initializer_list<const char*> later) {
        LocalStore::Open(path);
        LocalStore::KeepSpare("Account");
        LocalStore::SetString("Account", "chosen no look");
        LocalStore::Commit();
        LocalStore::Close();
        const std::string older = Files::Read(path).value();
        LocalStore::Open(path);
        LocalStore::KeepSpare("Account");
        for (const char* account : later) {
            LocalStore::SetString("Account", account);
            LocalStore::Commit();
        }
        LocalStore::Close();
        Files::Write(path, older);
        return older;
    }

    // Opened again, the store stands, nothing set aside, and holds the account.
    void ExpectStandingWith(const std::optional<std::string>& account) {
        LocalStore::Close();
        LocalStore::Open(path);
        LocalStore::KeepSpare("Account");
        EXPECT_FALSE(LocalStore::SetAsideFile());
        EXPECT_EQ(LocalStore::Find("Account"), account);
    }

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

// Damage that SQLite itself would pass over: each case is set aside with its log, beside what was set aside before.
TEST_F(StoreFile, ADamagedFileOrLogIsSetAsideWithItsLogUnderAFreeName) {
    namespace fs = std::filesystem;
    const auto flipByte = [](const std::string& file, std::size_t at) {
        std::string bytes = Files::Read(file).value();
        bytes.at(at) = static_cast<char>(~bytes.at(at));
        Files::Write(file, bytes);
    };
    struct Damage {
        const char* name;
        std::function<void(const std::string& path)> apply;
    };
    const Damage damages[] = {
        // SQLite would make a new file and start the log afresh.
        {"file gone, its log kept", [](const std::string& path) { fs::remove(path); }},
        {"file and index gone, the log kept",
         [](const std::string& path) {
             fs::remove(path);
             fs::remove(path + "-shm");
         }},
        {"junk without a log",
         [](const std::string& path) {
             Files::Write(path, std::string(4096, 'x'));
             fs::remove(path + "-wal");
         }},
        {"file cut short, its log whole", [](const std::string& path) { fs::resize_file(path, 100); }},
        // SQLite would take it for a new store, and write over its log.
        {"file emptied, its log whole", [](const std::string& path) { fs::resize_file(path, 0); }},
        {"file emptied without a log",
         [](const std::string& path) {
             fs::resize_file(path, 0);
             fs::remove(path + "-wal");
             fs::remove(path + "-shm");
         }},
        {"a frame of the log", [&](const std::string& path) { flipByte(path + "-wal", 32 + 24 + 100); }},
        {"the log's header", [&](const std::string& path) { flipByte(path + "-wal", 20); }},
    };
    int number = 1;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        LeaveALog();
        damage.apply(path);
        const auto main = Files::Read(path);
        const auto log = Files::Read(path + "-wal");

        LocalStore::Open(path);
        const std::string aside = path + (number == 1 ? ".damaged" : fmt::format(".damaged.{}", number));
        // Where the file is gone, the title names its log.
        EXPECT_EQ(LocalStore::SetAsideFile(), main ? aside : aside + "-wal");
        EXPECT_TRUE(LocalStore::Keys().empty());
        EXPECT_EQ(Files::Read(aside), main);
        EXPECT_EQ(Files::Read(aside + "-wal"), log);
        LocalStore::Close();
        fs::remove(path + "-wal");
        fs::remove(path);
        ++number;
    }
}

// A kill in the middle of writing a frame costs only the transaction that was being written.
TEST_F(StoreFile, ALogCutShortInAFrameIsWhole) {
    LeaveALog();
    const auto size = std::filesystem::file_size(path + "-wal");
    std::filesystem::resize_file(path + "-wal", size - 1000);
    LocalStore::Open(path);
    EXPECT_FALSE(LocalStore::SetAsideFile());
    // The last commit, whose frames were being written.
    EXPECT_EQ(LocalStore::GetInt("n"), 1);
}

// A log cut short at a frame's end, as a power cut may leave it, reads as the store's older commits: the account's
// spare, which has seen the newer ones, shows the store to be damaged, and is never written over by the older account.
TEST_F(StoreFile, AStoreOlderThanItsSpareIsSetAsideAndTheSpareWins) {
    const auto playAndDie = [&] {
        LocalStore::Open(path);
        LocalStore::KeepSpare("Account");
        for (const char* account : {"chosen no look", "with a look", "with an id"}) {
            LocalStore::SetString("Account", account);
            LocalStore::SetString("Option", std::string(9000, *account));
            LocalStore::Commit();
        }
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Cut at a frame's end: the log's checksums pass, so only the numbers tell.
    const auto frames = (std::filesystem::file_size(path + "-wal") - 32) / (24 + 4096);
    std::filesystem::resize_file(path + "-wal", 32 + frames / 2 * (24 + 4096));
    const std::string main = Files::Read(path).value();
    const std::string log = Files::Read(path + "-wal").value();

    // The store numbers the spare it keeps, so the start knows it may be older before the key is named again: it
    // waits unwritten until the spare's body is read.
    LocalStore::Open(path);
    EXPECT_FALSE(LocalStore::SetAsideFile());
    LocalStore::KeepSpare("Account");
    EXPECT_EQ(LocalStore::SetAsideFile(), path + ".damaged");
    // As it was found: a difference would be long, so only whether there is one.
    EXPECT_TRUE(Files::Read(path + ".damaged") == main);
    EXPECT_TRUE(Files::Read(path + ".damaged-wal") == log);
    EXPECT_FALSE(LocalStore::Find("Account"));
    LocalStore::RefreshSpare("Account");
    EXPECT_EQ(LocalStore::FindSpare("Account"), "with an id");

    // The account comes back into the new store, and its spare follows from there.
    LocalStore::SetString("Account", "with an id");
    LocalStore::Commit();
    ExpectStandingWith("with an id");
}

// The store that takes an older one's place numbers on from the spare: a kill between its first commit and the spare
// that follows leaves it newer than that spare, and standing.
TEST_F(StoreFile, AKillBeforeTheFirstSpareAfterASetAsideLeavesTheNewStoreStanding) {
    LeaveAStoreOlderThanItsSpare({"with an id"});

    const auto restoreAndDie = [&] {
        LocalStore::Open(path);
        LocalStore::KeepSpare("Account");
        LocalStore::SetString("Account", LocalStore::FindSpare("Account").value() + ", restored");
        LocalStore::WatchCommits([] { std::raise(SIGKILL); });
        LocalStore::Commit();
    };
    EXPECT_EXIT(restoreAndDie(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(std::filesystem::exists(path + ".damaged"));

    ExpectStandingWith("with an id, restored");
    LocalStore::RefreshSpare("Account");
    EXPECT_EQ(LocalStore::FindSpare("Account"), "with an id, restored");
}

// Taking an oversized entry out rewrites the file and folds its log in: an older store goes aside before that, as it
// was found, with the entry still in it.
TEST_F(StoreFile, AStoreOlderThanItsSpareIsSetAsideBeforeItsLargeEntryIsTakenOut) {
    const std::string cutAt = Device::DataFolder() + "/cut-at";
    const auto playAndDie = [&] {
        LocalStore::Open(path);
        LocalStore::KeepSpare("Account");
        LocalStore::WatchCommits([&] {
            if (!Files::Read(cutAt)) Files::Write(cutAt, std::to_string(std::filesystem::file_size(path + "-wal")));
        });
        LocalStore::SetString("Option", std::string(LocalStore::MaxEntrySize + 1, 'x'));
        for (const char* account : {"chosen no look", "with a look", "with an id"}) {
            LocalStore::SetString("Account", account);
            LocalStore::Commit();
        }
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
    // Only the first commit is left, at a frame's end.
    std::filesystem::resize_file(path + "-wal", std::stoull(Files::Read(cutAt).value()));
    const std::string main = Files::Read(path).value();
    const std::string log = Files::Read(path + "-wal").value();

    LocalStore::Open(path);
    LocalStore::KeepSpare("Account");
    EXPECT_EQ(LocalStore::SetAsideFile(), path + ".damaged");
    EXPECT_TRUE(Files::Read(path + ".damaged") == main);
    EXPECT_TRUE(Files::Read(path + ".damaged-wal") == log);
    EXPECT_TRUE(LocalStore::SetAsideEntries().empty());
    EXPECT_TRUE(LocalStore::Keys().empty());
    EXPECT_EQ(LocalStore::FindSpare("Account"), "with an id");
}

// A folder that refuses writes cannot take the older store aside: its account still gives way to the spare, and the
// file goes aside as found once the folder takes writes, before the account is written over it.
TEST_F(StoreFile, AStoreOlderThanItsSpareInAFolderThatRefusesWritesIsSetAsideBeforeTheFirstWrite) {
    namespace fs = std::filesystem;
    const std::string older = LeaveAStoreOlderThanItsSpare({"with a look", "with an id"});
    for (const char* suffix : {"-wal", "-shm"}) fs::create_directory(path + suffix);

    LocalStore::Open(path);
    ASSERT_TRUE(LocalStore::WriteProblem());
    LocalStore::KeepSpare("Account");
    EXPECT_FALSE(LocalStore::Find("Account"));
    EXPECT_EQ(LocalStore::FindSpare("Account"), "with an id");
    // As the game does: the account comes back from its spare, and play goes on in memory.
    LocalStore::SetString("Account", "with an id, played on");
    LocalStore::Commit();

    for (const char* suffix : {"-wal", "-shm"}) fs::remove(path + suffix);
    EXPECT_TRUE(StepUntil([] { return !LocalStore::WriteProblem(); }));
    EXPECT_EQ(LocalStore::SetAsideFile(), path + ".damaged");
    EXPECT_TRUE(Files::Read(path + ".damaged") == older);
    EXPECT_EQ(LocalStore::FindSpare("Account"), "with an id, played on");
    ExpectStandingWith("with an id, played on");
}

// None of ours comes near the bound, so a larger entry is damaged: it is set aside whole, and the rest is read.
TEST_F(StoreFile, AnEntryLargerThanTheBoundIsSetAsideUnread) {
    const std::string large(LocalStore::MaxEntrySize + 1, 'x');
    LocalStore::Open(path);
    LocalStore::SetString("Option", large);
    LocalStore::SetString("Explore;", std::string(LocalStore::MaxEntrySize, 'y'));
    LocalStore::SetString("Account", "kept");
    LocalStore::Commit();
    LocalStore::Close();

    LocalStore::Open(path);
    const std::string aside = path + ".Option.entry.damaged";
    EXPECT_THAT(LocalStore::SetAsideEntries(), testing::ElementsAre(LocalStore::SetAsideEntry{"Option", aside}));
    EXPECT_EQ(Files::Read(aside), large);
    EXPECT_EQ(std::filesystem::status(aside).permissions(), std::filesystem::perms{0600});
    EXPECT_THAT(LocalStore::Keys(), testing::UnorderedElementsAre("Account", "Explore;"));
    LocalStore::Close();
    LocalStore::Open(path);
    EXPECT_TRUE(LocalStore::SetAsideEntries().empty());
    EXPECT_THAT(LocalStore::Keys(), testing::UnorderedElementsAre("Account", "Explore;"));
}

TEST_F(StoreFile, ASpareFollowsEachCommitAndOutlivesTheStore) {
    LocalStore::Open(path);
    LocalStore::KeepSpare("Account");
    LocalStore::SetString("Account", "first");
    LocalStore::SetString("Other", "not spared");
    LocalStore::Commit();
    LocalStore::SetString("Account", "second");
    EXPECT_EQ(LocalStore::FindSpare("Account"), "first");
    LocalStore::Commit();
    EXPECT_EQ(LocalStore::FindSpare("Account"), "second");
    EXPECT_FALSE(LocalStore::FindSpare("Other"));
    EXPECT_EQ(std::filesystem::status(path + ".Account").permissions(), std::filesystem::perms{0600});

    LocalStore::Close();
    Files::Write(path, "junk");
    LocalStore::Open(path);
    EXPECT_FALSE(LocalStore::HasKey("Account"));
    EXPECT_EQ(LocalStore::FindSpare("Account"), "second");
}

// A kill after the commit and before the spare's own write leaves the spare behind, or missing; the next read
// of the entry puts it back in step. An entry that is gone leaves its spare alone, being all that is left.
TEST_F(StoreFile, ASpareLeftBehindIsRefreshedOnceTheEntryIsRead) {
    LocalStore::Open(path);
    LocalStore::KeepSpare("Account");
    LocalStore::SetString("Account", "second");
    LocalStore::Commit();
    LocalStore::Close();
    for (const std::optional<std::string>& behind :
         {std::optional<std::string>("first"), std::optional<std::string>()}) {
        if (behind) {
            Files::Write(path + ".Account", *behind);
        } else {
            std::filesystem::remove(path + ".Account");
        }
        LocalStore::Open(path);
        LocalStore::KeepSpare("Account");
        LocalStore::RefreshSpare("Account");
        EXPECT_EQ(LocalStore::FindSpare("Account"), "second");
        LocalStore::Close();
    }

    LocalStore::Open(path);
    LocalStore::KeepSpare("Account");
    LocalStore::DeleteKey("Account");
    LocalStore::Commit();
    LocalStore::Close();
    Files::Write(path + ".Account", "second");
    LocalStore::Open(path);
    LocalStore::KeepSpare("Account");
    LocalStore::RefreshSpare("Account");
    EXPECT_EQ(LocalStore::FindSpare("Account"), "second");
}

TEST_F(StoreFile, ADamagedFileIsSetAside) {
    const std::string junk(4096, 'x');
    Files::Write(path, junk);
    LocalStore::Open(path);
    LocalStore::SetInt("n", 1);
    LocalStore::Commit();
    EXPECT_EQ(Files::Read(path + ".damaged"), junk);
}

// A folder or a disk that refuses writes stops neither the game nor the store: what the file holds is read, the
// changes wait in memory, and the store says what refused them.
TEST_F(StoreFile, AStoreThatCannotBeWrittenKeepsWhatItReadAndSaysWhy) {
    namespace fs = std::filesystem;
    struct Refusal {
        const char* name;
        std::function<void()> apply;
        std::function<void()> lift;
        std::string refusing;
        std::optional<std::string> kept;
    };
    const auto makeStore = [&] {
        LocalStore::Open(path);
        LocalStore::SetString("Account", "kept");
        LocalStore::Commit();
        LocalStore::Close();
    };
    const std::string blocked = Device::DataFolder() + "/blocked";
    const Refusal refusals[] = {
        // As a read-only mount does, whoever runs the test: SQLite cannot make the log or its index.
        {"the log cannot be made",
         [&] {
             makeStore();
             for (const char* suffix : {"-wal", "-shm"}) fs::create_directory(path + suffix);
         },
         [&] {
             for (const char* suffix : {"-wal", "-shm"}) fs::remove(path + suffix);
         },
         path, "kept"},
        {"the folder cannot be made",
         [&] {
             Files::Write(blocked, "");
             path = blocked + "/store.db";
         },
         [&] { fs::remove(blocked); }, blocked, std::nullopt},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        refusal.apply();
        EXPECT_NO_THROW(LocalStore::Open(path));
        ASSERT_TRUE(LocalStore::WriteProblem());
        EXPECT_THAT(*LocalStore::WriteProblem(), testing::StartsWith(refusal.refusing));
        EXPECT_EQ(LocalStore::Find("Account"), refusal.kept);
        EXPECT_FALSE(LocalStore::SetAsideFile());
        LocalStore::SetString("Other", "in memory");
        EXPECT_NO_THROW(LocalStore::Commit());
        EXPECT_EQ(LocalStore::Find("Other"), "in memory");
        EXPECT_TRUE(LocalStore::WriteProblem());
        EXPECT_FALSE(LocalStore::IsWriteHeldElsewhere());

        // Tried again now and then, each time within a frame: the three slowest frames hold the retries.
        using Clock = std::chrono::steady_clock;
        std::vector<Clock::duration> frames;
        for (int frame = 0; frame < 6 * Time::FramesPerSecond + 1; ++frame) {
            const auto start = Clock::now();
            Step();
            frames.push_back(Clock::now() - start);
        }
        std::ranges::sort(frames, std::greater());
        EXPECT_LT(frames.at(2), std::chrono::microseconds(1'000'000 / Time::FramesPerSecond));
        EXPECT_THAT(LocalStore::WriteProblem().value_or(""), testing::StartsWith(refusal.refusing));

        // Once the disk takes writes, what changed meanwhile reaches it with no other save to carry it.
        refusal.lift();
        EXPECT_TRUE(StepUntil([] { return !LocalStore::WriteProblem(); }));
        LocalStore::Close();
        LocalStore::Open(path);
        EXPECT_FALSE(LocalStore::WriteProblem());
        EXPECT_EQ(LocalStore::Find("Other"), "in memory");
        EXPECT_EQ(LocalStore::Find("Account"), refusal.kept);
        LocalStore::Close();
    }
}

// A full disk: the commit is kept for the next, which writes it once there is room.
TEST_F(StoreFile, ACommitThatFindsNoRoomIsKeptForTheNext) {
    LocalStore::Open(path);
    LocalStore::SetString("Account", "kept");
    LocalStore::Commit();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = before;
    full.rlim_cur = std::filesystem::file_size(path + "-wal") + 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    LocalStore::SetString("Farm", std::string(256 * 1024, 'f'));
    EXPECT_NO_THROW(LocalStore::Commit());
    const auto problem = LocalStore::WriteProblem();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(problem);
    // Told as a disk without room, whichever of the two it was.
    EXPECT_EQ(*problem, path);
    EXPECT_EQ(LocalStore::WriteTrouble(), StorageTrouble::Full);

    LocalStore::Commit();
    EXPECT_FALSE(LocalStore::WriteProblem());
    LocalStore::Close();
    LocalStore::Open(path);
    EXPECT_EQ(LocalStore::Find("Farm").value_or("").size(), 256u * 1024);
    EXPECT_EQ(LocalStore::Find("Account"), "kept");
}

// A disk without room for the new store's first page leaves no empty file, which the next start would set aside as
// damaged; one left by an earlier life is no save either, unless a spare beside it shows that a save was there.
TEST_F(StoreFile, AnEmptyFileThatWasNeverWrittenIsNoSave) {
    const auto underALimitOfNothing = [&] {
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = before;
        full.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
        LocalStore::Open(path);
        const auto problem = LocalStore::WriteProblem();
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(problem, path);
        EXPECT_EQ(LocalStore::WriteTrouble(), StorageTrouble::Full);
        EXPECT_FALSE(std::filesystem::exists(path));
    };
    const struct {
        const char* name;
        std::function<void()> leave;
        bool isSetAside;
    } cases[] = {
        {"a full disk at the first page", underALimitOfNothing, false},
        {"left empty by an earlier life", [&] { Files::Write(path, ""); }, false},
        {"empty beside a spare",
         [&] {
             Files::Write(path, "");
             Files::Write(path + ".Account", "spare 3\nwith an id");
         },
         true},
    };
    for (const auto& left : cases) {
        SCOPED_TRACE(left.name);
        left.leave();
        LocalStore::Close();
        LocalStore::Open(path);
        EXPECT_FALSE(LocalStore::WriteProblem());
        EXPECT_EQ(LocalStore::SetAsideFile(), left.isSetAside ? std::optional(path + ".damaged") : std::nullopt);
        LocalStore::SetString("Option", "kept");
        LocalStore::Commit();
        ExpectStandingWith(std::nullopt);
        EXPECT_EQ(LocalStore::Find("Option"), "kept");
        LocalStore::Close();
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    }
}

// A size limit that the game is started under, as `ulimit -f` sets it, with the signal as the system leaves it: the
// save that grows past it fails as a full disk does, and the game lives on.
TEST_F(StoreFile, AFileSizeLimitFailsTheSaveAsAFullDiskDoes) {
    LocalStore::Open(path);
    LocalStore::SetString("Account", "kept");
    LocalStore::Commit();
    const auto size = std::filesystem::file_size(path + "-wal");
    LocalStore::Close();
    const auto playUnderTheLimit = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{.rlim_cur = size + 1024, .rlim_max = RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(2);
        LocalStore::Open(path);
        LocalStore::SetString("Farm", std::string(256 * 1024, 'f'));
        LocalStore::Commit();
        const bool isFull = LocalStore::WriteTrouble() == StorageTrouble::Full;
        std::fprintf(stderr, "%s %s\n", LocalStore::WriteProblem().value_or("written").c_str(), isFull ? "full" : "");
        std::_Exit(LocalStore::Find("Farm") ? 0 : 1);
    };
    EXPECT_EXIT(playUnderTheLimit(), testing::ExitedWithCode(0), "^" + path + " full\n$");
}

// A lock held elsewhere refuses the commit within a frame, says so as a refusing disk does, and keeps the changes,
// which reach the file once the lock is let go, with no other save to carry them. A lock that the Open finds is
// told at once.
TEST_F(StoreFile, ASaveLockedElsewhereIsRefusedAtOnceAndWrittenOnceLetGo) {
    LocalStore::Open(path);
    LocalStore::SetString("Account", "before");
    LocalStore::Commit();
    // Another connection, whose locks SQLite keeps apart from the store's as it does another process's.
    std::optional<Database> other(std::in_place, path);
    other->Run("BEGIN EXCLUSIVE");

    using Clock = std::chrono::steady_clock;
    auto quickest = Clock::duration::max();
    for (int attempt = 0; attempt < 3; ++attempt) {
        LocalStore::SetInt("attempt", attempt);
        const auto start = Clock::now();
        LocalStore::Commit();
        quickest = std::min(quickest, Clock::now() - start);
    }
    EXPECT_LT(quickest, std::chrono::microseconds(1'000'000 / Time::FramesPerSecond));
    EXPECT_EQ(LocalStore::WriteProblem(), path);
    EXPECT_TRUE(LocalStore::IsWriteHeldElsewhere());
    LocalStore::SetString("Account", "while locked");
    Step(10 * Time::FramesPerSecond);
    EXPECT_TRUE(LocalStore::WriteProblem());

    other.reset();
    EXPECT_TRUE(StepUntil([] { return !LocalStore::WriteProblem(); }));
    EXPECT_FALSE(LocalStore::IsWriteHeldElsewhere());
    LocalStore::Close();
    LocalStore::Open(path);
    EXPECT_EQ(LocalStore::Find("Account"), "while locked");
    EXPECT_EQ(LocalStore::GetInt("attempt"), 2);

    // Found at the start, before there is anything to write.
    other.emplace(path);
    other->Run("BEGIN EXCLUSIVE");
    LocalStore::Close();
    LocalStore::Open(path);
    EXPECT_EQ(LocalStore::WriteProblem(), path);
    EXPECT_TRUE(LocalStore::IsWriteHeldElsewhere());
    EXPECT_EQ(LocalStore::Find("Account"), "while locked");
    other.reset();
    EXPECT_TRUE(StepUntil([] { return !LocalStore::WriteProblem(); }));
}

// A file read without its log is an older save: while the log cannot be read with it the store holds none of it and
// writes nothing, and once it can, the file's entries come back with only the changes made since StartOwnChanges on
// top. Where only the shared memory beside it cannot be made, the log is read from a copy.
TEST_F(StoreFile, AFileIsNeverReadWithoutItsLog) {
    namespace fs = std::filesystem;
    LeaveALog();
    ASSERT_GT(fs::file_size(path + "-wal"), 32u);
    {
        Testing::ExclusiveHolder holder(path);
        ASSERT_TRUE(holder.IsHolding());
        LocalStore::Open(path);
        EXPECT_TRUE(LocalStore::IsUnread());
        EXPECT_TRUE(LocalStore::IsWriteHeldElsewhere());
        EXPECT_FALSE(LocalStore::HasKey("n"));
        // What the game makes up when the save cannot be read, and what the player changes afterwards.
        LocalStore::SetString("entry0", "a default");
        LocalStore::SetInt("n", 0);
        LocalStore::StartOwnChanges();
        LocalStore::SetString("own", "the player's");
        LocalStore::DeleteKey("entry0");
        LocalStore::SetInt("n", 7);
        LocalStore::DeleteKey("n");
        LocalStore::Commit();
        Step(3 * Time::FramesPerSecond);
        EXPECT_TRUE(LocalStore::IsUnread());
    }
    bool isReadAgain = false;
    LocalStore::WatchReadAgain([&] { isReadAgain = true; });
    EXPECT_TRUE(StepUntil([] { return !LocalStore::WriteProblem(); }));
    EXPECT_TRUE(isReadAgain);
    EXPECT_FALSE(LocalStore::IsUnread());
    EXPECT_FALSE(LocalStore::SetAsideFile());
    LocalStore::Close();
    LocalStore::Open(path);
    EXPECT_EQ(LocalStore::Find("own"), "the player's");
    EXPECT_FALSE(LocalStore::HasKey("entry0"));
    EXPECT_FALSE(LocalStore::HasKey("n"));
    EXPECT_EQ(LocalStore::Find("entry1"), std::string(3000, 'a'));
    EXPECT_FALSE(fs::exists(path + ".damaged"));
}

// Links are followed: the file checked and set aside is the one that SQLite opens, whose log lies beside it, and a
// spare that is a link is written where it leads.
TEST_F(StoreFile, LinksAreFollowedToTheFilesThatTheyName) {
    namespace fs = std::filesystem;
    const std::string elsewhere = Device::DataFolder() + "/elsewhere";
    Files::MakeFolders(elsewhere);
    Files::MakeFolders(fs::path(path).parent_path());
    const std::string target = elsewhere + "/real.db";
    LocalStore::Open(target);
    LocalStore::KeepSpare("Account");
    LocalStore::SetString("Account", "before");
    LocalStore::Commit();
    LocalStore::Close();
    fs::rename(target + ".Account", elsewhere + "/account");
    fs::create_symlink(target, path);
    fs::create_symlink("../elsewhere/account", path + ".Account");

    LocalStore::Open(path);
    LocalStore::KeepSpare("Account");
    LocalStore::SetString("Account", "written through");
    LocalStore::Commit();
    EXPECT_TRUE(fs::is_symlink(path + ".Account"));
    EXPECT_THAT(Files::Read(elsewhere + "/account").value_or(""), testing::EndsWith("\nwritten through"));
    LocalStore::Close();

    // A damaged committed frame of the target's log.
    LeaveALog();
    ASSERT_TRUE(fs::exists(target + "-wal"));
    auto log = Files::Read(target + "-wal").value();
    log[32 + 24 + 100] ^= 0x01;
    Files::Write(target + "-wal", log);
    LocalStore::Open(path);
    EXPECT_EQ(LocalStore::SetAsideFile(), target + ".damaged");
    EXPECT_TRUE(Files::Read(target + ".damaged-wal") == log);
    EXPECT_TRUE(fs::is_symlink(path));
    LocalStore::SetString("after", "the set-aside");
    LocalStore::Commit();
    LocalStore::Close();
    LocalStore::Open(target);
    EXPECT_EQ(LocalStore::Find("after"), "the set-aside");
}

// Runs the case as a user that is not root, in a process of its own, with the data folder given to that user;
// asRoot runs just before the user is taken.
void AsAnotherUser(const std::function<void()>& play, const std::function<void()>& asRoot = [] {}) {
    const passwd* user = getpwnam("nobody");
    if (geteuid() == 0 && !user) GTEST_SKIP() << "there is no user that is not root to run as";
    const auto dropAndPlay = [&] {
        if (geteuid() == 0) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::DataFolder())) {
                if (lchown(entry.path().c_str(), user->pw_uid, user->pw_gid) != 0) std::_Exit(3);
            }
            if (chown(Device::DataFolder().c_str(), user->pw_uid, user->pw_gid) != 0) std::_Exit(3);
            asRoot();
            if (setgroups(0, nullptr) != 0 || setgid(user->pw_gid) != 0 || setuid(user->pw_uid) != 0) std::_Exit(3);
        }
        play();
        std::_Exit(testing::Test::HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(dropAndPlay(), testing::ExitedWithCode(0), "");
}

// A save that the game may not read is no damage: nothing is set aside or written over, the game plays on without
// saving, and once the files can be read they are the save again.
TEST_F(StoreFile, ASaveThatMayNotBeReadIsLeftWhereItIs) {
    namespace fs = std::filesystem;
    LocalStore::Open(path);
    LocalStore::KeepSpare("Account");
    LocalStore::SetString("Account", "registered");
    LocalStore::Commit();
    LocalStore::Close();
    const std::string spare = path + ".Account";
    const std::string spareBytes = Files::Read(spare).value();
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    };
    const auto before = files();

    AsAnotherUser([&] {
        const struct {
            const char* name;
            fs::perms mode;
        } cases[] = {{"the store", fs::perms::none}, {"the store and its spare", fs::perms::none}};
        for (const auto& [name, mode] : cases) {
            SCOPED_TRACE(name);
            const bool isSpareToo = std::string_view(name).ends_with("spare");
            fs::permissions(path, mode);
            if (isSpareToo) fs::permissions(spare, mode);
            LocalStore::Open(path);
            LocalStore::KeepSpare("Account");
            EXPECT_TRUE(LocalStore::IsUnread());
            EXPECT_EQ(LocalStore::WriteProblem(), path);
            EXPECT_EQ(LocalStore::WriteTrouble(), StorageTrouble::NoPermission);
            EXPECT_FALSE(LocalStore::SetAsideFile());
            EXPECT_FALSE(LocalStore::HasKey("Account"));
            if (isSpareToo) {
                EXPECT_FALSE(LocalStore::FindSpare("Account"));
                EXPECT_THROW(LocalStore::SetSpareAside("Account"), StorageError);
                LocalStore::RefreshSpare("Account");
            }
            // The player's own: a new account, which must not take the saved one's place, and another change.
            LocalStore::StartOwnChanges();
            LocalStore::SetString("Account", "a new one");
            LocalStore::SetString("own", fmt::format("while {} could not be read", name));
            LocalStore::Commit();
            Step(3 * Time::FramesPerSecond);
            EXPECT_EQ(files(), before);

            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
            fs::permissions(spare, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_TRUE(StepUntil([] { return !LocalStore::WriteProblem(); }));
            EXPECT_EQ(LocalStore::Find("Account"), "registered");
            EXPECT_TRUE(Files::Read(spare) == spareBytes);
            LocalStore::Close();
            LocalStore::Open(path);
            EXPECT_EQ(LocalStore::Find("own"), fmt::format("while {} could not be read", name));
            EXPECT_EQ(LocalStore::Find("Account"), "registered");
            LocalStore::Close();
        }
    });
}

// Files of another user's in a folder of theirs, which SQLite can read only with an index beside them that it cannot
// make: the log is read with the file, from a copy, and nothing beside them is written.
TEST_F(StoreFile, AnotherUsersLogIsReadWithItsFile) {
    namespace fs = std::filesystem;
    LeaveALog();
    fs::remove(path + "-shm");
    const std::string folder = fs::path(path).parent_path().string();
    const auto giveBack = [&] {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (chown(entry.path().c_str(), 0, 0) != 0) std::_Exit(4);
            fs::permissions(entry.path(), fs::perms{0644});
        }
        if (chown(folder.c_str(), 0, 0) != 0) std::_Exit(4);
        fs::permissions(folder, fs::perms{0755});
    };
    AsAnotherUser(
        [&] {
            LocalStore::Open(path);
            EXPECT_TRUE(LocalStore::WriteProblem());
            EXPECT_FALSE(LocalStore::IsUnread());
            EXPECT_EQ(LocalStore::GetInt("n", -1), 2);
            EXPECT_EQ(LocalStore::Find("entry2"), std::string(3000, 'a'));
            EXPECT_FALSE(fs::exists(path + "-shm"));
        },
        giveBack);
}

}  // namespace
