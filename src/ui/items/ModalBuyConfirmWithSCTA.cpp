/*
 * Calls NotYet and answers 0, a no, before Create returns; the operation is null, so check it
 * before waiting.
 */
#include "ui/items/ModalBuyConfirmWithSCTA.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

Ref<LoadOperation> ModalBuyConfirmWithSCTA::Create(const std::string&, const std::string&, int, int, std::optional<int>,
                                                   std::optional<int>, int, const Callback<void(int)>& actionAnswer) {
    NotYet("ModalBuyConfirmWithSCTA");
    actionAnswer.CallIfSet(0);
    return nullptr;
}

}  // namespace MrlApp::Parts::UI
