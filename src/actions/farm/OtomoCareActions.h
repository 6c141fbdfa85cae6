#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"

// Looking after a companion that came back hurt.
namespace MrlApp::Parts {

// What the two kinds of care by a tap share.
class ActionFarmOtomoCare : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

protected:
    static Ref<UserOtomo> RequireOtomo(int assetId);
    // Later records see what earlier ones did to it.
    UserOtomo& WorkingCopy(const Ref<UserOtomo>& otomo);
    static Ref<UpdateFarmItem> MakeRow(const UserOtomo& otomo, int assetId, LogActionPlace log);
    // Only a gain counts on another's farm. Throws ActionException when the AP does not last.
    void SetApCost(UpdateFarmItem& row, const ActionHistory& record, int cost) const;
    void Commit(const Ref<UpdateFarmItem>& row, UserOtomo& working, int exp);

private:
    std::map<int, Ref<UserOtomo>> UserOtomos;
};

class ActionFarmOtomoRecoverHP : public ActionFarmOtomoCare {
public:
    using ActionFarmOtomoCare::ActionFarmOtomoCare;

private:
    void ExecuteActionOtomoRecoverHP(ActionHistory& record) override;
};

// One of the cares that a trauma needs.
class ActionFarmOtomoRecoverCondition : public ActionFarmOtomoCare {
public:
    using ActionFarmOtomoCare::ActionFarmOtomoCare;

private:
    void ExecuteActionOtomoRecoverCondition(ActionHistory& record) override;
};

// The item is spent whether or not it helps.
class ActionFarmUseItemToOtomo : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

private:
    void ExecuteActionUseItemToOtomo(ActionHistory& record) override;
    void UseItemToOtomo(const Ref<FarmItemUse>& use, const UserFarmItem& item, const UserFarmItem& body,
                        const UserOtomo& otomo);
};

}  // namespace MrlApp::Parts
