/*
 * Wires the main farm frame's buttons to the dialogs, screens and farm operations that they open.
 * _OnStart fills the displays and then registers the presses with the farm's click router, noting
 * which tutorial lock governs which target so that OnLockUpdate can switch them later. Most
 * presses follow one path: hold the farm, open something with an end action, and wait for that
 * action to release the farm. Those that hand over to FarmFunction or the banner leave the holding
 * to them.
 */
#include "farm/ui/frames/UIMyFarmFrame.h"

#include "actions/AccountActions.h"
#include "core/ClickEvents.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "data/GameType.h"
#include "data/UISortOrder.h"
#include "data/user/UserData.h"
#include "data/user/UserNotices.h"
#include "data/user/UserProfile.h"
#include "data/user/UserTutorial.h"
#include "farm/operations/FarmFunction.h"
#include "farm/ui/dialogs/ModalMessage.h"
#include "farm/ui/frames/UIPRBanner.h"
#include "farm/ui/menu/MenuUIFarm.h"
#include "farm/world/FarmEvent.h"
#include "farm/world/FarmManager.h"
#include "platform/input/Gestures.h"
#include "platform/net/Url.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace MrlApp::Scenes::Farm {

REGISTER_COMPONENT(UIMyFarmFrame);

namespace {

using SelectType = UI::MenuUIFarm::SelectType;

constexpr int DialogOrder = UISortOrder::MainMenuOnModal;

// Has the farm make way for a screen, whose entry the hub menu then marks.
void SelectScene(const UIFrameBaseArgment& frame, SelectType entry) {
    frame.ActionSelect.CallIfSet(true);
    UI::MenuUIFarm::SetSelect(entry);
}

// Null standing counts as not joined.
bool HasJoined(const Ref<UserProfileEvent>& standing) {
    return standing && (standing->notifyStatus == EventNotifyStatus::Started ||
                        standing->notifyStatus == EventNotifyStatus::Watched2);
}

}  // namespace

void UIMyFarmFrame::Create(const Handle<FarmManager>& farmMgr, const SceneArgument::Handler& actionBegin,
                           const FlagAction& actionSelect, const FlagAction& actionHome) {
    _Create(Type::MyFarm, farmMgr, actionBegin, actionSelect, actionHome, AssetBundleName, SceneName);
}

void UIMyFarmFrame::_OnStart() {
    _CanvasSetup(CanvasName);
    _SetupDisplays();
    _WatchProfile();
    _WatchEvents();
    _SetupClicks();
}

void UIMyFarmFrame::_SetupClicks() {
    using Frame = UIMyFarmFrame;
    constexpr MrlSE Decide = MrlSE::se0000, Open = MrlSE::se0008;
    _AddClick(Require<Image>("UserSTatus/avatarFrame01"), &Frame::_OnMyProfile, Open, LockNo::Profile);
    _AddClick(Require<Image>("UserSTatus/LevelPanel"), &Frame::_OnMyProfile, Open, LockNo::Profile);
    _AddClick(Require<Button>("BTN_Hiokuri"), &Frame::_OnHiokuri, Decide, LockNo::Daily);
    _AddClick(Require<Button>("BTN_Feed"), &Frame::_OnFeed, Open, LockNo::FoodIcon);
    _AddClick(Require<Button>("BTN_Warehouse"), &Frame::_OnWarehouse, Open, LockNo::Warehouse);
    _AddClick(Require<UIPRBanner>("Banner")->GetGesture(), &Frame::_OnPRBanner, Open, LockNo::PRBanner);
    _AddClick(Require<Button>("BTN_AutoWatering"), &Frame::_OnWateringAuto, Decide, LockNo::AutoWartering);
    _AddClick(Require<Button>("BTN_AutoWatering_premium"), &Frame::_OnWateringAuto, Decide, {});
    _AddClick(Require<Button>("BTN_RaidBattle"), &Frame::_OnRaidIcon, Open, LockNo::RaidIcon);
    _AddClick(Require<Image>("IMG_navi01"), &Frame::_OnRaidIcon, Open, {});
    _AddClick(Require<Image>("IMG_navi02"), &Frame::_OnRaidIcon, Open, {});
    _AddClick(Require<Button>("BTN_Event"), &Frame::_OnEventIcon, Open, {});
    _AddClick(Require<Button>("BTN_EVP"), &Frame::_OnEvpIcon, Open, LockNo::EventIcon);
    _AddClick(Require<Button>("BTN_Quest"), &Frame::_OnQuestIcon, Open, LockNo::Quest);
    _AddClick(Require<Button>("BTN_Post"), &Frame::_OnPostIcon, Open, LockNo::Post);
    _AddClick(Require<Button>("BTN_mission"), &Frame::_OnMissionIcon, Open, LockNo::Mission);
    _AddClick(Require<Button>("BTN_Board"), &Frame::_OnFarmBoardIcon, Open, LockNo::FarmBoardIcon);
    _AddClick(Require<Button>("BTN_Info"), &Frame::_OnFarmInfoIcon, Open, LockNo::InfoIcon);
    _AddClick(Require<Button>("BTN_help"), &Frame::_OnHelp, Decide, {});
}

