#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"

// Moving, placing, storing, selling and throwing away. The caller has made sure that the item fits its cell.
namespace MrlApp::Parts {

class ActionFarmMove : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

private:
    void ExecuteActionMove(ActionHistory& record) override;
};

// From the warehouse onto a farm.
class ActionFarmPick : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

private:
    void ExecuteActionPick(ActionHistory& record) override;
};

class ActionFarmStore : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

private:
    void ExecuteActionStore(ActionHistory& record) override;
};

// Takes from stacks, so that each record sees what those before it left.
class ActionFarmTake : public ActionFarm {
public:
    using ActionFarm::ActionFarm;

protected:
    // What is left afterwards; nothing when there are not that many.
    std::optional<std::int16_t> Take(const UserFarmItem& item, int quantity);

private:
    // By asset id.
    std::map<int, std::int16_t> _left;
};

class ActionFarmSell : public ActionFarmTake {
public:
    using ActionFarmTake::ActionFarmTake;

private:
    void ExecuteActionSell(ActionHistory& record) override;
};

class ActionFarmDelete : public ActionFarmTake {
public:
    using ActionFarmTake::ActionFarmTake;

private:
    void ExecuteActionDelete(ActionHistory& record) override;
};

}  // namespace MrlApp::Parts
