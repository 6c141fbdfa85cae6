#pragma once

#include "common/Prelude.h"
#include "data/IItemDataData.h"
#include "data/user/UserPost.h"

namespace MrlApp::Parts {
class ThumbnailManager;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Post {

// One place of a page of the post box: an entry, or an empty place after the last one.
class PostItem : public IItemDataData {
public:
    using Action = Callback<void(Ref<PostItem>)>;

    // Route colours out of the table's range are shown neutral.
    static Color RouteColor(const std::vector<Color>& colorList, RestrictRoute route);
    // The route's pill as a cell lays it out, in layout units.
    static constexpr float RouteWidth = 140;
    // Widens the route's pill for a long sender's name, its left end kept, up to `roomRight`, the world's x where
    // what stands beside it begins; a short name keeps it at RouteWidth.
    static void FitRoute(const Handle<SceneObject>& pill, float roomRight);

    PostItem(int index, Ref<UserPostItem> data, Handle<SceneObject> go, const Ref<ThumbnailManager>& thumbMgr,
             const std::vector<Color>& colorList, Action actionTap, Action actionPress, Action actionReceive);

    int GetKey() const override { return Index; }
    int GetId() const override { return Data ? Data->itemId : -1; }
    DataType GetDataType() const override { return Data ? Data->type : DataType{}; }
    int GetQuantitiy() const override { return Data ? Data->quantity : -1; }
    Ref<UserFarmItem> GetUserFarmItem() const override { return nullptr; }
    int GetPostId() const { return Data ? Data->id : -1; }

    // Draws again only for another entry.
    void UpdateData(const Ref<UserPostItem>& data, const Ref<ThumbnailManager>& thumbMgr,
                    const std::vector<Color>& colorList);
    void SetSelectFrame(bool isOn) const;
    void SetDisable(bool isOn) const;
    void SetReceive(bool isOn) const;
    void SetSellPrice(bool isOn) const;
    // A farm item that is on sale now, and what it fetches; 0 for anything else.
    int SalePrice() const;

    const int Index;
    const Handle<SceneObject> GO;
    Ref<UserPostItem> Data;

private:
    void _Draw(const Ref<ThumbnailManager>& thumbMgr, const std::vector<Color>& colorList);

    Handle<SceneObject> _goReceive, _goFrame, _goDisable, _goSalePrice;
};

}  // namespace MrlApp::Scenes::Post
