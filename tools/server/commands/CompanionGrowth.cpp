// Companions grow: strengthening with materials for experience, skills fed for rank points, and awakenings that raise
// the rank. Each costs money by the training cost rate, and consumes what it names.

#include "data/master/FarmItem.h"
#include "data/master/Otomo.h"
#include "data/master/OtomoGrowth.h"
#include "data/response/OtomoReplies.h"
#include "data/rules/OtomoUtility.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserSkill.h"
#include "server/game/Masters.h"
#include "server/game/Replies.h"

namespace Server {

namespace {

using Locate = UserFarmItemLocate;
using Reason = UserFarmItemDeletedFlg;
// Strengthening holds the sum of the units to this, skill feeding the number of entries. It is
// also the mark for the best grade of a strengthening.
constexpr int MaxUnits = 10;

// Kept with the player, so the rate that the training screen shows is the one that prices are
// worked out with.
struct Training : Object {
    static constexpr auto PartName = "training";

    // Of every growth's price, from 0 to 1.
    float costRate = 1;
    FIELDS(costRate);
};

// The one request shape for all three growths. Only skill feeding reads the skill, and each growth
// treats an entry's quantity in its own way: strengthening refuses one below 1, skill feeding
// counts it as 1, and awakening ignores it.
struct Materials : Object {
    struct Entry {
        int asset_id = 0;
        int quantity = 0;
        FIELDS(asset_id, quantity);
    };

    int target = 0;
    int skill = 0;
    std::vector<Entry> materials;
    FIELDS(target, skill, materials);
};

int Price(const Player& player, int cost) {
    // Rounded up, so a rate above zero never makes a positive cost free: at a rate of 0.25, a cost
    // of 150 becomes 38. Strengthening and skill feeding price one unit here and multiply
    // afterwards, so the rounding is repeated with every unit.
    return static_cast<int>(std::ceil(player.Part<Training>().costRate * static_cast<float>(cost)));
}

// The companion and its body, of a growth's target.
struct Target {
    Ref<OwnedItem> body;
    Ref<Companion> row;
};

// The asset id names the body, and the body's object id leads to the companion's record. Both are
// set in what comes back, as anything else is refused.
Target FindTarget(const Player& player, int assetId) {
    const auto body = player.FindItem(assetId);
    const auto row = body ? player.FindCompanion(body->objectId) : nullptr;
    // The missing record is tested first, which also covers a missing body. The range test relies
    // on the order of the places in the enumeration, from Deposit to Farm5.
    if (!row || (body->locate != Locate::Farm && (body->locate < Locate::Deposit || body->locate > Locate::Farm5)))
        Refuse(ResponseCode::NgRequestInvalid, "That companion is not here.");
    return {body, row};
}

// The client's record of it, for the client's rules.
Ref<Types::UserOtomo> Unit(const Companion& row) {
    // A separate working copy: the rules may change it freely, and nothing reaches the stored
    // record until it is copied back.
    const auto otomo = Make<Types::UserOtomo>();
    otomo->objectId = row.object_id;
    otomo->assetId = row.asset_id;
    otomo->exploreItemId = row.explore_item_id;
    otomo->Import(row);
    otomo->SetMaster(Masters().Otomos, Masters().OtomoSkills);
    // Checked here so that callers can read the master data without a test of their own.
    if (!otomo->MItem) Refuse(ResponseCode::NgIdInvalid, fmt::format("There is no companion {}.", row.explore_item_id));
    return otomo;
}

// The counterpart of Unit: writes the worked-out level, experience, rank and strengths back into
// the stored record.
void Keep(const Player& player, Companion& row, const Types::UserOtomo& otomo) {
    row.lvl_cur = static_cast<std::int16_t>(otomo.lv);
    row.exp = otomo.exp;
    row.otomo_rank = otomo.rank;
    row.vit_max = otomo.vitMax;
    // Must follow the new maximum. Growth does not heal: 40 of 50 stays 40 when the maximum rises
    // to 60, and the current value is only cut if it would exceed the maximum.
    row.vit_cur = std::min(row.vit_cur, row.vit_max);
    row.atk_cur = static_cast<std::int16_t>(otomo.atkCur);
    row.def_cur = static_cast<std::int16_t>(otomo.defCur);
    row.spw_cur = static_cast<std::int16_t>(otomo.spdCur);
    row.update_time = player.request.now;
}

// What was used up, as the client takes it: deleted, with the units gone.
class Consumption {
public:
    // Only a reference to the player is kept, so the player must outlive this object.
    explicit Consumption(const Player& player) : _player(player) {}

