#pragma once

#include "common/Prelude.h"
#include "platform/net/WebForm.h"

// What every request has in common.
namespace MrlApp::Scenes::Global::GameAPIUtility {

constexpr int GameVersion = 140;

constexpr auto RequestKeySerializeType = "st";
constexpr auto RequestKeySerializeData = "data";
constexpr auto RequestKeySvkey = "svkey";
constexpr auto RequestKeyTime = "time";
constexpr auto RequestKeyPaymentType = "pt";
constexpr auto RequestKeyGameVersion = "version";
constexpr auto RequestKeyAppVersion = "app_version";
constexpr auto RequestKeyDataVersion = "data_version";
constexpr auto RequestKeyUpdateTutorial = "update_tutorial";

// False for the start-up commands, whose replies may come without a login key.
bool UsesSvkey(std::string_view command);

// Appends the common fields to the form itself, and returns the outer form to post.
WebForm MakeRequestParameter(WebForm& form);
// The outer form, with the current login key inside. serializeData gets its wrapped payload.
WebForm SerializeRequestParameter(const WebForm& form, std::string& serializeData);
// The encoded form with the account's login key in every "svkey" pair.
std::string ReplaceSvkey(std::string_view requestArray);

}  // namespace MrlApp::Scenes::Global::GameAPIUtility
