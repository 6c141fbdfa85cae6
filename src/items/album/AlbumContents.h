#pragma once

#include "actions/BookActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "core/sound/MrlSound.h"

namespace Platform {
class Button;
class RawImage;
class Text;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Parts::UI {
class RefineData;
}

namespace MrlApp::Scenes::Album {

using Parts::BookAlbum;
using Parts::BookAlbumItem;

// One icon of the picture book's pool; entries not obtained show the question mark and take no taps.
class AlbumItemIcon : public Component {
public:
    void Initialize(const Handle<SceneObject>& noneObj, const Ref<ThumbnailManager>& thumbMgr);
    void SetData(const Ref<BookAlbumItem>& item, int index);
    void SetNew(bool isNew);
    void Select(bool isSelect);
    void OnItemClick();
    void SetOnClickCallback(Callback<void(int)> action) { callback = std::move(action); }
    int GetItemId() const { return AlbumItem ? AlbumItem->farmItemId : 0; }
    int AlbumID() const { return albumId; }

    int albumId = 0;
    int IconIndex = 0;
    Ref<BookAlbumItem> AlbumItem;
    bool isNew = false;
    bool isSelect = false;
    Callback<void(int)> callback;

private:
    Handle<SceneObject> NoneObj;
    Handle<SceneObject> none;
    bool _isBadgePlaced = false;
    Ref<ThumbnailManager> _thumbMgr;
};

// The picture-book tab: two rows of entries a page, and the selected one's picture and words.
class AlbumContents : public Component {
public:
    static constexpr int PageInMaxNum = 14;
    static constexpr int PoolNum = 16;
    static constexpr float _ParPageWideth = 994.0f;

    // The centre of list index `index` in the scroll content, from the content's origin: two rows, a column for
    // each pair of entries.
    static Vec2 EntryPosition(int index);

    void Initialize(const Ref<ThumbnailManager>& thumbMgr) { _thumbMgr = thumbMgr; }
    Routine OnStart(int order);
    void UpdateItems(int index);
    const std::vector<int>& GetReadedList() const { return ReadIdList; }
    int AlbumIdToDispIndex(int id) const;
    int AlbumIdToDataIndex(int id) const;
    void UpdateItemInfo();
    static bool CheckRefine(BookAlbumCategory category, const UI::RefineData& refine);
    static int _GetCategory() { return 1; }

    std::vector<Ref<BookAlbumItem>> albumItems;
    std::vector<int> ReadIdList;
    int SelectItemId = 0;

private:
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _ScrollEndCallback() {}
    void _ActionLeft();
    void _ActionRight();
    void _OnSelectIcon(int alid);
    void _ActionRefine();
    void _ActionRefineEnd(Ref<SceneArgument> argument);

    bool isInitialized = false;
    bool _isStarting = false;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<BookAlbum> _albumData = Make<BookAlbum>();
    std::vector<Handle<AlbumItemIcon>> itemIcons;
    int _curPage = 0;
    Ref<UI::RefineData> _refineData;
    int _SortOrder = 0;
    Handle<SceneObject> AlbumQuestionObj;
    Handle<MrlScrollRectPage> ScrollRect;
};

}  // namespace MrlApp::Scenes::Album
