/*
 * Answers each query with a constant: the version comes from BuildType, the platform number is
 * Android's, and the other getters give empty strings or false. The actions only write a log line.
 * Nothing is kept between calls, so their order does not matter.
 */
#include "common/device/JsBegin.h"

#include "common/BuildType.h"
#include "common/Localize.h"
#include "common/PlatformCode.h"

namespace Common::JsBegin {

std::string GetGameVersion() { return MrlApp::BuildType::AppBundleVersion; }
std::string GetStartUrl() { return {}; }
std::string GetAppVersion() { return {}; }
std::string GetDataVersion() { return {}; }
std::string GetUserKey() { return {}; }
std::string GetSvKey() { return {}; }
int GetPlatformNo() { return MrlApp::Types::PlatformCode::Android; }
bool IsUpdateTOS() { return false; }
bool IsUpdatePP() { return false; }

void UpdateOffcialInfoPage() { Log::Info(MrlApp::Localize("(WebGL用)お知らせページ更新呼び出し")); }

void LoadImage(int id, const std::string& url, int w, int h) {
    Log::Info(fmt::format("id:{}, url:{}, w:{}, h:{}", id, url, w, h));
}

void ApplicationReload() { Log::Info(MrlApp::Localize("リロード")); }
void OwnAdServiceCounter(const std::string&) { Log::Info(MrlApp::Localize("新規登録計測用")); }
// Logs the name alone; the user key and the error details stay out of the log.
void JsSendError(const std::string&, std::int64_t, const std::string&, const std::string&) { Log::Info("JsSendError"); }

}  // namespace Common::JsBegin
