#include "farm/world/SceneFarm.h"

#include "actions/BoardActions.h"
#include "actions/UserDataActions.h"
#include "actions/farm/VisitActions.h"
#include "common/loader/LoaderMain.h"
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "core/dialogs/UIUtility.h"
#include "core/notice/NoticeChecker.h"
#include "core/scenes/FarmStartData.h"
#include "data/UISortOrder.h"
#include "data/VolatilityKey.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserOption.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/dialogs/ModalMessage.h"
#include "farm/ui/dialogs/ModalVisitBonus.h"
#include "farm/ui/frames/UIPRBanner.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/world/FarmManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiQuery.h"
#include "texts/Common.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(SceneFarm);

namespace {

constexpr std::array FarmHoldAssetBundles{"downloads/common/fonts.ab",      "downloads/common/images.ab",
                                          "downloads/common/animations.ab", "downloads/farm/images.ab",
                                          "downloads/farm/hiokuri.ab",      "downloads/farm/animations.ab"};

// The values under VolatilityKey::ExpReturnNow.
constexpr std::int16_t BackFromExploring = 1;
constexpr std::int16_t BackFromRaid = 2;

Ref<UserNotice> NoticeOf(NoticeType type, std::string data = {}) {
    const auto notice = Make<UserNotice>(std::move(data));
    notice->type = type;
    return notice;
}

// These loads leave a success unmarked.
bool HasFailed(const MirrelActionResult& result) {
    return !result.IsOk() && result.ResultCode != MirrelActionResultCode::Unexecuted;
}

}  // namespace

Handle<FarmManager> SceneFarm::GetFarmManager() {
    const auto scene = GameManager::GetScene(SceneId::SceneFarm);
    const auto root = scene ? scene->FindRoot("SceneFarm") : nullptr;
    const auto entry = root ? root->GetComponent<SceneFarm>() : nullptr;
    return entry ? entry->FarmMgr : nullptr;
}

Routine SceneFarm::_Start() {
    co_await GameManager::Ready();
    _fsData = GameManager::GetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData);
    _isFirst = !_fsData;
    if (_isFirst) _fsData = Make<FarmStartData>(false);

    co_await (_fsData->IsMyFarm ? _LoadMyFarm() : _LoadOtherFarm());
    if (!_IsFarmLoaded()) {
        co_await _LeaveAfterFailure();
        co_return;
    }
    co_await _HoldBundles();

    FarmMgr = Require<FarmManager>("FarmManager");
    FarmMgr->SetStartData(_fsData);
    Require("FarmTouch")->SetActive(true);
    FarmMgr->Owner()->SetActive(true);
    co_await FarmMgr->Init();
    co_await _Finish();
}

Routine SceneFarm::_LoadMyFarm() {
    const auto action = Make<ActionUserFarm>();
    co_await action->ASyncExecute();
    _loadResult = action->Result;
    UIPRBanner::UpdatePRBanner(action->GetPRBannerList());
}

Routine SceneFarm::_LoadOtherFarm() {
    const auto action = Make<ActionOtherFarm>(GameManager::UserData->Profile, _fsData->MemberId);
    co_await action->ASyncExecute();
    _loadResult = action->Result;

    const auto bonus = action->visitBonus;
    if (!bonus || bonus->type == DataType{}) co_return;
    const auto notice = NoticeOf(NoticeType::SpVisitBonus, std::to_string(bonus->quantity));
    notice->id = bonus->value;
    notice->time = ToInt(bonus->type);
    GameManager::NoticeChecker()->AddNotices(notice);
    // Loaded under the curtain, so that the welcome opens with the farm: loaded after it, on a busy machine the farm
    // stood for seconds under the welcome's touch block, which took the player's first taps.
    _holdsWelcome = true;
    co_await GameManager::Loader()->LoadResource(ModalVisitBonus::AssetBundleName);
    StartRoutine(this, _HoldTapsForWelcome());
}

// The notices open once the curtain is up, and the welcome takes some frames more to show, in which the farm took
// taps: the first, meant for the farm, met the welcome as it came. Taps stay off the farm until a dialog shows over
// it, the welcome or a notice before it. In a window the welcome waits seconds for the owner's figure to load, and
// letting go after a fixed time gave the player's tap to the welcome as it came: the hold lasts while the notices
// are still on their way, and for no longer than a player would wait.
Routine SceneFarm::_HoldTapsForWelcome() {
    constexpr double IdleSeconds = 5;
    constexpr double MostSeconds = 30;
    const TouchBlock block;
    const double start = Time::UnscaledNow();
    co_await Until([start] {
        const auto shows = [](const Handle<SceneModal>& modal) {
            return modal && modal->UICanvas && UiQuery::IsVisible(*modal->UICanvas->Owner());
        };
        const double waited = Time::UnscaledNow() - start;
        const auto notices = GameManager::NoticeChecker();
        const bool onItsWay = notices && !notices->IsOperationSceneAction();
        return std::ranges::any_of(SceneModal::Modals(), shows) || (waited > IdleSeconds && !onItsWay) ||
               waited > MostSeconds;
    });
}

