/*
 * Chooses the avatar motion, sound and effect for an operation, then plays the sound and effect on
 * request. Of tries the item's harvest attribute first and falls back on the operation type. The
 * caller plays the avatar's animation itself, as Accompany leaves that field alone.
 */
#include "farm/operations/WorkMotion.h"

#include "core/GameManager.h"
#include "data/AnimationName.h"
#include "data/master/FarmItem.h"
#include "farm/world/items/PartsItem.h"

namespace MrlApp::Scenes::Farm {

namespace {

std::optional<WorkMotion> ByAttribute(std::uint8_t harvest) {
    switch (harvest) {
        case FarmItemType::AttrCropUse1: return WorkMotion{AnimationName::Use1, MrlSE::se0016};
        case FarmItemType::AttrCropWater: return WorkMotion{AnimationName::Water};
        case FarmItemType::AttrCropRemove: return WorkMotion{AnimationName::Remove};
        case FarmItemType::AttrCropCrop: return WorkMotion{AnimationName::Harvest, MrlSE::se0302};
        case FarmItemType::AttrCropDicate1: return WorkMotion{AnimationName::Dicate};
        case FarmItemType::AttrCropUse2: return WorkMotion{AnimationName::Use2};
        case FarmItemType::AttrCropCheer: return WorkMotion{AnimationName::Cheer};
        case FarmItemType::AttrCropDicate2: return WorkMotion{AnimationName::Dicate2};
        // An empty motion is an answer too: nothing plays, and the operation type is not
        // consulted. nullopt is what sends Of on to ByOperation.
        case FarmItemType::AttrCropModifyBeforeUse1:
        case FarmItemType::AttrCropNoFrame: return WorkMotion{};
        default: return std::nullopt;
    }
}

WorkMotion ByOperation(bool isPlant, ActionFarmType actionType, OperationType operationType) {
    const WorkMotion recovery{.animation = AnimationName::Recovery, .effect = EffectNo::cm0001};
    switch (operationType) {
        case OperationType::Harvest: return {AnimationName::Harvest, MrlSE::se0302};
        case OperationType::Remove:
            // OperationQueue takes fm0002 as the sign that a plant is being uprooted and delays
            // the item's removal until the effect ends, so a change here changes that as well.
            return {.animation = AnimationName::Remove, .effect = isPlant ? EffectNo::fm0002 : EffectNo::None};
        case OperationType::Watering:
            if (isPlant) return {.animation = AnimationName::Water, .effect = EffectNo::fm0001};
            return {.animation = AnimationName::Use1, .effect = EffectNo::fm0203};
        case OperationType::RecoverHunger:
        case OperationType::RecoverWithered: return recovery;
        case OperationType::Mascot:
        case OperationType::Piyo: return {.effect = EffectNo::fm0003};
        case OperationType::Product: return {};
        // Recovery requests whose operation type has no case of its own are caught by their action
        // type.
        default: return IsOtomoRecovery(actionType) ? recovery : WorkMotion{};
    }
}

}  // namespace

WorkMotion WorkMotion::Of(const FarmItem& item, ActionFarmType actionType, OperationType operationType) {
    // An Unknown operation skips the attribute. Attribute motions carry no effect, so removing a
    // plant with such an attribute gives no fm0002.
    if (auto motion = ByAttribute(item.Attribute.harvest); motion && operationType != OperationType::Unknown) {
        motion->isFromAttribute = true;
        return *motion;
    }
    return ByOperation(item.Info.itemCategory == FarmItemType::ItemCategoryPlant, actionType, operationType);
}

void WorkMotion::Accompany(const Handle<PartsItem>& target, const PartsEffect::EndAction& effectEnd) const {
    if (sound != MrlSE::se_non) GameManager::PlaySE(sound);
    // Without an effect or a target, effectEnd is not passed on from here, so nothing vital should
    // hang on it in those cases.
    if (effect != EffectNo::None && target) target->StartEffect(effect, effectEnd);
}

}  // namespace MrlApp::Scenes::Farm
