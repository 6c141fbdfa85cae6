#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"

namespace MrlApp::Scenes::Quest {

class SceneQuest {
public:
    // Of the last quest that was taken on; the result is null after a failure.
    static inline Ref<QuestResult> _receiveResult;
    static inline Ref<QuestList> _resultList;

    static void Create(const Callback<void(bool)>& actionHome, const SceneArgument::Handler& actionEnd);
    static void CreateQuestList(int eventId, const Callback<void(bool)>& actionHome,
                                const SceneArgument::Handler& actionEnd);
    static void StartQuestClear(const Ref<UserNotice>& notice, const SceneArgument::Handler& actionEnd);
    // Takes the quest on and shows it. The end action runs after a failure too.
    static Routine ConnectActionQuestReceive(int questId, int eventId, SortType sortType, Callback<> actionEnd);
};

}  // namespace MrlApp::Scenes::Quest
