#pragma once

#include "common/Prelude.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Farm {

struct ModalSeachAndMoveArgment;

// Finds a player by the search key that every player has, and hands them over to ModalUserSeachResult. Both report
// through one end action: true when the player came back, false when they set out on a visit.
class ModalUserSeachAndMove : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_user_search_ui_00.ab";
    static constexpr auto SceneName = "modal_user_search_ui_00";
    static constexpr auto CanvasName = "CV_modal_user_search_ui_00";
    static constexpr auto PartsTop = "Window";
    static constexpr auto textMessage = "TX_message";
    static constexpr auto BtnClose = "BTN_Close";
    static constexpr auto BtnSearch = "BTN_search";
    static constexpr auto textBtnSearch = "TXM_search";
    static constexpr auto PartsInputh = "InputField";

    static void Create(const Callback<void(bool)>& actionEnd, int sortOrder);

    // What has been typed; kept in the argument too.
    std::string GetInputFiledData();

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetPageInfo();
    void BtnFuncClose();
    void BtnFuncSearch();
    Routine ConnectFunc_UserSearch(std::string searchKey);
    void EndFunc_Close(bool isReturn);

    // Of the dialog that opens last.
    static inline Callback<void(bool)> _actionEnd;

    Ref<ModalSeachAndMoveArgment> _sceneArg;
    // Of what opens over it.
    int _messageSortOrder = 0;
};

struct ModalSeachAndMoveArgment : SceneArgument {
    // The text last searched for.
    std::string MemberId;
    int SortOrder = 0;
};

}  // namespace MrlApp::Scenes::Farm
