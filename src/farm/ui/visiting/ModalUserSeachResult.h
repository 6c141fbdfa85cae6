#pragma once

#include "common/Prelude.h"
#include "data/user/UserSearch.h"
#include "ui/bases/ToExploreUIModal.h"

namespace MrlApp::Scenes::Farm {

struct ModalSeachResultArgment;

// The player that a search by key found, with a way to their farm. Its end action gets true when the player closes
// it, and false when they set out on the visit.
class ModalUserSeachResult : public Explore::ToExploreUIModal {
public:
    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_user_search_ui_01.ab";
    static constexpr auto SceneName = "modal_user_search_ui_01";
    static constexpr auto CanvasName = "CV_modal_user_search_ui_01";
    static constexpr auto PartsTop = "Window";
    static constexpr auto TextTitle = "TXM_userSearch";
    static constexpr auto TextMessage = "TX_message";
    static constexpr auto BtnClose = "BTN_Close";
    static constexpr auto BtnSearch = "BTN_search";
    static constexpr auto TextBtnSearch = "TXM_search";
    static constexpr auto PartsUserList = "user_list_a_01";
    static constexpr auto TextUserName = "TX_user_name";
    static constexpr auto PartsThumnail = "RIMG_user";
    static constexpr auto PartsAssistMark = "IMG_assist_mark";
    static constexpr auto TextLevel = "TX_levelNum";
    static constexpr auto TextComment = "TX_user_comment";
    static constexpr auto BtnVisit = "BTN_visit";

    static void Create(const Ref<Search::User>& userData, const Callback<void(bool)>& actionEnd, int sortOrder);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void SetPageInfo();
    void _FitComment();
    void BtnFuncClose();
    void BtnFuncVisit();
    void EndFunc_Close(bool isReturn);

    static inline Callback<void(bool)> _actionEnd;

    Ref<ModalSeachResultArgment> _sceneArg;
    Handle<SceneObject> _UserTop;
    Ref<Job> _loadFunc;
};

struct ModalSeachResultArgment : SceneArgument {
    Ref<Search::User> userData;
    int SortOrder = 0;
};

}  // namespace MrlApp::Scenes::Farm
