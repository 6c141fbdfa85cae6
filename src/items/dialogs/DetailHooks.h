#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// What the item detail opens of the features whose items it shows. Those features open the detail themselves, so
// each fills in its dialog when the program starts, as the kit's hooks are filled, and the detail includes none.
struct DetailHooks {
    // The detail of an owned companion; `actionEnd` runs once it closes.
    static Callback<void(Ref<UserFarmItem> owned, Callback<> actionEnd, int sortOrder)>& OpenOtomoDetail() {
        static Callback<void(Ref<UserFarmItem>, Callback<>, int)> hook;
        return hook;
    }
    // The info of an owned accessory.
    static Callback<void(Ref<UserAccessory> accessory, Ref<ThumbnailManager> thumbMgr, int sortOrder)>&
    OpenAccessoryInfo() {
        static Callback<void(Ref<UserAccessory>, Ref<ThumbnailManager>, int)> hook;
        return hook;
    }

    template <class F>
    static bool Fill(F&& fill) {
        fill();
        return true;
    }
};

}  // namespace MrlApp::Parts::UI
