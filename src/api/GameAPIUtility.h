#pragma once

#include "common/Prelude.h"
#include "platform/net/Gzip.h"
#include "platform/net/Http.h"
#include "platform/net/WebForm.h"

// What every request has in common.
namespace MrlApp::Scenes::Global::GameAPIUtility {

constexpr int GameVersion = 140;

// Every command carries the account (the login key, the user key, at sign-up the password), and a redirect
// would post all of it again to wherever it points. A reply is never read larger than the text that a wrapped one
// may inflate to, which is far above the largest farm's; the game holds it several times over while it unwraps it.
// A reply that keeps coming, but below the floor of progress, fails as soon as one that stops; one above it gets
// twice the time.
constexpr HttpLimits CommandLimits{
    .stallSeconds = 30, .deadlineSeconds = 60, .maxBytes = Gzip::DefaultMaxBytes, .followsRedirects = false};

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
