/*
 * Plays an attach as one timed sequence on the farm manager: a glow fades in over the target, the
 * item set takes the new rows while the glow is at its brightest, new items drop in one after
 * another, and icons rise for what went to the warehouse. The row list is split on the way. Rows
 * for items placed on a farm are taken out first and reach the item set through AddPartsItem as
 * each one lands; the rest go through UpdateData and then decide the icons.
 */
#include "farm/world/effects/EffectFarmAttachManager.h"

#include "data/AnimationName.h"
#include "data/DataType.h"
#include "data/master/FarmItem.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "farm/world/FarmManager.h"
#include "farm/world/FarmTemplates.h"
#include "farm/world/FarmTools.h"
#include "farm/world/effects/PartsUIEffect.h"
#include "farm/world/items/FarmItems.h"
#include "farm/world/items/PartsAvatar.h"
#include "farm/world/items/PartsItem.h"
#include "objects/HObjectEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"

namespace MrlApp::Scenes::Farm::Effect {

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float GlowLingerSeconds = 0.1f;
constexpr float GlowDepth = -0.99f;
constexpr float DropInterval = 0.2f;
constexpr float DropSeconds = 0.2f;
constexpr Vec2 DropHeight{0, 32};
constexpr auto LandingEffect = "fm0102";
// How far down an item is when that starts.
constexpr float LandingRate = 0.8f;
constexpr float IconInterval = 0.5f;

// Reports a rate once a frame, the last of them 1.
Routine Progress(float seconds, Callback<void(float)> report) {
    // With 0.06 seconds a frame and 0.2 in all, the rates are 0.3, 0.6, 0.9 and 1. The report
    // comes before the wait, so the first one is made at once.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        report(Clamp01(elapsed / seconds));
        co_await NextFrame();
    }
}

// An update that leaves the quantity alone is no gain and gets no icon.
bool IsWarehouseGain(const UpdateFarmItem& row) {
    using enum ActionFarmItemResultType;
    return row.locateInfo == UserFarmItemLocate::Warehouse &&
           (row.resultType == Insert || (row.resultType == Update && row.isUpdateQuantity));
}

}  // namespace

EffectFarmAttachManager::EffectFarmAttachManager(const Handle<FarmManager>& farmMgr,
                                                 const Handle<IItemBase>& targetItem, UpdateFarmItemList itemUpdates)
    : _targetItem(targetItem), _farmMgr(farmMgr), _itemUpdates(std::move(itemUpdates)) {
    StartRoutine(farmMgr, Excecute());
}

Routine EffectFarmAttachManager::Excecute() {
    // The target may be gone once the rows are applied.
    const auto glow = _CreateGlow();
    const Vec2 iconPosition = _IconPosition();
    const auto created = _CreateInsertedItems();
    co_await NextFrame();
    // With no new items this holds at once, and the sequence goes straight on.
    co_await Until([&] { return std::ranges::all_of(created, [](const auto& item) { return item->IsReady(); }); });

    _PlayAvatar();
    co_await Progress(FadeSeconds, [glow](float rate) { glow->color.a = rate; });
    // The glow is at full strength here, which covers the moment when the target changes or
    // vanishes. The rows of new farm items are no longer in the list, so those items do not show
    // up before their drop.
    _farmMgr->FarmItems->UpdateData(_itemUpdates, _farmMgr->IsSubFarm());

    for (const auto& item : created) {
        // Read before the drop moves the item, since this is the place it has to come back to.
        const Vec2 landing = item->GetPos();
        StartRoutine(_farmMgr, _DropItem(item, landing + DropHeight, landing));
        co_await Seconds(DropInterval);
    }
    _ShowWarehouseIcons(iconPosition);

    co_await Progress(FadeSeconds, [glow](float rate) { glow->color.a = 1 - rate; });
    glow->Owner()->Destroy(GlowLingerSeconds);
    IsEnd = true;
}

