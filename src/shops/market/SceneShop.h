/*
 * Declares the shop as an OfferScreen with one list, and the argument that carries its home
 * callback. It overrides the filter kind, the cells, the tap, the read action and the leaving, and
 * keeps the base's handling of sort and filter.
 */
#pragma once

#include "common/Prelude.h"
#include "shops/market/OfferScreen.h"

namespace MrlApp::Scenes::Shop {

struct SceneShopArgument : SceneArgument {
    explicit SceneShopArgument(Store::OfferScreen::HomeAction actionHome) : ActionHome(std::move(actionHome)) {}

    // May be unset. It gets true when the shop is left for home, just before the shop closes.
    Store::OfferScreen::HomeAction ActionHome;
};

// The shop that sells for jewels.
class SceneShop : public Store::OfferScreen {
public:
    static constexpr auto AssetBundleName = "downloads/store/scenes/shop_ui_00.ab";
    static constexpr auto SceneName = "shop_ui_00";
    static constexpr auto CanvasName = "CV_shop_ui_00";

    static void Create(const HomeAction& actionHome);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    // Ends both the buy dialog and the use-item dialog that may follow it.
    void _ActionStoreBuyEnd(Ref<SceneArgument> sceneArg);

    UI::RefineDispType _RefineType() const override { return UI::RefineDispType::Shop; }
    void _FillCell(ItemData& cell) override;
    void _ActionTapThumbnail(int key) override;
    Ref<ActionMarket> _MakeReadAction(const std::vector<int>& ids) const override;
    void _SceneDelete(bool isCallActionHome) override;
};

}  // namespace MrlApp::Scenes::Shop
