#pragma once

#include "common/Prelude.h"
#include "data/user/UserAccessory.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Scenes::MyHome {

// What an accessory does.
class ModalAccessoryInfo {
public:
    static void Create(const Ref<UserAccessory>& accessory, const Ref<ThumbnailManager>& thumbMgr,
                       const Callback<void(Ref<UserAccessory>)>& endCallback, int sortOrder);
};

}  // namespace MrlApp::Scenes::MyHome
