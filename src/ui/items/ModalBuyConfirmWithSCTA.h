#pragma once

#include "common/Prelude.h"
#include "core/loader/LoadOperation.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Parts::UI {

// Confirms a payment in jewels.
class ModalBuyConfirmWithSCTA {
public:
    // The answer is 1 for yes and 0 for no.
    static Ref<LoadOperation> Create(const std::string& message, const std::string& itemName, int quantity, int price,
                                     std::optional<int> periodStart, std::optional<int> periodEnd, int sortOrder,
                                     const Callback<void(int)>& actionAnswer);
};

}  // namespace MrlApp::Parts::UI
