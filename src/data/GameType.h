#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

struct GameType {
    static constexpr int GameVersion = 140;
    // The product and build code, from the settings.
    static std::string AppVersion();
    static constexpr const char* DataVersionDefault = "201803151400000000";
    // The base address of the information pages. The version check replaces it.
    static inline std::string UrlInfomation;
    static constexpr int MaxGachaTicket = 999;
    // The ids at the advert services, from the settings.
    static std::string AppGameId();
    static std::string AdmobAdsId();

    static constexpr int DispMaxDeny = 99'999'999;
    static constexpr int DispMaxJewel = 99'999;
    static constexpr int DispMaxFood = 99'999;
    static constexpr int DispMaxFriendship = 999'999;
    static constexpr int DispMaxExp = 9'999'999;
    static constexpr int DispMaxFarmLv = 999;
    static constexpr int DispMaxGTicket = 99'999'999;
    static constexpr int DispMaxMPoint = 99'999'999;
    static constexpr int DispMaxPiyoCube = 999;
    static constexpr int DispMaxPlayDay = 9'999;

    static constexpr int MonthSeconds = 2'592'000;
    static constexpr int DaySeconds = 86'400;
    static constexpr int HourSeconds = 3'600;
    static constexpr int MinSeconds = 60;
    static constexpr int DayHour = 24;
    static constexpr int HourMinute = 60;

    static constexpr int RaidLockTime = 900;
    static constexpr std::uint8_t AccessorySlotNum = 3;
    static constexpr std::uint8_t OtomoSkillSlotNum = 3;
};

// The bits of a profile's `memberPermit`.
struct MemberPermit {
    static constexpr int Normal = 0;
    static constexpr int BAN = 1;
    static constexpr int Develop = 2;
    static constexpr int Manage = 4;
    static constexpr int Npc = 8;
};

}  // namespace MrlApp::Types
