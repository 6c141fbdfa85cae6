/*
 * Makes the quest screens reachable through the Registry, so that a caller needs a key and not a
 * screen's header. RegisterQuestScreens fills one opener for each key and finishes with the quest
 * notices; an opener only hands its arguments on to the screen. It has to run before a key is
 * first used.
 */
#include "core/Screens.h"
#include "quests/ModalComic.h"
#include "quests/SceneQuest.h"
#include "quests/events/ModalEventSituation.h"
#include "quests/missions/MissionModalList.h"

namespace MrlApp {

namespace {

// Hands the screen's routine back so that the caller can wait on it; the openers below return
// nothing.
Routine OpenEventSituation(int eventId, int sortOrder, SceneArgument::Handler actionEnd) {
    return Scenes::Quest::ModalEventSituation::CreateCoroutine(eventId, {}, {}, sortOrder, actionEnd, {});
}

}  // namespace

// The notices whose turn opens a quest's flow, a reward or a message: quests/QuestNotices.cpp.
namespace Scenes::Quest {
void RegisterQuestNotices();
}  // namespace Scenes::Quest

void RegisterQuestScreens() {
    using namespace Scenes::Quest;
    Registry::Fill(Keys::OpenComic, [](int groupId, std::string title, SceneArgument::Handler callback, int sortOrder) {
        ModalComic::Create(groupId, title, callback, sortOrder, false);
    });
    Registry::Fill(Keys::OpenQuests, [](Callback<void(bool)> actionHome, SceneArgument::Handler actionEnd) {
        SceneQuest::Create(actionHome, actionEnd);
    });
    // The same scene as OpenQuests, which differs only in passing -1 as the event id.
    Registry::Fill(Keys::OpenQuestList,
                   [](int eventId, Callback<void(bool)> actionHome, SceneArgument::Handler actionEnd) {
                       SceneQuest::CreateQuestList(eventId, actionHome, actionEnd);
                   });
    Registry::Fill(Keys::OpenEventSituation, &OpenEventSituation);
    Registry::Fill(Keys::OpenMissions, [](SceneArgument::Handler actionEnd, int sortOrder) {
        Scenes::Mission::MissionModalList::Create(actionEnd, sortOrder);
    });

    Scenes::Quest::RegisterQuestNotices();
}

}  // namespace MrlApp
