/*
 * Turns the sale down before Create returns: `actionSelect` gets false first, then `actionEnd`
 * gets a plain SceneArgument. No item is touched.
 */
#include "ui/items/ModalSaleCheck.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void ModalSaleCheck::Create(const std::vector<Ref<IItemDataData>>&, const Ref<ThumbnailManager>&,
                            const Callback<void(bool)>& actionSelect, int, const SceneArgument::Handler& actionEnd,
                            int) {
    NotYet("ModalSaleCheck");
    actionSelect.CallIfSet(false);
    actionEnd.CallIfSet(Make<SceneArgument>());
}

}  // namespace MrlApp::Parts::UI
