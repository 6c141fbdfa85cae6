#pragma once

#include "server/game/PlayerState.h"

namespace Server {

NAMED_ENUM(GaugeKind, int, Ap, Ep, Bp);

// For the ledger, when a reward or a cost is premium currency.
struct Occasion {
    JewelUsePlace place = JewelUsePlace::Manage;
    std::string note{};
};

struct Cell {
    int x = 0;
    int y = 0;
    int d = 0;
    FIELDS(x, y, d);
};

// The rules on one player's state, for the length of one command. What cannot be done refuses the command.
// A cheap view: any number of them may stand for the same account.
class Player {
public:
    // The one who is signed in.
    explicit Player(Request& request) : Player(request, request.Player()) {}
    Player(Request& request, Account account) : request(request), account(account), profile(Part<Profile>()) {}
    // Refuses a member id that is nobody's.
    static Player Find(Request& request, const std::string& memberId);

    template <class T>
    T& Part() const {
        return account.Part<T>();
    }
    std::string MemberId() const { return std::to_string(account.Id()); }
    bool Is(const Player& other) const { return account.Id() == other.account.Id(); }
    bool IsGuildMateOf(const Player& other) const;

    // ---- Gauges, level and limits

    // With the points that time has added.
    Gauge& GaugeOf(GaugeKind kind) const;
    int GaugeMax(GaugeKind kind) const;
    // Seconds a point.
    static int GaugeSpan(GaugeKind kind);
    // Cut to what the gauge can hold.
    void SetGauge(GaugeKind kind, int value) const;
    void SpendGauge(GaugeKind kind, int amount) const;
    // Each level that this reaches gives a notice and sends its rewards.
    void SetExp(int exp) const;
    int FoodMax() const;
    int WarehouseMax() const;
    int WarehouseCount() const;

    // ---- Rewards and costs. An amount of currency is `value`; of items, `quantity`.

    // At once, even into a full warehouse: for a reply that tells the client of the result.
    void Grant(const DataTypeValue& reward, const Occasion& occasion = {}) const;
    // Items are taken from the warehouse.
    void Pay(const DataTypeValue& cost, const Occasion& occasion = {JewelUsePlace::OutgoOther},
             UserFarmItemDeletedFlg reason = UserFarmItemDeletedFlg::ItemUse) const;
    // The change log states balances and quantities outright, and so would undo a reward that the client has not
    // heard of. What is sent therefore waits until a command delivers it, after the log's rows and before its reply.
    void Send(const DataTypeValue& reward, const std::string& note = {}, const std::string& giver = {}) const;
    // For a reply with the profile, and for one with the changed items too.
    void DeliverCurrencies() const;
    void DeliverAll() const;
    // Goes out with the player's next reply.
    void Notify(NoticeType type, const std::string& data = {}, const std::string& text = {}) const;
    // A count that the farm shows on one of its buttons, in this reply, unless the farm has been told it already.
    void TellCount(ResponseBase& reply, NoticeType type, int count) const;
    // The farm's buttons start again from nothing, as when the farm is entered.
    void ForgetToldCounts() const;

    // ---- Items

    // Null when there is none.
    Ref<OwnedItem> FindItem(int assetId) const;
    Ref<OwnedItem> Item(int assetId, UserFarmItemLocate locate) const;
    OwnedItems ItemsAt(UserFarmItemLocate locate) const;
    int CountInWarehouse(int farmItemId) const;
    // Held anywhere now, or ever had by the album's count: nothing new to the player.
    bool Knows(int farmItemId) const;
    void RequireRoom(int farmItemId, int quantity) const;

    // These keep stacks, expiry, companions and the album. AddItem gives the stack, or else each new item.
    OwnedItems AddItem(int farmItemId, int quantity, const std::string& giver = {}) const;
    Ref<OwnedItem> PlaceItem(int farmItemId, UserFarmItemLocate locate, Cell cell) const;
    void TakeItem(const Ref<OwnedItem>& item, int quantity, UserFarmItemDeletedFlg reason) const;

    // These leave the album alone, as the change log has rows of its own for it. InsertItem makes a bare item under
    // a new id; RemoveItem takes its companion along.
    Ref<OwnedItem> InsertItem(int farmItemId, UserFarmItemLocate locate) const;
    void RemoveItem(const Ref<OwnedItem>& item, UserFarmItemDeletedFlg reason) const;
    // After changing an item's fields.
    void MarkChanged(const Ref<OwnedItem>& item) const;
    // Removed ones included.
    OwnedItems ChangedItems() const { return Part<Inventory>().changed.Values(); }

    // ---- Companions, costumes and quests

    // Null when there is none.
    Ref<Companion> FindCompanion(int objectId) const;
    // At its start values, in place of the one that the body may have.
    Ref<Companion> AddCompanion(const Ref<OwnedItem>& body, int exploreItemId) const;
    // Brings it to that level and rank, with the figures that the client's rules give them.
    void RaiseCompanion(const Ref<Companion>& companion, int level, int rank) const;
    void RemoveCompanion(const Ref<OwnedItem>& body) const;
    // Five parties of each kind, of three and five slots, in number order. Those missing are added empty.
    const Ref<UserOtomoDecks>& Decks() const;
    // Gives its closet id. A costume is owned only once.
    int AddCostume(int costumeId) const;
    // Over what is already worn.
    void Wear(int closetId, int color) const;
    void StartQuest(int questId) const;

    Request& request;
    const Account account;
    Profile& profile;

private:
    int& _Balance(DataType type) const;
    void _TakeFromWarehouse(int farmItemId, int quantity, UserFarmItemDeletedFlg reason) const;
    void _Deliver(bool withItems) const;
    Ref<OwnedItem> _NewItem(int farmItemId, UserFarmItemLocate locate) const;
    void _CountInAlbum(AlbumType type, int id, int change) const;
};

// The start of the day, or the week, that holds this moment.
int DayOf(int unixTime, int daysLater = 0);
int WeekOf(int unixTime);

}  // namespace Server
