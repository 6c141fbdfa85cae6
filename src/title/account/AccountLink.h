#pragma once

#include "common/Prelude.h"
#include "data/response/ResponseFwd.h"

// What the account dialogs have in common.
namespace MrlApp::Scenes::Title::AccountLink {

// A blank key or id in place of the stored one would lose the player's farm.
bool IsUsable(const Ref<Response::Account>& account);
// The account in an outside sign-in's answer. Any link can send one, so it is null unless it is usable.
Ref<Response::Account> ParseSignIn(std::string_view json);

// Makes it this device's account, and saves it as linked.
void RegistUserKey(const std::string& userKey, const std::string& viewId, int isName);
// Gives the account this device's consent, if it covers both documents.
Routine PassOnConsent();
// That, and a fresh login. The link stands even when either fails.
Routine AgreeAndReLogin();

}  // namespace MrlApp::Scenes::Title::AccountLink
