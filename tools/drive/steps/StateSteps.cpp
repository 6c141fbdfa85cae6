// Whether what the game holds is what it should hold: its account after a restart, and its books after a flush.

#include "api/ActionUpdate.h"
#include "api/MirrelActionBase.h"
#include "core/GameManager.h"
#include "core/scenes/SceneInit.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"
#include "drive/Journey.h"
#include "platform/net/Http.h"

namespace Drive {

namespace {

using namespace MrlApp;
using Locate = Types::UserFarmItemLocate;

// Waits until the save is read, then compares its fingerprint with the one an earlier life left in
// the progress. Without an earlier one the step fails rather than passes.
void SameAccount(Journey& journey, Arguments&) {
    journey.Await([] { return Journey::AccountFingerprint().empty() ? "the game has not read its save" : ""; });
    const std::string known = journey.progress.account;
    if (known.empty()) throw Failure("no earlier life has left an account to compare with");
    const std::string now = Journey::AccountFingerprint();
    // The first word is the public id; the rest stands for the keys, which are never shown.
    const auto shown = [](const std::string& account) { return Strings::Split(account, ' ').at(0); };
    if (now != known) {
        // If the ids are the same but the rest differs, the message would name one account twice,
        // so it adds "with other keys".
        throw Failure(fmt::format("the save holds the account {}, not {} as the last life did{}", shown(now),
                                  shown(known), shown(now) == shown(known) ? ", with other keys" : ""));
    }
}

// What the books compare of an item. Only an item on a farm has a place; elsewhere it keeps its last one.
struct Holding {
    int farmItemId = 0;
    Locate locate = Locate::Unknown;
    int quantity = 0;
    int x = 0, y = 0;

    // Off the farm, x and y stay 0 whatever was passed, so that the defaulted comparison ignores
    // an old place: 3,4 on one side and 7,8 on the other are then equal.
    Holding(int farmItemId, Locate locate, int quantity, int x, int y)
        : farmItemId(farmItemId), locate(locate), quantity(quantity) {
        // IsPlaced reads the member, which the initializer list has already set.
        if (IsPlaced()) this->x = x, this->y = y;
    }

