
/*
 * Turns a companion into one of its other forms without altering the original. FormChange copies
 * the companion, draws a form, swaps the master, recomputes the parameters, replaces the farm body
 * with a copy and rebuilds the skills, carrying over progress from the original. Each step works
 * on what the earlier ones left in the copy, so their order matters.
 */
#include "data/DataStore.h"
#include "data/GameType.h"
#include "data/master/FarmItem.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/rules/OtomoUtility.h"
#include "data/rules/Utility.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomo.h"

namespace MrlApp::Parts {

namespace {

using Form = OtomoFormChangeTable::OtomoFormChange::Data;

std::vector<Ref<Form>> FormsOf(const UserOtomo& otomo) {
    const auto entry = DataStore::MasterData->OtomoFormChanges->GetItem(otomo.exploreItemId);
    if (!entry) return {};
    return entry->formChanges;
}

// Needs at least one form. A single form is taken whatever its rate, and a negative result from
// the draw falls back to the first.
Ref<Form> DrawForm(const std::vector<Ref<Form>>& forms) {
    if (forms.size() == 1) return forms.front();
    std::vector<int> rates;
    for (const auto& form : forms) rates.push_back(form->rate);
    return forms.at(std::max(Utility::RandomRateValue(rates), 0));
}

// Both the body and its master are copied, so the original's farm item keeps its look. A companion
// without a body is left as it is.
void ChangeBody(const Ref<UserOtomo>& changed, int farmItemId) {
    const auto body = changed->UserFarmItem();
    if (!body) return;
    const auto copy = Make<UserFarmItem>(*body);
    copy->MItem = Make<FarmItem>(*Utility::GetItemData(farmItemId));
    // In this order the companion keeps the copy alive, which no farm holds.
    changed->SetUserFarmItem(copy);
    copy->SetUserOtomo(changed);
}

// Initial skills come first, then those whose value the rank has reached: at rank 3, a skill with
// value 2 is added and one with value 4 is not. When there are more than the slots hold, the last
// ones are dropped.
std::vector<SkillOn> SkillsAtRank(const Master::Otomo& master, int rank) {
    std::vector<SkillOn> skills = master.initSkills;
    for (const SkillOn& skill : master.addRankSkills) {
        if (skill.value <= rank) skills.push_back(skill);
    }
    if (skills.size() > GameType::OtomoSkillSlotNum) skills.resize(GameType::OtomoSkillSlotNum);
    return skills;
}

// Skills match by group, not by id, and the first match wins. Without a match the skill keeps its
// initial level.
void InheritProgress(UserSkill& skill, const UserOtomo& base) {
    for (const auto& known : base.Skills) {
        if (!known->mstSkill || known->mstSkill->skillGroupId != skill.mstSkill->skillGroupId) continue;
        skill.lv = known->lv;
        skill.rank = known->rank;
        skill.rankExp = known->rankExp;
        return;
    }
}

}  // namespace

bool OtomoUtility::IsFormChange(const Ref<UserOtomo>& otomo) {
    return DataStore::MasterData->OtomoFormChanges->IsExist(otomo->exploreItemId);
}

bool OtomoUtility::IsResettableForm(const Ref<UserOtomo>& otomo) {
    return std::ranges::any_of(FormsOf(*otomo), &Form::resettableForm);
}

bool OtomoUtility::FormChange(const Ref<UserOtomo>& base, Ref<UserOtomo>& changed) {
    // The two arguments may be one variable.
    const Ref<UserOtomo> original = base;
    changed = Make<UserOtomo>(*original);
    const auto forms = FormsOf(*original);
    // The copy is already made, so the caller gets one even on failure. A companion that is
    // already in a changed form is not changed again.
    if (forms.empty() || original->FormChangeData) return false;

    const auto form = DrawForm(forms);
    changed->FormChangeData = form;
    changed->MItem = Utility::GetOtomoData(form->changeId);
    UpdateOtomoLvParam(changed);
    // Keeps the share of vitality rather than the points, so it needs the new vitMax: a ratio of
    // 0.5 and a maximum of 85 give 43.
    changed->vitCur = CeilToInt(original->VitRatio() * static_cast<float>(changed->vitMax));
    ChangeBody(changed, form->farmItemId);

    changed->Skills.clear();
    for (const SkillOn& source : SkillsAtRank(*changed->MItem, changed->rank)) {
        changed->Skills.push_back(_LearnSkill(source));
        InheritProgress(*changed->Skills.back(), *original);
    }
    return true;
}

}  // namespace MrlApp::Parts
