/*
 * Runs the dress-up pages that build their cells at run time, in a scroll view made on opening and
 * destroyed on closing. The clothes page fills cells by list index around the page in view and
 * keeps them in _itemSlots, so going back only makes them visible again. The goods page reuses
 * that scrolling but allows several pieces up to a limit. The page of what is worn replaces the
 * scroll set-up with a single grid, rebuilt whenever the avatar is updated from outside. Taps
 * change the shared outfit first, then the avatar, then the marks on the cells.
 */
#include "myhome/avatar/AvatarListPages.h"

#include "data/UISortOrder.h"
#include "myhome/Conf.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "ui/paging/MrlScrollRectPage.h"

namespace MrlApp::Scenes::MyHome {

namespace {

using ClothesPage = MyHomeAvatarCategoryClothesPage;

constexpr int Columns = Conf::AvatarContentSVPageHItemNum;
constexpr int Rows = Conf::AvatarContentSVPageVItemNum;
// Has to equal Columns times Rows: cell indexes are built from page, row and column, and _Place
// takes them apart again with the same numbers.
constexpr int PageSize = Conf::AvatarContentSVPagePageItemNum;

}  // namespace

Routine ClothesPage::OnPage() {
    Content = ParentScene().GetPrefab(PrefabNo::AvatarScrollViewContents)->Instantiate(ParentContent->Owner());
    co_await NextFrame();
    co_await _SetupScrollView();
    co_await NextFrame();
}

void ClothesPage::OffPage() {
    for (const auto& button : {_scrollBtnLeft, _scrollBtnRight}) {
        // The buttons are null on the page of what is worn, which never looks them up.
        if (button) ParentScene().ClickEvents()->RemoveClick(Conf::BtnLayer1, button);
    }
    _RemoveDisplayList();
    std::exchange(Content, nullptr)->Destroy();
}

void ClothesPage::_RemoveDisplayList() {
    // No page has this number, so the first page update after a rebuild is not taken for a repeat.
    _curPage = -1;
    for (const auto& [index, cell] : std::exchange(_itemSlots, {})) {
        cell->RemoveButtonEvent();
        cell->Owner()->Destroy();
    }
    // The pool is emptied together with the cells, so the next Rent cannot return one from the
    // closed page.
    ParentContent->AvatarSlots.Clear();
}

Routine ClothesPage::_SetupScrollView() {
    using UseType = MrlScrollRectPage::UseType;
    ParentContent->Owner()->SetActive(true);
    _scrollBtnLeft = Content->Require<Button>(Conf::ScrollViewGuideBtnLName);
    _scrollBtnRight = Content->Require<Button>(Conf::ScrollViewGuideBtnRName);
    _mrlScrollRect = Content->Require<MrlScrollRectPage>(Conf::ScrollViewName);
    _mrlScrollRect->InitializePage(Conf::AvatarContentSVPageWidth, 0, Bind(this, &ClothesPage::_ScrollPageUpdate),
                                   Bind(this, &ClothesPage::_ScrollEndCallback), UISortOrder::FarmOnScenePager,
                                   ParentScene().IsMyHomeScene() ? UseType::MyHome : UseType::Hensei);
    // The page count is set only once the scroll view reports that it is done.
    co_await Coroutines::IsDoneWait(_mrlScrollRect);
    _mrlScrollRect->SetPageAndNum(_CalcPageNum(), 0, 0, 0);
    _ShowGuideButtons();
    // The step is an int, -1 for left and 1 for right, and _OnGuideButton casts it back to just
    // that type.
    for (const auto& [button, step] : {std::pair(_scrollBtnLeft, -1), std::pair(_scrollBtnRight, 1)})
        ParentScene().ClickEvents()->AddClick(Conf::BtnLayer1, button, Bind(this, &ClothesPage::_OnGuideButton), {},
                                              step, ClickEvents::CloseSound);
}

Routine ClothesPage::_OnGuideButton(std::any step) {
    _mrlScrollRect->AddHScroll(std::any_cast<int>(step));
    co_await NextFrame();
}

// With three pages, page 0 shows only the right button, page 1 both and page 2 only the left.
void ClothesPage::_ShowGuideButtons() {
    _scrollBtnLeft->Owner()->SetActive(_curPage > 0);
    _scrollBtnRight->Owner()->SetActive(_curPage < _CalcPageNum() - 1);
}

// Rounds up. If a page held 8 cells, 17 costumes would give (17 + 7) / 8 = 3 pages, and an empty
// list gives 0.
int ClothesPage::_CalcPageNum() const { return (CountOf(MyCostumes()) + PageSize - 1) / PageSize; }

Routine ClothesPage::_ScrollPageUpdate(int hIndex, int) {
    // Stores the new page and leaves at once if it was already current, so repeated calls during a
    // scroll cost nothing.
    if (std::exchange(_curPage, hIndex) == hIndex) co_return;
    // Lives until the routine ends, so the content stays busy across all the frame waits below.
    const ContentBase::BusyBlock block(ParentContent);
    const CostumeList costumes = MyCostumes();
    // Fills the page and its neighbours, cut off at both ends: of five pages, page 0 fills 0 and
    // 1, and page 4 fills 3 and 4. A frame passes after each column to spread the work.
    for (int page = std::max(hIndex - 1, 0); page <= std::min(hIndex + 1, _CalcPageNum() - 1); ++page) {
        for (int column = 0; column < Columns; ++column) {
            for (int row = 0; row < Rows; ++row) _ShowCell(page * PageSize + row * Columns + column, costumes);
            co_await NextFrame();
        }
    }
    _ShowGuideButtons();
}

void ClothesPage::_ScrollEndCallback() {
    for (const auto& [index, cell] : _itemSlots) {
        // Far cells are hidden and not destroyed. On page 4, those of pages 0 to 2 go out of
        // sight, and _ShowCell brings them back by index.
        if (std::abs(index / PageSize - _curPage) > 1) cell->SetIsVisible(false);
    }
}

void ClothesPage::_ShowCell(int index, const CostumeList& costumes) {
    if (const Slot built = _itemSlots.Get(index)) return built->SetIsVisible(true);
    // The last page may be only partly full; places past the end of the list stay without a cell.
    if (index >= CountOf(costumes)) return;
    const Ref<Costume>& costume = costumes[index];
    const std::optional<int> wornColor = GetOutfit().ColorOf(*costume);
    const Slot cell = ParentContent->AvatarSlots.Rent(ParentScene(), Content->Require(Conf::ScrollViewContentName));
    // Only the list of what is worn shows the worn colours.
    cell->Setup(ParentContent, costume, wornColor.has_value(),
                PartsType == AvatarPartsType::All ? wornColor.value_or(0) : 0);
    cell->AddButtonEvent(Bind(this, &ClothesPage::_OnCostumeItem));
    _Place(cell, index);
    _itemSlots.Add(index, cell);
}

void ClothesPage::_Place(const Slot& cell, int index) {
    // With 4 columns and 2 rows, index 13 lies in column 13 % 4 = 1 and row 13 % 8 / 4 = 1, on
    // page 13 / 8 = 1. The page then shifts it right by one page width.
    const Vec2 place(index % Columns, index % PageSize / Columns);
    const Vec2 centre = Conf::AvatarContentSVPageCellSize / 2.f +
                        place * (Conf::AvatarContentSVPageCellSize + Conf::AvatarContentSVPageSpacing);
    const int page = index / PageSize;
    MrlScrollRect::Place(cell->Owner(), centre.x + Conf::AvatarContentSVPageWidth * static_cast<float>(page), centre.y);
}

void ClothesPage::_UpdateItems() {
    for (const auto& [index, cell] : _itemSlots) {
        cell->IsEquip = GetOutfit().IsWorn(cell->Costume);
        cell->DispUpdate();
    }
}

// Worn clothes give way to the default ones, if those have a cell yet.
void ClothesPage::_OnCostumeItem(Slot cell) {
    const Ref<Costume> next = cell->IsEquip ? GetOutfit().GetDefaultCostume(PartsType).costume : cell->Costume;
    const bool hasCell = std::ranges::any_of(_itemSlots, [&](const auto& built) { return built.second->Shows(next); });
    // A tap on the default while it is worn ends here as well, because it would be replaced by
    // itself.
    if (!hasCell || GetOutfit().IsWorn(next)) return;
    GetOutfit().Replace({next, 0});
    ParentContent->UpdateAvatar();
    _UpdateItems();
}

// ---- Goods

MyHomeAvatarCategoryGoodsPage::MyHomeAvatarCategoryGoodsPage(const Tab& content)
    : ClothesPage(content, Type::Goods, AvatarPartsType::Goods) {
    tabInMax = EquipMax;
}

Routine MyHomeAvatarCategoryGoodsPage::OnPage() {
    // Counted before the base page opens, so the number is current from the start.
    tabInNum = GetOutfit().KindCount(PartsType);
    return ClothesPage::OnPage();
}

void MyHomeAvatarCategoryGoodsPage::_OnCostumeItem(Slot cell) {
    if (cell->IsEquip) {
        // Goods have no default to fall back on: a worn piece is simply taken off. An unworn one
        // is added while fewer than EquipMax are worn, and at the limit the tap changes nothing.
        GetOutfit().Remove(*cell->Costume);
    } else if (GetOutfit().KindCount(PartsType) < EquipMax) {
        GetOutfit().Add({cell->Costume, 0});
    } else {
        return;
    }
    ParentContent->UpdateAvatar();
    _UpdateItems();
}

void MyHomeAvatarCategoryGoodsPage::_UpdateItems() {
    ClothesPage::_UpdateItems();
    // Recounted from the outfit after each change instead of being stepped up or down, so it
    // cannot drift from what is worn.
    tabInNum = GetOutfit().KindCount(PartsType);
    _TabInNumDisp();
}

// ---- What is worn

Routine MyHomeAvatarCategoryEquipPage::_SetupScrollView() {
    const ContentBase::BusyBlock block(ParentContent);
    const CostumeList worn = MyCostumes();
    // One page only and filled row by row; worn entries beyond Rows times Columns get no cell.
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) _ShowCell(row * Columns + column, worn);
        co_await NextFrame();
    }
}

