/*
 * Answers the client's request for the addresses and data version it should use, and keeps the
 * errors that the client reports. The reports are stored with the player's other parts, as a short
 * list that drops its oldest entry.
 */
#include "data/response/AccountReplies.h"
#include "server/Command.h"
#include "server/Wire.h"

namespace Server {

namespace {

constexpr std::size_t MaxKeptErrors = 50;

struct ClientError {
    int time = 0;
    int type = 0;
    std::string text;
    FIELDS(time, type, text);
};

struct ClientErrors : Object {
    static constexpr auto PartName = "client_errors";
    // Oldest first.
    std::vector<ClientError> reports;
    FIELDS(reports);
};

Ref<ResponseURL> GetUrlSet(Request& request) {
    const auto reply = Make<ResponseURL>();
    reply->api_url = request.baseUrl;
    // The folder is appended as it is, so the base address has to end with a slash.
    reply->res_url = request.baseUrl + "assets/";
    reply->data_version = Wire::DataVersion;
    return reply;
}

Ref<ResponseBase> ReportError(Request& request) {
    auto& reports = request.Part<ClientErrors>().reports;
    reports.push_back({request.now, request.Int("errType"), request.Text("errString")});
    // Each call adds one report, so removing one is enough to hold the list at 50.
    if (reports.size() > MaxKeptErrors) reports.erase(reports.begin());
    return Make<ResponseBase>();
}

const Command UrlCommand("sm_url.php", GetUrlSet);
const Command ClientErrorCommand("sm_client_error.php", ReportError);

}  // namespace

}  // namespace Server
