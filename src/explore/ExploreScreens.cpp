/*
 * Puts the openers of the explore screens behind registry keys, so that callers can open them by
 * key without including their headers. Most entries only fix some arguments and pass on the rest.
 * Opening the islands is a routine of its own: it fetches the ocean areas first, then shows a
 * refusal, a message or the map.
 */
#include "core/GameManager.h"
#include "core/Screens.h"
#include "core/dialogs/ModalCommon.h"
#include "data/GameText.h"
#include "data/UISortOrder.h"
#include "explore/ocean/CheckPointUI.h"
#include "explore/ocean/IslandUI.h"
#include "explore/ocean/OceanAreaFetch.h"
#include "explore/raid/RaidModalBattlelist00.h"
#include "explore/raid/dialogs/RaidModalPrepare.h"
#include "texts/Island.h"

namespace MrlApp {

namespace {

// Leaves the text file loaded no longer than it takes.
Routine WithIslandText(int textId, Callback<void(const std::string&)> show) {
    // Loading takes time, so the text is asked for only once IsLoaded holds.
    GameManager::GameText->Load(TextLabel::FILE_ISLAND);
    co_await Until([] { return GameManager::GameText->IsLoaded(TextLabel::FILE_ISLAND); });
    // Runs to its end before the file is removed. A callback that needs the text later has to keep
    // its own copy.
    show(GameManager::GameText->GetText(TextLabel::FILE_ISLAND, textId));
    GameManager::GameText->Remove(TextLabel::FILE_ISLAND);
}

// decided is told true or false only after a fetch that succeeded: false when there is no ocean to
// show, true just before the map is created. A refused fetch shows its refusal and ends there.
Routine OpenIslands(Callback<> actionHome, Callback<void(bool)> decided) {
    using namespace Parts::UI;
    TouchBlock block;
    co_await GameManager::Ready();
    const auto fetch = Make<OceanAreaFetch>();
    co_await fetch->Run();
    // Touches are blocked while waiting for the reply and freed here, before any dialog or map
    // that the player must be able to touch.
    block.Release();
    if (!fetch->IsOk()) co_return co_await fetch->ShowRefusal();
    // The null test has to come first, as the second half reads through Result.
    if (!fetch->Result || fetch->Result->UserOceanArea->oceans.empty()) {
        decided(false);
        co_await WithIslandText(TextLabel::ISTEXT_ERR_OCEAN_NOT_FOUND, [actionHome](const std::string& message) {
            ModalCommon::Create(message, actionHome, true, UISortOrder::MainMenuOnModal);
        });
        co_return;
    }
    decided(true);
    IslandUI::CreateIslandUI(actionHome, fetch->Result);
}

}  // namespace

// Whether an event's end waits for the ocean map to close: explore/ocean/OceanNotices.cpp.
namespace Parts::UI {
void RegisterOceanNotices();
}  // namespace Parts::UI

void RegisterExploreScreens() {
    Registry::Fill(Keys::OpenCheckPoint,
                   [](Callback<> actionHome) { UI::CheckPointUI::Create(actionHome, nullptr, false); });
    Registry::Fill(Keys::OpenRaidList, [] { Scenes::Explore::RaidModalBattlelist00::Create({}); });
    Registry::Fill(Keys::OpenIslands, &OpenIslands);
    // Returns a function that reads IsEvpUpdate from the list each time it is called, so the
    // caller sees later changes. If no list was created the function is empty and must be tested
    // before it is called.
    Registry::Fill(Keys::OpenEventRaidList, [](SceneArgument::Handler actionEnd) -> Callback<bool()> {
        const auto list = Scenes::Explore::RaidModalBattlelist00::Create(actionEnd);
        if (!list) return {};
        return [list] { return list->IsEvpUpdate; };
    });
    Registry::Fill(Keys::OpenRaidIslands, [] { return Parts::UI::CallIsland::CallIsLandUI_Raid(); });
    // Wrapped in a lambda so that the flag is read at each call, not once at registration.
    Registry::Fill(Keys::AreRaidIslandsOpening, [] { return Parts::UI::CallIsland::IsCallCreateIsland; });
    Registry::Fill(Keys::OpenRaidPrepare, [](Callback<void(int)> callback, Handle<SceneObject> parentObj, int deckNo,
                                             Handle<SceneModal> raidEntry) {
        Scenes::Explore::RaidModalPrepare::Create(callback, parentObj, deckNo, {}, raidEntry);
    });

    Parts::UI::RegisterOceanNotices();
}

}  // namespace MrlApp
