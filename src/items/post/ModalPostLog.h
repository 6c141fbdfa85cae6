/*
 * Declares the post history modal, its argument and the record it keeps for each place of a page.
 * A caller goes through Create, which packs the thumbnail loader and the route colors into the
 * argument. Cells sit in _dicItems under their Index, while _curPage and _firstPage tell the
 * scroll handlers whether to reuse, fetch or build.
 */
#pragma once

#include "core/scenes/SceneModal.h"
#include "data/IItemDataData.h"
#include "data/UISortOrder.h"
#include "data/user/UserPost.h"

namespace Platform {
class Template;
}

namespace MrlApp::Types {
struct TextList;
}

namespace MrlApp::Parts {
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Post {

struct ModalPostLogArgument : SceneArgument {
    Ref<ThumbnailManager> ThumbMgr;
    std::vector<Color> ColorList;
};

// What left the post box, and how, in pages that the server hands out a block at a time.
class ModalPostLog : public SceneModal {
public:
    // One place of a page.
    struct ItemData : IItemDataData {
        int GetKey() const override { return Index; }
        // A place without an entry answers -1 here and for its quantity, and a default type.
        int GetId() const override { return Data ? Data->itemId : -1; }
        DataType GetDataType() const override { return Data ? Data->type : DataType{}; }
        int GetQuantitiy() const override { return Data ? Data->quantity : -1; }
        Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

        int Index = 0;
        Handle<SceneObject> GO;
        // Null for a place past the last entry.
        Ref<UserPostHistoryItem> Data;
    };

    static constexpr auto AssetBundleName = "downloads/post/scenes/modal_log_ui_00.ab";
    static constexpr auto SceneName = "modal_log_ui_00";
    static constexpr auto CanvasName = "CV_modal_log_ui_00";
    static constexpr int _SortOrder = UISortOrder::MainMenuOnModal;
    static constexpr int _SortOrderDetail = UISortOrder::ItemDetailOnModal;
    // Pages in a block; the request's last argument is this plus 2.
    static constexpr int _LoadPageNum = 5;

    static void Create(const Ref<ThumbnailManager>& thumbMgr, const std::vector<Color>& colorList);
    // The words after the time.
    static int UseText(PostToUse use);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    Routine _ConnectActionUserPostHistory(int pageNo);
    Routine _SetupScrollView();
    void _UpdatePage();
    void _SetupItem(const ItemData& item);
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    bool _UpdatePageItems();
    void _ScrollEndCallback();
    void _UpdateArrows();
    void _ActionPressThumbnail(Ref<ItemData> data);
    void _SceneDelete();

    Ref<ModalPostLogArgument> _sceneArg;
    // Starts as an empty object, so it can be read before an answer comes.
    Ref<UserPostHistory> _historyData = Make<UserPostHistory>();
    // Some answer has come.
    bool _isFetched = false;
    Ref<TextList> _textList;
    Ref<Template> _prefab;
    Handle<MrlScrollRectPage> _mrlScrollRect;
    OrderedMap<int, Ref<ItemData>> _dicItems;
    // -1 until the scroller reports a page.
    int _curPage = -1;
    // First page of the block in use, counted from 0; below 0 nothing has been built.
    int _firstPage = -1;
};

}  // namespace MrlApp::Scenes::Post
