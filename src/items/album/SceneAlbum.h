/*
 * Declares the picture book screen and the argument that opens it. The argument carries the
 * callback for Home and the canvas order, which the screen copies at start and passes to whichever
 * panel it starts.
 */
#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneRoot.h"
#include "core/sound/MrlSound.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Album {

class AlbumContents;
class CollectionContents;

struct SceneAlbumArgument : SceneArgument {
    Callback<> ActionHome;
    // Nothing reads it.
    bool IsWarehouse = false;
    int SortOrder = 0;

    void SetCallWarehouse() { IsWarehouse = true; }
};

// The picture book and the collections, a screen from the hub menu.
class SceneAlbum : public SceneRoot {
public:
    static constexpr auto AssetBundleName = "downloads/album/scenes/album_ui_top.ab";
    static constexpr auto SceneName = "album_ui_top";
    static constexpr auto CanvasName = "CV_album_ui_top";

    static void Create(const Callback<>& actionEnd, int sortOrder);

    Handle<AlbumContents> ContentsAlbum;
    Handle<CollectionContents> ContentsCollect;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupButton(std::string_view button, bool isSceneDelete, Callback<> action, MrlSE seNo);
    void _ActionModeChange(bool isAlbum);
    void _ActionHome();
    void _ActionHelp();
    // Needs no instance, because _ActionHome starts it just before deleting the screen.
    static Routine BookAlbumRead(std::vector<int> ids);
    void _SceneDelete();
    void _SceneDelete(const Callback<>& action);

    Ref<SceneAlbumArgument> _sceneArg;
    int _SortOrder = 0;
    Ref<ThumbnailManager> _thumbMgr;
    // Starts true to match OnStart, which shows the album first; _ActionModeChange compares
    // against it to decide whether to play the switching sound.
    bool _CurrentModeIsAlbum = true;
};

}  // namespace MrlApp::Scenes::Album