Handle<SpriteRenderer> EffectFarmAttachManager::_CreateGlow() const {
    const auto drawn = _targetItem->GetHObject();
    // The glow hangs beside the target's object and not under it, so it can outlast a target that
    // the update removes.
    const auto object =
        _farmMgr->FarmTemplates->GetTemplate(TemplateNo::FarmAttachEffect)->Instantiate(drawn->Owner()->Parent());
    object->SetLocalPosition(Vec3(drawn->GetPosition(), GlowDepth));
    const auto glow = object->GetComponentInChildren<SpriteRenderer>();
    glow->color = Color::White().WithAlpha(0);
    glow->sortingOrder = drawn->Order();
    return glow;
}

// The user data must already hold the new items, as each one is built from its record there. A row
// without a record makes no item, yet it leaves the list with the others.
std::vector<Handle<PartsItem>> EffectFarmAttachManager::_CreateInsertedItems() {
    const auto isFarmInsert = [](const Ref<UpdateFarmItem>& row) {
        return row->resultType == ActionFarmItemResultType::Insert &&
               (row->locateInfo == UserFarmItemLocate::Farm || row->locateInfo == UserFarmItemLocate::Farm2);
    };
    std::vector<Handle<PartsItem>> created;
    for (const auto& row : _itemUpdates) {
        const auto record = isFarmInsert(row) ? Utility::GetUserFarmItem(row->assetId, _farmMgr->IsMyFarm()) : nullptr;
        if (record) created.push_back(PartsItem::CreateInstance(record, _farmMgr));
    }
    std::erase_if(_itemUpdates, isFarmInsert);
    return created;
}

void EffectFarmAttachManager::_PlayAvatar() const {
    const auto avatar = _farmMgr->FarmItems->GetMyAvatar();
    // Passed on as the callback of the use animation, so that the avatar goes back to standing
    // afterwards.
    const Callback<> rest = [avatar] { avatar->StartAnimation(AnimationName::Standby1, nullptr, -1); };
    avatar->StartAnimation(AnimationName::Use1, rest, -1);
}

Routine EffectFarmAttachManager::_DropItem(Handle<PartsItem> partsItem, Vec2 from, Vec2 to) {
    const auto drawn = partsItem->GetHObject();
    partsItem->DisplayOn();
    // An animal must not wander off in mid-air.
    partsItem->StartIdleAnimation(true);
    drawn->SetPosition(from);
    const auto effect = HObjectEffect::CreateInstance(LandingEffect, partsItem->Owner(), drawn->Order());
    co_await NextFrame();
    co_await Until([&] { return effect->IsReady; });

    bool hasLanded = false;
    // Halfway through, the item is 16 above its landing point. The landing effect starts on the
    // first rate above 0.8 and only once; as the last rate is 1, even a single long frame sets it
    // off.
    co_await Progress(DropSeconds, [&](float rate) {
        drawn->SetPosition(Lerp(from, to, rate));
        if (rate > LandingRate && !std::exchange(hasLanded, true))
            effect->PlayAnimationOneTime(HObjectEffect::defAnimeLabel);
    });
    // Only now does the item join the item set; until then this routine alone moves it.
    _farmMgr->FarmItems->AddPartsItem(partsItem);
}

Vec2 EffectFarmAttachManager::_IconPosition() const {
    const auto item = _targetItem.As<PartsItem>();
    // A target that is not a PartsItem, or has no resource data, gets no offset. Otherwise an
    // offset of 10 puts the icons 10 below the grid point.
    const auto resource = item ? Utility::GetItemResourceData(item->GetFarmItem()) : nullptr;
    return FarmTools::GridToPos(_targetItem->GetGridX(), _targetItem->GetGridY()) -
           Vec2(0, resource ? resource->Param.ofsIcon.y : 0);
}

void EffectFarmAttachManager::_ShowWarehouseIcons(Vec2 position) const {
    float delay = 0;
    for (const auto& row : _itemUpdates) {
        const auto record = IsWarehouseGain(*row) ? Utility::GetUserFarmItem(row->assetId) : nullptr;
        if (!record) continue;
        PartsUIEffect::Create(_farmMgr, UIEffectNo::Harvest, delay, position.x, position.y,
                              {ToInt(DataType::Farm), record->farmItemId, row->addQuantity.value_or(0)});
        // Only rows that show an icon add to the delay, so three gains start at 0, 0.5 and 1
        // second, however many other rows lie between them.
        delay += IconInterval;
    }
}

}  // namespace MrlApp::Scenes::Farm::Effect