    bool IsPlaced() const { return locate == Locate::Farm || locate == Locate::Farm2; }
    bool operator==(const Holding&) const = default;
    std::string Describe() const {
        const std::string where = IsPlaced() ? fmt::format(" at {},{}", x, y) : "";
        return fmt::format("{} x{} in {}{}", farmItemId, quantity, EnumName(locate), where);
    }
};

using Holdings = OrderedMap<int, Holding>;

// Keyed by assetId, as ServerHoldings is, so that the two can be matched item by item.
Holdings ClientHoldings() {
    Holdings holdings;
    for (const auto& item : GameManager::UserData->Farm->GetAllItems()) {
        holdings.TryAdd(item->assetId, Holding(item->farmItemId, item->locate, item->quantity, item->posX, item->posY));
    }
    return holdings;
}

// The server may give the place as a name or as a number. An unknown name becomes Unknown, while a
// number is cast as it is.
Locate LocateOf(const Json& value) {
    if (value.IsString()) return ParseEnum<Locate>(value.AsString()).value_or(Locate::Unknown);
    return static_cast<Locate>(value.AsInteger());
}

Holdings ServerHoldings(Journey& journey) {
    Holdings holdings;
    const Json items = Json::Parse(journey.AskServer("get inventory.items"));
    for (const Json& item : items.Items()) {
        const auto number = [&item](const char* key) { return static_cast<int>(item[key].AsInteger()); };
        holdings.TryAdd(number("assetId"), Holding(number("farmItemId"), LocateOf(item["locate"]), number("quantity"),
                                                   number("x"), number("y")));
    }
    return holdings;
}

// Gathers every mismatch instead of stopping at the first, so that one failure shows them all. An
// empty list means that both sides agree.
std::vector<std::string> Differences(Journey& journey) {
    std::vector<std::string> differences;
    const Types::UserProfile& profile = *GameManager::UserData->Profile;
    for (const auto& [name, client] : {std::pair{"deny", profile.deny}, std::pair{"jewel", profile.jewel}}) {
        const std::string server = Strings::Trim(journey.AskServer(fmt::format("get profile.{}", name)));
        // Compared as text, so the server must write a plain whole number: "100" equals 100,
        // "100.0" does not.
        if (server != std::to_string(client))
            differences.push_back(fmt::format("{}: the game has {}, the server {}", name, client, server));
    }

    // The server keeps under "stone" what the game calls guildTicket.
    const std::string tickets = Strings::Trim(journey.AskServer("get profile.stone"));
    if (tickets != std::to_string(profile.guildTicket))
        differences.push_back(
            fmt::format("guild tickets: the game has {}, the server {}", profile.guildTicket, tickets));
    // Whether the player is in a guild: the game's screens follow this.
    const std::string joined = Strings::Trim(journey.AskServer("get profile.guildJoinTime"));
    // No answer, "0" and "null" all mean that no guild was joined; any other time means that one
    // was.
    const bool isServerInGuild = !joined.empty() && joined != "0" && joined != "null";
    if (isServerInGuild != profile.IsInGuild()) {
        differences.push_back(fmt::format("guild: the game is {}in one, the server {}in one",
                                          profile.IsInGuild() ? "" : "not ", isServerInGuild ? "" : "not "));
    }

    const Holdings client = ClientHoldings();
    const Holdings server = ServerHoldings(journey);
    // This pass finds items that differ or that the server lacks; the next one reports only those
    // the game lacks, so no item is listed twice.
    for (const auto& [id, held] : client) {
        const Holding* kept = server.Find(id);
        if (!kept) {
            differences.push_back(fmt::format("item {}: the game has {}, the server nothing", id, held.Describe()));
        } else if (!(*kept == held)) {
            differences.push_back(
                fmt::format("item {}: the game has {}, the server {}", id, held.Describe(), kept->Describe()));
        }
    }
    for (const auto& [id, kept] : server) {
        if (!client.contains(id))
            differences.push_back(fmt::format("item {}: the game has nothing, the server {}", id, kept.Describe()));
    }
    return differences;
}

// An action's reply may have come back, with the action still applying it.
std::string Unsettled() {
    // Comes first because the checks after it reach into UserData, which needs the player's state
    // to be loaded.
    if (!Scenes::Init::SceneInit::IsInitialize) return "the game has not loaded the player's state";
    if (Http::ActiveCount() > 0 || GameManager::UserData->Send->IsRequested || Parts::MirrelActionBase::UnderWay() > 0)
        return "a request is under way";
    return {};
}

// The game sends its changes late, so the books can only be compared after a flush: wait for
// quiet, send the log, wait for quiet again, then compare.
void MatchesServer(Journey& journey, Arguments&) {
    journey.Await(Unsettled);
    const auto flush = Make<Parts::ActionUpdateUser>();
    const auto operation = flush->ASyncExecute();
    journey.Await([&] { return operation->IsDone() ? "" : "the change log is still being sent"; });
    // A missing result counts as a failure, just as one that is not OK; only the latter has a
    // message of its own to show.
    if (const auto result = flush->GetASyncResult(operation); !result || !result->IsOk())
        throw Failure("the change log could not be sent: " + (result ? result->Message : "no result"));
    // What a last tap began while the log was on its way, such as a dialog that closes first and then sends.
    journey.Await(Unsettled);

    const std::vector<std::string> differences = Differences(journey);
    if (!differences.empty()) {
        throw Failure(fmt::format("the game and the server disagree:\n  {}", Strings::Join(differences, "\n  ")));
    }
}

void SetLatency(Journey& journey, Arguments& arguments) {
    // Rounded, and raised to at least 1: both 0 and 0.4 give one frame. The value is kept in the
    // progress as well as handed to Http.
    journey.progress.transferFrames = std::max(1, RoundToInt(arguments.Number()));
    Http::SetLockstep(journey.progress.transferFrames);
}

void SlowFrames(Journey& journey, Arguments& arguments) {
    const int steps = RoundToInt(arguments.Number());
    // Too small a number is refused here, not raised as in SetLatency: 0.4 rounds to 0 and throws,
    // 0.6 rounds to 1 and passes.
    if (steps < 1) throw std::invalid_argument("slow-frames wants a number of steps, 1 or more");
    journey.stepsPerFrame = steps;
}

const StepDefinition Steps[] = {
    {"same-account", SameAccount},
    {"matches-server", MatchesServer},
    {"latency FRAMES", SetLatency},
    {"slow-frames STEPS", SlowFrames},
};

}  // namespace

}  // namespace Drive
