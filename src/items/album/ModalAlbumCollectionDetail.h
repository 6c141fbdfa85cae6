#pragma once

#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "core/sound/MrlSound.h"
#include "items/album/CollectionContents.h"

namespace MrlApp::Scenes::Album {

struct SceneCollectionDetailArgument : SceneArgument {
    int SortOrder = 0;
    Ref<CollectionList> Collections;
    int Index = 0;
    Ref<ThumbnailManager> ThumbMgr;
    // Nothing sets or runs it.
    Callback<> ActionHome;
};

// The parts and the reward of one collection, with arrows to the started collections on either side.
class ModalAlbumCollectionDetail : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/album/scenes/modal_album_ui_detail.ab";
    static constexpr auto SceneName = "modal_album_ui_detail";
    static constexpr auto CanvasName = "CV_modal_album_ui_detail";
    static constexpr int PartsNum = 8;

    static void Create(const SceneArgument::Handler& actionEnd, int sortOrder, const Ref<CollectionList>& collections,
                       int index, const Ref<ThumbnailManager>& thumbMgr);

    int SearchNextDetailDataIndex(int add) const;

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void _SetupButton(std::string_view button, bool isSceneDelete, Callback<> action, MrlSE seNo);
    void _SceneDelete(const Callback<>& action);
    void _SceneDelete();
    void SetData();
    void _SetArrows();
    void OnNextCollection();
    void OnPrevCollection();
    Routine UpdateDetail(int id);
    Routine _ConnectActionBookCollectionDetail(int id);
    void OnOpenRewardDetail();
    void RewardDetailEnd(Ref<SceneArgument>) {}

    Ref<SceneCollectionDetailArgument> _sceneArg;
    int _SortOrder = 0;
    int NowIndex = 0;
    Ref<CollectionList> CollectDatas;
    Ref<Parts::BookCollectionDetail> detailData = Make<Parts::BookCollectionDetail>();
    std::vector<Handle<CollectionParts>> CollectItems;
    // What the hub menu did before the dialog took its callback over.
    Callback<> _menuCallback;
};

}  // namespace MrlApp::Scenes::Album
