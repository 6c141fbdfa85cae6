#include "items/warehouse/SceneWarehouse.h"

#include "common/NotYet.h"
#include "farm/world/FarmManager.h"

namespace MrlApp::Scenes::Warehouse {

void SceneWarehouse::Create(const Ref<TextList>&, const Callback<void(bool)>& actionHome,
                            const SceneArgument::Handler& actionEnd, const Ref<IReturnListData>&) {
    NotYet("SceneWarehouse");
    Farm::FarmManager::FarmFadeIn();
    actionHome.CallIfSet(true);
    actionEnd.CallIfSet(Make<SceneWarehouseArgument>());
}

void SceneWarehouse::CreateSelectAttach(const Ref<TextList>& textList, const Callback<void(bool)>& actionHome,
                                        const SceneArgument::Handler& actionEnd, bool) {
    Create(textList, actionHome, actionEnd, nullptr);
}

}  // namespace MrlApp::Scenes::Warehouse
