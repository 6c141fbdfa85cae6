/*
 * Declares the profile replies: an owner's details, the user's own profile, edits to single
 * values, images, rank history and play notices. They all derive directly from ResponseBase, and
 * the edit replies return just the values concerned, not a whole profile. The smaller wire records
 * exist to be list entries or nested parts of these replies.
 */
#pragma once

#include "common/Prelude.h"
#include "data/response/FarmRecords.h"
#include "data/response/MyHomeReplies.h"
#include "data/response/OtomoRecords.h"
#include "data/response/ProfileRecords.h"
#include "data/response/ResponseBase.h"

namespace MrlApp::Types::Response {

struct ResponseOwnerProfileDetail : ResponseBase {
    std::string member_id;
    // Comes from the nested MyHome namespace, so the qualifier is needed here.
    Ref<MyHome::Accessories> accessories;
    std::vector<Ref<ResponseUserFarmItem>> owner_farm_items;
    std::vector<Ref<UserOtomo>> otomos;
    Ref<UserOtomoDecks> otomo_decks;
    FIELDS_AFTER(ResponseBase, member_id, accessories, owner_farm_items, otomos, otomo_decks);
};

struct ResponseUserProfileGet : ResponseBase {
    Ref<ResponseUserProfile> user_profile;
    FIELDS_AFTER(ResponseBase, user_profile);
};

// Not to be confused with UserProfileUpdate: this is a whole reply with one text, that is an
// embedded record of amounts.
struct ResponseUserProfileUpdate : ResponseBase {
    std::string comment;
    FIELDS_AFTER(ResponseBase, comment);
};

struct ResponseUserProfileBirth : ResponseBase {
    int birth = 0;
    FIELDS_AFTER(ResponseBase, birth);
};

struct ResponseUserProfileImage : WireRecord {
    int no = 0;
    std::string url;
    FIELDS(no, url);
};

struct ResponseUserProfileImageList : ResponseBase {
    // The reply has its own no and url beside the list, in the same shape as a list entry.
    int no = 0;
    std::string url;
    std::vector<Ref<ResponseUserProfileImage>> list;
    FIELDS_AFTER(ResponseBase, no, url, list);
};

struct ResponseUserProfileImageSet : ResponseBase {
    int no = 0;
    std::string url;
    FIELDS_AFTER(ResponseBase, no, url);
};

struct ResponseRankHistory : WireRecord {
    int rank = 0;
    int s_time = 0;
    int e_time = 0;
    FIELDS(rank, s_time, e_time);
};

struct ResponseUserProfileRankHistoryGet : ResponseBase {
    std::vector<Ref<ResponseRankHistory>> rank_history;
    FIELDS_AFTER(ResponseBase, rank_history);
};

struct ResponsePlayNotice : WireRecord {
    int id = 0;
    int type = 0;
    int is_detail = 0;
    std::string subject;
    std::string text;
    int time = 0;
    FIELDS(id, type, is_detail, subject, text, time);
};

struct ResponsePlayNotices : WireRecord {
    // Kept apart from play_notices, so use the vector's size, not this number, as the bound when
    // indexing.
    int total = 0;
    std::vector<Ref<ResponsePlayNotice>> play_notices;
    FIELDS(total, play_notices);
};

struct ResponseUserProfilePlayNotice : ResponseBase {
    Ref<ResponsePlayNotices> play_notice;
    FIELDS_AFTER(ResponseBase, play_notice);
};

}  // namespace MrlApp::Types::Response
