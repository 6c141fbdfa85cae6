#pragma once

#include "actions/farm/ActionHistory.h"
#include "common/Prelude.h"
#include "core/sound/MrlSound.h"
#include "farm/world/effects/PartsEffect.h"

namespace MrlApp::Scenes::Farm {

// How an operation looks and sounds.
struct WorkMotion {
    // The milliseconds after which a motion is cut short.
    static constexpr int ModifyAnimStopTime = 300;

    // By the item's `harvest` attribute, or else by the kind of operation.
    static WorkMotion Of(const FarmItem& item, ActionFarmType actionType, OperationType operationType);

    // Plays the sound, and starts the effect on the target.
    void Accompany(const Handle<PartsItem>& target, const PartsEffect::EndAction& effectEnd = {}) const;

    // The avatar's; empty for none.
    std::string animation{};
    MrlSE sound = MrlSE::se_non;
    EffectNo effect = EffectNo::None;
    bool isFromAttribute = false;
};

}  // namespace MrlApp::Scenes::Farm
