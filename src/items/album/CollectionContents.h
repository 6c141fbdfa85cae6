#pragma once

#include "actions/BookActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneArgument.h"
#include "data/IItemDataData.h"
#include "data/rules/Utility.h"

namespace MrlApp::Parts {
class MrlScrollRectPage;
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Album {

using Parts::BookCollection;
using Parts::BookCollectionDetailPart;
using Parts::BookCollectionItem;
// The tab's list, which the detail dialog steps through.
struct CollectionList : Object, std::vector<Ref<BookCollectionItem>> {};

// One card of the collection tab. Collections not started show only their name.
class CollectionItem : public Component {
public:
    static constexpr Color DisableColor{1, 0.93725f, 0.74901f, 1};
    static constexpr Color EnableColor{1, 1, 1, 1};

    void Initialize(const Ref<ThumbnailManager>& thumbMgr, Callback<void(Ref<BookCollectionItem>)> callback);
    void SetData(const Ref<BookCollectionItem>& item);
    void SetQuestion();
    void SetCollection();
    void SetComplate();
    void OnClick();

    Ref<BookCollectionItem> itemData;
    Callback<void(Ref<BookCollectionItem>)> ClickFunc;
    Ref<ThumbnailManager> tManager;

private:
    void _SetParts(bool isStarted, bool isComplete);

    bool _isBound = false;
};

// One part in the detail dialog.
class CollectionParts : public Component {
public:
    void Initialize(const Ref<ThumbnailManager>& thumbMgr, int sortOrder);
    void SetData(const Ref<BookCollectionDetailPart>& part);

    Ref<ThumbnailManager> tManager;

private:
    void _OnTap();
    Routine _SayLevel(int partId);

    Ref<BookCollectionDetailPart> _part;
    int _sortOrder = 0;
};

// The collection tab: permanent and limited sets, six cards a page.
class CollectionContents : public Component {
public:
    static constexpr int PageInMaxNum = 6;
    static constexpr int PoolNum = 8;
    static constexpr float _ParPageWideth = 1176.0f;

    void Initialize(const Ref<ThumbnailManager>& thumbMgr) { _thumbMgr = thumbMgr; }
    Routine OnStart(int order);
    void UpdateItems(int index);

    const CollectionList& Collections() const { return *itemDataList; }

private:
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _ScrollEndCallback() {}
    void _ActionLeft();
    void _ActionRight();
    void OnTabNormal() { _OnTab(BookCollectionCategory::AlWays); }
    void OnTabLimited() { _OnTab(BookCollectionCategory::Limited); }
    void _OnTab(BookCollectionCategory category);
    void _Filter();
    void OnOpenCollectionDetail(Ref<BookCollectionItem> item);
    void OnCollectionDetailEnd(Ref<SceneArgument>) {}

    bool isInitialized = false;
    bool _isStarting = false;
    Ref<ThumbnailManager> _thumbMgr;
    Ref<BookCollection> _collectionData = Make<BookCollection>();
    // Shared with the detail dialog; a tab change makes a new list.
    Ref<CollectionList> itemDataList = Make<CollectionList>();
    std::vector<Handle<CollectionItem>> CollectionItems;
    BookCollectionCategory NowCategory = BookCollectionCategory::AlWays;
    int _curPage = 0;
    int _SortOder = 0;
    Handle<MrlScrollRectPage> ScrollRect;
};

// An item of the common item detail, made from display data.
struct DetailItemData : IItemDataData {
    explicit DetailItemData(Ref<Parts::Utility::ItemData> data) : Data(std::move(data)) {}

    int GetKey() const override { return 0; }
    int GetId() const override { return Data->Id; }
    DataType GetDataType() const override { return Data->Type; }
    int GetQuantitiy() const override { return Data->Quantitiy; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }

    Ref<Parts::Utility::ItemData> Data;
};

}  // namespace MrlApp::Scenes::Album
