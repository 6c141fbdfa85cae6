#include "companions/menu/OtModalOtomoDetail.h"
#include "core/Screens.h"

namespace MrlApp {

void RegisterCompanionScreens() {
    Registry::Fill(Keys::OpenOtomoDetail, [](Ref<UserFarmItem> owned, Callback<> actionEnd, int sortOrder) {
        Scenes::Otomo::OtModalOtomoDetail::Create(
            owned, [actionEnd](int, std::string) { actionEnd(); }, true, sortOrder);
    });
}

}  // namespace MrlApp
