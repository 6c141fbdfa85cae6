#pragma once

#include "actions/farm/ActionFarm.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"

namespace MrlApp::Parts {

// The visited player, the "owner", lives in the user data's OwnerProf, OwnerFarm and OwnerOtomo.

// Empties those and loads the owner's farm. A success leaves the result Unexecuted.
class ActionOtherFarm : public ActionFarm {
public:
    static constexpr int HelpCountMax = 5;
    static constexpr int HelpCountMaxAll = 50;
    static constexpr int VisitBonusUserMax = 10;
    static constexpr int VisitBonusCountMax = 1;

    ActionOtherFarm(const Ref<UserProfile>& inUser, std::string inMemberId, const Ref<ActionFarmParam>& param = {})
        : ActionFarm(inUser, param), memberId(std::move(inMemberId)) {}

    // Without a type when there is none.
    Ref<DataTypeValue> visitBonus = Make<DataTypeValue>();

protected:
    std::string memberId;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    static void SetUserData(const Response::ResponseOwnerFarm& reply);
};

// Sends the help given on the owner's farm. The farm result lists what the server made of it.
class ActionOtherFarmEdit : public ActionOtherFarm {
public:
    using ActionOtherFarm::ActionOtherFarm;

    // The text that was sent.
    std::string actionHistory;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
    void SetResult(const Response::ResponseOwnerFarmEdit& reply);
    static void SetUserData(const Response::ResponseOwnerFarmEdit& reply);
    LogActionPlace GetLogActionPlace(int assetId) const;
};

// Adds the owner's sub farm. A success leaves the result Unexecuted.
class ActionOtherFarmSub : public ActionFarm {
public:
    ActionOtherFarmSub(const Ref<UserProfile>& inUser, std::string inMemberId, const Ref<ActionFarmParam>& param = {})
        : ActionFarm(inUser, param), memberId(std::move(inMemberId)) {}

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;

    std::string memberId;
};

// A success leaves the result Unexecuted.
class ActionOtherFavoriteEdit : public MirrelActionBase {
public:
    ActionOtherFavoriteEdit(std::string inMemberId, bool inIsAdd) : memberId(std::move(inMemberId)), isAdd(inIsAdd) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    std::string memberId;
    bool isAdd;
};

// Gives the owner an item from the warehouse.
class ActionPresentSend : public MirrelActionBase {
public:
    static constexpr int PresentUserMax = 999;
    static constexpr int PresentCountMax = 10;

    ActionPresentSend(std::string inMemberId, int inAssetId) : memberId(std::move(inMemberId)), assetId(inAssetId) {}

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;

    std::string memberId;
    int assetId;
};

}  // namespace MrlApp::Parts
