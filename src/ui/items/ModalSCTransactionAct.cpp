/*
 * Calls NotYet and returns null whatever the purchase, so a caller must check the operation before
 * using it.
 */
#include "ui/items/ModalSCTransactionAct.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

Ref<LoadOperation> ModalSCTransactionAct::Create(const std::string&, int, int, std::optional<std::int64_t>,
                                                 std::optional<std::int64_t>, int) {
    NotYet("ModalSCTransactionAct");
    return nullptr;
}

}  // namespace MrlApp::Parts::UI
