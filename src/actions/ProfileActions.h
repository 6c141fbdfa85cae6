/*
 * Declares the actions on the player's own profile, pictures, notices and ranks, and one for
 * another player's profile, along with the small objects that carry their lists. Inputs are fixed
 * in the constructor and sent when the coroutine runs. Results are found in public members for
 * lists, and in the user data for the profile values.
 */
#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// The player's own profile. None of these saves anything.

class ActionUserProfileGet : public MirrelAction {
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

class ActionUserProfileBirthdaySet : public MirrelAction {
public:
    // The three numbers are passed on unchanged; nothing is checked here.
    ActionUserProfileBirthdaySet(int inYear, int inMonth, int inDay) : year(inYear), month(inMonth), day(inDay) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int year;
    int month;
    int day;
};

class ActionUserProfileNicknameSet : public MirrelAction {
public:
    explicit ActionUserProfileNicknameSet(std::string inNickname) : nickname(std::move(inNickname)) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    std::string nickname;
};

// Changes the comment. The text that the server stored goes to OwnerProf.
class ActionUserProfileUpdate : public MirrelAction {
public:
    // The longest comment allowed, in UTF-16 units. A text of exactly this length is accepted.
    static constexpr int TEXT_LENGHT = 512;

    explicit ActionUserProfileUpdate(std::string text) : comment(std::move(text)) {}

    // Meant for after a successful run, as it returns the stored comment and not the text given to
    // the constructor.
    std::string GetResultComment() const;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    std::string comment;
};

struct UserProfileImage : Object {
    int no = 0;
    std::string url;

    // Has to be spelled out because the other constructor suppresses the implicit one, and
    // UserProfileImageList makes a blank picture by default.
    UserProfileImage() = default;
    UserProfileImage(int inNo, std::string inUrl) : no(inNo), url(std::move(inUrl)) {}
};

struct UserProfileImageList : Object {
    // The one in use.
    Ref<UserProfileImage> image = Make<UserProfileImage>();
    // The pictures from the reply's list, apart from the current one.
    std::vector<Ref<UserProfileImage>> images;
};

class ActionUserProfileImageListGet : public MirrelAction {
public:
    // Not null even before the run; its `image` is then a blank with number 0.
    Ref<UserProfileImageList> profileImageList = Make<UserProfileImageList>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// The new picture's address goes to OwnerProf.
class ActionUserProfileImageSet : public MirrelAction {
public:
    // The number is the `no` of a picture, as found in UserProfileImageList.
    explicit ActionUserProfileImageSet(int inNo) : no(inNo) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    int no;
};

// Replies carry these as plain numbers, so the values must stay as they are. The gaps are
// deliberate in the numbering: PresentManage is 5, GuildLeave 11, GuildExpel 12 and JewelExpire
// 22. A name inserted in the middle of a run would shift those after it.
NAMED_ENUM(PlayNoticeType, int, Unknown, Levelup, Present = 4, PresentManage, Invite = 7, GuildJoin = 10, GuildLeave,
           GuildExpel, ExpirePost = 19, ExpireFarm, JewelExpireSoon, JewelExpire);

struct PlayNotice : Object {
    int id = 0;
    PlayNoticeType type{};
    bool isDetail = false;
    std::string subject;
    std::string text;
    int time = 0;
};

// One page of a list that has `total` entries.
struct PlayNotices : Object {
    int total = 0;
    // Position of the first notice in the whole list, counted as in the request.
    int start = 0;
    // Becomes the number of notices held once a page has arrived. Until then it is 1 although the
    // list is empty.
    int count = 1;
    std::vector<Ref<PlayNotice>> notices;
};

// Reads a page of what has happened to the player. A count below 1 sends nothing.
class ActionUserProfilePlayNoticeGet : public MirrelAction {
public:
    // A negative start is raised to 0, so -5 reads from the beginning. The count is kept as given,
    // since the coroutine tests it.
    ActionUserProfilePlayNoticeGet(int inStart, int inCount) : start(std::max(inStart, 0)), count(inCount) {}

    Ref<PlayNotices> playNotices = Make<PlayNotices>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetBoard(const Response::ResponsePlayNotices& page);

    // Copied into playNotices with the reply, so the page knows its own position.
    int start;
    int count;
};

// Has no default values or default constructor, so an entry can only be made with all three
// numbers.
struct RankHistory : Object {
    int rank;
    int sTime;
    int eTime;

    RankHistory(int inRank, int inSTime, int inETime) : rank(inRank), sTime(inSTime), eTime(inETime) {}
};

class ActionUserProfileRankHistoryGet : public MirrelAction {
public:
    std::vector<Ref<RankHistory>> RankHistories;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// Another player's profile: adds the owner's companions, decks and equipment to the user data.
class ActionOtherProfileGet : public MirrelAction {
public:
    explicit ActionOtherProfileGet(std::string inMemberId);

    // Both lists hold only items that were also found in the owner's farm, so they can be shorter
    // than those in the reply. They stay empty after a failure.
    std::vector<Ref<UserAccessory>> accessoryEquips;
    std::vector<Ref<UserAccessory>> otomoEquips;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    std::string memberId;
};

}  // namespace MrlApp::Parts
