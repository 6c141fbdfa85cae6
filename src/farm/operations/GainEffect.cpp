/*
 * Turns the rows of an update into a timed list of floating effects. Each row is first read into
 * Gains, which say what to show, and a Lane then adds the place and the start time. Numbers and
 * gauges run in separate lanes that last for the whole update, so later rows continue where
 * earlier ones stopped. Building a list displays nothing; Show creates the effects from it.
 */
#include "farm/operations/GainEffect.h"

#include "core/GameManager.h"
#include "data/DataType.h"
#include "data/master/FarmItemResource.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserProfile.h"
#include "farm/world/FarmTools.h"
#include "farm/world/items/PartsItem.h"

namespace MrlApp::Scenes::Farm {

namespace {

// The first gauge stands at the avatar's y + 80, the next at + 120, then + 160. Only gauges that
// are shown take a step, so AP and BP without EP stand at + 80 and + 120.
constexpr Vec2 FirstGaugeOffset{0, 80};
constexpr float GaugeSpacing = 40;
constexpr Vec2 BatchNumberOffset{0, -40};
// The extra parameter of a harvest icon that belongs to a batch.
constexpr int AutoHarvest = 1;

// What to show, without place or time. The meaning of the parameters depends on the effect number.
struct Gain {
    UIEffectNo effectNo;
    std::vector<int> parameters;
};

std::optional<Gain> StoredItemOf(const UpdateFarmItem& row) {
    // An update counts only if it changed the quantity; other changes to an item already in the
    // warehouse are no gain.
    const bool isAdded = row.resultType == ActionFarmItemResultType::Insert ||
                         (row.resultType == ActionFarmItemResultType::Update && row.isUpdateQuantity);
    if (row.locateInfo != UserFarmItemLocate::Warehouse || !isAdded) return std::nullopt;
    const auto item = Utility::GetUserFarmItem(row.assetId);
    if (!item) return std::nullopt;
    return Gain{UIEffectNo::Harvest, {ToInt(DataType::Farm), item->farmItemId, row.addQuantity.value_or(0)}};
}

std::vector<Gain> NumbersOf(const UpdateFarmItem& row) {
    std::vector<Gain> gains;
    const auto number = [&](UIEffectNo effectNo, std::optional<int> value) {
        // A value that is set gives an effect even if it is zero; only an unset one is left out.
        if (value) gains.push_back({effectNo, {*value}});
    };
    const auto currency = [&](DataType icon, std::optional<int> value) {
        // Uses the same order as a stored item, which is type, item id and amount, with 0 in place
        // of the id.
        if (value) gains.push_back({UIEffectNo::Harvest, {ToInt(icon), 0, *value}});
    };
    number(UIEffectNo::OtomoRecovery, row.addHp);
    number(UIEffectNo::AddExp, row.addExp);
    number(UIEffectNo::AddEvp, row.addEvp);
    number(UIEffectNo::AddRp, row.addRp);
    number(UIEffectNo::AddFeed, row.addFood);
    number(UIEffectNo::AddDenny, row.addDeny);
    currency(DataType::FriendShip, row.addPiyometal);
    currency(DataType::Stone, row.addGuildTicket);
    currency(DataType::GachaTicket, row.addGachaTicket);
    return gains;
}

// A gauge takes the value after the change, the maximum and the change.
std::vector<Gain> GaugesOf(const UpdateFarmItem& row) {
    const UserProfile& profile = *GameManager::UserData->Profile;
    std::vector<Gain> gains;
    const auto gauge = [&](UIEffectNo effectNo, int after, int max, std::optional<int> change) {
        if (change) gains.push_back({effectNo, {after, max, *change}});
    };
    // The change alone decides whether a gauge appears; a missing new value is taken from the
    // profile. With ap 35, a maximum of 50 and addAp 10, the parameters are 35, 50, 10.
    gauge(UIEffectNo::APGauge, row.ap.value_or(profile.ap), profile.ApMax(), row.addAp);
    gauge(UIEffectNo::EPGauge, row.ep.value_or(profile.ep), profile.EpMax(), row.addEp);
    gauge(UIEffectNo::BPGauge, row.bp.value_or(profile.bp), profile.BpMax(), row.addBp);
    return gains;
}

// The place and the time of the next effect of one kind.
struct Lane {
    Vec2 position;
    float delay = 0;

    GainEffect Place(const Gain& gain) const { return {gain.effectNo, delay, position, gain.parameters}; }
};

// Advances the caller's lane, so the gauges of the next row neither overlap these nor start with
// them.
void StackGauges(const UpdateFarmItem& row, Lane& gauges, float step, GainEffect::List& effects) {
    for (const Gain& gain : GaugesOf(row)) {
        effects.push_back(gauges.Place(gain));
        gauges.position.y += GaugeSpacing;
        gauges.delay += step;
    }
}

}  // namespace

GainEffect::List GainEffect::OfOperation(const UpdateFarmItemList& updateFarmItems, Vec2 itemPoint, Vec2 avatarPos) {
    List effects;
    Lane numbers{itemPoint};
    Lane gauges{avatarPos + FirstGaugeOffset};
    for (const auto& row : updateFarmItems) {
        std::vector<Gain> gains = NumbersOf(*row);
        if (const auto stored = StoredItemOf(*row)) gains.insert(gains.begin(), *stored);
        for (const Gain& gain : gains) {
            effects.push_back(numbers.Place(gain));
            // The recovery number shares its start with the effect after it. A row with a stored
            // item, addHp and addExp shows the item at 0 s and both numbers at 0.5 s; the next
            // number comes at 1 s.
            if (gain.effectNo != UIEffectNo::OtomoRecovery) numbers.delay += EffectAddDelay;
        }
        StackGauges(*row, gauges, EffectAddDelay, effects);
    }
    return effects;
}

GainEffect::List GainEffect::OfBatch(const UpdateFarmItemList& updateFarmItems, Vec2 avatarPos) {
    List effects;
    Lane numbers{avatarPos + BatchNumberOffset};
    Lane gauges{avatarPos + FirstGaugeOffset};
    for (const auto& row : updateFarmItems) {
        auto stored = StoredItemOf(*row);
        // A row that stored nothing is skipped whole, with its numbers and gauges.
        if (!stored) continue;
        stored->parameters.push_back(AutoHarvest);
        effects.push_back(numbers.Place(*stored));
        // Three stored items appear at 0, 0.1 and 0.2 s.
        numbers.delay += EffectAddDelayOmakase;
        for (const Gain& gain : NumbersOf(*row)) {
            effects.push_back(numbers.Place(gain));
            gauges.delay += EffectAddDelayOmakase;
        }
        StackGauges(*row, gauges, EffectAddDelayOmakase, effects);
    }
    return effects;
}

void GainEffect::Show(const Handle<FarmManager>& farmMgr, const List& effects) {
    for (const GainEffect& effect : effects) {
        // Nothing waits here: the effects are created together, and each is given its own delay.
        PartsUIEffect::Create(farmMgr, effect.effectNo, effect.delay, effect.position.x, effect.position.y,
                              effect.parameters);
    }
}

Vec2 GainEffect::PointOver(const PartsItem& item, Season season) {
    Vec2 point = FarmTools::GridToPos(item.GetGridX(), item.GetGridY());
    // Without a resource for this season the plain grid position is used. With a grid y of 200 and
    // an icon offset of 30, the result is 170.
    if (const auto resource = Utility::GetItemResourceData(item.GetFarmItem(), season))
        point.y -= resource->Param.ofsIcon.y;
    return point;
}

}  // namespace MrlApp::Scenes::Farm
