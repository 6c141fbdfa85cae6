/*
 * Pops up the icon and count of a gain, holds them for a moment, and on the player's own farm
 * sends the icon to the warehouse button. Setup has to come before OnStart, which runs the whole
 * course and sets IsEnd last. Two flags tell the phases apart: while _isWorldUpdate holds,
 * UpdatePos keeps the icon at its world point, and _isPopped marks the time in which
 * PoppedOnScreen has an area to report. A batch's gain skips the flight and only sets off the
 * button.
 */
#include "farm/world/effects/EffectHavestItem.h"

#include "core/GameManager.h"
#include "core/sound/MrlSound.h"
#include "data/ThumbnailName.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "farm/ui/frames/FarmFrame.h"
#include "farm/world/FarmManager.h"
#include "farm/world/SceneFarm.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Farm::Effect {

REGISTER_COMPONENT(EffectHavestItem);

namespace {

constexpr float HoldSeconds = 1.2f;
constexpr float BatchHoldSeconds = 0.3f;
constexpr float BatchHeight = 50;
constexpr float FlightSeconds = 0.75f;
// It starts away from the button, and a little astray.
constexpr float Recoil = 0.75f;
constexpr float Scatter = 256;
// Where its glow, icon and count are drawn about its point as it pops up, in the layout's units.
constexpr Rect PopBody{-65, -65, 65 + 76 + 50, 65 + 46 + 65};

Vec2 ScreenCenter(const SceneObject& object) { return UiQuery::ScreenRect(object).Center(); }

}  // namespace

// The first three numbers are required, and at() throws if one is missing. Without a fourth the
// gain counts as a single one.
void EffectHavestItem::Setup(const std::vector<int>& exParams) {
    _dataType = static_cast<DataType>(exParams.at(0));
    _farmItemId = exParams.at(1);
    _quantity = exParams.at(2);
    _isAuto = exParams.size() > 3 && exParams[3] != 0;
}

// Over a crop she stands behind it would pop up on her face, and fly from there.
void EffectHavestItem::UpdatePos() {
    if (!_isWorldUpdate) return;
    PartsUIEffect::UpdatePos();
    if (!_isAuto) KeepClearOfMyAvatar(PopBody);
}

Rect EffectHavestItem::PoppedOnScreen() const {
    if (!_isPopped || !_isWorldUpdate || _isAuto || IsEnd) return {};
    const Vec3 at = Owner()->Position();
    const float scale = Owner()->WorldScale().y;
    // At scale 2 and position (300, 400) this gives a corner at (170, 270), 382 wide and 352 high.
    return {at.x + PopBody.x * scale, at.y + PopBody.y * scale, PopBody.width * scale, PopBody.height * scale};
}

void EffectHavestItem::OnDestroy() {
    // The farm's own thumbnail manager is shared and is left alone here.
    if (_ownThumbMgr) _ownThumbMgr->Dispose();
}

Routine EffectHavestItem::OnStart() {
    _farmMgr = SceneFarm::GetFarmManager();
    const auto harvest = Require("harvest");
    const auto numText = harvest->Require<Text>("TXM_num");
    numText->SetText(fmt::format("+{}", _quantity));
    numText->Owner()->SetActive(_quantity > 1);
    _LoadIcon();
    co_await NextFrame();

    const auto button = _WarehouseButton();
    if (_isAuto) {
        // The button's place is turned back into a world point, as UpdatePos works from one. This
        // has to be done before the icon is switched on, or it would first show at the crop.
        if (button) _worldPos = _targetCamera->ScreenToWorldPoint(ScreenCenter(*button)) + Vec2(0, BatchHeight);
        UpdatePos();
        GameManager::PlaySE(MrlSE::se0302);
    }
    harvest->SetActive(true);
    _isPopped = true;
    co_await Seconds(_isAuto ? BatchHoldSeconds : HoldSeconds);
    // Without a button the icon just ends where it popped up.
    if (button) {
        _isPopped = false;
        numText->Owner()->SetActive(false);
        co_await _FlyTo(button);
    }
    IsEnd = true;
}

void EffectHavestItem::_LoadIcon() {
    if (!_farmMgr) _ownThumbMgr = Make<ThumbnailManager>();
    (_farmMgr ? _farmMgr->ThumbMgr() : _ownThumbMgr)->LoadImage(Require<RawImage>("item_thumbnail"), _ThumbnailName());
}

std::string EffectHavestItem::_ThumbnailName() const {
    switch (_dataType) {
        case DataType::Farm: {
            const Season season = _farmMgr ? _farmMgr->Season() : Season::Unknown;
            // Away from a farm there is no season to go by, so the lookup is made with Unknown.
            const auto resource = Utility::GetItemResourceData(Utility::GetItemData(_farmItemId), season);
            return resource ? resource->thumbnail : ThumbnailName::Dummy;
        }
        case DataType::Deny: return ThumbnailName::Deny;
        case DataType::Stone: return ThumbnailName::Stone;
        case DataType::FriendShip: return ThumbnailName::FriendShip;
        case DataType::GachaTicket: return ThumbnailName::Ticket;
        default: return ThumbnailName::Dummy;
    }
}

Handle<SceneObject> EffectHavestItem::_WarehouseButton() const {
    if (!_farmMgr || !_farmMgr->IsMyFarm()) return nullptr;
    return _farmMgr->FarmFrame->FindFrameUI("BTN_Warehouse");
}

Routine EffectHavestItem::_FlyTo(Handle<SceneObject> button) {
    // That canvas lies in front of the frame.
    const auto canvas = _farmMgr->Require("CV_UIEffect2");
    Owner()->SetParent(canvas, true);
    // From here on UpdatePos would pull the icon back to its world point each time, against the
    // flight.
    _isWorldUpdate = false;

    // Read after the change of parent, so that it is in the canvas's units like the target.
    Vec2 position(Owner()->LocalPosition());
    const Vec2 stray{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
    // Worked out anew at each call, so the flight still arrives if the button moves on the way.
    const auto target = [&] { return UiQuery::ScreenToLocal(*canvas, ScreenCenter(*button)); };
    // An icon 400 to the left of the button starts at 300 a second further left, plus up to 128
    // either way on each axis.
    Vec2 velocity = Recoil * (position - target()) + stray * Scatter;
    // The last sliver of time would fling it past the button.
    for (float left = _isAuto ? 0 : FlightSeconds - Time::Delta(); left > Time::Delta() / 2; left -= Time::Delta()) {
        // The steady pull that brings it there just in time.
        velocity += 2.f * (target() - position - velocity * left) / (left * left) * Time::Delta();
        // The velocity has just been corrected for the distance and time left: 300 to go in half a
        // second from rest asks for a pull of 2400, and half of that times 0.25 is 300.
        position += velocity * Time::Delta();
        Owner()->SetLocalPosition(position);
        co_await NextFrame();
        // The button can go during the wait. OnStart then carries on and still sets IsEnd.
        if (!button) co_return;
    }
    // A batch's gain has no flight time, so it comes here directly.
    if (const auto animator = button->GetComponent<Animator>()) animator->Play(std::string(animator->StateName()));
}

}  // namespace MrlApp::Scenes::Farm::Effect
