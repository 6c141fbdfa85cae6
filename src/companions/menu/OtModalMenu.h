#pragma once

#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Otomo {

// The way to the companions' screens: seven entries, help and home. Each screen it opens comes back to it, or
// closes the whole chain and returns to the farm.
class OtModalMenu : public Explore::ToExploreUIModal {
public:
    enum class OtomoMenuBtn { Kyouka, KeKaksei, Skill, Hensei, Raid, List, Azukari };

    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_menu.ab";
    static constexpr auto SceneName = "otomo_ui_menu";
    static constexpr auto CanvasName = "CV_otomo_ui_menu";
    static constexpr auto TextNameTtl = "TXM_ScreenTitle";
    static constexpr auto TextNameCapKuren = "TX_kunrenjo_caption";
    static constexpr auto TextNameCapHensei = "TX_hensei_caption";
    static constexpr auto TextNameCapOTher = "TX_other_caption";
    static constexpr auto BtnNameKyouka = "BTN_kyouka", BtnNameKakusei = "BTN_kakusei",
                          BtnNameSkill = "BTN_skill_kyouka", BtnNameHensei = "BTN_hensei",
                          BtnNameRaid = "BTN_raid_hensei", BtnNameList = "BTN_list", BtnNameAzukari = "BTN_azukarijo";
    static constexpr auto TextNameBtn = "TXM_btn";
    static constexpr auto BtnNameHelp = "BTN_Help";
    static constexpr auto BtnNameHome = "BTN_Home";
    static constexpr auto BtnNameRaid_Off = "BTN_raid_hensei_off";
    static constexpr int ThisModalOrder = 100;
    static constexpr int ModalOnModalOrder = UISortOrder::MainMenuOnModal;

    // `actionHome` runs when the chain closes to the farm.
    static void Create(const Callback<>& actionHome);

    // While a screen opened from it covers it.
    void SetMenuActive(bool isOn);

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    void BtnFuncOtomoMenu(int no);
    void BtnFuncHome();
    void OnModal_CloseCheckHome(bool isHome, int no);
    void OnModal_CloseMenu();
    void OnModal_Close();
    void _CloseMenu();

    static inline Callback<> _actionEnd;
    Handle<SceneObject> canvasObj;
};

}  // namespace MrlApp::Scenes::Otomo
