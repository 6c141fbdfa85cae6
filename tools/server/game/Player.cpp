#include "server/game/Player.h"

#include "data/master/MarketBuy.h"
#include "data/rules/Utility.h"
#include "server/game/GuildHall.h"
#include "server/game/Masters.h"
#include "server/game/PostBoxState.h"
#include "server/game/Setting.h"
#include "server/game/Social.h"

namespace Server {

namespace {

constexpr int MaxBalance = 999'999'999;

bool IsCurrency(DataType type) { return type != DataType::Farm && type != DataType::Costume; }

[[noreturn]] void RefuseShortage(DataType type) {
    if (type == DataType::Deny) Refuse(ResponseCode::NgDenyShortage, "You do not have enough money.");
    if (type == DataType::Jewel) Refuse(ResponseCode::Ng_jewel_shortage, "You do not have enough gems.");
    Refuse(ResponseCode::NgShortage, "You do not have enough of that.");
}

std::string NewOffersText(int level) {
    std::vector<std::string> names;
    for (const auto& offer : Masters().Markets->Items) {
        // A name stays whole on its line: "Lamp post" split as "Lamp" and "post" read as two things.
        if (offer->OpenCond.farmLevel == level) {
            names.push_back(Strings::Replace(ItemMaster(offer->farmItemId).Info.CommonName(), " ", "\u00A0"));
        }
    }
    return names.empty() ? "" : "Now on sale: " + Strings::Join(names, ", ") + ".";
}

// The level's gifts wait in the post box, which shows what the stand-in holds whenever it opens: a reply that levels
// the player up may be the change log's, which brings no items, so the warehouse would not show them yet.
std::string GiftsText(int level) {
    std::vector<std::string> gifts;
    for (const auto& reward : LevelMaster(level).GetFarmItems) {
        gifts.push_back(fmt::format("{} x{}", ItemMaster(reward->value).Info.CommonName(), reward->quantity));
    }
    // Each line ends in a full stop, as the lines of room below it do.
    return gifts.empty() ? "" : "A gift for the new level waits in your post box: " + Strings::Join(gifts, ", ") + ".";
}

// A level's new AP maximum and room, which nothing else on the screen tells: the AP gauge, the warehouse's count and
// the feed store.
struct Room {
    int ap = 0, warehouse = 0, feed = 0;
};

// Every level says by how much it grew the maximum and room and the total it reached at that level, in one wording,
// also when several are told at once.
std::string RoomText(const std::string& grown, const std::string& total, int before, int after) {
    if (after <= before) return "";
    return fmt::format(fmt::runtime(grown), after - before) + fmt::format(fmt::runtime(total), after) + ".";
}

std::string LevelUpText(int level, Room before, Room after) {
    std::vector<std::string> words;
    for (std::string line :
         {GiftsText(level), RoomText("Your AP maximum rose by {}", ", to {}", before.ap, after.ap),
          RoomText("Your warehouse holds {} more items", ", {} in all", before.warehouse, after.warehouse),
          RoomText("Your feed store holds {} more feed", ", {} in all", before.feed, after.feed)}) {
        if (!line.empty()) words.push_back(std::move(line));
    }
    return Strings::Join(words, "\n");
}

Room RoomOf(const Player& player) { return {player.GaugeMax(GaugeKind::Ap), player.WarehouseMax(), player.FoodMax()}; }

Room MasterRoom(int level) {
    const auto& master = LevelMaster(level);
    return {master.maxAp, master.maxWHStorageSize, master.maxFeedStorageSize};
}

// The player's room at an earlier level: what the levels since then added is taken off, the extensions and the
// guild's bonus stay.
Room RoomAt(const Player& player, int level) {
    const Room now = RoomOf(player), masterNow = MasterRoom(player.profile.level), master = MasterRoom(level);
    return {now.ap - (masterNow.ap - master.ap), now.warehouse - (masterNow.warehouse - master.warehouse),
            now.feed - (masterNow.feed - master.feed)};
}

// The level-ups not yet sent go out with the new one, which names the room they lead to.
void OutdateUntoldLevelUps(const Player& player) {
    for (const auto& notice : player.Part<Outbox>().notices) {
        if (notice->type != NoticeType::LevelUp) continue;
        const int level = Strings::ParseInt(notice->data).value_or(0);
        if (level > 1) notice->text = LevelUpText(level, RoomAt(player, level - 1), RoomAt(player, level));
    }
}

void LevelUp(const Player& player) {
    const Room before = RoomOf(player);
    const int level = ++player.profile.level;
    // As a level reached on the farm does on the device: the AP fills to the new maximum.
    player.SetGauge(GaugeKind::Ap, player.GaugeMax(GaugeKind::Ap));
    const std::string number = std::to_string(level);
    for (const auto& reward : LevelMaster(level).GetFarmItems) {
        if (reward->type == DataType::Farm) {
            PostTo(player, *reward, RestrictRoute::Reward, "Level " + number);
        } else {
            player.Send(*reward, "Level " + number);
        }
    }
    const std::string offers = NewOffersText(level);
    if (!offers.empty()) player.Notify(NoticeType::MarketNew, number, offers);
    OutdateUntoldLevelUps(player);
    player.Notify(NoticeType::LevelUp, number, LevelUpText(level, before, RoomOf(player)));
    // What the level opened is the notice's second line, which its detail shows.
    player.Part<Diary>().Write(Diary::LevelUp, player.request.now, "Level up",
                               "Your farm reached level " + number + "." + (offers.empty() ? "" : "\n" + offers));
}

}  // namespace

int DayOf(int unixTime, int daysLater) {
    DateTime date = DateTime::Local(unixTime).Midnight();
    date.day += daysLater;
    return static_cast<int>(date.LocalToUnix());
}

int WeekOf(int unixTime) { return DayOf(unixTime, -DateTime::Local(unixTime).DayOfWeek()); }

Player Player::Find(Request& request, const std::string& memberId) {
    const auto account = request.store.FindAccount(Strings::ParseInt(memberId).value_or(0));
    if (!account) Refuse(ResponseCode::NgNotFound, "There is no such farmer.");
    return {request, *account};
}

bool Player::IsGuildMateOf(const Player& other) const {
    return !Is(other) && !profile.guild.empty() && profile.guild == other.profile.guild;
}

Gauge& Player::GaugeOf(GaugeKind kind) const {
    Gauge& gauge = kind == GaugeKind::Ap ? profile.ap : kind == GaugeKind::Ep ? profile.ep : profile.bp;
    int secondsLeft = 0;
    Utility::CalcApTimerSv(request.now, GaugeMax(kind), GaugeSpan(kind), gauge.value, secondsLeft, gauge.since);
    return gauge;
}

int Player::GaugeMax(GaugeKind kind) const {
    if (kind == GaugeKind::Ap) return LevelMaster(profile.level).maxAp + profile.apExtend + GuildHall::ApBonusOf(*this);
    return kind == GaugeKind::Ep ? Setting::Get().limits.epMax : Setting::Get().limits.bpMax;
}

int Player::GaugeSpan(GaugeKind kind) {
    const auto& limits = Setting::Get().limits;
    return kind == GaugeKind::Ap ? limits.apSpan : kind == GaugeKind::Ep ? limits.epSpan : limits.bpSpan;
}

void Player::SetGauge(GaugeKind kind, int value) const { GaugeOf(kind).value = std::clamp(value, 0, GaugeMax(kind)); }

void Player::SpendGauge(GaugeKind kind, int amount) const {
    static constexpr std::array Shortages{ResponseCode::Ng_farmap_shortage, ResponseCode::Ng_ep_shortage,
                                          ResponseCode::Ng_bp_shortage};
    const int value = GaugeOf(kind).value;
    if (value < amount)
        Refuse(Shortages.at(ToInt(kind)), fmt::format("You do not have enough {}.", Strings::ToUpper(EnumName(kind))));
    SetGauge(kind, value - amount);
}

void Player::SetExp(int exp) const {
    // Time that has passed counts against the old maximum.
    GaugeOf(GaugeKind::Ap);
    profile.weeklyExp.Add(WeekOf(request.now), exp - profile.exp);
    profile.exp = exp;
    while (Masters().FarmLevels->IsLevelUp(profile.level, exp)) LevelUp(*this);
}

int Player::FoodMax() const { return LevelMaster(profile.level).maxFeedStorageSize + profile.foodExtend; }

int Player::WarehouseMax() const { return LevelMaster(profile.level).maxWHStorageSize + profile.warehouseExtend; }

int& Player::_Balance(DataType type) const {
    switch (type) {
        case DataType::Deny: return profile.deny;
        case DataType::Jewel: return profile.jewel;
        case DataType::Stone: return profile.stone;
        case DataType::FriendShip: return profile.friendship;
        case DataType::GachaTicket: return profile.gachaTicket;
        case DataType::Point: return profile.point;
        case DataType::Evp: return profile.evp;
        case DataType::Rp: return profile.rp;
        default: throw DataError(fmt::format("{} is no currency", EnumName(type)));
    }
}

void Player::Grant(const DataTypeValue& reward, const Occasion& occasion) const {
    if (reward.type == DataType::Farm) {
        AddItem(reward.value, reward.quantity);
    } else if (reward.type == DataType::Costume) {
        AddCostume(reward.value);
    } else if (reward.type == DataType::Exp) {
        SetExp(profile.exp + reward.value);
    } else {
        int& balance = _Balance(reward.type);
        const int amount = std::min(reward.value, MaxBalance - balance);
        balance += amount;
        if (reward.type == DataType::Point && amount > 0) profile.hasHadPoints = true;
        if (reward.type == DataType::Jewel)
            Part<Ledger>().entries.push_back({request.now, amount, occasion.place, occasion.note});
    }
}

void Player::Pay(const DataTypeValue& cost, const Occasion& occasion, UserFarmItemDeletedFlg reason) const {
    const int amount = IsCurrency(cost.type) ? cost.value : cost.quantity;
    if (amount < 0) Refuse(ResponseCode::Input_data_fault, "a cost is negative");
    if (amount == 0) return;
    if (cost.type == DataType::Farm) return _TakeFromWarehouse(cost.value, amount, reason);

    int& balance = _Balance(cost.type);
    if (balance < amount) RefuseShortage(cost.type);
    balance -= amount;
    if (cost.type == DataType::Jewel)
        Part<Ledger>().entries.push_back({request.now, -amount, occasion.place, occasion.note});
}

void Player::Send(const DataTypeValue& reward, const std::string& note, const std::string& giver) const {
    Part<Outbox>().deliveries.push_back({Make<DataTypeValue>(reward.type, reward.quantity, reward.value), note, giver});
}

void Player::DeliverCurrencies() const { _Deliver(false); }

void Player::DeliverAll() const { _Deliver(true); }

void Player::_Deliver(bool withItems) const {
    auto& waiting = Part<Outbox>().deliveries;
    for (const Outbox::Delivery& delivery : std::exchange(waiting, {})) {
        const DataTypeValue& reward = *delivery.reward;
        if (reward.type != DataType::Farm) {
            Grant(reward, {JewelUsePlace::Post, delivery.note});
        } else if (withItems) {
            AddItem(reward.value, reward.quantity, delivery.giver);
        } else {
            waiting.push_back(delivery);
        }
    }
}

void Player::Notify(NoticeType type, const std::string& data, const std::string& text) const {
    auto& outbox = Part<Outbox>();
    const auto notice = outbox.notices.emplace_back(Make<Notice>());
    notice->id = ++outbox.lastNoticeId;
    notice->type = type;
    notice->text = text;
    notice->data = data;
    notice->time = request.now;
}

void Player::TellCount(ResponseBase& reply, NoticeType type, int count) const {
    auto& outbox = Part<Outbox>();
    const auto told = std::ranges::find(outbox.told, type, &Outbox::Told::type);
    if (told != outbox.told.end() && told->count == count) return;
    if (told != outbox.told.end()) {
        told->count = count;
    } else {
        outbox.told.push_back({type, count});
    }
    const auto notice = reply.notices.emplace_back(Make<Notice>());
    notice->id = ++outbox.lastNoticeId;
    notice->type = type;
    notice->data = std::to_string(count);
    notice->time = request.now;
}

void Player::ForgetToldCounts() const { Part<Outbox>().told.clear(); }

}  // namespace Server
