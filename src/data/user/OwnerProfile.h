/*
 * Holds what is known of a farm's owner as plain values, filled through FIELDS and zero or empty
 * until then. The calendar methods work from the raw day number and store nothing, so they follow
 * any change to it.
 */
#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/user/UserCostumes.h"
#include "data/user/UserSearch.h"

namespace MrlApp::Types {

// The player whose farm is shown.
struct OwnerProfile : Object {
    // Made with the profile, so a fresh one already has a costume record to read.
    Ref<UserCostumes> OwnerCostume = Make<UserCostumes>();
    // The other avatars on the farm.
    std::vector<Ref<UserCostumes>> FarmCostumes;
    std::string memberId;
    int memberPermit = 0;
    std::string nickname;
    std::string thumbnailUrl;
    std::string comment;
    std::string profileUrl;
    // The running day number that Day(), season() and Year() convert; Day() does not return it
    // unchanged.
    int day = 0;
    int accessTime = 0;
    // IsExistSubFarm() is true as soon as this has one entry.
    std::vector<int> farmNos;
    int farmLevel = 0;
    int equipMax = 0;
    Relation userRelation{};
    int guildRelation = 0;
    int helpCountUser = 0;
    int helpCountAll = 0;
    int helpLeft = 0;
    int presentLeft = 0;
    int guildJoinTime = 0;
    std::string guildName;
    bool isPiyoCared = false;
    bool isSendGift = false;
    FIELDS(OwnerCostume, FarmCostumes, memberId, memberPermit, nickname, thumbnailUrl, comment, profileUrl, day,
           accessTime, farmNos, farmLevel, equipMax, userRelation, guildRelation, helpCountUser, helpCountAll, helpLeft,
           presentLeft, guildJoinTime, guildName, isPiyoCared, isSendGift);

    int Day() const;
    Season season() const;
    int Year() const;
    bool IsExistSubFarm() const { return !farmNos.empty(); }
};

struct OwnerVisitor : Object {
    std::vector<Ref<OwnerProfile>> OwnerProfiles;
    FIELDS(OwnerProfiles);
};

}  // namespace MrlApp::Types
