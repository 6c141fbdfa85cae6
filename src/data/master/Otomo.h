/*
 * Holds the companions with their skills, hero skills, traits, kinds and form changes, each in a
 * table that finds a row by its number. The tables differ in how they get there. Companions and
 * traits go through `indexes`, skills and hero skills use the id itself as the position, kinds use
 * the number less one, and form changes are searched row by row. Whoever adds, removes or reorders
 * rows must keep to the way of that table. In each of them a number without a row gives null, and
 * IsExist is just that test.
 */
#pragma once

#include "common/Prelude.h"
#include "data/master/ExploreUnit.h"
#include "data/master/Lookup.h"

namespace MrlApp::Types::Master {

// A kind of companion.
struct Otomo : ExploreUnit {
    std::uint8_t baseRank = 0;
    std::uint8_t initRank = 0;
    std::uint8_t transferType = 0;
    bool isNoStrengthen = false;
    bool isNoMaterial = false;
    bool isLimitBreak = false;
    bool isGenArousal = false;
    std::vector<std::int16_t> genArousalCategories;
    std::int16_t actLimitNum = 0;
    std::uint8_t actLimitCt = 0;
    std::uint8_t growthPatternNo = 0;
    std::uint8_t growthVit = 0;
    std::uint8_t growthSpd = 0;
    std::uint8_t growthAtk = 0;
    std::uint8_t growthDef = 0;
    std::vector<SkillOn> addLearnSkills;
    std::vector<SkillOn> addRankSkills;
    // The default 0 finds no row in OtomoSpecialTable, whose ids start at 1.
    std::int16_t heroSkillId = 0;
    std::int16_t recoverHpFarmApCost = 0;
    std::int16_t recoverHpHelpApCost = 0;
    std::int16_t recoverHpAddFarmExp = 0;
    std::int16_t recoverHpAddPiyoMetal = 0;
    std::int16_t recoverConFarmApCost = 0;
    std::int16_t recoverConHelpApCost = 0;
    std::int16_t recoverConAddFarmExp = 0;
    std::int16_t recoverConAddPiyoMetal = 0;
    std::int16_t recoverConDayCount = 0;
    FIELDS_AFTER(ExploreUnit, baseRank, initRank, transferType, isNoStrengthen, isNoMaterial, isLimitBreak,
                 isGenArousal, genArousalCategories, actLimitNum, actLimitCt, growthPatternNo, growthVit, growthSpd,
                 growthAtk, growthDef, addLearnSkills, addRankSkills, heroSkillId, recoverHpFarmApCost,
                 recoverHpHelpApCost, recoverHpAddFarmExp, recoverHpAddPiyoMetal, recoverConFarmApCost,
                 recoverConHelpApCost, recoverConAddFarmExp, recoverConAddPiyoMetal, recoverConDayCount);
};

struct OtomoTable : Object {
    std::vector<Ref<Otomo>> Items;
    // The position in Items for each id, negative for an id without a row. The 16-bit type limits
    // the positions to 32767.
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    // Two steps: the id picks an entry of `indexes`, and that entry picks the row. If indexes[12]
    // is 4, id 12 gives Items[4]. Both steps check their range, so an entry past the end of Items
    // gives null as well.
    Ref<Otomo> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct OtomoSkill : Object {
    struct RankUpData : Object {
        std::int16_t requirePoint = 0;
        std::int16_t addValue = 0;
        std::int16_t addTurn = 0;
        std::int16_t addParam = 0;
        std::uint8_t addRate = 0;
        std::uint8_t plusRank = 0;
        std::string changeName;
        FIELDS(requirePoint, addValue, addTurn, addParam, addRate, plusRank, changeName);
    };

    std::int16_t skillId = 0;
    std::int16_t skillGroupId = 0;
    std::string name;
    std::string desc;
    std::int16_t type = 0;
    std::uint8_t targetDir = 0;
    std::uint8_t targetRisk = 0;
    std::vector<std::int16_t> targetAttributes;
    std::vector<std::uint8_t> targetStatus;
    std::vector<std::uint8_t> targetAbnormals;
    std::uint8_t triggerRate = 0;
    int resultValue = 0;
    int resultParam = 0;
    std::int16_t resultTurn = 0;
    std::uint8_t effectType = 0;
    std::uint8_t maxLv = 0;
    std::int16_t learnPoint = 0;
    std::uint8_t learnRate = 0;
    std::int16_t lvupBasePoint = 0;
    std::uint8_t lvupBaseRate = 0;
    std::vector<Ref<RankUpData>> Ranks;
    FIELDS(skillId, skillGroupId, name, desc, type, targetDir, targetRisk, targetAttributes, targetStatus,
           targetAbnormals, triggerRate, resultValue, resultParam, resultTurn, effectType, maxLv, learnPoint, learnRate,
           lvupBasePoint, lvupBaseRate, Ranks);
};

struct OtomoSkillTable : Object {
    // The row for an id stands at that very position, so the first slot is a filler that GetItem
    // does not return. Removing a row instead of leaving its slot would shift the ids after it.
    std::vector<Ref<OtomoSkill>> Items;
    FIELDS(Items);

