// The notices that the farm opens, and the farm's side of the notice queue.

#include "actions/ProfileActions.h"
#include "core/notice/NoticeChecker.h"
#include "core/notice/NoticeDialog.h"
#include "data/GameType.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/dialogs/ModalAssistNotice.h"
#include "farm/ui/dialogs/ModalInfoBanner.h"
#include "farm/ui/dialogs/ModalLevelup.h"
#include "farm/ui/dialogs/ModalVisitBonus.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"

namespace MrlApp::Scenes::Farm {

namespace {

using Notice::NoticeChecker;
using enum NoticeType;
using Notice::EndHandler;
using Notice::ShowDialog;

// Null until the farm's parts exist.
Handle<FarmManager> LoadedFarm() {
    const auto farm = GameManager::FarmMgr();
    return farm && farm->FarmFunction ? farm : nullptr;
}

Routine ShowLevelUp(Ref<UserNotice> notice) {
    if (const auto farm = LoadedFarm()) farm->FarmFunction->StartFunction(false);
    co_await ShowDialog([notice](EndHandler end) { ModalLevelup::Create(notice, end); });
    if (const auto farm = LoadedFarm()) {
        farm->FarmItems->UpdateFarmExtendAreaObjs(false);
        farm->FarmFunction->EndFunction();
    }
    // A level that came with a short profile, as a reward from the post box does, leaves the features it opens shut
    // until a whole profile comes; the menu would keep them grey at the very level that opens them.
    const UserProfile& profile = *GameManager::UserData->Profile;
    if (!profile.isExteriorOpen || !profile.isGuildOpen || !profile.isExchangeOpen)
        co_await Make<ActionUserProfileGet>()->ASyncExecute();
}

}  // namespace

void RegisterFarmNotices() {
    auto& side = NoticeChecker::Features();
    side.SetNotice = [](const Ref<UserNotice>& notice) {
        const auto farm = LoadedFarm();
        if (farm) farm->FarmFrame->SetNotice(notice);
        return static_cast<bool>(farm);
    };
    side.SetNoticeType = [](const std::vector<NoticeType>& types) {
        const auto farm = LoadedFarm();
        if (farm) farm->FarmFrame->SetNoticeType(types);
        return static_cast<bool>(farm);
    };
    side.SetModifyLockQuest = [](bool isLock) {
        if (const auto farm = LoadedFarm()) farm->FarmFunction->SetModifyLockQuest(isLock);
    };

    NoticeChecker::RegisterOpener(LevelUp, [](NoticeChecker&, Ref<UserNotice> notice) { return ShowLevelUp(notice); });
    NoticeChecker::RegisterOpener(Info, [](NoticeChecker&, Ref<UserNotice> notice) {
        return ShowDialog([notice](EndHandler end) { ModalInfoBanner::Create(notice, end); });
    });
    NoticeChecker::RegisterOpener(SpVisitBonus, [](NoticeChecker&, Ref<UserNotice> notice) {
        return ShowDialog([notice](EndHandler end) { ModalVisitBonus::Create(notice, end); });
    });
    NoticeChecker::RegisterOpener(
        SpComeVisitors, [](NoticeChecker&, Ref<UserNotice>) { return ShowDialog(&ModalAssistNotice::Create); });
    NoticeChecker::RegisterOpener(SpNotice, [](NoticeChecker&, Ref<UserNotice>) {
        const auto farm = LoadedFarm();
        return farm ? farm->FarmFunction->StartOpenNotice(GameType::UrlInfomation) : Routine();
    });
}

}  // namespace MrlApp::Scenes::Farm
