#pragma once

#include "common/Prelude.h"

namespace MrlApp::Types {

// The sort orders of canvases and dialogs, from back to front.
struct UISortOrder {
    static constexpr int BG = -999;
    static constexpr int Common = 0;
    static constexpr int FarmFrame = 1;
    static constexpr int DefaultShadowSortingOrder = 2;
    static constexpr int FarmItemWindowOrder = 10;
    static constexpr int FarmOnScene = 100;
    static constexpr int WarehouseBase = 100;
    static constexpr int FarmOnScenePager = 101;
    static constexpr int Window = 500;
    static constexpr int ModalDefault = 500;
    static constexpr int ModalAccessories = 500;
    static constexpr int FarmMainMenuBack = 900;
    static constexpr int FarmMainMenu = 901;
    static constexpr int ItemDetailBack = 902;
    static constexpr int ItemDetail = 903;
    static constexpr int MainMenuOnModal = 903;
    static constexpr int ItemDetailOnModal = 905;
    // A dialog opened from a dialog stands 2 above its opener: from the item detail on a modal, then from that one.
    static constexpr int NestedModal = ItemDetailOnModal + 2;
    static constexpr int OverNestedModal = NestedModal + 2;
    static constexpr int LevelUp = 910;
    // The title's question before a download, above the download dialog and the level-up.
    static constexpr int DownloadConfirm = 913;
    static constexpr int ExploreHelpOrder = 910;
    static constexpr int QuestTouchDisable = 949;
    static constexpr int ItemGetModal = 950;
    static constexpr int QuestModal = 950;
    static constexpr int FarmMoveDay = 960;
    static constexpr int FadeOrder = 999;
    // A message over a screen's dialogs, and over the fade between them.
    static constexpr int MessageOnModal = 1000;
    // Over the curtain between scenes (32000), below the connecting mark: a word said on the way home.
    static constexpr int MessageOverFade = 32050;
    static constexpr int Top = 32700;
    static constexpr int SystemMessageModalOrder = 32750;
    static constexpr int SystemErrorModalOrder = 32760;
};

}  // namespace MrlApp::Types
