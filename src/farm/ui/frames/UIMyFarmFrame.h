#pragma once

#include "core/sound/MrlSound.h"
#include "data/enums/EventEnums.h"
#include "data/enums/TutorialEnums.h"
#include "farm/ui/frames/UIOwnFrameBase.h"

namespace MrlApp::Types {
struct UserNoticeAnnounce;
}

namespace MrlApp::Scenes::Farm {

// The head-up frame of the player's main farm. Its presses are in UIMyFarmFrame.cpp, and what it shows in
// UIMyFarmFrameDisplays.cpp.
class UIMyFarmFrame : public UIOwnFrameBase {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/farm_ui_00.ab";
    static constexpr auto SceneName = "farm_ui_00";
    static constexpr auto CanvasName = "CV_FarmUI_00";

    static void Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                       const FlagAction& actionSelect, const FlagAction& actionHome);
    static Handle<UIMyFarmFrame> GetComponent() { return FindLoaded<UIMyFarmFrame>(); }

    void SetHiokuriInteractible(bool isOn);

    void OnLockUpdate() override;
    void UpdateSeason(Season season) override;
    void SetNotice(const Ref<UserNotice>& notice) override;
    void SetNoticeType(const std::vector<NoticeType>& types) override;

private:
    using LockNo = Tutorial::LockNo;

    void _OnStart() override;

    // ---- Presses

    void _SetupClicks();
    void _AddClick(const Handle<Component>& target, Routine (UIMyFarmFrame::*press)(), MrlSE sound,
                   std::optional<LockNo> lockNo);
    Routine _OnMyProfile();
    void OnMyProfileEnd(bool toSubFarm);
    Routine _OnHiokuri();
    Routine _OnFeed();
    Routine _OnWateringAuto();
    Routine _OnHelp();
    Routine _OnPRBanner();
    Routine _OnRaidIcon();
    Routine _OnEventIcon();
    Routine _OnEvpIcon();
    Routine _OpenEventSituation(int eventId);
    Routine _OnQuestIcon();
    Routine _OpenQuestList(int eventId);
    Routine _OnPostIcon();
    void _OnPostEnd(bool toWarehouse);
    Routine _OnMissionIcon();
    Routine _OnFarmBoardIcon();
    Routine _OnFarmInfoIcon();
    void _OnAnnounceOk(const UserNoticeAnnounce& announce);
    Routine _OpenInfoCoroutine(std::string url, bool isConnect);
    static Routine _ConnectAnnounceRead();

    // ---- Displays

    void _WatchProfile();
    void _WatchEvents();
    void _UpdateDayCount(Season season, int day);
    void _UpdateExpMultiplier(int percent);
    void _UpdateFeedIcon();
    void _SetWateringAutoExpireTime(int expireTime);
    void _UpdateWateringAuto(int cur, int max, int remainCount);
    void _ShowPremiumWatering(bool isPremium);
    void _SetRaidIconNavi(EventNotifyStatus status);
    void _UpdateBoardIcon();
    void _UpdateRaidIcon();
    // A count below 1 hides it.
    void _UpdateBadge(std::string_view badgePath, int num);
    void _Show(std::string_view path, bool isShown);

    // A lock may hold more than one target: the portrait and the Level box beside it both open the profile.
    std::vector<std::pair<LockNo, Handle<Component>>> _clickObjects;
    int _wateringAutoExpireTime = 0;
    // Waiting behind the information button.
    Ref<UserNoticeAnnounce> _infoData;
    // The first includes the second.
    int _raidRequestNum = 0;
    int _raidRequestGuildNum = 0;
    int _messageNum = 0;
    int _messageGuildNum = 0;
};

}  // namespace MrlApp::Scenes::Farm
