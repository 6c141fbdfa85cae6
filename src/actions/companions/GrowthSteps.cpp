// The steps that strengthen companions, rank up their skills and awaken them, with the previews that the screens
// show before the server answers.

#include "actions/Command.h"
#include "actions/companions/GrowthResults.h"
#include "actions/companions/WorkData.h"
#include "data/GameText.h"
#include "data/TextLabel.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/master/OtomoGrowth.h"
#include "data/response/OtomoReplies.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarm.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"
#include "data/user/UserOtomos.h"
#include "data/user/UserSkill.h"
#include "texts/OtomoMenu.h"

namespace MrlApp::Parts {

namespace OtomoSub {

namespace {

using Locate = UserFarmItemLocate;

// The predicate gets the reference, not the row. Null rows are skipped before it is asked, so it
// may use the row without a test. Null when nothing matches.
template <class Row, class Predicate>
Ref<Row> FirstWhere(const std::vector<Ref<Row>>& rows, Predicate isWanted) {
    const auto found = std::ranges::find_if(rows, [&](const Ref<Row>& row) { return row && isWanted(row); });
    return found == rows.end() ? nullptr : *found;
}
using UserItems = ActionOtomo::UserItems;
using Code = MirrelActionResultCode;

// Costs and experience are worked out in single precision, as the server does.
int FloorF(float value) { return static_cast<int>(std::floor(value)); }
int CeilF(float value) { return static_cast<int>(std::ceil(value)); }
// A discounted price is rounded up: a rate of 0.5 on a cost of 125 gives 62.5, so 63.
int AfterRate(float rate, int cost) { return CeilF(rate * static_cast<float>(cost)); }

// Packs the whole request as JSON text into one field of the command.
template <class Reply>
PendingReply<Reply> Post(const char* command, const char* field, Json::Members request) {
    return Send<Reply>(command, {{field, Json(std::move(request)).Dump()}});
}

// The companion's master must be set, since the growth pattern is read from it. The materials step
// treats a null table as a data error.
Ref<OtomoLevelUpTable::Growth> GrowthOf(const UserOtomo& otomo) {
    return GameManager::MasterData->OtomoLevelUps->GetItem(otomo.MItem->growthPatternNo);
}

// The item changes are applied and the companions marked before the save, so that one save covers
// both. Callers must have imported the companion by then.
void SaveChanges(const Ref<Response::UpdateExploreItem>& items) {
    Utility::ServerResponseUpdateItemMultipleCase(items, false);
    GameManager::UserData->Otomo->SetModify();
    GameManager::SaveUserData();
}

}  // namespace

// ---- Results

StrengthenMaterialsResult::Materials StrengthenMaterialsResult::All() const {
    Materials all;
    // The cast is there only because GetList is not const; the list itself is not changed. The
    // base class stores plain ItemVariant entries, so each is cast back to the type that carries
    // the points.
    for (const auto& item : const_cast<StrengthenMaterialsResult*>(this)->GetList())
        all.push_back(item.As<MaterialItem>());
    return all;
}

StrengthenMaterialsResult::Materials StrengthenMaterialsResult::FarmItems() const {
    auto items = All();
    // Works on the vector that All has just built, so the result's own list keeps its entries.
    std::erase_if(items, [](const auto& item) { return item->IsOtomo(); });
    return items;
}

StrengthenMaterialsResult::Materials StrengthenMaterialsResult::Otomos() const {
    auto otomos = All();
    std::erase_if(otomos, [](const auto& item) { return !item->IsOtomo(); });
    return otomos;
}

// Raises the level one by one while the total experience reaches the end of the current level,
// then recalculates the copy. Say level 1 starts at 0 and needs 100, and level 2 starts at 100 and
// needs 150. With 40 experience and 80 more, the total of 120 is past 100 but below 250, so the
// copy ends at level 2 with 120.
Ref<UserOtomo> StrengthenMaterialsResult::Simulation(int addExp) const {
    const auto copy = Make<UserOtomo>(*_targetOtomo);
    // Must come before GrowthOf, which reads the copy's master.
    copy->SetMaster(GameManager::MasterData->Otomos, GameManager::MasterData->OtomoSkills);
    const auto growth = GrowthOf(*copy);
    int total = copy->exp + addExp;
    int level = copy->lv;
    const int cap = copy->LvMax();
    // Stays true when the loop runs out at the cap, and also when the companion is there already
    // and the loop does not run at all.
    bool isCapped = true;
    while (level < cap) {
        const auto row = growth->GetLevel(level);
        if (total < row->totalExp + row->nextExp) {
            isCapped = false;
            break;
        }
        ++level;
    }
    if (isCapped) {
        level = cap;
        // At the cap the total is held at the point where that level starts. If the cap level
        // starts at 5000, a total of 5600 becomes 5000.
        total = std::min(total, growth->GetLevel(cap)->totalExp);
    }
    copy->exp = total;
    if (level != copy->lv) {
        // The new level has to be written first, because UpdateOtomoLvParam gets nothing but the
        // copy to work from.
        copy->lv = level;
        OtomoUtility::UpdateOtomoLvParam(copy);
    }
    return copy;
}

std::vector<Ref<SkillRankupMaterialItem>> SkillRankupMaterialsResult::All() const {
    std::vector<Ref<MaterialItem>> all;
    for (const auto& item : const_cast<SkillRankupMaterialsResult*>(this)->GetList())
        all.push_back(item.As<MaterialItem>());
    return all;
}

namespace {

// The points needed to reach plusRank from the rank below. A missing row throws: a need of 0 in
// its place would let the rank be passed for free.
int RequirePoint(const OtomoSkill& skill, int plusRank) {
    const auto row = Lookup::First(skill.Ranks, &OtomoSkill::RankUpData::plusRank, plusRank);
    if (!row) throw DataError(fmt::format("Skill {} has no rank {}.", skill.skillId, plusRank));
    return row->requirePoint;
}

}  // namespace

// Spends the points rank by rank; the requirement is stored under the rank to be reached. Take
// rank 1 with 30 points, 200 more, and needs of 100 for rank 2 and 150 for rank 3. The 230 points
// pay 100 for rank 2, and the 130 left do not reach 150. The answer is rank 2 with curPoint 130
// and nextPoint 150.
int SkillRankupMaterialsResult::Simulation(int addPoint, std::string& name, int& curPoint, int& nextPoint) const {
    const OtomoSkill& skill = *_targetSkill->mstSkill;
    const int top = _targetSkill->RankMax();
    int rank = _targetSkill->rank;
    int cur = _targetSkill->rankExp + addPoint;
    int next = 0;
    // Already at the top there is no next rank, so the bar takes the size of the top rank's own
    // requirement, and the points stop at its end.
    if (rank + 1 > top) {
        next = RequirePoint(skill, top);
        cur = std::min(cur, next);
    } else {
        for (int n = rank + 1;;) {
            next = RequirePoint(skill, n);
            if (cur < next) break;
            cur -= next;
            // The rank takes the number just reached, and n moves on to the one to try next.
            rank = n++;
            if (n > top) {
                // The top rank was reached just now: the bar is shown full, and the remainder is
                // dropped. With a last need of 150 and 20 points left, the screen gets 150 of 150.
                cur = next;
                break;
            }
        }
    }
    name = OtomoUtility::GetOtomoSkillRankParam(_targetSkill->mstSkill, rank).name;
    curPoint = cur;
    nextPoint = next;
    return rank;
}

void SkillRankupResult::AddSkill(const Ref<UserSkill>& copySkill, int rank, int rankExp) {
    // Each entry is a copy of its own, so the caller can pass the same skill again and again with
    // other ranks.
    const auto copy = Make<UserSkill>(*copySkill);
    copy->SetRank(rank);
    copy->SetRankExp(rankExp);
    _rankupSkills.push_back(copy);
}

std::vector<Ref<RankupMaterialItem>> RankupMaterialsResult::MaterialGroup::GetSelectMaterials() const {
    std::vector<Ref<MaterialItem>> chosen;
    // The access throws on an index outside the list, so a slot must hold at least one candidate.
    // The materials step keeps to this by adding a dummy where none is free.
    for (const auto& slot : materials) chosen.push_back(slot->items.at(slot->select));
    return chosen;
}

void RankupMaterialsResult::ChangeCategory() {
    if (materialGroups.empty()) return;
    // Goes round: with three groups the index runs 0, 1, 2 and back to 0.
    currentIndex = currentIndex + 1 >= CountOf(materialGroups) ? 0 : currentIndex + 1;
}

Ref<RankupMaterialsResult::MaterialGroup> RankupMaterialsResult::GetCurrentMaterialGroup() const {
    return currentIndex >= 0 && currentIndex < CountOf(materialGroups) ? materialGroups[currentIndex] : nullptr;
}

void RankupMaterialsResult::AddNewSkill(const Ref<UserSkill>& skill) {
    // The skill must not be null, as it is copied here.
    NewSkill = Make<UserSkill>(*skill);
    IsNewSkill = true;
}

void RankupMaterialsResult::AddNewName(std::string name) {
    NewName = std::move(name);
    IsNewName = true;
}

void RankupMaterialsResult::AddNewCharacter(const std::vector<std::string>& characters) {
    NewCharacters = characters;
    IsNewCharacter = true;
}

void RankupMaterialsResult::AddNewSpecial(const Ref<UserOtomoSpecial>& special) {
    // Null is accepted here: the flag is then set without any data behind it.
    NewSpecial = special ? Make<UserOtomoSpecial>(*special) : nullptr;
    IsNewSpecial = true;
}

Ref<UserOtomo> RankupResult::BeforeOtomo() const {
    const auto items = Items();
    // The result has no entries when the awakened companion was not found on the device, and both
    // readers then return null.
    return items.size() == 2 ? items.front()->userOtomo : nullptr;
}

Ref<UserOtomo> RankupResult::AfterOtomo() const {
    const auto items = Items();
    return items.size() == 2 ? items.back()->userOtomo : nullptr;
}

namespace {

// What an awakening unlocks, for the preview and for the result alike.
template <class Result>
void TakeChanges(Result& result, const Ref<Response::ResponseOtomoRankup::RankupChange>& changes,
                 const Ref<UserOtomo>& after) {
    // Without changes the flags stay false and the fields empty.
    if (!changes) return;
    if (changes->is_new_skill) {
        // The server names only the skill's id, so the skill is built here at level 1 with its
        // master.
        const auto skill = Make<UserSkill>();
        skill->skillId = changes->skill_id;
        skill->lv = 1;
        skill->mstSkill = GameManager::MasterData->OtomoSkills->GetItem(changes->skill_id);
        result.NewSkill = skill;
        result.IsNewSkill = true;
    }
    if (changes->is_new_name) {
        // The name is read from the companion as it stands after the awakening. Import and
        // SetMaster must have run on it before this function is called; the same holds for the
        // special below.
        result.NewName = after->Name();
        result.IsNewName = true;
    }
    if (changes->is_new_character) {
        result.NewCharacters = changes->characters;
        result.IsNewCharacter = true;
    }
    if (changes->is_new_special) {
        result.NewSpecial = OtomoUtility::GetUserOtomoSpecial(after);
        result.IsNewSpecial = true;
    }
}

// ---- Training top

class ActionOtomoSubTrainingTop : public MirrelActionMany::SubAction {
public:
    using Result = ActionOtomo::TrainingTopResult;

    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        // An empty result goes in before the request, so that the operation already holds one of
        // the right type if the step throws.
        operation->Result = Make<Result>();
        const auto reply = co_await Send<Response::ResponseOtomoTrainingTop>("sm_otomo_training_top.php");
        ThrowIfRefused(reply);
        ActionOtomo::UpdateProfile(reply->user_profile);
        // The rate goes into the shared work data, where the materials steps read it for their
        // prices.
        GetParent<ActionOtomo>()->Work()->SetDenyCostRate(reply->trainingCostRate);
    }
};

// ---- Strengthening

class ActionOtomoSubStrengthenMaterials : public MirrelActionMany::SubAction {
public:
    using Result = StrengthenMaterialsResult;
    using MaterialItem = StrengthenMaterialItem;
    // Ratio marks a value in percent of the experience for the next level; a material of another
    // type gives its value as it is.
    enum class StrengthenType : std::uint8_t { Normal, Ratio };

