/*
 * Builds the record of one local change and turns it into up to three sets of columns: farm item,
 * companion and profile. The constructors with arguments go through SetDefault, which clears the
 * optional fields, so callers fill in what changed afterwards. The GetSendData methods then read
 * the record without altering it, and an empty result means that there is no row to send.
 * ResolveFarmItemId alone looks outside the record, at the player's farm in DataStore.
 */
#include "data/UpdateFarmItem.h"

#include "data/DataStore.h"
#include "data/rules/Utility.h"
#include "data/user/UserData.h"
#include "data/user/UserFarm.h"

namespace MrlApp::Types {

namespace {

using Locate = UserFarmItemLocate;
using ResultType = ActionFarmItemResultType;

// Unknown keeps deleted_flg out of the row; None is a known value and would be sent as 0.
constexpr auto NoDeletion = UserFarmItemDeletedFlg::Unknown;

// A value of the profile: the change, the value after it, and the column that carries the latter.
struct ProfileColumn {
    std::optional<int> UpdateFarmItem::* change;
    std::optional<int> UpdateFarmItem::* after;
    const char* name;
};

// SetDefault clears these pairs and GetSendDataUser sends them, both by walking this table, so a
// pair entered here gets both. The order here is the order of the columns in the row.
constexpr ProfileColumn ProfileColumns[] = {
    {&UpdateFarmItem::addAp, &UpdateFarmItem::ap, "farm_ap_cur"},
    {&UpdateFarmItem::addEp, &UpdateFarmItem::ep, "explore_ap_cur"},
    {&UpdateFarmItem::addBp, &UpdateFarmItem::bp, "bp_cur"},
    {&UpdateFarmItem::addExp, &UpdateFarmItem::exp, "farm_exp"},
    {&UpdateFarmItem::addEvp, &UpdateFarmItem::evp, "event_point"},
    {&UpdateFarmItem::addRp, &UpdateFarmItem::rp, "raid_point"},
    {&UpdateFarmItem::addDeny, &UpdateFarmItem::deny, "deny_balance"},
    {&UpdateFarmItem::addGuildTicket, &UpdateFarmItem::guildTicket, "stone_balance"},
    {&UpdateFarmItem::addPiyometal, &UpdateFarmItem::piyometal, "fpts_balance"},
    {&UpdateFarmItem::addGachaTicket, &UpdateFarmItem::gachaTicket, "gacha_ticket_balance"},
    {&UpdateFarmItem::addFood, &UpdateFarmItem::food, "food_cur"},
    {&UpdateFarmItem::addDay, &UpdateFarmItem::day, "total_day_count"},
};

bool IsTap(LogActionPlace place) {
    using enum LogActionPlace;
    return place == Watering || place == Harvest || place == OmakaseWatering || place == OmakaseHarvest;
}

// Leaves the target either untouched or exactly CounterSize long: a shorter list is padded with
// zeros, a longer one loses its tail.
template <class T>
void CopySlots(std::span<const T> from, std::vector<T>& to) {
    if (from.empty()) return;
    to.assign(from.begin(), from.end());
    to.resize(UserFarmItem::CounterSize);
}

}  // namespace

// Passes Unknown on so that no locate column is sent. The place must be noted after the
// delegation, because SetDefault sets locateInfo to the same Unknown.
UpdateFarmItem::UpdateFarmItem(int itemAssetId, LogActionPlace place, Locate whereItIs)
    : UpdateFarmItem(itemAssetId, place, Locate::Unknown, ResultType::Update) {
    locateInfo = whereItIs;
}

UpdateFarmItem::UpdateFarmItem(int itemAssetId, LogActionPlace place, Locate newLocate, ResultType type) {
    time = Utility::NowUT();
    SetDefault(itemAssetId, place, NoDeletion, {}, {}, {}, newLocate, type);
}

UpdateFarmItem::UpdateFarmItem(int itemAssetId, LogActionPlace place, std::optional<std::int16_t> x,
                               std::optional<std::int16_t> y, std::optional<std::uint8_t> direction, Locate newLocate,
                               ResultType type) {
    time = Utility::NowUT();
    SetDefault(itemAssetId, place, NoDeletion, x, y, direction, newLocate, type);
    // Without a move the item is taken to be on the main farm. Only locateInfo says so; locate
    // stays Unknown and out of the row.
    if (newLocate == Locate::Unknown) locateInfo = Locate::Farm;
}

UpdateFarmItem::UpdateFarmItem(LogActionPlace place)
    : UpdateFarmItem(ASSET_ID_NONE, place, Locate::Unknown, ResultType::UserUpdate) {
    // A tap time would make a row for item -1, which is a valid temporary id.
    clickTime.reset();
}

// Leaves time, exploreItemId, targetFarmItemId, warehouseNum and note as they are, so a record
// that is set up again keeps them.
void UpdateFarmItem::SetDefault(int itemAssetId, LogActionPlace place, UserFarmItemDeletedFlg deletion,
                                std::optional<std::int16_t> x, std::optional<std::int16_t> y,
                                std::optional<std::uint8_t> direction, Locate newLocate, ResultType type) {
    isRandom = false;
    log = place;
    assetId = itemAssetId;
    resultType = type;
    resultTypeOtomo = ResultType::Unknown;
    deletedFlg = deletion;
    locate = locateInfo = newLocate;
    posX = x;
    posY = y;
    dir = direction;
    condition = OtomoCondition::Unknown;

    farmItemId = preFarmItemId = objectId = clickTime = expireTime = hp = addHp = recoveryCount = std::nullopt;
    addQuantity = quantity = std::nullopt;
    counters.clear();
    flags.clear();
    for (const ProfileColumn& column : ProfileColumns) this->*column.change = this->*column.after = std::nullopt;

    // An inserted item gets no tap time, even when a harvest brought it.
    if (IsTap(place) && type != ResultType::Insert) clickTime = Utility::NowUT();
}

// The lists are independent: counters given with empty flags replace the counters only.
void UpdateFarmItem::SetUpdateCounters(std::span<const int> newCounters, std::span<const std::uint8_t> newFlags) {
    CopySlots(newCounters, counters);
    CopySlots(newFlags, flags);
}

// Presence decides, not the value: a carried id of 0 is returned without a look at the farm.
// Otherwise the player's data must already be loaded.
int UpdateFarmItem::ResolveFarmItemId() const {
    if (farmItemId) return *farmItemId;
    const auto item = DataStore::UserData->Farm->GetItem(assetId);
    return item ? item->farmItemId : 0;
}

// Zero is a value like any other here: a quantity of 0 is sent as "0", and only an absent one is
// left out.
SendColumns UpdateFarmItem::GetSendDataFarm() const {
    SendColumns columns;
    if (resultType == ResultType::Unknown) return columns;
    columns.AddIfKnown("deleted_flg", deletedFlg);
    columns.AddIfKnown("locate", locate);
    columns.AddIfSet("farm_item_id", farmItemId);
    columns.AddIfSet("quantity", quantity);
    columns.AddIfSet("pos_x", posX);
    columns.AddIfSet("pos_y", posY);
    columns.AddIfSet("dir", dir);
    if (!counters.empty()) columns.Add("quad_cts", UserFarmItem::GetCounterStringFromArray(counters));
    if (!flags.empty()) {
        // Flags that read as the default text go out as ResponseDefaultString instead, whereas an
        // empty list sends no fold_cts at all.
        const std::string text = UserFarmItem::GetFlagStringFromArray(flags);
        columns.Add("fold_cts",
                    text == UserFarmItem::FlagDefaultString ? std::string(UserFarmItem::ResponseDefaultString) : text);
    }
    columns.AddIfSet("expire_time", expireTime);
    columns.AddIfSet("click_time", clickTime);
    // This has to come after the other columns, since AddNote drops the note while there are none.
    columns.AddNote(note);
    return columns;
}

// SetDefault leaves resultTypeOtomo Unknown, so a companion row needs it set afterwards. The hit
// points go out as the resulting hp; addHp is not sent.
SendColumns UpdateFarmItem::GetSendDataOtomo() const {
    SendColumns columns;
    if (resultTypeOtomo == ResultType::Unknown) return columns;
    columns.AddIfSet("explore_item_id", exploreItemId);
    columns.AddIfSet("vit_cur", hp);
    columns.AddIfSet("condition_recover_day_count", recoveryCount);
    columns.AddIfKnown("condition_state", condition);
    columns.AddNote(note);
    return columns;
}

// With addAp = -3 and ap = 12 the row holds farm_ap_cur "12" and add_ap "-3"; for the other values
// only the result is sent.
SendColumns UpdateFarmItem::GetSendDataUser() const {
    SendColumns columns;
    if (resultType == ResultType::Unknown) return columns;
    for (const ProfileColumn& column : ProfileColumns) {
        // The change acts as the switch: ap = 12 without addAp sends nothing.
        if (!(this->*column.change)) continue;
        columns.AddIfSet(column.name, this->*column.after);
        if (column.change == &UpdateFarmItem::addAp) columns.Add("add_ap", *addAp);
    }
    // The target and asset ids below only describe a profile change, so they must not make a row
    // by themselves.
    if (columns.empty()) return columns;
    columns.AddNote(note);
    columns.AddIfSet("target_farm_item_id", targetFarmItemId);
    // Other negative ids are temporary ids of real items and do pass.
    if (assetId != ASSET_ID_NONE && assetId != 0) columns.Add("asset_id", assetId);
    return columns;
}

}  // namespace MrlApp::Types
