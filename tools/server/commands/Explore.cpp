// An explore at sea: start, moves from event to event, battles, items used, and the way home. The client works out
// each battle itself; this side checks that the outcome fits the party it sent out, and pays for it.

#include "actions/OceanActions.h"
#include "data/enums/ExploreEnums.h"
#include "data/enums/OtomoEnums.h"
#include "data/master/Enemy.h"
#include "data/master/ItemFunction.h"
#include "data/master/Otomo.h"
#include "data/master/OtomoGrowth.h"
#include "data/response/ExploreReplies.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/RecordLists.h"
#include "data/user/UserOtomo.h"
#include "explore/actions/ActionExploreSubStart.h"
#include "server/game/Charts.h"
#include "server/game/Masters.h"
#include "server/game/Raids.h"
#include "server/game/Replies.h"
#include "server/game/Voyage.h"

namespace Server {

namespace {

using EventType = Master::EventPattern::Type;
using EventData = Master::EventPattern::EventData;
using BattleUnit = Response::UserBattleOtomo;

enum class Outcome { None, Win, Lose, Escape, Retire };

struct BattleOutReport : Object {
    struct Progress {
        int battle_of_issue = 0;
        FIELDS(battle_of_issue);
    };

    Progress update_progress;
    std::vector<UnitReport> update_otomos;
    std::vector<ItemReport> use_items;
    std::vector<DataTypeValue> add_items;
    std::vector<int> down_enemies;
    FIELDS(update_progress, update_otomos, use_items, add_items, down_enemies);
};

struct ContinueReport : Object {
    BattleOutReport::Progress update_progress;
    std::vector<UnitReport> update_otomos;
    std::vector<UnitReport> update_enemies;
    FIELDS(update_progress, update_otomos, update_enemies);
};

struct ItemsReport : Object {
    std::vector<UnitReport> update_otomos;
    std::vector<ItemReport> use_items;
    FIELDS(update_otomos, use_items);
};

struct ExitReport : Object {
    struct Sale {
        int deny = 0;
        std::vector<std::string> items;
        FIELDS(deny, items);
    };

