/*
 * Shows one accessory's details in a modal and, if it expires, counts its time down. Create packs
 * its parameters into an argument, which OnStart unpacks before it wires the close buttons and
 * fills the canvas. The drawing sits in the static DrawAccessoryInfo, which depends only on child
 * names, so it can fill another object that has the same children. Its return value decides
 * whether OnStart starts the timer.
 */
#include "myhome/ModalAccessoryInfo.h"

#include "core/ClickEvents.h"
#include "core/sound/MrlSound.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "texts/Common.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::MyHome {

REGISTER_COMPONENT(ModalAccessoryInfo);

namespace {

// The remaining time is clamped at 0, so a passed expiry never gives a negative time. An accessory
// without a farm item is treated as having an expireTime of 0.
std::string TimeLeft(const Ref<UserAccessory>& accessory) {
    const auto& item = accessory->userFarmItem;
    const int remaining = std::max(Utility::CalcRemainingTime(item ? item->expireTime : 0), 0);
    return Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_LIMIT), "#time#",
                            Utility::GetRemainingTime(remaining, true, 2, true));
}

// A missing label is skipped, so a layout without it still gets its other texts.
void SetTextOf(const Handle<SceneObject>& root, std::string_view name, const std::string& text) {
    if (const auto label = root->Find<Text>(name)) label->SetText(text);
}

void Show(const Handle<SceneObject>& root, std::string_view name, bool isShown) {
    if (const auto object = root->Find(name)) object->SetActive(isShown);
}

}  // namespace

void ModalAccessoryInfo::Create(const Ref<UserAccessory>& accessory, const Ref<ThumbnailManager>& thumbMgr,
                                const Callback<void(Ref<UserAccessory>)>& endCallback, int sortOrder) {
    const auto argument = Make<Argument>();
    argument->UserAccessory = accessory;
    argument->Thumbnail = thumbMgr;
    argument->EndCallback = endCallback;
    argument->SortOrder = sortOrder;
    AddScene<ModalAccessoryInfo>(argument);
}

bool ModalAccessoryInfo::DrawAccessoryInfo(const Handle<SceneObject>& obj, const Ref<UserAccessory>& accessory,
                                           const Ref<ThumbnailManager>& thumbMgr) {
    // False here also keeps OnStart from starting a countdown.
    if (!obj || !accessory) return false;
    const auto& item = accessory->userFarmItem;
    const auto& master = accessory->mstAccessory;
    // Without a thumbnail manager or a picture child only the picture is left out; the texts below
    // are still set.
    if (const auto image = obj->Find<RawImage>("RIMG_item"); image && thumbMgr) {
        if (const auto resource = Utility::GetItemResourceData(accessory->mstFarmItem))
            thumbMgr->LoadImage(image, resource->thumbnail);
    }
    SetTextOf(obj, "TX_ItemName", accessory->Name());
    SetTextOf(obj, "TX_text", accessory->Desc());
    Show(obj, "IMG_icn_noOverlap_on", master && master->overlapLimit > 0);
    // An expireTime of 0 means no expiry: the block is hidden and the result is false. A time
    // already past still counts as expiring, so the block stays and shows zero time left.
    const bool isExpiring = item && item->expireTime >= 1;
    Show(obj, "Erase_limit", isExpiring);
    if (isExpiring) {
        SetTextOf(obj, "TX_limit",
                  Strings::Replace(Utility::GetCommonText(TextLabel::COMMON_UNTIL), "#time#",
                                   Utility::UnixTimeToDateAndTime(item->expireTime)));
        SetTextOf(obj, "TX_time", TimeLeft(accessory));
    }
    // A limit of 1 already shows the line of uses; 0, or a missing master, hides it.
    const bool isLimited = master && master->exploreLimitNum >= 1;
    Show(obj, "NumberOfTimes_limit", isLimited);
    if (isLimited) {
        SetTextOf(obj, "TX_NumberOfTimes_limit",
                  Utility::GetDescExploreAccessoryLimit(
                      accessory->mstFarmItem, item, Utility::GetCommonText(TextLabel::COMMON_QUANTITY_EXPLORE_LIMIT)));
    }
    return isExpiring;
}

Routine ModalAccessoryInfo::OnStart(Ref<Scenes::SceneArgument> args) {
    co_await GameManager::Ready();
    _sceneArgument = args.As<Argument>();
    // The accessory and the sort order come only from the argument, so the scene cannot start
    // without one.
    if (!_sceneArgument) throw std::logic_error("単体起動は未実装です");
    const auto canvas = SetUICanvas(CanvasName, _sceneArgument->SortOrder);
    _clickEvents = Make<ClickEvents>();
    for (const auto* name : {"BTN_Close", "BTN_close_L"}) {
        if (const auto button = Find<Button>(name))
            _clickEvents->AddClick(0, button, Bind(this, &ModalAccessoryInfo::_OnClose), {}, {}, MrlSE::se0003);
    }
    // A manager passed in stays the caller's. Only one made here is also kept in _ownThumbnail,
    // which marks it for disposal in OnDestroy.
    auto thumbnails = _sceneArgument->Thumbnail;
    if (!thumbnails) thumbnails = _ownThumbnail = Make<ThumbnailManager>();
    // The time is already drawn by this call; the timer only refreshes it each second.
    if (DrawAccessoryInfo(canvas, _sceneArgument->UserAccessory, thumbnails)) {
        _textLimitTimer = Find<Text>("Erase_limit/TX_time");
        _timer = Every(this, 1.0, Bind(this, &ModalAccessoryInfo::_UpdateLimitTimer));
    }
    co_await NextFrame();
    canvas->SetActive(true);
}

void ModalAccessoryInfo::_UpdateLimitTimer() {
    // Once the time is over it keeps showing zero.
    if (_textLimitTimer) _textLimitTimer->SetText(TimeLeft(_sceneArgument->UserAccessory));
}

Routine ModalAccessoryInfo::_OnClose() {
    // Called while the scene and its argument still exist. The callback is optional, as
    // RegisterMyHomeScreens passes an empty one.
    _sceneArgument->EndCallback.CallIfSet(_sceneArgument->UserAccessory);
    _timer = nullptr;
    DeleteScene();
    co_await NextFrame();
}

void ModalAccessoryInfo::OnDestroy() {
    if (_ownThumbnail) _ownThumbnail->Dispose();
}

}  // namespace MrlApp::Scenes::MyHome