    explicit ActionOtomoSubStrengthenMaterials(Ref<UserOtomo> targetOtomo) : _targetOtomo(std::move(targetOtomo)) {}

    // Builds the list of possible materials and the price of one unit on the device, without a
    // request. The full result replaces the empty one only at the end, after the data checks have
    // passed.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        if (!_targetOtomo) throw ActionException(Code::NgInputError, 0, "対象おともが指定されていません");
        const auto result = Make<Result>();
        result->SetTargetOtomo(_targetOtomo);
        const auto action = GetParent<ActionOtomo>();
        _FarmItemMaterials(*result, *action->Work());
        _OtomoMaterials(*result, *action);
        co_await NextFrame();

        const int lv = _targetOtomo->lv;
        // The price grows by 50 with each level: 100 at level 1, and 9 * 50 + 100 = 550 at level
        // 10. With a rate of 0.5 the latter costs 275.
        result->materialOrgDeny = FloorF(static_cast<float>(lv - 1) * 50.0f + 100.0f);
        result->materialDeny = AfterRate(action->Work()->DenyCostRate(), result->materialOrgDeny);
        operation->Result = result;
    }

private:
    void _FarmItemMaterials(Result& result, WorkData& work) const {
        const auto growth = GrowthOf(*_targetOtomo);
        const int lv = _targetOtomo->lv;
        // The table must hold both the current level and the next one. With a maxLevel of 50,
        // level 49 passes and level 50 is refused.
        if (!growth || lv < growth->minLevel || lv + 1 > growth->maxLevel)
            throw ActionException(Code::NgDataError, 0, "経験値テーブルの範囲外です");
        // The whole span of the current level, not just what the companion still lacks. The ratio
        // materials are measured against it.
        const int nextExp = growth->GetLevel(lv)->nextExp;
        const auto& masters = work.MstStrengthens();
        for (const auto& item : GameManager::UserData->Farm->GetAllItems()) {
            // Companions are left to _OtomoMaterials, which weighs them by their own experience.
            // Plain items count only in the warehouse and on the first farm.
            if (item->IsOtomo() || (item->locate != Locate::Warehouse && item->locate != Locate::Farm)) continue;
            if (!masters.contains(item->farmItemId)) continue;
            const auto& material = masters.at(item->farmItemId);
            const auto entry = Make<MaterialItem>(item, nullptr);
            // A ratio is rounded up: 25 percent of a span of 150 is 37.5, so the unit gives 38.
            entry->SetExpPoint(material->type == ToInt(StrengthenType::Ratio)
                                   ? CeilF(static_cast<float>(material->value) / 100.0f * static_cast<float>(nextExp))
                                   : material->value);
            result.ItemAdd(entry);
        }
    }