bool SceneFarm::_IsFarmLoaded() const {
    const FarmNo farmNo = _fsData->IsSubFarm ? FarmNo::Sub : FarmNo::Main;
    return !HasFailed(*_loadResult) && GameManager::UserData->GetUserFarmInfo(farmNo, !_fsData->IsMyFarm);
}

Routine SceneFarm::_LeaveAfterFailure() {
    // Lifts the curtain, which would hide the message.
    GameManager::SetSceneInStartOk();
    const bool hasMessage = HasFailed(*_loadResult) && !_loadResult->Message.empty();
    const auto closed = UI::UIUtility::CreateWaitProcedure();
    UI::ModalCommon::Create(
        hasMessage ? _loadResult->Message : Utility::GetCommonText(TextLabel::COMMON_FARM_LOAD_FAILED), {}, true,
        UISortOrder::ItemDetail, closed->EndModal());
    co_await closed;
    co_await Until(GameManager::IsSceneChangeOK);

    if (_fsData->IsMyFarm && !_fsData->IsSubFarm) {
        GameManager::RestartToTitle();
    } else {
        GameManager::SetVolatilityData<Ref<FarmStartData>>(VolatilityKey::FarmStartData, Make<FarmStartData>(false));
        GameManager::SceneChange(SceneId::SceneMoveFarm);
    }
}

Routine SceneFarm::_HoldBundles() {
    std::vector<Ref<LoadOperation>> loads;
    for (const char* bundle : FarmHoldAssetBundles) loads.push_back(GameManager::Loader()->LoadResource(bundle));
    _holdsBundles = true;
    for (const auto& load : loads) co_await load;
}

Routine SceneFarm::_Finish() {
    GameManager::IsApplicationPauseWatching = true;
    const auto user = GameManager::UserData;
    if (_isFirst && user->Profile->isTutorialEnd && !user->Option->IsHideTodayTime()) {
        GameManager::NoticeChecker()->InsertNotices(NoticeOf(NoticeType::SpNotice));
    }

    switch (GameManager::GetVolatilityData<std::int16_t>(VolatilityKey::ExpReturnNow)) {
        case BackFromExploring:
            // That screen completes the scene's start itself, so that the farm is not seen in between.
            co_await _ReturnToCheckPoint();
            co_return;
        case BackFromRaid:
            GameManager::StopBGM();
            Registry::Get(Keys::OpenRaidList)();
            GameManager::RemoveVolatilityData(VolatilityKey::ExpReturnNow);
            break;
        default: _ReopenMessage();
    }
    GameManager::SetSceneInStartOk();
    // A guild's master may have answered while the game was closed: the farm after the title says so, once the
    // notices of the start have had their turn.
    if (_fsData->IsMyFarm) {
        Registry::Get(Keys::TellGuildApplicationAnswer).CallIfSet([] {
            const auto notices = GameManager::NoticeChecker();
            const auto shows = [](const Handle<SceneModal>& modal) {
                return modal && modal->UICanvas && UiQuery::IsVisible(*modal->UICanvas->Owner());
            };
            return std::ranges::any_of(SceneModal::Modals(), shows) || (notices && !notices->IsOperationSceneAction());
        });
    }
}

Routine SceneFarm::_ReturnToCheckPoint() {
    GameManager::StopBGM();
    co_await Until(GameManager::IsSceneChangeOK);
    GameManager::RemoveVolatilityData(VolatilityKey::ExpReturnNow);
    GameManager::SetTouchDisable(false);
    UI::MenuUIFarm::GetComponent()->PushUIBtn(UI::MenuUIFarm::SelectType::Explore);
    // A way home that leaves the screen faded out (the departure's, when nobody can sail) relies on the home
    // action to bring the farm back in.
    Registry::Get(Keys::OpenCheckPoint)([farm = FarmMgr] {
        farm->FarmFunction->EndScene();
        FarmManager::FarmFadeIn();
    });
}

// The player went visiting from the message board, and gets it back where they left it.
void SceneFarm::_ReopenMessage() const {
    const auto message = GameManager::GetVolatilityData<Ref<Message>>(VolatilityKey::FarmFromMessage);
    if (!_fsData->IsMyFarm || !message) return;
    const auto notices = GameManager::NoticeChecker();
    notices->SetWait(true);
    ModalMessage::Create(
        message,
        [notices](Ref<SceneArgument>) {
            if (notices) notices->SetWait(false);
        },
        UISortOrder::ItemDetail);
    GameManager::RemoveVolatilityData(VolatilityKey::FarmFromMessage);
}

void SceneFarm::OnDestroy() {
    GameManager::ClearFarmManager();
    if (const auto loader = GameManager::Loader(); loader && _holdsBundles) {
        for (const char* bundle : FarmHoldAssetBundles) loader->UnloadResource(bundle);
    }
    if (const auto loader = GameManager::Loader(); loader && _holdsWelcome)
        loader->UnloadResource(ModalVisitBonus::AssetBundleName);
    if (const auto notices = GameManager::NoticeChecker()) notices->RestCheckLoginBonus();
}

}  // namespace MrlApp::Scenes::Farm
