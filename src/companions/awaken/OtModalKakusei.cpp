#include "companions/awaken/OtModalKakusei.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Otomo {

void OtModalKakusei::Create(const Ref<UserFarmItem>&, const Callback<void(bool, int)>& actionEnd, int,
                            const Callback<>&) {
    NotYet("OtModalKakusei");
    actionEnd.CallIfSet(false, 0);
}

}  // namespace MrlApp::Scenes::Otomo
