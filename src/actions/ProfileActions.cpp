/*
 * Reads and changes the player's profile, and reads another player's. The coroutines follow one
 * pattern: send, leave early on an error, copy the reply's values, and mark the result Ok last, so
 * a failed request changes no data here. Changes are copied from what the server returns rather
 * than from what was sent. Lists stay in the action's own members, while profile values go to the
 * user data. For another player the owner's farm has to be stored before the equipment can be
 * matched against it.
 */
#include "actions/ProfileActions.h"

#include "actions/Command.h"
#include "actions/UserDataActions.h"
#include "api/UserDataResponse.h"
#include "common/Localize.h"
#include "data/response/MyHomeReplies.h"
#include "data/response/OwnerFarmReplies.h"
#include "data/response/ProfileReplies.h"
#include "data/user/OwnerProfile.h"
#include "data/user/UserAccessory.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Parts {

using namespace Response;
using namespace UserDataResponse;

namespace {

// The type is cast without a lookup, so a number that the enum does not name, such as 2, is kept
// as it is. A detail flag other than 1 reads as false.
void FillNotice(PlayNotice& notice, const ResponsePlayNotice& row) {
    notice.id = row.id;
    notice.type = static_cast<PlayNoticeType>(row.type);
    notice.isDetail = row.is_detail == 1;
    notice.subject = row.subject;
    notice.text = row.text;
    notice.time = row.time;
}

using Locate = UserFarmItemLocate;

// Companions are added one by one to the owner's collection, while the decks are assigned as a
// whole.
void SetOwnerOtomo(const ResponseOwnerProfileDetail& reply) {
    const auto otomos = GameManager::UserData->OwnerOtomo;
    otomos->SetModify();
    for (const auto* row : NonNull(reply.otomos)) otomos->Add(convertUserOtomo(*row));
    otomos->OtomoDeck = ActionUserOtomo::ConvertDecks(reply.otomo_decks);
}

// Keeps only equipment whose uid is present in OwnerFarm, so the result depends on the farm stored
// at that moment. With uids 5 and 6 listed and only 5 in the farm, one entry comes back. A missing
// list gives an empty vector.
std::vector<Ref<UserAccessory>> OwnerEquips(const Ref<MyHome::AccessoryList>& list) {
    std::vector<Ref<UserAccessory>> equips;
    if (!list) return equips;
    for (const auto* row : NonNull(list->equips)) {
        if (GameManager::UserData->OwnerFarm->IsExist(row->uid))
            equips.push_back(Make<UserAccessory>(row->ofs, row->uid, true));
    }
    return equips;
}

}  // namespace

Routine ActionUserProfileGet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseUserProfileGet>("sm_user_profile_get.php");
    if (checkError(reply)) co_return;
    UserDataResponse::SetResponseProfile(reply->user_profile);
    Result->SetOk();
}

Routine ActionUserProfileBirthdaySet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseUserProfileBirth>(
        "sm_user_profile_birthday_set.php", {{"birth_year", year}, {"birth_month", month}, {"birth_day", day}});
    if (checkError(reply)) co_return;
    // Only the birthday is touched, as this reply does not carry a whole profile.
    GameManager::UserData->Profile->birthday = reply->birth;
    Result->SetOk();
}

Routine ActionUserProfileNicknameSet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply =
        co_await Send<ResponseUserProfileGet>("sm_user_profile_nickname_set.php", {{"nickname", nickname}});
    if (checkError(reply)) co_return;
    // The reply has the same type as that of the plain profile request, so the whole profile is
    // refreshed and not just the name.
    UserDataResponse::SetResponseProfile(reply->user_profile);
    Result->SetOk();
}

// Reads the user data and not this action's text, so before a successful run it still gives the
// earlier comment.
std::string ActionUserProfileUpdate::GetResultComment() const { return GameManager::UserData->OwnerProf->comment; }

