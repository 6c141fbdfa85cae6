/*
 * Fills the registry with functions that open the alchemy, processing, shop and store screens, so
 * a caller needs a key and the matching arguments rather than the screen's class. The open entries
 * pass their arguments on to the screen's Create, and StoreOffer instead unwraps the result data
 * from a store argument.
 */
#include "core/Screens.h"
#include "shops/alchemy/RenkinUITop.h"
#include "shops/market/SceneShop.h"
#include "shops/market/SceneStore.h"
#include "shops/process/ProcessManager.h"

namespace MrlApp {

void RegisterShopScreens() {
    using Scenes::Renkin::RenkinUITop;
    using Scenes::Store::SceneStore;
    Registry::Fill(Keys::OpenEventDraw, [](Callback<> actionEnd, int sortOrder, int gachaShopId) {
        RenkinUITop::Create(actionEnd, sortOrder, RenkinUITop::StartRenkinType::RP, gachaShopId);
    });
    // Opens the same screen as OpenEventDraw, but with the default start type and 0 in place of a
    // shop id.
    Registry::Fill(Keys::OpenAlchemy, [](Callback<> actionEnd, int sortOrder) {
        RenkinUITop::Create(actionEnd, sortOrder, RenkinUITop::StartRenkinType::Default, 0);
    });
    Registry::Fill(Keys::OpenProcessing,
                   [](Callback<> actionHome) { Scenes::Process::ProcessManager::Create(actionHome); });
    Registry::Fill(Keys::OpenShop,
                   [](Callback<void(bool)> actionHome) { Scenes::Shop::SceneShop::Create(actionHome); });
    Registry::Fill(Keys::StoreOffer,
                   [](Ref<IReturnListData> data) { return data.As<Scenes::Store::SceneStoreArgument>()->ResultData; });
    Registry::Fill(Keys::OpenStore, [](Callback<void(bool)> actionHome, Callback<void(Ref<IReturnListData>)> actionPut,
                                       Ref<IReturnListData> data) {
        SceneStore::Create(
            actionHome,
            [actionPut](Ref<SceneArgument> arg) {
                // An argument that gives no store record, or one with a result other than Put,
                // ends here without a call to actionPut.
                const auto market = arg.As<Scenes::Store::SceneStoreArgument>();
                if (market && market->Result == SceneStore::ResultType::Put) actionPut(market);
            },
            data);
    });
}

}  // namespace MrlApp
