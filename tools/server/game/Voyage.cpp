/*
 * Applies the rules of one player's explore to the log kept with the account. CheckPoint, Area and
 * EventSlot turn the log's ids and counters into master data, each building on the one before.
 * Progress and BattleProgress put the log into replies, while Find and TakeUnits write finds and
 * unit states into it. TakeUnits passes the companions' state on to the farm at once, and End does
 * so again from the log before it closes the explore.
 */
#include "server/game/Voyage.h"

#include "data/enums/ExploreEnums.h"
#include "data/master/ItemFunction.h"
#include "server/game/Masters.h"
#include "server/game/PostBoxState.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

// An item whose use has no master row counts as no escape.
bool IsEscapeItem(int farmItemId) {
    const auto use = Masters().FarmItemUses->GetItem(ItemMaster(farmItemId).Info.farmItemUseId);
    if (!use) return false;
    using enum Master::FarmItemUseType;
    return use->type == ExploreEscape || use->type == BattleAndExploreEscape || use->type == ExploreEscapeFromBattle;
}

// TakeUnits stores a condition outside 0 to 4 as 0 with no turns left: a reported 7 for 3 turns
// becomes 0 for 0.
bool IsMainCondition(int condition) { return condition >= 0 && condition <= 4; }

}  // namespace

void Voyage::Require(bool isOutOfBattle) const {
    if (!log.isExplore) Refuse(ResponseCode::NgNotFound, "No explore is under way.");
    if (isOutOfBattle && log.isBattle) Refuse(ResponseCode::NgRequestInvalid, "A battle is under way.");
}

// Refusing a check point without areas is what lets Area clamp and index without a check of its
// own.
const Master::CheckPoint& Voyage::CheckPoint() const {
    const auto checkPoint = Masters().Explores->GetCheckPoint(log.checkpointId);
    if (!checkPoint || checkPoint->Areas.empty()) Refuse(ResponseCode::NgNotFound, "There is no such check point.");
    return *checkPoint;
}

const Master::Area& Voyage::Area() const {
    const auto& areas = CheckPoint().Areas;
    // The order counts from 1 and is held within the list: with 3 areas, order 4 gives the third,
    // at index 2.
    return *areas.at(std::clamp(log.areaOrder, 1, CountOf(areas)) - 1);
}

const Master::Area::EventData& Voyage::EventSlot() const {
    const auto& events = Area().Events;
    // Order 0 means that no event of the area has been reached, so it is refused here rather than
    // clamped as in Area.
    if (log.eventOrder < 1 || log.eventOrder > CountOf(events))
        Refuse(ResponseCode::NgRequestInvalid, "No event here.");
    return *events.at(log.eventOrder - 1);
}

Ref<Response::UserExploreProgress> Voyage::Progress() const {
    const auto progress = Make<Response::UserExploreProgress>();
    // Before the first voyage there is no check point to look up, and Area below would refuse the
    // command.
    if (log.checkpointId == 0) return progress;
    progress->ocean_id = log.oceanId;
    progress->island_id = log.islandId;
    progress->checkpoint_id = log.checkpointId;
    progress->area_id = Area().areaId;
    progress->area_order = static_cast<std::uint8_t>(log.areaOrder);
    progress->event_order = static_cast<std::uint8_t>(log.eventOrder);
    progress->deck_no = static_cast<std::uint8_t>(log.deckNo);
    progress->latest_event_id = static_cast<std::int16_t>(log.latestEventId);
    // The flags are what earlier voyages secured; the set counts this voyage's finds too, so that the find that
    // completes it is told as it comes.
    progress->is_treasure_flgs = log.securedFlags;
    for (const auto& island : log.islands) {
        if (island.islandId != log.islandId) continue;
        // The test for empty is needed because all_of is true for an empty list, which would show
        // an island without flags as complete.
        progress->is_treasure_comp = !island.flags.empty() && std::ranges::all_of(island.flags, std::identity{});
    }
    progress->treasure_info = log.found;
    progress->clear_evids = log.clearEventIds;
    progress->skip_state = static_cast<std::uint8_t>(log.skipState);
    // A voyage quit once its last event was met, a raid boss's too, resumes at its all clear: a move from there is
    // refused as the check point is cleared.
    if (log.clearFlag == ToInt(ExploreClearFlagType::Clear) && IsCheckPointEnd())
        progress->skip_state = ToInt(ExploreStartSkipType::Clear);
    progress->clear_flg = static_cast<std::uint8_t>(log.clearFlag);
    return progress;
}

