#pragma once

#include "api/MirrelActionBase.h"
#include "common/Prelude.h"
#include "data/LogActionPlace.h"
#include "data/master/MasterFwd.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {

// The usual action: it flushes the change log and then runs its main routine, whatever the flush's outcome.
class MirrelAction : public MirrelActionBase {
public:
    explicit MirrelAction(const Ref<UserProfile>& inUser = {});

    static LogActionPlace GetLogActionPlaceFromOperationType(Master::OperationType operationType);
    // Whether that many more would not fit the warehouse.
    static bool GetIsWarehouseOver(const Ref<Master::FarmItem>& farmItem, int addCount);
    virtual std::vector<Ref<PRBanner>> GetPRBannerList() const;

protected:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
    virtual Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> /*operation*/) { return {}; }

    // A copy of the profile as it was when the action was made; null when none was given.
    Ref<UserProfile> user;
};

}  // namespace MrlApp::Parts
