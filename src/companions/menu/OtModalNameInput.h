#pragma once

#include "ui/bases/ToExploreUIModal.h"

namespace Platform {
class InputField;
}  // namespace Platform

namespace MrlApp::Scenes::Otomo {

struct NameInputArgument : SceneArgument {
    NameInputArgument(Ref<UserFarmItem> data, Callback<void(bool)> actionEnd, int sortOrder)
        : uData(std::move(data)), ActionEnd(std::move(actionEnd)), SortOrdert(sortOrder) {}

    Ref<UserFarmItem> uData;
    Callback<void(bool)> ActionEnd;
    int SortOrdert;
};

// A new name for a companion. The name that equals the kind's own is sent empty, which brings the kind's name back.
class OtModalNameInput : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/otomo/scenes/modal_otomo_ui_name_input.ab";
    static constexpr auto SceneName = "modal_otomo_ui_name_input";
    static constexpr auto CanvasName = "CV_modal_otomo_ui_name_input";
    static constexpr auto TextTitle = "TXM_Search";
    static constexpr auto TextCaption = "TX_message1";
    static constexpr auto TextWarn = "TX_message2";
    static constexpr auto PartsInputField = "InputField";
    static constexpr auto BtnReset = "BTN_reset";
    static constexpr auto BtnClose = "BTN_Close";
    static constexpr auto BtnCansel = "BTN_Cancel";
    static constexpr auto BtnKettei = "BTN_Kettei";
    static constexpr auto TextBtnReset = "TXM_reset";
    static constexpr auto TextBtnCansel = "TXM_cansel";
    static constexpr auto TextBtnKettei = "TXM_kettei";

    // `actionEnd` gets true after a rename, false after a close without one.
    static void Create(const Ref<UserFarmItem>& data, const Callback<void(bool)>& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    std::string _DefaultName() const;
    void BtnFuncReset();
    void BtnFuncClose();
    void BtnFuncKettei();
    Routine _Rename();
    void _End(bool isRenamed);

    Ref<NameInputArgument> _sceneArg;
    Handle<InputField> _inputFueld;
};

}  // namespace MrlApp::Scenes::Otomo
