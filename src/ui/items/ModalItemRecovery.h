#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/rules/UserFarmItemRecovery.h"

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// Recovers a gauge or the feed.
class ModalItemRecovery {
public:
    // False when it does not open, as while another is open: then `actionEnd` never runs.
    [[nodiscard]] static bool Create(UserFarmItemRecovery::Type type, const Ref<ThumbnailManager>& thumbMgr,
                                     const Ref<ClickEvents>& clickEvents, int sortOrder,
                                     const SceneArgument::Handler& actionEnd);
};

}  // namespace MrlApp::Parts::UI