    void _OtomoMaterials(Result& result, ActionOtomo& action) const {
        for (const auto& otomo : action.Otomos()) {
            // The target cannot be spent on itself, and a master can bar its companion from being
            // a material.
            if (otomo->objectId == _targetOtomo->objectId || !otomo->MItem || otomo->MItem->isNoMaterial) continue;
            const auto item = otomo->UserFarmItem();
            // Both flags come from the item's master, so they speak of the kind and not of the
            // present state. An item without a master passes.
            if (!item || (item->MItem && (item->MItem->Attribute.isHungry || item->MItem->Attribute.isHunger)))
                continue;
            const auto entry = Make<MaterialItem>(item, otomo);
            const float rate = static_cast<float>(otomo->rank) * 0.25f + 1.0f;
            // Each rank adds a quarter to the share of the experience, and 100 points are given in
            // any case. A companion of rank 2 with 1000 experience gives 1000 / 25 * 1.5 + 100 =
            // 160; one without experience gives 100.
            entry->SetExpPoint(FloorF(static_cast<float>(otomo->exp) / 25.0f * rate + 100.0f));
            result.ItemAdd(entry);
        }
    }

    Ref<UserOtomo> _targetOtomo;
};

class ActionOtomoSubStrengthen : public MirrelActionMany::SubAction {
public:
    using Result = StrengthenResult;

    // What the request says about one asset, after entries of the same asset have been added up.
    struct Material {
        int asset_id = 0;
        int quantity = 0;
    };

    // Adds up entries of the same asset: quantities 2 and 3 of one stack become 5. A companion is
    // a single unit, so one that comes twice or with a quantity above 1 is refused. These errors
    // are thrown while the step is being made, that is, from the call to Strengthen and not from
    // the later run.
    ActionOtomoSubStrengthen(Ref<UserOtomo> target, const UserItems& materials) : _targetOtomo(std::move(target)) {
        for (const auto& item : materials) {
            if (_materials.contains(item->assetId)) {
                Material& material = _materials.at(item->assetId);
                if (item->IsOtomo()) throw ActionException(Code::NgInputError, -1, "不正");
                material.quantity += item->quantity;
            } else {
                if (item->IsOtomo() && item->quantity > 1) throw ActionException(Code::NgInputError, -1, "不正");
                _materials.Add(item->assetId, Material{item->assetId, item->quantity});
            }
        }
    }

    // Sends the target and the materials, and applies the answer to the user data.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        if (!_targetOtomo) throw ActionException(Code::NgInputError, 0, "おともが選択されていません");
        if (_materials.empty()) throw ActionException(Code::NgInputError, 0, "素材が指定されておりません");

