/*
 * Holds the player's own record: identity, currencies, gauges, limits, timed bonuses and event
 * standing. Most of it is plain data that callers read directly. The gauges are different: their
 * stored numbers are a snapshot taken at a recovery time, and the getters advance that snapshot
 * before they answer. The limits are stored in parts, which the Max methods add up.
 */
#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/enums/EventEnums.h"
#include "data/enums/TerminalType.h"
#include "data/enums/UpdateTable.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

// Standing in one event. The profile also has an eventId, evp and rp of its own, outside the
// `events` list.
struct UserProfileEvent : Object {
    int eventId = 0;
    int evp = 0;
    int rp = 0;
    EventNotifyStatus notifyStatus{};
    EventStatus status{};
    FIELDS(eventId, evp, rp, notifyStatus, status);
};

// The gauges are AP (farm), EP (explore) and BP (raid). `deny` is the money, `jewel` the premium currency.
struct UserProfile : SaveDataBase {
    static constexpr UpdateTable table = UpdateTable::User;

    int platform = 0;
    int platformId = 0;
    TerminalType terminalType{};
    bool isBirthdayRegist = false;
    int birthday = 0;
    int amountThisMonth = 0;
    int jewel = 0;
    std::string memberId;
    std::string publicSearchKey;
    std::string nickname;
    bool isNicknameChange = false;
    std::string comment;
    bool isExistSubFarm = false;
    bool isTutorialEnd = false;
    bool isStartQuestReceivable = false;
    int userTotalDays = 0;
    int userId = 0;
    int node = 0;
    // The three gauge values are as of the last update, not of now; read them through ApCur, EpCur
    // and BpCur, which bring them forward first.
    int ap = 0;
    int ep = 0;
    int bp = 0;
    int deny = 0;
    int exp = 0;
    int level = 0;
    int guildTicket = 0;
    int piyometal = 0;
    int gachaTicket = 0;
    int point = 0;
    int food = 0;
    // One running day number. Day(), season() and Year() each derive their part from it through
    // MirrelYear, so the three cannot disagree.
    int day = 0;
    // Seconds a point, and seconds to the next point.
    int apGainSpan = 0;
    // Each gauge has its own span, left time and recovery time, which must be used together;
    // mixing those of two gauges would give a wrong count.
    int epGainSpan = 0;
    int bpGainSpan = 0;
    // Rewritten by the update together with the gauge value, so it is current only right after a
    // call such as ApCur().
    int apGainLeft = 0;
    int epGainLeft = 0;
    int bpGainLeft = 0;

    int recoverHpPerCareCurrent = 0;
    int recoverHpPerDayCurrent = 0;
    int warehouseMax = 0;
    int warehouseNum = 0;
    int exteriorMax = 0;
    int otomoStoreMax = 0;
    int warehouseExtendNext = 0;
    int warehouseExtendJewel = 0;
    int warehouseExtendMax = 0;
    int warehouseExtendRemainTimes = 0;
    // The AP limit comes in five parts and has no stored total. With 50, 10, 5, 0 and 3 ApMax()
    // gives 68.
    int apMaxBase = 0;
    int apMaxExtend = 0;
    int apMaxAccessory = 0;
    int apMaxFarm = 0;
    int apMaxGuild = 0;
    // EP and BP limits are stored whole, unlike those of AP and food.
    int epMax = 0;
    int bpMax = 0;
    int helpMax = 0;
    // Base and extension are kept apart; FoodMax() is their sum.
    int foodMaxBase = 0;
    int foodMaxExtend = 0;
    // Seconds from `receiveTime` until the gauge is full; below 1 when the server did not say.
    int maxApCount = 0;
    int maxEpCount = 0;
    int maxBpCount = 0;
    // Must be on the same clock as Utility::NowUT(), since the two are subtracted to find how much
    // of a max count is left.
    int receiveTime = 0;

