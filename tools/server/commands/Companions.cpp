// Companions move between the farms and the deposit, stand in parties, take names and are sold.

#include "data/enums/OtomoEnums.h"
#include "data/master/FarmItem.h"
#include "data/response/OtomoReplies.h"
#include "data/user/UserFarmItem.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"
#include "server/game/StoreRoom.h"

namespace Server {

namespace {

using Locate = UserFarmItemLocate;

// Counted in decoded characters, not bytes: sixteen kana pass although they take 48 bytes in
// UTF-8.
constexpr int NameMaxLength = 16;

// One destination serves the whole request; each body brings only its own place and direction
// there.
struct Relocation : Object {
    struct Body {
        int asset_id = 0;
        std::int16_t x = 0;
        std::int16_t y = 0;
        std::uint8_t d = 0;
        FIELDS(asset_id, x, y, d);
    };

    Locate locate{};
    std::vector<Body> materials;
    FIELDS(locate, materials);
};

// Decides both where a companion may go and where it may be taken from. The second farm counts
// only for a player who holds the sub land; Farm3 to Farm5 are refused here, although IsOnAFarm
// accepts them.
bool HousesCompanions(const Player& player, Locate locate) {
    if (locate == Locate::Farm2) return player.Part<Land>().Find(FarmNo::Sub) != nullptr;
    return locate == Locate::Farm || locate == Locate::Deposit;
}

// Expects a destination that ChangeLocate has already checked, and itself checks the place the
// companion leaves. The asset id finds the item, and the item's object id finds the companion
// record, so an item of another sort is refused.
void Relocate(const Player& player, Locate locate, const Relocation::Body& body) {
    const auto item = player.FindItem(body.asset_id);
    const auto companion = item ? player.FindCompanion(item->objectId) : nullptr;
    if (!companion || !HousesCompanions(player, item->locate))
        Refuse(ResponseCode::NgRequestInvalid, "That companion is not here.");

    // In the deposit a companion has no position, so whatever coordinates the client sent are
    // replaced by zeros.
    const Relocation::Body place = locate == Locate::Deposit ? Relocation::Body{} : body;
    item->locate = locate;
    item->x = place.x;
    item->y = place.y;
    item->dir = place.d;
    // The companion record repeats the item's location as a byte. Both must change together, or
    // the two records disagree about where it lives.
    companion->locate = static_cast<std::uint8_t>(locate);
    player.MarkChanged(item);
}

Ref<ResponseOtomoChangeLocate> ChangeLocate(Request& request) {
    const Player player(request);
    const auto relocation = request.Record<Relocation>("pick");
    if (!HousesCompanions(player, relocation->locate))
        Refuse(ResponseCode::NgRequestInvalid, "Companions cannot live there.");
    // The moves come before the count of the deposit below, so that count already includes them.
    // With room for 10 and 9 inside, moving in two gives 11 and is refused. Sending a companion
    // that is already there adds nothing.
    for (const auto& body : relocation->materials) Relocate(player, relocation->locate, body);

    const auto reply = Make<ResponseOtomoChangeLocate>();
    // Built before the check for room, because the limit of the deposit is read from this profile.
    reply->user_profile = Replies::UserProfile(player);
    if (relocation->locate == Locate::Deposit &&
        CountOf(player.ItemsAt(Locate::Deposit)) > reply->user_profile->otomo_store_max)
        Refuse(ResponseCode::NgOtomoStoreFull, "There is no room for another companion.");
    reply->update_data = Replies::ItemChanges(player);
    return reply;
}

// The range test relies on Farm2 to Farm5 being consecutive in the enum; Farm is compared on its
// own. Unlike HousesCompanions, it doesn't ask whether the player holds the land.
bool IsOnAFarm(Locate locate) { return locate == Locate::Farm || (locate >= Locate::Farm2 && locate <= Locate::Farm5); }

// The body of one of the player's companions, or a refusal.
Ref<OwnedItem> BodyOf(const Player& player, int assetId) {
    const auto item = player.FindItem(assetId);
    // Refuse doesn't return, so callers may use the item, and the companion behind its object id,
    // without testing for null again.
    if (!item || !player.FindCompanion(item->objectId))
        Refuse(ResponseCode::NgRequestInvalid, "You have no such companion.");
    return item;
}

// Only the parties sent change, and each of them whole.
void Reform(const Player& player, const std::vector<Ref<OtomoDeck>>& parties, std::vector<Ref<OtomoDeck>>& held) {
    for (const auto& party : parties) {
        // Parties are matched by number within the one list given, which is why Edit calls this
        // once for the normal parties and once for the raid parties.
        const auto target = Master::Lookup::First(held, &OtomoDeck::deck_no, party->deck_no);
        if (!target) Refuse(ResponseCode::NgRequestInvalid, "There is no such party.");
        // Starts empty for each party, so a companion may stand in several parties but not twice
        // in the same one.
        std::vector<int> members;
        for (const auto& unit : party->decks) {
            // Places count from 1 in the request and from 0 in the vector: place 3 is written to
            // decks.at(2). Checking the range here keeps at() from throwing below.
            if (unit->no < 1 || unit->no > CountOf(target->decks))
                Refuse(ResponseCode::NgRequestInvalid, "That party has no such place.");
            // An object id of 0 means an empty place. It skips the checks on companions, and any
            // number of places may be empty, but the loop below still writes it and so clears the
            // place.
            if (unit->object_id == 0) continue;
            // A unit names its companion by object id while items are found by asset id, so the
            // companion record is the bridge to the item that knows the location.
            const auto companion = player.FindCompanion(unit->object_id);
            const auto body = companion ? player.FindItem(companion->asset_id) : nullptr;
            if (!body || !IsOnAFarm(body->locate))
                Refuse(ResponseCode::NgRequestInvalid, "That companion cannot join a party.");
            if (std::ranges::find(members, unit->object_id) != members.end())
                Refuse(ResponseCode::NgRequestInvalid, "A companion stands in a party only once.");
            members.push_back(unit->object_id);
        }
        // Written only after every unit of this party has passed, so a refused party isn't left
        // half changed.
        for (const auto& unit : party->decks) target->decks.at(unit->no - 1)->object_id = unit->object_id;
    }
}

Ref<ResponseOtomoBase> Edit(Request& request) {
    const Player player(request);
    const auto parties = request.Record<UserOtomoDecks>("edit");
    // Reform writes straight into these lists, so nothing has to be stored back afterwards.
    const auto& held = player.Decks();
    Reform(player, parties->normals, held->normals);
    Reform(player, parties->raids, held->raids);
    const auto reply = Make<ResponseOtomoBase>();
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

// The target is the asset id of the companion's item, not its object id.
struct Renaming : Object {
    int target = 0;
    std::string name;
    FIELDS(target, name);
};

// An empty name brings back the kind's own.
Ref<ResponseOtomoChangeName> ChangeName(Request& request) {
    const Player player(request);
    const auto renaming = request.Record<Renaming>("name_change");
    const auto body = BodyOf(player, renaming->target);
    // Whether a name may change is a property of the kind, read from the item tables, and so the
    // same for all its companions.
    if (!ItemMaster(body->farmItemId).Info.isAbleNameChange)
        Refuse(ResponseCode::NgRequestInvalid, "That companion keeps its name.");
    const auto letters = Utf8::Decode(renaming->name);
    if (CountOf(letters) > NameMaxLength)
        Refuse(ResponseCode::NgTextLong, fmt::format("A name has at most {} characters.", NameMaxLength));
    // Control characters lie below the space. U+FFFD is the usual replacement for bytes that don't
    // decode, so broken UTF-8 is refused along with the character itself. An empty name has no
    // letters to fail on and passes.
    if (std::ranges::any_of(letters, [](char32_t letter) { return letter < U' ' || letter == U'\uFFFD'; }))
        Refuse(ResponseCode::NgTextNotPrint, "Some of those characters cannot be used.");

    const auto companion = player.FindCompanion(body->objectId);
    const auto reply = Make<ResponseOtomoChangeName>();
    reply->changes = Make<ResponseOtomoChangeName::NameChange>();
    // Stores the new name and hands back the old one in a single step; after a plain assignment
    // the old name would be lost to the reply.
    reply->changes->before = std::exchange(companion->otomo_name, renaming->name);
    reply->changes->after = renaming->name;
    companion->update_time = request.now;
    reply->after_otomo = companion;
    reply->user_profile = Replies::UserProfile(player);
    return reply;
}

// The add_deny field is the total the client worked out. Sell compares it with its own sum and
// never pays by it.
struct Sale : Object {
    struct Entry {
        int asset_id = 0;
        int quantity = 0;
        FIELDS(asset_id, quantity);
    };

    int add_deny = 0;
    std::vector<Entry> materials;
    FIELDS(add_deny, materials);
};

// The price is the server's: half the kind's price for each level, rounded up. A client that counts otherwise
// has stale data, and sells nothing.
Ref<ResponseOtomoSelling> Sell(Request& request) {
    const Player player(request);
    const auto sale = request.Record<Sale>("selling");
    // Without this an empty list with a price of 0 would match the server's sum and count as a
    // sale.
    if (sale->materials.empty()) Refuse(ResponseCode::NgRequestInvalid, "Nothing is for sale.");
    int price = 0;
    OwnedItems sold;
    for (const auto& entry : sale->materials) {
        const auto body = BodyOf(player, entry.asset_id);
        // Each entry adds to the price, so a companion listed twice would be paid for twice.
        if (std::ranges::find(sold, body) != sold.end())
            Refuse(ResponseCode::NgRequestInvalid, "A companion is sold once.");
        const int level = player.FindCompanion(body->objectId)->lvl_cur;
        price += UserFarmItem::calcAddDeny(ItemMaster(body->farmItemId).Market.addDeny, level);
        sold.push_back(body);
    }
    // Up to here the request has only been checked and summed. Removing and paying start after the
    // totals agree, so a refusal costs the player nothing.
    if (price != sale->add_deny) Refuse(ResponseCode::NgRequestInvalid, "The price has changed.");
    for (const auto& body : sold) player.RemoveItem(body, UserFarmItemDeletedFlg::MarketSell);
    // For a currency the amount goes in the value, the last of the three, and the quantity stays
    // 1.
    player.Grant({DataType::Deny, 1, price});

    const auto reply = Make<ResponseOtomoSelling>();
    reply->user_profile = Replies::UserProfile(player);
    reply->now_deny = player.profile.deny;
    reply->update_data = Replies::ItemChanges(player);
    return reply;
}

// Only lists the extensions on offer; nothing is bought here.
Ref<ResponseOtomoDepositExtend> DepositOffers(Request& request) {
    const Player player(request);
    const auto reply = Make<ResponseOtomoDepositExtend>();
    reply->extend_info = StoreRoom::OtomoStore(player).Offers();
    return reply;
}

// "lodge ITEM LEVEL [RANK [X Y]]": a companion at that level, in the deposit, or on the main farm at X and Y.
void Lodge(Request& request, const std::vector<std::string>& words) {
    const Player player(request);
    // A missing word gives the fallback, but a word that is present and no number is an error.
    // Words count from 0 here and from 1 in the message.
    const auto number = [&](std::size_t at, int fallback) {
        const auto parsed = at < words.size() ? Strings::ParseInt(words[at]) : std::optional<int>(fallback);
        if (!parsed) throw DataError(fmt::format("argument {} must be a number", at + 1));
        return *parsed;
    };
    // X and Y count only as a pair. "lodge 70 5" makes a companion at level 5 and rank 0 in the
    // deposit; "lodge 70 5 0 12 8" puts it on the farm at 12, 8.
    const bool isOnFarm = words.size() >= 5;
    const auto body =
        player.PlaceItem(number(0, 0), isOnFarm ? Locate::Farm : Locate::Deposit, {number(3, 0), number(4, 0), 0});
    const auto companion = player.FindCompanion(body->objectId);
    if (!companion) throw DataError(fmt::format("item {} is no companion", number(0, 0)));
    player.RaiseCompanion(companion, number(1, 1), number(2, 0));
}

// The first companion of that item on the main farm, for the lines below.
Ref<Companion> LodgedCompanion(const Player& player, int farmItemId, const std::vector<int>& taken = {}) {
    // Goes through the farm in the order ItemsAt gives and passes over the object ids in "taken",
    // so asking twice for one item finds two different companions. It throws rather than return
    // null.
    for (const auto& item : player.ItemsAt(Locate::Farm)) {
        if (item->farmItemId != farmItemId || std::ranges::find(taken, item->objectId) != taken.end()) continue;
        if (const auto companion = player.FindCompanion(item->objectId)) return companion;
    }
    throw DataError(fmt::format("no companion of item {} lives on the main farm", farmItemId));
}

// "party DECK ITEM...": the companions of those items on the main farm fill that party's places in order; the
// places after them stay empty.
void SetParty(Request& request, const std::vector<std::string>& words) {
    const Player player(request);
    const auto deckNo = words.empty() ? std::nullopt : Strings::ParseInt(words[0]);
    // Raid parties have the higher numbers, from Raid1 on, so the number alone picks the list to
    // search.
    const bool isRaid = deckNo && *deckNo >= ToInt(OtomoDeckNoType::Raid1);
    const auto& decks = isRaid ? player.Decks()->raids : player.Decks()->normals;
    const auto deck =
        deckNo ? Master::Lookup::First(decks, &OtomoDeck::deck_no, static_cast<std::uint8_t>(*deckNo)) : nullptr;
    if (!deck) throw DataError("argument 1 must be a party's number");
    // At least one word is certain here, since a missing number has already thrown above.
    // Otherwise the unsigned subtraction would wrap round.
    if (words.size() - 1 > deck->decks.size()) throw DataError("the party has fewer places");
    // All companions are found before a place is written, so one that is missing leaves the party
    // as it was.
    std::vector<int> members;
    for (std::size_t at = 1; at < words.size(); ++at) {
        const auto item = Strings::ParseInt(words[at]);
        if (!item) throw DataError(fmt::format("argument {} must be a number", at + 1));
        members.push_back(LodgedCompanion(player, *item, members)->object_id);
    }
    // Goes through all the places, not just the members: with two members and three places, the
    // third gets 0 and loses whoever stood there.
    for (std::size_t place = 0; place < deck->decks.size(); ++place)
        deck->decks[place]->object_id = place < members.size() ? members[place] : 0;
}

// "hurt ITEM HP": the first companion of that item on the main farm has only so much HP left; "hurt all HP": every
// companion there, of whom there may be none.
void Hurt(Request& request, const std::vector<std::string>& words) {
    const Player player(request);
    // A third word "fallen" leaves them weak, as a lost battle does.
    const bool isFallen = words.size() == 3 && words[2] == "fallen";
    // Words may be read only when this holds. Any other shape leaves item and hp empty and ends in
    // the one error below.
    const bool isShaped = words.size() == 2 || isFallen;
    const bool isAll = isShaped && words[0] == "all";
    const auto item = isShaped && !isAll ? Strings::ParseInt(words[0]) : std::nullopt;
    const auto hp = isShaped ? Strings::ParseInt(words[1]) : std::nullopt;
    if ((!item && !isAll) || !hp || *hp < 0)
        throw DataError("hurt wants an item or all, the HP left, and maybe fallen");
    std::vector<Ref<Companion>> hurt;
    if (isAll) {
        for (const auto& it : player.ItemsAt(Locate::Farm)) {
            if (const auto companion = player.FindCompanion(it->objectId)) hurt.push_back(companion);
        }
    } else {
        hurt.push_back(LodgedCompanion(player, *item));
    }
    for (const auto& companion : hurt) {
        // HP can only fall: a companion with 40 left keeps 40 when told 100. An HP of 0 is
        // allowed.
        companion->vit_cur = std::min(companion->vit_cur, *hp);
        if (isFallen) companion->condition_state = ToInt(OtomoCondition::Weak);
    }
}

// "clear-deposit": the deposit empties, and its companions are gone.
void ClearDeposit(Request& request, const std::vector<std::string>&) {
    const Player player(request);
    for (const auto& item : player.ItemsAt(Locate::Deposit))
        player.TakeItem(item, item->quantity, UserFarmItemDeletedFlg::Manager);
}

// These constants tie each name to its function; a new action or command needs its own line here
// to be reached.
const SetUpAction LodgeAction("lodge", Lodge);
const SetUpAction ClearDepositAction("clear-deposit", ClearDeposit);
const SetUpAction PartyAction("party", SetParty);
const SetUpAction HurtAction("hurt", Hurt);
const Command ChangeLocateCommand("sm_otomo_change_locate.php", ChangeLocate);
const Command EditCommand("sm_otomo_edit.php", Edit);
const Command ChangeNameCommand("sm_otomo_change_name.php", ChangeName);
const Command SellCommand("sm_otomo_sell.php", Sell);
const Command DepositExtendCommand("sm_otomo_deposit_extend.php", DepositOffers);

}  // namespace

}  // namespace Server