        std::vector<Json> materials;
        for (const auto& [assetId, material] : _materials)
            materials.emplace_back(Json::Members{{"asset_id", material.asset_id}, {"quantity", material.quantity}});
        // The target is named by the asset id of the item that carries it, so the companion must
        // have one. Its object id is not sent.
        const Json::Members request{{"target", _targetOtomo->UserFarmItem()->assetId}, {"materials", materials}};
        const auto reply =
            co_await Post<Response::ResponseOtomoStrengthen>("sm_otomo_strengthen.php", "strengthen", request);
        // Until here nothing in the user data has changed, so a refusal leaves the companion and
        // the materials as they were.
        ThrowIfRefused(reply);
        ActionOtomo::UpdateProfile(reply->user_profile);
        operation->Result = _ApplyResponse(*reply);
    }

private:
    Ref<Result> _ApplyResponse(const Response::ResponseOtomoStrengthen& reply) const {
        const auto result = Make<Result>();
        result->successType = static_cast<ActionOtomo::SuccessType>(reply.success_type);
        result->getExp = reply.get_exp;
        const auto targetItem = _targetOtomo->UserFarmItem();
        // The copy has to be taken before Import below. The held record may be the target itself,
        // and the entry for the state before would then show the new values.
        const auto before = Make<UserOtomo>(*_targetOtomo);

        // The server has charged for it: a companion that the client does not hold is skipped, not the rest.
        auto after = _targetOtomo;
        const auto& otomos = GameManager::UserData->Otomo;
        // Null both when the reply has no companion and when the player does not hold it. The
        // target as it is then serves as the second entry.
        if (const auto live = reply.after_otomo ? otomos->GetOtomo(reply.after_otomo->object_id) : nullptr) {
            // Writes into the held record instead of replacing it, so that others who refer to it
            // see the new values. The masters are set again after the import.
            live->Import(*reply.after_otomo);
            live->SetMaster(GameManager::MasterData->Otomos, GameManager::MasterData->OtomoSkills);
            after = live;
        }
        // After the import, so that the save contains the strengthened companion as well as the
        // spent items.
        SaveChanges(reply.update_data);
        // The order is fixed: the state before goes first and the state after second, both with
        // the same item.
        result->ItemAdd(targetItem, before);
        result->ItemAdd(targetItem, after);
        return result;
    }

    Ref<UserOtomo> _targetOtomo;
    OrderedMap<int, Material> _materials;
};

// ---- Skill ranks

class ActionOtomoSubSkillRankupMaterials : public MirrelActionMany::SubAction {
public:
    using Result = SkillRankupMaterialsResult;
    using MaterialItem = SkillRankupMaterialItem;

    ActionOtomoSubSkillRankupMaterials(Ref<UserOtomo> targetOtomo, Ref<UserSkill> targetSkill)
        : _targetOtomo(std::move(targetOtomo)), _targetSkill(std::move(targetSkill)) {}

    // Checks the target and the skill, then lists the items that give rank points and works out
    // the price of one unit. No request is sent.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        if (!_targetOtomo) throw ActionException(Code::NgInputError, 0, "対象おともが指定されていません");
        if (!_targetSkill) throw ActionException(Code::NgInputError, 0, "対象スキルが指定されていません");
        // Compared by Equals, so the caller may pass a copy of the companion's skill.
        if (std::ranges::none_of(_targetOtomo->Skills, [&](const auto& skill) { return skill->Equals(_targetSkill); }))
            throw ActionException(Code::NgInputError, 0, "指定されたスキルは対象おともは持っていません");
        if (_targetSkill->IsRankMax())
            throw ActionException(Code::NgInputError, 0, "指定されたスキルはこれ以上アップできません");

        const auto result = Make<Result>();
        result->SetTargetSkill(_targetSkill);
        const auto action = GetParent<ActionOtomo>();
        const auto& masters = action->Work()->MstSkillRankups();
        for (const auto& item : GameManager::UserData->Farm->GetAllItems()) {
            // Reaches further than the strengthening does: items in the deposit and on the other
            // farms count too. The range relies on the order of the enumerators from Deposit to
            // Farm5.
            const bool isThere = item->locate == Locate::Warehouse || item->locate == Locate::Farm ||
                                 (item->locate >= Locate::Deposit && item->locate <= Locate::Farm5);
            if (item->IsOtomo() || !isThere || !masters.contains(item->farmItemId)) continue;
            const auto& material = masters.at(item->farmItemId);
            const auto entry = Make<MaterialItem>(item, nullptr);
            // The point goes to the first parameter and the flag to the second, where RankupPoint
            // and IsPet read them. A pet worth 50 points ends up with the parameters 50 and 1.
            entry->SetRankupPoint(material->point);
            entry->SetIsPet(material->isPet);
            result->ItemAdd(entry);
        }
        co_await NextFrame();

        const int top = _targetSkill->RankMax();
        // The top rank is the divisor below, so a 0 in the data has to stop here.
        if (top == 0) throw ActionException(Code::NgDataError, 0, "最大ランクが不正");
        // The price follows the rank to be reached, as a share of the top: from rank 2 of 5 it is
        // 3 * 1000 / 5 = 600.
        result->materialOrgDeny =
            FloorF(static_cast<float>(_targetSkill->rank + 1) * 1000.0f / static_cast<float>(top));
        result->materialDeny = AfterRate(action->Work()->DenyCostRate(), result->materialOrgDeny);
        operation->Result = result;
    }

private:
    Ref<UserOtomo> _targetOtomo;
    Ref<UserSkill> _targetSkill;
};

class ActionOtomoSubSkillRankup : public MirrelActionMany::SubAction {
public:
    using Result = SkillRankupResult;

    ActionOtomoSubSkillRankup(Ref<UserOtomo> target, Ref<UserSkill> targetSkill, UserItems materials)
        : _targetOtomo(std::move(target)), _targetSkill(std::move(targetSkill)), _materials(std::move(materials)) {}

    // Sends the target, the skill and the materials. The entries go out one by one as the caller
    // gave them; entries of the same asset are not added up.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        if (!_targetOtomo) throw ActionException(Code::NgInputError, 0, "おともが選択されていません");
        if (!_targetSkill) throw ActionException(Code::NgInputError, 0, "おとものスキルが選択されていません");
        if (_materials.empty()) throw ActionException(Code::NgInputError, 0, "素材が指定されておりません");

        std::vector<Json> materials;
        for (const auto& item : _materials)
            materials.emplace_back(Json::Members{{"asset_id", item->assetId}, {"quantity", item->quantity}});
        const Json::Members request{{"target", _targetOtomo->UserFarmItem()->assetId},
                                    {"skill", _targetSkill->skillId},
                                    {"materials", materials}};
        const auto reply =
            co_await Post<Response::ResponseOtomoSkillRankup>("sm_otomo_skill_rankup.php", "skill_rankup", request);
        ThrowIfRefused(reply);
        ActionOtomo::UpdateProfile(reply->user_profile);
        operation->Result = _ApplyResponse(*reply);
    }

