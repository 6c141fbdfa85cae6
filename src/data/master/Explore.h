/*
 * Describes the world that companions explore: oceans hold islands, islands hold check points,
 * check points hold areas, and areas hold the events of their steps. Beside this tree stand the
 * event patterns and the enemy parties, in lists of their own. ExploreTable owns all of it and
 * offers the lookups by id. Going down the tree needs no lookup, but a check point known only by
 * its id is first located through CheckPointLookups, which must agree with the tree.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/Position.h"
#include "data/master/Expression.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

struct TreasureBox : Object {
    std::int16_t treasureId = 0;
    Ref<DataTypeValueRate> Item = Make<DataTypeValueRate>();
    FIELDS(treasureId, Item);
};

struct Area : Object {
    // An event as it occurs in an area, with its enemies and treasures. EventPattern has another
    // EventData, which holds the event's text, rate and conditions; the two are different types.
    struct EventData : Object {
        int eventId = 0;
        int patternId = 0;
        std::uint8_t no = 0;
        int enemyGroupId = 0;
        int treasureGroupId = 0;
        // A list of ids, unlike Treasures, which holds the boxes themselves. A party must be
        // looked up in an EnemyPartyTable.
        std::vector<std::int16_t> enemyPartyIds;
        std::vector<Ref<TreasureBox>> Treasures;
        FIELDS(eventId, patternId, no, enemyGroupId, treasureGroupId, enemyPartyIds, Treasures);
    };

    int areaId = 0;
    std::string name;
    std::uint8_t no = 0;
    std::vector<Ref<EventData>> Events;
    FIELDS(areaId, name, no, Events);
};

struct CheckPoint : Object {
    // What is asked of a team before it can go to the check point. It is a plain part of the check
    // point and is never null.
    struct GoConditionData {
        Expression Otomo;
        Expression OtomoKind;
        Expression Attribute;
        Expression Character;
        Expression Accessory;
        Expression HaveItem;
        Expression HaveItemCon;
        Expression ClearHaveItemCon;
        std::string desc;
        // Separate from the OtomoKind expression, since a count can't be read from the
        // expression's flags.
        std::uint8_t otomoKindNum = 0;
        FIELDS(Otomo, OtomoKind, Attribute, Character, Accessory, HaveItem, HaveItemCon, ClearHaveItemCon, desc,
               otomoKindNum);
    };

    int checkpointId = 0;
    std::string name;
    std::uint8_t no = 0;
    std::int16_t useEp = 0;
    bool isBoss = false;
    std::string iconName;
    std::string bgName;
    GoConditionData GoCond;
    // Held in the check point itself, so an area is reached only through its check point;
    // ExploreTable has no lookup for areas.
    std::vector<Ref<Area>> Areas;
    FIELDS(checkpointId, name, no, useEp, isBoss, iconName, bgName, GoCond, Areas);
};

struct Island : Object {
    int islandId = 0;
    std::string name;
    std::int16_t no = 0;
    std::int16_t discoveryRate = 0;
    PositionInt16 Pos;
    std::string iconName;
    std::string bgName;
    // Three separate conditions, on islands, farm items and quests. Each is an Expression with its
    // own isEmpty flag, so a reader can skip the ones without a body.
    Expression AllowIsland;
    Expression AllowFarmItem;
    Expression AllowQuest;
    std::vector<Ref<DataTypeValue>> TreasureItems;
    // A single reward that starts as an object, while TreasureItems is a list that starts empty.
    Ref<DataTypeValue> RewardItem = Make<DataTypeValue>();
    std::vector<Ref<CheckPoint>> CheckPoints;
    FIELDS(islandId, name, no, discoveryRate, Pos, iconName, bgName, AllowIsland, AllowFarmItem, AllowQuest,
           TreasureItems, RewardItem, CheckPoints);
};

struct Ocean : Object {
    int oceanId = 0;
    std::string name;
    OceanType type{};
    std::uint8_t oceanSizeW = 0;
    std::uint8_t oceanSizeH = 0;
    std::int16_t discoverBaseRate = 0;
    std::int16_t discoverSubRate = 0;
    std::vector<int> findFarmItems;
    int referenceId = 0;
    std::vector<Ref<DataTypeValue>> CompRewardItems;
    // GetCheckPoint compares the islandId of these rows, so their order is free.
    std::vector<Ref<Island>> Islands;
    FIELDS(oceanId, name, type, oceanSizeW, oceanSizeH, discoverBaseRate, discoverSubRate, findFarmItems, referenceId,
           CompRewardItems, Islands);
};

// The things that can happen at one step of an area.
struct EventPattern : Object {
    // The plain types run from 1 to 7, and the raid types start again at 100, so RaidTreasure is
    // 101. A new plain type can go after BattleTreasureBoss without moving the raid numbers.
    NAMED_MEMBER_ENUM(Type, std::uint8_t, None = 1, Message, Treasure, Battle, BattleTreasure, BattleBoss,
                      BattleTreasureBoss, Raid = 100, RaidTreasure, RaidUnkown);

    struct EventData : Object {
        int eventId = 0;
        Type type{};
        std::uint8_t uniqueType = 0;
        std::uint8_t priority = 0;
        bool isNotContinue = false;
        std::int16_t rate = 0;
        std::string text;
        // Conditions on the event, each in an expression of its own. DenyEventId is the one that
        // works the other way from the Allow conditions.
        Expression AllowEventId;
        Expression DenyEventId;
        Expression AllowAttribute;
        Expression AllowCharacter;
        Expression AllowAccessory;
        Expression AllowHaveItem;
        Expression AllowQuestReceive;
        Expression AllowQuestClear;
        FIELDS(eventId, type, uniqueType, priority, isNotContinue, rate, text, AllowEventId, DenyEventId,
               AllowAttribute, AllowCharacter, AllowAccessory, AllowHaveItem, AllowQuestReceive, AllowQuestClear);
    };

    int patternId = 0;
    // ExploreTable's GetEventData searches these lists across the patterns and returns the first
    // match, so an eventId should occur in one pattern only.
    std::vector<Ref<EventData>> Events;
    FIELDS(patternId, Events);
};

struct EnemyPartyTable {
    struct Party : Object {
        std::int16_t partyId = 0;
        std::int16_t partyGroupId = 0;
        std::int16_t rate = 0;
        bool isOrderFixed = false;
        std::vector<std::int16_t> unitIds;
        FIELDS(partyId, partyGroupId, rate, isOrderFixed, unitIds);
    };

    // Sorted by group.
    std::vector<Ref<Party>> Parties;
    // By party id, the position of that one party in Parties.
    std::vector<std::int16_t> idIndexes;
    // By group id, the position of the group's first party. If group 1 starts at 0 and group 2 at
    // 3, GetParties(1) returns rows 0 to 2. Sorting Parties anew makes both indexes wrong.
    std::vector<std::int16_t> gidIndexes;
    FIELDS(Parties, idIndexes, gidIndexes);

    Ref<Party> GetParty(int partyId) const { return Lookup::Indexed(Parties, idIndexes, partyId, 1); }
    std::vector<Ref<Party>> GetParties(int groupId) const;
};

// Where each check point lies.
struct CheckPointLookupTable {
    // The row doesn't carry the check point's id; only the index ties the two together.
    struct Data : Object {
        int oceanId = 0;
        int islandId = 0;
        FIELDS(oceanId, islandId);
    };

    std::vector<Ref<Data>> Items;
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    // Gives the ocean and island ids. Use it directly when those are wanted, since GetCheckPoint
    // returns the point without them.
    Ref<Data> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct ExploreTable : Object {
    std::vector<Ref<Ocean>> Oceans;
    std::vector<Ref<EventPattern>> Events;
    CheckPointLookupTable CheckPointLookups;
    // Normal and raid parties have separate tables with separate indexes, so a party id means
    // something only together with its table. The caller has to choose the right one.
    EnemyPartyTable PartyNormals;
    EnemyPartyTable PartyRaids;
    FIELDS(Oceans, Events, CheckPointLookups, PartyNormals, PartyRaids);

    Ref<Ocean> GetOcean(int oceanId) const { return Lookup::First(Oceans, &Ocean::oceanId, oceanId); }
    bool IsExistOcean(int oceanId) const { return GetOcean(oceanId) != nullptr; }
    Ref<EventPattern> GetEventPattern(int patternId) const;
    Ref<EventPattern::EventData> GetEventData(int eventId) const;
    // Null when the point has no place, when its ocean is missing, or when the named island
    // doesn't hold it.
    Ref<CheckPoint> GetCheckPoint(int checkpointId) const;
};

}  // namespace MrlApp::Types::Master
