#include "companions/skill/OtModalKyouka_Skill.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Otomo {

void OtModalKyouka_Skill::Create(const Ref<UserFarmItem>&, const Callback<void(bool, int)>& actionEnd, int,
                                 const Callback<>&) {
    NotYet("OtModalKyouka_Skill");
    actionEnd.CallIfSet(false, 0);
}

}  // namespace MrlApp::Scenes::Otomo
