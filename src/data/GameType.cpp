/*
 * Reads the product code and advert ids from the current settings at each call, keeping no copy.
 */
#include "data/GameType.h"

#include "platform/device/Settings.h"

namespace MrlApp::Types {

std::string GameType::AppVersion() { return Settings::Current().productCode; }

std::string GameType::AppGameId() { return Settings::Current().advertGameId; }

std::string GameType::AdmobAdsId() { return Settings::Current().advertUnitId; }

}  // namespace MrlApp::Types
