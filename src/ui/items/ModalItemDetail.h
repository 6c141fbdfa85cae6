#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/IItemDataData.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}

namespace MrlApp::Parts::UI {

// What an item is, and buttons for what can be done with it. The opener acts on the result.
class ModalItemDetail {
public:
    NAMED_MEMBER_ENUM(DispType, int, Common, Farm, FarmMode, Warehouse, SaleCheck, Explore, ItemFunction, PiyoHouse,
                      Craft);
    NAMED_MEMBER_ENUM(ResultType, int, Close, Use, Move, Put, Receive, Attach, Sell, Delete);

    // `actionEnd` gets a ModalItemDetailArgment.
    static void Create(DispType dispType, const Ref<IItemDataData>& data, const Ref<ThumbnailManager>& thumbMgr,
                       const SceneArgument::Handler& actionEnd, bool isOnDetail, int sortOrder);
};

struct ModalItemDetailArgment : SceneArgument {
    std::vector<Ref<IItemDataData>> DataList;
    // Of the entry that was shown last.
    int Index = 0;
    ModalItemDetail::ResultType Result = ModalItemDetail::ResultType::Close;
};

}  // namespace MrlApp::Parts::UI