// A target without a lock number is left out of _clickObjects, so OnLockUpdate never switches it.
void UIMyFarmFrame::_AddClick(const Handle<Component>& target, Routine (UIMyFarmFrame::*press)(), MrlSE sound,
                              std::optional<LockNo> lockNo) {
    FarmMgr()->ClickEvents()->AddClick(ClickLayer, target, Bind(this, press), {}, {}, sound);
    if (lockNo) _clickObjects.emplace_back(*lockNo, target);
}

void UIMyFarmFrame::OnLockUpdate() {
    // This is public and can be called before OnStart has received the argument, when FarmMgr()
    // has nothing to read from.
    const auto layer = _argument ? FarmMgr()->ClickEvents()->GetClickEvent(ClickLayer) : nullptr;
    if (!layer) return;
    for (const auto& [lockNo, target] : _clickObjects) {
        if (const auto click = layer->GetBehavior(target))
            click->SetIsOn(!GameManager::UserData->Tutorial->IsLock(lockNo));
    }
}

void UIMyFarmFrame::SetHiokuriInteractible(bool isOn) {
    // The farm switches it back on after every operation, which must not light it up under a tutorial's lock.
    Require<Button>("BTN_Hiokuri")->SetInteractable(isOn && !GameManager::UserData->Tutorial->IsLock(LockNo::Daily));
}

Routine UIMyFarmFrame::_OnMyProfile() {
    StartModal();
    Registry::Get(Keys::OpenProfile)(Bind(this, &UIMyFarmFrame::OnMyProfileEnd), DialogOrder);
    co_await WaitEndModal();
}

// On a move to the sub farm OnModalEnd is not called: the farm stays held while the scene change
// replaces it.
void UIMyFarmFrame::OnMyProfileEnd(bool toSubFarm) {
    if (toSubFarm) {
        MoveToFarm(true);
    } else {
        OnModalEnd();
    }
}

Routine UIMyFarmFrame::_OnHiokuri() {
    return FarmMgr()->FarmFunction->MoveDay(Bind(this, &UIMyFarmFrame::_UpdateDayCount));
}

Routine UIMyFarmFrame::_OnFeed() {
    // BeginModal() runs as an argument, so the farm is already held even when no dialog opens.
    // Ending the modal by hand then lets the wait below finish and release it.
    if (!Registry::Get(Keys::OpenRecovery)(UserFarmItemRecovery::Type::Feed, FarmMgr()->ThumbMgr(),
                                           FarmMgr()->ClickEvents(), DialogOrder, BeginModal()))
        OnModalEnd();
    co_await WaitEndModal();
}

Routine UIMyFarmFrame::_OnWateringAuto() {
    const Ref<FarmFunction> function = FarmMgr()->FarmFunction;
    // When the start is refused there is nothing to end, so the routine leaves before the matching
    // EndModifyWateringAuto.
    if (!function->StartModifyWateringAuto()) co_return;
    co_await function->OnModifyWateringAuto();
    function->EndModifyWateringAuto();
}

Routine UIMyFarmFrame::_OnHelp() {
    StartModal();
    // OnModalEnd takes an argument, and a pointer to it would not carry the default; the lambda
    // makes a callback that needs none.
    Registry::Get(Keys::OpenHelp)(HelpId::Farm_Main, Bind(this, [this] { OnModalEnd(); }), DialogOrder);
    co_await WaitEndModal();
}

Routine UIMyFarmFrame::_OnPRBanner() { return Require<UIPRBanner>("Banner")->OnTapped(); }

Routine UIMyFarmFrame::_OnRaidIcon() { return _OpenEventSituation(FarmMgr()->FarmEvent->RaidEventId); }

Routine UIMyFarmFrame::_OnEvpIcon() { return _OpenEventSituation(FarmMgr()->FarmEvent->EvpEventId); }

Routine UIMyFarmFrame::_OnEventIcon() {
    const FarmEvent& events = *FarmMgr()->FarmEvent;
    const int eventId = events.FarmEventId;
    // Event 12 opens its quest list once joined, and its situation dialog before that. A negative
    // id also goes to _OpenEventSituation, which returns without opening anything.
    return eventId >= 0 && HasJoined(events.FarmEventData) ? _OpenQuestList(eventId) : _OpenEventSituation(eventId);
}

