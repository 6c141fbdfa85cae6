/*
 * Applies the changes of gauges, money, experience and the other profile values, first as a trial
 * and later for real. UpdateFarmItemsCheck plays the whole list on a copy of the profile, so a
 * refusal is thrown before user data is touched. UpdateProfile then applies a single change to the
 * real profile and cuts gauge values to their limits instead of refusing. Both write the resulting
 * totals into the change itself.
 */
#include "api/UpdateManager.h"
#include "common/Localize.h"
#include "core/GameManager.h"
#include "data/master/FarmLevel.h"
#include "data/master/GameMasterData.h"
#include "data/response/MirrelException.h"
#include "data/user/UserData.h"
#include "data/user/UserProfile.h"
#include "data/user/UserSend.h"

namespace MrlApp::Parts::UpdateManager {

namespace {

using Code = MirrelActionResultCode;

// Why a gauge cannot take a change. In a message {0} is the asset id.
struct GaugeRefusals {
    Code shortage;
    const char* shortageMessage;
    Code full;
    const char* fullMessage;
};

constexpr GaugeRefusals ApRefusals{Code::NgApShortage, "APが足りません", Code::NgApMax, "APは最大です。"};
constexpr GaugeRefusals EpRefusals{Code::NgEpShortage, "EPが足りません:{0}", Code::NgEpMax, "EPは最大です。"};
constexpr GaugeRefusals BpRefusals{Code::NgBpShortage, "BPが足りません:{0}", Code::NgBpMax, "BPは最大です。"};

// Auto-care settles its AP afterwards, so meanwhile the gauge may run below zero.
bool IsOmakase() { return GameManager::UserData->Send->IsOmakase; }

void CheckGauge(int current, int change, int max, const GaugeRefusals& refusals, int assetId) {
    // Spending down to exactly 0 is allowed. A gain is refused only when the gauge is already
    // full: at 8 of 10, +5 passes and the caller cuts the result to 10, while at 10 of 10 it
    // throws.
    if (change < 0 && current + change < 0)
        throw ActionException(refusals.shortage, Format::Fill(Localize(refusals.shortageMessage), assetId));
    if (change > 0 && current >= max) throw ActionException(refusals.full, Localize(refusals.fullMessage));
}

// One level at most: the server gives the rest, with the rewards.
void AddExperience(UserProfile& profile, UpdateFarmItem& update) {
    // The caller must have seen that addExp is set. The new total goes into the profile and the
    // change alike.
    update.exp = profile.exp += *update.addExp;
    const auto levels = GameManager::MasterData->FarmLevels;
    if (!levels->IsLevelUp(profile.level, profile.exp)) return;
    ++profile.level;
    profile.apMaxBase = levels->apMax(profile.level, profile.apMaxBase);
}

void CheckOne(UserProfile& trial, UpdateFarmItem& update) {
    // Experience comes before AP here and in UpdateProfile: a level-up changes apMaxBase, and the
    // AP change is measured on the profile after it.
    if (update.addExp) AddExperience(trial, update);
    if (update.addAp) {
        const int current = trial.ApCur();
        // Auto-care skips this check for AP only; EP, BP and money are still checked.
        if (!IsOmakase()) CheckGauge(current, *update.addAp, trial.ApMax(), ApRefusals, update.assetId);
        update.ap = trial.ap = std::min(current + *update.addAp, trial.ApMax());
    }
    if (update.addEp) {
        CheckGauge(trial.ep, *update.addEp, trial.EpMax(), EpRefusals, update.assetId);
        update.ep = trial.ep = std::min(trial.ep + *update.addEp, trial.EpMax());
    }
    if (update.addBp) {
        CheckGauge(trial.bp, *update.addBp, trial.BpMax(), BpRefusals, update.assetId);
        update.bp = trial.bp = std::min(trial.bp + *update.addBp, trial.BpMax());
    }
    if (update.addDeny) {
        trial.deny += *update.addDeny;
        // Only spending can fail. A gain passes even if the balance stays negative: -10 and +4
        // give -6.
        if (*update.addDeny < 0 && trial.deny < 0)
            throw ActionException(Code::NgDenyShortage,
                                  Format::Fill(Localize("デニーが足りません:{0}"), update.assetId));
    }
}

bool AddAp(UserProfile& profile, UpdateFarmItem& update) {
    // An AP change of 0 reports no change, whereas Add and AddWithin report one for any value that
    // is present.
    if (update.addAp.value_or(0) == 0) return false;
    const int sum = std::min(profile.ApCur() + *update.addAp, profile.ApMax());
    // With 3 AP and a change of -5, auto-care keeps -2 and any other operation ends at 0.
    profile.ap = IsOmakase() ? sum : std::max(sum, 0);
    update.ap = profile.ApCur();
    return true;
}

bool Add(int& value, std::optional<int> change, std::optional<int>& after) {
    if (change) after = value += *change;
    return change.has_value();
}

bool AddWithin(int max, int& value, std::optional<int> change, std::optional<int>& after) {
    // At 8 of 10, +5 gives 10 and -9 gives 0.
    if (change) after = value = std::max(0, std::min(value + *change, max));
    return change.has_value();
}

}  // namespace

void UpdateFarmItemsCheck(const UpdateFarmItemList& updates) {
    // One copy serves the whole list, so costs add up: with 5 AP and two changes of -3, the first
    // leaves 2 and the second throws. The trial's totals stay in the changes until UpdateProfile
    // writes them anew.
    const auto trial = DeepCopy(GameManager::UserData->Profile);
    for (const auto& update : updates) CheckOne(*trial, *update);
}

bool UpdateProfile(const Ref<UpdateFarmItem>& update) {
    UserProfile& profile = *GameManager::UserData->Profile;
    bool isChanged = update->warehouseNum || update->addExp;
    if (update->warehouseNum) profile.warehouseNum = *update->warehouseNum;
    if (update->addExp) AddExperience(profile, *update);
    isChanged |= AddAp(profile, *update);
    isChanged |= AddWithin(profile.EpMax(), profile.ep, update->addEp, update->ep);
    isChanged |= AddWithin(profile.BpMax(), profile.bp, update->addBp, update->bp);
    isChanged |= Add(profile.deny, update->addDeny, update->deny);
    isChanged |= Add(profile.guildTicket, update->addGuildTicket, update->guildTicket);
    isChanged |= Add(profile.piyometal, update->addPiyometal, update->piyometal);
    isChanged |= Add(profile.gachaTicket, update->addGachaTicket, update->gachaTicket);
    isChanged |= Add(profile.evp, update->addEvp, update->evp);
    isChanged |= Add(profile.rp, update->addRp, update->rp);
    // The trial does not look at food, so a change beyond the limits is cut here and not refused.
    isChanged |= AddWithin(profile.FoodMax(), profile.food, update->addFood, update->food);
    // The season is updated only after the new day is in the profile, and not at all when the
    // change has no addDay.
    if (Add(profile.day, update->addDay, update->day)) {
        GameManager::UserData->UpdateSeason(FarmNo::Main);
        isChanged = true;
    }
    return isChanged;
}

}  // namespace MrlApp::Parts::UpdateManager
