/*
 * Keeps the displays of the player's own farm frame in step with the profile, the farm's events
 * and incoming notices. _WatchProfile and _WatchEvents tie watched values to small update methods,
 * and a timer function covers the end of automatic watering. Notices arrive through SetNotice,
 * which stores the counts that the board and raid icons combine and then redraws the icon
 * concerned. Both watch methods read through the farm manager at once, so it must be there when
 * they are called.
 */
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserProfile.h"
#include "farm/ui/frames/UIMyFarmFrame.h"
#include "farm/world/FarmEvent.h"
#include "farm/world/FarmManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace MrlApp::Scenes::Farm {

namespace {

// Serves both as the value that hides the multiplier and as the divisor that turns a percentage
// into a factor.
constexpr int PlainExpPercent = 100;

const UserProfile& Profile() { return *GameManager::UserData->Profile; }

}  // namespace

void UIMyFarmFrame::_Show(std::string_view path, bool isShown) { Require(path)->SetActive(isShown); }

void UIMyFarmFrame::_WatchProfile() {
    _UpdateDayCount(Profile().season(), Profile().Day());
    Watch(this, [] { return Profile().farmExpAddTimes; }, Bind(this, &UIMyFarmFrame::_UpdateExpMultiplier));
    // The three values travel as one tuple so that a change in any of them redraws the icon. With
    // no farm the cost counts as 0 instead of being read through null.
    const auto feed = [this] {
        return std::tuple(Profile().food, Profile().FoodMax(), FarmMgr() ? FarmMgr()->FoodCost : 0);
    };
    Watch(this, feed, [this](auto) { _UpdateFeedIcon(); });
    Watch(
        this, [] { return Profile().wateringAutoExpireTime; }, Bind(this, &UIMyFarmFrame::_SetWateringAutoExpireTime));
    // The expiry passes with the clock while the profile's value stays the same, so the watcher
    // above would not notice it.
    GameManager::ApTimerFunction.Add(Bind(this, &UIMyFarmFrame::_UpdateWateringAuto));
}

void UIMyFarmFrame::_WatchEvents() {
    const Ref<FarmEvent> events = FarmMgr()->FarmEvent;
    Watch(this, [events] { return events->IsRaidEvent; }, [this](bool isOn) { _Show("BTN_RaidBattle", isOn); });
    Watch(this, [events] { return events->IsFarmEvent; }, [this](bool isOn) { _Show("BTN_Event", isOn); });
    Watch(this, [events] { return events->IsEvpEvent; }, [this](bool isOn) { _Show("BTN_EVP", isOn); });
    // Missing raid data counts as First, for which _SetRaidIconNavi shows IMG_navi01.
    const auto raidStatus = [events] {
        return events->RaidEventData ? events->RaidEventData->notifyStatus : EventNotifyStatus::First;
    };
    Watch(this, raidStatus, Bind(this, &UIMyFarmFrame::_SetRaidIconNavi));
}

void UIMyFarmFrame::UpdateSeason(Season season) {
    Require<Image>("BTN_Hiokuri")->sprite = FarmMgr()->GetSprite(_HiokuriSpriteNames.at(ToInt(season)));
}

void UIMyFarmFrame::_UpdateDayCount(Season season, int day) {
    UpdateSeason(season);
    Require<Text>("TXM_Day")->SetText(std::to_string(day));
}

// 100 hides the mark and 200 shows a factor of 2. The cast comes before the division, since 150 /
// 100 in integers would lose the half.
void UIMyFarmFrame::_UpdateExpMultiplier(int percent) {
    _Show("expx2", percent != PlainExpPercent);
    Require<Text>("expx2/TXM_num")->SetText(Format::Float(static_cast<float>(percent) / PlainExpPercent));
}

// The mark compares the food with FoodCost, not with zero: 5 left at a cost of 10 shows it
// although the gauge is not empty. The capacity is at least 1, so a maximum of 0 cannot cause a
// division by zero.
void UIMyFarmFrame::_UpdateFeedIcon() {
    if (!FarmMgr()) return;
    _Show("IMG_EmptyMark", Profile().food < FarmMgr()->FoodCost);
    const auto capacity = static_cast<float>(std::max(Profile().FoodMax(), 1));
    Require<Slider>("Feed_Gauge")->SetValue(static_cast<float>(Profile().food) / capacity);
}

