// What the title asks before any login: versions, maintenance, consent and the legal texts.

#include "data/DataLinkage.h"
#include "data/response/AccountReplies.h"
#include "server/game/Credentials.h"
#include "server/game/OutsideLogin.h"
#include "server/game/Page.h"
#include "server/game/Setting.h"

namespace Server {

namespace {

// Answers the client's questions about versions, maintenance, consent and legal texts, for senders
// with or without an account. The version check joins one service record, shared by the whole
// world, with the sender's own consent, and asks for agreement again wherever the consent is older
// than the service's version. Agreeing updates that consent and then answers with the same version
// check, so the reply already reflects the change. The legal texts come from the settings, as one
// set, singly or as a page.
enum Agreement { Terms = 1, Privacy, Both, Reset };

// Kept in the world's store rather than a player's, so a change here reaches every sender. The
// versions start at 1, above the 0 of a fresh consent, so that a new player is asked for both
// agreements.
struct Service : Object {
    static constexpr auto PartName = "service";

    // Any text means maintenance.
    std::string maintenance;
    // Only passed on to the client: no code here holds it against the clock, so maintenance lasts
    // until the text above is emptied.
    int maintenanceEnd = 0;
    bool needsNewApp = false;
    int termsVersion = 1;
    int privacyVersion = 1;
    FIELDS(maintenance, maintenanceEnd, needsNewApp, termsVersion, privacyVersion);
};

// The versions this player last agreed to, with 0 for none.
struct Consent : Object {
    static constexpr auto PartName = "consent";

    int termsVersion = 0;
    int privacyVersion = 0;
    FIELDS(termsVersion, privacyVersion);
};

// The field names double as the keys of the notations in the settings, from which the reply is
// filled.
struct NotationsReply : ResponseBase {
    std::string tos, pp, cr, pm, st;
    FIELDS_AFTER(ResponseBase, tos, pp, cr, pm, st);
};

struct TextReply : ResponseBase {
    std::string body_text;
    FIELDS_AFTER(ResponseBase, body_text);
};

Service& ServiceOf(Request& request) { return request.store.World().Part<Service>(); }

void DescribeAccount(ResponseCheck& reply, const Player& player, const Service& service) {
    const std::string& loginId = player.Part<Credentials>().loginId;
    // A login id settles the account type by itself; the outside login is looked at only without
    // one. If that has no type either, the account counts as temporary and goes by its nickname.
    const AccountType type = loginId.empty() ? player.Part<OutsideLogin>().type : AccountType::Talvora;
    reply.is_regist = 1;
    // Consent to version 1 is outdated once the service moves to 2; an equal or higher version
    // asks nothing.
    reply.is_update_tos = player.Part<Consent>().termsVersion < service.termsVersion;
    reply.is_update_pp = player.Part<Consent>().privacyVersion < service.privacyVersion;
    reply.is_temp_user = type == AccountType::None;
    reply.name = loginId.empty() ? player.profile.nickname : loginId;
    reply.account_type = ToInt(type);
}

Ref<ResponseCheck> CheckVersion(Request& request) {
    const Service& service = ServiceOf(request);
    const auto reply = Make<ResponseCheck>();
    Json addresses;
    for (const auto& [key, path] : Setting::Get().addresses) addresses.Set(key, request.baseUrl + path);
    // Each key in the settings names the reply field that takes its address. This runs before the
    // assignments below, so those win if a key ever shares their field.
    ReadJson(addresses, *reply);
    reply->is_update_app = service.needsNewApp;
    reply->is_m = !service.maintenance.empty();
    reply->m_text = service.maintenance;
    reply->m_e_time = service.maintenanceEnd;
    reply->version_tos = std::to_string(service.termsVersion);
    reply->version_pp = std::to_string(service.privacyVersion);
    // The answer for a sender without an account; DescribeAccount overwrites it for one who has an
    // account.
    reply->account_type = ToInt(AccountType::None);
    const auto player = Credentials::Sender(request);
    if (player) DescribeAccount(*reply, *player, service);
    OutsideLogin::FillAddresses(*reply, request, player);
    return reply;
}

// A device without an account keeps its consent itself, and repeats it once it has one.
Ref<ResponseCheck> Agree(Request& request) {
    const int agreement = request.Int("agree");
    // The range check relies on the enum running without gaps from Terms to Reset: 1 to 4 pass, 0
    // and 5 are refused. A new agreement belongs between those two.
    if (agreement < Terms || agreement > Reset) Refuse(ResponseCode::Input_data_fault, "there is no such agreement");
    if (const auto player = Credentials::Sender(request)) {
        auto& consent = player->Part<Consent>();
        // Stores the version in force rather than a plain yes: agreeing at version 3 stores 3, and
        // a later 4 asks again.
        if (agreement == Terms || agreement == Both) consent.termsVersion = ServiceOf(request).termsVersion;
        if (agreement == Privacy || agreement == Both) consent.privacyVersion = ServiceOf(request).privacyVersion;
        // Back to 0, which is below the service's starting version, so both agreements are asked
        // for again.
        if (agreement == Reset) consent.termsVersion = consent.privacyVersion = 0;
    }
    return CheckVersion(request);
}

Ref<NotationsReply> GetNotations(Request&) {
    const auto reply = Make<NotationsReply>();
    ReadJson(ToJsonValue(Setting::Get().notations), *reply);
    return reply;
}

Ref<TextReply> Notation(const std::string& key) {
    const auto reply = Make<TextReply>();
    // A missing key throws here, so the settings must hold both "tos" and "st".
    reply->body_text = Setting::Get().notations.at(key);
    return reply;
}

Ref<TextReply> GetTerms(Request&) { return Notation("tos"); }
Ref<TextReply> GetSalesTerms(Request&) { return Notation("st"); }

Outgoing NotationPage(Request&, const std::string& key) {
    const auto& notations = Setting::Get().notations;
    // The key comes with the request, unlike the fixed ones above, so an unknown one is answered
    // with 404 instead of an exception.
    if (!notations.contains(key)) return {.status = 404, .body = "not found"};
    return Page("Legal notices", "<p>" + notations.at(key) + "</p>");
}

const Endpoint NotationEndpoint("/legal/", NotationPage);
const Command VersionCheckCommand("sm_version_check.php", CheckVersion);
const Command VersionAgreeCommand("sm_version_agree.php", Agree);
const Command NotationsCommand("sm_get_various_notations.php", GetNotations);
const Command TermsCommand("sm_get_agree_text.php", GetTerms);
const Command SalesTermsCommand("sm_get_sclaw_text.php", GetSalesTerms);

}  // namespace

}  // namespace Server
