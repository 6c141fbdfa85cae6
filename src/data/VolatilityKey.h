/*
 * Gives the names for values that one scene leaves and another picks up. Writer and reader meet
 * only through the text of the key, so both should use the constant, and two constants must not
 * share a text. The type of a value is not recorded here, so the two sides have to agree on it.
 */
#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The keys under which scenes hand each other values through the game manager.
struct VolatilityKey {
    static constexpr const char* SaveDataClear = "SaveDataClear";
    static constexpr const char* UrlInfomation = "UrlInfomation";
    static constexpr const char* ContinueExplore = "ContinueExplore";
    static constexpr const char* ExpOceanPageNml = "ExpOceanPageNml";
    static constexpr const char* ExpOceanPageEv = "ExpOceanPageEv";
    static constexpr const char* ExpOceanType = "ExpOceanType";
    static constexpr const char* ExpRaidMode = "ExpRaidMode";
    // The text differs from the constant's name, so a literal spelled after the name would not
    // find the value.
    static constexpr const char* ExpRaidBossData = "ExpRaidBossId";
    static constexpr const char* ExpRaidUseBp = "ExpRaidUseBp";
    static constexpr const char* ExpDeckNo = "ExpDeckNo";
    static constexpr const char* ExpRaidDeckNo = "ExpRaidDeckNo";
    static constexpr const char* ExpOceanId = "ExpOceanId";
    static constexpr const char* ExpIslandId = "ExpIslandId";
    static constexpr const char* ExpPointId = "ExpPointId";
    static constexpr const char* ExpReturnNow = "ExpReturnNow";
    // The text has a capital R in the middle, and a lookup that minds case needs it exactly so.
    static constexpr const char* ExpFromEvModal = "ExpFRomEvModal";
    static constexpr const char* FarmStartData = "FarmStartData";
    static constexpr const char* FarmFromMessage = "FarmFromMessage";
    // Here too the text is not the constant's name.
    static constexpr const char* FarmMyAvatarPos = "FarmAvaterPosition";
    static constexpr const char* FarmVisitorIds = "FarmVisitorIds";
    static constexpr const char* FarmSoundData = "FarmSoundData";
    static constexpr const char* FarmFrameMessage = "FarmFrameMessage";
    static constexpr const char* FarmCameraZoom = "FarmCameraZoom";
    static constexpr const char* UserSearchData = "UserSearchData";
    static constexpr const char* MenuPage = "MenuPage";
    static constexpr const char* ProcessSelNo = "ProcessSelNo";
};

}  // namespace MrlApp::Types
