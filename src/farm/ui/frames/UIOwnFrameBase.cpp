/*
 * Runs what the frames of both the player's farms have in common. _SetupDisplays builds the
 * experience and point parts and ties the jewel and money displays to the profile through
 * watchers. The point parts are held in _points and must be disposed of when the frame is
 * destroyed.
 */
#include "farm/ui/frames/UIOwnFrameBase.h"

#include "core/dialogs/UIUtility.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/frames/PartsExp.h"
#include "farm/ui/frames/PartsPoint.h"
#include "farm/ui/frames/UIPRBanner.h"
#include "farm/world/FarmEvent.h"
#include "farm/world/FarmManager.h"
#include "farm/world/items/FarmItems.h"
#include "platform/ui/RawImage.h"
#include "ui/DownloadImage.h"

namespace MrlApp::Scenes::Farm {

void UIOwnFrameBase::_SetupDisplays() {
    Make<PartsExp>(Require("UserSTatus"));
    UpdateThumbnail();
    _SetupPoints();
    Watch(this, [] { return GameManager::UserData->Profile->jewel; }, [this](int) { UpdateJewel(); });
    Watch(
        this, [] { return GameManager::UserData->Profile->deny; },
        [this](int deny) {
            UpdateDeny(deny);
            // The signboards show whether the player can pay.
            if (FarmMgr()) FarmMgr()->FarmItems->UpdateFarmExtendAreaObjs(false);
        });
}

void UIOwnFrameBase::_SetupPoints() {
    using enum UserFarmItemRecovery::Type;
    FarmManager& farm = *FarmMgr();
    // The first pair is spelled out because the other braces take their type from it.
    for (const auto& [name, type] : {std::pair{"AP_Gauge", AP}, {"EP_Gauge", EP}, {"BP_Gauge", BP}})
        _points.push_back(Make<PartsPoint>(Require(name), type, true, FarmMgr(), farm.ThumbMgr(), farm.ClickEvents()));
    // The BP gauge is built with the others whatever the event state; this watcher just shows or
    // hides it.
    Watch(
        this, [events = farm.FarmEvent] { return events->IsRaidEvent; },
        [this](bool isRaid) { Require("BP_Gauge")->SetActive(isRaid); });
}

void UIOwnFrameBase::OnDestroy() {
    // The list is emptied before the parts are disposed of, so a second call finds nothing to
    // dispose of twice.
    for (const Ref<PartsPoint>& point : std::exchange(_points, {})) point->Dispose();
}

void UIOwnFrameBase::UpdateThumbnail() {
    DownloadImage::LoadImage(Require<RawImage>("UserSTatus/RIMG_UserIcon"),
                             GameManager::UserData->OwnerProf->thumbnailUrl);
}

void UIOwnFrameBase::UpdateJewel() {
    const auto stone = Require("Stone");
    const auto banners = UIPRBanner::GetPRBanner();
    // With no banners stored yet the mark is hidden.
    stone->Require("CampaignMark")->SetActive(banners && banners->IsType(BannerType::Jewel));
    UI::UIUtility::SetBeforeAfterOneParams(stone, DataType::Jewel, GameManager::UserData->Profile->jewel);
}

void UIOwnFrameBase::UpdateDeny(int deny) {
    // 500 is shown as given, while 0 or less reads the profile; a player with no money therefore
    // still sees the profile's 0.
    const int shown = deny < 1 ? GameManager::UserData->Profile->deny : deny;
    UI::UIUtility::SetBeforeAfterOneParams(Require("Denny"), DataType::Deny, shown);
}

Routine UIOwnFrameBase::_OnWarehouse() {
    // BeginModal supplies the callback that ends the modal, which is what the wait below depends
    // on.
    FarmMgr()->FarmFunction->StartOpenWarehouse(nullptr, BeginModal());
    co_await WaitEndModal();
}

}  // namespace MrlApp::Scenes::Farm
