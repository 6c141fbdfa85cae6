#pragma once

#include "common/Prelude.h"
#include "data/DataType.h"
#include "data/enums/NoticeEnums.h"
#include "data/user/SaveDataBase.h"

namespace MrlApp::Types {

// The subclasses parse `data`. A part that is no number reads as 0.
struct UserNotice : Object {
    int id = 0;
    NoticeType type{};
    std::string subject;
    std::string text;
    std::string data;
    int time = 0;
    FIELDS(id, type, subject, text, data, time);

    explicit UserNotice(std::string details = {}) : data(std::move(details)) {}

    bool IsEqual(NoticeType otherType, std::string_view otherData) const {
        return type == otherType && data == otherData;
    }
    bool IsEqual(const Ref<UserNotice>& other) const { return data == other->data; }
};

struct UserNoticeNum : UserNotice {
    int num = 0;

    explicit UserNoticeNum(const std::string& details);
};

struct UserNoticePostNum : UserNotice {
    int num = 0;

    explicit UserNoticePostNum(const std::string& details);
};

struct UserNoticeTask : UserNotice {
    int taskId = 0;

    explicit UserNoticeTask(const std::string& details);
};

struct UserNoticeEventRewardRank : UserNotice {
    int eventId = 0;

    explicit UserNoticeEventRewardRank(const std::string& details);
};

// "quest" or "quest@event".
struct UserNoticeQuest : UserNotice {
    int eventId = 0;
    int questId = 0;

    explicit UserNoticeQuest(const std::string& details);
};

// "type@item" or "type@item@quantity".
struct UserNoticeDistribute : UserNotice {
    DataType dataType{};
    int itemId = 0;
    int quantity = 0;

    explicit UserNoticeDistribute(const std::string& details);
};

// "event,reward".
struct UserNoticeEventRewardPoint : UserNotice {
    int eventId = 0;
    int rewardId = 0;

    explicit UserNoticeEventRewardPoint(const std::string& details);
};

// "type" or "type,url".
struct UserNoticeAnnounce : UserNotice {
    AnnounceType announceType{};
    std::string url;

    explicit UserNoticeAnnounce(const std::string& details);
};

// "type,path,start,end".
struct UserNoticeInfo : UserNotice {
    int infoType = 0;
    std::string path;
    int sTime = 0;
    int eTime = 0;

    explicit UserNoticeInfo(const std::string& details);
};

// "type,amount,expiry".
struct UserNoticeExpireJewel : UserNotice {
    int jewelType = 0;
    int point = 0;
    int eTime = 0;

    explicit UserNoticeExpireJewel(const std::string& details);
};

struct UserNotices : SaveDataBase {
    // In the order of arrival.
    std::vector<Ref<UserNotice>> notices;
    FIELDS_AFTER(SaveDataBase, notices);
    bool isNoticeAdd = false;

    // The subclass for that type. The caller fills in the other fields, `type` too.
    static Ref<UserNotice> CreateNotice(NoticeType type, const std::string& data);

    bool IsExist(NoticeType type, std::string_view data) const;
    // Drops a duplicate.
    void Add(const Ref<UserNotice>& notice);
    // After a load: gives each notice its subclass back.
    void ConvertItems();
};

}  // namespace MrlApp::Types
