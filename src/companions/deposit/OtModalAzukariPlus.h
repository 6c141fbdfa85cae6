/*
 * Declares the dialog that extends the deposit, with the state its redraws share. The static
 * members carry Create's arguments over to the instance that the scene makes; the rest belongs to
 * one opening of the dialog. `_tabNo` picks the entry of `_cubeInfo` that the page shows, and
 * `_useCnt` the price to pay.
 */
#pragma once

#include "data/UISortOrder.h"
#include "items/warehouse/ExtendChoices.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Types {
struct StoreExtendInfo;
}  // namespace MrlApp::Types

namespace MrlApp::Scenes::Otomo {

// Buys the deposit room with cubes of either kind, a tab each. It stays open after an extension.
class OtModalAzukariPlus : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_azukarisuu.ab";
    static constexpr auto SceneName = "modal_otomo_ui_azukarisuu";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_azukarisuu";
    static constexpr int CFG_PiyoCubeId = 2050, CFG_PiyoIdx = 0;
    static constexpr int CFG_PinkCubeId = 2048, CFG_PinkIdx = 1;
    static constexpr int CFG_UpCntMdl = 10, CFG_UpCntMax = 50;
    static constexpr int ThisModalOrder = UISortOrder::NestedModal, MessageModalOrder = UISortOrder::OverNestedModal;

    // What one tab shows: cubes owned, the price and the slots of a single step, and the capacity
    // from which no more can be bought.
    struct CudeInfo {
        int id = 0, have = 0, cost = 0, add = 0, max = 0;
        std::string msg;
    };

    // `actionHome` gets whether the capacity changed.
    static void Create(const Ref<StoreExtendInfo>& extendInfo, int haveCnt, const Callback<void(bool)>& actionHome);

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    void SetCubeInfo();
    void InitPageInfo();
    void UpdatePageInfo();
    bool UpdateDropdown();
    void UpdateUseCude();
    void SelectUseCude(int index);
    void BtnFuncTab(int tab);
    void SetCubeTab(int tab);
    void BtnFuncKakutyou();
    Routine ConnectFunc_AzukriKakutyou();
    void EndFunc_Close();

    static inline Ref<StoreExtendInfo> _extendInfo;
    static inline int _haveCnt = 0;
    static inline Callback<void(bool)> _actionEnd;
    int _tabNo = 0;
    // The total price of the chosen option in cubes, not its number of steps.
    int _useCnt = 0;
    CudeInfo _cubeInfo[2];
    // Runs parallel to the dropdown's options, so both must be refilled together.
    std::vector<int> _costList;
    std::vector<Warehouse::ExtendChoice> _choices;
    bool isUpdate = false;
};

}  // namespace MrlApp::Scenes::Otomo
