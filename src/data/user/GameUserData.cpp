#include "data/user/GameUserData.h"

#include "common/SerializePlayerPrefs.h"
#include "data/DataKeys.h"
#include "data/user/UserAccount.h"
#include "data/user/UserAlbums.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserData.h"
#include "data/user/UserExplore.h"
#include "data/user/UserFarm.h"
#include "data/user/UserNotices.h"
#include "data/user/UserOption.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserProfile.h"
#include "data/user/UserQuests.h"
#include "data/user/UserSend.h"
#include "data/user/UserTutorial.h"
#include "data/user/UserVersion.h"

namespace MrlApp::Types {

namespace {

constexpr float DefaultVolume = 0.5f;

// Set while a whole save runs, which commits once at its end.
bool isSavingAll = false;

// A part that only sat in the store would be lost with a killed process.
void Commit(bool isWritten) {
    if (isWritten && !isSavingAll) SerializePlayerPrefs::Comit();
}

template <class Part>
bool Write(const char* key, const Ref<Part>& part) {
    if (!part->isModify) return false;
    SerializePlayerPrefs::Save(key, part);
    part->ResetModify();
    part->isValid = true;
    return true;
}

template <class Part>
bool WriteGameState(const char* key, const Ref<Part>& part) {
    if (!part->isModify) return false;
    if constexpr (requires { part->SaveItems(); }) {
        if (GameUserData::IsUserDataSaveDebug) part->SaveItems();
    }
    const bool isWritten = GameUserData::IsUserDataSave && Write(key, part);
    part->isValid = true;
    return isWritten;
}

bool HasNull(const Json& json) {
    if (json.IsArray()) return std::ranges::any_of(json.Items(), HasNull);
    if (json.IsObject()) {
        return std::ranges::any_of(json.Entries(), [](const auto& member) { return HasNull(member.second); });
    }
    return json.IsNull();
}

// What the game writes holds a null only where a new record has one, at the top. Anything else would make every
// later use of the part fail, so such an entry counts as damaged.
template <class Part>
bool IsWhole(const Part& stored) {
    const Json fresh = ToJsonValue(Part());
    return std::ranges::none_of(ToJsonValue(stored).Entries(), [&](const auto& member) {
        return member.second.IsNull() ? !fresh[member.first].IsNull() : HasNull(member.second);
    });
}

// A missing, empty or damaged entry leaves the part in place, but not valid. A damaged one is moved out of the
// store first, so that the part's next write leaves it for whoever wants to look at it.
template <class Part>
bool Read(const char* key, Ref<Part>& part) {
    bool isDamaged = false;
    auto stored = SerializePlayerPrefs::Load<Part>(key, isDamaged);
    if (stored && !IsWhole(*stored)) {
        Log::Warning(fmt::format("the saved entry \"{}\" is damaged", key));
        stored = nullptr;
        isDamaged = true;
    }
    if (isDamaged) SerializePlayerPrefs::SetAside(key);
    if (!stored) {
        part->isValid = false;
        return false;
    }
    if constexpr (requires { stored->ConvertItems(); }) stored->ConvertItems();
    stored->ResetModify();
    stored->isValid = true;
    part = stored;
    return true;
}

// The store's copy of the account is gone: its spare brings it back, to be written into the store again.
void ReadAccount(UserData& data) {
    const bool wasThere =
        SerializePlayerPrefs::HasKey(GameUserData::DataKeyAccount) || GameUserData::Trouble.setAsideFile;
    if (Read(GameUserData::DataKeyAccount, data.Account)) {
        SerializePlayerPrefs::RefreshSpare(GameUserData::DataKeyAccount);
        return;
    }
    const auto spare = SerializePlayerPrefs::LoadSpare<UserAccount>(GameUserData::DataKeyAccount);
    // A spare that is there but cannot be read held an account, which the next one would write over.
    if (!spare || !IsWhole(*spare)) {
        try {
            GameUserData::Trouble.spareSetAside = SerializePlayerPrefs::SetSpareAside(GameUserData::DataKeyAccount);
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("the damaged spare of the account stays: {}", error.what()));
        }
        if (GameUserData::Trouble.spareSetAside) {
            GameUserData::Trouble.isAccountLost = true;
            return;
        }
    }
    if (!spare || !spare->IsRegistUser() || !IsWhole(*spare)) {
        GameUserData::Trouble.isAccountLost = wasThere;
        return;
    }
    Log::Warning("the saved account is restored from its spare");
    spare->isValid = true;
    spare->SetModify();
    data.Account = spare;
    GameUserData::Trouble.isAccountRestored = true;
}

struct PendingTrouble : Object {
    std::string setAsideFile;
    std::string spareSetAside;
    bool isAccountLost = false;
    bool isAccountRestored = false;
    // Side by side: the key of each entry set aside, and where it lies.
    std::vector<std::string> entryKeys;
    std::vector<std::string> entryFiles;
    FIELDS(setAsideFile, spareSetAside, isAccountLost, isAccountRestored, entryKeys, entryFiles);
};

std::optional<std::string> Given(const std::string& path) { return path.empty() ? std::nullopt : std::optional(path); }

// Kept in the store until the player has read of it: a life that ends first tells it again. New trouble wins.
void KeepTroubleUntilRead() {
    SaveTrouble& trouble = GameUserData::Trouble;
    if (trouble.IsAny()) {
        const auto pending = Make<PendingTrouble>();
        pending->setAsideFile = trouble.setAsideFile.value_or("");
        pending->spareSetAside = trouble.spareSetAside.value_or("");
        pending->isAccountLost = trouble.isAccountLost;
        pending->isAccountRestored = trouble.isAccountRestored;
        for (const auto& [key, path] : trouble.entriesSetAside) {
            pending->entryKeys.push_back(key);
            pending->entryFiles.push_back(path);
        }
        SerializePlayerPrefs::Save(GameUserData::DataKeySaveTrouble, pending);
    } else if (const auto pending = SerializePlayerPrefs::Load<PendingTrouble>(GameUserData::DataKeySaveTrouble)) {
        trouble = {.setAsideFile = Given(pending->setAsideFile),
                   .spareSetAside = Given(pending->spareSetAside),
                   .isAccountLost = pending->isAccountLost,
                   .isAccountRestored = pending->isAccountRestored};
        const std::size_t count = std::min(pending->entryKeys.size(), pending->entryFiles.size());
        for (std::size_t i = 0; i < count; ++i) {
            trouble.entriesSetAside.emplace_back(pending->entryKeys[i], pending->entryFiles[i]);
        }
    }
}

// Into the part that screens and managers already hold, so that what they show is what is kept.
template <class Part>
void ReadInPlace(const char* key, const Ref<Part>& part) {
    if (!SerializePlayerPrefs::HasKey(key)) return;
    Ref<Part> read = part;
    if (!Read(key, read) || read == part) return;
    CopyContext context;
    FieldTypeOf<Part>().Copy(&*read, &*part, context);
    part->ResetModify();
    part->isValid = true;
}

// The save could not be read at the start, and now can: the parts come back from it, the player's own changes of
// this life already on top.
void ReadAgain(UserData& data) {
    Log::Info("the save can be read again");
    ReadInPlace(GameUserData::DataKeyVersion, data.Version);
    ReadInPlace(GameUserData::DataKeyAccount, data.Account);
    ReadInPlace(GameUserData::DataKeyOption, data.Option);
    ReadInPlace(GameUserData::DataKeyExplore, data.Explore);
    if (data.Account->isValid) SerializePlayerPrefs::RefreshSpare(GameUserData::DataKeyAccount);
    Registry::Get(Keys::OptionsReadAgain).CallIfSet(data.Option);
    KeepTroubleUntilRead();
}

// A file set aside once the game runs is told as one set aside at the start, until the player has read of it.
void TellOfLaterSetAside(const std::string& path) {
    GameUserData::Trouble.setAsideFile = path;
    KeepTroubleUntilRead();
}

Ref<UserOption> DefaultOption() {
    auto option = Make<UserOption>();
    option->SetBgmVolume(DefaultVolume);
    option->SetSeVolume(DefaultVolume);
    return option;
}

void StartChangeLog(UserSend& send) {
    send.isValid = true;
    send.SetModify();
}

void ReadGameState(UserData& data) {
    Read(GameUserData::DataKeyProfile, data.Profile);
    Read(GameUserData::DataKeyCostume, data.Costume);
    Read(GameUserData::DataKeyAlbum, data.Album);
    Read(GameUserData::DataKeyCount, data.Count);
    Read(GameUserData::DataKeyCollection, data.Collection);
    Read(GameUserData::DataKeyFarm, data.Farm);
    Read(GameUserData::DataKeyOtomo, data.Otomo);
    Read(GameUserData::DataKeyQuest, data.Quest);
    if (!Read(GameUserData::DataKeySend, data.Send)) StartChangeLog(*data.Send);
}

}  // namespace

