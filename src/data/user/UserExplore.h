/*
 * Holds the state of an explore in progress: the place reached, the current battle, the party, and
 * the units and items involved. UserExplore owns the parts, and its Clear passes the call on to
 * the progress and deck records and empties the lists. Each progress record is valid or not by one
 * field, so old values remain after a clear; ask IsValid before reading the others.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/enums/ExploreEnums.h"
#include "data/user/SaveDataBase.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserFarmItem.h"

namespace MrlApp::Types {

struct ExploreTreasureItem : DataTypeValue {
    // The inherited constructors do not set this; it starts at the enum's zero value.
    ExploreTreasureState state{};
    FIELDS_AFTER(DataTypeValue, state);

    using DataTypeValue::DataTypeValue;
};

struct ExploreProgress : Object {
    bool isExplore = false;
    int oceanId = 0;
    int islandId = 0;
    int checkPointId = 0;
    int areaId = 0;
    // The area within the check point, and the event within the area.
    std::uint8_t areaOrder = 0;
    std::uint8_t eventOrder = 0;
    OtomoDeckNoType deckNo{};
    std::int16_t latestEventId = 0;
    // A vector of bool packs its elements, so they cannot be bound to a plain bool reference.
    std::vector<bool> isTreasureFlgs;
    bool isTreasureComp = false;
    std::vector<std::int16_t> evClearOnceList;
    std::vector<std::int16_t> evClearList;
    std::vector<Ref<ExploreTreasureItem>> treasures;
    std::vector<Ref<ExploreTreasureItem>> battleTreasures;
    ExploreStartSkipType startSkipType{};
    ExploreClearFlagType clearFlagType{};
    FIELDS(isExplore, oceanId, islandId, checkPointId, areaId, areaOrder, eventOrder, deckNo, latestEventId,
           isTreasureFlgs, isTreasureComp, evClearOnceList, evClearList, treasures, battleTreasures, startSkipType,
           clearFlagType);

    bool IsValid() const { return isExplore; }
    // Only the flag falls; the ids of the last place can still be read afterwards.
    void Clear() { isExplore = false; }
};

struct BattleProgress : Object {
    bool isBattle = false;
    // The area's last battle.
    bool isAreaClear = false;
    bool isEnemyFixedPos = false;
    BattleInSkipState skipState{};
    BattleState battleState{};
    BattleResultState battleResult{};
    int enemyPartyId = 0;
    std::int16_t turnNum = 0;
    bool isYell = false;
    std::uint8_t remainingYell = 0;
    // May be continued after a defeat, for `rebirthJewel`.
    bool isContinue = false;
    bool isBoss = false;
    int rebirthJewel = 0;
    std::int16_t useAttackItemTurn = 0;
    FIELDS(isBattle, isAreaClear, isEnemyFixedPos, skipState, battleState, battleResult, enemyPartyId, turnNum, isYell,
           remainingYell, isContinue, isBoss, rebirthJewel, useAttackItemTurn);
    // Left out of FIELDS, unlike the other members of this record.
    bool isCapture = false;

    // Depends on the enemy party, not on `isBattle`: party 7 is valid, 0 is not. As Clear leaves
    // `isBattle` unchanged, that flag alone does not tell whether the record is in use.
    bool IsValid() const { return enemyPartyId > 0; }
    void Clear() { enemyPartyId = 0; }
};

// The party taken along.
struct UserBattleDeck : Object {
    // Refers to a companion by object id, so the companion itself must be looked up elsewhere.
    struct DeckUnit : Object {
        std::uint8_t no = 0;
        int objectId = 0;
        FIELDS(no, objectId);
    };

    // ImportResponse derives this from `deckNoType`; set one without the other and they disagree.
    OtomoDeckType deckType{};
    OtomoDeckNoType deckNoType{};
    std::vector<Ref<DeckUnit>> decks;
    FIELDS(deckType, deckNoType, decks);

    void ImportResponse(const Response::OtomoDeck& deck);
    // The deck's number and kind remain; the next import overwrites them.
    void Clear() { decks.clear(); }
};

// The running explore. It is always saved, so that it can be continued after a restart.
struct UserExplore : SaveDataBase {
    // This and the next two are created with the explore and must stay non-null, because Clear
    // calls into them unchecked.
    Ref<ExploreProgress> exploreProgress = Make<ExploreProgress>();
    Ref<BattleProgress> battleProgress = Make<BattleProgress>();
    Ref<UserBattleDeck> battleDeck = Make<UserBattleDeck>();
    std::vector<Ref<UserBattleOtomo>> battleUnits;
    std::vector<Ref<UserAccessory>> accessories;
    std::vector<Ref<UserFarmItem>> useItems;
    // A list apart from `battleUnits`; Clear empties both.
    std::vector<Ref<UserBattleOtomo>> updateUnits;
    FIELDS_AFTER(SaveDataBase, exploreProgress, battleProgress, battleDeck, battleUnits, accessories, useItems,
                 updateUnits);

    // Ends the explore. The rest of the progress stays as it was.
    void Clear();
};

}  // namespace MrlApp::Types
