/*
 * Declares the single static call that takes a purchase's name, quantity, price and optional
 * period.
 */
#pragma once

#include "common/Prelude.h"
#include "core/loader/LoadOperation.h"

namespace MrlApp::Parts::UI {

// The legal terms of one purchase.
class ModalSCTransactionAct {
public:
    // The result can be null: check it first.
    static Ref<LoadOperation> Create(const std::string& itemName, int itemQuantity, int itemPrice,
                                     std::optional<std::int64_t> periodS, std::optional<std::int64_t> periodE,
                                     int sortOrder);
};

}  // namespace MrlApp::Parts::UI
