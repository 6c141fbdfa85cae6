#pragma once

#include "common/Prelude.h"
#include "data/enums/UpdateTable.h"
#include "data/user/IUserUnit.h"
#include "data/user/PartnerLink.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Types {

// A companion. Its body is the owned item `assetId`.
struct UserOtomo : IUserUnit {
    static constexpr UpdateTable table = UpdateTable::UserExploreItem;

    // Negative until the server has numbered the companion.
    int objectId = 0;
    int assetId = 0;
    int exploreItemId = 0;
    // Given by the player. Change it with SetOtomoName.
    std::string otomoName;
    OtomoCondition condition = OtomoCondition::Good;
    std::int16_t recoveryCount = 0;
    int lv = 0;
    std::uint8_t rank = 0;
    int vitCur = 0;
    int vitMax = 0;
    int atkCur = 0;
    int defCur = 0;
    int spdCur = 0;
    int exp = 0;
    float lea = 0;
    std::vector<Ref<UserSkill>> Skills;
    std::int16_t deletedFlg = 0;
    int updateTime = 0;
    FIELDS(objectId, assetId, exploreItemId, otomoName, condition, recoveryCount, lv, rank, vitCur, vitMax, atkCur,
           defCur, spdCur, exp, lea, Skills, deletedFlg, updateTime);
    Ref<Otomo> MItem;
    // On a visited farm.
    bool isOther = false;
    Ref<OtomoFormChangeTable::OtomoFormChange::Data> FormChangeData;

    UserOtomo() = default;
    // The copy has its own skills, and is not `isOther`.
    UserOtomo(const UserOtomo& other);
    UserOtomo(const Ref<UpdateFarmItem>&, int newObjectId) : objectId(newObjectId) {}
    // At its master's start values; null without a master.
    static Ref<UserOtomo> Create(int objectId, int assetId, int exploreItemId);

    // Everything but the three ids.
    void Import(const Response::UserOtomo& row);
    void SetMaster(const Ref<OtomoTable>& otomoTable, const Ref<OtomoSkillTable>& skillTable);
    // Takes the change's values, and strikes from it those that change nothing.
    void SetUpdate(const Ref<UpdateFarmItem>& itemUpdate);

    // The body; null when the farm has none.
    Ref<Types::UserFarmItem> UserFarmItem();
    void SetUserFarmItem(const Ref<Types::UserFarmItem>& item);
    const std::string& Name();
    void SetOtomoName(std::string name);
    bool IsChangeName();
    int SellDeny();
    bool IsHungry();
    bool IsHunger();
    bool IsUseFood();

    bool IsLvMax();
    int LvMax();
    int MaxRankLvMax();
    int CorrectionRaidAtk() const;

    bool IsFixed() const { return objectId > 0; }
    bool IsTemp() const { return objectId < 0; }
    bool IsEmpty() const { return objectId == 0; }

    bool IsHpMax() const { return vitMax > 0 && vitCur >= vitMax; }
    bool IsHpHalf(int hp) const { return std::int64_t{hp} * 2 >= vitMax; }
    int GetHpAfterAdd(int addHp) const { return std::min(vitCur + addHp, vitMax); }
    float VitRatio() const;

    using IUserUnit::BaseParam;
    int BaseParam(OtomoParamType type) const override;
    int Vit() const override { return vitCur; }
    const std::vector<Ref<UserSkill>>& GetSkills() const override { return Skills; }

private:
    friend struct Types::UserFarmItem;

    std::string _MakeName();

    PartnerLink<Types::UserFarmItem> _userFarmItem;
    std::string _trueName;
};

}  // namespace MrlApp::Types
