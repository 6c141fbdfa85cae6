/*
 * Describes timed events, their periods and their rewards, and answers which events apply at a
 * given moment. An event has two nested notions of being active: the time in which it is open, and
 * the longer term in which it is shown. Rewards are stored in one list grouped by type, with two
 * arrays that say where each group starts and how long it is. The time is passed in by the caller,
 * so one value of it can serve several checks.
 */
#pragma once

#include "common/PlatformCode.h"
#include "common/Prelude.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// A timed event.
struct Event : Object {
    // Here and in the other enums that start at 1, a member initialised with {} holds 0, which
    // matches none of the names. GuildPointType has no such gap: its 0 is Normal.
    NAMED_MEMBER_ENUM(EventType, std::uint8_t, Quest = 1, FarmRaid, ExploreRaid, NoQuest);
    NAMED_MEMBER_ENUM(OpenLevel, std::int16_t, Close = 1, Notice, Desc, All);
    NAMED_MEMBER_ENUM(JoinType, std::uint8_t, Mine = 1, Guild, Union, MyBlock, GuildBlock, UnionBlock);
    NAMED_MEMBER_ENUM(GuildPointType, std::uint8_t, Normal, Once1Point);
    NAMED_MEMBER_ENUM(RewardType, std::uint8_t, MyPoint = 1, MyRank, MVP, GuildRank, UnionRank, BlockRank, GuildPoint);

    struct RewardData : Object {
        int id = 0;
        RewardType type{};
        // Bits, not a platform number: test them with a flag from PlatformCode::GetFlag, as
        // GetRewardTypeList does.
        std::uint16_t platformFlags = PlatformCode::GetFlag(PlatformCode::All);
        int value = 0;
        int valueSecondary = 0;
        int packageNo = 0;
        FIELDS(id, type, platformFlags, value, valueSecondary, packageNo);
    };

    std::int16_t eventId = 0;
    OpenLevel openLevel{};
    std::string title;
    std::string notice;
    std::string desc;
    std::string imageUrl;
    std::int16_t questId = 0;
    EventType eventType{};
    JoinType joinType{};
    GuildPointType guildPointType{};
    std::int16_t minimumPoint = 0;
    std::int16_t minimumPointGuild = 0;
    int announceTime = 0;
    int sTime = 0;
    int eTime = 0;
    int resultSTime = 0;
    int resultETime = 0;
    // By RewardType: where its rewards start (negative for none), and how many there are.
    std::vector<std::int16_t> typeIndexes;
    // Must have an entry for each type that has a start in typeIndexes, because GetRewardTypeList
    // reads both with the same subscript.
    std::vector<std::int16_t> typeNums;
    std::vector<Ref<RewardData>> Rewards;
    FIELDS(eventId, openLevel, title, notice, desc, imageUrl, questId, eventType, joinType, guildPointType,
           minimumPoint, minimumPointGuild, announceTime, sTime, eTime, resultSTime, resultETime, typeIndexes, typeNums,
           Rewards);

    // The start counts and the end does not. With an end of 2000, the event is open at 1999 and
    // closed at 2000, so an event that starts at 2000 can follow without an overlap.
    bool IsOpening(int now) const { return sTime <= now && now < eTime; }
    // From the announcement to the end of the results.
    bool IsExistTerm(int now) const { return announceTime <= now && now < resultETime; }
    // Looks only at the start position. A type with a start but a count of 0 passes here and still
    // gives an empty list.
    bool IsRewardType(RewardType type) const { return Lookup::PositionOf(typeIndexes, ToInt(type)) >= 0; }
    // Empty when the event has no rewards of that type.
    std::vector<Ref<RewardData>> GetRewardTypeList(RewardType type, int platform = PlatformCode::Own) const;
};

struct EventTable : Object {
    std::vector<Ref<Event>> Items;
    FIELDS(Items);

    // Event ids are 16 bits wide, and the cast makes the argument match the field, so pass only
    // ids within that range.
    Ref<Event> GetItem(int id) const { return Lookup::First(Items, &Event::eventId, static_cast<std::int16_t>(id)); }
    std::vector<Ref<Event>> GetValidEvents(int now) const;
};

}  // namespace MrlApp::Types::Master