    void Take(const Ref<OwnedItem>& item, int units, Reason reason) {
        _player.TakeItem(item, units, reason);
        const auto row = _rows->items.emplace_back(Make<UpdateExploreItem::UpdateItem>());
        row->asset_id = item->assetId;
        row->object_id = item->objectId;
        row->deleted_flg = static_cast<std::int16_t>(reason);
        // The units that were taken, not what is left of the stack.
        row->quantity = static_cast<std::int16_t>(units);
    }

    const Ref<UpdateExploreItem>& Rows() const { return _rows; }

private:
    const Player& _player;
    Ref<UpdateExploreItem> _rows = Make<UpdateExploreItem>();
};

Ref<OwnedItem> Material(const Player& player, const Target& target, int assetId) {
    // A companion cannot be fed to itself, and what is in the post or equipped is not accepted
    // either.
    const auto item = player.FindItem(assetId);
    if (!item || item->assetId == target.body->assetId || item->locate == Locate::_Post_ ||
        item->locate == Locate::Equip)
        Refuse(ResponseCode::NgRequestInvalid, "That material is not yours.");
    return item;
}

// To be called after the payment and the consumption, since the profile is read at this moment.
template <class Reply>
Ref<Reply> Answer(const Player& player, const Consumption& consumption) {
    const auto reply = Make<Reply>();
    reply->user_profile = Replies::UserProfile(player);
    reply->update_data = consumption.Rows();
    return reply;
}

Ref<ResponseOtomoTrainingTop> TrainingTop(Request& request) {
    const Player player(request);
    const auto reply = Make<ResponseOtomoTrainingTop>();
    reply->user_profile = Replies::UserProfile(player);
    reply->trainingCostRate = player.Part<Training>().costRate;
    return reply;
}

// ---- Strengthening

int ExpOf(const Player& player, const Ref<OwnedItem>& item, int nextExp) {
    // A companion used as material is worth a 25th of its experience, raised by a quarter for each
    // rank, plus 100. With 1000 experience at rank 2 that is 40 * 1.5 + 100 = 160.
    if (const auto row = player.FindCompanion(item->objectId)) {
        const float rate = static_cast<float>(row->otomo_rank) * 0.25f + 1.0f;
        return static_cast<int>(std::floor(static_cast<float>(row->exp) / 25.0f * rate + 100.0f));
    }
    const auto material = Masters().OtomoStrMaterials->GetItemFromFarmItemId(item->farmItemId);
    if (!material) Refuse(ResponseCode::NgRequestInvalid, "That is no material for training.");
    // A type of 1 makes the value a percentage of what the target needs for its next level,
    // rounded up: 50 with a need of 101 gives 51. Any other type gives its value as it is.
    if (material->type != 1) return material->value;
    return static_cast<int>(std::ceil(static_cast<float>(material->value) / 100.0f * static_cast<float>(nextExp)));
}

// Checks the companion and every material first, then takes the money, then the materials, and
// only then raises the level. A refusal over the request therefore comes before anything is spent.
Ref<ResponseOtomoStrengthen> Strengthen(Request& request) {
    const Player player(request);
    const ClientRules rules;
    const auto order = request.Record<Materials>("strengthen");
    const Target target = FindTarget(player, order->target);
    const auto otomo = Unit(*target.row);
    const auto growth = Masters().OtomoLevelUps->GetItem(otomo->MItem->growthPatternNo);
    // Two limits apply: the companion's own highest level, and the end of its growth table, which
    // must have a row for the next level.
    if (!growth || otomo->lv >= otomo->LvMax() || otomo->lv + 1 > growth->maxLevel)
        Refuse(ResponseCode::NgRequestInvalid, "That companion cannot grow any further.");
    if (order->materials.empty()) Refuse(ResponseCode::NgRequestInvalid, "Choose some materials.");

    // Taken once, at the level before the growth, so percentage materials are all worth a share of
    // this one need even if the companion gains several levels.
    const int nextExp = growth->GetLevel(otomo->lv)->nextExp;
    int units = 0;
    int exp = 0;
    std::vector<std::pair<Ref<OwnedItem>, int>> spent;
    for (const auto& entry : order->materials) {
        const auto item = Material(player, target, entry.asset_id);
        // An item with an object id is a single thing, so exactly one of it may be named.
        if (entry.quantity < 1 || entry.quantity > item->quantity || (item->objectId != 0 && entry.quantity != 1))
            Refuse(ResponseCode::Ng_item_shortage, "You do not have that many.");
        units += entry.quantity;
        exp += ExpOf(player, item, nextExp) * entry.quantity;
        spent.emplace_back(item, entry.quantity);
    }
    if (units > MaxUnits) Refuse(ResponseCode::NgRequestInvalid, "That is too many materials at once.");

    // The price of one unit rises by 50 a level: 100 at level 1, 300 at level 5. Three units at
    // level 5 cost 900 at the full rate.
    const int orgDeny = static_cast<int>(std::floor(static_cast<float>(otomo->lv - 1) * 50.0f + 100.0f));
    const int useDeny = Price(player, orgDeny) * units;
    player.Pay({DataType::Deny, 1, useDeny});
    Consumption consumption(player);
    for (const auto& [item, quantity] : spent) consumption.Take(item, quantity, Reason::Compound);

    // Five units or more make a big success, ten an ultra one.
    const std::uint8_t grade = units >= MaxUnits ? 2 : units >= 5 ? 1 : 0;
    // The grades multiply the experience by 1, 1.5 and 2. Multiplying before halving keeps this in
    // whole numbers: 101 at the middle grade gives 303 / 2 = 151.
    const int gained = exp * (grade + 2) / 2;
    int total = otomo->exp + gained;
    int level = otomo->lv;
    while (level < otomo->LvMax()) {
        const auto row = growth->GetLevel(level);
        // A level is left when the total reaches its start plus its need. With a totalExp of 100
        // and a nextExp of 50, a total of 149 stays and 150 moves on; one feeding may pass several
        // levels.
        if (total < row->totalExp + row->nextExp) break;
        ++level;
    }
    // At the highest level the total stops at that level's start, and experience beyond it is
    // dropped.
    if (level >= otomo->LvMax()) total = std::min(total, growth->GetLevel(level)->totalExp);
    otomo->lv = level;
    otomo->exp = total;
    // The strengths are worked out from the new level, so this stands after the level is set and
    // before Keep copies them into the record.
    OtomoUtility::UpdateOtomoLvParam(otomo);
    Keep(player, *target.row, *otomo);

    const auto reply = Answer<ResponseOtomoStrengthen>(player, consumption);
    reply->success_type = grade;
    reply->get_exp = gained;
    reply->use_deny = useDeny;
    // The price before the training cost rate, next to the one that was really paid.
    reply->org_deny = orgDeny * units;
    reply->now_deny = player.profile.deny;
    reply->after_otomo = target.row;
    return reply;
}

// ---- Skill ranks

int RequirePoint(const OtomoSkill& skill, int plusRank) {
    for (const auto& row : skill.Ranks) {
        if (row->plusRank == plusRank) return row->requirePoint;
    }
    Refuse(ResponseCode::NgInvalid, fmt::format("Skill {} has no rank {}.", skill.skillId, plusRank));
}

// Feeds materials to one skill of a companion. Points beyond a rank's need carry over to the next
// rank, and all checks on the materials come before the payment.
Ref<ResponseOtomoSkillRankup> SkillRankup(Request& request) {
    const Player player(request);
    const ClientRules rules;
    const auto order = request.Record<Materials>("skill_rankup");
    const Target target = FindTarget(player, order->target);
    const auto found = std::ranges::find(target.row->skills, order->skill, &UserOtomoSkill::skill_id);
    const auto master = Masters().OtomoSkills->GetItem(order->skill);
    // Tested before the iterator is followed below.
    if (found == target.row->skills.end() || !master)
        Refuse(ResponseCode::NgRequestInvalid, "That companion does not know that skill.");
    // A reference into the companion's own record, so the new rank and points written below need
    // no copying back.
    UserOtomoSkill& skill = **found;
    int top = 0;
    // The highest rank in the table, searched for and not read from the last row, so the order of
    // the rows does not matter.
    for (const auto& row : master->Ranks) top = std::max<int>(top, row->plusRank);
    if (skill.rank >= top) Refuse(ResponseCode::NgRequestInvalid, "That skill cannot rise any further.");
    // This limits the entries; an entry may still bring more than one unit.
    if (order->materials.empty() || CountOf(order->materials) > MaxUnits)
        Refuse(ResponseCode::NgRequestInvalid, "Choose up to ten materials.");

    // Each element is one unit, and several may name one stack.
    OrderedMap<int, int> units;
    int points = 0;
    for (const auto& entry : order->materials) {
        const auto item = Material(player, target, entry.asset_id);
        const auto material = Masters().OtomoSkillRankMaterials->GetItemFromFarmItemId(item->farmItemId);
        if (!material || item->objectId != 0) Refuse(ResponseCode::NgRequestInvalid, "That is no material for skills.");
        const int quantity = std::max(entry.quantity, 1);
        if (units.contains(entry.asset_id)) {
            units.at(entry.asset_id) += quantity;
        } else {
            units.Add(entry.asset_id, quantity);
        }
        // Compares the sum so far, not the single entry: a stack of 3 named twice with 2 units
        // each is refused at the second entry, when the sum is 4.
        if (units.at(entry.asset_id) > item->quantity)
            Refuse(ResponseCode::Ng_item_shortage, "You do not have that many.");
        points += material->point * quantity;
    }

    // The price of one unit grows with the rank and comes to 1000 for the last step: with a top of
    // 4, a skill at rank 0 pays 250 and one at rank 3 pays 1000.
    const int orgDeny =
        static_cast<int>(std::floor(static_cast<float>(skill.rank + 1) * 1000.0f / static_cast<float>(top)));
    int count = 0;
    for (const auto& [assetId, quantity] : units) count += quantity;
    const int useDeny = Price(player, orgDeny) * count;
    player.Pay({DataType::Deny, 1, useDeny});
    Consumption consumption(player);
    // Goes through the summed stacks, so each is taken from once and has one row in the reply.
    for (const auto& [assetId, quantity] : units)
        consumption.Take(player.FindItem(assetId), quantity, Reason::SkillRankup);

    // The same walk as the client's, so that both agree on the rank that the points reach.
    const auto before = Make<ResponseOtomoSkillRankup::SkillChange::Change>();
    // Copied before the walk, because the skill itself is overwritten after it.
    before->skill_rank = skill.rank;
    before->skill_rank_point = skill.rank_exp;
    int rank = skill.rank;
    // The points from earlier feedings count too. If ranks 1 and 2 need 100 and 200, a skill at
    // rank 0 with 250 points reaches rank 1 and keeps 150.
    int cur = skill.rank_exp + points;
    for (int n = rank + 1;;) {
        const int next = RequirePoint(*master, n);
        if (cur < next) break;
        cur -= next;
        rank = n++;
        // Past the top there is no need to look up, and RequirePoint would refuse, so the walk
        // ends here. The points are then set to the last rank's full need: in the example, 350
        // points end at rank 2 with 200, and the rest is dropped.
        if (n > top) {
            cur = next;
            break;
        }
    }
    skill.rank = static_cast<std::int16_t>(rank);
    skill.rank_exp = cur;
    target.row->update_time = request.now;

    const auto reply = Answer<ResponseOtomoSkillRankup>(player, consumption);
    reply->get_point = points;
    reply->use_deny = useDeny;
    reply->org_deny = orgDeny * count;
    reply->now_deny = player.profile.deny;
    reply->changes = Make<ResponseOtomoSkillRankup::SkillChange>();
    reply->changes->before = before;
    reply->changes->after = Make<ResponseOtomoSkillRankup::SkillChange::Change>();
    reply->changes->after->skill_rank = rank;
    reply->changes->after->skill_rank_point = cur;
    reply->after_otomo = target.row;
    return reply;
}

// ---- Awakening

// What the next rank would make of the companion; refuses a companion that cannot awaken.
struct Awakening {
    Target target;
    Ref<Types::UserOtomo> otomo;
    Ref<OtomoArousal::ArousalData> step;
    // Set when the companion turns into another one; the item and the species below then differ
    // from the present ones.
    bool isUltra = false;
    int afterFarmItemId = 0;
    int afterSpecies = 0;
    int orgDeny = 0;
};

// Changes nothing, neither the record nor the money, which is why the preview can use it as well.
Awakening Plan(const Player& player, int assetId) {
    Awakening plan{.target = FindTarget(player, assetId)};
    plan.otomo = Unit(*plan.target.row);
    const auto arousal = Masters().OtomoArousals->GetItem(plan.otomo->MItem->exploreGroupId);
    if (arousal) {
        for (const auto& step : arousal->Arousals) {
            // The first step for the present rank counts, and later ones for the same rank are
            // passed over.
            if (step->rank == plan.otomo->rank && !plan.step) plan.step = step;
        }
    }
    if (!plan.step || !OtomoUtility::IsOtomoRankupMax(plan.otomo))
        Refuse(ResponseCode::NgRequestInvalid, "That companion cannot awaken.");
    const int change = plan.step->changeFarmItemId;
    // The item must exist before its master is read, so the order of these tests matters. A change
    // to the item that the body already is counts as an ordinary awakening.
    plan.isUltra = change != 0 && change != plan.target.body->farmItemId && Masters().FarmItems->IsExist(change) &&
                   ItemMaster(change).IsOtomo();
    plan.afterFarmItemId = plan.isUltra ? change : plan.target.body->farmItemId;
    plan.afterSpecies = plan.isUltra ? ItemMaster(change).Info.exploreItemId : plan.target.row->explore_item_id;
    // At rank 3 an ordinary awakening costs 3000 and an ultra one 30000, before the training cost
    // rate.
    plan.orgDeny = (plan.isUltra ? 10000 : 1000) * plan.otomo->rank;
    return plan;
}

// The companion's record after the awakening, and what it gains.
Ref<Companion> Awaken(const Awakening& plan, ResponseOtomoRankup& reply) {
    // Works on a deep copy, skills included, so that a preview leaves the stored companion
    // untouched. The caller decides whether to keep the result.
    const auto after = Make<Companion>(DeepCopy(*plan.target.row));
    // The rank rises by at least one: from rank 3, a changeRank of 0 gives 4 and one of 5 gives 5.
    const int rank = std::max<int>(plan.step->changeRank, plan.otomo->rank + 1);
    after->otomo_rank = static_cast<std::uint8_t>(rank);
    after->explore_item_id = plan.afterSpecies;
    // Made only after the new rank and species are in the copy, so that the strengths and the
    // skills below come from the master data of what the companion becomes.
    const auto changed = Unit(*after);
    OtomoUtility::UpdateOtomoLvParam(changed);
    after->vit_max = changed->vitMax;
    after->atk_cur = static_cast<std::int16_t>(changed->atkCur);
    after->def_cur = static_cast<std::int16_t>(changed->defCur);
    after->spw_cur = static_cast<std::int16_t>(changed->spdCur);

    reply.changes = Make<ResponseOtomoRankup::RankupChange>();
    reply.changes->is_new_name = plan.isUltra;
    for (const auto& learned : changed->MItem->addRankSkills) {
        // Only skills tied to exactly the new rank are learned now.
        if (learned.value != rank) continue;
        // A skill that the companion already knows is not added twice and keeps its rank and
        // points.
        if (std::ranges::find(after->skills, learned.skillId, &UserOtomoSkill::skill_id) != after->skills.end())
            continue;
        const auto skill = after->skills.emplace_back(Make<UserOtomoSkill>());
        skill->is_have = true;
        skill->skill_id = learned.skillId;
        // A learned skill starts at level 1 at the least, even if the master data gives 0.
        skill->lv = std::max<std::int16_t>(learned.initLv, 1);
        reply.changes->is_new_skill = true;
        // The reply has room for one skill, so with several new ones the last is named, though all
        // are added.
        reply.changes->skill_id = learned.skillId;
    }
    if (const auto special = Masters().OtomoSpecials->GetItem(changed->MItem->heroSkillId)) {
        // A special is announced if its table has a row for the new rank; rank 1 never announces
        // one.
        for (const auto& row : special->Ranks) reply.changes->is_new_special |= row->rank == rank && rank > 1;
    }
    reply.is_urtra = plan.isUltra;
    reply.after_fid = plan.afterFarmItemId;
    return after;
}

// The preview of an awakening. It shares the plan and the result with Rankup but does not look at
// the materials, take money or store the record.
Ref<ResponseOtomoRankup> GetRankup(Request& request) {
    const Player player(request);
    const ClientRules rules;
    const auto order = request.Record<Materials>("rankup");
    const Awakening plan = Plan(player, order->target);
    const auto reply = Make<ResponseOtomoRankup>();
    reply->user_profile = Replies::UserProfile(player);
    // This is the copy from Awaken, not the player's stored companion.
    reply->after_otomo = Awaken(plan, *reply);
    // Nothing is spent by asking.
    reply->update_data = Make<UpdateExploreItem>();
    reply->org_deny = plan.orgDeny;
    reply->use_deny = Price(player, plan.orgDeny);
    reply->now_deny = player.profile.deny;
    return reply;
}

bool Meets(const Player& player, const OtomoArousal::ArousalData::NeedsData& need, const OwnedItem& item) {
    using Type = OtomoArousal::MaterialType;
    const auto row = player.FindCompanion(item.objectId);
    // Stays null for an item that is no companion, so the two needs that ask for a species or its
    // group are simply not met by it.
    const auto species = row ? Masters().Otomos->GetItem(row->explore_item_id) : nullptr;
    switch (need.type) {
        case Type::FID: return item.farmItemId == need.value;
        case Type::EID: return species && species->exploreItemId == need.value;
        case Type::EGID: return species && species->exploreGroupId == need.value;
        // Every other type asks for the kind of the item.
        default: return ItemMaster(item.farmItemId).Info.itemKind == need.value;
    }
}

bool IsGeneric(const Awakening& plan, const OwnedItem& item) {
    const auto material = Masters().OtomoGenArsMaterials->GetItemFromFarmItemId(item.farmItemId);
    const auto& categories = plan.otomo->MItem->genArousalCategories;
    // A material of rank 0 suits every companion, any other must have at least the companion's
    // base rank: a rank 3 material serves base ranks up to 3. Its category must also be among
    // those the companion accepts.
    return material && (material->rank == 0 || material->rank >= plan.otomo->MItem->baseRank) &&
           std::ranges::find(categories, material->category) != categories.end();
}

// Checks the plan and the materials, then pays, consumes, and stores the awakened record, in that
// order.
Ref<ResponseOtomoRankup> Rankup(Request& request) {
    const Player player(request);
    const ClientRules rules;
    const auto order = request.Record<Materials>("rankup");
    const Awakening plan = Plan(player, order->target);

    // One unit an entry, whatever its quantity says; an entry may not take a unit that another has taken.
    std::vector<Ref<OwnedItem>> spent;
    OrderedMap<int, int> units;
    for (const auto& entry : order->materials) {
        const auto item = Material(player, plan.target, entry.asset_id);
        if (units.contains(item->assetId)) {
            ++units.at(item->assetId);
        } else {
            units.Add(item->assetId, 1);
        }
        // Counts the entries that name the same stack: a stack of 2 named three times is refused
        // at the third.
        if (units.at(item->assetId) > item->quantity)
            Refuse(ResponseCode::Ng_item_shortage, "You do not have that many.");
        spent.push_back(item);
    }
    const auto& needs = plan.step->Needs;
    // The needs are matched by position, the first entry with the first need, so the client must
    // send them in the order of the step. The equal sizes make the index valid in both lists.
    bool isPaid = !spent.empty() && spent.size() == needs.size();
    for (std::size_t i = 0; isPaid && i < needs.size(); ++i) isPaid = Meets(player, *needs[i], *spent[i]);
    // A single generic material can stand in for the whole list of needs.
    if (!isPaid && !(spent.size() == 1 && IsGeneric(plan, *spent.front())))
        Refuse(ResponseCode::NgRequestInvalid, "Those are not the materials for this awakening.");

    const int useDeny = Price(player, plan.orgDeny);
    player.Pay({DataType::Deny, 1, useDeny});
    Consumption consumption(player);
    for (const auto& item : spent) consumption.Take(item, 1, Reason::Arousal);

    const auto reply = Answer<ResponseOtomoRankup>(player, consumption);
    const auto after = Awaken(plan, *reply);
    *plan.target.row = *after;
    // Set after the record is overwritten, since the copy still carries the old time.
    plan.target.row->update_time = request.now;
    if (plan.isUltra) {
        // The body keeps its asset id and only its kind of item changes. An ordinary awakening
        // leaves the item as it is, so it need not be marked.
        plan.target.body->farmItemId = plan.afterFarmItemId;
        player.MarkChanged(plan.target.body);
    }
    // Built again because Answer made its profile before the awakened record was stored.
    reply->user_profile = Replies::UserProfile(player);
    // Replaces any copy with the stored record, so the client sees the new update time as well.
    reply->after_otomo = plan.target.row;
    reply->org_deny = plan.orgDeny;
    reply->use_deny = useDeny;
    reply->now_deny = player.profile.deny;
    return reply;
}

const Command TrainingTopCommand("sm_otomo_training_top.php", TrainingTop);
const Command StrengthenCommand("sm_otomo_strengthen.php", Strengthen);
const Command SkillRankupCommand("sm_otomo_skill_rankup.php", SkillRankup);
const Command GetRankupCommand("sm_otomo_get_rankup.php", GetRankup);
const Command RankupCommand("sm_otomo_rankup.php", Rankup);

}  // namespace

}  // namespace Server
