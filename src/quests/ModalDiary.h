/*
 * Declares the quest diary, a modal scene that shows comics as rows on pages scrolled sideways.
 * The layout constants feed both the row positions and the page arithmetic, so they have to agree
 * with each other and with the row prefab. Rows live in a map that holds just the pages near the
 * current one.
 */
#pragma once

#include "actions/QuestActions.h"
#include "common/Prelude.h"
#include "core/scenes/SceneModal.h"
#include "data/ListboxData.h"
#include "data/UISortOrder.h"

namespace Platform {
class Button;
class Template;
}  // namespace Platform

namespace MrlApp::Parts {
class MrlScrollRectPage;
}  // namespace MrlApp::Parts

namespace MrlApp::Scenes::Quest {

// Carries no data. OnStart checks for this type and sets up nothing without it.
struct ModalDiaryArgument : SceneArgument {};

// The quests whose comics can be watched again, four to a page.
class ModalDiary : public SceneModal {
public:
    static constexpr auto AssetBundleName = "downloads/quest/scenes/modal_quest_ui_00.ab";
    static constexpr auto SceneName = "modal_quest_ui_00";
    static constexpr auto CanvasName = "CV_modal_quest_ui_00";
    static constexpr auto PrefabBundleName = "downloads/quest/prefabs.ab";
    static constexpr auto PrefabName = "CV_Note00";
    // The distance from one page to the next. It leaves room for one cell of 1208, so a second
    // column would need other widths.
    static constexpr float _ParPageWideth = 1212.0f;
    static constexpr int _PaddingLeft = 8;
    static constexpr int _PaddingTop = 4;
    static constexpr int _SpacingX = 0;
    static constexpr int _SpacingY = 0;
    static constexpr int _CellSizeX = 1208;
    static constexpr int _CellSizeY = 120;
    // Four rows of 120 and the top padding take 484 in height.
    static constexpr int _PageItemNum = 4;
    static constexpr int _HItemNum = 1;
    static constexpr int _SortOrder = UISortOrder::MainMenuOnModal;
    static constexpr int _SortOrderComic = UISortOrder::ItemDetailOnModal;

    struct ItemData : Object {
        // Position in the whole list, page * 4 + slot, and also the key in _dicItems.
        int Index = 0;
        Handle<SceneObject> GO;
        // Null for a filler row past the end of the list.
        Ref<Comic> Data;
    };

    static void Create();
    // Where row j of page p sits in the content.
    static Vec2 RowPosition(int page, int slot);
    // The rows kept around the current page once a scroll has settled: [first, end).
    static std::pair<int, int> KeptRows(int curPage, int pageNum);

private:
    Routine OnStart(Ref<SceneArgument> args) override;
    void OnDestroy() override;

    Routine _ConnectActionQuestComicList(Callback<> actionEnd);
    void _OnSortChanged(int index);
    Routine _Resort();
    Routine _SetupScrollView();
    Routine _ScrollPageUpdate(int hIndex, int vIndex);
    void _ScrollEndCallback();
    void _SetupItem(const Handle<SceneObject>& row, const Ref<Comic>& data);
    void _SetArrows();
    void _Close();

    Handle<MrlScrollRectPage> _mrlScrollRect;
    // Starts as an empty list, so it can be read before the first request has answered.
    Ref<ComicList> _comicList = Make<ComicList>();
    // The type that the request takes, not the position in the dropdown.
    int _sortType = 0;
    Ref<Template> _itemPrefab;
    Handle<Button> _btnLeft;
    Handle<Button> _btnRight;
    // May hold rows for a few pages at once, including fillers, so its size is not the number of
    // comics.
    OrderedMap<int, Ref<ItemData>> _dicItems;
    Ref<ListboxData> _listbox;
    // -1 while no page is drawn. _Resort sets it back to force a redraw.
    int _curPage = -1;
    int _pageNum = 0;
    bool _isClosed = false;
};

}  // namespace MrlApp::Scenes::Quest
