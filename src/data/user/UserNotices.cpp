/*
 * Turns the data string of a notice into typed fields and keeps repeats out of the list when
 * notices are added. CreateNotice picks the subclass by type, and that subclass's constructor
 * parses the string. In the formats with several parts, a wrong number of parts leaves the
 * subclass fields at their defaults, while the raw text stays in data. ConvertItems runs the same
 * parsing over the notices already in the list.
 */
#include "data/user/UserNotices.h"

#include "data/user/NumberList.h"

namespace MrlApp::Types {

namespace {

int NumberOf(std::string_view text) { return Strings::ParseInt(text).value_or(0); }

}  // namespace

UserNoticeNum::UserNoticeNum(const std::string& details) : UserNotice(details), num(NumberOf(details)) {}

UserNoticePostNum::UserNoticePostNum(const std::string& details) : UserNotice(details), num(NumberOf(details)) {}

UserNoticeTask::UserNoticeTask(const std::string& details) : UserNotice(details), taskId(NumberOf(details)) {}

UserNoticeEventRewardRank::UserNoticeEventRewardRank(const std::string& details)
    : UserNotice(details), eventId(NumberOf(details)) {}

UserNoticeQuest::UserNoticeQuest(const std::string& details) : UserNotice(details) {
    const NumberList parts(details, '@');
    // Only too many parts are refused, since the event is optional.
    if (parts.Count() > 2) return;
    questId = parts.At(0);
    eventId = parts.At(1);
}

UserNoticeDistribute::UserNoticeDistribute(const std::string& details) : UserNotice(details) {
    const NumberList parts(details, '@');
    if (parts.Count() != 2 && parts.Count() != 3) return;
    dataType = static_cast<DataType>(parts.At<std::uint8_t>(0));
    itemId = parts.At(1);
    // The quantity is optional: "3@120" gives 1 and "3@120@5" gives 5.
    quantity = parts.Count() == 3 ? parts.At(2) : 1;
}

UserNoticeEventRewardPoint::UserNoticeEventRewardPoint(const std::string& details) : UserNotice(details) {
    const NumberList parts(details, ',');
    if (parts.Count() != 2) return;
    eventId = parts.At(0);
    rewardId = parts.At(1);
}

UserNoticeAnnounce::UserNoticeAnnounce(const std::string& details) : UserNotice(details) {
    const NumberList parts(details, ',');
    if (parts.Count() > 2) return;
    const int kind = parts.At(0);
    // A kind outside the enum's range keeps the default announceType, so no invalid value is cast.
    // The url is still read.
    if (kind >= 0 && kind < ToInt(AnnounceType::Num)) announceType = static_cast<AnnounceType>(kind);
    if (parts.Count() == 2) url = parts.Text(1);
}

UserNoticeInfo::UserNoticeInfo(const std::string& details) : UserNotice(details) {
    const NumberList parts(details, ',');
    if (parts.Count() != 4) return;
    infoType = parts.At(0);
    path = parts.Text(1);
    sTime = parts.At(2);
    eTime = parts.At(3);
}

UserNoticeExpireJewel::UserNoticeExpireJewel(const std::string& details) : UserNotice(details) {
    const NumberList parts(details, ',');
    if (parts.Count() != 3) return;
    jewelType = parts.At(0);
    point = parts.At(1);
    eTime = parts.At(2);
}

Ref<UserNotice> UserNotices::CreateNotice(NoticeType type, const std::string& data) {
    using enum NoticeType;
    switch (type) {
        case LevelUp:
        case PostItemNum:
        case FarmBoardUnreadNum:
        case FarmBoardUnreadMsgNum:
        case RaidRequest:
        case GuildBoardUnreadNum: return Make<UserNoticeNum>(data);
        case TaskComplete: return Make<UserNoticeTask>(data);
        case EventRewardPoint: return Make<UserNoticeEventRewardPoint>(data);
        case Announce: return Make<UserNoticeAnnounce>(data);
        case Info: return Make<UserNoticeInfo>(data);
        case Distribute: return Make<UserNoticeDistribute>(data);
        case EventRewardRank: return Make<UserNoticeEventRewardRank>(data);
        case ExpireJewelSoon:
        case ExpiredJewel: return Make<UserNoticeExpireJewel>(data);
        case QuestAutoTake: return Make<UserNoticeQuest>(data);
        // A type with no format of its own gets the plain base, with its data left unparsed.
        default: return Make<UserNotice>(data);
    }
}

bool UserNotices::IsExist(NoticeType type, std::string_view data) const {
    return std::ranges::any_of(notices, [&](const Ref<UserNotice>& notice) { return notice->IsEqual(type, data); });
}

void UserNotices::Add(const Ref<UserNotice>& notice) {
    // Only type and data are compared, so a notice with a new id or time but the same content is
    // dropped, and isNoticeAdd stays as it was.
    if (IsExist(notice->type, notice->data)) return;
    notices.push_back(notice);
    isNoticeAdd = true;
}

void UserNotices::ConvertItems() {
    for (Ref<UserNotice>& notice : notices) {
        // The constructor sets data and the parsed fields, but not id, type, subject, text or
        // time, which the assignment below brings over.
        const auto parsed = CreateNotice(notice->type, notice->data);
        // Assigns the base's fields only.
        *parsed = *notice;
        notice = parsed;
    }
}

}  // namespace MrlApp::Types
