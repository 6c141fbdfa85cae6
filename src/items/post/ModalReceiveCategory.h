#pragma once

#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "data/UISortOrder.h"
#include "data/user/UserPost.h"

namespace MrlApp::Scenes::Post {

struct ModalReceiveCategoryArgument : SceneArgument {
    Ref<UserPostReceiveInfo> Info;
    std::string SceneName;
};

// What receiving everything brought, as totals by kind, and a warning when something stayed behind.
class ModalReceiveCategory : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/post/scenes/modal_receive_ui_02.ab";
    static constexpr auto SceneNameSmall = "modal_receive_ui_02a";
    static constexpr auto SceneNameLarge = "modal_receive_ui_02b";
    static constexpr auto CanvasName = "CV_modal_receiveUI_02";
    static constexpr int SmallItemMax = 4;
    static constexpr int LargeItemMax = 9;
    static constexpr int SortOrder = UISortOrder::ItemDetailOnModal;

    static void Create(const Ref<UserPostReceiveInfo>& info, const SceneArgument::Handler& actionEnd);
    // The name and the count of a line; no name for a kind that is not listed.
    static std::pair<std::string, std::string> LineOf(DataType type, int quantity);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _Close(MrlSE sound);

    Ref<ModalReceiveCategoryArgument> _argument;
};

}  // namespace MrlApp::Scenes::Post