private:
    // Takes the gained points from the reply and works out the new rank with the same Simulation
    // that the preview uses, so both follow one set of rules.
    Ref<Result> _ApplyResponse(const Response::ResponseOtomoSkillRankup& reply) const {
        const auto result = Make<Result>();
        result->successType = static_cast<ActionOtomo::SuccessType>(reply.success_type);
        result->getPoint = reply.get_point;
        // Copied before the ranks are written, because the live skill may be the target skill
        // itself.
        const auto before = Make<UserSkill>(*_targetSkill);

        SkillRankupMaterialsResult preview;
        preview.SetTargetSkill(_targetSkill);
        std::string name;
        int point = 0;
        int next = 0;
        // Has to run before SetRank and SetRankExp below. It starts from the target skill's
        // present rank and points, and on a skill already updated it would add the gain a second
        // time.
        const int rank = preview.Simulation(reply.get_point, name, point, next);

        // A companion or a skill that the client does not hold is skipped: the server has taken the materials.
        const auto live = GameManager::UserData->Otomo->GetOtomo(_targetOtomo->objectId);
        // The skill is looked up by its id on the held companion, as the caller's reference need
        // not be the held one.
        const auto skill = live ? Lookup::First(live->Skills, &UserSkill::skillId, _targetSkill->skillId) : nullptr;
        if (skill) {
            skill->SetRank(rank);
            skill->SetRankExp(point);
        }
        Utility::ServerResponseUpdateItemMultipleCase(reply.update_data, false);
        GameManager::UserData->Otomo->SetModify();

        result->AddSkill(before, before->rank, before->rankExp);
        // One entry with 0 points for each rank passed, between the start and the end. From rank 1
        // with 30 points to rank 3 with 20, the list reads 1 with 30, 2 with 0, 3 with 0, 3 with
        // 20. Without a new rank it has just the start and the end.
        for (int between = before->rank + 1; between <= rank; ++between) result->AddSkill(before, between, 0);
        result->AddSkill(before, rank, point);
        return result;
    }

    Ref<UserOtomo> _targetOtomo;
    Ref<UserSkill> _targetSkill;
    UserItems _materials;
};

// ---- Awakening

class ActionOtomoSubRankupMaterials : public MirrelActionMany::SubAction {
public:
    using Result = RankupMaterialsResult;
    using MaterialItem = RankupMaterialItem;
    using MaterialCategory = Result::MaterialCategory;
    using Need = OtomoArousal::ArousalData::NeedsData;
    using NeedType = OtomoArousal::MaterialType;

    // An owned item with the master row that lets it serve as a generic material.
    struct UserGenItems {
        Ref<UserFarmItem> item;
        Ref<OtomoGenArsMatTable::Material> material;
    };

    explicit ActionOtomoSubRankupMaterials(Ref<UserOtomo> targetOtomo) : _targetOtomo(std::move(targetOtomo)) {}

    // Asks the server what the awakening would bring, then collects on the device what could pay
    // for it. The companion itself is not changed: the result holds copies. The waits between the
    // parts spread the work over several frames.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        if (!_targetOtomo) throw ActionException(Code::NgInputError, 0, "対象おともが指定されていません");
        const Json::Members request{{"target", _targetOtomo->UserFarmItem()->assetId}};
        const auto reply = co_await Post<Response::ResponseOtomoRankup>("sm_otomo_get_rankup.php", "rankup", request);
        ThrowIfRefused(reply);
        ActionOtomo::UpdateProfile(reply->user_profile);

        const auto result = Make<Result>();
        const auto action = GetParent<ActionOtomo>();
        // Has to come before the price below, which depends on IsUltraRankup.
        _SetupBaseOtomoResult(*result, *reply);
        _SetupResultPersonalMaterials(*result, *action);
        co_await NextFrame();
        // Collected once, since both generic groups choose from the same list.
        const auto generics = _GetUserGenericRankupMaterials(action->Work()->FarmItems());
        co_await NextFrame();
        _SetupResultGenericUniqueMaterials(*result, generics);
        _SetupResultGenericItemMaterials(*result, generics);
        co_await NextFrame();

        // False sorts before true, so the groups that can be paid come first, and within them the
        // order is Normal, GenericUnique, GenericItem. If only GenericItem is valid, it moves
        // ahead of Normal, and currentIndex 0 points at it.
        std::ranges::stable_sort(result->materialGroups, {},
                                 [](const auto& group) { return std::pair{!group->isValid, ToInt(group->category)}; });
        // Uses the rank before the awakening: at rank 3 the price is 3000, or 30000 for an ultra
        // one.
        result->materialOrgDeny = (result->IsUltraRankup ? 10000 : 1000) * _targetOtomo->rank;
        result->materialDeny = AfterRate(action->Work()->DenyCostRate(), result->materialOrgDeny);
        operation->Result = result;
    }

    // Also for the failures' dummies.
    static Ref<UserFarmItem> _GetDummyFarmItem(int farmItemId) {
        // Filled like a row from the server, with a quantity of 1 and the default counters and
        // flags. The item exists only for display and is not added to the farm.
        Response::ResponseUserFarmItem row;
        row.fid = farmItemId;
        row.q = 1;
        row.qc = std::string(UserFarmItem::CounterDefaultString);
        row.fc = std::string(UserFarmItem::FlagDefaultString);
        auto master = GameManager::MasterData->FarmItems->GetItem(farmItemId);
        // An id without a master still gives an item that can be shown, with a master made on the
        // spot. The row and that master get the same id, so that they agree. The name comes from
        // the game's texts, or is a fixed one if that text is empty.
        if (!master) {
            row.fid = 545;
            master = Make<FarmItem>();
            master->farmItemId = 545;
            std::string text =
                GameManager::GameText->GetText(TextLabel::FILE_OTOMOMENU, TextLabel::OTOMOMENU_NOT_AVAILABLE);
            if (text.empty()) text = "-not available-";
            master->Info.farmItemName = master->Info.commonItemName = text;
        }
        return Make<UserFarmItem>(row, master, Locate::Farm);
    }

