#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Scenes::Farm {

// Shows what a visit has earned.
class ModalVisitBonus {
public:
    static void Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Scenes::Farm
