#include "companions/strengthen/OtModalKyouka.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Otomo {

void OtModalKyouka::Create(const Ref<UserFarmItem>&, const Callback<void(bool, int)>& actionEnd, int,
                           const Callback<>&) {
    NotYet("OtModalKyouka");
    actionEnd.CallIfSet(false, 0);
}

}  // namespace MrlApp::Scenes::Otomo
