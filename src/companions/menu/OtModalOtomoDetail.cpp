#include "companions/menu/OtModalOtomoDetail.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::Otomo {

void OtModalOtomoDetail::Create(const Ref<UserFarmItem>&, const Callback<void(int, std::string)>& actionHome, bool,
                                int) {
    NotYet("OtModalOtomoDetail");
    actionHome.CallIfSet(0, "");
}

}  // namespace MrlApp::Scenes::Otomo
