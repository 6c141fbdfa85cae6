#pragma once

#include <array>

// The names of the text files. The ids in a file come with a header that the build makes from
// content/texts/: "texts/Farm.h" for farm.txt.
namespace MrlApp::Types::TextLabel {

inline constexpr const char* FILE_COMMON = "common";
inline constexpr const char* FILE_FARM = "farm";
inline constexpr const char* FILE_ISLAND = "island";
inline constexpr const char* FILE_EXPLORE = "explore";
inline constexpr const char* FILE_WAREHOUSE = "warehouse";
inline constexpr const char* FILE_POST = "post";
inline constexpr const char* FILE_PROCESS = "process";
inline constexpr const char* FILE_QUEST = "quest";
inline constexpr const char* FILE_EVENT = "event";
inline constexpr const char* FILE_STORE = "store";
inline constexpr const char* FILE_MYHOME = "myhome";
inline constexpr const char* FILE_OTOMOMENU = "otomoMenu";
inline constexpr const char* FILE_GUILD = "guild";
inline constexpr const char* FILE_TITLE = "title";
inline constexpr const char* FILE_EXCHANGE = "exchange";
inline constexpr const char* FILE_MISSION = "mission";
inline constexpr const char* FILE_LOGINBONUS = "loginbonus";
inline constexpr const char* FILE_PIYOHOUSE = "piyohouse";
inline constexpr const char* FILE_VISIT = "visit";
inline constexpr const char* FILE_MIRRELSTONE = "mirrelstone";
inline constexpr const char* FILE_ALCHEMY = "alchemy";
inline constexpr const char* FILE_HELP = "help";
inline constexpr const char* FILE_OPTION = "option";

// These ship with the client, so that they are there before the first download.
inline constexpr std::array BuiltIns{FILE_TITLE};

}  // namespace MrlApp::Types::TextLabel

// The legal notations, which come from the server.
namespace MrlApp::Types::TextLabelManual {

inline constexpr const char* FILE_VARIOUS_NOTATIONS = "vn";

inline constexpr int VN_TERMS_OF_SERVICE = 1;
inline constexpr int VN_PRIVACY_POLICY = 2;
inline constexpr int VN_COPYRIGHT = 3;
inline constexpr int VN_PAYMENT_METHOD = 4;
inline constexpr int VN_TRADE_LAW = 5;

}  // namespace MrlApp::Types::TextLabelManual
