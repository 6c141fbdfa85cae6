#include "data/user/GameUserData.h"

#include <csignal>
#include <filesystem>
#include <functional>

#include "common/SerializePlayerPrefs.h"
#include "data/DataKeys.h"
#include "data/user/UserAccount.h"
#include "data/user/UserExplore.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"
#include "data/user/UserVersion.h"
#include "platform/base/Files.h"
#include "platform/net/Base64.h"
#include "platform/storage/Database.h"
#include "support/ExclusiveHolder.h"
#include "support/UserDataTest.h"

namespace MrlApp {
namespace {

class GameUserDataTest : public Testing::UserDataTest {
public:
    static Ref<UserData> Start() {
        auto data = Make<UserData>();
        GameUserData::Load(data);
        return data;
    }

    static void Register(const Ref<UserData>& data) {
        data->Account->user_key = "key";
        data->Account->isLogin = true;
        data->Account->SetModify();
        GameUserData::SaveAccount(data->Account);
    }

    // Leaves all four entries in the store.
    static Ref<UserData> Play() {
        auto data = Start();
        Register(data);
        data->Option->SetBgmVolume(1.7f);
        data->Option->SetModify();
        data->Explore->exploreProgress->isExplore = true;
        data->Explore->SetModify();
        GameUserData::Save(data);
        return data;
    }

