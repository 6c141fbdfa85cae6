/*
 * Answers requests about the player's own profile: its name, comment, birthday, picture and the
 * notices in the diary. The handlers read and change the Profile part of the player's state, and
 * the name and birthday can each be set just once. Pictures go by a number from 1 up to the
 * configured count, and the same row builder serves the list and the choice. Portraits are read
 * from a bundle and sent as PNG through an endpoint of their own. A set-up action fills the diary
 * that the notice request pages through.
 */
#include "platform/assets/Bundle.h"
#include "platform/assets/Resources.h"
#include "platform/render/Texture.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/Setting.h"
#include "server/game/Social.h"

namespace Server {

namespace {

constexpr int MaxCommentLength = 512;
// Times from this year on lie above the lower limit of a 32-bit int, so the cast in SetBirthday
// keeps them intact.
constexpr int EarliestBirthYear = 1902;
// Keeps the date the same in nearby time zones.
constexpr int Noon = 12;
constexpr auto PortraitBundle = "downloads/server/portraits.ab";

Ref<ResponseUserProfileGet> GetProfile(Request& request) {
    const auto reply = Make<ResponseUserProfileGet>();
    reply->user_profile = Replies::UserProfile(Player(request));
    return reply;
}

Ref<ResponseUserProfileGet> SetNickname(Request& request) {
    auto& profile = request.Part<Profile>();
    if (profile.hasChangedNickname) Refuse(ResponseCode::NgUserProfileNameSet, "Your name has been changed already.");
    // The flag is set only after the name has been accepted, so an exception from TypedNickname
    // does not use up the one change.
    profile.nickname = TypedNickname(request);
    profile.hasChangedNickname = true;
    return GetProfile(request);
}

Ref<ResponseUserProfileUpdate> SetComment(Request& request) {
    const auto reply = Make<ResponseUserProfileUpdate>();
    // The reply repeats the text as stored, which is what TypedText returned.
    reply->comment = request.Part<Profile>().comment = TypedText(request, "comment", 0, MaxCommentLength);
    return reply;
}

Ref<ResponseUserProfileBirth> SetBirthday(Request& request) {
    auto& profile = request.Part<Profile>();
    // Zero stands for a birthday not yet set.
    if (profile.birthday != 0) Refuse(ResponseCode::NgUserProfileBirthSet, "Your birthday is already set.");
    const DateTime date{request.Int("birth_year"), request.Int("birth_month"), request.Int("birth_day"), Noon};
    // Converting to a time and back exposes dates that do not exist: 30 February cannot come back
    // as itself, so the comparison below refuses it. Noon of the day must also not lie after the
    // request's time.
    const std::int64_t time = date.LocalToUnix();
    if (date.year < EarliestBirthYear || time > request.now || DateTime::Local(time) != date)
        Refuse(ResponseCode::NgRequestInvalid, "That is no birthday.");

    const auto reply = Make<ResponseUserProfileBirth>();
    reply->birth = profile.birthday = static_cast<int>(time);
    return reply;
}

// Works for any reply type with a no and a url, so the list, its entries and the answer to a
// choice all build their links alike.
template <class Row>
Ref<Row> PictureRow(const Request& request, int no) {
    const auto row = Make<Row>();
    row->no = no;
    row->url = Replies::PictureUrl(request, no);
    return row;
}

Ref<ResponseUserProfileImageList> ListPictures(Request& request) {
    // The reply's own number and url describe the picture in use, while its list holds every
    // picture that can be chosen.
    const auto reply = PictureRow<ResponseUserProfileImageList>(request, request.Part<Profile>().pictureNo);
    for (int no = 1; no <= Setting::Get().limits.pictureCount; ++no)
        reply->list.push_back(PictureRow<ResponseUserProfileImage>(request, no));
    return reply;
}

Ref<ResponseUserProfileImageSet> SetPicture(Request& request) {
    const int no = request.Int("no");
    // The same range that ListPictures offers, so a number outside the list is never stored.
    if (no < 1 || no > Setting::Get().limits.pictureCount)
        Refuse(ResponseCode::NgIdInvalid, "There is no such picture.");
    request.Part<Profile>().pictureNo = no;
    return PictureRow<ResponseUserProfileImageSet>(request, no);
}

// The name is prefixed before the lookup, so "7" loads "portrait_7". An unknown name gets a plain
// 404 instead of a game refusal.
Outgoing GetPortrait(Request&, const std::string& file) {
    const auto texture = Resources::OpenPacked(PortraitBundle, ContentFolder())->Load<Texture>("portrait_" + file);
    if (!texture) return {.status = 404, .body = "not found"};
    return {.contentType = "image/png", .body = texture->Read().EncodePng()};
}

Ref<ResponseUserProfilePlayNotice> GetPlayNotices(Request& request) {
    const auto& entries = request.Part<Diary>().entries;
    const auto reply = Make<ResponseUserProfilePlayNotice>();
    reply->play_notice = Make<ResponsePlayNotices>();
    // Counts the whole diary, although only the slice asked for is sent, so that the total does
    // not depend on the page.
    reply->play_notice->total = CountOf(entries);
    reply->play_notice->play_notices = AskedSlice(entries, request);
    return reply;
}

// For journeys: "notices COUNT" writes that many notices, an hour apart and the newest now; every third has
// a second line, and so a detail.
void WriteNotices(Request& request, const std::vector<std::string>& words) {
    // A wrong number of words and a word that is no number both end as an empty count and give the
    // same error. A count of 0 is accepted and writes nothing.
    const std::optional<int> count = words.size() == 1 ? Strings::ParseInt(words.front()) : std::nullopt;
    if (!count || *count < 0) throw DataError("notices takes a count");
    auto& diary = request.Part<Diary>();
    for (int i = 1; i <= *count; ++i) {
        // Written oldest first: for a count of 3 the times are two hours ago, one hour ago and
        // now.
        const int time = static_cast<int>(request.now) - (*count - i) * 3600;
        const std::string more = i % 3 == 0 ? "\nIt came with a letter from the village." : "";
        diary.Write(Diary::Present, time, fmt::format("Present {}", i),
                    fmt::format("Parcel number {} arrived.{}", i, more));
    }
}

const SetUpAction NoticesSetUp("notices", WriteNotices);

const Command GetCommand("sm_user_profile_get.php", GetProfile);
const Command NicknameCommand("sm_user_profile_nickname_set.php", SetNickname);
const Command CommentCommand("sm_user_profile_update.php", SetComment);
const Command BirthdayCommand("sm_user_profile_birthday_set.php", SetBirthday);
const Command PictureListCommand("sm_user_profile_image_list.php", ListPictures);
const Command PictureSetCommand("sm_user_profile_image_set.php", SetPicture);
const Command PlayNoticeCommand("sm_user_profile_play_notice.php", GetPlayNotices);
const Endpoint PortraitEndpoint("/portraits/", GetPortrait);

}  // namespace

}  // namespace Server