// Turns the premium button on only; _UpdateWateringAuto turns it off, using the time stored here.
void UIMyFarmFrame::_SetWateringAutoExpireTime(int expireTime) {
    _wateringAutoExpireTime = expireTime;
    if (Utility::CalcRemainingTime(expireTime) > 0) _ShowPremiumWatering(true);
}

void UIMyFarmFrame::_UpdateWateringAuto(int, int, int) {
    if (Utility::CalcRemainingTime(_wateringAutoExpireTime) < 1) _ShowPremiumWatering(false);
}

void UIMyFarmFrame::_ShowPremiumWatering(bool isPremium) {
    _Show("BTN_AutoWatering", !isPremium);
    _Show("BTN_AutoWatering_premium", isPremium);
}

void UIMyFarmFrame::_SetRaidIconNavi(EventNotifyStatus status) {
    _Show("IMG_navi01", status == EventNotifyStatus::First || status == EventNotifyStatus::Watched);
    _Show("IMG_navi02", status == EventNotifyStatus::Started);
}

// Data that does not parse counts as 0, which hides the badge concerned.
void UIMyFarmFrame::SetNotice(const Ref<UserNotice>& notice) {
    const int num = Strings::ParseInt(notice->data).value_or(0);
    switch (notice->type) {
        case NoticeType::QuestNew: return _Show("BTN_Quest/Badge_new", true);
        case NoticeType::QuestNum: return _UpdateBadge("BTN_Quest/Badge", num);
        case NoticeType::PostItemNum: return _UpdateBadge("BTN_Post/Badge", num);
        case NoticeType::MissionRewardNum: return _UpdateBadge("BTN_mission/Badge", num);
        case NoticeType::FarmBoardUnreadMsgNum: _messageNum = num; return _UpdateBoardIcon();
        case NoticeType::GuildBoardUnreadNum: _messageGuildNum = num; return _UpdateBoardIcon();
        case NoticeType::RaidRequest: _raidRequestGuildNum = num; return _UpdateRaidIcon();
        case NoticeType::RaidBattleExist: _raidRequestNum = num; return _UpdateRaidIcon();
        case NoticeType::Announce: _infoData = notice.As<UserNoticeAnnounce>(); return _Show("BTN_Info/Badge", true);
        default: return;
    }
}

// SetNotice can only show this mark; here a list without QuestNew takes it away again.
void UIMyFarmFrame::SetNoticeType(const std::vector<NoticeType>& types) {
    _Show("BTN_Quest/Badge_new", std::ranges::count(types, NoticeType::QuestNew) > 0);
}

void UIMyFarmFrame::_UpdateBoardIcon() {
    _UpdateBadge("BTN_Board/Badge", _messageNum);
    _UpdateBadge("BTN_Board/Badge_guild", _messageGuildNum);
    // Side by side, the guild's outside the farm's, so that neither covers the other.
    constexpr float BadgeStep = 38 + 4;
    const Vec2 farms = Require("BTN_Board/Badge")->AnchoredPosition();
    // Worked out from the farm badge each time, so repeated calls do not drift. With that badge at
    // x = 100 the guild's goes to 58, or to 100 itself when there are no farm messages.
    Require("BTN_Board/Badge_guild")->SetAnchoredPosition(_messageNum > 0 ? farms - Vec2{BadgeStep, 0} : farms);
}

// _raidRequestNum includes the guild's requests, so 5 with 2 from the guild gives badges of 3 and
// 2. The counts come in separate notices; a difference below 1 in between just hides the first
// badge.
void UIMyFarmFrame::_UpdateRaidIcon() {
    _UpdateBadge("BTN_RaidBattle/Badge", _raidRequestNum - _raidRequestGuildNum);
    _UpdateBadge("BTN_RaidBattle/Badge_guild", _raidRequestGuildNum);
}

void UIMyFarmFrame::_UpdateBadge(std::string_view badgePath, int num) {
    const auto badge = Require(badgePath);
    badge->SetActive(num > 0);
    badge->Require<Text>("TX_Num")->SetText(std::to_string(num));
}

}  // namespace MrlApp::Scenes::Farm
