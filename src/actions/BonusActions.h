#pragma once

#include "api/MirrelAction.h"
#include "common/Prelude.h"
#include "data/DataTypeValue.h"
#include "data/user/UserLoginBonus.h"

namespace MrlApp::Parts {

// Collects today's login bonus.
class ActionLoginBonusGet : public MirrelAction {
public:
    Ref<UserLoginBonuses> loginBonuses = Make<UserLoginBonuses>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// Reads the calendars without collecting.
class ActionLoginBonusView : public MirrelAction {
public:
    Ref<UserLoginBonuses> loginBonuses = Make<UserLoginBonuses>();

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

// Collects the gifts for a return after a long absence.
class ActionComebackBonusGet : public MirrelAction {
public:
    std::vector<Ref<DataTypeValue>> items;

private:
    Routine _ASyncExecuteCoroutineMain(Ref<MirrelOperation> operation) override;
};

}  // namespace MrlApp::Parts
