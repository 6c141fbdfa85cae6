#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"
#include "data/master/FarmItemRules.h"

// The farm actions that follow an item's rules in the master data. The day's rules are in ActionFarmMoveday.h.
namespace MrlApp::Parts {

// A tap: watering, harvesting, clearing and the like. Only items on the main farm respond.
class ActionFarmOperate : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

private:
    void ExecuteActionOperate(ActionHistory& record) override;
    void ExecuteActionOperateOne(const Ref<UserFarmItem>& item, OperationType type);

    void _Apply(const FarmItemOperation::Operation& rule, const Ref<UserFarmItem>& item, OperationType type,
                FarmCounter& counter);
    // True when that changed anything.
    bool _Produce(UpdateFarmItem& row, const FarmItemOperation::Operation& rule, const Ref<UserFarmItem>& item,
                  OperationType type, FarmCounter& counter);
    void _PayAndEarn(UpdateFarmItem& row, const FarmItemOperation::Operation& rule, const FarmCounter& counter);
    bool _IsDeleted(int assetId) const;
};

// One item put onto another.
class ActionFarmAttach : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

private:
    struct Side {
        Ref<UserFarmItem> item;
        FarmCounter counter{*item};
    };

    void ExecuteActionAttach(ActionHistory& record) override;
    void ExecuteActionAttachOne(Side source, Side target);
    void ExecuteActionAttachAddItem(const ChangeItems& products, const Side& source, const Side& target,
                                    const Destination& to);

    void _Apply(const FarmItemAttach::Attach& rule, Side& source, Side& target, bool isFirst);
    void _QueueSuperseding(const Ref<UpdateFarmItem>& row);
};

}  // namespace MrlApp::Parts