private:
    static Ref<MaterialItem> _Dummy(int farmItemId) {
        const auto dummy = Make<MaterialItem>(_GetDummyFarmItem(farmItemId), nullptr);
        dummy->SetIsDummy(true);
        return dummy;
    }

    static Ref<MaterialItem> _Candidate(const Ref<UserFarmItem>& item, const Ref<UserOtomo>& otomo) {
        // Both the item and the companion are copied, unlike the strengthening's materials, which
        // are the owned records. A change to an entry does not reach the user data.
        const auto entry = Make<MaterialItem>(Make<UserFarmItem>(*item), otomo ? Make<UserOtomo>(*otomo) : nullptr);
        entry->SetIsDummy(false);
        return entry;
    }

    void _SetupBaseOtomoResult(Result& result, const Response::ResponseOtomoRankup& reply) const {
        const auto& masters = *GameManager::MasterData;
        result.BeforeOtomo = Make<UserOtomo>(*_targetOtomo);
        // A second copy, which takes the reply's values; BeforeOtomo keeps the present ones.
        const auto after = Make<UserOtomo>(*_targetOtomo);
        if (reply.after_otomo) after->Import(*reply.after_otomo);
        result.IsUltraRankup = reply.is_urtra;
        if (reply.is_urtra) {
            // An ultra awakening changes the item that carries the companion as well. The preview
            // gives its companion a changed copy, so the owned item keeps its id and master.
            const auto body = Make<UserFarmItem>(*_targetOtomo->UserFarmItem());
            body->farmItemId = reply.after_fid;
            body->SetMaster(masters.FarmItems->GetItem(reply.after_fid), true);
            after->SetUserFarmItem(body);
            if (reply.after_otomo) after->exploreItemId = reply.after_otomo->explore_item_id;
        }
        // Comes after the ids above, which may have changed, and before TakeChanges, which reads
        // the name and the special from this companion.
        after->SetMaster(masters.Otomos, masters.OtomoSkills);
        result.AfterOtomo = after;
        TakeChanges(result, reply.changes, after);
    }

    // The need's own candidates, in the order the Part's table lists them.
    std::vector<Ref<MaterialItem>> _Candidates(const Need& need, const std::vector<Ref<UserFarmItem>>& items,
                                               const std::vector<Ref<UserOtomo>>& otomos) const {
        std::vector<Ref<MaterialItem>> candidates;
        // These two kinds of need ask for a companion and are matched through its master; the rest
        // ask for a plain item.
        if (need.type == NeedType::EID || need.type == NeedType::EGID) {
            std::vector<Ref<UserOtomo>> matching;
            for (const auto& otomo : otomos) {
                const int key = need.type == NeedType::EID ? otomo->MItem->exploreItemId : otomo->MItem->exploreGroupId;
                if (key == need.value && otomo->UserFarmItem()) matching.push_back(otomo);
            }
            // The least grown comes first and so becomes the default to be spent. Rank and
            // experience of (1, 500), (2, 0) and (1, 20) are put in the order (1, 20), (1, 500),
            // (2, 0).
            std::ranges::stable_sort(matching, {},
                                     [](const auto& otomo) { return std::pair{otomo->rank, otomo->exp}; });
            for (const auto& otomo : matching) candidates.push_back(_Candidate(otomo->UserFarmItem(), otomo));
            return candidates;
        }
        for (const auto& item : items) {
            // FID compares the farm item's own id; the remaining type compares the kind in its
            // master, so an item without a master cannot match there.
            const bool isMatch = need.type == NeedType::FID ? item->farmItemId == need.value
                                                            : item->MItem && item->MItem->Info.itemKind == need.value;
            if (isMatch) candidates.push_back(_Candidate(item, nullptr));
        }
        return candidates;
    }

    // Finds a farm item that can be shown for a need the player cannot meet. A kind or a species
    // takes the first master row that fits; in the default case the need's value already is the
    // farm item id. Master data without a fitting row is an error.
    static int _DummyIdFor(const Need& need) {
        const auto& masters = *GameManager::MasterData;
        const auto itemOfSpecies = [&](int exploreItemId) {
            const auto found = FirstWhere(masters.FarmItems->Items,
                                          [&](const auto& item) { return item->Info.exploreItemId == exploreItemId; });
            if (!found) throw ActionReloadException(Code::NgDataError, 1, "作成エラー！");
            return found->farmItemId;
        };
        switch (need.type) {
            case NeedType::FKID: {
                const auto found = FirstWhere(masters.FarmItems->Items,
                                              [&](const auto& item) { return item->Info.itemKind == need.value; });
                if (!found) throw ActionReloadException(Code::NgDataError, 1, "作成エラー!!");
                return found->farmItemId;
            }
            case NeedType::EID: return itemOfSpecies(need.value);
            case NeedType::EGID: {
                // Takes two steps: the first companion master of the group gives an explore item
                // id, and the first farm item with that id is the one shown.
                const auto otomo = FirstWhere(masters.Otomos->Items,
                                              [&](const auto& master) { return master->exploreGroupId == need.value; });
                if (!otomo) throw ActionReloadException(Code::NgDataError, 0, "作成エラー");
                return itemOfSpecies(otomo->exploreItemId);
            }
            default: return need.value;
        }
    }

    void _SetupResultPersonalMaterials(Result& result, ActionOtomo& action) const {
        // The awakening data is found by the companion's group, and within it by the present rank.
        // Either one missing ends the step.
        const auto arousal = GameManager::MasterData->OtomoArousals->GetItem(_targetOtomo->MItem->exploreGroupId);
        if (!arousal) throw ActionException(Code::NgNotFound, 0, "対象おともの覚醒データエラー");
        const auto data = Lookup::First(arousal->Arousals, &OtomoArousal::ArousalData::rank, _targetOtomo->rank);
        if (!data) throw ActionException(Code::NgNotFound, 1, "対象おともの覚醒データエラー！");

        // The target is no material of its own awakening, as a companion or as an item.
        const auto targetItem = _targetOtomo->UserFarmItem();
        auto otomos = action.Otomos();
        std::erase_if(otomos, [&](const auto& otomo) { return otomo->objectId == _targetOtomo->objectId; });
        auto items = action.Work()->FarmItems();
        std::erase_if(items, [&](const auto& item) { return targetItem && item->assetId == targetItem->assetId; });

        const auto group = Make<Result::MaterialGroup>();
        group->category = MaterialCategory::Normal;
        group->isValid = true;
        // Units that the slots before have taken: each default is a unit of its own, up to a stack's quantity.
        OrderedMap<int, int> taken;
        for (const auto& need : data->Needs) {
            const auto slot = Make<Result::MaterialList>();
            slot->items = _Candidates(*need, items, otomos);
            // Takes the first candidate with a unit left. A stack of 2 serves two slots, as 0 and
            // 1 are below 2; a third slot has to take the next candidate. A quantity of 0 counts
            // as one unit.
            const auto free = std::ranges::find_if(slot->items, [&](const auto& candidate) {
                const auto& item = candidate->userFarmItem;
                return (taken.contains(item->assetId) ? taken.at(item->assetId) : 0) < std::max<int>(item->quantity, 1);
            });
            if (free == slot->items.end()) {
                // Also happens when there are candidates but the slots before have used them up.
                // They stay in the list, and the dummy is added behind them and selected. One such
                // slot makes the whole group invalid.
                slot->items.push_back(_Dummy(_DummyIdFor(*need)));
                slot->select = CountOf(slot->items) - 1;
                group->isValid = false;
            } else {
                slot->select = static_cast<int>(free - slot->items.begin());
                // Counted by asset, because the same item can be a candidate in several slots,
                // each time as a separate copy.
                const int assetId = (*free)->userFarmItem->assetId;
                if (taken.contains(assetId)) {
                    ++taken.at(assetId);
                } else {
                    taken.Add(assetId, 1);
                }
            }
            group->materials.push_back(slot);
        }
        // A rank without needs of its own gives no group.
        if (!group->materials.empty()) result.materialGroups.push_back(group);
    }

    std::vector<Ref<OtomoGenArsMatTable::Material>> _GetMasterGenericRankupMaterials() const {
        const auto& master = *_targetOtomo->MItem;
        std::vector<Ref<OtomoGenArsMatTable::Material>> candidates;
        for (const auto& material : GameManager::MasterData->OtomoGenArsMaterials->Items) {
            if (!material || material->materialId == 0) continue;
            // Rank 0 fits any companion; other materials must reach its base rank. For a base rank
            // of 4, rank 3 is left out and ranks 4 and 5 stay.
            if (material->rank != 0 && material->rank < master.baseRank) continue;
            // The material's category must be one of those that the companion's master allows.
            if (std::ranges::find(master.genArousalCategories, material->category) == master.genArousalCategories.end())
                continue;
            candidates.push_back(material);
        }
        return candidates;
    }

    std::vector<UserGenItems> _GetUserGenericRankupMaterials(const std::vector<Ref<UserFarmItem>>& items) const {
        const auto candidates = _GetMasterGenericRankupMaterials();
        OrderedMap<int, Ref<OtomoGenArsMatTable::Material>> byFarmItemId;
        for (const auto& material : candidates) {
            // If several rows name the same farm item, the first one wins, so an owned item is
            // listed once and falls into one of the two generic groups.
            if (!byFarmItemId.contains(material->farmItemId)) byFarmItemId.Add(material->farmItemId, material);
        }
        const auto targetItem = _targetOtomo->UserFarmItem();
        std::vector<UserGenItems> owned;
        for (const auto& item : items) {
            // The target's own item may fit a row too, but it must not be offered for its own
            // awakening.
            if (targetItem && item->assetId == targetItem->assetId) continue;
            if (byFarmItemId.contains(item->farmItemId)) owned.push_back({item, byFarmItemId.at(item->farmItemId)});
        }
        // Ordered by the material's id, then by update time with the smallest first. The first
        // entry becomes the default choice.
        std::ranges::stable_sort(owned, {}, [](const UserGenItems& owned) {
            return std::pair{owned.material->materialId, owned.item->updateTime};
        });
        return owned;
    }

    void _SetupResultGenericUniqueMaterials(Result& result, const std::vector<UserGenItems>& owned) const {
        _SetupResultGenericMaterials(result, owned, MaterialCategory::GenericUnique);
    }
    void _SetupResultGenericItemMaterials(Result& result, const std::vector<UserGenItems>& owned) const {
        _SetupResultGenericMaterials(result, owned, MaterialCategory::GenericItem);
    }

    // The two differ only by the materials' rank: 0 for the unique ones.
    void _SetupResultGenericMaterials(Result& result, const std::vector<UserGenItems>& owned,
                                      MaterialCategory category) const {
        const auto passes = [category](const OtomoGenArsMatTable::Material& material) {
            // Compares two truths: the unique group takes just the materials of rank 0, the item
            // group just the others.
            return (material.rank == 0) == (category == MaterialCategory::GenericUnique);
        };
        const auto masters = _GetMasterGenericRankupMaterials();
        const auto first = std::ranges::find_if(masters, [&](const auto& material) { return passes(*material); });
        // No group at all if the masters know no such material for this companion. If they do but
        // the player has none, the group is still made, invalid and with a dummy.
        if (first == masters.end()) return;

        const auto group = Make<Result::MaterialGroup>();
        group->category = category;
        const auto slot = Make<Result::MaterialList>();
        // All owned materials are choices for one single slot, so one of them is enough to make
        // the group valid. The slot's select stays 0, the first in the sorted order.
        for (const auto& [item, material] : owned) {
            if (!passes(*material)) continue;
            slot->items.push_back(_Candidate(item, item->IsOtomo() ? item->UserOtomo() : nullptr));
            group->isValid = true;
        }
        if (slot->items.empty()) slot->items.push_back(_Dummy((*first)->farmItemId));
        group->materials.push_back(slot);
        result.materialGroups.push_back(group);
    }

    Ref<UserOtomo> _targetOtomo;
};