    // The player reads of the trouble in one life, and the next life hears of none.
    static void SettleTroubleForGood(const std::string& path) {
        LocalStore::Open(path);
        Start();
        GameUserData::SettleTrouble();
        LocalStore::Close();
        LocalStore::Open(path);
        Start();
        EXPECT_FALSE(GameUserData::Trouble.IsAny());
        LocalStore::Close();
    }
};

TEST_F(GameUserDataTest, FirstRunWritesOnlyVersionAndOptions) {
    const auto data = Start();
    EXPECT_THAT(LocalStore::Keys(), testing::UnorderedElementsAre("Version", "Option"));
    EXPECT_EQ(data->Version->DataVersion(), "201803151400000000");
    EXPECT_EQ(data->Option->SeVolume(), 0.5f);
    EXPECT_FALSE(data->Account->isValid);
    EXPECT_FALSE(data->Profile->isValid);
    EXPECT_FALSE(GameUserData::IsSaveDataValid(data));

    data->ClearProfile();
    GameUserData::SaveUser(data->Profile);
    GameUserData::ClearSend(data->Send);
    EXPECT_TRUE(data->Profile->isValid && data->Profile->isModify && data->Send->isValid);
    EXPECT_EQ(LocalStore::Keys().size(), 2u);
}

// Closing the store without a commit is what a kill leaves on the disk.
TEST_F(GameUserDataTest, SavedPartsOutliveAKilledProcess) {
    // A folder of its own, so that the account's spare goes with the store.
    const std::string path = fmt::format("{}mirrel-save-{}/save.db", testing::TempDir(), getpid());
    LocalStore::Open(path);
    const auto data = Start();
    Register(data);
    data->Option->SetSeVolume(0.9f);
    data->Option->SetModify();
    GameUserData::SaveOption(data->Option);
    ASSERT_TRUE(data->Version->Update("201901010000000000"));
    GameUserData::SaveVersion(data->Version);
    data->Explore->exploreProgress->isExplore = true;
    data->Explore->SetModify();
    GameUserData::SaveExplore(data->Explore);
    LocalStore::Close();

    LocalStore::Open(path);
    const auto reborn = Start();
    const auto account = reborn->Account;
    EXPECT_EQ(account->user_key, "key");
    EXPECT_TRUE(account->isValid);
    EXPECT_FALSE(account->IsLogin());
    EXPECT_EQ(reborn->Option->SeVolume(), 0.9f);
    EXPECT_EQ(reborn->Version->DataVersion(), "201901010000000000");
    EXPECT_TRUE(reborn->Explore->exploreProgress->IsValid());
    LocalStore::Close();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

// The account's spare brings it back when the store's copy is lost, as one entry or with the whole store; without
// the spare the title hears of the loss.
TEST_F(GameUserDataTest, TheAccountComesBackFromItsSpare) {
    struct Loss {
        bool isWholeStore;
        bool hasSpare;
    };
    int number = 0;
    for (const Loss loss : {Loss{false, true}, Loss{false, false}, Loss{true, true}, Loss{true, false}}) {
        SCOPED_TRACE(fmt::format("whole store {}, spare {}", loss.isWholeStore, loss.hasSpare));
        const std::string path = fmt::format("{}mirrel-spare-{}-{}/save.db", testing::TempDir(), getpid(), ++number);
        LocalStore::Open(path);
        Play();
        LocalStore::Close();
        if (!loss.hasSpare) std::filesystem::remove(path + ".Account");
        if (loss.isWholeStore) {
            Files::Write(path, "junk");
            std::filesystem::remove(path + "-wal");
        } else {
            Database(path).Run("UPDATE entries SET value = '%%' WHERE key = 'Account'");
        }

        LocalStore::Open(path);
        const auto data = Start();
        EXPECT_EQ(data->Account->user_key, loss.hasSpare ? "key" : "");
        EXPECT_FALSE(data->Account->IsLogin());
        const SaveTrouble& trouble = GameUserData::Trouble;
        EXPECT_EQ(trouble.isAccountRestored, loss.hasSpare);
        EXPECT_EQ(trouble.isAccountLost, !loss.hasSpare);
        EXPECT_EQ(trouble.setAsideFile.has_value(), loss.isWholeStore);
        // Written back into the store, and into the spare. The player has read of it.
        GameUserData::SettleTrouble();
        LocalStore::Close();
        LocalStore::Open(path);
        EXPECT_EQ(Start()->Account->user_key, loss.hasSpare ? "key" : "");
        if (loss.hasSpare) EXPECT_FALSE(GameUserData::Trouble.IsAny());
        LocalStore::Close();
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    }
}

// A spare that cannot be read, beside a store that holds no account (its log lost): the spare is set aside rather than
// written over by the next account, and the title tells of it in every life until the player has read it.
TEST_F(GameUserDataTest, ADamagedSpareIsSetAsideAndToldOfUntilRead) {
    const std::string path = fmt::format("{}mirrel-bad-spare-{}/save.db", testing::TempDir(), getpid());
    LocalStore::Open(path);
    Play();
    LocalStore::Close();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
    Files::Write(path + ".Account", "junk");

    const std::string aside = path + ".Account.damaged";
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(fmt::format("life {}", life));
        LocalStore::Open(path);
        const auto data = Start();
        const SaveTrouble& trouble = GameUserData::Trouble;
        EXPECT_TRUE(trouble.isAccountLost);
        EXPECT_EQ(trouble.spareSetAside, std::optional(aside));
        EXPECT_FALSE(trouble.setAsideFile);
        EXPECT_EQ(Files::Read(aside), std::optional<std::string>("junk"));
        // A new account's spare.
        if (life == 1) Register(data);
        LocalStore::Close();
    }
    EXPECT_EQ(Files::Read(aside), std::optional<std::string>("junk"));
    EXPECT_TRUE(Files::Read(path + ".Account"));

    SettleTroubleForGood(path);
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

// A spare's first line is its number and never part of the account. A spare outranks the store only with a whole
// account and a number in range, and the highest number goes no higher.
TEST_F(GameUserDataTest, ASpareOutranksASoundStoreOnlyWithAWholeAccountAndANumberInRange) {
    struct Crafted {
        const char* name;
        std::string heading;
        // Of the spare's own account, as a cut or a careless write leaves it.
        std::function<std::string(const std::string&)> body;
        bool isWhole = true;
    };
    const auto whole = [](const std::string& body) { return body; };
    const Crafted crafted[] = {
        {"garbage under a high number", "spare 100",
         [](const std::string& body) { return std::string(body.size(), 'x'); }, false},
        {"cut under a high number", "spare 100",
         [](const std::string& body) { return body.substr(0, body.size() / 2); }, false},
        {"the largest number over the store's own account", "spare 9223372036854775807", whole},
        {"past the largest number", "spare 9223372036854775808", whole},
        {"far past it", "spare 99999999999999999999", whole},
        {"below zero", "spare -5", whole},
        {"no whole number", "spare 1e9", whole},
    };
    int number = 0;
    for (const Crafted& spare : crafted) {
        SCOPED_TRACE(spare.name);
        const std::string path = fmt::format("{}mirrel-crafted-{}-{}/save.db", testing::TempDir(), getpid(), ++number);
        LocalStore::Open(path);
        Play();
        LocalStore::Close();
        const std::string written = Files::Read(path + ".Account").value();
        const std::string body = spare.body(written.substr(written.find('\n') + 1));
        Files::Write(path + ".Account", fmt::format("{}\n{}", spare.heading, body));

        // Beside a sound store: the store stands, and a damaged spare alone goes aside and is told of.
        LocalStore::Open(path);
        auto data = Start();
        EXPECT_EQ(data->Account->user_key, "key");
        EXPECT_FALSE(GameUserData::Trouble.setAsideFile);
        EXPECT_FALSE(GameUserData::Trouble.isAccountLost);
        EXPECT_EQ(GameUserData::Trouble.spareSetAside.has_value(), !spare.isWhole);
        if (!spare.isWhole && GameUserData::Trouble.spareSetAside) {
            EXPECT_EQ(Files::Read(*GameUserData::Trouble.spareSetAside), spare.heading + "\n" + body);
        }
        EXPECT_EQ(data->Option->BgmVolume(), 1.0f);
        LocalStore::Close();

        // Beside a store whose entry is damaged: a whole body mends it, whatever its first line says.
        if (spare.isWhole) {
            Files::Write(path + ".Account", fmt::format("{}\n{}", spare.heading, body));
            Database(path).Run("UPDATE entries SET value = '%%' WHERE key = 'Account'");
            LocalStore::Open(path);
            EXPECT_EQ(Start()->Account->user_key, "key");
            EXPECT_TRUE(GameUserData::Trouble.isAccountRestored);
            LocalStore::Close();
        }
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    }
}

// The highest number a spare can carry, over an account other than the store's, outranks the store once, and the
// commits after it never go round to one below the store's.
TEST_F(GameUserDataTest, TheHighestSpareNumberStaysInRange) {
    const std::string path = fmt::format("{}mirrel-highest-{}/save.db", testing::TempDir(), getpid());
    LocalStore::Open(path);
    Play();
    LocalStore::Close();
    const std::string written = Files::Read(path + ".Account").value();
    LocalStore::Open(path);
    const auto later = Start();
    later->Account->user_key = "later key";
    later->Account->SetModify();
    GameUserData::SaveAccount(later->Account);
    LocalStore::Close();
    Files::Write(path + ".Account", "spare 9223372036854775807\n" + written.substr(written.find('\n') + 1));

    LocalStore::Open(path);
    auto data = Start();
    EXPECT_EQ(GameUserData::Trouble.setAsideFile, std::optional(path + ".damaged"));
    EXPECT_TRUE(GameUserData::Trouble.isAccountRestored);
    Register(data);
    GameUserData::SettleTrouble();
    LocalStore::Close();
    EXPECT_THAT(Files::Read(path + ".Account").value(), testing::StartsWith("spare 9223372036854775807\n"));

    LocalStore::Open(path);
    EXPECT_EQ(Start()->Account->user_key, "key");
    EXPECT_FALSE(GameUserData::Trouble.IsAny());
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged.2"));
    LocalStore::Close();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

// An entry that cannot be read is moved into a file of its own before its part is written again, and the title hears
// which, in every life until the player has read of it. A value of the wrong kind is such damage, though the reader
// would pass over it.
TEST_F(GameUserDataTest, AnUnreadableEntryIsSetAsideWithItsKeyAndToldOfUntilRead) {
    const std::pair<const char*, std::string> cases[] = {
        {"Option", Base64::Encode(R"({"bgmVolume": "loud"})")},
        {"Option", Base64::Encode(R"({"uiSorts": )" + std::string(100000, '[') + std::string(100000, ']') + "}")},
        {"Explore;", Base64::Encode(R"({"exploreProgress": {"isExplore": "yes"}})")},
        {"Version", "%%"},
        {"Account", Base64::Encode(R"({"user_key": 5})")},
    };
    int number = 0;
    for (const auto& [key, damage] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, damage.substr(0, 40)));
        const std::string path = fmt::format("{}mirrel-entry-{}-{}/save.db", testing::TempDir(), getpid(), ++number);
        LocalStore::Open(path);
        Play();
        LocalStore::Close();
        Database(path).Run("UPDATE entries SET value = ? WHERE key = ?", {damage, key});

        const std::string aside = fmt::format("{}.{}.entry.damaged", path, key);
        for (int life = 0; life < 2; ++life) {
            LocalStore::Open(path);
            const auto data = Start();
            EXPECT_THAT(GameUserData::Trouble.entriesSetAside, testing::ElementsAre(testing::Pair(key, aside)));
            EXPECT_EQ(data->Option->BgmVolume(), key == std::string("Option") ? 0.5f : 1.f);
            EXPECT_EQ(data->Explore->exploreProgress->IsValid(), key != std::string("Explore;"));
            // From its spare.
            EXPECT_EQ(data->Account->user_key, "key");
            LocalStore::Close();
        }
        EXPECT_EQ(Files::Read(aside), damage);
        EXPECT_EQ(std::filesystem::status(aside).permissions(), std::filesystem::perms{0600});

        SettleTroubleForGood(path);
        EXPECT_EQ(Files::Read(aside), damage);
        std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    }
}

TEST_F(GameUserDataTest, DamageCostsOnlyTheDamagedEntry) {
    for (const std::string key : {"Version", "Account", "Option", "Explore;"}) {
        for (const std::string& damage :
             {std::string(), std::string("%%"), Base64::Encode("{\"a"), Base64::Encode("[1]")}) {
            SCOPED_TRACE(key + " " + damage);
            LocalStore::DeleteAll();
            Play();
            LocalStore::SetString(key, damage);
            Start();
            const auto data = Start();
            EXPECT_EQ(data->Account->IsRegistUser(), key != "Account");
            EXPECT_EQ(data->Option->BgmVolume(), key == "Option" ? 0.5f : 1.f);
            EXPECT_EQ(data->Explore->exploreProgress->IsValid(), key != "Explore;");
        }
    }
}

// Such an entry reads as JSON, but would fail whatever uses the part.
TEST_F(GameUserDataTest, ANullWhereAPartBelongsCostsOnlyThatEntry) {
    const std::pair<std::string, const char*> cases[] = {
        {"Option", R"({"bgmVolume": 1, "uiSorts": [null]})"},
        {"Option", R"({"uiFilters": [{"filters": [null]}]})"},
        {"Explore;", R"({"exploreProgress": null})"},
        {"Explore;", R"({"exploreProgress": {"isExplore": true}, "battleUnits": [{"Vit": null}]})"},
        // Read, these numbers would be others.
        {"Option", R"({"bgmVolume": 1, "farmAnimeType": 257})"},
        {"Option", R"({"bgmVolume": 1, "uiSorts": [{"type": 65537}]})"},
        {"Explore;", R"({"exploreProgress": {"isExplore": true}, "battleUnits": [{"Vit": {"cur": 2.5}}]})"},
    };
    for (const auto& [key, damage] : cases) {
        SCOPED_TRACE(damage);
        LocalStore::DeleteAll();
        Play();
        LocalStore::SetString(key, Base64::Encode(damage));
        Start();
        const auto data = Start();
        EXPECT_TRUE(data->Account->IsRegistUser());
        EXPECT_EQ(data->Option->BgmVolume(), key == "Option" ? 0.5f : 1.f);
        EXPECT_FALSE(data->Option->GetSort(UserOption::SortType::Post)->IsValid());
        EXPECT_EQ(data->Explore->exploreProgress->IsValid(), key != "Explore;");
        EXPECT_TRUE(data->Explore->battleUnits.empty());
    }
}

TEST_F(GameUserDataTest, AnotherSaveVersionDropsTheExploreButKeepsTheAccount) {
    const auto old = Play();
    old->Version->version = 0.036f;
    SerializePlayerPrefs::Save("Version", old->Version);
    Start();
    const auto data = Start();
    EXPECT_EQ(data->Version->version, UserVersion::currentVersion);
    EXPECT_TRUE(data->Account->IsRegistUser());
    EXPECT_FALSE(data->Explore->exploreProgress->IsValid());
}

TEST_F(GameUserDataTest, ExploreComesBackWhole) {
    const auto explore = Play()->Explore;
    const auto unit = explore->battleUnits.emplace_back(Make<UserBattleOtomo>(UnitType::Otomo, "Pip", 3, 20, 30));
    unit->skills.push_back(Make<UserSkill>());
    unit->Buffs.push_back(Make<UserBattleOtomo::Buff>("102_3_50"));
    explore->useItems.emplace_back(Make<UserFarmItem>(7))->quadCts[2] = -5;
    explore->accessories.push_back(Make<UserAccessory>());
    explore->exploreProgress->isTreasureFlgs = {false, true};
    explore->exploreProgress->treasures.push_back(Make<ExploreTreasureItem>(DataType::Farm, 2, 901));
    explore->SetModify();
    GameUserData::SaveExplore(explore);

    const auto loaded = Start()->Explore;
    EXPECT_EQ(ToJson(loaded), ToJson(explore));
    EXPECT_EQ(loaded->useItems.at(0)->quadCts[2], -5);
    EXPECT_EQ(loaded->battleUnits.at(0)->skills.size(), 1u);
}

TEST_F(GameUserDataTest, StoreAnswersTheDefaultUnlessTheEntryIsEmpty) {
    const auto fallback = Make<UserAccount>();
    EXPECT_EQ(SerializePlayerPrefs::Load("key", fallback), fallback);
    LocalStore::SetString("key", "%%");
    EXPECT_EQ(SerializePlayerPrefs::Load("key", fallback), fallback);
    SerializePlayerPrefs::Save<UserAccount>("key", nullptr);
    EXPECT_FALSE(SerializePlayerPrefs::Load("key", fallback));
    SerializePlayerPrefs::Delete("key");
    EXPECT_FALSE(SerializePlayerPrefs::HasKey("key"));
}

// Another program holds the save in exclusive mode, its last options in the log alone: the game plays on from the
// account's spare and saves nothing, and once the lock goes the options come back, with the player's own changes of
// this life on top. Nothing is set aside.
TEST_F(GameUserDataTest, ASaveHeldInExclusiveModeKeepsTheAccountAndTheOptions) {
    const std::string path = fmt::format("{}mirrel-held-{}/save.db", testing::TempDir(), getpid());
    LocalStore::Open(path);
    Play();
    LocalStore::Close();
    const auto changeAndDie = [&] {
        LocalStore::Open(path);
        const auto data = Start();
        data->Option->SetBgmVolume(0.81f);
        data->Option->SetModify();
        GameUserData::SaveOption(data->Option);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(changeAndDie(), testing::KilledBySignal(SIGKILL), "");

    Ref<UserData> data;
    {
        Testing::ExclusiveHolder holder(path);
        ASSERT_TRUE(holder.IsHolding());
        LocalStore::Open(path);
        data = Start();
        EXPECT_TRUE(SerializePlayerPrefs::IsUnread());
        EXPECT_TRUE(SerializePlayerPrefs::IsWriteHeldElsewhere());
        EXPECT_EQ(data->Account->user_key, "key");
        EXPECT_FALSE(GameUserData::Trouble.setAsideFile);
        // The consent, asked again meanwhile.
        data->Version->agreementVersion = 1;
        data->Version->SetModify();
        GameUserData::SaveVersion(data->Version);
    }
    EXPECT_TRUE(StepUntil([] { return !SerializePlayerPrefs::WriteProblem(); }));
    EXPECT_FLOAT_EQ(data->Option->BgmVolume(), 0.81f);
    LocalStore::Close();

    LocalStore::Open(path);
    const auto again = Start();
    EXPECT_FLOAT_EQ(again->Option->BgmVolume(), 0.81f);
    EXPECT_EQ(again->Version->agreementVersion, 1);
    EXPECT_EQ(again->Account->user_key, "key");
    EXPECT_TRUE(again->Explore->exploreProgress->isExplore);
    EXPECT_FALSE(GameUserData::Trouble.IsAny());
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    LocalStore::Close();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

// The player changes the music alone while another program holds the save: once it can be read, that change goes
// over the saved options, and every other option stands as it was saved.
TEST_F(GameUserDataTest, AnOptionChangedWhileTheSaveIsHeldLeavesTheOtherOptionsAsSaved) {
    const std::string path = fmt::format("{}mirrel-held-option-{}/save.db", testing::TempDir(), getpid());
    LocalStore::Open(path);
    Play();
    LocalStore::Close();
    // The options in the log alone, which the holder keeps from being read.
    const auto setAndDie = [&] {
        LocalStore::Open(path);
        const auto played = Start();
        played->Option->SetBgmVolume(0.81f);
        played->Option->SetSeVolume(0.3f);
        played->Option->isDispHpbar = false;
        played->Option->urlInfomation = "read";
        played->Option->SetModify();
        GameUserData::SaveOption(played->Option);
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");

    Ref<UserData> data;
    {
        Testing::ExclusiveHolder holder(path);
        ASSERT_TRUE(holder.IsHolding());
        LocalStore::Open(path);
        data = Start();
        ASSERT_TRUE(SerializePlayerPrefs::IsUnread());
        data->Option->SetBgmVolume(0.6f);
        data->Option->SetModify();
        GameUserData::SaveOption(data->Option);
    }
    // What the screens hold is what is kept, and what the options set hears of it.
    const Ref<UserOption> shown = data->Option;
    const Ref<UserAccount> signedIn = data->Account;
    Ref<UserOption> heard;
    const auto filled = Registry::Get(Keys::OptionsReadAgain);
    Registry::Fill(Keys::OptionsReadAgain, [&](const Ref<UserOption>& option) { heard = option; });
    const ScopeExit unhook([filled] { Registry::Fill(Keys::OptionsReadAgain, filled); });
    EXPECT_TRUE(StepUntil([] { return !SerializePlayerPrefs::WriteProblem(); }));
    EXPECT_EQ(data->Option, shown);
    EXPECT_EQ(heard, shown);
    EXPECT_FLOAT_EQ(shown->SeVolume(), 0.3f);
    EXPECT_FLOAT_EQ(shown->BgmVolume(), 0.6f);
    EXPECT_EQ(data->Account, signedIn);
    LocalStore::Close();

    LocalStore::Open(path);
    const auto again = Start();
    EXPECT_FLOAT_EQ(again->Option->BgmVolume(), 0.6f);
    EXPECT_FLOAT_EQ(again->Option->SeVolume(), 0.3f);
    EXPECT_FALSE(again->Option->isDispHpbar);
    EXPECT_EQ(again->Option->urlInfomation, "read");
    EXPECT_EQ(again->Account->user_key, "key");
    EXPECT_TRUE(again->Explore->exploreProgress->isExplore);
    LocalStore::Close();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

// A store older than its spare in a folder that refuses writes goes aside only once the folder takes them: that
// set-aside joins the notices, and is told in every life until the player has read of it.
TEST_F(GameUserDataTest, AStoreSetAsideWhileTheGamePlaysIsToldOfUntilRead) {
    namespace fs = std::filesystem;
    const std::string path = fmt::format("{}mirrel-late-aside-{}/save.db", testing::TempDir(), getpid());
    LocalStore::Open(path);
    Play();
    LocalStore::Close();
    const std::string older = Files::Read(path).value();
    LocalStore::Open(path);
    const auto played = Start();
    played->Account->user_key = "later key";
    played->Account->SetModify();
    GameUserData::SaveAccount(played->Account);
    LocalStore::Close();
    Files::Write(path, older);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::remove(path + suffix);
        fs::create_directory(path + suffix);
    }

    LocalStore::Open(path);
    EXPECT_EQ(Start()->Account->user_key, "later key");
    EXPECT_FALSE(GameUserData::Trouble.setAsideFile);
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(path + suffix);
    EXPECT_TRUE(StepUntil([] { return !SerializePlayerPrefs::WriteProblem(); }));
    EXPECT_EQ(GameUserData::Trouble.setAsideFile, path + ".damaged");
    LocalStore::Close();

    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(fmt::format("life {}", life));
        LocalStore::Open(path);
        EXPECT_EQ(Start()->Account->user_key, "later key");
        EXPECT_EQ(GameUserData::Trouble.setAsideFile, path + ".damaged");
        LocalStore::Close();
    }
    SettleTroubleForGood(path);
    fs::remove_all(fs::path(path).parent_path());
}

}  // namespace
}  // namespace MrlApp
