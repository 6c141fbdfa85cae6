/*
 * Takes a finished quest from its notice to its rewards. The argument carries the notice into the
 * scene, and the members keep what must last from one routine to the next.
 */
#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/user/UserNotices.h"

namespace MrlApp::Scenes::Quest {

struct ModalQuestClearArgment : SceneArgument {
    Ref<UserNotice> Data;
};

// A quest is done: OK collects it, then its comic and rewards play.
class ModalQuestClear : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_quest_ui_clear_00.ab";
    static constexpr auto SceneName = "modal_quest_ui_clear_00";
    static constexpr auto CanvasName = "CV_modal_quest_ui_clear_00";

    static void Create(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _OnOk();
    Routine _Clear();
    Routine _End();

    Ref<ModalQuestClearArgment> _sceneArg;
    int _sortOrder = 0;
    // Set by _Clear on success alone; empty tells _End that there is nothing to play.
    Ref<QuestResult> _result;
    // Goes up at the first tap and is not lowered again.
    bool _isPush = false;
};

}  // namespace MrlApp::Scenes::Quest
