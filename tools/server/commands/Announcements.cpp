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

// Every load of the farm brings it, until it has been read.
void Announce(Request& request, ResponseBase& reply) {
    if (!dynamic_cast<ResponseFarm*>(&reply)) return;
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