Routine UIMyFarmFrame::_OpenEventSituation(int eventId) {
    if (eventId < 0) co_return;
    co_await Registry::Get(Keys::OpenEventSituation)(eventId, DialogOrder, BeginModal());
    co_await WaitEndModal();
}

Routine UIMyFarmFrame::_OnQuestIcon() {
    // The farm is held before ActionSelect tells it to make way.
    const auto actionEnd = BeginModal();
    SelectScene(*_argument, SelectType::Quest);
    Registry::Get(Keys::OpenQuests)(_argument->ActionHome, actionEnd);
    co_await WaitEndModal();
}

Routine UIMyFarmFrame::_OpenQuestList(int eventId) {
    const auto actionEnd = BeginModal();
    SelectScene(*_argument, SelectType::Quest);
    Registry::Get(Keys::OpenQuestList)(eventId, _argument->ActionHome, actionEnd);
    co_await WaitEndModal();
}

Routine UIMyFarmFrame::_OnPostIcon() {
    StartModal();
    SelectScene(*_argument, SelectType::Post);
    // The end action here also says whether the player goes on to the warehouse, so StartModal is
    // used with _OnPostEnd in place of BeginModal.
    Registry::Get(Keys::OpenPost)(_argument->ActionHome, Bind(this, &UIMyFarmFrame::_OnPostEnd));
    co_await WaitEndModal();
}

void UIMyFarmFrame::_OnPostEnd(bool toWarehouse) {
    // Asked for before OnModalEnd, while the hold taken by _OnPostIcon still stands.
    if (toWarehouse) FarmMgr()->FarmFunction->StartOpenWarehouse(nullptr, nullptr);
    OnModalEnd();
}

Routine UIMyFarmFrame::_OnMissionIcon() {
    Registry::Get(Keys::OpenMissions)(BeginModal(), DialogOrder);
    co_await WaitEndModal();
}

Routine UIMyFarmFrame::_OnFarmBoardIcon() {
    // Cleared on the press, so that the icon is redrawn before the board opens.
    _messageNum = _messageGuildNum = 0;
    _UpdateBoardIcon();
    ModalMessage::Create(BeginModal(), DialogOrder);
    co_await WaitEndModal();
}

Routine UIMyFarmFrame::_OnFarmInfoIcon() {
    // With no announcement waiting, the button goes straight to the general information page. No
    // modal is begun here, and no read report is sent.
    if (!_infoData) {
        StartRoutine(this, _OpenInfoCoroutine(GameType::UrlInfomation, false));
        co_return;
    }
    // The lambda holds its own reference to the announcement, because _OnAnnounceOk clears
    // _infoData while it is still working on it.
    const auto onOk = Bind(this, [this, announce = _infoData] { _OnAnnounceOk(*announce); });
    // The text carries line breaks as a backslash and an n, which are turned into real ones here.
    UI::ModalCommon::Create(Strings::Replace(_infoData->text, "\\n", "\n"), onOk, false, DialogOrder, BeginModal());
    co_await WaitEndModal();
}

// An Info announcement is reported as read and then opens its page, or the general one when its
// url is empty. Other types are only reported.
void UIMyFarmFrame::_OnAnnounceOk(const UserNoticeAnnounce& announce) {
    if (announce.announceType == AnnounceType::Info) {
        StartRoutine(this, _OpenInfoCoroutine(announce.url.empty() ? GameType::UrlInfomation : announce.url, true));
    } else {
        StartRoutine(this, _ConnectAnnounceRead());
    }
    _Show("BTN_Info/Badge", false);
    // From now on a press takes the general page's way, until another announcement is set.
    _infoData = nullptr;
    // The dialog has an end action of its own as well; a second call does no harm, as it only sets
    // the same flag.
    OnModalEnd();
}

// The url is a copy, since the announcement it came from may be released while the report is under
// way. The report is finished before the page opens, and is made even when the url is not a web
// address and nothing opens.
Routine UIMyFarmFrame::_OpenInfoCoroutine(std::string url, bool isConnect) {
    if (isConnect) co_await _ConnectAnnounceRead();
    if (Url::IsWeb(url)) co_await FarmMgr()->FarmFunction->StartOpenNotice(url);
}

Routine UIMyFarmFrame::_ConnectAnnounceRead() { co_await Make<ActionAnnounceRead>()->ASyncExecute(); }

}  // namespace MrlApp::Scenes::Farm
