#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"
#include "data/UISortOrder.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace MrlApp::Parts {
class ClickEvents;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {

// The secondary features in one list. No screen opens it: the hub menu offers the same directly. Some entries
// open their dialog themselves; for the others it closes with a result that names the feature.
class ModalOtherMenu : public SceneModal {
public:
    NAMED_MEMBER_ENUM(ResultType, int, Close, MyHome, PiyoHouse, Guild, PointExchage, Album, Ranking, Other);

    static constexpr auto AssetBundleName = "downloads/farm/scenes/modal_othermenu_ui_00.ab";
    static constexpr auto SceneName = "modal_otherMenu_ui_00";
    static constexpr auto CanvasName = "CV_modal_otherMenu_ui_01";
    static constexpr int ChildSortOrder = UISortOrder::NestedModal;

    static void Create(const SceneArgument::Handler& actionEnd, bool isGuildNotice);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _Add(std::string_view name, int lockNo, Callback<Routine()> routine);
    Routine _CloseWith(ResultType result);
    Routine _OnInvite();
    Routine _OnNotice();
    Routine _OnHelp();
    Routine _OnSearch();
    Routine _OnOption();
    Routine _OnTitle();
    void OnLockUpdate();

    Ref<struct ModalOtherMenuArgment> _argument;
    Ref<ClickEvents> _clickEvents;
    std::vector<std::pair<int, Handle<Button>>> _locks;
    bool _isWebClosed = false;
};

struct ModalOtherMenuArgment : Scenes::SceneArgument {
    ModalOtherMenu::ResultType Result = ModalOtherMenu::ResultType::Close;
    bool IsGuildNotice = false;
};

}  // namespace MrlApp::Parts::UI
