#pragma once

#include "actions/companions/ActionOtomo.h"

namespace MrlApp::Parts::OtomoSub {

// ---- Strengthening

// A unit that may be spent on the target: the owned record itself, not a copy.
struct StrengthenMaterialItem : ActionOtomo::ItemVariant {
    using ItemVariant::ItemVariant;

    int ExpPoint() const { return parameters.empty() ? 0 : parameters.front(); }
    void SetExpPoint(int value) { parameters.insert(parameters.begin(), value); }
};

class StrengthenMaterialsResult : public ActionOtomo::ResultInList {
public:
    using MaterialItem = StrengthenMaterialItem;
    using Materials = std::vector<Ref<MaterialItem>>;

    // For one unit, after the training cost rate and before it.
    int materialDeny = 0;
    int materialOrgDeny = 0;

    const Ref<UserOtomo>& TargetOtomo() const { return _targetOtomo; }
    void SetTargetOtomo(Ref<UserOtomo> otomo) { _targetOtomo = std::move(otomo); }

    Materials All() const;
    Materials FarmItems() const;
    Materials Otomos() const;

    // A copy of the target after gaining addExp; experience beyond the level cap is dropped.
    Ref<UserOtomo> Simulation(int addExp) const;

private:
    Ref<UserOtomo> _targetOtomo;
};

// Exactly two entries: the companion before, a copy, and after, the live record.
struct StrengthenResult : ActionOtomo::ResultInList {
    ActionOtomo::SuccessType successType{};
    int getExp = 0;
};

// ---- Skill ranks

struct SkillRankupMaterialItem : ActionOtomo::ItemVariant {
    using ItemVariant::ItemVariant;

    int RankupPoint() const { return parameters.empty() ? 0 : parameters.at(0); }
    void SetRankupPoint(int value) { parameters.insert(parameters.begin(), value); }
    bool IsPet() const { return parameters.size() > 1 && parameters.at(1) != 0; }
    // After SetRankupPoint.
    void SetIsPet(bool value) {
        parameters.insert(parameters.begin() + std::min<std::ptrdiff_t>(1, CountOf(parameters)), value);
    }
};

class SkillRankupMaterialsResult : public ActionOtomo::ResultInList {
public:
    using MaterialItem = SkillRankupMaterialItem;

    int materialDeny = 0;
    int materialOrgDeny = 0;

    // Null after a failure.
    const Ref<UserSkill>& TargetSkill() const { return _targetSkill; }
    void SetTargetSkill(Ref<UserSkill> skill) { _targetSkill = std::move(skill); }

    std::vector<Ref<MaterialItem>> All() const;

    // The rank reached with addPoint more, its name, the points into that rank and the size of its bar.
    // Points beyond the top rank are dropped.
    int Simulation(int addPoint, std::string& name, int& curPoint, int& nextPoint) const;

private:
    Ref<UserSkill> _targetSkill;
};

class SkillRankupResult : public ActionOtomo::ActionResult {
public:
    ActionOtomo::SuccessType successType{};
    int getPoint = 0;

    // Rank by rank, from before to after.
    std::vector<Ref<UserSkill>>& GetList() { return _rankupSkills; }
    void AddSkill(const Ref<UserSkill>& copySkill, int rank, int rankExp);

private:
    std::vector<Ref<UserSkill>> _rankupSkills;
};

// ---- Awakening

struct RankupMaterialItem : ActionOtomo::ItemVariant {
    using ItemVariant::ItemVariant;

    // Stands for a material that the player does not have.
    bool IsDummy() const { return !parameters.empty() && parameters.front() != 0; }
    void SetIsDummy(bool value) { parameters.insert(parameters.begin(), value); }
};

class RankupMaterialsResult : public ActionOtomo::ActionResult {
public:
    using MaterialItem = RankupMaterialItem;
    enum class MaterialCategory : std::uint8_t { Normal, GenericUnique, GenericItem };

    struct MaterialList : Object {
        int select = 0;
        std::vector<Ref<MaterialItem>> items;
    };

    struct MaterialGroup : Object {
        bool isValid = false;
        MaterialCategory category{};
        std::vector<Ref<MaterialList>> materials;

        // Each slot's chosen candidate.
        std::vector<Ref<MaterialItem>> GetSelectMaterials() const;
    };

    int materialDeny = 0;
    int materialOrgDeny = 0;
    int currentIndex = 0;
    Ref<UserOtomo> BeforeOtomo;
    Ref<UserOtomo> AfterOtomo;
    bool IsUltraRankup = false;
    bool IsNewSkill = false;
    Ref<UserSkill> NewSkill;
    bool IsNewName = false;
    std::string NewName;
    bool IsNewCharacter = false;
    std::vector<std::string> NewCharacters;
    bool IsNewSpecial = false;
    Ref<UserOtomoSpecial> NewSpecial;
    std::vector<Ref<MaterialGroup>> materialGroups;

    void ChangeCategory();
    // Null outside the list.
    Ref<MaterialGroup> GetCurrentMaterialGroup() const;

    void AddNewSkill(const Ref<UserSkill>& skill);
    void AddNewName(std::string name);
    void AddNewCharacter(const std::vector<std::string>& characters);
    void AddNewSpecial(const Ref<UserOtomoSpecial>& special);
};

// Two entries: the companion before, a copy, and after, the live record.
class RankupResult : public ActionOtomo::ResultInList {
public:
    // Null unless both entries are there.
    Ref<UserOtomo> BeforeOtomo() const;
    Ref<UserOtomo> AfterOtomo() const;

    bool IsUltraRankup = false;
    bool IsNewSkill = false;
    Ref<UserSkill> NewSkill;
    bool IsNewName = false;
    std::string NewName;
    bool IsNewCharacter = false;
    std::vector<std::string> NewCharacters;
    bool IsNewSpecial = false;
    Ref<UserOtomoSpecial> NewSpecial;
    // The companion can awaken once more.
    bool IsNextRankup = false;
};

}  // namespace MrlApp::Parts::OtomoSub