Ref<Response::UserExploreBattleProgress> Voyage::BattleProgress(bool isAreaClear) const {
    const auto battle = Make<Response::UserExploreBattleProgress>();
    battle->is_battle = log.isBattle;
    battle->is_area_clear = isAreaClear;
    battle->enemy_party_id = log.isBattle ? log.enemyPartyId : 0;
    battle->turn_num = 1;
    battle->use_atk_item_turn = 0;
    battle->rebirth_jewel = RebirthJewel;
    return battle;
}

// The returned row carries this find alone, while the log holds the sum: with 3 held, finding 2
// more leaves 5 in the log and returns 2. The row is built anew for the reply, so later additions
// to the log's entry do not change it.
Ref<Response::ExploreRewardData> Voyage::Find(const DataTypeValue& thing) const {
    const auto row = [&thing] {
        const auto made = Make<Response::ExploreRewardData>();
        made->type = static_cast<std::uint8_t>(thing.type);
        made->value = thing.value;
        made->quantity = thing.quantity;
        return made;
    };
    // The same thing found again adds to what is held, so that the end of the explore shows it once with its count.
    const auto held = std::ranges::find_if(log.found, [&thing](const auto& each) {
        return each->type == ToInt(thing.type) && each->value == thing.value &&
               each->state == ToInt(ExploreTreasureState::Normal);
    });
    if (held != log.found.end()) {
        (*held)->quantity += thing.quantity;
    } else {
        log.found.push_back(row());
    }

    const auto ocean = Masters().Explores->GetOcean(log.oceanId);
    const auto island =
        ocean ? Master::Lookup::First(ocean->Islands, &Master::Island::islandId, log.islandId) : nullptr;
    if (!island) return row();
    auto entry = std::ranges::find(log.islands, log.islandId, &VoyageLog::IslandFlags::islandId);
    // Inserting may move the vector's storage, so the iterator is taken afresh from the insert.
    if (entry == log.islands.end()) entry = log.islands.insert(log.islands.end(), {log.islandId, {}});
    // Fits the flags to the island's present treasure list; added places start as not found. This
    // comes before wasComplete, so that a list that has grown counts as incomplete again.
    entry->flags.resize(island->TreasureItems.size());
    const auto isComplete = [&entry] {
        return !entry->flags.empty() && std::ranges::all_of(entry->flags, std::identity{});
    };
    const bool wasComplete = isComplete();
    for (int i = 0; i < CountOf(island->TreasureItems); ++i) {
        const auto& treasure = *island->TreasureItems[i];
        // There is no break: a treasure listed twice has both its flags set by one find.
        if (treasure.type == thing.type && treasure.value == thing.value) entry->flags[i] = true;
    }
    // The set earns the island's reward once, whatever becomes of the finds.
    if (!wasComplete && isComplete() && island->RewardItem && island->RewardItem->type != DataType::Unknown)
        PostTo(player, *island->RewardItem, RestrictRoute::Explore, island->name);
    return row();
}

