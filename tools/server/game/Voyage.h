#pragma once

#include "data/master/Explore.h"
#include "data/response/ExploreRecords.h"
#include "server/game/Player.h"

// A player's running explore: one at a time, kept with the account, so that it outlives a restart of either side.
namespace Server {

struct VoyageLog : Object {
    static constexpr auto PartName = "voyage";

    // The island's treasures found, over every explore.
    struct IslandFlags {
        int islandId = 0;
        std::vector<bool> flags;
        FIELDS(islandId, flags);
    };

    bool isExplore = false;
    int checkpointId = 0;
    int oceanId = 0;
    int islandId = 0;
    int deckNo = 0;
    // From 1; the events passed in the area, from 0.
    int areaOrder = 1;
    int eventOrder = 0;
    int latestEventId = 0;
    // A battle event was reached and not yet entered or avoided.
    bool isBattleAhead = false;
    bool isBattle = false;
    int enemyPartyId = 0;
    int skipState = 0;
    int clearFlag = 0;
    std::vector<Ref<Response::UserBattleOtomo>> otomos;
    std::vector<Ref<Response::UserBattleOtomo>> enemies;
    // What was found, one entry a thing with all its count, to be taken home or sold at the exit.
    std::vector<Ref<Response::ExploreRewardData>> found;
    std::vector<std::int16_t> clearEventIds;
    std::vector<IslandFlags> islands;
    // The island's treasures as the voyage set out: the ones secured on earlier voyages, which its chests show apart
    // from those that this voyage finds, after a restart too.
    std::vector<bool> securedFlags;
    // The raid boss met at the last raid event, until it is beaten or left.
    int raidMemberId = 0;
    // Every raid boss met on this voyage: one left standing has moved off until the next.
    std::vector<int> raidsMet;
    // A raid boss met on this voyage was left standing: the voyage may reach the end, but the check point that the
    // boss guards is not cleared by it.
    bool isRaidBossLeft = false;
    FIELDS(isExplore, checkpointId, oceanId, islandId, deckNo, areaOrder, eventOrder, latestEventId, isBattleAhead,
           isBattle, enemyPartyId, skipState, clearFlag, otomos, enemies, found, clearEventIds, islands, securedFlags,
           raidMemberId, raidsMet, isRaidBossLeft);

    // Reached its end with every raid boss that it met beaten.
    bool IsCheckPointCleared() const;
};

// A unit's state, and an item used, as the client reports them.
struct UnitReport {
    int object_id = 0;
    int vit_cur = 0;
    int condition_state = 0;
    int condition_turn = 0;
    int hero_skill_charge_up = 0;
    int fc_cnt = 0;
    int fc_num = 0;
    FIELDS(object_id, vit_cur, condition_state, condition_turn, hero_skill_charge_up, fc_cnt, fc_num);
};

struct ItemReport {
    int asset_id = 0;
    int quantity = 0;
    FIELDS(asset_id, quantity);
};

// The rules of one player's explore, for the length of one command. What cannot be done refuses the command.
class Voyage {
public:
    // Gems to continue a lost battle.
    static constexpr int RebirthJewel = 5;
    // Empty buff slots of each unit: a unit without one takes no buff.
    static constexpr int BuffSlots = 4;

    explicit Voyage(Request& request) : player(request), log(player.Part<VoyageLog>()) {}

    // Refuses unless an explore is under way; with isOutOfBattle, unless no battle is either.
    void Require(bool isOutOfBattle = true) const;
    const Master::CheckPoint& CheckPoint() const;
    const Master::Area& Area() const;
    const Master::Area::EventData& EventSlot() const;
    bool IsAreaEnd() const { return log.eventOrder >= CountOf(Area().Events); }
    bool IsCheckPointEnd() const { return IsAreaEnd() && log.areaOrder >= CountOf(CheckPoint().Areas); }

    Ref<Response::UserExploreProgress> Progress() const;
    Ref<Response::UserExploreBattleProgress> BattleProgress(bool isAreaClear) const;
    // A found thing as it goes out: one of the island's treasures sets its flag.
    Ref<Response::ExploreRewardData> Find(const DataTypeValue& thing) const;
    // The companions' state as the client reports it. Enemies name themselves by their number.
    void TakeUnits(const std::vector<UnitReport>& reports, bool isEnemy = false) const;
    // Takes the reported items from the warehouse. True when one of them ends the explore by escaping.
    bool TakeUsedItems(const std::vector<ItemReport>& reports) const;
    // The items used, each with the quantity taken, then what else the command changed.
    Ref<Response::UpdateExploreItem> ItemChanges(const std::vector<ItemReport>& used) const;
    // Hands the companions' state back to the farm and closes the explore.
    void End() const;

    const Player player;
    VoyageLog& log;
};

}  // namespace Server