class ActionOtomoSubRankup : public MirrelActionMany::SubAction {
public:
    using Result = RankupResult;

    ActionOtomoSubRankup(Ref<UserOtomo> target, UserItems materials)
        : _targetOtomo(std::move(target)), _materials(std::move(materials)) {}

    // Sends the target and the chosen materials and applies the answer. The checks here cover only
    // empty input; whether the materials suit the awakening is left to the server.
    Routine UpdateAction(Ref<MirrelOperation> operation) override {
        operation->Result = Make<Result>();
        if (!_targetOtomo) throw ActionException(Code::NgInputError, 0, "おともが選択されていません");
        if (_materials.empty()) throw ActionException(Code::NgInputError, 0, "素材が指定されておりません");

        std::vector<Json> materials;
        for (const auto& item : _materials)
            materials.emplace_back(Json::Members{{"asset_id", item->assetId}, {"quantity", item->quantity}});
        const Json::Members request{{"target", _targetOtomo->UserFarmItem()->assetId}, {"materials", materials}};
        const auto reply = co_await Post<Response::ResponseOtomoRankup>("sm_otomo_rankup.php", "rankup", request);
        ThrowIfRefused(reply);
        ActionOtomo::UpdateProfile(reply->user_profile);
        operation->Result = _ApplyResponse(*reply);
    }

private:
    // Writes the awakened state into the held companion, saves, and then builds the result from
    // the copy made before and the live record.
    Ref<Result> _ApplyResponse(const Response::ResponseOtomoRankup& reply) const {
        const auto& masters = *GameManager::MasterData;
        const auto result = Make<Result>();
        const auto beforeItem = _targetOtomo->UserFarmItem();
        // Has to be copied before Import, which may overwrite the target itself.
        const auto before = Make<UserOtomo>(*_targetOtomo);

        // A companion that the client does not hold is skipped; the items the server took are still applied.
        const auto live =
            reply.after_otomo ? GameManager::UserData->Otomo->GetOtomo(reply.after_otomo->object_id) : nullptr;
        if (live) {
            live->Import(*reply.after_otomo);
            if (reply.is_urtra) {
                // Here the owned item itself changes its id and master, where the preview worked
                // on a copy. It is then linked to the companion again.
                const auto body = live->UserFarmItem();
                body->farmItemId = reply.after_fid;
                body->SetMaster(masters.FarmItems->GetItem(reply.after_fid), true);
                body->SetUserOtomo(live);
                if (before->exploreItemId != reply.after_otomo->explore_item_id)
                    live->exploreItemId = reply.after_otomo->explore_item_id;
            }
            // Set after the ids have changed, so that the masters belong to the awakened
            // companion. TakeChanges below relies on it for the name.
            live->SetMaster(masters.Otomos, masters.OtomoSkills);
        }
        SaveChanges(reply.update_data);
        // The result then has no entries and its flags stay false. The save above has already run,
        // so the spent items are gone on the device too.
        if (!live) return result;

        result->ItemAdd(beforeItem, before);
        result->ItemAdd(live->UserFarmItem(), live);
        result->IsUltraRankup = reply.is_urtra;
        TakeChanges(*result, reply.changes, live);
        result->IsNextRankup = OtomoUtility::IsOtomoRankupMax(live);
        return result;
    }

