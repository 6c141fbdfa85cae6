#pragma once

#include "common/Prelude.h"
#include "data/user/UserFwd.h"
#include "ui/IReturnListData.h"

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Scenes::Warehouse {

// The stored items. Its `actionEnd` gets a SceneWarehouseArgument.
class SceneWarehouse {
public:
    NAMED_MEMBER_ENUM(ResultType, int, Close, Put, Use, Delete, Attach);

    // With `data` it opens on that page.
    static void Create(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                       const SceneArgument::Handler& actionEnd, const Ref<IReturnListData>& data);
    // To choose something to attach.
    static void CreateSelectAttach(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                                   const SceneArgument::Handler& actionEnd, bool isSubFarm);
};

struct SceneWarehouseArgument : IReturnListData {
    int GetPage() const override { return _page; }
    void SetData(int page) { _page = page; }

    SceneWarehouse::ResultType Result = SceneWarehouse::ResultType::Close;
    std::vector<Ref<UserFarmItem>> ResultList;

private:
    int _page = 0;
};

}  // namespace MrlApp::Scenes::Warehouse
