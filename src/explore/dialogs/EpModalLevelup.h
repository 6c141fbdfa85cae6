#pragma once

#include "common/Prelude.h"
#include "explore/battle/BattleRecords.h"

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;

// The growth notices after a won battle, one companion's record each; they set the director's dialog mark and
// clear it when they close.
class EpModalLevelup {
public:
    static void Create(Handle<ExploreEventManager> manager, Ref<Parts::Battle::Result::ExpInfo> info, bool backOn);
};
class EpModalSkillLearn {
public:
    static void Create(Handle<ExploreEventManager> manager, Ref<Parts::Battle::Result::ExpInfo> info, bool backOn);
};
class EpModalSkillLevelup {
public:
    static void Create(Handle<ExploreEventManager> manager, Ref<Parts::Battle::Result::ExpInfo> info, bool backOn);
};

}  // namespace MrlApp::Scenes::Explore
