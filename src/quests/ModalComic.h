#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/scenes/SceneModal.h"

namespace MrlApp::Scenes::Quest {

class QuestComic;

struct ModalComicArgument : SceneArgument {
    int ComicGroupId = 0;
    std::string Title;
    // Called without an argument when it closes.
    SceneArgument::Handler CloseCallback;
    int SortOrder = 0;
    // Each balloon goes on by itself once it is in.
    bool IsAuto = false;
};

// Plays a story comic, and gives back the music that played before it.
class ModalComic : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_quest_ui_01.ab";
    static constexpr auto SceneName = "modal_quest_ui_01";
    static constexpr auto CanvasName = "CV_modal_quest_ui_01";

    // `callback` runs, without an argument, when it closes.
    static void Create(int groupId, const std::string& title, const SceneArgument::Handler& callback, int sortOrder,
                       bool isAuto);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnSendTap();
    void _ActionClose();

    Ref<ModalComicArgument> _sceneArg;
    int _sortOrder = 0;
    Ref<QuestComic> comicEngin;
    SceneArgument::Handler CloseCallback;
    int preBgmNo = 0;
    bool IsAuto = false;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Quest
