#pragma once

#include "common/Prelude.h"
#include "data/user/UserMarket.h"
#include "ui/IReturnListData.h"

namespace MrlApp::Scenes::Store {

// The market.
class SceneStore {
public:
    NAMED_MEMBER_ENUM(ResultType, int, Close, Put);

    // With `data` it opens on that page. `actionEnd` gets a SceneStoreArgument.
    static void Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd,
                       const Ref<IReturnListData>& data);
};

struct SceneStoreArgument : IReturnListData {
    int GetPage() const override { return _page; }
    void SetData(int page) { _page = page; }

    SceneStore::ResultType Result = SceneStore::ResultType::Close;
    // What is to be put on the farm.
    Ref<UserMarketItem> ResultData;

private:
    int _page = 0;
};

}  // namespace MrlApp::Scenes::Store
