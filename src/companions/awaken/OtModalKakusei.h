#pragma once

#include "actions/companions/GrowthResults.h"
#include "data/UISortOrder.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Otomo {

// Awakens one companion: the up to three materials of the group shown, what it becomes, and the price. It tells its
// opener how it closed: (true, 0) home, (false, 1) another companion, (false, 2) back or done.
class OtModalKakusei : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/otomo_ui_kakusei.ab";
    static constexpr auto SceneName = "otomo_ui_kakusei";
    static constexpr auto CanvasName = "CV_otomo_ui_kakusei";
    static constexpr int ThisModalOrder = 102;
    static constexpr int MessageModalOrder = UISortOrder::MainMenuOnModal;
    static constexpr int DetailModalOrder = UISortOrder::ItemDetail;
    static constexpr int SlotCount = 3;
    enum class TabNum { Ablity, Skill, Special, Max };

    static void Create(const Ref<UserFarmItem>& data, const Callback<void(bool, int)>& actionHome,
                       const Callback<>& actionMenu);

private:
    using MaterialsResult = Parts::OtomoSub::RankupMaterialsResult;
    using MaterialItem = Parts::OtomoSub::RankupMaterialItem;

    Routine OnStart(Ref<SceneArgument> args) override;
    const Ref<Parts::ActionOtomo>& MrlAction();
    Ref<UserOtomo> _Target() const;
    // Whether there is a result with groups to work on.
    bool _HasGroups() const;

    Routine _LoadMaterials();
    void _ChooseGroup();
    void _FillPage();
    void _FillSlots();
    void _ShowOtomo(const std::string& panel, const Ref<UserOtomo>& otomo);
    // The slot's candidates that no other slot has taken up to the stack's quantity.
    std::vector<Ref<MaterialItem>> _FreeCandidates(int slot) const;

    void _BindButtons();
    void BtnFuncSwitch();
    void ActionTapThumbnail(int slot);
    void _OnMaterialChosen(bool isUpdate, int assetId);
    void BtnFuncKakusei();
    void BtnFuncKakuseiOff();
    Routine _Rankup();
    void _OnResultClosed(bool isGoOn);
    Routine _Reload();
    void _OpenInfo(int type);
    void _Close(bool isHome, int code);
    void _Unlock();

    static inline Ref<UserFarmItem> _otomoData;
    static inline Callback<void(bool, int)> _actionEnd;
    static inline Callback<> _actionMenu;
    Ref<Parts::ActionOtomo> _MrlAction;
    Ref<MaterialsResult> _rankUpInfo;
    Ref<MaterialsResult::MaterialGroup> _materialGroup;
    std::vector<Ref<MaterialItem>> _materials;
    bool _kakuseiBtnOff = false;
    int _changeSlotNo = 0;
    int _materialIdx = 0;

    // The hub menu's way out of the screen beneath, given back when this one closes.
    Callback<> _menuBeneath;
};

}  // namespace MrlApp::Scenes::Otomo