// Enemies are matched by their number, which arrives in the report's object_id, and companions by
// their real object id. A unit that the log does not hold refuses the command.
void Voyage::TakeUnits(const std::vector<UnitReport>& reports, bool isEnemy) const {
    for (const UnitReport& report : reports) {
        auto& units = isEnemy ? log.enemies : log.otomos;
        const auto unit = isEnemy
                              ? Master::Lookup::First(units, &Response::UserBattleOtomo::no,
                                                      static_cast<std::int16_t>(report.object_id))
                              : Master::Lookup::First(units, &Response::UserBattleOtomo::object_id, report.object_id);
        if (!unit) Refuse(ResponseCode::NgRequestInvalid, "That unit is not in the party.");
        const bool isMain = IsMainCondition(report.condition_state);
        // A companion's life goes no higher than its maximum, whatever the report says.
        const auto companion = isEnemy ? Ref<Companion>() : player.FindCompanion(unit->object_id);
        // With a maximum of 100, a reported 120 is kept as 100 and -5 as 0. An enemy has only the
        // lower bound.
        unit->vit_cur = std::clamp(report.vit_cur, 0, companion ? companion->vit_max : std::numeric_limits<int>::max());
        unit->cond_state = static_cast<std::uint8_t>(isMain ? report.condition_state : 0);
        unit->cond_turn = static_cast<std::uint8_t>(isMain ? report.condition_turn : 0);
        unit->hero_charge = report.hero_skill_charge_up;
        unit->fc_cnt = static_cast<std::int16_t>(report.fc_cnt);
        unit->fc_num = static_cast<std::int16_t>(report.fc_num);
        if (isEnemy) continue;
        // End reads this field, not cond_state, when it hands the condition back to the farm.
        unit->condition = unit->cond_state;
        if (companion) {
            companion->vit_cur = std::min(unit->vit_cur, companion->vit_max);
            companion->condition_state = unit->cond_state;
        }
    }
}

bool Voyage::TakeUsedItems(const std::vector<ItemReport>& reports) const {
    bool isEscape = false;
    for (const ItemReport& report : reports) {
        const auto item = player.Item(report.asset_id, UserFarmItemLocate::Warehouse);
        // Read before the item is taken, while it is still sure to be there. The flag is gathered
        // over the whole list, so items after an escape item are taken as well.
        isEscape |= IsEscapeItem(item->farmItemId);
        player.TakeItem(item, report.quantity, UserFarmItemDeletedFlg::ItemUse);
    }
    return isEscape;
}

Ref<Response::UpdateExploreItem> Voyage::ItemChanges(const std::vector<ItemReport>& used) const {
    const auto changes = Replies::ItemChanges(player);
    std::vector<Ref<Response::UpdateExploreItem::UpdateItem>> rows;
    // The client takes a used row's quantity off its own stack.
    for (const ItemReport& report : used) {
        const auto row = rows.emplace_back(Make<Response::UpdateExploreItem::UpdateItem>());
        row->asset_id = report.asset_id;
        row->quantity = static_cast<std::int16_t>(report.quantity);
        row->deleted_flg = static_cast<std::int16_t>(UserFarmItemDeletedFlg::ItemUse);
    }
    for (const auto& row : changes->items) {
        // A used item is already listed above with the quantity taken, so its row from the general
        // changes is dropped; otherwise the client would get two rows for one stack.
        if (std::ranges::none_of(used, [&](const ItemReport& report) { return report.asset_id == row->asset_id; }))
            rows.push_back(row);
    }
    changes->items = rows;
    return changes;
}

bool VoyageLog::IsCheckPointCleared() const {
    // Reaching the end is not enough: a raid boss still being met, or one left standing, keeps the
    // check point uncleared.
    return clearFlag == ToInt(ExploreClearFlagType::Clear) && checkpointId > 0 && raidMemberId == 0 && !isRaidBossLeft;
}

// A companion no longer with the player is passed over, and life is held to the present maximum.
// Position, finds and clear flag stay in the log, so Progress can still report them after the
// explore is closed.
void Voyage::End() const {
    for (const auto& unit : log.otomos) {
        if (const auto companion = player.FindCompanion(unit->object_id)) {
            companion->vit_cur = std::min(unit->vit_cur, companion->vit_max);
            companion->condition_state = unit->condition;
        }
    }
    log.isExplore = log.isBattle = log.isBattleAhead = false;
    log.enemies.clear();
}

}  // namespace Server
