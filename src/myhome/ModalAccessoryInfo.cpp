#include "myhome/ModalAccessoryInfo.h"

#include "common/NotYet.h"

namespace MrlApp::Scenes::MyHome {

void ModalAccessoryInfo::Create(const Ref<UserAccessory>& accessory, const Ref<ThumbnailManager>&,
                                const Callback<void(Ref<UserAccessory>)>& endCallback, int) {
    NotYet("ModalAccessoryInfo");
    endCallback.CallIfSet(accessory);
}

}  // namespace MrlApp::Scenes::MyHome
