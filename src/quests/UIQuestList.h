#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"

namespace MrlApp::Scenes::Quest {

// The list of an event's quests. Each of these is about the open list, and there is none yet.
class UIQuestList {
public:
    static void GetSelectSortType(int& eventId, SortType& sortType) {
        eventId = 0;
        sortType = SortType::QuestReceived;
    }
    static void SetRecieveMark(int /*questId*/) {}
    static void UpdateList(int /*questId*/, const Ref<QuestList>& /*questList*/) {}
};

}  // namespace MrlApp::Scenes::Quest