    bool isCheckPointClear = false;
    std::vector<UnitReport> update_otomos;
    std::vector<ItemReport> use_items;
    Sale sell_item;
    FIELDS(isCheckPointClear, update_otomos, use_items, sell_item);
};

bool IsBattle(EventType type) {
    return type == EventType::Battle || type == EventType::BattleTreasure || type == EventType::BattleBoss ||
           type == EventType::BattleTreasureBoss;
}
bool IsBoss(EventType type) { return type == EventType::BattleBoss || type == EventType::BattleTreasureBoss; }
bool IsRaid(EventType type) { return type == EventType::Raid || type == EventType::RaidTreasure; }
bool HasTreasure(EventType type) {
    return type == EventType::Treasure || type == EventType::BattleTreasure || type == EventType::BattleTreasureBoss ||
           type == EventType::RaidTreasure;
}

// Chance that a raid event brings a boss, when the player has room for one more find.
constexpr int RaidAppearPercent = 50;

// A boss that the player found, still standing and not yet met on this voyage: the first of them.
RaidBossState* UnmetOwnBoss(const Voyage& voyage) {
    Request& request = voyage.player.request;
    for (auto& boss : Raids::World(request).bosses) {
        if (boss.finder == voyage.player.account.Id() && !boss.IsOver(request.now) &&
            std::ranges::count(voyage.log.raidsMet, boss.memberId) == 0)
            return &boss;
    }
    return nullptr;
}

bool HasFallenOnVoyage(const Voyage& voyage) {
    return std::ranges::any_of(Raids::World(voyage.player.request).bosses, [&](const RaidBossState& boss) {
        return boss.outcome == RaidBossState::Won && std::ranges::count(voyage.log.raidsMet, boss.memberId) > 0;
    });
}

// A raid event brings a boss now and then, or the one a journey asked for; else the boss has gone already. On the
// raid sea, where one sails for nothing else, the first raid event of a voyage always brings one. A kind that the
// player found and that still stands is met again, with its wounds, rather than found a second time; so is one of the
// player's own when no new one can be found; but not on the voyage that left it, where it has gone (a boss asked for
// waits for the next voyage). Nor is a new one found once a boss has fallen on this voyage, asked for or not: a second
// of the kind just beaten would stand there whole as if the beaten one had come back.
Ref<Response::UserRaidboss> MeetRaidBoss(const Voyage& voyage) {
    auto& world = Raids::World(voyage.player.request);
    const auto ocean = Masters().Explores->GetOcean(voyage.log.oceanId);
    const bool isSure = ocean && ocean->type == OceanType::Raid && voyage.log.raidsMet.empty();
    if (world.forcedBossId == 0 && !isSure && Random::Range(0, 100) >= RaidAppearPercent) return nullptr;
    const int bossId = Raids::NextKind(voyage.player);
    RaidBossState* boss = bossId == 0 ? UnmetOwnBoss(voyage) : Raids::OwnStanding(voyage.player, bossId);
    if (boss && std::ranges::count(voyage.log.raidsMet, boss->memberId) > 0) return nullptr;
    if (!boss && bossId != 0 && !HasFallenOnVoyage(voyage)) boss = Raids::Discover(voyage.player, bossId);
    if (!boss) return nullptr;
    world.forcedBossId = 0;
    voyage.log.raidMemberId = boss->memberId;
    voyage.log.raidsMet.push_back(boss->memberId);
    return Raids::Row(voyage.player, *boss);
}

// By the rows' rates; null when they are all 0.
template <class Row>
Ref<Row> Pick(const std::vector<Ref<Row>>& rows, auto&& rateOf) {
    int total = 0;
    for (const auto& row : rows) total += std::max(rateOf(*row), 0);
    if (total <= 0) return nullptr;
    int roll = Random::Range(0, total);
    for (const auto& row : rows) {
        roll -= std::max(rateOf(*row), 0);
        if (roll < 0) return row;
    }
    return nullptr;
}

const EventData& EventOf(const Master::Area::EventData& slot) {
    const auto pattern = Masters().Explores->GetEventPattern(slot.patternId);
    const auto event =
        pattern ? Pick(pattern->Events, [](const EventData& each) { return static_cast<int>(each.rate); }) : nullptr;
    const auto chosen = event ? event : Masters().Explores->GetEventData(slot.eventId);
    if (!chosen) Refuse(ResponseCode::NgNotFound, "That event is missing.");
    return *chosen;
}

const Master::Enemy& EnemyMaster(int exploreItemId) {
    const auto enemy = Masters().Enemies->GetItem(exploreItemId);
    if (!enemy) Refuse(ResponseCode::NgNotFound, fmt::format("There is no enemy {}.", exploreItemId));
    return *enemy;
}

// As the client works it out from the masters: the level over the parameter's maximum, in single precision.
int EnemyVit(const Master::Enemy& enemy) {
    if (enemy.maxVit <= 0) return std::max(enemy.initVit, 1);
    const float level = static_cast<float>(enemy.initLv) / static_cast<float>(enemy.maxVit);
    return static_cast<int>(
        std::ceil(level * static_cast<float>(enemy.maxVit - enemy.initVit) + static_cast<float>(enemy.initVit)));
}

Ref<BattleUnit> UnitOf(const Companion& companion, int slot, const Player& player) {
    const auto unit = Make<BattleUnit>();
    unit->object_id = companion.object_id;
    unit->explore_item_id = companion.explore_item_id;
    unit->no = static_cast<std::int16_t>(slot);
    unit->lv = companion.lvl_cur;
    unit->exp = companion.exp;
    unit->lea = companion.lea;
    unit->vit_cur = companion.vit_cur;
    unit->condition = unit->cond_state = companion.condition_state;
    unit->buffs.assign(Voyage::BuffSlots, "");
    if (const auto body = player.FindItem(companion.asset_id)) unit->quad_cts = body->counters;
    return unit;
}

// The units of both sides need ids that no other unit has, and never 0.
int FreeObjectId(const VoyageLog& log) {
    int highest = 0;
    for (const auto& unit : log.otomos) highest = std::max(highest, unit->object_id);
    return highest + 1;
}

Ref<ExploreRewardData> FoundThing(const Voyage& voyage, const Master::Area::EventData& slot) {
    const auto treasure =
        Pick(slot.Treasures, [](const Master::TreasureBox& each) { return static_cast<int>(each.Item->rate); });
    return treasure ? voyage.Find(*treasure->Item) : nullptr;
}

Ref<RewardData> AsReward(const ExploreRewardData& found) {
    const auto reward = Make<RewardData>();
    reward->type = found.type;
    reward->value = found.value;
    reward->quantity = found.quantity;
    return reward;
}

// A caught animal has joined the farm: it is on its way at once, whichever way the voyage ends, and listed with
// the finds, apart from them and not for sale.
void Catch(const Voyage& voyage, int farmItemId) {
    voyage.player.Send({DataType::Farm, 1, farmItemId}, "Caught on an explore");
    const auto row = voyage.log.found.emplace_back(Make<ExploreRewardData>());
    row->type = static_cast<std::uint8_t>(DataType::Farm);
    row->value = farmItemId;
    row->quantity = 1;
    row->state = ToInt(ExploreTreasureState::NotSale);
}

bool IsCaught(const ExploreRewardData& found) { return found.state == ToInt(ExploreTreasureState::NotSale); }

void ClearEvent(const Voyage& voyage) {
    voyage.log.isBattleAhead = false;
    voyage.log.clearEventIds.push_back(static_cast<std::int16_t>(voyage.log.latestEventId));
    if (voyage.IsCheckPointEnd()) voyage.log.clearFlag = ToInt(ExploreClearFlagType::Clear);
}

// The check point's entry conditions on the party's companions and the warehouse, by the client's own rule. Those
// on traits and accessories are the client's alone.
bool MeetsEntry(const Player& player, const Master::CheckPoint& checkPoint, const std::vector<Ref<BattleUnit>>& party) {
    using Start = MrlApp::Parts::ExploreSub::ActionExploreSubStart;
    const auto& cond = checkPoint.GoCond;
    std::vector<int> units, groups, kinds, attributes, held;
    for (const auto& unit : party) {
        const auto master = Masters().Otomos->GetItem(unit->explore_item_id);
        if (!master) continue;
        units.push_back(master->exploreItemId);
        groups.push_back(master->exploreGroupId);
        kinds.insert(kinds.end(), master->kinds.begin(), master->kinds.end());
        for (const int attribute : master->attributes)
            if (std::ranges::count(attributes, attribute) == 0) attributes.push_back(attribute);
    }
    for (const auto& item : player.ItemsAt(UserFarmItemLocate::Warehouse))
        if (item->quantity > 0) held.push_back(item->farmItemId);
    const auto holds = [](const Master::Expression& expression, const std::vector<int>& ids, int needed = 0) {
        return expression.isEmpty || Start::CheckCondition(expression, ids, needed);
    };
    return holds(cond.Otomo, units) && (cond.Otomo.isEmpty || Start::CheckDuplicateCondition(cond.Otomo, groups)) &&
           holds(cond.OtomoKind, kinds, cond.otomoKindNum) &&
           (cond.OtomoKind.isEmpty || Start::CheckDuplicateCondition(cond.OtomoKind, kinds)) &&
           holds(cond.Attribute, attributes) && holds(cond.HaveItem, held) && holds(cond.HaveItemCon, held) &&
           holds(cond.ClearHaveItemCon, held);
}

// The battle effects of what the player wears, each matched by its type alone. The engine rolls their chances.
std::vector<Ref<BattleAccessory>> WornEffects(const Player& player) {
    std::vector<Ref<BattleAccessory>> effects;
    for (const auto& item : player.ItemsAt(UserFarmItemLocate::Equip)) {
        const auto accessory = Masters().Accessories->GetItem(ItemMaster(item->farmItemId).Info.farmItemAccessoryId);
        if (!accessory || !accessory->IsValidExplore()) continue;
        for (const auto& effect : accessory->explorers) {
            const auto row = effects.emplace_back(Make<BattleAccessory>());
            row->asset_id = item->assetId;
            row->farm_item_id = item->farmItemId;
            row->scene = effect->scene;
            row->type = effect->type;
            row->value = static_cast<std::int16_t>(effect->value);
        }
    }
    return effects;
}

// ---- Start

Ref<Explore::ExploreStart> Start(Request& request) {
    const Voyage voyage(request);
    VoyageLog& log = voyage.log;
    const int checkpointId = request.Int("checkpoint_id");
    const bool isResume = !request.Has("deck_no");
    // The scene asks again when it opens: that resumes the explore that departure began, and costs nothing more.
    if (isResume) {
        if (!log.isExplore || log.checkpointId != checkpointId)
            Refuse(ResponseCode::NgNotFound, "No explore is under way there.");
    } else {
        const auto where = Masters().Explores->CheckPointLookups.GetItem(checkpointId);
        const auto checkPoint = Masters().Explores->GetCheckPoint(checkpointId);
        if (!where || !checkPoint || checkPoint->Areas.empty())
            Refuse(ResponseCode::NgNotFound, "There is no such check point.");
        const auto ocean = Masters().Explores->GetOcean(where->oceanId);
        const int deckNo = request.Int("deck_no");
        // Cut to a byte, a number out of range would name another party.
        if (deckNo < 0 || deckNo > std::numeric_limits<std::uint8_t>::max())
            Refuse(ResponseCode::NgRequestInvalid, "There is no such party.");
        const bool isNormalDeck = deckNo < ToInt(OtomoDeckNoType::Raid1);
        if (!ocean || isNormalDeck != (ocean->type != OceanType::Raid))
            Refuse(ResponseCode::NgRequestInvalid, "That party cannot sail on this sea.");

        const auto& decks = voyage.player.Part<Companions>().decks;
        const auto deck = Master::Lookup::First(isNormalDeck ? decks->normals : decks->raids, &OtomoDeck::deck_no,
                                                static_cast<std::uint8_t>(deckNo));
        std::vector<Ref<BattleUnit>> party;
        for (const auto* slot : deck ? NonNull(deck->decks) : std::vector<OtomoDeckUnit*>{}) {
            const auto companion = voyage.player.FindCompanion(slot->object_id);
            if (companion && companion->vit_cur > 0) party.push_back(UnitOf(*companion, slot->no, voyage.player));
        }
        if (party.empty()) Refuse(ResponseCode::Ng_no_otomo_data, "No companion of that party can sail.");
        if (!MeetsEntry(voyage.player, *checkPoint, party))
            Refuse(ResponseCode::NgFail, "The party does not meet the conditions to enter.");
        // The cost the departure showed, after the cut.
        voyage.player.SpendGauge(GaugeKind::Ep, MrlApp::Parts::ActionGetOceanArea::ActionResult::CheckPointEP(
                                                    voyage.player.profile.exploreEpCutPercent, checkPoint->useEp));

        // The charts take the last voyage's clear before its log goes, for Explore again sets out before they are read.
        ChartsOf(voyage.player);
        const auto islands = std::move(log.islands);
        log = VoyageLog{};
        log.islands = islands;
        if (const auto island = std::ranges::find(islands, where->islandId, &VoyageLog::IslandFlags::islandId);
            island != islands.end())
            log.securedFlags = island->flags;
        log.isExplore = true;
        log.checkpointId = checkpointId;
        log.oceanId = where->oceanId;
        log.islandId = where->islandId;
        log.deckNo = deckNo;
        log.otomos = party;
    }

    // A battle ahead, or one left unfinished, is met again from its start: the scene approaches it at once.
    const bool isBattleAgain = isResume && log.isBattleAhead;
    if (isBattleAgain) {
        log.isBattle = false;
        log.enemies.clear();
        log.enemyPartyId = 0;
    }

    voyage.player.DeliverCurrencies();
    const auto reply = Make<Explore::ExploreStart>();
    reply->user_profile = Replies::UserProfile(voyage.player);
    reply->explore_progress = voyage.Progress();
    if (isBattleAgain) reply->explore_progress->skip_state = ToInt(ExploreStartSkipType::Battle);
    reply->explore_deck = Make<OtomoDeck>();
    reply->explore_deck->deck_no = static_cast<std::uint8_t>(log.deckNo);
    for (const auto& unit : log.otomos) {
        const auto slot = reply->explore_deck->decks.emplace_back(Make<OtomoDeckUnit>());
        slot->no = static_cast<std::uint8_t>(unit->no);
        slot->object_id = unit->object_id;
    }
    reply->explore_otomos = log.otomos;
    reply->explore_accessories = WornEffects(voyage.player);
    // The party's figures, which a raid met on the way shows before its first attack. A raid is fought at full
    // HP, so its HP is the party's whole, as the raid's own entry counts it, not what the voyage has left.
    reply->sum_info = Make<UserRaidParams>();
    for (const auto& unit : log.otomos) {
        if (const auto companion = voyage.player.FindCompanion(unit->object_id)) {
            reply->sum_info->sum_hp += companion->vit_max;
            reply->sum_info->sum_atk += companion->atk_cur;
            reply->sum_info->sum_def += companion->def_cur;
        }
    }
    reply->sum_info->base_vit = reply->sum_info->sum_hp;
    reply->sum_info->base_atk = reply->sum_info->sum_atk;
    reply->sum_info->base_def = reply->sum_info->sum_def;
    reply->update_data = Replies::ItemChanges(voyage.player);
    reply->reduce_ep_rate = static_cast<std::int16_t>(voyage.player.profile.exploreEpCutPercent);
    return reply;
}

// ---- Move: on to the next battle, or to the end of the area

Ref<Explore::ExploreMove> Move(Request& request) {
    const Voyage voyage(request);
    VoyageLog& log = voyage.log;
    voyage.Require();
    if (log.isBattleAhead) Refuse(ResponseCode::NgRequestInvalid, "A battle lies ahead: face it or avoid it first.");
    // Going on past a raid boss that still stands leaves it there, also after a lost fight.
    if (log.raidMemberId != 0) {
        log.isRaidBossLeft = true;
        log.raidMemberId = 0;
    }
    if (voyage.IsAreaEnd()) {
        if (voyage.IsCheckPointEnd()) Refuse(ResponseCode::Ng_already_clear, "The check point is cleared.");
        ++log.areaOrder;
        log.eventOrder = 0;
    }

    const auto reply = Make<Explore::ExploreMove>();
    while (!voyage.IsAreaEnd()) {
        ++log.eventOrder;
        const auto& slot = voyage.EventSlot();
        const EventData& event = EventOf(slot);
        log.latestEventId = event.eventId;
        const auto row = reply->explore_events.emplace_back(Make<ExploreEvent>());
        row->event_id = static_cast<std::int16_t>(event.eventId);
        row->event_type = static_cast<std::int16_t>(event.type);
        row->event_order = static_cast<std::uint8_t>(log.eventOrder);
        // A battle stops the party; its clear flags come with the battle's end.
        if (IsBattle(event.type)) {
            log.isBattleAhead = true;
            break;
        }
        // So does a raid boss, which the client fights through the raid commands; the next move goes on after it.
        // Its clear flags are the client's to work out, lest they wipe the raid's own.
        if (IsRaid(event.type)) {
            log.clearEventIds.push_back(static_cast<std::int16_t>(event.eventId));
            reply->raidboss_data = MeetRaidBoss(voyage);
            if (!reply->raidboss_data) {
                row->event_type = static_cast<std::int16_t>(EventType::RaidUnkown);
                continue;
            }
            if (voyage.IsCheckPointEnd()) log.clearFlag = ToInt(ExploreClearFlagType::Clear);
            if (HasTreasure(event.type)) {
                if (const auto found = FoundThing(voyage, slot)) row->treasure_box = AsReward(*found);
            }
            break;
        }
        if (HasTreasure(event.type)) {
            if (const auto found = FoundThing(voyage, slot)) row->treasure_box = AsReward(*found);
        }
        log.clearEventIds.push_back(static_cast<std::int16_t>(event.eventId));
    }
    if (!log.isBattleAhead && !reply->raidboss_data) {
        reply->is_area_clear = true;
        reply->is_checkpoint_clear = voyage.IsCheckPointEnd();
        if (reply->is_checkpoint_clear) log.clearFlag = ToInt(ExploreClearFlagType::Clear);
    }
    reply->explore_progress = voyage.Progress();
    return reply;
}

// ---- Battle in: approach, or try to avoid

Ref<Explore::BattleIn> BattleIn(Request& request) {
    const Voyage voyage(request);
    VoyageLog& log = voyage.log;
    voyage.Require();
    const int select = request.Int("battle_select");
    if (select != ToInt(ExploreBattleInSelect::Approach) && select != ToInt(ExploreBattleInSelect::Avoid))
        Refuse(ResponseCode::NgRequestInvalid, "Approach or avoid.");
    if (!log.isBattleAhead) Refuse(ResponseCode::NgRequestInvalid, "There is no battle here.");
    const auto& slot = voyage.EventSlot();
    const auto event = Masters().Explores->GetEventData(log.latestEventId);
    if (!event || !IsBattle(event->type)) Refuse(ResponseCode::NgRequestInvalid, "There is no battle here.");

    const auto reply = Make<Explore::BattleIn>();
    // A boss cannot be avoided.
    if (select == ToInt(ExploreBattleInSelect::Avoid) && !IsBoss(event->type)) {
        ClearEvent(voyage);
        reply->explore_battle_progress = voyage.BattleProgress(voyage.IsAreaEnd());
        reply->explore_progress = voyage.Progress();
        return reply;
    }

    std::vector<Ref<Master::EnemyPartyTable::Party>> parties;
    for (const int id : slot.enemyPartyIds)
        if (const auto party = Masters().Explores->PartyNormals.GetParty(id)) parties.push_back(party);
    if (parties.empty()) parties = Masters().Explores->PartyNormals.GetParties(slot.enemyGroupId);
    const auto party = Pick(parties, [](const auto& each) { return static_cast<int>(each.rate); });
    const auto chosen = party ? party : (parties.empty() ? nullptr : parties.front());
    if (!chosen || chosen->unitIds.empty()) Refuse(ResponseCode::NgNotFound, "No enemies wait here.");

    const int firstId = FreeObjectId(log);
    log.enemies.clear();
    for (const int unitId : chosen->unitIds) {
        const Master::Enemy& master = EnemyMaster(unitId);
        const auto enemy = log.enemies.emplace_back(Make<BattleUnit>());
        enemy->object_id = firstId + CountOf(log.enemies) - 1;
        enemy->explore_item_id = unitId;
        enemy->no = static_cast<std::int16_t>(log.enemies.size());
        enemy->lv = static_cast<std::int16_t>(master.initLv);
        enemy->vit_cur = EnemyVit(master);
        enemy->buffs.assign(Voyage::BuffSlots, "");
    }
    log.isBattle = true;
    log.enemyPartyId = chosen->partyId;
    reply->explore_battle_progress = voyage.BattleProgress(false);
    reply->explore_enemies = log.enemies;
    reply->explore_progress = voyage.Progress();
    return reply;
}

Ref<BattleResultChangeData::Param> ParamsOf(const Companion& companion) {
    const auto param = Make<BattleResultChangeData::Param>();
    param->lv = companion.lvl_cur;
    param->vit = companion.vit_max;
    param->spd = companion.spw_cur;
    param->atk = companion.atk_cur;
    param->def = companion.def_cur;
    return param;
}

// Up the companion's experience curve as far as its experience reaches, with the parameters of its new level and
// its hit points refilled, as the client refills them.
bool LevelUp(Companion& companion) {
    const auto master = Masters().Otomos->GetItem(companion.explore_item_id);
    const auto curve = master ? Masters().OtomoLevelUps->GetItem(master->growthPatternNo) : nullptr;
    if (!curve) return false;
    const int before = companion.lvl_cur;
    while (companion.lvl_cur < master->maxLv) {
        const auto next = curve->GetLevel(companion.lvl_cur + 1);
        if (!next || next->totalExp > companion.exp) break;
        ++companion.lvl_cur;
    }
    if (companion.lvl_cur == before) return false;
    const ClientRules rules;
    const auto otomo = OtomoUtility::CreateOtomo(companion.object_id, companion.asset_id, companion.explore_item_id);
    if (!otomo) return false;
    otomo->lv = companion.lvl_cur;
    OtomoUtility::UpdateOtomoLvParam(otomo);
    companion.vit_cur = companion.vit_max = otomo->vitMax;
    companion.spw_cur = static_cast<std::int16_t>(otomo->spdCur);
    companion.atk_cur = static_cast<std::int16_t>(otomo->atkCur);
    companion.def_cur = static_cast<std::int16_t>(otomo->defCur);
    return true;
}

// A companion that rose a level learns the first skill of its kind whose level it has reached; else one of its
// skills may rise a level, at that skill's own rate. The reply carries one skill a companion, so one at a time:
// a second skill due at the same level comes with the next rise.
void GrowSkills(Companion& companion, BattleResultChangeData& change) {
    const auto master = Masters().Otomos->GetItem(companion.explore_item_id);
    if (!master) return;
    const auto report = [&](const UserOtomoSkill& skill) {
        change.new_skill_id = skill.skill_id;
        change.new_skill_lv = skill.lv;
        change.new_skill_rank = skill.rank;
    };
    for (const auto& learnt : master->addLearnSkills) {
        if (learnt.value > companion.lvl_cur ||
            std::ranges::find(companion.skills, learnt.skillId, &UserOtomoSkill::skill_id) != companion.skills.end())
            continue;
        if (!Masters().OtomoSkills->GetItem(learnt.skillId)) continue;
        const auto skill = companion.skills.emplace_back(Make<UserOtomoSkill>());
        skill->is_have = true;
        skill->skill_id = learnt.skillId;
        skill->lv = std::max<std::int16_t>(learnt.initLv, 1);
        change.is_skill_new = true;
        return report(*skill);
    }
    for (const auto& skill : companion.skills) {
        const auto known = Masters().OtomoSkills->GetItem(skill->skill_id);
        if (!known || skill->lv >= known->maxLv || Random::Range(0, 100) >= known->lvupBaseRate) continue;
        ++skill->lv;
        change.is_skill_lvup = true;
        return report(*skill);
    }
}

// ---- Battle out: the client's outcome, checked against the enemies it met

Ref<Explore::BattleOut> BattleOut(Request& request) {
    const Voyage voyage(request);
    VoyageLog& log = voyage.log;
    voyage.Require(false);
    if (!log.isBattle) Refuse(ResponseCode::NgRequestInvalid, "No battle is under way.");
    const auto report = request.Record<BattleOutReport>("battle_out");
    const auto outcome = static_cast<Outcome>(report->update_progress.battle_of_issue);
    if (outcome != Outcome::Win && outcome != Outcome::Escape)
        Refuse(ResponseCode::NgRequestInvalid, "A lost battle is continued or given up.");
    voyage.TakeUnits(report->update_otomos);
    voyage.TakeUsedItems(report->use_items);

    // Each fallen enemy, and a caught one, must be one that was met.
    std::vector<int> standing;
    for (const auto& enemy : log.enemies) standing.push_back(enemy->explore_item_id);
    const auto takeOut = [&](int exploreItemId) {
        const auto at = std::ranges::find(standing, exploreItemId);
        if (at == standing.end()) Refuse(ResponseCode::NgRequestInvalid, "That enemy was not in the battle.");
        standing.erase(at);
    };
    int exp = 0;
    int deny = 0;
    std::vector<int> fallen = report->down_enemies;
    for (const int id : fallen) {
        takeOut(id);
        exp += EnemyMaster(id).rewardExp;
        deny += EnemyMaster(id).rewardDeny;
    }

    const auto reply = Make<Explore::BattleOut>();
    for (const DataTypeValue& caught : report->add_items) {
        const auto at = std::ranges::find_if(standing, [&](int id) {
            const auto& master = EnemyMaster(id);
            return master.isCapture && master.eneFarmItemId == caught.value;
        });
        if (caught.type != DataType::Farm || at == standing.end())
            Refuse(ResponseCode::Ng_not_capture, "That enemy cannot be caught.");
        standing.erase(at);
        // An animal that yields no item is caught all the same.
        if (caught.value > 0) Catch(voyage, caught.value);
        reply->capture_item_id = caught.value;
    }
    // Those still standing after a win have fled, and bring nothing.

    const auto event = Masters().Explores->GetEventData(log.latestEventId);
    if (outcome == Outcome::Win) {
        // The reply has no profile: the money comes with the next one that has, and the reply names it among the
        // drops so that the won battle says what it earned.
        if (deny > 0) {
            voyage.player.Send({DataType::Deny, 1, deny});
            const auto coins = reply->get_items.emplace_back(Make<RewardData>());
            coins->type = static_cast<std::uint8_t>(DataType::Deny);
            coins->value = deny;
            coins->quantity = 1;
        }
        for (const int id : fallen) {
            for (const auto& drop : EnemyMaster(id).NormalDropItems) {
                if (Random::Range(0, 100) >= drop->rate) continue;
                reply->get_items.push_back(AsReward(*voyage.Find(*drop)));
            }
        }
        if (event && HasTreasure(event->type)) {
            if (const auto found = FoundThing(voyage, voyage.EventSlot()))
                reply->get_treasure.push_back(AsReward(*found));
        }
    }

    // Every companion is listed; those standing share the experience.
    reply->get_exp_info = Make<BattleResultExpInfo>();
    reply->get_exp_info->base_exp = reply->get_exp_info->total_exp = outcome == Outcome::Win ? exp : 0;
    for (const auto& unit : log.otomos) {
        const auto change = reply->changes_data.emplace_back(Make<BattleResultChangeData>());
        change->object_id = unit->object_id;
        change->plus_exp = unit->vit_cur > 0 ? reply->get_exp_info->total_exp : 0;
        unit->exp += change->plus_exp;
        const auto companion = voyage.player.FindCompanion(unit->object_id);
        if (!companion) continue;
        companion->exp = unit->exp;
        change->before = ParamsOf(*companion);
        change->is_lvup = LevelUp(*companion);
        change->after = ParamsOf(*companion);
        if (change->is_lvup) GrowSkills(*companion, *change);
        unit->lv = companion->lvl_cur;
        if (change->is_lvup) unit->vit_cur = companion->vit_cur;
    }
    reply->after_otomos = log.otomos;

    log.isBattle = false;
    log.enemies.clear();
    log.enemyPartyId = 0;
    ClearEvent(voyage);
    reply->is_area_clear = voyage.IsAreaEnd();
    reply->is_cp_clear = voyage.IsCheckPointEnd();
    reply->explore_progress = voyage.Progress();
    reply->update_data = voyage.ItemChanges(report->use_items);
    return reply;
}

// ---- Continue a lost battle: gems bring the party back

Ref<Explore::BattleContinue> BattleContinue(Request& request) {
    const Voyage voyage(request);
    VoyageLog& log = voyage.log;
    voyage.Require(false);
    if (!log.isBattle) Refuse(ResponseCode::NgRequestInvalid, "No battle is under way.");
    const auto report = request.Record<ContinueReport>("battle");
    if (static_cast<Outcome>(report->update_progress.battle_of_issue) != Outcome::Lose)
        Refuse(ResponseCode::NgRequestInvalid, "Only a lost battle is continued.");
    if (const auto event = Masters().Explores->GetEventData(log.latestEventId); event && event->isNotContinue)
        Refuse(ResponseCode::NgRequestInvalid, "This battle cannot be continued.");
    voyage.TakeUnits(report->update_enemies, true);
    voyage.player.Pay({DataType::Jewel, 1, Voyage::RebirthJewel}, {JewelUsePlace::OutgoBattle, "continue"});

    for (const auto& unit : log.otomos) {
        const auto companion = voyage.player.FindCompanion(unit->object_id);
        unit->vit_cur = companion ? companion->vit_max : std::max(unit->vit_cur, 1);
        unit->condition = unit->cond_state = unit->cond_turn = 0;
        unit->buffs.assign(Voyage::BuffSlots, "");
        if (companion) {
            companion->vit_cur = unit->vit_cur;
            companion->condition_state = 0;
        }
    }
    voyage.player.DeliverCurrencies();
    const auto reply = Make<Explore::BattleContinue>();
    reply->user_profile = Replies::UserProfile(voyage.player);
    reply->otomos = log.otomos;
    return reply;
}

// ---- Items used outside a battle

Ref<Explore::UseItem> UseItem(Request& request) {
    const Voyage voyage(request);
    voyage.Require();
    const auto report = request.Record<ItemsReport>("use_item");
    if (report->use_items.empty()) Refuse(ResponseCode::NgRequestInvalid, "No item was used.");
    voyage.TakeUnits(report->update_otomos);
    voyage.TakeUsedItems(report->use_items);
    const auto reply = Make<Explore::UseItem>();
    reply->explore_progress = voyage.Progress();
    reply->update_data = voyage.ItemChanges(report->use_items);
    return reply;
}

// ---- The way home

// Sells what was marked, at the market's price for each piece, and brings the rest home.
void BringHome(const Voyage& voyage, const std::vector<std::string>& sold) {
    int deny = 0;
    std::vector<bool> isSold(voyage.log.found.size());
    for (const std::string& entry : sold) {
        const auto parts = Strings::Split(entry, '_');
        if (parts.size() != 3) Refuse(ResponseCode::NgRequestInvalid, "That sale is malformed.");
        const auto at = [&]() -> int {
            for (int i = 0; i < CountOf(voyage.log.found); ++i) {
                const auto& found = *voyage.log.found[i];
                if (!isSold[i] && found.state == ToInt(ExploreTreasureState::Normal) &&
                    fmt::format("{}_{}_{}", found.type, found.value, found.quantity) == entry)
                    return i;
            }
            Refuse(ResponseCode::NgRequestInvalid, "That was not found on this explore.");
        }();
        const auto& found = *voyage.log.found[at];
        const int price = found.type == ToInt(DataType::Farm) ? ItemMaster(found.value).Market.addDeny : 0;
        if (price <= 0) Refuse(ResponseCode::NgRequestInvalid, "That cannot be sold.");
        isSold[at] = true;
        deny += price * found.quantity;
    }
    if (deny > 0) voyage.player.Grant({DataType::Deny, 1, deny});
    for (int i = 0; i < CountOf(voyage.log.found); ++i) {
        auto& found = *voyage.log.found[i];
        if (isSold[i]) {
            found.state = ToInt(ExploreTreasureState::Sold);
            continue;
        }
        if (IsCaught(found)) continue;
        // The reply tells of no new item: they come with the next update, lest its rows undo them.
        const DataTypeValue thing{static_cast<DataType>(found.type), found.quantity, found.value};
        if (thing.type == DataType::Farm) {
            voyage.player.Send(thing, "Found on an explore");
        } else {
            voyage.player.Grant(thing);
        }
    }
}

Ref<Explore::ExploreExit> Exit(Request& request) {
    const Voyage voyage(request);
    voyage.Require();
    const auto report = request.Record<ExitReport>("explore_exit");
    voyage.TakeUnits(report->update_otomos);
    // An escape item leaves from anywhere, but clears nothing.
    const bool isEscape = voyage.TakeUsedItems(report->use_items);
    if (report->isCheckPointClear && (isEscape || !voyage.IsCheckPointEnd()))
        Refuse(ResponseCode::NgRequestInvalid, "The check point is not cleared.");
    if (!isEscape && (!voyage.IsAreaEnd() || voyage.log.isBattleAhead))
        Refuse(ResponseCode::NgRequestInvalid, "The area is not cleared.");
    BringHome(voyage, report->sell_item.items);
    voyage.End();

    voyage.player.DeliverCurrencies();
    const auto reply = Make<Explore::ExploreExit>();
    reply->user_profile = Replies::UserProfile(voyage.player);
    reply->explore_progress = voyage.Progress();
    reply->update_data = voyage.ItemChanges(report->use_items);
    reply->is_complete = report->isCheckPointClear;
    return reply;
}

// What was found stays at sea.
Ref<Explore::ExploreRetire> Retire(Request& request) {
    const Voyage voyage(request);
    voyage.Require(false);
    const auto report = request.Record<ItemsReport>("retire");
    voyage.TakeUnits(report->update_otomos);
    voyage.TakeUsedItems(report->use_items);
    voyage.End();
    voyage.player.DeliverCurrencies();
    const auto reply = Make<Explore::ExploreRetire>();
    reply->user_profile = Replies::UserProfile(voyage.player);
    reply->update_data = voyage.ItemChanges(report->use_items);
    return reply;
}

const Command StartCommand("sm_explore_start.php", Start);
const Command MoveCommand("sm_explore_move.php", Move);
const Command BattleInCommand("sm_explore_battle_in.php", BattleIn);
const Command BattleOutCommand("sm_explore_battle_out.php", BattleOut);
const Command BattleContinueCommand("sm_explore_battle_continue.php", BattleContinue);
const Command UseItemCommand("sm_explore_use_item.php", UseItem);
const Command ExitCommand("sm_explore_exit.php", Exit);
const Command RetireCommand("sm_explore_retire.php", Retire);

}  // namespace

}  // namespace Server
