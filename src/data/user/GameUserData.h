#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {

// What the last Load found amiss, for the title to tell the player.
struct SaveTrouble {
    // Where the damaged store now lies.
    std::optional<std::string> setAsideFile;
    // Where the account's damaged spare now lies, so that the next account does not write over it.
    std::optional<std::string> spareSetAside;
    // The account was there, but could be read neither from the store nor from its spare.
    bool isAccountLost = false;
    bool isAccountRestored = false;
    // Entries that could not be read, by key, and where each now lies; their parts started afresh.
    std::vector<std::pair<std::string, std::string>> entriesSetAside;

    bool IsAny() const { return setAsideFile || spareSetAside || isAccountLost || !entriesSetAside.empty(); }
};

// The local save. The server owns the player's state, so this keeps only what is needed before the first reply.
class GameUserData {
public:
    // Rebuilds the stored lists from the live indexes before a write.
    static constexpr bool IsUserDataSaveDebug = false;
    // Also keeps the game state. While off, those parts are only marked valid.
    static constexpr bool IsUserDataSave = false;

    static constexpr const char* DataKeyVersion = "Version";
    static constexpr const char* DataKeyAccount = "Account";
    static constexpr const char* DataKeyOption = "Option";
    static constexpr const char* DataKeyProfile = "Profile";
    static constexpr const char* DataKeyCostume = "Costume";
    static constexpr const char* DataKeyAlbum = "Album";
    static constexpr const char* DataKeyCount = "Count";
    static constexpr const char* DataKeyCollection = "Collection";
    static constexpr const char* DataKeyFarm = "Farm";
    static constexpr const char* DataKeyOtomo = "Otomo";
    // The semicolon is part of the key.
    static constexpr const char* DataKeyExplore = "Explore;";
    static constexpr const char* DataKeyQuest = "Quest";
    static constexpr const char* DataKeyNotice = "Notice";
    static constexpr const char* DataKeySend = "Send";
    static constexpr const char* DataKeyTutorial = "Tutorial";
    // What Load found amiss, until the player has read of it.
    static constexpr const char* DataKeySaveTrouble = "SaveTrouble";

    // The account also has a spare file of its own, from which Load restores it when the store's copy is lost.
    static void Load(const Ref<UserData>& userData);
    // Trouble found by an earlier life whose player never read of it comes again, until SettleTrouble.
    static inline SaveTrouble Trouble;
    // The player has read of the trouble.
    static void SettleTrouble();
    // Writes every modified part and commits them together.
    static void Save(const Ref<UserData>& userData);
    static bool IsSaveDataValid(const Ref<UserData>& userData);

    // Each does nothing unless the record is modified, and commits what it wrote, so that a kill keeps it.
    static void SaveVersion(const Ref<UserVersion>& version);
    static void SaveAccount(const Ref<UserAccount>& account);
    static void SaveOption(const Ref<UserOption>& option);
    static void SaveUser(const Ref<UserProfile>& profile);
    static void SaveCostume(const Ref<UserCostumes>& costumes);
    static void SaveAlbum(const Ref<UserAlbums>& albums);
    static void SaveCount(const Ref<UserAlbumCounts>& counts);
    static void SaveCollection(const Ref<UserCollections>& collections);
    static void SaveFarm(const Ref<UserFarm>& farm);
    static void SaveExplore(const Ref<UserExplore>& explore);
    static void SaveOtomo(const Ref<UserOtomos>& otomos);
    static void SaveQuest(const Ref<UserQuests>& quests);
    static void SaveNotice(const Ref<UserNotices>& notices);
    static void SaveSend(const Ref<UserSend>& send);
    static void SaveTutorial(const Ref<UserTutorial>& tutorial);

    static void ClearSend(const Ref<UserSend>& send);
};

}  // namespace MrlApp::Types
