#pragma once

#include "common/Prelude.h"
#include "data/UISortOrder.h"
#include "explore/ocean/partsExplorePrepare.h"

namespace MrlApp::Scenes::Explore {

// The departure: the check point, its cost in EP, the party and the accessories to take, auto-play, and the start
// of the explore, which hands over to the explore scene.
class StartExploreUI : public partsExplorePrepare {
public:
    static constexpr auto AssetBundleName = "downloads/explore/scenes/modal_tanken_ui_02.ab";
    static constexpr auto DialogSceneName = "modal_tanken_ui_02";
    static constexpr auto DialogCanvasName = "CV_modal_tanken_ui_02";
    static constexpr auto ParentName = "explore_ui_01";
    static constexpr int ThisModalOrder = UISortOrder::ItemDetailOnModal, MessageModalOrder = UISortOrder::NestedModal;
    static constexpr std::array<std::string_view, 7> spriteNamesimaIcon{
        "symbol_01", "symbol_02", "symbol_03", "symbol_04", "symbol_05", "symbol_06", "symbol_07"};

    static void Create(const Callback<void(int)>& actionDel, const Ref<CheckPoint>& mData,
                       const Ref<Parts::ActionGetOceanArea::ActionResult>& result, bool isRaid, bool isClear,
                       const Handle<SceneObject>& parentObj, const Handle<Parts::HObjectAvatarCsl>& avatarCls,
                       const std::map<std::string, Ref<Sprite>>& iconSprite);
    static std::string_view GetSpriteNameIcon(const std::string& iconName);

protected:
    void BtnFuncOtomoArrow(bool next) override;
    void BtnFuncAccessoryArrow(bool next) override;
    Routine UpdateFuncPlus() override;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void initDlgDesplay();
    void UpdateEpInfo();
    void SetOmatan();
    void _SetOmatanOnOff(bool isOn);
    void _SetOmaPremiumOnOff(bool isOn);
    static int _GetPremiumRestTime();

    void BtnFuncClose();
    void BtnFuncHome();
    void BtnFuncOmakaseOn();
    void BtnFuncOmakaseOff();
    void BtnFuncOmakaseSetting();
    void BtnFuncPremium();
    Routine CheckExploreStart();
    Routine ConnectFunc_Omakase();
    void CallRecoverModal();
    void CloseFunc_NoOtomoModal(bool isHome);
    void EndFunc_Close(int isHome);
    void DeleteThisScene();

    // -1 while the question is open, then 1 for yes and 0 for no.
    int _answer = -1;
    bool _isUpdateTime = false;
    float _updateTime = 0;
};

}  // namespace MrlApp::Scenes::Explore
