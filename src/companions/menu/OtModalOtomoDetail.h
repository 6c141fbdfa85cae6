#pragma once

#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Otomo {

struct OtomoDetailArgument : SceneArgument {
    OtomoDetailArgument(Callback<void(int, std::string)> actionEnd, Ref<UserFarmItem> data, bool isDetailMode,
                        int sortOrder, Ref<UserOtomo> otomo, Ref<UserOtomo> otomoMax, Callback<void(bool)> actionHide)
        : ActionEnd(std::move(actionEnd)),
          OtomoData(std::move(data)),
          IsDatailMode(isDetailMode),
          ThisModalOrder(sortOrder),
          OnModalOrder(sortOrder + 2),
          ActionHide(std::move(actionHide)),
          Otomo(std::move(otomo)),
          OtomoMax(std::move(otomoMax)) {}

    Callback<void(int, std::string)> ActionEnd;
    Ref<UserFarmItem> OtomoData;
    bool IsDatailMode;
    int ThisModalOrder;
    int OnModalOrder;
    Callback<void(bool)> ActionHide;
    Ref<UserOtomo> Otomo;
    Ref<UserOtomo> OtomoMax;
    // Renamed while the dialog was open.
    bool IsRename = false;
};

// One companion's figures, skills and special on tabs; from it the player renames, deposits, finds or places it.
// Shown for two bare records it toggles between them instead, and offers none of the farm's buttons.
class OtModalOtomoDetail : public Explore::ToExploreUIModal {
public:
    enum class IconNo { Good, Week, Anorexia, Trauma, Forget, Humgry, Kiga };
    enum class TabNum { Ablity, Skill, Special, Max };
    enum class DetailType { Normal, MaxArousal };

    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_otomo_details.ab";
    static constexpr auto SceneName = "modal_otomo_ui_otomo_details";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_otomo_details";

    // `actionEnd` gets 0 after the close buttons, 1 with a message after a deposit or a placement, 3 after find.
    static void Create(const Ref<UserFarmItem>& data, const Callback<void(int, std::string)>& actionEnd,
                       bool isDetailMode, int sortOrder, const Callback<void(bool)>& actionHide = {},
                       const SceneArgument::Handler& sceneEnd = {});
    static void Create(const Ref<UserOtomo>& otomo, const Ref<UserOtomo>& otomoMax,
                       const Callback<void(int, std::string)>& actionEnd, bool isDetailMode, int sortOrder);

    void SetOtomoMenuOn(bool isOn);

    DetailType CurrentDetailType = DetailType::Normal;

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    void _SetFarmButtons();
    void SetOtomoDetail();
    void _SetCondition(const Ref<UserOtomo>& otomo);
    void _SetTabs(const Ref<UserOtomo>& otomo);
    bool CheckPageActive(int tab) const;
    void SetContentsTab(int tab);
    void BtnFuncTab(int tab);
    void _OnIcon(IconNo icon);
    void OnModal_Close();

    void BtnFuncClose(bool isDecide);
    void BtnFuncNameChange();
    void OnRenameEnd(bool isRenamed);
    void BtnFuncSagasu();
    void BtnFuncHaiti();
    void OnPutReturn(int returnType);
    void BtnFuncFormChange();
    void OnKakuseiToggle(bool isOn);
    Routine _Deposit();
    void _Refuse();
    void _Close(int endType, std::string message);

    Ref<OtomoDetailArgument> _sceneArg;
    int _tabNo = -1;
    bool _contentsOn = false;
    std::string _putOtomoName;
    Handle<SceneObject> _canvasObj;
    bool _isRenkin = false;
    bool _isFormChange = false;
    bool _isFormChangeAfter = false;
    Ref<UserOtomo> _otomoData;
    Ref<UserOtomo> _orgOtomoData;
    // The name shown as the rename dialog opened: a rename that leaves it so says that it stays.
    std::string _nameBeforeRename;
    Ref<UserOtomo> _orgOtomoDataMax;
    std::vector<Handle<SceneObject>> _tabOnList, _tabOffList;
    std::vector<Handle<SceneObject>> _ablityList, _skillList, _specialList;
    Handle<SceneObject> _formChange;
    std::vector<Ref<Job>> _tabDisposableList;
    std::vector<Ref<Job>> _iconDisposable;
};

}  // namespace MrlApp::Scenes::Otomo
