/*
 * Answers before Create returns: the handler gets the one item passed in, at index 0, with Close
 * as the result.
 */
#include "ui/items/ModalItemDetail.h"

#include "common/NotYet.h"

namespace MrlApp::Parts::UI {

void ModalItemDetail::Create(DispType, const Ref<IItemDataData>& data, const Ref<ThumbnailManager>&,
                             const SceneArgument::Handler& actionEnd, bool, int) {
    NotYet("ModalItemDetail");
    const auto argument = Make<ModalItemDetailArgment>();
    argument->DataList = {data};
    actionEnd.CallIfSet(argument);
}

}  // namespace MrlApp::Parts::UI
