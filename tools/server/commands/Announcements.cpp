#include "data/response/FarmReplies.h"
#include "server/game/Player.h"

namespace Server {

namespace {

struct Announcement : Object {
    static constexpr auto PartName = "announcement";

    // Relative to the stand-in's address; empty for none.
    std::string page;
    FIELDS(page);
};

struct ReadAnnouncement : Object {
    static constexpr auto PartName = "read_announcement";

    std::string page;
    FIELDS(page);
};

// A picture that the village puts up, and what its details lead to.
struct Banner : Object {
    static constexpr auto PartName = "banner";

    // Relative to the download address; empty for none.
    std::string image;
    int infoType = 0;
    FIELDS(image, infoType);
};

struct SeenBanner : Object {
    static constexpr auto PartName = "seen_banner";

    std::string image;
    int day = 0;
    FIELDS(image, day);
};

// The first load of the farm on each day brings it.
void PutUpBanner(Request& request, ResponseBase& reply) {
    const Banner& banner = request.store.World().Part<Banner>();
    auto& seen = request.Part<SeenBanner>();
    const int today = DayOf(request.now);
    if (banner.image.empty() || (seen.image == banner.image && seen.day == today)) return;
    seen.image = banner.image;
    seen.day = today;
    const auto notice = reply.notices.emplace_back(Make<Notice>());
    notice->type = NoticeType::Info;
    notice->data = fmt::format("{},{},0,0", banner.infoType, banner.image);
    notice->time = request.now;
}

// Every load of the farm brings it, until it has been read.
void Announce(Request& request, ResponseBase& reply) {
    if (!dynamic_cast<ResponseFarm*>(&reply)) return;
    PutUpBanner(request, reply);
    const std::string& page = request.store.World().Part<Announcement>().page;
    if (page.empty() || page == request.Part<ReadAnnouncement>().page) return;
    const auto notice = reply.notices.emplace_back(Make<Notice>());
    notice->type = NoticeType::Announce;
    notice->data = fmt::format("{},{}{}", ToInt(AnnounceType::Info), request.baseUrl, page);
    notice->text = "There is news from the village!";
    notice->time = request.now;
}

Ref<ResponseBase> MarkRead(Request& request) {
    request.Part<ReadAnnouncement>().page = request.store.World().Part<Announcement>().page;
    return Make<ResponseBase>();
}

const ReplyHook AnnounceHook(Announce);
const Command ReadCommand("sm_announce_read.php", MarkRead);

}  // namespace

}  // namespace Server
