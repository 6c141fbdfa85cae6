/*
 * Declares the exchange menu, whose Create stores the callback and adds the scene, and whose
 * button handlers open the list with a GetMode number or close the menu.
 */
#pragma once

#include "common/Prelude.h"
#include "ui/bases/ToExploreUI.h"

namespace MrlApp::Scenes::Point {

// The point exchange's menu: items for points, or points for items.
class PtModalMenu : public Explore::ToExploreUI {
public:
    // The value goes to the exchange list as a plain int, so the order of the names matters.
    NAMED_MEMBER_ENUM(GetMode, int, ItemGet, PointGet);

    static constexpr auto AssetBundleName = "downloads/point/scenes/point_ui_menu.ab";
    static constexpr auto SceneName = "point_ui_menu";
    static constexpr auto CanvasName = "CV_point_ui_menu";
    static constexpr auto TextTtl = "TXM_ScreenTitle";
    static constexpr auto TextItemGet = "TX_caption_item_koukan";
    static constexpr auto TextPointGet = "TX_caption_point_koukan";
    static constexpr auto BtnItemGet = "BTN_item_koukan";
    static constexpr auto BtnPointGet = "BTN_point_koukan";
    static constexpr auto BtnNameHelp = "BTN_Help";
    static constexpr auto BtnNameHome = "BTN_Home";
    static constexpr int ThisModalOrder = 100;
    // Given to the exchange list, two above the menu's own 100.
    static constexpr int MessageModalOrder = 102;

    static void Create(const Callback<>& actionHome);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void BtnFuncExchangeMenu(int btnNo);
    void BtnFuncHome();
    void EndFunc_CloseTopMenu();
    void OnModal_Close();
    void OnModal_CloseCheckHome(bool isHome, int dummy);

    // One for all instances: a new Create replaces the callback of the one before.
    static inline Callback<> _actionEnd;
};

}  // namespace MrlApp::Scenes::Point