void MyHomeAvatarCategoryEquipPage::OnAvatarUpdated() {
    // The old cells must go first, since _ShowCell keeps whatever cell an index already has and
    // would leave the former outfit on show.
    _RemoveDisplayList();
    StartRoutine(ParentContent, _SetupScrollView());
}

void MyHomeAvatarCategoryEquipPage::_OnCostumeItem(Slot cell) {
    if (cell->Costume->PartsType == AvatarPartsType::Goods) {
        _TakeOffGoods(cell);
    } else {
        const Outfit::Piece plain = GetOutfit().GetDefaultCostume(cell->Costume->PartsType);
        // Without a default for this part the piece stays on, so the part is never left bare.
        if (!plain.costume) return;
        GetOutfit().Replace(plain);
        // The cell stays in its place and takes over the default piece. If it kept the old
        // costume, _UpdateItems would mark it as not worn.
        cell->Costume = plain.costume;
        cell->Color = plain.colorNo;
    }
    ParentContent->UpdateAvatar();
    _UpdateItems();
}

void MyHomeAvatarCategoryEquipPage::_TakeOffGoods(const Slot& cell) {
    GetOutfit().Remove(*cell->Costume);
    ParentContent->AvatarSlots.Return(cell);
    // Closes the gap by numbering the remaining cells anew. The map starts empty, so its size is
    // the next free index: with cells 0 to 3 and cell 1 taken off, 0 stays, 2 becomes 1 and 3
    // becomes 2. Each cell is placed before it is added, so that position and key use the same
    // count.
    for (const auto& [oldIndex, other] : std::exchange(_itemSlots, {})) {
        if (other == cell) continue;
        _Place(other, CountOf(_itemSlots));
        _itemSlots.Add(CountOf(_itemSlots), other);
    }
}

}  // namespace MrlApp::Scenes::MyHome
