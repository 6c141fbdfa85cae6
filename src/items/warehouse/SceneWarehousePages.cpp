// The paged grid. Only the current page and its neighbours are built, two cells a frame.

#include "data/UISortOrder.h"
#include "items/warehouse/SceneWarehouse.h"
#include "platform/scene/Template.h"
#include "ui/lists/SlotList.h"
#include "ui/paging/MrlScrollRectPage.h"
#include "ui/thumbnails/ItemThumbnail00.h"

namespace MrlApp::Scenes::Warehouse {

namespace {

constexpr float PageWidth = 1140;
constexpr IVec2 Padding{8, 4}, Spacing{8, 4}, CellSize{220, 240};
constexpr int PageItemNum = 10, HItemNum = 5;

// Counts pages first, then columns and rows within the page, and returns the centre of the cell.
// Index 13 is cell 3 of page 1, so column 3 and row 0: x is 3 * 228 + 110 + 8 + 1140 = 1942 and y
// is 120 + 4 = 124. Five steps of 228 make up PageWidth, so these measures change together.
Vec2 CellCenter(int index) {
    const int cell = index % PageItemNum;
    const IVec2 place(cell % HItemNum, cell / HItemNum);
    return Vec2(place * (CellSize + Spacing) + CellSize / 2 + Padding) + Vec2(PageWidth * (index / PageItemNum), 0);
}

}  // namespace

Routine SceneWarehouse::_SetupScrollView() {
    co_await ItemThumbnail00::LoadPrefab(Bind(this, [this](Ref<Template> prefab) { _prefab = prefab; }));
    _mrlScrollRect = Require<MrlScrollRectPage>("Scroll View");
    _mrlScrollRect->InitializePage(PageWidth, 0, Bind(this, &SceneWarehouse::_ScrollPageUpdate),
                                   Bind(this, &SceneWarehouse::_ScrollEndCallback), UISortOrder::FarmOnScenePager,
                                   MrlScrollRectPage::UseType::Normal);
    co_await Coroutines::IsDoneWait(_mrlScrollRect);
    _Rebuild(std::max(_sceneArg->GetPage(), 0));
}

void SceneWarehouse::_Rebuild(int page) {
    // No page has the number -1, so the next _ScrollPageUpdate does not return early as if its
    // page were already built.
    _curPage = -1;
    // The map is emptied before the cards go, so no later lookup can find a destroyed one.
    for (const auto& [index, cell] : std::exchange(_dicItems, {})) cell->Thumbnail->GO->Destroy();
    // Rounds up: 21 slots give 3 pages, 20 give 2 and none gives 0.
    _mrlScrollRect->SetPageAndNum((_slotList->Count() + PageItemNum - 1) / PageItemNum, 0, page, -1);
}

void SceneWarehouse::_Refresh() { _Rebuild(_mrlScrollRect->HIndex()); }

Routine SceneWarehouse::_ScrollPageUpdate(int hIndex, int) {
    if (std::exchange(_curPage, hIndex) == hIndex) co_return;
    const TouchBlock block(UISortOrder::FadeOrder);
    // The list may change between two frames.
    const auto end = [&] { return std::min(hIndex + 2, _mrlScrollRect->HPageNum()) * PageItemNum; };
    int made = 0;
    // Covers the page before, the current one and the one after, cut off at both ends: page 2 of 3
    // runs from index 10 to 29.
    for (int index = std::max(hIndex - 1, 0) * PageItemNum; index < end(); ++index) {
        if (const Ref<ItemData> cell = _dicItems.Get(index)) {
            cell->Thumbnail->GO->SetActive(true);
            continue;
        }
        _dicItems[index] = _MakeCell(index);
        // Only new cells count towards the two a frame; cells that are merely shown again cost no
        // wait.
        if (++made % 2 == 0) co_await NextFrame();
    }
    Require("no_item")->SetActive(_dicItems.empty());
    // Uses _curPage and not hIndex, since a later call may have moved on during the waits.
    Require("BTN_Guide_L")->SetActive(_curPage > 0);
    Require("BTN_Guide_R")->SetActive(_curPage < _mrlScrollRect->HPageNum() - 1);
}

Ref<ItemData> SceneWarehouse::_MakeCell(int index) {
    const Handle<SceneObject> object = _prefab->Instantiate(_mrlScrollRect->content);
    const Vec2 center = CellCenter(index);
    MrlScrollRect::Place(object, center.x, center.y);
    const auto thumbnail = Make<ItemThumbnail00>(
        object, _thumbMgr, _clickEvents, 0, Bind(this, &SceneWarehouse::_OnTap),
        Bind(this, &SceneWarehouse::_OnLongPress), std::any(0), Bind(this, &SceneWarehouse::_OnPlatePress));
    // A page is filled up to ten cells, so an index past the last slot gets a cell with null data.
    const auto cell =
        Make<ItemData>(index, index < _slotList->Count() ? _slotList->GetSlotData(index) : nullptr, thumbnail);
    thumbnail->SetWarehouseData(cell->Data);
    if (_isSellMode) _ShowSaleMarks(*cell);
    return cell;
}

void SceneWarehouse::_ScrollEndCallback() {
    for (const auto& [index, cell] : _dicItems) {
        // With page 3 current, cells 20 to 49 stay. The others are hidden but kept in _dicItems,
        // so coming back only shows them again.
        if (std::abs(index / PageItemNum - _curPage) > 1) cell->Thumbnail->GO->SetActive(false);
    }
}

}  // namespace MrlApp::Scenes::Warehouse