    Ref<UserOtomo> _targetOtomo;
    UserItems _materials;
};

}  // namespace

}  // namespace OtomoSub

using namespace OtomoSub;

void ActionOtomo::GetTrainingTop() { _AddSubAction(Make<ActionOtomoSubTrainingTop>()); }

void ActionOtomo::GetStrengthenMaterials(const Ref<UserOtomo>& targetOtomo) {
    _AddSubAction(Make<ActionOtomoSubStrengthenMaterials>(targetOtomo));
}

void ActionOtomo::Strengthen(const Ref<UserOtomo>& targetOtomo, const UserItems& useMaterials) {
    // Making the step already checks the materials, so this call can throw before anything is
    // queued.
    _AddSubAction(Make<ActionOtomoSubStrengthen>(targetOtomo, useMaterials));
}

void ActionOtomo::GetSkillRankupMaterials(const Ref<UserOtomo>& targetOtomo, const Ref<UserSkill>& targetSkill) {
    _AddSubAction(Make<ActionOtomoSubSkillRankupMaterials>(targetOtomo, targetSkill));
}

void ActionOtomo::SkillRankup(const Ref<UserOtomo>& targetOtomo, const Ref<UserSkill>& targetSkill,
                              const UserItems& useMaterials) {
    // The step keeps its own copy of the list, so the caller may change its list afterwards; the
    // items in it are shared.
    _AddSubAction(Make<ActionOtomoSubSkillRankup>(targetOtomo, targetSkill, useMaterials));
}

void ActionOtomo::GetRankupMaterials(const Ref<UserOtomo>& targetOtomo) {
    _AddSubAction(Make<ActionOtomoSubRankupMaterials>(targetOtomo));
}

void ActionOtomo::Rankup(const Ref<UserOtomo>& targetOtomo, const UserItems& useMaterials) {
    _AddSubAction(Make<ActionOtomoSubRankup>(targetOtomo, useMaterials));
}

// These readers are defined here because the header only declares the growth results, and the
// template needs their full types.
Ref<StrengthenMaterialsResult> ActionOtomo::GetStrengthenMaterialsResult(Operation operation) {
    return _SafeActionResult<StrengthenMaterialsResult>(operation);
}
Ref<StrengthenResult> ActionOtomo::GetStrengthenResult(Operation operation) {
    return _SafeActionResult<StrengthenResult>(operation);
}
Ref<RankupMaterialsResult> ActionOtomo::GetRankupMaterialsResult(Operation operation) {
    return _SafeActionResult<RankupMaterialsResult>(operation);
}
Ref<RankupResult> ActionOtomo::GetRankupResult(Operation operation) {
    return _SafeActionResult<RankupResult>(operation);
}
Ref<SkillRankupMaterialsResult> ActionOtomo::GetSkillRankupMaterialsResult(Operation operation) {
    return _SafeActionResult<SkillRankupMaterialsResult>(operation);
}
Ref<SkillRankupResult> ActionOtomo::GetSkillRankupResult(Operation operation) {
    return _SafeActionResult<SkillRankupResult>(operation);
}

}  // namespace MrlApp::Parts
