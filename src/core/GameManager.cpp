#include "core/GameManager.h"

#include "common/SerializePlayerPrefs.h"
#include "common/device/JsBegin.h"
#include "common/device/LocalPushNotification.h"
#include "common/device/RemotePushNotification.h"
#include "common/loader/LoaderMain.h"
#include "core/Logs.h"
#include "core/Screens.h"
#include "core/SystemError.h"
#include "core/dialogs/UICommonMessage.h"
#include "core/notice/NoticeChecker.h"
#include "core/scenes/SceneInit.h"
#include "data/GameResource.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "data/master/GameMasterData.h"
#include "data/rules/Utility.h"
#include "data/user/GameUserData.h"
#include "data/user/UserAccount.h"
#include "data/user/UserData.h"
#include "objects/HObjectIcon.h"
#include "objects/HObjectShadow.h"
#include "objects/drawing/PackObject.h"
#include "platform/assets/Resources.h"
#include "platform/base/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/ui/EscapeKey.h"
#include "texts/Common.h"

#include <limits>

namespace MrlApp::Scenes::Global {

REGISTER_COMPONENT(GameManager);

using Init::SceneInit;

namespace {

constexpr double CleanupSeconds = 60;
constexpr double StaminaSeconds = 1;
// How the client's own exceptions begin. The player sees these, to quote them to support.
constexpr auto ErrorCodeMark = "error code :";

Handle<GameManager> instance;

void ClearSession() {
    GameManager::UserData = nullptr;
    GameManager::MasterData = nullptr;
    GameManager::GameResource = nullptr;
    GameManager::GameText = nullptr;
    GameManager::UpdateInfos = nullptr;
    GameManager::UrlSchemCallback = nullptr;
    GameManager::ServerTime = 0;
    GameManager::DataVersion.clear();
    GameManager::IsValidate = false;
    GameManager::IsTitleRestarting = false;
    GameManager::IsSystemErrorHandling = false;
    GameManager::IsGameAPIOccur = false;
    GameManager::IsApplicationPauseWatching = false;
    GameManager::ApTimerFunctionAllClear();
    GameManager::EpTimerFunctionAllClear();
    GameManager::BpTimerFunctionAllClear();
    SceneInit::ResetInit();
}

// Resets run from the last system back to the first, so the very first place clears the session last of all:
// the scenes, and the transfers and timers that end with them, still use it while they go.
const FrameSystem Session(FramePhase::Input, nullptr, ClearSession, std::numeric_limits<int>::min());

// A save refused during play is told once, with a common message, until a commit gets through again. One that the
// start found, or that begins before the title is passed, is the title's to tell, which it does at each visit.
std::optional<bool> isRefusalTold;

void TellOfRefusedSave() {
    const bool isRefused = SerializePlayerPrefs::WriteProblem().has_value();
    if (!isRefusalTold || !isRefused || !GameManager::GameText) {
        isRefusalTold = isRefused;
        return;
    }
    if (*isRefusalTold) return;
    isRefusalTold = true;
    if (GameManager::IsSceneLoaded(SceneId::SceneLogo) || GameManager::IsSceneLoaded(SceneId::SceneTitle)) return;
    const int text = SerializePlayerPrefs::IsWriteHeldElsewhere() ? TextLabel::COMMON_SAVE_HELD_ELSEWHERE
                                                                  : TextLabel::COMMON_SAVE_REFUSED;
    Parts::UI::UICommonMessage::Create(GameManager::GameText->GetText(TextLabel::FILE_COMMON, text), {},
                                       UISortOrder::MessageOnModal);
}

const FrameSystem RefusedSave(FramePhase::Update, TellOfRefusedSave, [] { isRefusalTold.reset(); });

// The new loader fetches the URL set, the manifest and the bundle table anew. The title waits for them itself, so
// that it is drawn behind the network error while the server does not answer.
Routine ReplaceLoader() {
    if (!GameManager::Loader()) co_return;
    GameManager::Loader()->DestroyComponent();
    co_await NextFrame();
    GameManager::GameObject()->AddComponent<LoaderMain>();
}

void DropStartUpLoad() {
    ++GameManager::SessionNo;
    GameManager::ResetVolatilityData();
    GameManager::MasterData->Remove(GameMasterData::LoadType::Global);
    GameManager::GameText->Remove(TextLabel::FILE_COMMON);
    HObjectShadow::ShadowResouceDelete();
    HObjectIcon::IconResouceDelete();
    PackObject::ResouceDelete();
    Registry::Get(Keys::RestartTutorial)();
    if (const auto notices = GameManager::NoticeChecker()) notices->ClearNotice();
    RemotePushNotification::logout();
}

}  // namespace

Handle<GameManager> GameManager::Instance() { return instance; }

const GameManager::Colors& GameManager::PublicColors() { return instance->publicColors; }

void GameManager::SaveUserData() { GameUserData::Save(UserData); }

void GameManager::LoadPackedData() {
    Utility::SetServerTime(static_cast<int>(Clock::UnixSeconds()));
    GameResource = Make<Types::GameResource>();
    MasterData = Make<GameMasterData>();
    MasterData->LoadPacked(Resources::ContentFolder());
    GameText = Make<Types::GameText>();
    GameText->LoadPacked(TextLabel::FILE_TITLE, Resources::ContentFolder());
    for (const std::string& file : Resources::OpenPacked(Types::GameText::BundleName)->AssetNames()) {
        GameText->LoadPacked(file, Resources::ContentFolder());
    }
}

void GameManager::QuitGame() { Device::RequestQuit(); }

void GameManager::OnCreate() {
    instance = this;
    ClearSession();
    UserData = Make<Types::UserData>();
    MasterData = Make<GameMasterData>();
    GameResource = Make<Types::GameResource>();
    GameText = Make<Types::GameText>();
    RemoveTouchDisable();
    RemoveBackTransBg();
    Device::OnPause().Add(Bind(this, &GameManager::_OnApplicationPause));
    Device::OnQuit().Add(this, &SaveUserData);
    // Closing before going back, as the screens that have both mean it. A message with only its OK is answered by it,
    // as a desktop's message box is; a question or a retry keeps Escape for the player's choice. A story goes one
    // balloon on, as a tap does: its close button skips all the rest, which a hasty Escape lost at once.
    EscapeKey::SetButtonNames({"CV_modal_quest_ui_01/Window", "BTN_Close", "BTN_close", "BTN_close_L", "BTN_modoru",
                               "BTN_back", "CV_ModalSmall_00/BTN_center"});
}

void GameManager::OnEnable() { Log::AddReceiver(Bind(this, &GameManager::_HandleExecption)); }

void GameManager::OnDisable() {
    Log::RemoveReceiver(Bind(this, &GameManager::_HandleExecption));
    if (UserData) SaveUserData();
}

Routine GameManager::Init() {
    ForefrontObject()->SetActive(true);
    GameUserData::Load(UserData);
    UserData->Account->platformNo = JsBegin::GetPlatformNo();
    UserData->Account->SetModify();
    _InitMrlSound();

    co_await Until([] { return static_cast<bool>(Loader()); });
    co_await Loader()->Ready();

    LocalPushNotification::registerChannel();
    LocalPushNotification::clearAllNotifications();
    RemotePushNotification::initialize();
    RemotePushNotification::clearAllNotifications();
    co_await RemotePushNotification::login(UserData->Account->user_key);

    Every(this, CleanupSeconds, [] { GameResource->Cleanup(); });
    Every(this, StaminaSeconds, &_CheckStamina);
    IsValidate = true;
}

Routine GameManager::Ready() {
    co_await Until([] { return IsValidate; });
}

Routine GameManager::Ready2() {
    co_await Ready();
    co_await Until([] { return SceneInit::IsInitialize; });
}

Routine GameManager::Restart() {
    Common::Debug::Logs::IsConsoleLog = true;
    IsTitleRestarting = true;
    const bool hasStarted = SceneInit::IsInitialize;
    if (hasStarted) {
        IsValidate = false;
        co_await ReplaceLoader();
        DropStartUpLoad();
    }

    RemoveTouchDisable();
    ClearSystemTouchDisable();
    RemoveBackTransBg();
    IsSystemErrorHandling = false;
    IsTitleRestarting = false;
    IsGameAPIOccur = false;

    if (hasStarted) {
        SceneInit::ResetInit();
        IsValidate = true;
    }
}

void GameManager::_HandleExecption(const std::string& logString, const std::string& stackTrace, LogType logType) {
    if (logType == LogType::Warning || logType == LogType::Log) return;
    if (const auto notices = NoticeChecker()) notices->SetWait(true);
    SystemError::ReturnToTitle(Strings::Contains(logString, ErrorCodeMark) ? logString : "",
                               fmt::format("[{}]{}\n[trace]{}", EnumName(logType), logString, stackTrace));
}

void GameManager::RemoveVolatilityData(std::string_view key) {
    if (instance) instance->_volatilityData.extract(std::string(key));
}

void GameManager::ResetVolatilityData() { std::exchange(instance->_volatilityData, {}); }

}  // namespace MrlApp::Scenes::Global
