/*
 * Runs the picture book screen, which shows either the album or the collections. Create packs the
 * caller's callback and sort order into an argument, and OnStart waits for the farm to finish
 * fading out, builds both panels, wires the buttons and loads the album before the farm fades back
 * in. Both panels share one thumbnail manager, which the screen makes and disposes of when it
 * closes. Leaving by Home also reports the ids that the album lists as read.
 */
#include "items/album/SceneAlbum.h"

#include "actions/BookActions.h"
#include "core/Screens.h"
#include "data/UISortOrder.h"
#include "farm/Farm.h"
#include "help/HelpModalList.h"
#include "items/album/AlbumContents.h"
#include "items/album/CollectionContents.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "ui/thumbnails/ThumbnailManager.h"

namespace MrlApp::Scenes::Album {

using namespace UI;

REGISTER_COMPONENT(SceneAlbum);

void SceneAlbum::Create(const Callback<>& actionEnd, int sortOrder) {
    const auto argument = Make<SceneAlbumArgument>();
    argument->SortOrder = sortOrder;
    argument->ActionHome = actionEnd;
    AddScene<SceneAlbum>(argument);
}

Routine SceneAlbum::OnStart(Ref<SceneArgument> args) {
    co_await GameManager::Ready();
    co_await Until(Farm::IsFarmFadeOutEnd);
    _sceneArg = args.As<SceneAlbumArgument>();
    if (!_sceneArg) co_return;
    _SortOrder = _sceneArg->SortOrder;
    if (!_thumbMgr) _thumbMgr = Make<ThumbnailManager>();
    const auto canvas = Require<Canvas>(CanvasName);
    canvas->sortingOrder = _SortOrder;

    // The panels must exist before any button is wired, since _ActionHome and _ActionModeChange
    // use these handles without a null check.
    ContentsAlbum = Require("contents_album")->GetOrAddComponent<AlbumContents>();
    ContentsCollect = Require("contents_collection")->GetOrAddComponent<CollectionContents>();
    ContentsAlbum->Initialize(_thumbMgr);
    ContentsCollect->Initialize(_thumbMgr);

    _SetupButton("ScreenTitle/BTN_Home", false, Bind(this, &SceneAlbum::_ActionHome), MrlSE::se0002);
    Require<Toggle>("Category/TG_Category01")->onValueChanged.Add(this, Bind(this, &SceneAlbum::_ActionModeChange));
    _SetupButton("ScreenTitle/BTN_Help", false, Bind(this, &SceneAlbum::_ActionHelp), MrlSE::se0000);
    // Registers with the hub menu, so that a choice made there closes this screen too, without the
    // read report that Home sends.
    Registry::Get(Keys::SetHubSelectCallback)(Bind(this, [this] { _SceneDelete(); }));

    Require("contents_album")->SetActive(true);
    Require("contents_collection")->SetActive(false);
    canvas->Owner()->SetActive(true);
    // Awaited, so the farm stays faded out until the album's own start routine has finished.
    co_await ContentsAlbum->OnStart(_SortOrder);
    Farm::FarmFadeIn();
}

// With isSceneDelete the screen closes before the action runs; without it the action alone runs.
// _ActionHome closes the screen itself, so its button passes false.
void SceneAlbum::_SetupButton(std::string_view button, bool isSceneDelete, Callback<> action, MrlSE seNo) {
    Require<Button>(button)->onClick.Add(this, Bind(this, [this, isSceneDelete, action, seNo] {
                                             GameManager::PlaySE(seNo);
                                             isSceneDelete ? _SceneDelete(action) : action.CallIfSet();
                                         }));
}

void SceneAlbum::_ActionModeChange(bool isAlbum) {
    // Setting the toggle to the mode already shown makes no sound, but the panel is still started
    // again below.
    if (isAlbum != _CurrentModeIsAlbum) GameManager::PlaySE(MrlSE::se0001);
    _CurrentModeIsAlbum = isAlbum;
    Require("contents_album")->SetActive(isAlbum);
    Require("contents_collection")->SetActive(!isAlbum);
    if (isAlbum) {
        StartRoutine(ContentsAlbum, ContentsAlbum->OnStart(_SortOrder));
    } else {
        StartRoutine(ContentsCollect, ContentsCollect->OnStart(_SortOrder));
    }
}

void SceneAlbum::_ActionHelp() { HelpModalList::Create(HelpId::Other_Zukan, {}, UISortOrder::ItemDetail); }

void SceneAlbum::_ActionHome() {
    if (!_sceneArg) return;
    _sceneArg->ActionHome.CallIfSet();
    // The report outlives the screen.
    if (!ContentsAlbum->GetReadedList().empty()) StartRoutine(nullptr, BookAlbumRead(ContentsAlbum->GetReadedList()));
    _SceneDelete();
}

// Static and given its own copy of the ids, so the running routine touches neither the screen nor
// the album's list after both are gone.
Routine SceneAlbum::BookAlbumRead(std::vector<int> ids) {
    const auto action = Make<Parts::ActionBookAlbumRead>(std::move(ids));
    co_await action->ASyncExecute();
}

void SceneAlbum::_SceneDelete() {
    // The hub menu's callback may outlast the screen.
    if (IsDestroyed()) return;
    DeleteScene();
    if (_thumbMgr) _thumbMgr->Dispose();
}

void SceneAlbum::_SceneDelete(const Callback<>& action) {
    _SceneDelete();
    action.CallIfSet();
}

}  // namespace MrlApp::Scenes::Album
