#pragma once

#include "common/Prelude.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Parts::UI {

// What the opener says of one status; the dialog only shows it.
struct OtomoStatusInfo {
    std::string name;
    std::string text;
    // Formatted already.
    std::string turn;
    // Chooses the icon.
    int no = 0;
};

struct ModalOtomoStatusInfoArgument : Scenes::SceneArgument {
    OtomoStatusInfo Info;
    Callback<> ActionEnd;
    int SortOrder = 0;
};

// Explains one status icon of a companion: a raised or lowered figure, a special one, a buff or a bad condition.
class ModalOtomoStatusInfo : public Scenes::Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/common/scenes/modal_status_detail_ui_00.ab";
    static constexpr auto SceneName = "modal_status_detail_ui_00";
    static constexpr auto CanvasName = "CV_modal_status_detail_ui_00";
    static constexpr auto TextNameName = "TX_status_name", TextNameInfo = "TX_text", TextNameTrun = "TX_turn";
    static constexpr auto BtnNameOk = "BTN_OK", BtnNameClose = "BTN_Close", TextNameBtn = "TXM_ok";

    static constexpr int TouchSpNo = 6, TouchSpNoMax = 12;
    static constexpr int TouchBuffNo = 20, TouchBuffNoMax = 24;
    static constexpr int TouchBadNo = 30, TouchBadNoMax = 40;
    static constexpr int IconNoGood = 30, IconNoWeek = 31, IconNoAnorexia = 32, IconNoTorauma = 33, IconNoForget = 34,
                         IconNoHumgry = 39, IconNoKiga = 40;

    static void Create(const OtomoStatusInfo& info, const Callback<>& action, int sortOrder);

    // The icon of a status number; empty for none.
    static std::string_view IconOf(int no);
    // Every icon object of the layout.
    static std::vector<std::string_view> AllIcons();

    bool SetInfoData();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void BtnFuncOk();
    void BtnFuncClose();
    void EndFunc_ThisModalClose();

    Ref<ModalOtomoStatusInfoArgument> _argument;
};

}  // namespace MrlApp::Parts::UI