    int equipMax = 0;
    int exploreItemsFarm = 0;
    int farmExpAddTimesAll = 0;
    int farmExpAddTimes = 0;
    int exploreExpAddTimes = 0;
    int isExploreAuto = 0;
    int exploreAutoExpireTime = 0;
    // The percentage by which food costs are cut.
    int supportRedFoodCost = 0;
    // Doubles as the membership flag: 0 means that the player is in no guild.
    int guildJoinTime = 0;
    int isSendGift = 0;
    int wateringAutoExpireTime = 0;
    int moveSpeedupExpireTime = 0;
    int adRecoverDayCountMax = 0;
    int adRecoverCount = 0;
    int adRecoverDayCount = 0;
    int adRecoverTime = 0;
    int adRecoverApCount = 0;
    int adRecoverApDayCount = 0;
    int adRecoverApTime = 0;
    int adRecoverEpCount = 0;
    int adRecoverEpDayCount = 0;
    int adRecoverEpTime = 0;
    int adRecoverBpCount = 0;
    int adRecoverBpDayCount = 0;
    int adRecoverBpTime = 0;
    int recoverHpItemUpRate = 0;
    int recoverHpItemUp = 0;
    int eventId = 0;
    int evp = 0;
    int rp = 0;
    std::vector<Ref<UserProfileEvent>> events;
    bool isExteriorOpen = false;
    bool isGuildOpen = false;
    bool isExchangeOpen = false;
    // The moment that each gauge's recovery counts from.
    int apRecoveryTime = 0;
    // Passed by reference to the update along with the gauge value and the time left, so all three
    // move together.
    int epRecoveryTime = 0;
    int bpRecoveryTime = 0;
    // A field that is added to the struct has to be named here too, or it stays out of the field
    // list.
    FIELDS_AFTER(SaveDataBase, platform, platformId, terminalType, isBirthdayRegist, birthday, amountThisMonth, jewel,
                 memberId, publicSearchKey, nickname, isNicknameChange, comment, isExistSubFarm, isTutorialEnd,
                 isStartQuestReceivable, userTotalDays, userId, node, ap, ep, bp, deny, exp, level, guildTicket,
                 piyometal, gachaTicket, point, food, day, apGainSpan, epGainSpan, bpGainSpan, apGainLeft, epGainLeft,
                 bpGainLeft, recoverHpPerCareCurrent, recoverHpPerDayCurrent, warehouseMax, warehouseNum, exteriorMax,
                 otomoStoreMax, warehouseExtendNext, warehouseExtendJewel, warehouseExtendMax,
                 warehouseExtendRemainTimes, apMaxBase, apMaxExtend, apMaxAccessory, apMaxFarm, apMaxGuild, epMax,
                 bpMax, helpMax, foodMaxBase, foodMaxExtend, maxApCount, maxEpCount, maxBpCount, receiveTime, equipMax,
                 exploreItemsFarm, farmExpAddTimesAll, farmExpAddTimes, exploreExpAddTimes, isExploreAuto,
                 exploreAutoExpireTime, supportRedFoodCost, guildJoinTime, isSendGift, wateringAutoExpireTime,
                 moveSpeedupExpireTime, adRecoverDayCountMax, adRecoverCount, adRecoverDayCount, adRecoverTime,
                 adRecoverApCount, adRecoverApDayCount, adRecoverApTime, adRecoverEpCount, adRecoverEpDayCount,
                 adRecoverEpTime, adRecoverBpCount, adRecoverBpDayCount, adRecoverBpTime, recoverHpItemUpRate,
                 recoverHpItemUp, eventId, evp, rp, events, isExteriorOpen, isGuildOpen, isExchangeOpen, apRecoveryTime,
                 epRecoveryTime, bpRecoveryTime);

    bool IsTutorialEnd() const { return isTutorialEnd; }
    // Finishing is reported to the attribution service.
    void SetIsTutorialEnd(bool isEnd);
    bool IsInGuild() const { return guildJoinTime != 0; }

    // Computed on each call, so a change to any part takes effect at the next gauge update without
    // further work.
    int ApMax() const { return apMaxBase + apMaxExtend + apMaxAccessory + apMaxFarm + apMaxGuild; }
    int EpMax() const { return epMax; }
    int BpMax() const { return bpMax; }
    int FoodMax() const { return foodMaxBase + foodMaxExtend; }

    int Day() const;
    // In lower case, as a member called Season would clash with the type that it returns.
    Season season() const;
    int Year() const;

    // These first bring the gauge up to date.
    int ApCur();
    // Not const: reading a gauge can change its fields and mark the profile as modified.
    int EpCur();
    int BpCur();
    int ApMaxRemainSec();
    // Zero once the gauge is full. Like the current value, this updates the gauge first, so it too
    // can mark the profile as modified.
    int EpMaxRemainSec();
    int BpMaxRemainSec();

    // What that food cost comes to after the cut.
    int GetCutSubFood(int subFood) const;

private:
    // Writes through its three references and returns the new `cur`. They must all belong to the
    // same gauge as `max` and `span`.
    int _UpdateGauge(int max, int span, int& cur, int& left, int& recoveryTime);
    // Changes nothing itself and trusts `cur` and `left`, so the gauge has to be updated before
    // the call.
    int _maxRemainSec(int cur, int max, int maxCount, int span, int left) const;
};

}  // namespace MrlApp::Types
