/*
 * Describes one raid boss met by the player and the summed strength of the party sent against it.
 * The boss combines two sources: state from the server, such as remaining hit points and weak
 * points, and limits from the master data. SetMaster joins them, and the methods that give a
 * maximum depend on it.
 */
#pragma once

#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/master/RaidBoss.h"
#include "data/response/ResponseFwd.h"

namespace MrlApp::Types {

struct UserRaidboss : Object {
    // The first four count up from 0, while the last is set apart at 99. The constructor casts the
    // server's number straight to this type, so the values must match the server's.
    NAMED_MEMBER_ENUM(DiscoveryState, int, Discovered, Called, GuildCalled, RaidPass, Unkown = 99);
    NAMED_MEMBER_ENUM(ResultState, std::uint8_t, None, Win, Escape);

    struct WeakPoint : Object {
        // The order matters: IsOpen() takes every state after Undiscovery as open.
        NAMED_MEMBER_ENUM(State, std::uint8_t, None, Undiscovery, DiscoveryNow, DiscoveryMine, DiscoveryOther);

        State state{};
        std::uint8_t no = 0;
        // Starts as an empty value rather than null, so it can be read before a reward is set.
        Ref<DataTypeValue> reward = Make<DataTypeValue>();
        FIELDS(state, no, reward);
        // Null when the master has too few; such a point is not valid.
        Ref<RaidBoss::WeakData> MstWeakData;

        bool IsValid() const { return NeedsValue() >= 0; }
        bool IsOpen() const { return state > State::Undiscovery; }
        // -1 stands for missing master data. A master value of 0 therefore still counts as valid
        // in IsValid().
        int NeedsValue() const { return MstWeakData ? MstWeakData->value : -1; }
    };

    int memberRaidBossId = 0;
    std::string raidbossName;
    int vitCur = 0;
    int eventId = 0;
    std::int16_t raidBossId = 0;
    std::int16_t raidBossLv = 0;
    DiscoveryState discoveryState{};
    std::string discoverMemberName;
    std::string comboLastMemberName;
    std::int16_t entryNum = 0;
    std::int16_t comboNum = 0;
    std::int16_t emptyCallNum = 0;
    std::vector<Ref<WeakPoint>> weaks;
    int comboEndTime = 0;
    int escapeTime = 0;
    int discoverTime = 0;
    // Never null after construction: a row without a box leaves this empty value in place.
    Ref<DataTypeValue> treasureBox = Make<DataTypeValue>();
    bool isAttack = false;
    bool isLockStatus = false;
    int lockTime = 0;
    ResultState resultState{};
    std::string bgName;
    FIELDS(memberRaidBossId, raidbossName, vitCur, eventId, raidBossId, raidBossLv, discoveryState, discoverMemberName,
           comboLastMemberName, entryNum, comboNum, emptyCallNum, weaks, comboEndTime, escapeTime, discoverTime,
           treasureBox, isAttack, isLockStatus, lockTime, resultState, bgName);
    // Not among the FIELDS, so it has to be attached again with SetMaster when the object is
    // restored from them.
    Ref<RaidBoss> MstRaidboss;

    UserRaidboss() = default;
    UserRaidboss(const Response::UserRaidboss& row, const Ref<RaidBoss>& master);

    void SetMaster(const Ref<RaidBoss>& master);
    // Looks up by `raidBossId`, which must already be set.
    void SetMaster(const Ref<RaidBossTable>& table) { SetMaster(table->GetItem(raidBossId)); }

    const std::string& Name() const { return raidbossName; }
    int VitCur() const { return vitCur; }
    // Needs the master data and an entry in it for `raidBossLv`; neither is checked here.
    int VitMax() const { return MstRaidboss->GetLevel(raidBossLv)->hp; }
    int EntryNum() const { return entryNum; }
    // Also reads the master data, so SetMaster must have been given a boss first.
    int EntryMaxNum() const { return MstRaidboss->maxEntryNum; }
};

// The party's summed parameters, with and without bonuses.
struct UserRaidOtomo : Object {
    int totalHp = 0;
    int totalAtk = 0;
    int totalDef = 0;
    int baseHp = 0;
    int baseAtk = 0;
    int baseDef = 0;
    FIELDS(totalHp, totalAtk, totalDef, baseHp, baseAtk, baseDef);

    UserRaidOtomo() = default;
    explicit UserRaidOtomo(const Response::UserRaidParams& sums);

    int Hp() const { return totalHp; }
    int Atk() const { return totalAtk; }
    int Def() const { return totalDef; }
    // Tells whether bonuses altered the sum, in either direction; bonuses that cancel out count as
    // no change.
    bool IsChangeHp() const { return totalHp != baseHp; }
    bool IsChangeAtk() const { return totalAtk != baseAtk; }
    bool IsChangeDef() const { return totalDef != baseDef; }
};

}  // namespace MrlApp::Types