Routine ActionUserProfileUpdate::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // Counts UTF-16 units, not bytes or characters. An emoji outside the basic plane takes two, so
    // 256 of them make 512 and pass, while 257 make 514 and fail. The check comes before the
    // request, so a text that is too long is never sent.
    if (Utf8::Utf16Length(comment) > TEXT_LENGHT) {
        Result->Set(MirrelActionResultCode::NgTextLong, Localize("コメントが長すぎます"));
        co_return;
    }
    const auto reply = co_await Send<ResponseUserProfileUpdate>("sm_user_profile_update.php", {{"comment", comment}});
    if (checkError(reply)) co_return;
    GameManager::UserData->OwnerProf->comment = reply->comment;
    Result->SetOk();
}

Routine ActionUserProfileImageListGet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseUserProfileImageList>("sm_user_profile_image_list.php");
    if (checkError(reply)) co_return;
    // The current picture is sent apart from the list of choices and is held separately.
    profileImageList->image = Make<UserProfileImage>(reply->no, reply->url);
    for (const auto* row : NonNull(reply->list))
        profileImageList->images.push_back(Make<UserProfileImage>(row->no, row->url));
    Result->SetOk();
}

Routine ActionUserProfileImageSet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseUserProfileImageSet>("sm_user_profile_image_set.php", {{"no", no}});
    if (checkError(reply)) co_return;
    GameManager::UserData->OwnerProf->thumbnailUrl = reply->url;
    Result->SetOk();
}

Routine ActionUserProfilePlayNoticeGet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    // Without a request the action still ends Ok, and playNotices keeps its initial values with an
    // empty list.
    if (count > 0) {
        const auto reply = co_await Send<ResponseUserProfilePlayNotice>("sm_user_profile_play_notice.php",
                                                                        {{"start", start}, {"count", count}});
        if (checkServerError(reply)) co_return;
        // A missing page becomes a blank one, which gives an empty list.
        SetBoard(*OrBlank(reply->play_notice));
    }
    Result->SetOk();
}

// The count stored is that of the rows received, not that requested. Asking for 20 from position
// 40 of 45 entries leaves start 40, count 5 and total 45.
void ActionUserProfilePlayNoticeGet::SetBoard(const ResponsePlayNotices& page) {
    playNotices->total = page.total;
    playNotices->notices = FillEach(page.play_notices, FillNotice);
    playNotices->start = start;
    playNotices->count = CountOf(playNotices->notices);
}

Routine ActionUserProfileRankHistoryGet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply = co_await Send<ResponseUserProfileRankHistoryGet>("sm_user_profile_rank_history.php");
    if (checkServerError(reply)) co_return;
    // Keeps the order in which the server lists the ranks.
    for (const auto* row : NonNull(reply->rank_history))
        RankHistories.push_back(Make<RankHistory>(row->rank, row->s_time, row->e_time));
    Result->SetOk();
}

// The base gets the player's own profile, as the request is made in that name. The other player is
// known only by the member id.
ActionOtherProfileGet::ActionOtherProfileGet(std::string inMemberId)
    : MirrelAction(GameManager::UserData->Profile), memberId(std::move(inMemberId)) {}

Routine ActionOtherProfileGet::_ASyncExecuteCoroutineMain(Ref<MirrelOperation>) {
    const auto reply =
        co_await Send<ResponseOwnerProfileDetail>("sm_other_profile_get.php", {{"owner_member_id", memberId}});
    if (checkError(reply)) co_return;
    SetOwnerOtomo(*reply);
    // Must come before the two OwnerEquips calls, which drop each item that they do not find in
    // OwnerFarm.
    SetResponseOwnerFarm(reply->owner_farm_items, Locate::Equip);
    // Guards against a reply without accessories. The two lists inside may still be null, which
    // OwnerEquips handles.
    const auto accessories = OrBlank(reply->accessories);
    accessoryEquips = OwnerEquips(accessories->normal);
    otomoEquips = OwnerEquips(accessories->otomo);
    Result->SetOk();
}

}  // namespace MrlApp::Parts