    // Id 5 gives Items[5]. With 6 slots the highest id is 5, and id 6 gives null. The skillId in
    // the row is not compared with the id.
    Ref<OtomoSkill> GetItem(int id) const { return Lookup::Direct(Items, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// A hero skill.
struct OtomoSpecial : Object {
    // Carries its rank as a field, so a reader can match on it and need not rely on the order of
    // Ranks.
    struct RankData : Object {
        std::uint8_t rank = 0;
        int addValue = 0;
        int addParam = 0;
        std::string changeName;
        std::string changeDesc;
        std::vector<std::int16_t> changeRefSkillIds;
        FIELDS(rank, addValue, addParam, changeName, changeDesc, changeRefSkillIds);
    };

    std::int16_t heroSkillId = 0;
    std::string name;
    std::string desc;
    std::uint8_t type = 0;
    std::uint8_t range = 0;
    std::string playLabel;
    std::string launchEffect;
    std::string hitEffect;
    std::vector<std::int16_t> refSkillIds;
    std::vector<Ref<RankData>> Ranks;
    FIELDS(heroSkillId, name, desc, type, range, playLabel, launchEffect, hitEffect, refSkillIds, Ranks);
};

struct OtomoSpecialTable : Object {
    std::vector<Ref<OtomoSpecial>> Items;
    FIELDS(Items);

    // As for skills, the id is the position, and id 0 gives null even though the list has a slot
    // there.
    Ref<OtomoSpecial> GetItem(int id) const { return Lookup::Direct(Items, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

// The Pair values are the first group's values plus 10: Genus is 1 and PairGenus 11, DefGenusFix
// is 5 and PairDefGenusFix 15. Caps has no such partner. KindStatus is Status plus 20. Keep these
// steps when adding a value.
NAMED_ENUM(OtomoCharacterType, std::uint8_t, Caps, Genus, Status, Annul, DefGenusRate, DefGenusFix, PairGenus = 11,
           PairStatus, PairAnnul, PairDefGenusRate, PairDefGenusFix, KindStatus = 22, TgtParamupRate = 30,
           TgtParamupFix, NoTgtParamupRate, NoTgtParamupFix);

// A character trait.
struct OtomoCharacter : Object {
    std::int16_t characterId = 0;
    std::int16_t managePeriodId = 0;
    std::string name;
    // Starts as Caps, which is 0; no value stands for an unset type.
    OtomoCharacterType type{};
    int value = 0;
    std::vector<std::int16_t> targetAttributes;
    std::vector<std::uint8_t> targetStatus;
    std::vector<std::uint8_t> targetAbnormals;
    // The counter of the body item that is added to `value`, or negative.
    std::int16_t refCT = -1;
    FIELDS(characterId, managePeriodId, name, type, value, targetAttributes, targetStatus, targetAbnormals, refCT);
};

struct OtomoCharacterTable : Object {
    std::vector<Ref<OtomoCharacter>> Items;
    std::vector<std::int16_t> indexes;
    FIELDS(Items, indexes);

    // Takes the same way through `indexes` as OtomoTable, so the order of the traits is free as
    // long as `indexes` follows it.
    Ref<OtomoCharacter> GetItem(int id) const { return Lookup::Indexed(Items, indexes, id, 1); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

struct OtomoKindTable : Object {
    struct OtomoKind : Object {
        std::int16_t no = 0;
        std::int16_t iconNo = 0;
        std::string name;
        FIELDS(no, iconNo, name);
    };

    std::vector<Ref<OtomoKind>> Items;
    FIELDS(Items);

    // Numbers start at 1 but the list has no filler slot: number 1 gives Items[0]. Number 0
    // becomes position -1 and gives null.
    Ref<OtomoKind> GetItem(int no) const { return Lookup::Direct(Items, no - 1); }
    bool IsExist(int no) const { return GetItem(no) != nullptr; }
};

struct OtomoFormChangeTable : Object {
    // One row gathers the changes of one explore item, so a lookup by that item returns them
    // together.
    struct OtomoFormChange : Object {
        struct Data : Object {
            std::string name;
            std::int16_t rate = 0;
            int changeId = 0;
            int farmItemId = 0;
            std::int16_t initCount = 0;
            std::int16_t execCount = 0;
            std::int16_t reuseCount = 0;
            std::string formChangeLabel;
            bool resettableForm = false;
            FIELDS(name, rate, changeId, farmItemId, initCount, execCount, reuseCount, formChangeLabel, resettableForm);
        };

        int exploreItemId = 0;
        std::vector<Ref<Data>> formChanges;
        FIELDS(exploreItemId, formChanges);
    };

    std::vector<Ref<OtomoFormChange>> Items;
    FIELDS(Items);

    // Compares exploreItemId row by row, so it needs neither order nor index, but its cost grows
    // with the table. Of two rows with the same id the first wins. Each entry of Items must point
    // to a row, as the search reads through it.
    Ref<OtomoFormChange> GetItem(int id) const { return Lookup::First(Items, &OtomoFormChange::exploreItemId, id); }
    bool IsExist(int id) const { return GetItem(id) != nullptr; }
};

}  // namespace MrlApp::Types::Master
