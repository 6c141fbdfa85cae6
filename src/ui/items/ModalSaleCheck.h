#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/IItemDataData.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Parts::UI {

// Lists what is to be sold, with its total, and asks whether to go on.
class ModalSaleCheck {
public:
    static void Create(const std::vector<Ref<IItemDataData>>& itemList, const Ref<ThumbnailManager>& thumbMgr,
                       const Callback<void(bool)>& actionSelect, int sortOrder, const SceneArgument::Handler& actionEnd,
                       int point);
};

}  // namespace MrlApp::Parts::UI
