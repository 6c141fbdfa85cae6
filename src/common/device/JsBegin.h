#pragma once

#include "common/Prelude.h"

// The bridge to the page that hosts the game in a browser. Without such a page it gives fixed answers.
namespace Common::JsBegin {

std::string GetGameVersion();
std::string GetStartUrl();
std::string GetAppVersion();
std::string GetDataVersion();
std::string GetUserKey();
std::string GetSvKey();
int GetPlatformNo();
bool IsUpdateTOS();
bool IsUpdatePP();

void UpdateOffcialInfoPage();
void LoadImage(int id, const std::string& url, int w, int h);
void ApplicationReload();
void OwnAdServiceCounter(const std::string& svkey);
void JsSendError(const std::string& userKey, std::int64_t rCode, const std::string& rError, const std::string& sData);

}  // namespace Common::JsBegin

namespace MrlApp {
namespace JsBegin = ::Common::JsBegin;
}  // namespace MrlApp
