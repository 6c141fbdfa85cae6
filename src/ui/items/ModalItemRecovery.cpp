/*
 * Create calls NotYet and returns false, so the opener must carry on without waiting for
 * `actionEnd`.
 */
#include "ui/items/ModalItemRecovery.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

bool ModalItemRecovery::Create(UserFarmItemRecovery::Type, const Ref<ThumbnailManager>&, const Ref<ClickEvents>&, int,
                               const SceneArgument::Handler&) {
    NotYet("ModalItemRecovery");
    return false;
}

}  // namespace MrlApp::Parts::UI
