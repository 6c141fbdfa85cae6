#pragma once

#include "common/Prelude.h"
#include "data/Season.h"
#include "data/enums/OtomoEnums.h"
#include "data/master/ExploreUnit.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// A companion's numbers, derived from the master tables.
class OtomoUtility {
public:
    // The outcome of a care item.
    struct RecoveryInfo : Object {
        explicit RecoveryInfo(const UserOtomo& otomo);
        explicit RecoveryInfo(const UserBattleOtomo& unit);

        int vitCur = 0;
        int vitMax = 0;
        OtomoCondition condition{};
        // Before the cap.
        int plusVitValue = 0;
        bool isVitChange = false;
        bool isConditionChange = false;

        bool IsNotUsabled() const { return !isVitChange && !isConditionChange; }
    };

    // A skill's figures at one rank.
    struct SkillRankParam {
        std::string name;
        int triggerRate = 0;
        int resultValue = 0;
        int resultParam = 0;
        int resultTurn = 0;
    };

    // From a character's id to its bonus in percent.
    using CorrectionTable = OrderedMap<std::int16_t, std::int16_t>;

    // The parameters that a battle unit recomputes.
    static constexpr std::array UnitParamTypeList{OtomoParamType::Vit, OtomoParamType::Spd, OtomoParamType::Atk,
                                                  OtomoParamType::Def};

    static void SetupUserOtomoMaster(const std::vector<Ref<UserOtomo>>& otomos);
    // Null when there is no such master.
    static Ref<UserOtomo> CreateOtomo(int objectId, int assetId, int exploreItemId);
    // In slot order, null for an empty slot. Empty when there is no such deck.
    static std::vector<Ref<UserOtomo>> GetDeckToOtomos(OtomoDeckNoType deckNoType, bool isOther = false);
    static std::string GetDisplayFarmItemThumbnail(const Ref<UserOtomo>& otomo, Season season = Season::Unknown);
    static std::string GetDisplayFarmItemThumbnail(const Ref<UserBattleOtomo>& unit, Season season = Season::Unknown);
    // Those that are valid now.
    static std::vector<Ref<OtomoCharacter>> GetOtomoCharacters(const Ref<ExploreUnit>& unit);
    static Ref<UserOtomoSpecial> GetUserOtomoSpecial(const Ref<UserOtomo>& otomo);

    static int GetOtomoLvMax(const Ref<Master::Otomo>& master, int rank);
    static int GetOtomoLvMax(const Ref<UserOtomo>& otomo);
    static int GetOtomoLvMax(const Ref<UserOtomo>& otomo, int rank);
    static bool IsGetOtomoLvMax(const Ref<UserOtomo>& otomo);
    static bool IsGetOtomoLvMax(const Ref<Master::Otomo>& master, int lv, int rank);
    // The total experience of this level and the next, and how far between them it is.
    static float GetLevelExp(const Ref<UserOtomo>& otomo, int& lvExp, int& nextLvExp);
    // Recomputes the four parameters; true when one changed.
    static bool UpdateOtomoLvParam(const Ref<UserOtomo>& otomo);
    // Despite the name: true when it can rank up.
    static bool IsOtomoRankupMax(const Ref<UserOtomo>& otomo, Ref<OtomoArousalTable> arousals = nullptr);
    // A rank that the skill does not define gives its base figures.
    static SkillRankParam GetOtomoSkillRankParam(const Ref<OtomoSkill>& skill, int rank);
    static CorrectionTable GetMasterCharactersSpCorrectionTable(int targetGenusType);
    static float GetRaidAttackValue(const std::vector<std::int16_t>& characterIds);

    static bool IsUseableCareItem(const Ref<FarmItem>& item, const Ref<UserOtomo>& otomo, bool isFarm);
    static bool IsUseableCareItem(const Ref<FarmItemUse>& use, const Ref<UserOtomo>& otomo, bool isFarm);
    static bool IsUseableCareItem(const Ref<FarmItem>& item, const Ref<UserBattleOtomo>& unit);
    static bool IsUseableCareItem(const Ref<FarmItemUse>& use, const Ref<UserBattleOtomo>& unit);
    static bool IsUseableCareItem(const Ref<FarmItemUse>& use, int vitCur, int vitMax, OtomoCondition condition,
                                  bool isFarm);
    static bool IsUseableCareItem(FarmItemUseType type, int vitCur, int vitMax, OtomoCondition condition, bool isFarm);
    static Ref<RecoveryInfo> UseCareItem(const Ref<FarmItem>& item, const Ref<UserOtomo>& otomo, bool isFarm);
    static Ref<RecoveryInfo> UseCareItem(const Ref<FarmItemUse>& use, const Ref<UserOtomo>& otomo, bool isFarm);
    static Ref<RecoveryInfo> UseCareItem(const Ref<FarmItem>& item, const Ref<UserBattleOtomo>& unit);
    static Ref<RecoveryInfo> UseCareItem(const Ref<FarmItemUse>& use, const Ref<UserBattleOtomo>& unit);

    static bool IsFormChange(const Ref<UserOtomo>& otomo);
    static bool IsResettableForm(const Ref<UserOtomo>& otomo);
    // `changed` becomes a copy of the companion: in its other form when the result is true.
    static bool FormChange(const Ref<UserOtomo>& base, Ref<UserOtomo>& changed);

private:
    static Ref<UserSkill> _LearnSkill(const SkillOn& source);
};

}  // namespace MrlApp::Parts
