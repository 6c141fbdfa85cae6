#include "server/game/OutsideLogin.h"

#include "platform/net/Url.h"
#include "server/game/Credentials.h"
#include "server/game/Page.h"

namespace Server {

namespace {

struct OutsideService {
    AccountType type;
    std::string ResponseCheck::* address;
};

constexpr std::array Services{
    OutsideService{AccountType::Line, &ResponseCheck::url_line},
    OutsideService{AccountType::Twitter, &ResponseCheck::url_twitter},
    OutsideService{AccountType::Google, &ResponseCheck::url_google},
    OutsideService{AccountType::Facebook, &ResponseCheck::url_fb},
    OutsideService{AccountType::Yahoo, &ResponseCheck::url_yahoo},
    OutsideService{AccountType::Siwa, &ResponseCheck::url_siwa},
};

// A ticket leads to a farm: it is good for one visit, soon after the game was shown it.
constexpr int TicketSeconds = 10 * 60;

// Of the devices without a farm that were shown the services' pages, the newest: a page is for the one it was shown to.
struct DeviceTickets : Object {
    static constexpr auto PartName = "outside_login_tickets";
    static constexpr std::size_t Kept = 64;

    std::vector<std::string> tickets;
    // When each ticket ends; a ticket kept before they ended has ended.
    std::vector<int> ends;
    FIELDS(tickets, ends);

    // Whether it was a live ticket; it is not one any more.
    bool Take(const std::string& ticket, int now) {
        if (ends.size() != tickets.size()) ends.assign(tickets.size(), 0);
        const auto found = std::ranges::find(tickets, ticket);
        if (ticket.empty() || found == tickets.end()) return false;
        const auto at = found - tickets.begin();
        const bool isLive = ends[at] > now;
        tickets.erase(found);
        ends.erase(ends.begin() + at);
        return isLive;
    }
    void Give(const std::string& ticket, int now) {
        if (ends.size() != tickets.size()) ends.assign(tickets.size(), 0);
        tickets.push_back(ticket);
        ends.push_back(now + TicketSeconds);
        if (tickets.size() <= Kept) return;
        tickets.erase(tickets.begin(), tickets.end() - Kept);
        ends.erase(ends.begin(), ends.end() - Kept);
    }
};

std::string LookupOf(AccountType type) { return fmt::format("outside login {}", ToInt(type)); }

// A page without a ticket that the stand-in gave out would hand anyone the linked farm.
Player FarmOf(Request& request, AccountType type, const std::string& ticket) {
    auto holder = Credentials::Find(request, &Credentials::signInTicket, ticket);
    if (holder) {
        auto& credentials = holder->Part<Credentials>();
        if (credentials.signInTicketEnds <= request.now) holder.reset();
        credentials.signInTicket.clear();
    }
    const bool isDevice = request.store.World().Part<DeviceTickets>().Take(ticket, request.now);
    if (!holder && !isDevice) Refuse(ResponseCode::Input_data_fault, "this page has expired");
    if (const auto linked = request.store.FindByLookup(LookupOf(type))) return Player(request, *linked);
    const Player player = holder ? *holder : Credentials::NewPlayer(request);
    player.Part<OutsideLogin>().type = type;
    return player;
}

// The rest of the path is "SERVICE/TICKET".
Outgoing SignInPage(Request& request, const std::string& rest) {
    const auto parts = Strings::Split(rest, '/');
    if (parts.size() != 2) Refuse(ResponseCode::Input_data_fault, "there is no such page");
    const auto type = ParseEnum<AccountType>(parts.at(0));
    if (!type || std::ranges::count(Services, *type, &OutsideService::type) == 0)
        Refuse(ResponseCode::Input_data_fault, "there is no such service");

    Json answer;
    answer.Set("account", ToJsonValue(Credentials::Identity(FarmOf(request, *type, parts.at(1)))));
    return Page("Sign in", fmt::format("<p>This page stands in for an outside service, and has signed you in.</p>"
                                       R"(<p><a class="button" href="mrlapp://?q={}">Back to Mirrel</a></p>)",
                                       Url::Escape(answer.Dump())));
}

const Endpoint SignInEndpoint("/signin/", SignInPage);

}  // namespace

std::vector<std::string> OutsideLogin::Lookups(const OutsideLogin& login) {
    if (login.type == AccountType::None) return {};
    return {LookupOf(login.type)};
}

void OutsideLogin::FillAddresses(ResponseCheck& reply, Request& request, const std::optional<Player>& player) {
    std::string ticket = Credentials::NewSecret();
    if (player) {
        // One live ticket at a time, so that the page shown a moment ago still works.
        auto& credentials = player->Part<Credentials>();
        if (credentials.signInTicket.empty() || credentials.signInTicketEnds <= request.now) {
            credentials.signInTicket = ticket;
            credentials.signInTicketEnds = request.now + TicketSeconds;
        }
        ticket = credentials.signInTicket;
    } else {
        request.store.World().Part<DeviceTickets>().Give(ticket, request.now);
    }
    for (const auto& service : Services)
        reply.*service.address = fmt::format("{}signin/{}/{}", request.baseUrl, EnumName(service.type), ticket);
}

}  // namespace Server
