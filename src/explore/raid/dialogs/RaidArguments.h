/*
 * Carries the opening parameters of the raid dialogs, one small record per dialog, from the code
 * that opens a scene to the dialog that receives it as a SceneArgument. RaidModalBattleLog shows
 * the path: its Create fills a RaidLogArgument, and its OnStart casts the base reference back to
 * that type. The director, the list and the boss are only forward declared here, so code that
 * reaches into them must include their headers itself.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Types {
struct UserRaidboss;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Explore {

class ExploreEventManager;
class RaidModalBattlelist00;

// The dialogs that follow a raid battle work either over the explore scene (its event manager) or over the
// lobby (its fetched results); exactly one of the two is set.

struct RaidInfoArgument : SceneArgument {
    RaidInfoArgument(Handle<ExploreEventManager> manager, int sort) : ExpEvMgr(std::move(manager)), SortOrder(sort) {}

    Handle<ExploreEventManager> ExpEvMgr;
    int SortOrder = 0;
};

struct RematchArgument : SceneArgument {
    RematchArgument(Handle<ExploreEventManager> manager, int sort) : ExpEvMgr(std::move(manager)), SortOrder(sort) {}

    Handle<ExploreEventManager> ExpEvMgr;
    int SortOrder = 0;
};

struct RaidRewardArgument : SceneArgument {
    RaidRewardArgument(Callback<> action, Handle<ExploreEventManager> manager, Handle<RaidModalBattlelist00> list,
                       bool isRaidList, int sort)
        : ActionEnd(std::move(action)),
          ExpEvMgr(std::move(manager)),
          RaidListMgr(std::move(list)),
          IsRaidList(isRaidList),
          SortOrder(sort) {}

    Callback<> ActionEnd;
    Handle<ExploreEventManager> ExpEvMgr;
    Handle<RaidModalBattlelist00> RaidListMgr;
    bool IsRaidList = false;
    int SortOrder = 0;
};

struct ReciveArgument : SceneArgument {
    ReciveArgument(Handle<RaidModalBattlelist00> manager, int sort)
        : RaidListMgr(std::move(manager)), SortOrder(sort) {}

    Handle<RaidModalBattlelist00> RaidListMgr;
    int SortOrder = 0;
};

// RaidModalBattleLog::Create fills this in two ways: over the explore scene with a manager, no
// boss and IsRaidList false, or for a given boss with no manager and IsRaidList true.
struct RaidLogArgument : SceneArgument {
    RaidLogArgument(Callback<> action, Handle<ExploreEventManager> manager, Ref<Types::UserRaidboss> boss,
                    bool isRaidList, int sort)
        : ActionEnd(std::move(action)),
          ExpEvMgr(std::move(manager)),
          RaidBoss(std::move(boss)),
          IsRaidList(isRaidList),
          SortOrder(sort) {}

    // The log dialog runs this as it ends, before its scene is deleted. It may be left unset.
    Callback<> ActionEnd;
    Handle<ExploreEventManager> ExpEvMgr;
    // Null when the log opens over the explore scene; the dialog then takes the boss from the
    // director's enter record.
    Ref<Types::UserRaidboss> RaidBoss;
    bool IsRaidList = false;
    int SortOrder = 0;
};

struct WeakPointArgument : SceneArgument {
    WeakPointArgument(Callback<> action, Handle<ExploreEventManager> manager, Ref<Types::UserRaidboss> boss,
                      bool isRaidList, int sort)
        : ActionEnd(std::move(action)),
          ExpEvMgr(std::move(manager)),
          RaidBoss(std::move(boss)),
          IsRaidList(isRaidList),
          SortOrder(sort) {}

    Callback<> ActionEnd;
    Handle<ExploreEventManager> ExpEvMgr;
    Ref<Types::UserRaidboss> RaidBoss;
    bool IsRaidList = false;
    int SortOrder = 0;
};

struct RaidReqestArgument : SceneArgument {
    RaidReqestArgument(Handle<ExploreEventManager> manager, int type, int sort)
        : ExpEvMgr(std::move(manager)), Type(type), SortOrder(sort) {}

    Handle<ExploreEventManager> ExpEvMgr;
    // 0 other players, 1 the guild.
    int Type = 0;
    int SortOrder = 0;
};

}  // namespace MrlApp::Scenes::Explore