void GameUserData::Load(const Ref<UserData>& userData) {
    UserData& data = *userData;
    // A spare's number alone never takes the place of a store that holds the account.
    const auto spareSetAside = SerializePlayerPrefs::KeepSpare<UserAccount>(DataKeyAccount, IsWhole<UserAccount>);
    Trouble = {.setAsideFile = SerializePlayerPrefs::SetAsideFile(), .spareSetAside = spareSetAside};
    data.Version = Make<UserVersion>();
    data.Option = DefaultOption();
    if (!Read(DataKeyVersion, data.Version)) {
        // A first run, or only this entry is lost: whatever else is stored is still read.
        data.Version->SetModify();
        data.Option->SetModify();
        StartChangeLog(*data.Send);
    }
    ReadAccount(data);
    Read(DataKeyOption, data.Option);
    if (IsUserDataSave) Read(DataKeyNotice, data.Notice);

    if (data.Version->version == UserVersion::currentVersion) {
        Read(DataKeyExplore, data.Explore);
        if (IsUserDataSave) ReadGameState(data);
    } else {
        data.Version->version = UserVersion::currentVersion;
        data.Version->SetModify();
        data.Explore->Clear();
        data.Explore->SetModify();
    }
    // Those too large to read were set aside as the store opened.
    Trouble.entriesSetAside = SerializePlayerPrefs::SetAsideEntries();
    KeepTroubleUntilRead();

    data.Tutorial = Make<UserTutorial>();
    Registry::Get(Keys::StartTutorial)(data.Tutorial);
    Save(userData);
    SerializePlayerPrefs::WatchSetAsides(&TellOfLaterSetAside);
    SerializePlayerPrefs::WatchReadAgain([userData] { ReadAgain(*userData); });
    SerializePlayerPrefs::StartOwnChanges();
}

