#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/user/UserOtomoDeck.h"

namespace MrlApp::Parts {

// The start-up load: the player's whole state, then the tutorial's progress. Change-log rows left from an earlier
// run are dropped. A success leaves the result Unexecuted.
class ActionUserDataLoad : public MirrelActionBase {
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

// Reloads the whole state. The first one after the start-up load sends nothing and leaves the result Unexecuted.
class ActionUserFarm : public MirrelAction {
public:
    ActionUserFarm();

    static Ref<GameAPIOperation<Response::ResponseFarm>> StartUserFarm();
    static void SetUserData(const Ref<Response::ResponseFarm>& reply);
    std::vector<Ref<PRBanner>> GetPRBannerList() const override;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// The next three reload one part each. A success leaves the result Unexecuted.

class ActionUserFarmSub : public MirrelActionBase {
public:
    static void SetUserData(const Ref<Response::ResponseFarm>& reply);

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

class ActionUserOtomo : public MirrelActionBase {
public:
    static Ref<GameAPIOperation<Response::ResponseUserOtomo>> StartUserOtomo();
    // These two replace the player's companions, and the decks when there are any.
    static void SetUserOtomo(const Ref<Response::ResponseUserOtomo>& reply);
    static void SetUserOtomo(const std::vector<Ref<Response::UserOtomo>>& otomos,
                             const Ref<Response::UserOtomoDecks>& decks);
    // Only converts. Null gives null.
    static Ref<UserOtomo> SetUserOtomo(const Ref<Response::UserOtomo>& row);
    static Ref<UserOtomoDeck> ConvertDecks(const Ref<Response::UserOtomoDecks>& decks);

private:
    Routine _ASyncExecuteCoroutine(Ref<MirrelOperation> operation) override;
};

class ActionUserQuest : public MirrelAction {
public:
    using MirrelAction::MirrelAction;

    static Ref<GameAPIOperation<Response::ResponseUserQuests>> StartUserQuest();
    static void SetUserData(const Ref<Response::ResponseUserQuests>& reply);

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

namespace ActionTutorial {

// Reads the tutorial's progress. A refusal throws ActionException.
Routine GetUserTutorial();
// Sends the progress that is queued, and learns whether that ended the tutorial.
Routine UpTutorial();

}  // namespace ActionTutorial

}  // namespace MrlApp::Parts
