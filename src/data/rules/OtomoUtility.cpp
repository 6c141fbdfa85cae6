/*
 * Builds companions from master rows and recomputes their parameters, level caps, experience
 * progress, skill figures and raid bonus. Level, rank and characters are the inputs:
 * UpdateOtomoLvParam sums the characters' percentages, puts each parameter through one growth
 * formula and writes the results back into the companion. The tables are read from the shared
 * DataStore at each call, so they must be loaded first. Only the genus bonus table is kept between
 * calls, in the store's volatile data. Functions that read MItem need the companion linked to its
 * master beforehand; CreateOtomo and UpdateOtomoLvParam make that link themselves.
 */
#include "data/rules/OtomoUtility.h"

#include "data/DataStore.h"
#include "data/master/Enemy.h"
#include "data/master/FarmItem.h"
#include "data/master/FarmItemResource.h"
#include "data/master/GameMasterData.h"
#include "data/master/Otomo.h"
#include "data/master/OtomoGrowth.h"
#include "data/rules/Utility.h"
#include "data/user/UserBattleOtomo.h"
#include "data/user/UserData.h"
#include "data/user/UserFarmItem.h"
#include "data/user/UserOtomos.h"

namespace MrlApp::Parts {

namespace {

// The value that a character's targetAttributes must contain for its bonus to count in
// GetRaidAttackValue.
constexpr int RaidGenusType = 200;
// An upper bound on the levels that one rank adds; GetOtomoLvMax uses a quarter of maxLv when that
// is less.
constexpr float MaxLevelsPerRank = 5;

// In percent, by OtomoParamType.
using Revisions = std::array<int, 5>;

// Neither lookup is checked, so the master's growth pattern must exist in the table and cover the
// level asked for.
Ref<OtomoLevelUpTable::Growth::LevelData> LevelOf(const Master::Otomo& master, int level) {
    return DataStore::MasterData->OtomoLevelUps->GetItem(master.growthPatternNo)->GetLevel(level);
}

void LinkMaster(UserOtomo& otomo) {
    otomo.SetMaster(DataStore::MasterData->Otomos, DataStore::MasterData->OtomoSkills);
}

// Sums the percentages of the Status characters that are valid now, one total per parameter. A
// character adds its fixed value plus, if it names a counter, that counter's current count on the
// companion's farm body. With value 5 and a count of 3, each parameter it targets gains 8. Several
// characters on one parameter add up rather than multiply.
Revisions CharacterRevisions(UserOtomo& otomo) {
    const auto body = otomo.UserFarmItem();
    Revisions revisions{};
    for (const auto& character : OtomoUtility::GetOtomoCharacters(otomo.MItem)) {
        if (character->type != OtomoCharacterType::Status) continue;
        // Without a body, or with a refCT outside the counters, only the fixed value counts.
        const bool isCounted = body && character->refCT >= 0 && character->refCT < UserFarmItem::CounterSize;
        const int bonus = character->value + (isCounted ? body->quadCts.at(character->refCT) : 0);
        for (const int status : character->targetStatus) revisions.at(status) += bonus;
    }
    return revisions;
}

// Interpolates from first to last, then applies the revision in percent. Curve 0 is a straight
// line in which level 1 already earns one step and maxLevel reaches last; another curve supplies
// the percentage of the range reached at this level. For level 10 of 50, first 50, last 150, no
// curve and revision 25: growth is 20, the sum 70, and 1.25 times 70 is 87.5, which gives 88.
int ParamAtLevel(int level, int maxLevel, int first, int last, int curve, int revision) {
    const auto range = static_cast<float>(last - first);
    const float grown = curve != 0
                            ? DataStore::MasterData->OtomoGrowthLevels->GetItem(curve)->GetRate(level) * 0.01f * range
                            : range / static_cast<float>(maxLevel) * static_cast<float>(level);
    // Growth is rounded up before the revision and the product is rounded up again, so merging the
    // two steps would change some results.
    return CeilToInt(static_cast<float>(revision + 100) / 100.f * (std::ceil(grown) + static_cast<float>(first)));
}

std::string ThumbnailOf(const Ref<FarmItemResource>& resource) {
    return resource ? resource->thumbnail : std::string();
}

}  // namespace

void OtomoUtility::SetupUserOtomoMaster(const std::vector<Ref<UserOtomo>>& otomos) {
    for (const auto& otomo : otomos) LinkMaster(*otomo);
}

// The order matters: the parameters depend on lv and on the linked master, and the current
// vitality depends on the parameters. Experience starts at the total of the initial level, so
// progress within that level begins at 0.
Ref<UserOtomo> OtomoUtility::CreateOtomo(int objectId, int assetId, int exploreItemId) {
    const auto master = Utility::GetOtomoData(exploreItemId);
    if (!master) return nullptr;
    auto otomo = Make<UserOtomo>();
    otomo->objectId = objectId;
    otomo->assetId = assetId;
    otomo->exploreItemId = exploreItemId;
    otomo->lv = master->initLv;
    otomo->rank = master->initRank;
    otomo->exp = LevelOf(*master, master->initLv)->totalExp;
    for (const SkillOn& skill : master->initSkills) otomo->Skills.push_back(_LearnSkill(skill));
    LinkMaster(*otomo);
    otomo->SetOtomoName(master->exploreItemName);
    UpdateOtomoLvParam(otomo);
    // Must follow UpdateOtomoLvParam, which fills vitMax but leaves vitCur alone.
    otomo->vitCur = otomo->vitMax;
    return otomo;
}

// Starts a skill at its initial level and leaves its rank fields at their defaults. FormChange
// relies on mstSkill being set here when it matches skill groups.
Ref<UserSkill> OtomoUtility::_LearnSkill(const SkillOn& source) {
    auto skill = Make<UserSkill>();
    skill->isHave = true;
    skill->skillId = source.skillId;
    skill->lv = source.initLv;
    skill->mstSkill = DataStore::MasterData->OtomoSkills->GetItem(source.skillId);
    return skill;
}

std::vector<Ref<UserOtomo>> OtomoUtility::GetDeckToOtomos(OtomoDeckNoType deckNoType, bool isOther) {
    const auto owned = isOther ? DataStore::UserData->OwnerOtomo : DataStore::UserData->Otomo;
    if (!owned->OtomoDeck) return {};
    // The deck number is searched only in the list of its own kind, normal or raid.
    const auto& decks = UserOtomoDeck::IsNormalDeck(deckNoType) ? owned->OtomoDeck->normals : owned->OtomoDeck->raids;
    const auto deck = Lookup::First(decks, &UserOtomoDeck::DeckList::deckNo, ToInt(deckNoType));
    if (!deck) return {};
    std::vector<Ref<UserOtomo>> otomos;
    // No slot is skipped, so an index in the result is also the slot's index in the deck.
    for (const auto& slot : deck->decks) otomos.push_back(owned->GetOtomo(slot->objectId));
    return otomos;
}

// Tries the linked farm body, then the farm item found by assetId, and last the master farm item
// for the exploreItemId. The season reaches only the first two; the last asks for the resource
// without one.
std::string OtomoUtility::GetDisplayFarmItemThumbnail(const Ref<UserOtomo>& otomo, Season season) {
    auto body = otomo->UserFarmItem();
    if (!body) body = Utility::GetUserFarmItem(otomo->assetId);
    if (body) return ThumbnailOf(Utility::GetItemResourceData(body->MItem, season));
    return ThumbnailOf(
        Utility::GetItemResourceData(DataStore::MasterData->FarmItems->GetItemFromExploreItemId(otomo->exploreItemId)));
}

// An enemy has no farm item of its own here, so its resource id is used directly and the season
// has no effect. Any other unit type gives an empty name.
std::string OtomoUtility::GetDisplayFarmItemThumbnail(const Ref<UserBattleOtomo>& unit, Season season) {
    switch (unit->unitType) {
        case UnitType::Otomo: return GetDisplayFarmItemThumbnail(unit->UsrOtomo, season);
        case UnitType::Enemy:
            return ThumbnailOf(Utility::GetItemResourceData(unit->MstOtomo.As<Master::Enemy>()->farmResouceId));
        default: return {};
    }
}

std::vector<Ref<OtomoCharacter>> OtomoUtility::GetOtomoCharacters(const Ref<ExploreUnit>& unit) {
    std::vector<Ref<OtomoCharacter>> characters;
    for (const int id : unit->characters) {
        const auto character = DataStore::MasterData->OtomoCharacters->GetItem(id);
        // Validity is tested at each call, so the parameters computed from this list can change
        // without a change of level.
        if (character && Utility::IsValidManagePeriod(character->managePeriodId)) characters.push_back(character);
    }
    return characters;
}

// Pairs the special with its data for the companion's current rank. Null means that the master's
// heroSkillId has no entry.
Ref<UserOtomoSpecial> OtomoUtility::GetUserOtomoSpecial(const Ref<UserOtomo>& otomo) {
    const auto special = DataStore::MasterData->OtomoSpecials->GetItem(otomo->MItem->heroSkillId);
    if (!special) return nullptr;
    return Make<UserOtomoSpecial>(special, Lookup::First(special->Ranks, &OtomoSpecial::RankData::rank, otomo->rank));
}

// A master whose base and initial ranks are equal keeps maxLv at every rank. Otherwise each rank
// above 1 adds a quarter of maxLv, at most 5, and the total is rounded down. With maxLv 50, rank 3
// gives 50 + 2 * 5 = 60; with maxLv 10, rank 2 gives 12.5, so 12.
int OtomoUtility::GetOtomoLvMax(const Ref<Master::Otomo>& master, int rank) {
    if (master->baseRank == master->initRank) return master->maxLv;
    const auto baseCap = static_cast<float>(master->maxLv);
    return FloorToInt(std::min(baseCap * 0.25f, MaxLevelsPerRank) * static_cast<float>(rank - 1) + baseCap);
}

int OtomoUtility::GetOtomoLvMax(const Ref<UserOtomo>& otomo) { return GetOtomoLvMax(otomo, otomo->rank); }

int OtomoUtility::GetOtomoLvMax(const Ref<UserOtomo>& otomo, int rank) { return GetOtomoLvMax(otomo->MItem, rank); }

bool OtomoUtility::IsGetOtomoLvMax(const Ref<UserOtomo>& otomo) {
    return IsGetOtomoLvMax(otomo->MItem, otomo->lv, otomo->rank);
}

bool OtomoUtility::IsGetOtomoLvMax(const Ref<Master::Otomo>& master, int lv, int rank) {
    return lv == GetOtomoLvMax(master, rank);
}

// At the level cap nothing more is needed, so both totals are equal and the result is 1, which
// also avoids dividing by zero. Below it, a level total of 300, 200 to the next level and 350
// earned give 300, 500 and 0.25.
float OtomoUtility::GetLevelExp(const Ref<UserOtomo>& otomo, int& lvExp, int& nextLvExp) {
    const auto level = LevelOf(*otomo->MItem, otomo->lv);
    const int needed = IsGetOtomoLvMax(otomo) ? 0 : level->nextExp;
    lvExp = level->totalExp;
    nextLvExp = lvExp + needed;
    return needed == 0 ? 1 : Clamp01(static_cast<float>(otomo->exp - lvExp) / static_cast<float>(needed));
}

// Leaves vitCur untouched, so a caller that changes the maximum must adjust the current vitality
// itself. Growth is measured against the master's maxLv, not the cap raised by rank: without a
// curve or revision, level 60 with maxLv 50 takes a range of 50 to 150 on to 170.
bool OtomoUtility::UpdateOtomoLvParam(const Ref<UserOtomo>& otomo) {
    if (!otomo->MItem) LinkMaster(*otomo);
    const Master::Otomo& master = *otomo->MItem;
    const Revisions revisions = CharacterRevisions(*otomo);
    bool isChanged = false;
    const auto update = [&](int& param, OtomoParamType type, int first, int last, int curve) {
        const int value = ParamAtLevel(otomo->lv, master.maxLv, first, last, curve, revisions.at(ToInt(type)));
        // The compound assignment does not short-circuit, so the new value is stored even when an
        // earlier parameter has already changed.
        isChanged |= std::exchange(param, value) != value;
    };
    update(otomo->vitMax, OtomoParamType::Vit, master.initVit, master.maxVit, master.growthVit);
    update(otomo->spdCur, OtomoParamType::Spd, master.initSpd, master.maxSpd, master.growthSpd);
    update(otomo->atkCur, OtomoParamType::Atk, master.initAtk, master.maxAtk, master.growthAtk);
    update(otomo->defCur, OtomoParamType::Def, master.initDef, master.maxDef, master.growthDef);
    return isChanged;
}

// Below the base rank, the arousal table must have an entry for the companion's group and current
// rank. At the base rank only a master with isLimitBreak can go on, and above it the answer is
// false. A caller may pass its own table in place of the master one.
bool OtomoUtility::IsOtomoRankupMax(const Ref<UserOtomo>& otomo, Ref<OtomoArousalTable> arousals) {
    if (!arousals) arousals = DataStore::MasterData->OtomoArousals;
    const Master::Otomo& master = *otomo->MItem;
    if (otomo->rank < master.baseRank) return arousals->IsExist(master.exploreGroupId, otomo->rank);
    return master.isLimitBreak && otomo->rank == master.baseRank;
}

OtomoUtility::SkillRankParam OtomoUtility::GetOtomoSkillRankParam(const Ref<OtomoSkill>& skill, int rank) {
    SkillRankParam param{skill->name, skill->triggerRate, skill->resultValue, skill->resultParam, skill->resultTurn};
    const auto bonus = rank < 1 ? nullptr : Lookup::First(skill->Ranks, &OtomoSkill::RankUpData::plusRank, rank);
    if (!bonus) return param;
    // A rank without a name of its own gets the base name with the rank added, such as "Name+2".
    param.name = bonus->changeName.empty() ? fmt::format("{}+{}", skill->name, rank) : bonus->changeName;
    param.triggerRate = std::min(param.triggerRate + bonus->addRate, 100);
    // A negative value is pushed further from zero: -20 with an addValue of 5 becomes -25, while
    // 20 becomes 25.
    param.resultValue += param.resultValue < 0 ? -bonus->addValue : bonus->addValue;
    param.resultParam += bonus->addParam;
    param.resultTurn += bonus->addTurn;
    return param;
}

// Collects the positive Genus bonuses aimed at one type and keeps the table under a key that
// includes the type. The optional lets an empty table count as cached. Validity periods are not
// applied here, because the stored table would outlive them; GetRaidAttackValue tests them at each
// call.
OtomoUtility::CorrectionTable OtomoUtility::GetMasterCharactersSpCorrectionTable(int targetGenusType) {
    const std::string key = fmt::format("CharactersSpCorrectionTable{}", targetGenusType);
    if (auto cached = DataStore::GetVolatilityData<std::optional<CorrectionTable>>(key)) return *std::move(cached);
    CorrectionTable table;
    for (const auto& character : DataStore::MasterData->OtomoCharacters->Items) {
        if (character->type != OtomoCharacterType::Genus || character->value < 1) continue;
        if (std::ranges::count(character->targetAttributes, targetGenusType) == 0) continue;
        table[character->characterId] = static_cast<std::int16_t>(character->value);
    }
    DataStore::SetVolatilityData<std::optional<CorrectionTable>>(key, table);
    return table;
}

// Returns a multiplier: bonuses of 10 and 15 percent give 1.25, and no matching character gives 1.
// An id listed twice counts twice.
float OtomoUtility::GetRaidAttackValue(const std::vector<std::int16_t>& characterIds) {
    const CorrectionTable table = GetMasterCharactersSpCorrectionTable(RaidGenusType);
    int sum = 0;
    for (const std::int16_t id : characterIds) {
        // Ids outside the table are dropped first, so the character lookup below only sees ids
        // that came from the master list.
        if (!table.contains(id)) continue;
        if (Utility::IsValidManagePeriod(DataStore::MasterData->OtomoCharacters->GetItem(id)->managePeriodId))
            sum += table.at(id);
    }
    return 1 + static_cast<float>(sum) * 0.01f;
}

}  // namespace MrlApp::Parts
