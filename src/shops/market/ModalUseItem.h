#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/user/UserMarket.h"

namespace MrlApp::Parts {
class ClickEvents;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Store {

// After a purchase in the shop: offers to use the item at once.
class ModalUseItem : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/store/scenes/modal_shop_ui_01.ab";
    static constexpr auto SceneName = "modal_shop_ui_01";
    static constexpr auto CanvasName = "CV_modal_shop_ui_01";

    struct SceneArgument : Scenes::SceneArgument {
        Ref<BuyItem> Item;
        // In units of purchase.
        int Quantitiy = 0;
        // The jewels held.
        int BeforeNum = 0;
        int AfterNum = 0;
        Ref<ThumbnailManager> ThumbMgr;
    };

    static void Create(const Ref<BuyItem>& buyItem, int quantity, int beforeNum, int afterNum,
                       const Ref<ThumbnailManager>& thumbMgr, const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<Scenes::SceneArgument> args) override;
    Routine _ActionClose();
    Routine _ActionYes();

    Ref<SceneArgument> _sceneArg;
    Ref<ClickEvents> _clickEvents;
    // The gauge's room when the question was put; below 0 for an item that fills none.
    int _roomOffered = -1;
};

}  // namespace MrlApp::Scenes::Store