void GameUserData::Save(const Ref<UserData>& userData) {
    isSavingAll = true;
    const ScopeExit restore([] { isSavingAll = false; });
    SaveVersion(userData->Version);
    SaveAccount(userData->Account);
    SaveOption(userData->Option);
    SaveUser(userData->Profile);
    SaveCostume(userData->Costume);
    SaveAlbum(userData->Album);
    SaveCount(userData->Count);
    SaveCollection(userData->Collection);
    SaveFarm(userData->Farm);
    SaveExplore(userData->Explore);
    SaveOtomo(userData->Otomo);
    SaveQuest(userData->Quest);
    SaveNotice(userData->Notice);
    SaveSend(userData->Send);
    SerializePlayerPrefs::Comit();
}

void GameUserData::SettleTrouble() {
    if (!SerializePlayerPrefs::HasKey(DataKeySaveTrouble)) return;
    SerializePlayerPrefs::Delete(DataKeySaveTrouble);
    SerializePlayerPrefs::Comit();
}

bool GameUserData::IsSaveDataValid(const Ref<UserData>& userData) {
    const UserData& data = *userData;
    return data.Profile->isValid && data.Costume->isValid && data.Album->isValid && data.Count->isValid &&
           data.Collection->isValid && data.Farm->isValid && data.Otomo->isValid && data.Quest->isValid &&
           data.Notice->isValid && data.Send->isValid;
}

void GameUserData::SaveVersion(const Ref<UserVersion>& version) { Commit(Write(DataKeyVersion, version)); }
void GameUserData::SaveAccount(const Ref<UserAccount>& account) { Commit(Write(DataKeyAccount, account)); }
void GameUserData::SaveOption(const Ref<UserOption>& option) { Commit(Write(DataKeyOption, option)); }
void GameUserData::SaveExplore(const Ref<UserExplore>& explore) { Commit(Write(DataKeyExplore, explore)); }
void GameUserData::SaveTutorial(const Ref<UserTutorial>& tutorial) { Commit(Write(DataKeyTutorial, tutorial)); }

void GameUserData::SaveUser(const Ref<UserProfile>& profile) { Commit(WriteGameState(DataKeyProfile, profile)); }
void GameUserData::SaveCostume(const Ref<UserCostumes>& costumes) { Commit(WriteGameState(DataKeyCostume, costumes)); }
void GameUserData::SaveAlbum(const Ref<UserAlbums>& albums) { Commit(WriteGameState(DataKeyAlbum, albums)); }
void GameUserData::SaveCount(const Ref<UserAlbumCounts>& counts) { Commit(WriteGameState(DataKeyCount, counts)); }
void GameUserData::SaveCollection(const Ref<UserCollections>& collections) {
    Commit(WriteGameState(DataKeyCollection, collections));
}
void GameUserData::SaveFarm(const Ref<UserFarm>& farm) { Commit(WriteGameState(DataKeyFarm, farm)); }
void GameUserData::SaveOtomo(const Ref<UserOtomos>& otomos) { Commit(WriteGameState(DataKeyOtomo, otomos)); }
void GameUserData::SaveQuest(const Ref<UserQuests>& quests) { Commit(WriteGameState(DataKeyQuest, quests)); }
void GameUserData::SaveNotice(const Ref<UserNotices>& notices) { Commit(WriteGameState(DataKeyNotice, notices)); }
void GameUserData::SaveSend(const Ref<UserSend>& send) { Commit(WriteGameState(DataKeySend, send)); }

void GameUserData::ClearSend(const Ref<UserSend>& send) {
    send->Clear();
    SaveSend(send);
}

}  // namespace MrlApp::Types
