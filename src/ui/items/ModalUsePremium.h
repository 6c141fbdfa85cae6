#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/rules/UserFarmItemPremium.h"

namespace MrlApp::Scenes::Farm {

struct ModalUsePremiumArgument : SceneArgument {
    bool IsUsed = false;
    bool IsMoveShop = false;
};

// Starts a premium period with an item, or leads to the shop.
class ModalUsePremium {
public:
    static Ref<ModalUsePremiumArgument> Create(UserFarmItemPremium::Type type, const SceneArgument::Handler& actionEnd,
                                               int sortOrder);
};

}  // namespace MrlApp::Scenes::Farm
