#pragma once

#include "ui/lists/ItemListModalCom.h"

namespace MrlApp::Tests {

// Shows every item of the master data on the shared list parts, and opens each common dialog. The game never
// leads here: a journey does, with `add-scene shelf_gallery`.
class ShelfGallery : public Scenes::Explore::ItemListModalCom {
public:
    static constexpr auto SceneName = "shelf_gallery";

private:
    Routine OnStart(Ref<SceneArgument> args) override;

    int GetListCount() const override { return CountOf(_items); }
    void InitDDSortOption() override;
    void SetSortTypeToList(int sortType, bool isDescending) override;
    void AddIconToPage(int index, int page, int itemNo) override;
    Ref<DisplayItemData> SetListModalThumnail(const Handle<SceneObject>& itemObj, const Ref<IItemDataData>& itemData,
                                              int index) override;

    void _BindDialogs();
    void _OnItem(int key);
    // Adds a word to the line that shows what has happened.
    Callback<> _Note(std::string word);

    std::vector<Ref<IItemDataData>> _items;
    std::vector<int> _selected;
    std::string _notes;
};

}  // namespace MrlApp::Tests
